// The series painter's value lines: joined across gaps or broken at them,
// thin ones as the runs of their pixel columns, dense ones as the slots
// each column keeps; and the hit test of a line.
#include "chart/pane/ChartSeriesPainter.h"
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "appearance/UiSettingsHooks.h"
#include "chart/pane/ChartSeriesPainter_p.h"

using namespace chartseries;

// ---- Value lines ----------------------------------------------------------------

bool ChartSeriesPainter::skipsValueLine(const ChartValues &data, int start, int count) const
{
    if (data.empty())
        return true;
    if (m_collecting) {
        collectShown(ShownLine, start, count, {&data});
        return true;
    }
    return false;
}

qsizetype ChartSeriesPainter::startValueLine(ChartContext &context, const ChartValues &data, const QColor &color,
                                             int lineStyle, int start, int count) const
{
    context.setShouldAntialias(true);
    ChartUtils::setLineStyleForContext(context, lineStyle);
    context.setStrokeColor(color);
    const qsizetype end = qsizetype(start) + count;
    qsizetype i = start;
    while (i < end && !isNumber(valueAt(data, i)))
        ++i;
    return i >= end - 1 ? -1 : i;
}

void ChartSeriesPainter::drawPolylineRangeWithContext(ChartContext &context, const ChartValues &data,
                                                      const QColor &color, int lineStyle, int start, int count) const
{
    if (skipsValueLine(data, start, count))
        return;
    const ChartViewData &v = *d;
    ChartContextStateSaver saver(context);
    const qsizetype end = qsizetype(start) + count;
    const qsizetype i = startValueLine(context, data, color, lineStyle, start, count);
    if (i < 0)
        return;
    const double top = v.view().yChart + v.view().hChart;
    const auto [first, last] = lineSlots(context, data, i, end, start, count);
    if (linesAsColumns(context)) {
        // Straight from the values to the runs, oldest first.
        QList<QRectF> runs;
        LineColumnRuns line(runs, *this, context);
        visitKeptSlots(v, data, first, last, true, [&](qsizetype j) {
            line.add(QPointF(v.slotCenter(j), std::min(v.yOfValue(data[size_t(j)]), top)));
        });
        line.finish();
        fillLineColumns(context, runs);
        return;
    }
    QPolygonF points;
    points.reserve(std::min<qsizetype>(std::max<qsizetype>(last - first + 1, 0), 4 * qsizetype(v.view().wChart) + 8));
    // Oldest first, as the line is stroked.
    appendKeptPoints(points, v, data, first, last, true, [&](qsizetype j, double value) {
        return QPointF(v.slotCenter(j), std::min(v.yOfValue(value), top));
    });
    if (points.size() >= 2)
        strokeLinePoints(context, points, true);
}

void ChartSeriesPainter::strokePolyline(ChartContext &context, const QPolygonF &line) const
{
    strokeLinePoints(context, line, false);
}

QPolygonF ChartSeriesPainter::strokedPoints(const QPolygonF &line, bool keptPerColumnAlready) const
{
    // Lines are stroked from their left end: a dash pattern and the pieces
    // below start at the oldest point, so that new values at the newest end
    // move no dash or piece before them.
    QPolygonF points = line;
    if (points.size() >= 2 && points.first().x() > points.last().x())
        std::reverse(points.begin(), points.end());
    if (columnsDense() && !keptPerColumnAlready)
        points = keptPerColumn(points);
    return points;
}

void ChartSeriesPainter::appendWidePieces(QList<QPolygonF> &pieces, const QPolygonF &points)
{
    if (points.size() <= kWidePiece + 1) {
        if (points.size() >= 2)
            pieces.append(points);
        return;
    }
    for (qsizetype s = 0; s + 1 < points.size(); s += kWidePiece)
        pieces.append(points.mid(s, std::min(points.size() - 1, s + kWidePiece) - s + 1));
}

