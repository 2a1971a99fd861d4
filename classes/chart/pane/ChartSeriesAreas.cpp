// The series painter's filled shapes: the area between two lines, the
// bands (the envelope between an upper and a lower line) and the histogram
// bars; and their hit tests.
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

// ---- The area between two lines ---------------------------------------------------

namespace {

// The non-zero winding test of a closed polygon.
bool polygonHolds(const QPolygonF &polygon, const QPointF &p)
{
    return polygon.size() >= 3 && polygon.containsPoint(p, Qt::WindingFill);
}

// The closed regions of the area fill, each with the line-1-above flag: the
// way along line 1, the crossing, and the way back along line 2.
struct AreaRegion
{
    QPolygonF outline;
    bool line1Above = false;
};

// The strip of a vertex for ChartSeriesPainter::fillOutlineOfColumns: s for
// x within (s + 0.5, s + 1.5), kept clear of the centres by more than the
// rasteriser's rounding of coordinates (a 64th of a pixel); none (not a
// number, equal to no strip) for a vertex near a centre or not finite.
double stripOf(double x)
{
    constexpr double margin = 1.0 / 16;
    if (!std::isfinite(x))
        return kChartNoValue;
    const double s = std::floor(x - 0.5);
    const double within = x - 0.5 - s;
    if (within < margin || within > 1 - margin)
        return kChartNoValue;
    return s;
}

// Whether fillOutlineOfColumns keeps a part of an outline: a fill without
// antialiasing over dense columns, the device's pixels a whole-pixel shift
// of the pane's.
bool keepsOutlineOfColumns(const ChartViewData &v, const ChartContext &context)
{
    return v.view().unitWidth < 1 && !context.shouldAntialias() && ChartContext::shiftsByWholePixels(context.painter());
}

// Appends the vertices of an outline keeping, while `kept`, of each run in
// one strip its first and last alone, as fillOutlineOfColumns keeps them.
class OutlineBuilder
{
public:
    OutlineBuilder(QPolygonF &outline, bool kept)
        : m_outline(outline),
          m_kept(kept)
    {
    }
    void append(const QPointF &p)
    {
        if (!m_kept) {
            m_outline.append(p);
            return;
        }
        const double strip = stripOf(p.x());
        if (strip == m_strip && m_run >= 2) {
            m_outline.last() = p;
            return;
        }
        m_run = strip == m_strip ? m_run + 1 : 1;
        m_strip = strip;
        m_outline.append(p);
    }

private:
    QPolygonF &m_outline;
    bool m_kept;
    double m_strip = kChartNoValue;
    int m_run = 0;
};

} // namespace

// With `oldest`, the walk ends at that slot: the regions as far as it,
// closed there. With `kept`, each outline as fillOutlineOfColumns keeps it.
static QList<AreaRegion> areaRegions(const ChartViewData &v, const ChartValues &line1, const ChartValues &line2,
                                     int start, int count, std::optional<qsizetype> oldest = std::nullopt,
                                     bool kept = false)
{
    QList<AreaRegion> regions;
    const qsizetype end = std::min(qsizetype(start) + count, oldest ? *oldest + 1 : qsizetype(start) + count);
    qsizetype m = start;
    while (m < end && !isNumber(valueAt(line1, m)))
        ++m;
    if (m >= end)
        return regions;
    // A walk cut short (a patch's) takes room for the outline of all its
    // slots each region at once: a few hundred points at most.
    AreaRegion region;
    const auto reserved = [&](qsizetype from) {
        if (oldest)
            region.outline.reserve(2 * (end - from) + 4);
    };
    reserved(m);
    std::optional<OutlineBuilder> outline(std::in_place, region.outline, kept);
    region.line1Above = valueAt(line1, m) > valueAt(line2, m);
    outline->append(QPointF(v.slotCenter(m), v.yOfValue(valueAt(line1, m))));
    qsizetype last = m;
    const auto backAlongLine2 = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k >= to; --k) {
            const double b = valueAt(line2, k);
            if (isNumber(b))
                outline->append(QPointF(v.slotCenter(k), v.yOfValue(b)));
        }
    };
    for (qsizetype j = m + 1; j < end; ++j) {
        const double a = valueAt(line1, j), b = valueAt(line2, j);
        if (!isNumber(a) || !isNumber(b))
            break;
        const bool above = a > b;
        if (above == region.line1Above) {
            outline->append(QPointF(v.slotCenter(j), v.yOfValue(a)));
        } else {
            const QPointF cross = ChartSeriesPainter::intersectPoint(
                v.slotCenter(j - 1), v.yOfValue(valueAt(line1, j - 1)), v.slotCenter(j), v.yOfValue(a),
                v.slotCenter(j - 1), v.yOfValue(valueAt(line2, j - 1)), v.slotCenter(j), v.yOfValue(b));
            outline->append(cross);
            backAlongLine2(j - 1, m);
            regions.append(region);
            region = AreaRegion();
            reserved(j);
            outline.emplace(region.outline, kept);
            region.line1Above = above;
            outline->append(cross);
            outline->append(QPointF(v.slotCenter(j), v.yOfValue(a)));
            m = j;
        }
        last = j;
    }
    backAlongLine2(last, m);
    regions.append(region);
    return regions;
}

