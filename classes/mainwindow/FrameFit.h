#pragma once
// The attached frames of a tab that tile it (the default layouts, or the
// user's tiling) keep their lists whole at the font in force: a frame lower
// than its screen needs to show its list's titles and one row takes the
// missing height from its neighbours across its bottom edge, or else across
// its top edge. The edge moves for every frame along it, so the tiling
// stays closed; a neighbour gives what it can spare and stay whole itself,
// and when that is not enough it first takes the rest from its own
// neighbour beyond (the frames in between move along). With no neighbour on
// a side the frame grows up to the tab's edge. Once every frame has its
// least height, a frame that wants more (a screen of two lists, each with
// a row) takes it the same way from what the others spare over their least.
// A frame whose screen tells no need (least 0) neither grows nor gives.
// What cannot be fitted stays as it is.
//
// Pure geometry (tab coordinates, y down); TabContentView applies it after
// a default layout is built and when the font size changes.
#include <QList>
#include <QRect>
#include <QSize>

namespace framefit {

struct Frame
{
    QRect rect;
    int least = 0;  // the frame's least height; 0: tells none
    int wanted = 0; // the height it would rather have (at least `least`)
};

// The frames' rectangles after the fitting, in the given order.
QList<QRect> fitted(QList<Frame> frames, const QSize &tab);

} // namespace framefit
