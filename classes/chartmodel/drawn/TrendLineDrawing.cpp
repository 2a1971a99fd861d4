// Drawing of straight, horizontal and vertical lines, the anchor segments of
// the Fibonacci tools, their handles and the two line routines (segment and
// ray). Pane coordinates, y up.
#include <QPainterPath>
#include <cmath>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/drawn/ChartViewInterface.h"
#include "chartmodel/drawn/TrendLine.h"
#include "platform/Format.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// Three quarters of pi is 135 degrees and five quarters is 225. A square looks the same after each
// quarter turn, so both leave it 45 degrees off its line.
constexpr double kThreeQuartersPi = 2.356194490192345;
constexpr double kFiveQuartersPi = 3.9269908169872414;
constexpr double kSquareHandle = 6;
constexpr double kRoundHandleRadius = 4;

// The plot's edges as plain limits. Since y points up here, minY is the bottom edge and maxY the
// top one.
struct Edges
{
    double minX, maxX, minY, maxY;
    explicit Edges(const QRectF &r)
        : minX(r.x()),
          maxX(r.x() + r.width()),
          minY(r.y()),
          maxY(r.y() + r.height())
    {
    }
};

bool equalAs(double a, double b, bool exact)
{
    return exact ? a == b : TrendLine::firstDouble(a, b);
}

// The handle angle of a segment: minus three quarters of pi when upright,
// else its slope's angle less five quarters of pi.
double handleAngle(const QPointF &a, const QPointF &b, bool exact)
{
    // This case avoids a division by zero and agrees with the formula below: a slope angle of half
    // pi less five quarters of pi is also minus three quarters of pi.
    if (equalAs(b.x(), a.x(), exact))
        return -kThreeQuartersPi;
    return std::atan((b.y() - a.y()) / (b.x() - a.x())) - kFiveQuartersPi;
}

// A handle that just touches an edge still counts as inside. The test uses the unrotated square,
// so the corners of a turned handle may reach slightly past the edge.
bool squareInside(const QPointF &centre, double side, const Edges &e)
{
    const double half = side / 2;
    return centre.x() - half >= e.minX && centre.x() + half <= e.maxX && centre.y() - half >= e.minY
        && centre.y() + half <= e.maxY;
}

// An unset or invalid colour falls back to black, so lines and handles can rely on a valid colour.
QColor colorOf(const OptionalColor &color)
{
    return color && color->isValid() ? *color : QColor(0, 0, 0);
}

} // namespace

bool TrendLine::firstDouble(double a, double isEqualTo)
{
    return std::fabs(a - isEqualTo) < 0.03;
}

// The translation part keeps the given point fixed while everything else turns around it. For the
// point (10, 20) and a quarter turn the offsets are 30 and 10, and the point maps to (-20 + 30, 10
// + 10), which is (10, 20) again.
QTransform TrendLine::rotateAt(const QPointF &point, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x = point.x();
    const double y = point.y();
    return QTransform(c, s, -s, c, x - x * c + y * s, y - x * s - y * c);
}

void TrendLine::clipToPlot(QPointF &s, QPointF &e, const QRectF &bounds, bool exact)
{
    const Edges edges(bounds);
    const double x1 = s.x(), y1 = s.y(), x2 = e.x(), y2 = e.y();
    // Only a segment that is neither upright nor level may take this branch, because it divides by
    // the x difference and then by the slope k.
    if (!equalAs(x1, x2, exact) && !equalAs(y1, y2, exact)) {
        const double k = (y2 - y1) / (x2 - x1);
        const double c = y2 - k * x2;
        // Limits x, follows the line to its y, limits that, and goes back to the x for it, so the
        // point stays on the line. With a plot of 0 to 100 and the line y = x + 30, the point
        // (-50, -20) becomes (0, 30). A segment wholly outside the plot ends up with both ends on
        // one point, which drawWithChartView checks for.
        auto clip = [&](QPointF &p) {
            const double x = qBound(edges.minX, p.x(), edges.maxX);
            const double y = qBound(edges.minY, k * x + c, edges.maxY);
            p = QPointF((y - c) / k, y);
        };
        clip(s);
        clip(e);
        return;
    }
    if (equalAs(x1, x2, exact)) {
        s.setY(qBound(edges.minY, y1, edges.maxY));
        e.setY(qBound(edges.minY, y2, edges.maxY));
    }
    // This tests the values already limited above, not the original ones. An upright segment
    // wholly above or below the plot now has two equal y values, so its x is limited as well.
    if (equalAs(s.y(), e.y(), exact)) {
        s.setX(qBound(edges.minX, s.x(), edges.maxX));
        e.setX(qBound(edges.minX, e.x(), edges.maxX));
    }
}

