#pragma once
// Controls that lie over one another, found by walking a widget tree: a
// test of a window's look fails on two controls a person sees one over the
// other (a button over a button, a figure running into its caption), and
// names both with their rectangles.
//
// Looked at: the controls under root that show (buttons, combo boxes, line
// edits, spin boxes, sliders, and labels by the rectangle their text takes
// as they align it, a point wider on each side, so that a text that runs
// into its neighbour counts too), each by the part its parents leave
// visible, in root's coordinates. Two of them overlap when those parts
// intersect and neither holds the other.
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace testsupport {

struct OverlappingControls
{
    QString first;
    QString second;
    QRect firstRect;
    QRect secondRect;
};

QList<OverlappingControls> overlappingControls(const QWidget *root);
// One line per pair, for a test's failure message; empty when none overlap.
QString describeOverlaps(const QList<OverlappingControls> &overlaps);

} // namespace testsupport