void ChartSeriesPainter::strokeLinePoints(ChartContext &context, const QPolygonF &line, bool keptPerColumnAlready) const
{
    const QPolygonF points = strokedPoints(line, keptPerColumnAlready);
    if (linesAsColumns(context)) {
        QList<QRectF> runs;
        appendLineColumns(runs, context, points);
        fillLineColumns(context, runs);
        return;
    }
    // Lines wider than a point are stroked in pieces of 32 segments: the
    // outline of a long wide line makes the rasteriser several times slower
    // than the same line in pieces (which share their end points).
    const qsizetype piece = context.lineWidth() > 1 ? kWidePiece : points.size();
    if (!isPatching() && piece < points.size()) {
        QList<QPolygonF> pieces;
        appendWidePieces(pieces, points);
        context.strokePolylinesInTurn(pieces);
        return;
    }
    // A line one pixel wide sets no pixel further than kThinReach beside
    // its segments (the painter draws it without joins).
    const double reach = context.lineWidth() <= 1 ? kThinReach : kStrokeReach;
    const auto segmentReaches = [&](qsizetype k) {
        return reachesPatch(std::min(points[k].x(), points[k + 1].x()), std::max(points[k].x(), points[k + 1].x()),
                            reach);
    };
    for (qsizetype s = 0; s + 1 < points.size(); s += piece) {
        const qsizetype last = std::min(points.size() - 1, s + piece);
        if (isPatching()) {
            // A patch strokes the pieces that reach it as they are, and of a
            // line in one piece the segments that reach it and one more each
            // side (a join, a dash carried on from the line's start).
            qsizetype first = -1, final = -1;
            for (qsizetype k = s; k < last; ++k) {
                if (segmentReaches(k)) {
                    if (first < 0)
                        first = k;
                    final = k;
                }
            }
            if (first < 0)
                continue;
            if (piece == points.size()) {
                context.strokePolylineSegments(points, first - 1, final + 1);
                continue;
            }
        }
        if (piece == points.size()) {
            context.strokePolylineSegments(points, 0, points.size() - 2);
            continue;
        }
        // A piece is stroked as a line of its own (its dashes start at
        // its first point).
        context.strokePolylineSegments(points.mid(s, last - s + 1), 0, last - s - 1);
    }
}

void ChartSeriesPainter::drawPolylineRangeIncludeBrokenWithContext(ChartContext &context, const ChartValues &data,
                                                                   const QColor &color, int lineStyle, int start,
                                                                   int count) const
{
    if (skipsValueLine(data, start, count))
        return;
    const ChartViewData &v = *d;
    ChartContextStateSaver saver(context);
    const qsizetype end = qsizetype(start) + count;
    const qsizetype i = startValueLine(context, data, color, lineStyle, start, count);
    if (i < 0)
        return;
    // Thin solid pieces go to the painter as one path: each piece is drawn
    // as it would be alone, without the cost of a stroke per piece (the
    // parabolic's runs are many and short).
    // Wider pieces (the parabolic's dotted runs, a few segments each) are
    // stroked in turn, in one painter state.
    const bool columns = linesAsColumns(context);
    const bool together = context.strokesAsHairlines();
    const bool inTurn = !together && !isPatching() && context.lineWidth() > 1;
    QPainterPath all;
    QList<QPolygonF> wide;
    QList<QRectF> runs;
    LineColumnRuns line(runs, *this, context);
    QPolygonF piece;
    const auto flush = [&] {
        if (inTurn)
            appendWidePieces(wide, strokedPoints(piece, true));
        else if (!together)
            strokeLinePoints(context, piece, true);
        else if (piece.size() >= 2 && reachesPatch(piece.boundingRect().left(), piece.boundingRect().right()))
            all.addPolygon(piece);
        piece.clear();
    };
    // While a patch is drawn, the pieces that hold the slots near it, whole.
    qsizetype first = i, last = end - 1;
    if (isPatching()) {
        const auto [firstSlot, lastSlot] = patchSlots(count, 0);
        first = std::max<qsizetype>(i, qsizetype(start) + firstSlot);
        last = std::min<qsizetype>(end - 1, qsizetype(start) + lastSlot);
        while (first > i && isNumber(valueAt(data, first - 1)))
            --first;
        while (last < end - 1 && isNumber(valueAt(data, last + 1)))
            ++last;
    }
    // Each piece: a run of values.
    const auto at = [&](qsizetype j, double value) { return QPointF(v.slotCenter(j), v.yOfValue(value)); };
    for (qsizetype j = first; j <= last;) {
        if (!isNumber(valueAt(data, j))) {
            ++j;
            continue;
        }
        qsizetype runEnd = j;
        while (runEnd < last && isNumber(valueAt(data, runEnd + 1)))
            ++runEnd;
        if (columns) {
            // Straight from the values to the runs, oldest first.
            visitKeptSlots(v, data, j, runEnd, true, [&](qsizetype m) { line.add(at(m, data[size_t(m)])); });
            line.finish();
        } else {
            appendKeptPoints(piece, v, data, j, runEnd, false, at);
            flush();
        }
        j = runEnd + 1;
    }
    fillLineColumns(context, runs);
    if (!all.isEmpty())
        context.strokePath(all);
    if (!wide.isEmpty())
        context.strokePolylinesInTurn(wide);
}