// Tries the side edge the ray heads for, then the top or bottom edge. In a plot of 0 to 100, the
// ray from (10, 10) through (20, 40) would reach x = 100 at y = 280, which is too high, so it ends
// on the top edge at x = 10 + 90 * 10 / 30 = 40.
QPointF TrendLine::rayFarPoint(const QPointF &a, const QPointF &b, const QRectF &bounds)
{
    const Edges edges(bounds);
    const double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    const double dy = y2 - y1;
    const double dx = x1 - x2;
    // Two identical points also come here and give a ray straight up. Note that dx is start minus
    // end, the reverse of dy.
    if (dx == 0)
        return QPointF(x2, dy >= 0 ? edges.maxY : edges.minY);
    const double edgeX = x1 <= x2 ? edges.maxX : edges.minX;
    const double yAtEdge = y1 + (edgeX - x1) * (y2 - y1) / (x2 - x1);
    if (yAtEdge >= edges.minY && yAtEdge <= edges.maxY)
        return QPointF(edgeX, yAtEdge);
    // A level ray gets this far only when its y lies outside the plot. It must return here, since
    // the next step divides by the y difference.
    if (dy == 0)
        return QPointF(dx >= 0 ? edges.minX : edges.maxX, y2);
    const double edgeY = y1 <= y2 ? edges.maxY : edges.minY;
    const double xAtEdge = x1 + (edgeY - y1) * (x2 - x1) / (y2 - y1);
    if (xAtEdge >= edges.minX && xAtEdge <= edges.maxX)
        return QPointF(xAtEdge, edgeY);
    // The ray leaves through none of the edges tried, so it stops at its second point.
    return b;
}

// Changes the object while drawing: the anchors are replaced first, because the pixel points are
// worked out from the new ones. pExpan is not touched here.
void TrendLine::reanchor(const ChartViewInterface &view)
{
    pStart = view.reCalcMyPointFromMyPoint(pStart);
    pEnd = view.reCalcMyPointFromMyPoint(pEnd);
    pStartInPixel = view.getLocationFromMyPoint(pStart);
    pEndInPixel = view.getLocationFromMyPoint(pEnd);
}

// Leaves the line style set in the context. The drawing methods that call this clear the dash when
// they finish with style 1.
void TrendLine::drawLinePass2Point(ChartContext &context, const QPointF &startP, const QPointF &endP,
                                   qint32 lineType) const
{
    ChartUtils::setLineStyleForContext(context, lineType);
    context.setLineWidth(fLineWidth);
    context.setStrokeColor(colorOf(mColor));
    context.strokeLine(startP, endP);
}

// Draws without clipping the start point; only the far end is fitted to the plot.
void TrendLine::drawLinePass2Point(const ChartViewInterface &view, ChartContext &context, const QPointF &startP,
                                   const QPointF &endP, qint32 lineType) const
{
    ChartUtils::setLineStyleForContext(context, lineType);
    const QPointF far = rayFarPoint(startP, endP, view.getBoundsChart());
    context.setLineWidth(fLineWidth);
    context.setStrokeColor(colorOf(mColor));
    context.strokeLine(startP, far);
    if (lineType == 1)
        context.clearLineDash();
}

// Points and angles are parallel lists, so each point needs an angle at the same index, even the
// round one, which ignores it. A roundIndex of -1 makes every handle square. With insideTest, a
// handle that would cross the plot's edge is left out: a square needs its centre 3 from the edge,
// a round one 4.
void TrendLine::drawHandles(ChartContext &context, const QRectF &bounds, const QList<QPointF> &points,
                            const QList<double> &angles, int roundIndex, bool insideTest) const
{
    const Edges edges(bounds);
    context.setFillColor(colorOf(mColor));
    for (int i = 0; i < points.size(); ++i) {
        const QPointF &p = points[i];
        const bool round = i == roundIndex;
        if (round) {
            if (insideTest && !squareInside(p, 2 * kRoundHandleRadius, edges))
                continue;
            context.fillEllipse(QRectF(p.x() - kRoundHandleRadius, p.y() - kRoundHandleRadius, 2 * kRoundHandleRadius,
                                       2 * kRoundHandleRadius));
        } else {
            if (insideTest && !squareInside(p, kSquareHandle, edges))
                continue;
            QPainterPath square;
            square.addRect(QRectF(p.x() - kSquareHandle / 2, p.y() - kSquareHandle / 2, kSquareHandle, kSquareHandle));
            context.fillPath(rotateAt(p, angles[i]).map(square));
        }
    }
}

