#pragma once
// The one switch of the chart's fast paths, those that set pixels as Qt's
// raster engine would draw them or draw from what an earlier drawing kept
// instead of drawing: kept drawings blended over a live patch
// (ChartKeptDrawing) and level lines set from a few columns of them
// (LevelLines), both in chart/raster with the painter's blend
// (RasterBlend.h); wide strokes drawn from the pixels they set before
// (ChartContext::strokeFromKeptPixels) and one-line texts drawn from their
// kept glyph runs (ChartUtils::drawTextLine). Each stands for a plain path,
// the painter's own drawing of the same thing, which draws wherever the
// fast path declines; the pixel tests compare the two, so that a raster
// engine that draws otherwise fails a test rather than a picture. Switched
// off, every fast path declines and the plain paths draw everything. GUI
// thread.
namespace rasterfastpaths {

// On unless switched off.
bool enabled();
void setEnabled(bool on);

} // namespace rasterfastpaths