bool ChartSeriesPainter::linesAsColumns(const ChartContext &context) const
{
    const double width = context.lineWidth();
    return d->view().unitWidth * 4 < 1 && width >= 0 && (width <= 1 || width == 2)
        && ChartContext::shiftsByWholePixels(context.painter());
}

void ChartSeriesPainter::appendLineColumns(QList<QRectF> &runs, const ChartContext &context,
                                           const QPolygonF &points) const
{
    LineColumnRuns line(runs, *this, context);
    for (const QPointF &p : points)
        line.add(p);
    line.finish();
}

void ChartSeriesPainter::fillLineColumns(ChartContext &context, const QList<QRectF> &runs)
{
    if (runs.isEmpty())
        return;
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(false);
    context.setFillColor(context.strokeColor());
    context.fillRects(runs);
}

QPolygonF ChartSeriesPainter::keptPerColumn(const QPolygonF &points)
{
    QPolygonF kept;
    kept.reserve(std::min<qsizetype>(points.size(), 4 * 4096));
    qsizetype i = 0;
    while (i < points.size()) {
        const int column = int(std::floor(points[i].x()));
        qsizetype j = i, lowest = i, highest = i;
        while (j + 1 < points.size() && int(std::floor(points[j + 1].x())) == column) {
            ++j;
            if (points[j].y() < points[lowest].y())
                lowest = j;
            if (points[j].y() > points[highest].y())
                highest = j;
        }
        kept.append(points[i]);
        if (j - i < 4) {
            for (qsizetype m = i + 1; m <= j; ++m)
                kept.append(points[m]);
        } else {
            const qsizetype first = std::min(lowest, highest), second = std::max(lowest, highest);
            if (first != i)
                kept.append(points[first]);
            if (second != first && second != j)
                kept.append(points[second]);
            kept.append(points[j]);
        }
        i = j + 1;
    }
    return kept;
}

void ChartSeriesPainter::appendLinePoints(QPolygonF &out, const ChartValues &data, qsizetype first, qsizetype last,
                                          const std::function<QPointF(qsizetype, double)> &point) const
{
    appendKeptPoints(out, *d, data, first, last, false, point);
}