void TrendLine::drawWithChartView(const ChartViewInterface &view, ChartContext &context, qint32 lineType)
{
    // An object without both anchors draws nothing and keeps its earlier pixel points.
    if (!isValid())
        return;
    reanchor(view);
    // S and E stay unclipped, while s and e are the clipped ends. Direction, slope and handles
    // need the real anchors; only the strokes use the clipped ends.
    const QPointF S = pStartInPixel;
    const QPointF E = pEndInPixel;
    const QRectF bounds = view.getBoundsChart();
    const Edges edges(bounds);

    QPointF s = S, e = E;
    clipToPlot(s, e, bounds, false);
    drawLinePass2Point(context, s, e, lineType);

    if (type == TypeStraight && (showStartExtendLine || showEndExtendLine)) {
        const bool clippedSkew = !firstDouble(s.x(), e.x()) && !firstDouble(s.y(), e.y());
        // Clipping can squeeze a segment outside the plot into one point, which would look
        // upright. The real anchors then tell whether it has a usable slope, so that its
        // extensions can still cross the plot.
        const bool collapsed = firstDouble(s.x(), e.x()) && firstDouble(s.y(), e.y());
        const bool anchorsSkew = !firstDouble(S.x(), E.x()) && !firstDouble(S.y(), E.y());
        QPointF startSide, endSide;
        if (clippedSkew || (collapsed && anchorsSkew)) {
            const double k = (E.y() - S.y()) / (E.x() - S.x());
            const double c = E.y() - k * E.x();
            // Where the endless line meets the plot, starting from one side edge. In a plot of 0
            // to 100 the line y = 2x + 50 gives (0, 50) on the left; on the right y = 250 is
            // limited to 100, which gives (25, 100).
            auto boundary = [&](double x) {
                const double y = qBound(edges.minY, k * x + c, edges.maxY);
                return QPointF((y - c) / k, y);
            };
            const QPointF left = boundary(edges.minX);
            const QPointF right = boundary(edges.maxX);
            // Each extension must lead away from the other anchor, so the start takes the left
            // side only when it lies left of the end.
            startSide = S.x() < E.x() ? left : right;
            endSide = S.x() < E.x() ? right : left;
        } else if (firstDouble(s.x(), e.x())) {
            const QPointF lower(s.x(), edges.minY);
            const QPointF upper(e.x(), edges.maxY);
            startSide = S.y() < E.y() ? lower : upper;
            endSide = S.y() < E.y() ? upper : lower;
        } else {
            const QPointF left(edges.minX, s.y());
            const QPointF right(edges.maxX, e.y());
            startSide = S.x() < E.x() ? left : right;
            endSide = S.x() < E.x() ? right : left;
        }
        if (showStartExtendLine)
            drawLinePass2Point(context, s, startSide, startExtendLineStyle);
        if (showEndExtendLine)
            drawLinePass2Point(context, e, endSide, endExtendLineStyle);
    }

    QPointF X;
    // The second leg starts from the unclipped end anchor and is clipped on its own, as the first
    // leg's clipped end may lie elsewhere. This is also where pExpanInPixel is refreshed.
    if (type == TypeFiboExpansion) {
        X = view.getLocationFromMyPoint(pExpan);
        pExpanInPixel = X;
        QPointF e2 = E, x2 = X;
        clipToPlot(e2, x2, bounds, false);
        drawLinePass2Point(context, e2, x2, lineType);
    }

    if (isSelected) {
        const double angle = handleAngle(S, E, false);
        // The list order follows the Anchor values 0, 1 and 2, which lets rotatedPoint serve
        // directly as the index of the round handle.
        QList<QPointF> points{S, E};
        QList<double> angles{angle, angle};
        if (type == TypeFiboExpansion) {
            points.append(X);
            angles.append(handleAngle(E, X, true));
        }
        drawHandles(context, bounds, points, angles, status == StatusAnchorGrabbed ? rotatedPoint : -1, true);
    }

    if (lineType == 1)
        context.clearLineDash();
}