// The area fill of areaRegions over dense columns, one span of pixels a
// column: the pixels whose centres lie between the two lines (each
// straight from slot centre to slot centre) at the column's centre, in
// `below` where line 1 is not above line 2 there, else in `above`; of the
// columns `reaches` takes, all of them within `columns` (left and right).
static void appendAreaColumns(QList<QRectF> &below, QList<QRectF> &above, const ChartViewData &v,
                              const ChartValues &line1, const ChartValues &line2, int start, int count, double height,
                              std::pair<int, int> columns, const std::function<bool(int)> &reaches)
{
    // The slots the regions join: from the first with a value of line 1 to
    // the last before either line misses one, or to the slot past the
    // centre of the leftmost column taken, when the regions go on beyond it
    // (the columns taken then lie right of the regions' left end, and the
    // slots beyond it change none of them).
    const double w = v.view().unitWidth, right = v.view().xChart + v.view().wChart;
    // The slot (with its fraction) at a column's centre.
    const auto slotAt = [&](int c) { return double(v.bars().startDis()) - 0.5 + (right - (c + 0.5)) / w; };
    const qsizetype end = qsizetype(start) + count;
    qsizetype m = start;
    while (m < end && !isNumber(valueAt(line1, m)))
        ++m;
    if (m < end && !isNumber(valueAt(line2, m)))
        ++m;
    qsizetype walkTo = end - 1;
    if (const double at = slotAt(columns.first); std::isfinite(at) && at + 2 < double(end - 1))
        walkTo = std::max(m, qsizetype(std::ceil(std::max(at, 0.0))) + 2);
    qsizetype last = m;
    while (last + 1 < end && last < walkTo && isNumber(valueAt(line1, last + 1)) && isNumber(valueAt(line2, last + 1)))
        ++last;
    if (m >= end || last == m)
        return;
    const int first = std::max(int(std::ceil(v.slotCenter(last) - 0.5)), columns.first);
    const int final = std::min(int(std::floor(v.slotCenter(m) - 0.5)), columns.second);
    for (int c = first; c <= final; ++c) {
        if (!reaches(c))
            continue;
        // The slots whose centres are either side of the column's centre.
        const double at = std::clamp(slotAt(c), double(m), double(last));
        const qsizetype i0 = std::min(qsizetype(std::floor(at)), last - 1);
        const double f = at - double(i0);
        const auto along = [&](const ChartValues &line) {
            const double a = valueAt(line, i0), b = valueAt(line, i0 + 1);
            return a + (b - a) * f;
        };
        const double a = along(line1), b = along(line2);
        const double y0 = height - v.yOfValue(std::max(a, b)), y1 = height - v.yOfValue(std::min(a, b));
        const double top = std::ceil(y0 - 0.5), bottom = std::ceil(y1 - 0.5) - 1;
        if (!std::isfinite(top) || !std::isfinite(bottom) || top > bottom || std::max(-top, bottom) > 1e6)
            continue;
        (a > b ? above : below).append(QRectF(c, height - bottom - 1, 1, bottom - top + 1));
    }
}

