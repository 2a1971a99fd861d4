// Hit testing of drawn objects and the edits the chart pane makes with the
// mouse: moving the whole object, and moving one anchor unless the moved line
// would leave the plot.
#include <cmath>
#include "chartmodel/drawn/ChartViewInterface.h"
#include "chartmodel/drawn/TrendLine.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// Turns pane coordinates into plot coordinates by taking off the margins. The edits below pass
// points in this form to getMyPointFromPoint and keep them in the old positions.
QPointF minus(const QPointF &p, const ChartViewInterface &view)
{
    return QPointF(p.x() - view.marginLeft(), p.y() - view.marginBottom());
}

// Which side of the line through a and b the point lies on, in single
// precision: positive left, negative right, 0 on it.
float sideOf(const QPointF &p, const QPointF &a, const QPointF &b)
{
    // For a line from (0, 0) to (10, 0), the point (5, 3) gives 10 * 3 - 0 * 5 = 30, so it lies on
    // the left.
    return float(b.x() - a.x()) * float(p.y() - a.y()) - float(b.y() - a.y()) * float(p.x() - a.x());
}

// A zero on either side is not opposite, so a line that merely touches a corner is not counted as
// crossing there.
bool strictlyOpposite(float s1, float s2)
{
    return (s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0);
}

} // namespace

bool TrendLine::touchesPoint(const QPointF &point, const QPointF &anchor)
{
    const double dx = point.x() - anchor.x();
    const double dy = point.y() - anchor.y();
    // Compares squares to avoid a root. A distance of exactly 5 still touches.
    return dx * dx + dy * dy <= 25;
}

// Turns the point into the segment's own frame: u runs along the segment, w across it, and l is
// the length with a sign. When b lies left of a, l is negative: from (10, 0) to (0, 0) it is -10,
// and u must lie from -10 up to, but not including, 0. For two identical points the range is
// empty, so such an anchor is hit only through touchesPoint.
bool TrendLine::touchesSegment(const QPointF &point, const QPointF &a, const QPointF &b)
{
    const double t = b.x() == a.x() ? kHalfPi : std::atan((b.y() - a.y()) / (b.x() - a.x()));
    const double c = std::cos(t), s = std::sin(t);
    const double l = (b.y() - a.y()) * s + (b.x() - a.x()) * c;
    const double u = (point.x() - a.x()) * c + (point.y() - a.y()) * s;
    const double w = (point.y() - a.y()) * c - (point.x() - a.x()) * s;
    const double low = std::min(0.0, l);
    return low <= u && u < low + std::fabs(l) && -5 <= w && w < 5;
}

// Works from the chart anchors rather than the stored pixel points, so a hit test does not depend
// on an earlier draw.
bool TrendLine::ifContainPoint(const QPointF &point, const ChartViewInterface &view) const
{
    if (!isValid())
        return false;
    QPointF S = view.getLocationFromMyPoint(pStart);
    QPointF E = view.getLocationFromMyPoint(pEnd);
    const QRectF bounds = view.getBoundsChart();
    // These lines are drawn across the whole plot, so the test stretches them likewise; the
    // anchors themselves may lie anywhere along them.
    if (type == TypeHorizontal) {
        S.setX(bounds.x());
        E.setX(bounds.x() + bounds.width());
    } else if (type == TypeVertical) {
        S.setY(bounds.y());
        E.setY(bounds.y() + bounds.height());
    }
    const bool expansion = type == TypeFiboExpansion;
    const QPointF X = expansion ? view.getLocationFromMyPoint(pExpan) : QPointF();
    if (touchesPoint(point, S) || touchesPoint(point, E) || (expansion && touchesPoint(point, X)))
        return true;
    if (touchesSegment(point, S, E))
        return true;
    return expansion && touchesSegment(point, E, X);
}

