#pragma once
// The fast paths of the chart's drawing that set pixels as Qt's raster
// engine would draw them instead of drawing: kept drawings blended over a
// live patch (ChartKeptDrawing) and level lines set from a few columns of
// them (LevelLines), both with the painter's blend (RasterBlend.h). Each
// stands for a plain path, the painter's own drawing of the same thing,
// which draws wherever the fast path declines; ChartRasterTest compares
// their pixels, so that a raster engine that draws otherwise fails a test
// rather than a picture. Switched off, every fast path declines and the
// plain paths draw everything. GUI thread.
namespace rasterfastpaths {

// On unless switched off.
bool enabled();
void setEnabled(bool on);

} // namespace rasterfastpaths