void ChartSeriesPainter::drawAreaWithContext(ChartContext &context, const ChartValues &data, const ChartValues &line2,
                                             const QColor &color1, const QColor &color2, const QColor &fillColor1,
                                             const QColor &fillColor2, int line1Style, int line2Style, bool showFill,
                                             bool showLine1, bool showLine2, int start, int count) const
{
    if (data.empty() || line2.empty())
        return;
    if (m_collecting) {
        collectShown(ShownLine, start, count, {&data, &line2});
        return;
    }
    ChartContextStateSaver saver(context);
    // More than four slots a pixel column: the fill a span a column.
    const bool fillColumns =
        showFill && d->view().unitWidth * 4 < 1 && ChartContext::shiftsByWholePixels(context.painter());
    if (fillColumns) {
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        QList<QRectF> below, above;
        // While a patch is drawn, the columns from left of its first to its
        // last: the slots right of them alone are walked.
        std::pair<int, int> columns{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        if (isPatching()) {
            const auto [x0, x1] = patchBounds();
            columns = {int(std::floor(x0)) - 1, int(std::ceil(x1))};
        }
        appendAreaColumns(below, above, *d, data, line2, start, count, context.paneHeight(), columns,
                          [this](int c) { return reachesPatch(c, c + 1); });
        context.setFillColor(fillColor1);
        context.fillRects(below);
        context.setFillColor(fillColor2);
        context.fillRects(above);
    }
    if (showFill && !fillColumns) {
        // The fills without antialiasing (the lines over their edges are
        // antialiased): an antialiased fill of a long outline costs the
        // rasteriser several times as much.
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        // A patch walks the regions as far as the slots beside it: every
        // edge that reaches it is the whole area's.
        std::optional<qsizetype> oldest;
        if (isPatching())
            oldest = qsizetype(start) + patchSlots(count, kStrokeReach).second + 2;
        // The regions never overlap (neighbours meet at their crossing
        // alone), so the regions of one colour filled as one path set the
        // pixels that one region after the other would.
        QPainterPath below, above;
        const bool kept = keepsOutlineOfColumns(*d, context);
        for (const AreaRegion &region : areaRegions(*d, data, line2, start, count, oldest, kept)) {
            // A patch fills the regions that reach it, each outline cut
            // to its edges near the patch.
            const QRectF bounds = region.outline.boundingRect();
            if (!reachesPatch(bounds.left(), bounds.right()))
                continue;
            QPainterPath &path = region.line1Above ? above : below;
            path.addPolygon(patchedFillOutline(context, fillOutlineOfColumns(context, region.outline)));
            path.closeSubpath();
        }
        for (const auto &[path, color] : {std::pair{&below, &fillColor1}, std::pair{&above, &fillColor2}}) {
            if (path->isEmpty())
                continue;
            context.setFillColor(*color);
            context.fillPath(*path);
        }
    }
    if (showLine1)
        drawPolylineRangeWithContext(context, data, color1, line1Style, start, count);
    if (showLine2)
        drawPolylineRangeWithContext(context, line2, color2, line2Style, start, count);
}

// ---- Bands ----------------------------------------------------------------------

namespace {

struct BandShape
{
    QPolygonF outline;
    QPolygonF lower, upper;
    bool valid = false;
    // The band's first slot, and the slots each line's points are made from.
    qsizetype first = 0;
    std::pair<qsizetype, qsizetype> lowerSlots, upperSlots;
};

// What a patch needs of a band: its outline as far as `outlineTo` (closed
// there), and each line's points from the slots of `lowerSlots` and
// `upperSlots` (ChartSeriesPainter::lineSlots).
struct BandWindow
{
    qsizetype outlineTo;
    std::pair<qsizetype, qsizetype> lowerSlots, upperSlots;
};

// Without `withOutline`, the lines alone (a band drawn without its fill);
// with `keptOutline`, the outline as fillOutlineOfColumns keeps it; without
// `withLines`, no line's points.
BandShape bandShape(const ChartViewData &v, const ChartValues &upper, const ChartValues &lower, int start, int count,
                    const std::function<BandWindow(qsizetype first, qsizetype end)> &window = {},
                    const ChartSeriesPainter *painter = nullptr, bool withOutline = true, bool keptOutline = false,
                    bool withLines = true)
{
    BandShape shape;
    const qsizetype e = qsizetype(start) + count;
    if (start >= e - 1)
        return shape;
    qsizetype f = start;
    while (f < e - 1 && !isNumber(valueAt(lower, f)) && !isNumber(valueAt(upper, f)))
        ++f;
    if (f >= e - 1)
        return shape;
    shape.valid = true;
    const BandWindow w = window ? window(f, e) : BandWindow{e - 1, {f, e - 1}, {f, e - 1}};
    shape.first = f;
    shape.lowerSlots = w.lowerSlots;
    shape.upperSlots = w.upperSlots;
    if (withOutline) {
        OutlineBuilder outline(shape.outline, keptOutline);
        qsizetype last = f;
        outline.append(QPointF(v.slotCenter(f), v.yOfValue(valueAt(lower, f))));
        for (qsizetype i = f + 1; i <= w.outlineTo && isNumber(valueAt(lower, i)); ++i) {
            outline.append(QPointF(v.slotCenter(i), v.yOfValue(valueAt(lower, i))));
            last = i;
        }
        for (qsizetype i = last; i >= f; --i)
            if (isNumber(valueAt(upper, i)))
                outline.append(QPointF(v.slotCenter(i), v.yOfValue(valueAt(upper, i))));
    }
    // Each line starts at the band's first slot, then joins the values.
    const auto line = [&](QPolygonF &points, const ChartValues &values, std::pair<qsizetype, qsizetype> taken) {
        const auto at = [&](qsizetype i, double value) { return QPointF(v.slotCenter(i), v.yOfValue(value)); };
        qsizetype i = taken.first;
        if (i == f && i <= taken.second) {
            points.append(at(f, valueAt(values, f)));
            ++i;
        }
        if (painter)
            appendKeptPoints(points, v, values, i, taken.second, false, at);
        else
            for (; i <= taken.second; ++i)
                if (isNumber(valueAt(values, i)))
                    points.append(at(i, valueAt(values, i)));
    };
    if (withLines) {
        line(shape.lower, lower, w.lowerSlots);
        line(shape.upper, upper, w.upperSlots);
    }
    return shape;
}

bool polylineHolds(const QPolygonF &line, const QPointF &p)
{
    for (qsizetype i = 1; i < line.size(); ++i)
        if (ChartSeriesPainter::ifLineWithStart(line[i - 1], line[i], p))
            return true;
    return false;
}

} // namespace

void ChartSeriesPainter::drawEnvelopPreLineWithContext(ChartContext &context, const ChartValues &data,
                                                       const ChartValues &downLine, const QColor &lineColor,
                                                       const QColor &fillColor, bool showFill, int lineStyle, int start,
                                                       int count) const
{
    if (data.empty() || downLine.empty())
        return;
    if (m_collecting) {
        collectShown(ShownLine, start, count, {&data, &downLine});
        return;
    }
    ChartContextStateSaver saver(context);
    ChartUtils::setLineStyleForContext(context, lineStyle);
    // A patch makes the outline as far as the slots beside it (the edges
    // that reach it are the whole band's: it goes on where the upper line
    // has no value) and the lines' points near it.
    std::function<BandWindow(qsizetype, qsizetype)> window;
    if (isPatching())
        window = [&](qsizetype f, qsizetype e) {
            qsizetype to = std::min(e - 1, qsizetype(start) + patchSlots(count, kStrokeReach).second + 2);
            while (to < e - 1 && isNumber(valueAt(downLine, to)) && !isNumber(valueAt(data, to)))
                ++to;
            return BandWindow{to, lineSlots(context, downLine, f, e, start, count),
                              lineSlots(context, data, f, e, start, count)};
        };
    // The fill is drawn without antialiasing.
    const bool keptOutline = showFill && columnsDense() && ChartContext::shiftsByWholePixels(context.painter());
    const bool columns = linesAsColumns(context);
    const BandShape shape = bandShape(*d, data, downLine, start, count, window, this, showFill, keptOutline, !columns);
    if (!shape.valid)
        return;
    if (showFill) {
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        QPainterPath path;
        path.addPolygon(patchedFillOutline(context, fillOutlineOfColumns(context, shape.outline)));
        path.closeSubpath();
        context.setFillColor(fillColor);
        context.fillPath(path);
    }
    context.setStrokeColor(lineColor);
    if (columns) {
        // Straight from the values to the runs, oldest first.
        strokeBandLineAsColumns(context, downLine, shape.first, shape.lowerSlots);
        strokeBandLineAsColumns(context, data, shape.first, shape.upperSlots);
        return;
    }
    strokeLinePoints(context, keptBandLine(shape.lower, shape.lowerSlots.first == shape.first), true);
    strokeLinePoints(context, keptBandLine(shape.upper, shape.upperSlots.first == shape.first), true);
}

void ChartSeriesPainter::strokeBandLineAsColumns(ChartContext &context, const ChartValues &values, qsizetype first,
                                                 std::pair<qsizetype, qsizetype> taken) const
{
    // The points bandShape makes of a line, with its first point (at the
    // band's first slot) among those of its column as strokePolyline keeps
    // them.
    const ChartViewData &v = *d;
    const auto at = [&](qsizetype i, double value) { return QPointF(v.slotCenter(i), v.yOfValue(value)); };
    const bool fromFirst = taken.first == first && first <= taken.second;
    const QPointF firstPoint = at(first, valueAt(values, first));
    const int firstColumn = int(std::floor(firstPoint.x()));
    QList<QRectF> runs;
    LineColumnRuns line(runs, *this, context);
    QPolygonF ofFirstColumn;
    visitKeptSlots(v, values, fromFirst ? first + 1 : taken.first, taken.second, true, [&](qsizetype j) {
        const QPointF p = at(j, values[size_t(j)]);
        if (fromFirst && int(std::floor(p.x())) == firstColumn)
            ofFirstColumn.append(p);
        else
            line.add(p);
    });
    if (fromFirst) {
        ofFirstColumn.append(firstPoint);
        for (const QPointF &p : keptPerColumn(ofFirstColumn))
            line.add(p);
    }
    line.finish();
    fillLineColumns(context, runs);
}

QPolygonF ChartSeriesPainter::keptBandLine(const QPolygonF &line, bool fromFirst) const
{
    // A line's points keep four at most a pixel column already
    // (appendLinePoints), but for the column of the band's first slot,
    // whose point joins those of its column: that column alone is kept as
    // strokePolyline would keep it.
    if (!columnsDense() || !fromFirst || line.size() < 5)
        return line;
    const int column = floorToInt(line.first().x());
    qsizetype run = 1;
    while (run < line.size() && floorToInt(line[run].x()) == column)
        ++run;
    if (run <= 4)
        return line;
    // keptPerColumn of the column's points oldest first, put back newest
    // first.
    QPolygonF oldestFirst = line.first(run);
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    QPolygonF kept = keptPerColumn(oldestFirst);
    std::reverse(kept.begin(), kept.end());
    kept.append(line.sliced(run));
    return kept;
}

// ---- Histogram ------------------------------------------------------------------

void ChartSeriesPainter::drawMACDBarWithContext(ChartContext &context, const ChartValues &data,
                                                const QColor &borderUpColor, const QColor &fillUpColor,
                                                const QColor &borderDownColor, const QColor &fillDownColor, int start,
                                                int count) const
{
    if (data.empty())
        return;
    if (m_collecting) {
        collectShown(ShownColumns, start, count, {&data});
        return;
    }
    const ChartViewData &v = *d;
    ChartContextStateSaver saver(context);
    QList<QRectF> upBars, downBars;
    QPainterPath up, down;
    const double zero = v.view().yChart - v.view().min * v.view().scale;
    const auto [firstSlot, lastSlot] = patchSlots(count, kStrokeReach);
    for (int k = firstSlot; k <= lastSlot; ++k) {
        const double value = valueAt(data, qsizetype(start) + k);
        if (!isNumber(value))
            continue;
        const double left = v.view().xChart + v.view().wChart - (k + 1) * v.view().unitWidth;
        if (!reachesPatch(left, left + v.view().unitWidth))
            continue;
        const double h = value * v.view().scale;
        const QRectF rect(left, std::min(zero, zero + h), v.view().unitWidth, std::abs(h));
        (value < 0 ? downBars : upBars).append(rect);
        (value < 0 ? down : up).addRect(rect);
    }
    context.setFillColor(fillUpColor);
    context.fillRects(upBars);
    context.setStrokeColor(borderUpColor);
    context.strokePath(up);
    context.setFillColor(fillDownColor);
    context.fillRects(downBars);
    context.setStrokeColor(borderDownColor);
    context.strokePath(down);
}

QPolygonF ChartSeriesPainter::fillOutlineOfColumns(const ChartContext &context, const QPolygonF &outline) const
{
    if (!keepsOutlineOfColumns(*d, context) || outline.size() < 4)
        return outline;
    QPolygonF kept;
    kept.reserve(std::min<qsizetype>(outline.size(), 4 * 4096));
    OutlineBuilder builder(kept, true);
    for (const QPointF &p : outline)
        builder.append(p);
    return kept;
}

QPolygonF ChartSeriesPainter::patchedFillOutline(const ChartContext &context, const QPolygonF &outline) const
{
    // A fill without antialiasing sets a pixel by the edges crossing its
    // row to the left of it: a run of edges wholly beside the columns
    // crosses each row as often as one edge from its first point to its
    // last does, so the pixels in the columns stay what the whole outline
    // gives them, at the cost of the edges that reach the columns.
    if (!isPatching() || context.shouldAntialias() || outline.size() < 4)
        return outline;
    double left = m_patchReach.first().first, right = m_patchReach.first().second;
    for (const auto &span : m_patchReach) {
        left = std::min(left, span.first);
        right = std::max(right, span.second);
    }
    const qsizetype n = outline.size();
    const auto reaches = [&](qsizetype k) {
        const QPointF &a = outline[k], &b = outline[(k + 1) % n];
        return std::max(a.x(), b.x()) >= left && std::min(a.x(), b.x()) <= right;
    };
    QPolygonF cut;
    cut.reserve(n);
    for (qsizetype k = 0; k < n; ++k)
        if (reaches(k) || reaches((k + n - 1) % n))
            cut.append(outline[k]);
    return cut.size() >= 3 ? cut : QPolygonF();
}

// ---- Hit tests ------------------------------------------------------------------

bool ChartSeriesPainter::isAreaContainsPoint(const ChartValues &data, const ChartValues &line2, int start, int count,
                                             bool showFill, bool showLine1, bool showLine2, const QPointF &point) const
{
    if (data.empty() || line2.empty())
        return false;
    platform::Locker lock(*d->synchronizedCandleArr);
    if (showFill) {
        for (const AreaRegion &region : areaRegions(*d, data, line2, start, count)) {
            QPolygonF closed = region.outline;
            if (!closed.isEmpty())
                closed.append(closed.first());
            if (polylineHolds(closed, point) || polygonHolds(region.outline, point))
                return true;
        }
    }
    if (showLine1 && isPolylineRangeContainsPoint(data, start, count, point))
        return true;
    return showLine2 && isPolylineRangeContainsPoint(line2, start, count, point);
}

bool ChartSeriesPainter::isEnvelopPreLineContainsPoint(const ChartValues &data, const ChartValues &downLine, int start,
                                                       int count, bool showFill, const QPointF &point) const
{
    if (data.empty() || downLine.empty())
        return false;
    platform::Locker lock(*d->synchronizedCandleArr);
    const BandShape shape = bandShape(*d, data, downLine, start, count);
    if (!shape.valid)
        return false;
    QPolygonF closed = shape.outline;
    if (!closed.isEmpty())
        closed.append(closed.first());
    if (polylineHolds(closed, point))
        return true;
    if (showFill && polygonHolds(shape.outline, point))
        return true;
    return polylineHolds(shape.lower, point) || polylineHolds(shape.upper, point);
}