bool TrendLine::ifFibonacciLineContainsPoint(const QPointF &point, const ChartViewInterface &view) const
{
    const QRectF bounds = view.getBoundsChart();
    const double minX = bounds.x(), maxX = bounds.x() + bounds.width();
    const double minY = bounds.y(), maxY = bounds.y() + bounds.height();
    auto touches = [&](const QPointF &a, const QPointF &b) {
        return touchesPoint(point, a) || touchesPoint(point, b) || touchesSegment(point, a, b);
    };

    if (type == TypeFiboFan) {
        QPointF O, F;
        fanGeometry(&O, &F);
        // A fan whose origin is right of the plot, or straight above or below its far point, has
        // no lines to hit.
        if (O.x() > maxX || O.x() == F.x())
            return false;
        for (double level : shownFiboLevels()) {
            const TrendLine object = levelObject(level, false);
            // Each fan line runs from the origin through the point where the level meets the
            // vertical through F. minY and maxY only supply two points on that vertical; they do
            // not limit the result.
            const QPointF J = getLineIntersection(QPointF(F.x(), minY), QPointF(F.x(), maxY),
                                                  view.getLocationFromMyPoint(object.pStart),
                                                  view.getLocationFromMyPoint(object.pEnd));
            if (!std::isfinite(J.x()) || !std::isfinite(J.y()))
                continue;
            // The ray is extended to the plot's edge before it is clipped, so the whole line to
            // the edge can be hit, not just the part up to J.
            QPointF s = O, e = rayFarPoint(O, J, bounds);
            clipToPlot(s, e, bounds, true);
            if (touches(s, e))
                return true;
        }
        return false;
    }
    if (type == TypeFiboRetracement || type == TypeFiboExpansion) {
        for (double level : shownFiboLevels()) {
            const TrendLine object = levelObject(level, true);
            const double y = view.getLocationFromMyPoint(object.pStart).y();
            // A level line starts at the leftmost end of its level object and runs to the right
            // edge of the plot. A start left of the plot is moved to minX for the test.
            const double x0 = std::min(object.pStartInPixel.x(), object.pEndInPixel.x());
            // Written as a negation so that a coordinate that is not a number also skips the
            // level.
            if (!(maxX > x0 && y >= minY && y <= maxY))
                continue;
            if (touches(QPointF(std::max(x0, minX), y), QPointF(maxX, y)))
                return true;
        }
    }
    return false;
}

// Stricter than touchesPoint: a point exactly 5 away touches the object but does not pick the
// anchor.
bool TrendLine::detectedRotatedPoint(const QPointF &point, const MyPointStruct &myPoint,
                                     const ChartViewInterface &view) const
{
    if (!ifContainPoint(point, view))
        return false;
    const QPointF anchor = view.getLocationFromMyPoint(myPoint);
    return std::hypot(point.x() - anchor.x(), point.y() - anchor.y()) < 5;
}

// Counts the ends inside the rectangle, shrunk by 3 on each side, plus the sides the line crosses,
// and needs two in total. One end inside and one crossing is enough, and so are two crossings with
// both ends outside.
bool TrendLine::lineInRect(const QPointF &start, const QPointF &end, const QRectF &rect) const
{
    QPointF a = start, b = end;
    // Stretched to the full width, a horizontal line has both ends outside the shrunk rectangle,
    // so it is accepted by crossing the left and right sides.
    if (type == TypeHorizontal) {
        a.setX(rect.x());
        b.setX(rect.x() + rect.width());
    }
    const QRectF r(rect.x() + 3, rect.y() + 3, rect.width() - 6, rect.height() - 6);
    auto inside = [&](const QPointF &p) {
        return p.x() >= r.x() && p.x() < r.x() + r.width() && p.y() >= r.y() && p.y() < r.y() + r.height();
    };
    int n = int(inside(a)) + int(inside(b));
    if (n == 2)
        return true;
    const QPointF corners[4] = {QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y()),
                                QPointF(r.x() + r.width(), r.y() + r.height()), QPointF(r.x(), r.y() + r.height())};
    for (int i = 0; i < 4; ++i) {
        const QPointF &c1 = corners[i];
        const QPointF &c2 = corners[(i + 1) % 4];
        // Both tests are needed: the first shows that the endless line separates the two corners,
        // the second that the segment itself reaches across that side.
        if (strictlyOpposite(sideOf(c1, a, b), sideOf(c2, a, b))
            && strictlyOpposite(sideOf(a, c1, c2), sideOf(b, c1, c2))) {
            if (++n >= 2)
                return true;
        }
    }
    return false;
}