std::pair<qsizetype, qsizetype> ChartSeriesPainter::lineSlots(const ChartContext &context, const ChartValues &data,
                                                              qsizetype from, qsizetype end, int start, int count) const
{
    // A stroke wider than a point goes in pieces counted from the line's
    // oldest point, and a stroke's dashes run from it: those take every
    // slot. A line drawn as runs, a column at a time, dashes each run on its
    // own and widens it in its own columns.
    const bool asColumns = linesAsColumns(context);
    if (!isPatching() || (!asColumns && (context.lineWidth() > 1 || !context.lineDash().isEmpty())))
        return {from, end - 1};
    // The slots near the patch: those of a stroke's reach beside it, or of
    // runs a column, which set no pixel beyond their own column (and, two
    // wide, the column right of it), those of the patch's own columns and
    // the column left of them.
    const auto [first, last] = patchSlots(count, asColumns ? 1 - kStrokeReach : 0);
    if (first > last)
        return {0, -1};
    qsizetype a = std::max<qsizetype>(from, qsizetype(start) + first);
    qsizetype b = std::min<qsizetype>(end - 1, qsizetype(start) + last);
    if (a > b)
        return {a, b};
    if (!columnsDense()) {
        for (int values = 0; a > from && values < 2;)
            if (isNumber(valueAt(data, --a)))
                ++values;
        for (int values = 0; b < end - 1 && values < 2;)
            if (isNumber(valueAt(data, ++b)))
                ++values;
        return {a, b};
    }
    // Dense: the whole columns, and two more columns with values each side
    // (a column keeps points of all its slots). A column's ends are found
    // from a guess (its centre falls by w a slot), and a column has values
    // from the first one found.
    const auto column = [&](qsizetype i) { return columnOf(int(i - start)); };
    const double right = d->view().xChart + d->view().wChart, w = d->view().unitWidth;
    const auto centre = [&](qsizetype i) { return right - (double(i - start) + 0.5) * w; };
    const auto slotsIn = [&](double span) {
        const double n = span / w;
        return n >= 0 && n < double(end - from) ? qsizetype(n) : 0;
    };
    const auto firstOf = [&](qsizetype i) {
        return firstOfColumn(from, i, i - slotsIn(column(i) + 1 - centre(i)), column);
    };
    const auto lastOf = [&](qsizetype i) {
        return lastOfColumn(i, end - 1, i + slotsIn(centre(i) - column(i)), column);
    };
    const auto hasValues = [&](qsizetype lo, qsizetype hi) {
        for (qsizetype i = lo; i <= hi; ++i)
            if (isNumber(valueAt(data, i)))
                return true;
        return false;
    };
    a = firstOf(a);
    b = lastOf(b);
    for (int columns = 0; a > from && columns < 2;) {
        const qsizetype begin = firstOf(a - 1);
        columns += hasValues(begin, a - 1) ? 1 : 0;
        a = begin;
    }
    for (int columns = 0; b < end - 1 && columns < 2;) {
        const qsizetype stop = lastOf(b + 1);
        columns += hasValues(b + 1, stop) ? 1 : 0;
        b = stop;
    }
    return {a, b};
}

// ---- Hit tests ------------------------------------------------------------------

bool ChartSeriesPainter::isPolylineRangeContainsPoint(const ChartValues &data, int start, int count,
                                                      const QPointF &point) const
{
    if (data.empty())
        return false;
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    const qsizetype end = qsizetype(start) + count;
    qsizetype i = start;
    while (i < end && !isNumber(valueAt(data, i)))
        ++i;
    if (i >= end - 1)
        return false;
    const double top = v.view().yChart + v.view().hChart;
    QPointF last(v.slotCenter(i), std::min(v.yOfValue(valueAt(data, i)), top));
    for (qsizetype j = i + 1; j < end; ++j) {
        const double value = valueAt(data, j);
        if (!isNumber(value))
            continue;
        const QPointF next(v.slotCenter(j), std::min(v.yOfValue(value), top));
        if (ifLineWithStart(last, next, point))
            return true;
        last = next;
    }
    return false;
}

QPointF ChartSeriesPainter::intersectPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                           double y4)
{
    const double s1 = (y2 - y1) / (x2 - x1);
    const double s2 = (y4 - y3) / (x4 - x3);
    const double b1 = y1 - s1 * x1;
    const double b2 = y3 - s2 * x3;
    const double x = (b2 - b1) / (s1 - s2);
    return QPointF(x, b1 + s1 * x);
}

bool ChartSeriesPainter::ifLineWithStart(const QPointF &start, const QPointF &end, const QPointF &point)
{
    const auto near = [&](const QPointF &a) {
        const double dx = point.x() - a.x(), dy = point.y() - a.y();
        return dx * dx + dy * dy - 25 <= 0;
    };
    if (near(start) || near(end))
        return true;
    const double dx = end.x() - start.x(), dy = end.y() - start.y();
    const double a = start.x() == end.x() ? M_PI / 2 : std::atan(dy / dx);
    const double c = std::cos(a), s = std::sin(a);
    const double px = point.x() - start.x(), py = point.y() - start.y();
    const double u = px * c + py * s;
    const double w = py * c - px * s;
    const double length = dx * c + dy * s;
    const double left = std::min(0.0, length);
    return u >= left && u < left + std::abs(length) && w >= -5 && w < 5;
}