void TrendLine::drawHorizontalOrVertical(const ChartViewInterface &view, ChartContext &context, qint32 lineType)
{
    if (!isValid())
        return;
    ChartUtils::setLineStyleForContext(context, lineType);
    reanchor(view);
    const QPointF S = pStartInPixel;
    const QPointF E = pEndInPixel;
    const QRectF bounds = view.getBoundsChart();
    const Edges edges(bounds);

    QPointF from, to;
    // A line whose start anchor lies outside the plot returns early, so its handles and axis label
    // are left out too.
    if (type == TypeHorizontal) {
        if (S.y() < edges.minY || S.y() > edges.maxY)
            return;
        from = QPointF(edges.minX, S.y());
        to = QPointF(edges.maxX, E.y());
    } else if (type == TypeVertical) {
        if (S.x() < edges.minX || S.x() > edges.maxX)
            return;
        from = QPointF(S.x(), edges.minY);
        to = QPointF(E.x(), edges.maxY);
    } else {
        return;
    }

    {
        ChartContextStateSaver saver(context);
        context.setShouldAntialias(true);
        context.setLineWidth(fLineWidth);
        context.setStrokeColor(colorOf(mColor));
        context.strokeLine(from, to);
    }

    if (isSelected) {
        // Handles sit at fixed distances from the pane's edges, not on the anchors: in a pane 400
        // wide, a horizontal line has them at x = 5 and x = 337. They are drawn without the inside
        // test.
        const QRectF pane = view.frame();
        QPointF first, second;
        if (type == TypeHorizontal) {
            first = QPointF(5, S.y());
            second = QPointF(pane.width() - 63, E.y());
        } else {
            first = QPointF(S.x(), 5);
            second = QPointF(E.x(), pane.height() - 30);
        }
        const double angle = handleAngle(first, second, true);
        // A grabbed line shows its round handle on the second place only when
        // the end is grabbed.
        const int roundIndex = status != StatusAnchorGrabbed ? -1 : rotatedPoint == AnchorEnd ? 1 : 0;
        drawHandles(context, bounds, {first, second}, {angle, angle}, roundIndex, false);
    }

    const QFont font = UiSettings::appFontWithSize(10);
    QString text;
    QRectF box;
    // Setting 3 hides the label. With a right edge at 500 and a box 50 wide, setting 1 centres the
    // box on the edge (x = 475), 2 puts it outside (500), and other values keep it inside (450).
    if (type == TypeHorizontal && horizontalPriceAxis != 3) {
        text = platform::format(QStringLiteral("%.*f"), view.getDecimalDigit(), pEnd.price);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double w = size.width() + 10, h = size.height() + 2;
        const double x = horizontalPriceAxis == 1 ? edges.maxX - w / 2
            : horizontalPriceAxis == 2            ? edges.maxX
                                                  : edges.maxX - w;
        box = QRectF(x, E.y() - h / 2, w, h);
    } else if (type == TypeVertical && verticalTimeAxis != 3) {
        // Here 2 puts the box inside the top edge and other values put it outside, the reverse of
        // the price label. With an edge at 300 and a height of 16, y is 292 for setting 1, 284 for
        // 2 and 300 otherwise.
        text = view.getStrFromDate(pStart.date);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double w = size.width() + 10, h = size.height() + 2;
        const double y = verticalTimeAxis == 1 ? edges.maxY - h / 2
            : verticalTimeAxis == 2            ? edges.maxY - h
                                               : edges.maxY;
        box = QRectF(E.x() - w / 2, y, w, h);
    }
    // The box stays null when no label was chosen. Otherwise the added 10 and 2 give it a size,
    // and the text is inset by half of each.
    if (!box.isNull()) {
        {
            ChartContextStateSaver saver(context);
            context.setFillColor(Qt::white);
            context.fillRect(box);
            context.setStrokeColor(Qt::black);
            context.setLineWidth(1);
            context.clearLineDash();
            context.strokeRect(box);
        }
        view.drawStringAtPointWithContext(context, text, box.x() + 5, box.y() + 1, font, Qt::black);
    }

    if (lineType == 1)
        context.clearLineDash();
}
