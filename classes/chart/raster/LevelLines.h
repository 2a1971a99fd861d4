#pragma once
// The level lines of a live repaint (a pass under a drawn region: the
// current price's line and the cross line across, the cross line up), set
// pixel by pixel instead of stroked. The plain path, which the callers take
// where these decline, is the context's stroke of the same line
// (ChartContext::strokeLine); ChartRasterTest compares the two. Off with the
// fast paths (RasterFastPaths.h). GUI thread, inside a drawing pass.
#include "chartmodel/common/ChartContext.h"

namespace levellines {

// A level line (straight across, y in pane coordinates) of a live repaint,
// its pixels set from a drawing of a few columns of it: a one-pixel
// antialiased pen sets the same pixel values along such a line wherever
// its ends lie, but those within a few pixels of its ends, and under a
// clip of a rectangle the same pixels within the rectangle as the whole
// line. So the line is drawn over nothing in three windows of 16 columns
// (at its start, its end and between), and each pixel of the region
// beside it is blended with its window's, or with the pixels between.
// False, drawing nothing, where that does not hold or cannot be told (the
// painter then strokes the line).
bool strokeLevelLine(ChartContext &context, double y, double x0, double x1);

// The line up of a live repaint (x and y in pane coordinates) as
// strokeLevelLine() sets a line across: three windows of 16 rows (at its
// ends and between) stacked in a scratch 8 columns wide, each pixel of the
// region beside it set from its window's, or from the pixels between.
bool strokeUprightLine(ChartContext &context, double x, double y0, double y1);

} // namespace levellines