// All positions are read before an anchor is written. The move is not checked against the plot;
// the result becomes the position to which a later refused anchor move returns.
void TrendLine::translateWithVector(const QPointF &vector, const ChartViewInterface &view)
{
    const QPointF S = minus(view.getLocationFromMyPoint(pStart) + vector, view);
    const QPointF E = minus(view.getLocationFromMyPoint(pEnd) + vector, view);
    const bool expansion = type == TypeFiboExpansion;
    const QPointF X = expansion ? minus(view.getLocationFromMyPoint(pExpan) + vector, view) : QPointF();
    pEnd = view.getMyPointFromPoint(E);
    pStart = view.getMyPointFromPoint(S);
    if (expansion)
        pExpan = view.getMyPointFromPoint(X);
    oldStart = S;
    oldEnd = E;
    if (expansion)
        oldExpan = X;
}

void TrendLine::rotateWithSelectedPoint(const QPointF &point, const ChartViewInterface &view)
{
    const bool expansion = type == TypeFiboExpansion;
    QPointF S = view.getLocationFromMyPoint(pStart);
    QPointF E = view.getLocationFromMyPoint(pEnd);
    QPointF X = expansion ? view.getLocationFromMyPoint(pExpan) : QPointF();
    // Must be noted before the move, while the dates still show the old order. Equal dates count
    // as after the start.
    const bool expansionAfterStart = expansion && pExpan.date >= pStart.date;
    switch (rotatedPoint) {
    case AnchorStart:
        S = point;
        break;
    case AnchorEnd:
        E = point;
        break;
    case AnchorExpansion:
        X = point;
        break;
    default:
        break;
    }
    // The margins come off the unmoved anchors too, since all of them are converted back below.
    S = minus(S, view);
    E = minus(E, view);
    X = minus(X, view);

    // Only the segment from start to end is tested, so the expansion point's own position cannot
    // cause a refusal.
    if (lineInRect(S, E, view.getBoundsChart())) {
        pStart = view.getMyPointFromPoint(S);
        pEnd = view.getMyPointFromPoint(E);
        oldStart = S;
        oldEnd = E;
        if (!expansion)
            return;
        pExpan = view.getMyPointFromPoint(X);
        oldExpan = X;
        // The expansion point stays on its side of the start in time.
        if (expansionAfterStart && pStart.date >= pExpan.date) {
            // The anchor being dragged gives way, by one candle, and the other keeps its date. Its
            // old position is then worked out again from the corrected date, so that a later
            // refusal restores the corrected place. Dragging the end changes neither date.
            if (rotatedPoint == AnchorExpansion) {
                pExpan.date = view.getDateOfNextCandleFromDate(pStart.date);
                oldExpan = minus(view.getLocationFromMyPoint(pExpan), view);
            } else if (rotatedPoint == AnchorStart) {
                pStart.date = view.getDateOfPreviousCandleFromDate(pExpan.date);
                oldStart = minus(view.getLocationFromMyPoint(pStart), view);
            }
        } else if (!expansionAfterStart && pExpan.date >= pStart.date) {
            if (rotatedPoint == AnchorExpansion) {
                pExpan.date = view.getDateOfPreviousCandleFromDate(pStart.date);
                oldExpan = minus(view.getLocationFromMyPoint(pExpan), view);
            } else if (rotatedPoint == AnchorStart) {
                pStart.date = view.getDateOfNextCandleFromDate(pExpan.date);
                oldStart = minus(view.getLocationFromMyPoint(pStart), view);
            }
        }
        return;
    }

    // Refused: back to the last accepted positions.
    auto zero = [](const QPointF &p) { return p.x() == 0 && p.y() == 0; };
    // Old positions that are all zero mean that no edit has been stored yet. The anchors have not
    // been written at this point, so leaving them alone keeps the object where it was.
    if (expansion && !(zero(oldStart) && zero(oldEnd) && zero(oldExpan))) {
        pEnd = view.getMyPointFromPoint(oldEnd);
        pStart = view.getMyPointFromPoint(oldStart);
        pExpan = view.getMyPointFromPoint(oldExpan);
    } else if (!(zero(oldStart) && zero(oldEnd))) {
        pEnd = view.getMyPointFromPoint(oldEnd);
        pStart = view.getMyPointFromPoint(oldStart);
    }
}
