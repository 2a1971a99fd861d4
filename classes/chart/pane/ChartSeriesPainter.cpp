// The drawing operations of bars and indicator series: candles, the bid and
// ask band, value lines (joined across gaps or broken at them), the area
// between two lines, bands and histogram bars, with the hit tests that walk
// the same shapes; and the series picture they are kept in.
//
// The picture holds the fills, frames and grid, the bars, the indicator
// series and the trend lines (everything drawn under the legend) with every
// input it was drawn from. A pass whose inputs are byte for byte those of
// the last one compares the values each series draws, slot by slot, with
// those the picture shows: where none moved the picture is copied as it is;
// where some moved (a live refresh: the newest bar, the newest values of the
// series, which Ichimoku puts 26 bars back and ahead) only those bar columns
// are drawn again, clipped, each series over the bars that reach them;
// anything else (size, range, window, dates, settings, trend lines, fonts,
// device) makes the picture in full. The trend lines, which no value moves,
// are drawn again in a patch too (clipped to it: their strokes and the texts
// that reach it).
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
#include "chartmodel/ChartContext.h"
#include "chartmodel/ChartUtils.h"
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "appearance/UiSettingsHooks.h"

using chartcolors::colorOf;
using chartlayerkey::layerFormatFor;
using chartlayerkey::put;

namespace {

bool isNumber(double v)
{
    return !std::isnan(v);
}
double valueAt(const ChartValues &values, qsizetype i)
{
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : kChartNoValue;
}

// The non-zero winding test of a closed polygon.
bool polygonHolds(const QPolygonF &polygon, const QPointF &p)
{
    return polygon.size() >= 3 && polygon.containsPoint(p, Qt::WindingFill);
}

bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// int(std::floor(x)), at less cost for the pane's pixel columns.
[[gnu::always_inline]] inline int floorToInt(double x)
{
    if (!(x > -1e9 && x < 1e9))
        return int(std::floor(x));
    const int i = int(x);
    return double(i) > x ? i - 1 : i;
}

// The last of the slots first .. last in the pixel column of `first`, from
// a guess of it: a slot's column never grows with the slot, so the slots of
// one column follow each other.
template <class Column>
qsizetype lastOfColumn(qsizetype first, qsizetype last, qsizetype guess, const Column &column)
{
    const int c = column(first);
    qsizetype end = std::clamp(guess, first, last);
    while (end < last && column(end + 1) == c)
        ++end;
    while (end > first && column(end) != c)
        --end;
    return end;
}

// The first slot (from `first` on) of the column of slot `at`, from a
// guess of it, as lastOfColumn finds the last.
template <class Column>
qsizetype firstOfColumn(qsizetype first, qsizetype at, qsizetype guess, const Column &column)
{
    const int c = column(at);
    qsizetype begin = std::clamp(guess, first, at);
    while (begin > first && column(begin - 1) == c)
        --begin;
    while (begin < at && column(begin) != c)
        ++begin;
    return begin;
}

// A dash pattern: on-off lengths in pixels.
using DashPattern = QVarLengthArray<double, 8>;

// Whether the pixel at index p of a row or column lies on a dash of the
// pattern (started at index 0); always without a pattern.
bool onDash(const DashPattern &pattern, double period, int p)
{
    if (pattern.isEmpty())
        return true;
    double at = std::fmod(p + 0.5, period);
    if (at < 0)
        at += period;
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        if (at < pattern[k])
            return k % 2 == 0;
        at -= pattern[k];
    }
    return false;
}

// The runs of ChartSeriesPainter::appendLineColumns, made from a line's
// points fed one at a time, oldest first: what a segment adds to each
// column it crosses is kept until the line moves on to another column,
// whose run is then appended.
class LineColumnRuns
{
public:
    LineColumnRuns(QList<QRectF> &runs, const ChartSeriesPainter &painter, const ChartContext &context)
        : m_runs(runs),
          m_painter(painter),
          // A pen `pen` pixels wide over the run from y0 to y1 covers y0 -
          // pen / 2 .. y1 + pen / 2: the run sets the pixels of the column
          // (and, two wide, of the column right of it) whose centres lie
          // there (one row at least).
          m_height(context.paneHeight()),
          m_pen(context.lineWidth() > 1 ? 2 : 1)
    {
        // A dashed line's run keeps the rows on its dashes, counted down
        // from the run's top; a run no taller than the pen (the line about
        // level there) is kept whole or left out as its column lies on a
        // dash, counted across the device.
        for (int twice = 0; twice < 2; ++twice) {
            for (double length : context.lineDash())
                m_pattern.append(std::isfinite(length) ? std::max(0.0, length) : 0.0);
            if (m_pattern.size() % 2 == 0)
                break; // an odd list repeats to make on-off pairs
        }
        m_period = std::accumulate(m_pattern.cbegin(), m_pattern.cend(), 0.0);
        if (!(m_period >= 1))
            m_pattern.clear(); // too short to tell: solid, as the strokes draw it
        // While a patch is drawn, room for a run a column that reaches it.
        if (painter.isPatching()) {
            const auto [x0, x1] = painter.patchBounds();
            if (x1 - x0 < 4096)
                m_runs.reserve(m_runs.size() + qsizetype(x1 - x0) + 2 * m_pen + 2);
        }
    }

    // The line's next point: the segment from the last one (none where
    // either is not finite).
    void add(const QPointF &p)
    {
        const bool finite = std::isfinite(p.x()) && std::isfinite(p.y());
        const int column = finite ? floorToInt(p.x()) : 0;
        if (m_hasLast && finite && m_lastFinite) {
            if (column == m_lastColumn && column == m_column) {
                // Within the column of the run that holds the last point.
                m_low = std::min(m_low, p.y());
                m_high = std::max(m_high, p.y());
            } else {
                addSegment(m_last, m_lastColumn, p, column);
            }
        }
        m_last = p;
        m_lastColumn = column;
        m_lastFinite = finite;
        m_hasLast = true;
    }
    // The line ends: its last column's run is appended, and the next point
    // starts another line.
    void finish()
    {
        flush();
        m_column = kNoColumn;
        m_hasLast = false;
    }

private:
    static constexpr int kNoColumn = std::numeric_limits<int>::min();

    // The segment from a to b, finite points in the columns ca and cb.
    [[gnu::noinline]] void addSegment(const QPointF &a, int ca, const QPointF &b, int cb)
    {
        const int c0 = std::min(ca, cb), c1 = std::max(ca, cb);
        if (c0 == c1 || a.x() == b.x()) {
            extend(c0, a.y(), b.y());
            return;
        }
        // The segment over each column it crosses: from where it enters
        // the column to where it leaves it.
        const QPointF &left = a.x() < b.x() ? a : b, &right = a.x() < b.x() ? b : a;
        const double slope = (right.y() - left.y()) / (right.x() - left.x());
        const auto yAt = [&](double x) { return left.y() + (x - left.x()) * slope; };
        for (int c = c0; c <= c1; ++c)
            extend(c, c == c0 ? left.y() : yAt(c), c == c1 ? right.y() : yAt(c + 1));
    }
    void extend(int c, double y0, double y1)
    {
        if (c != m_column) {
            flush();
            m_column = c;
            m_low = std::min(y0, y1);
            m_high = std::max(y0, y1);
            return;
        }
        m_low = std::min({m_low, y0, y1});
        m_high = std::max({m_high, y0, y1});
    }
    void append(int top, int bottom)
    {
        m_runs.append(QRectF(m_column, m_height - bottom - 1, m_pen, bottom - top + 1));
    }
    void flush()
    {
        if (m_column == kNoColumn || !m_painter.reachesPatch(m_column, m_column + m_pen))
            return;
        // The rows from the highest to the lowest centre covered, within a
        // million of the pane (far beyond it nothing is drawn).
        const double high = m_height - m_high - m_pen / 2.0 - 0.5, low = m_height - m_low + m_pen / 2.0 - 0.5;
        if (!(high > -1e9 && high < 1e9 && low > -1e9 && low < 1e9))
            return;
        const int top = -floorToInt(-high), bottom = floorToInt(low);
        if (top > bottom || top < -1000000 || bottom > 1000000)
            return;
        if (m_pattern.isEmpty()) {
            append(top, bottom);
        } else if (bottom - top + 1 <= m_pen) {
            if (onDash(m_pattern, m_period, m_column))
                append(top, bottom);
        } else {
            for (int r = top; r <= bottom;) {
                if (!onDashRow(r - top)) {
                    ++r;
                    continue;
                }
                int end = r;
                while (end < bottom && onDashRow(end + 1 - top))
                    ++end;
                append(r, end);
                r = end + 1;
            }
        }
    }

    // onDash of row p of a run (counted from its top), kept for the rows
    // asked for so far: every run of the line starts the pattern at its top.
    bool onDashRow(int p)
    {
        if (p >= kKeptDashRows)
            return onDash(m_pattern, m_period, p);
        while (m_dashRows.size() <= p)
            m_dashRows.append(onDash(m_pattern, m_period, int(m_dashRows.size())));
        return m_dashRows[p];
    }
    static constexpr int kKeptDashRows = 4096;

    QList<QRectF> &m_runs;
    const ChartSeriesPainter &m_painter;
    const double m_height;
    const int m_pen;
    DashPattern m_pattern;
    double m_period = 0;
    int m_column = kNoColumn;
    double m_low = 0, m_high = 0;
    QVarLengthArray<bool, 256> m_dashRows;
    QPointF m_last;
    int m_lastColumn = 0;
    bool m_lastFinite = false;
    bool m_hasLast = false;
};

// The slots a dense pixel column (the slots begin .. end) keeps of a
// line's values, in slot order: the first and last values, the lowest and
// highest between them in their order (the first of equal ones: no
// comparison with a missing value holds), or all of them when there are
// four or fewer.
struct KeptSlots
{
    qsizetype at[4];
    int count = 0;
};

// The lowest and highest of the values of the slots from .. to (the first
// a number), missing values passed over (no comparison with one holds, as
// in `value < low ? value : low`, which is what the processor's minimum of
// two pairs of values answers too); and for each the slot from which the
// first value equal to it lies at most 15 slots on.
struct LowestAndHighest
{
    double low, high;
    qsizetype lowFrom, highFrom;
};

LowestAndHighest lowestAndHighest(const double *values, qsizetype from, qsizetype to)
{
    LowestAndHighest found{values[from], values[from], from, from};
    // A lower or higher value (a block's, or a slot's) found from slot `at`.
    const auto take = [&found](double low, double high, qsizetype at) {
        if (low < found.low) {
            found.low = low;
            found.lowFrom = at;
        }
        if (high > found.high) {
            found.high = high;
            found.highFrom = at;
        }
    };
    qsizetype at = from + 1;
#if defined(__SSE2__)
    // Blocks of 16 values, four at a time in two pairs each for the lowest
    // and the highest; the pairs start from the lowest and highest so far
    // (numbers), so they never take a missing value, and a block that
    // holds a lower or higher value becomes where its first one is sought.
    constexpr qsizetype kBlock = 16;
    for (; at + kBlock - 1 <= to; at += kBlock) {
        __m128d lo0 = _mm_set1_pd(found.low), lo1 = lo0, hi0 = _mm_set1_pd(found.high), hi1 = hi0;
        for (qsizetype k = at; k < at + kBlock; k += 4) {
            const __m128d a = _mm_loadu_pd(values + k), b = _mm_loadu_pd(values + k + 2);
            lo0 = _mm_min_pd(a, lo0);
            lo1 = _mm_min_pd(b, lo1);
            hi0 = _mm_max_pd(a, hi0);
            hi1 = _mm_max_pd(b, hi1);
        }
        const __m128d lo = _mm_min_pd(lo0, lo1), hi = _mm_max_pd(hi0, hi1);
        const double blockLow = _mm_cvtsd_f64(_mm_min_sd(lo, _mm_unpackhi_pd(lo, lo)));
        const double blockHigh = _mm_cvtsd_f64(_mm_max_sd(hi, _mm_unpackhi_pd(hi, hi)));
        take(blockLow, blockHigh, at);
    }
#endif
    for (; at <= to; ++at)
        take(values[at], values[at], at);
    return found;
}

// The first of the slots from on whose value equals x (one of them does).
qsizetype firstEqual(const double *values, qsizetype from, qsizetype to, double x)
{
    qsizetype at = from;
#if defined(__SSE2__)
    const __m128d wanted = _mm_set1_pd(x);
    for (; at + 3 <= to; at += 4) {
        const int equal = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(values + at), wanted))
            | _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(values + at + 2), wanted)) << 2;
        if (equal != 0)
            return at + std::countr_zero(unsigned(equal));
    }
#endif
    while (!(values[at] == x))
        ++at;
    return at;
}

KeptSlots keptSlotsOfColumn(const double *values, qsizetype begin, qsizetype end)
{
    KeptSlots kept;
    qsizetype firstAt = begin, lastAt = end;
    while (firstAt <= end && !isNumber(values[firstAt]))
        ++firstAt;
    if (firstAt > end)
        return kept;
    while (!isNumber(values[lastAt]))
        --lastAt;
    // Five values at least when the three after the first are numbers and
    // the last comes after them.
    int count = 5;
    if (lastAt - firstAt < 4 || !isNumber(values[firstAt + 1]) || !isNumber(values[firstAt + 2])
        || !isNumber(values[firstAt + 3])) {
        count = 0;
        for (qsizetype m = firstAt; m <= lastAt && count <= 4; ++m)
            count += isNumber(values[m]) ? 1 : 0;
    }
    if (count <= 4) {
        for (qsizetype m = firstAt; m <= lastAt; ++m)
            if (isNumber(values[m]))
                kept.at[kept.count++] = m;
        return kept;
    }
    // The lowest and highest values, then the first slot of each: the
    // first of the values equal to it.
    const LowestAndHighest found = lowestAndHighest(values, firstAt, lastAt);
    const qsizetype lowAt = firstEqual(values, found.lowFrom, lastAt, found.low);
    const qsizetype highAt = firstEqual(values, found.highFrom, lastAt, found.high);
    kept.at[kept.count++] = firstAt;
    const qsizetype a = std::min(lowAt, highAt), b = std::max(lowAt, highAt);
    if (a != firstAt)
        kept.at[kept.count++] = a;
    if (b != a && b != lastAt)
        kept.at[kept.count++] = b;
    kept.at[kept.count++] = lastAt;
    return kept;
}

// Calls `visit` with each slot a dense line keeps of the values of the
// slots first .. last (keptSlotsOfColumn), a pixel column at a time: in
// slot order (newest first), or `oldestFirst` in the reverse order.
template <class Visit>
void visitKeptSlots(const ChartViewData &v, const ChartValues &data, qsizetype first, qsizetype last, bool oldestFirst,
                    const Visit &visit)
{
    first = std::max<qsizetype>(first, 0);
    last = std::min<qsizetype>(last, qsizetype(data.size()) - 1);
    const double *values = data.data();
    const auto column = [&](qsizetype j) { return floorToInt(v.slotCenter(j)); };
    const double w = v.unitWidth;
    // The slots begin .. end of one column (begin <= end), in the order
    // asked for (the loops below do the same in line: a call of this from
    // each costs more than it saves).
    const auto visitColumn = [&](qsizetype begin, qsizetype end) {
        if (end - begin < 4) {
            // Four slots or fewer: every value is kept.
            if (oldestFirst) {
                for (qsizetype m = end; m >= begin; --m)
                    if (isNumber(values[m]))
                        visit(m);
            } else {
                for (qsizetype m = begin; m <= end; ++m)
                    if (isNumber(values[m]))
                        visit(m);
            }
            return;
        }
        const KeptSlots kept = keptSlotsOfColumn(values, begin, end);
        if (oldestFirst) {
            for (int k = kept.count - 1; k >= 0; --k)
                visit(kept.at[k]);
        } else {
            for (int k = 0; k < kept.count; ++k)
                visit(kept.at[k]);
        }
    };
    if (w > 0.5 && first <= last) {
        // A slot or two a column: each slot's column worked out once, in
        // turn, a column ending where the next slot's differs.
        const qsizetype step = oldestFirst ? -1 : 1, stop = oldestFirst ? first : last;
        qsizetype j = oldestFirst ? last : first;
        int c = column(j);
        for (;;) {
            qsizetype end = j;
            int next = c;
            while (end != stop && (next = column(end + step)) == c)
                end += step;
            visitColumn(std::min(j, end), std::max(j, end));
            if (end == stop)
                return;
            j = end + step;
            c = next;
        }
    }
    if (!oldestFirst) {
        for (qsizetype j = first; j <= last;) {
            // The slots of j's column: x falls by w a slot.
            const int c = column(j);
            const qsizetype end = lastOfColumn(j, last, j + qsizetype((v.slotCenter(j) - c) / w), column);
            if (end - j < 4) {
                // Four slots or fewer: every value is kept.
                for (qsizetype m = j; m <= end; ++m)
                    if (isNumber(values[m]))
                        visit(m);
            } else {
                const KeptSlots kept = keptSlotsOfColumn(values, j, end);
                for (int k = 0; k < kept.count; ++k)
                    visit(kept.at[k]);
            }
            j = end + 1;
        }
        return;
    }
    for (qsizetype j = last; j >= first;) {
        // The slots of j's column: x grows by w a slot towards the newest.
        const double newer = (column(j) + 1 - v.slotCenter(j)) / w;
        const qsizetype guess = newer >= 0 && newer < double(j - first + 1) ? j - qsizetype(newer) : j;
        const qsizetype begin = firstOfColumn(first, j, guess, column);
        if (j - begin < 4) {
            for (qsizetype m = j; m >= begin; --m)
                if (isNumber(values[m]))
                    visit(m);
        } else {
            const KeptSlots kept = keptSlotsOfColumn(values, begin, j);
            for (int k = kept.count - 1; k >= 0; --k)
                visit(kept.at[k]);
        }
        j = begin - 1;
    }
}

// ChartSeriesPainter::appendLinePoints with the point made in line: the
// points of the values of the slots first .. last that have one, four at
// most a pixel column while the columns are dense (visitKeptSlots), newest
// first or (`oldestFirst`) in the reverse order.
template <class Point>
void appendKeptPoints(QPolygonF &out, const ChartViewData &v, const ChartValues &data, qsizetype first, qsizetype last,
                      bool oldestFirst, const Point &point)
{
    first = std::max<qsizetype>(first, 0);
    last = std::min<qsizetype>(last, qsizetype(data.size()) - 1);
    if (first > last)
        return;
    // Room for the points made, written in place and cut to them: a point
    // a slot, or while the columns are dense four at most a column (the
    // slots' centres, monotone in the slot, span n |w| at most, so fewer
    // than n |w| + 2 columns), so that a long dense line takes no room for
    // every slot.
    const qsizetype slotCount = last - first + 1;
    const double w = std::abs(v.unitWidth);
    qsizetype room = slotCount;
    if (v.unitWidth < 1 && w < 1)
        room = std::min(slotCount, 4 * (qsizetype(std::ceil(double(slotCount) * w)) + 3));
    const qsizetype from = out.size();
    out.resize(from + room);
    QPointF *const begin = out.data() + from;
    QPointF *to = begin;
    const double *values = data.data();
    if (v.unitWidth < 1) {
        visitKeptSlots(v, data, first, last, oldestFirst, [&](qsizetype j) { *to++ = point(j, values[j]); });
    } else if (oldestFirst) {
        for (qsizetype j = last; j >= first; --j)
            if (isNumber(values[j]))
                *to++ = point(j, values[j]);
    } else {
        for (qsizetype j = first; j <= last; ++j)
            if (isNumber(values[j]))
                *to++ = point(j, values[j]);
    }
    out.resize(from + (to - begin));
}

} // namespace

ChartSeriesPainter::ChartSeriesPainter(std::shared_ptr<ChartViewData> data, const ChartPaneTexts &texts)
    : d(std::move(data)),
      m_texts(texts)
{
}

// ---- Candles --------------------------------------------------------------------

void ChartSeriesPainter::drawCandleWithContext(ChartContext &context, const ChartSlots &data,
                                               const QColor &upBorderColor, const QColor &upFillColor,
                                               const QColor &downBorderColor, const QColor &downFillColor,
                                               const QColor &noChangeColor, bool showUpFillColor,
                                               bool showDownFillColor, int start, int count) const
{
    if (m_collecting) {
        collectShownBars(data, start, count, false);
        return;
    }
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);
    ChartUtils::setLineStyleForContext(context, 0);
    // The bars never overlap, so filling every body and then stroking the
    // outlines of one colour as one path draws what one bar after the other
    // would. Bodies are filled one by one: the rasteriser fills a single
    // rectangle far faster than an outline of many.
    CandleShapes shapes;
    const double reach = isPatching() ? turningMarkReach() : 0;
    auto near = patchSlots(count, reach + kStrokeReach, reach + kStrokeReach);
    if (columnsDense() && reach > 0) {
        // The columns, which reach no further than their own pixels, and the
        // slots whose turning prices may reach the patch: a price is written
        // centred on its bar, and moved inside the plot near the plot's
        // edges (no further than a price's width from the edge), where it
        // reaches as far as its whole width from its bar.
        const ChartViewData &v = *d;
        const auto [x0, x1] = patchBounds();
        const double half = std::ceil(reach / 2) + 1;
        near = patchSlots(count, x0 <= v.xChart + reach ? reach + kStrokeReach : half,
                          x1 >= v.xChart + v.wChart - reach ? reach + kStrokeReach : half);
    }
    const auto [firstSlot, lastSlot] = wholeColumns(near.first, near.second, count);
    if (columnsDense())
        gatherCandleColumns(shapes, data, justGatheredBars(start, count), start, firstSlot, lastSlot);
    else
        gatherCandleStrokes(shapes, data, start, count, firstSlot, lastSlot, reach, showUpFillColor, showDownFillColor);
    context.setFillColor(upBorderColor);
    context.fillRects(shapes.upColumns);
    context.setFillColor(downBorderColor);
    context.fillRects(shapes.downColumns);
    context.setFillColor(noChangeColor);
    context.fillRects(shapes.flatColumns);
    context.setFillColor(upFillColor);
    context.fillRects(shapes.upFill);
    context.setFillColor(downFillColor);
    context.fillRects(shapes.downFill);
    for (const CandleShapes::GroupStrokes &g : std::as_const(shapes.groups)) {
        context.setStrokeColor(upBorderColor);
        context.strokePath(g.up);
        context.setStrokeColor(downBorderColor);
        context.strokePath(g.down);
        context.setStrokeColor(noChangeColor);
        context.strokePath(g.flat);
    }
    drawTurningMarks(context, shapes.marks);
    context.setShouldAntialias(true);
}

bool ChartSeriesPainter::showsTurningPrices() const
{
    return d->displaySettings && d->displaySettings->displayPriceAtTurningPoint;
}

const double *ChartSeriesPainter::justGatheredBars(int start, int count) const
{
    if (!m_justGathered || isPatching())
        return nullptr;
    const ShownBlock *found = nullptr;
    for (const ShownBlock &block : m_justGathered->blocks) {
        if (block.kind != ShownBars || block.start != start || block.count != count || block.gathered != count
            || block.perSlot != 7)
            continue;
        if (found)
            return nullptr; // two series of bars alike: which is which is not told
        found = &block;
    }
    return found && found->count > 0 ? m_justGathered->values.data() + found->offset : nullptr;
}

void ChartSeriesPainter::gatherCandleColumns(CandleShapes &shapes, const ChartSlots &data, const double *gathered,
                                             int start, int firstSlot, int lastSlot) const
{
    // More than one bar a pixel column: each column once, from its lowest
    // low to its highest high, in the colour of its oldest open against its
    // newest close. The values of a bar, from the bars or as gathered.
    struct Bar
    {
        double open, high, low, close;
        bool lowTurningPoint, highTurningPoint;
    };
    const auto barAt = [&](int k) -> std::optional<Bar> {
        if (gathered) {
            const double *g = gathered + size_t(k) * 7;
            if (std::isnan(g[0]))
                return std::nullopt;
            return Bar{g[1], g[2], g[3], g[4], g[5] != 0, g[6] != 0};
        }
        const qsizetype i = qsizetype(start) + k;
        if (i < 0 || i >= data.size() || !data[i])
            return std::nullopt;
        const CandleData &bar = *data[i];
        return Bar{bar.open, bar.high, bar.low, bar.close, bar.lowTurningPoint, bar.highTurningPoint};
    };
    const ChartViewData &v = *d;
    const bool showTurning = showsTurningPrices();
    const double right = v.xChart + v.wChart, w = v.unitWidth;
    for (int k = firstSlot; k <= lastSlot;) {
        const int column = columnOf(k);
        // The column's slots: the centre falls by w a slot.
        const int end = int(lastOfColumn(k, lastSlot, k + qsizetype((right - (k + 0.5) * w - column) / w),
                                         [this](qsizetype s) { return columnOf(int(s)); }));
        if (!reachesPatch(column, column + 1)) {
            // A column beside a patch: only the prices of its turning points
            // may reach it.
            for (; showTurning && k <= end; ++k) {
                const std::optional<Bar> found = barAt(k);
                if (!found)
                    continue;
                const qsizetype i = qsizetype(start) + k;
                if (found->lowTurningPoint)
                    shapes.marks.append({v.slotCenter(i), v.yOfValue(found->low), true, found->low});
                if (found->highTurningPoint)
                    shapes.marks.append({v.slotCenter(i), v.yOfValue(found->high), false, found->high});
            }
            k = end + 1;
            continue;
        }
        double low = std::numeric_limits<double>::infinity(), high = -low, open = 0, close = 0;
        bool any = false;
        for (; k <= end; ++k) {
            const std::optional<Bar> found = barAt(k);
            if (!found)
                continue;
            const Bar &bar = *found;
            const qsizetype i = qsizetype(start) + k;
            if (!any)
                close = bar.close; // the newest bar of the column comes first
            open = bar.open;
            low = std::min(low, bar.low);
            high = std::max(high, bar.high);
            any = true;
            if (showTurning && bar.lowTurningPoint)
                shapes.marks.append({v.slotCenter(i), v.yOfValue(bar.low), true, bar.low});
            if (showTurning && bar.highTurningPoint)
                shapes.marks.append({v.slotCenter(i), v.yOfValue(bar.high), false, bar.high});
        }
        if (!any)
            continue;
        const double y0 = v.yOfValue(low), y1 = v.yOfValue(high);
        (open < close ? shapes.upColumns : (open > close ? shapes.downColumns : shapes.flatColumns))
            .append(QRectF(column, y0, 1, std::max(y1 - y0, 1.0)));
    }
}

void ChartSeriesPainter::gatherCandleStrokes(CandleShapes &shapes, const ChartSlots &data, int start, int count,
                                             int firstSlot, int lastSlot, double reach, bool showUpFillColor,
                                             bool showDownFillColor) const
{
    // Strokes go to the painter a group of slots at a time, after every
    // body is filled; a patch strokes the whole groups it reaches.
    int firstOfGroups = firstSlot;
    int lastOfGroups = lastSlot;
    if (isPatching()) {
        const auto groupOf = [start](int k) { return (qsizetype(start) + k) / kCandleGroup; };
        while (lastOfGroups + 1 < count && groupOf(lastOfGroups + 1) == groupOf(lastSlot))
            ++lastOfGroups;
        while (firstOfGroups > 0 && groupOf(firstOfGroups - 1) == groupOf(firstSlot))
            --firstOfGroups;
    }
    qsizetype group = std::numeric_limits<qsizetype>::min();
    for (int k = firstOfGroups; k <= lastOfGroups; ++k) {
        const qsizetype i = qsizetype(start) + k;
        if (i < 0 || i >= data.size() || !data[i])
            continue;
        if (i / kCandleGroup != group) {
            group = i / kCandleGroup;
            shapes.groups.append(CandleShapes::GroupStrokes());
        }
        addCandle(shapes, *data[i], k, reach, showUpFillColor, showDownFillColor);
    }
}

void ChartSeriesPainter::addCandle(CandleShapes &shapes, const CandleData &bar, int k, double reach,
                                   bool showUpFillColor, bool showDownFillColor) const
{
    const ChartViewData &v = *d;
    const double w = v.unitWidth;
    const double left = v.xChart + v.wChart - (k + 1) * w;
    // Every candle of a group is stroked (the group's path as the whole
    // picture has it); the prices of those near the patch are written.
    const bool nearPatch = reachesPatch(left - reach, left + w + reach);
    const double boxLeft = left + 0.1 * w;
    const double boxWidth = 0.8 * w;
    const double wick = boxLeft + 0.4 * w;
    const bool rising = bar.open < bar.close;
    const bool falling = bar.open > bar.close;
    CandleShapes::GroupStrokes &strokes = shapes.groups.last();
    QPainterPath &stroke = rising ? strokes.up : (falling ? strokes.down : strokes.flat);
    if (bar.low < bar.open && bar.low < bar.close) {
        stroke.moveTo(wick, v.yOfValue(bar.low));
        stroke.lineTo(wick, v.yOfValue(std::min(bar.open, bar.close)));
    }
    if (bar.high > bar.open && bar.high > bar.close) {
        stroke.moveTo(wick, v.yOfValue(std::max(bar.open, bar.close)));
        stroke.lineTo(wick, v.yOfValue(bar.high));
    }
    if (bar.open != bar.close) {
        const double y0 = v.yOfValue(bar.open);
        const double h = (bar.close - bar.open) * v.scale;
        const QRectF body = QRectF(boxLeft + 1, std::min(y0, y0 + h), boxWidth - 2, std::abs(h));
        if (rising && showUpFillColor)
            shapes.upFill.append(body);
        if (falling && showDownFillColor)
            shapes.downFill.append(body);
        stroke.addRect(body);
    } else {
        stroke.moveTo(boxLeft, v.yOfValue(bar.open));
        stroke.lineTo(boxLeft + boxWidth, v.yOfValue(bar.open));
    }
    const bool showTurning = nearPatch && showsTurningPrices();
    if (showTurning && bar.lowTurningPoint)
        shapes.marks.append({wick, v.yOfValue(bar.low), true, bar.low});
    if (showTurning && bar.highTurningPoint)
        shapes.marks.append({wick, v.yOfValue(bar.high), false, bar.high});
}

void ChartSeriesPainter::drawTurningMarks(ChartContext &context, const QList<CandleShapes::Mark> &marks) const
{
    if (marks.isEmpty())
        return;
    const ChartViewData &v = *d;
    const QFont font = UiSettings::appFontWithSize(11);
    const QColor valley = colorOf(v.primarySettings ? v.primarySettings->turningPointValleyColor : std::nullopt);
    const QColor mountain = colorOf(v.primarySettings ? v.primarySettings->turningPointMountainColor : std::nullopt);
    for (const CandleShapes::Mark &m : marks) {
        const QString text = QString::number(ChartUtils::round(m.price, v.decimalDigit), 'f', v.decimalDigit);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double tw = std::ceil(size.width()), th = std::ceil(size.height());
        // Centred on its bar, kept inside the pane where the bar is near an
        // edge (moved by at most half its width: see turningMarkReach).
        const double x = std::max(v.xChart, std::min(m.x - tw / 2, v.xChart + v.wChart - tw));
        const QRectF rect = m.low ? QRectF(x, m.y - th, tw, th) : QRectF(x, m.y, tw, th);
        m_texts.drawStringInRectWithContext(context, text, rect, font, m.low ? valley : mountain);
    }
}

// ---- The bid and ask band -------------------------------------------------------

void ChartSeriesPainter::drawBidAskLineWithContext(ChartContext &context, const QColor &downColor,
                                                   const QColor &upColor, const QColor &fillColor, bool showFill,
                                                   int upLineStyle, int downLineStyle, int start, int count) const
{
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    if (m_collecting) {
        collectShownBars(v.candleArr, start, count, true);
        return;
    }
    ChartContextStateSaver saver(context);
    const qsizetype e = qsizetype(start) + count;
    if (start >= e - 1)
        return;
    qsizetype f = start;
    while (f <= e - 2 && !v.isBar(f))
        ++f;
    if (f > e - 2)
        return;
    for (qsizetype i = f + 1; i < e; ++i)
        if (!v.isBar(i))
            return; // a gap after the first bar: nothing this pass
    QPolygonF bid, ask;
    for (qsizetype i = f; i < e; ++i) {
        bid.append(QPointF(v.slotCenter(i), v.yOfValue(v.candleArr[i]->bidClose)));
        ask.append(QPointF(v.slotCenter(i), v.yOfValue(v.candleArr[i]->askClose)));
    }
    if (showFill) {
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        QPolygonF outline = bid;
        for (qsizetype i = ask.size() - 1; i >= 0; --i)
            outline.append(ask[i]);
        QPainterPath area;
        area.addPolygon(outline);
        area.closeSubpath();
        context.setFillColor(fillColor);
        context.fillPath(area);
    }
    ChartUtils::setLineStyleForContext(context, downLineStyle);
    context.setStrokeColor(downColor);
    strokePolyline(context, bid);
    ChartUtils::setLineStyleForContext(context, upLineStyle);
    context.setStrokeColor(upColor);
    strokePolyline(context, ask);
}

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
    const double top = v.yChart + v.hChart;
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
    points.reserve(std::min<qsizetype>(std::max<qsizetype>(last - first + 1, 0), 4 * qsizetype(v.wChart) + 8));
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

// ---- The area between two lines ---------------------------------------------------

namespace {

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
    return v.unitWidth < 1 && !context.shouldAntialias() && ChartContext::shiftsByWholePixels(context.painter());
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
    const double w = v.unitWidth, right = v.xChart + v.wChart;
    // The slot (with its fraction) at a column's centre.
    const auto slotAt = [&](int c) { return double(v.startDis) - 0.5 + (right - (c + 0.5)) / w; };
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
    const bool fillColumns = showFill && d->unitWidth * 4 < 1 && ChartContext::shiftsByWholePixels(context.painter());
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
        // Straight from the values to the runs, oldest first: the points
        // bandShape makes of a line, with its first point (at the band's
        // first slot) among those of its column as strokePolyline keeps
        // them.
        const ChartViewData &v = *d;
        const auto strokeLine = [&](const ChartValues &values, std::pair<qsizetype, qsizetype> taken) {
            const auto at = [&](qsizetype i, double value) { return QPointF(v.slotCenter(i), v.yOfValue(value)); };
            const qsizetype f = shape.first;
            const bool fromFirst = taken.first == f && f <= taken.second;
            const QPointF first = at(f, valueAt(values, f));
            const int firstColumn = int(std::floor(first.x()));
            QList<QRectF> runs;
            LineColumnRuns line(runs, *this, context);
            QPolygonF ofFirstColumn;
            visitKeptSlots(v, values, fromFirst ? f + 1 : taken.first, taken.second, true, [&](qsizetype j) {
                const QPointF p = at(j, values[size_t(j)]);
                if (fromFirst && int(std::floor(p.x())) == firstColumn)
                    ofFirstColumn.append(p);
                else
                    line.add(p);
            });
            if (fromFirst) {
                ofFirstColumn.append(first);
                for (const QPointF &p : keptPerColumn(ofFirstColumn))
                    line.add(p);
            }
            line.finish();
            fillLineColumns(context, runs);
        };
        strokeLine(downLine, shape.lowerSlots);
        strokeLine(data, shape.upperSlots);
        return;
    }
    // A line's points keep four at most a pixel column already
    // (appendLinePoints), but for the column of the band's first slot,
    // whose point joins those of its column: that column alone is kept as
    // strokePolyline would keep it.
    const auto keptLine = [this](const QPolygonF &line, bool fromFirst) {
        if (!columnsDense() || !fromFirst || line.size() < 5)
            return line;
        const int column = floorToInt(line.first().x());
        qsizetype run = 1;
        while (run < line.size() && floorToInt(line[run].x()) == column)
            ++run;
        if (run <= 4)
            return line;
        // keptPerColumn of the column's points oldest first, put back
        // newest first.
        QPolygonF oldestFirst = line.first(run);
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        QPolygonF kept = keptPerColumn(oldestFirst);
        std::reverse(kept.begin(), kept.end());
        kept.append(line.sliced(run));
        return kept;
    };
    strokeLinePoints(context, keptLine(shape.lower, shape.lowerSlots.first == shape.first), true);
    strokeLinePoints(context, keptLine(shape.upper, shape.upperSlots.first == shape.first), true);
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
    const double zero = v.yChart - v.min * v.scale;
    const auto [firstSlot, lastSlot] = patchSlots(count, kStrokeReach);
    for (int k = firstSlot; k <= lastSlot; ++k) {
        const double value = valueAt(data, qsizetype(start) + k);
        if (!isNumber(value))
            continue;
        const double left = v.xChart + v.wChart - (k + 1) * v.unitWidth;
        if (!reachesPatch(left, left + v.unitWidth))
            continue;
        const double h = value * v.scale;
        const QRectF rect(left, std::min(zero, zero + h), v.unitWidth, std::abs(h));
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
    const double top = v.yChart + v.hChart;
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

// ---- The shown values --------------------------------------------------------------

int ChartSeriesPainter::gatheredOf(qsizetype start, int count) const
{
    count = std::max(0, count);
    if (m_collectUpTo < 0)
        return count;
    return int(std::clamp<qsizetype>(m_collectUpTo - start + 1, 0, count));
}

void ChartSeriesPainter::collectShown(ShownKind kind, int start, int count,
                                      std::initializer_list<const ChartValues *> series) const
{
    ShownValues &shown = *m_collecting;
    ShownBlock block{kind, start, std::max(0, count), int(series.size()), shown.values.size(), 0};
    block.gathered = gatheredOf(start, count);
    // Room grows by doubling (an exact reserve a block would copy every
    // value gathered before it).
    const size_t perSlot = series.size();
    shown.values.resize(block.offset + size_t(block.gathered) * perSlot);
    shown.blocks.push_back(block);
    if (block.gathered == 0)
        return; // nothing gathered: no room to point into
    double *out = shown.values.data() + block.offset;
    // The slots k0 .. k1 - 1 of a series hold values; the others none
    // (k0 is the same for every series).
    const qsizetype k0 = std::clamp<qsizetype>(-qsizetype(start), 0, block.gathered);
    const auto k1Of = [&](const ChartValues &values) {
        return std::clamp<qsizetype>(qsizetype(values.size()) - start, k0, block.gathered);
    };
    if (perSlot == 2) {
        // Two series (a band, an area) slot by slot in one walk.
        const ChartValues &first = **series.begin(), &second = **(series.begin() + 1);
        const qsizetype aEnd = k1Of(first), bEnd = k1Of(second), both = std::min(aEnd, bEnd);
        // Slot k's values at a[k - k0] and b[k - k0].
        const double *a = first.data() + (start + k0), *b = second.data() + (start + k0);
        for (qsizetype k = 0; k < k0; ++k)
            out[2 * k] = out[2 * k + 1] = kChartNoValue;
        for (qsizetype k = k0; k < both; ++k) {
            out[2 * k] = a[k - k0];
            out[2 * k + 1] = b[k - k0];
        }
        for (qsizetype k = both; k < block.gathered; ++k) {
            out[2 * k] = k < aEnd ? a[k - k0] : kChartNoValue;
            out[2 * k + 1] = k < bEnd ? b[k - k0] : kChartNoValue;
        }
        return;
    }
    size_t line = 0;
    for (const ChartValues *values : series) {
        const double *in = values->data();
        const qsizetype k1 = k1Of(*values);
        double *to = out + line++;
        for (qsizetype k = 0; k < k0; ++k)
            to[size_t(k) * perSlot] = kChartNoValue;
        if (k1 > k0 && perSlot == 1) {
            std::copy_n(in + (start + k0), k1 - k0, to + k0);
        } else if (k1 > k0) {
            const double *from = in + (start + k0);
            for (qsizetype k = k0; k < k1; ++k)
                to[size_t(k) * perSlot] = from[k - k0];
        }
        for (qsizetype k = k1; k < block.gathered; ++k)
            to[size_t(k) * perSlot] = kChartNoValue;
    }
}

void ChartSeriesPainter::collectShownBars(const ChartSlots &bars, int start, int count, bool bidAsk) const
{
    ShownValues &shown = *m_collecting;
    const int perSlot = bidAsk ? 3 : 7;
    ShownBlock block{bidAsk ? ShownLine : ShownBars, start, std::max(0, count), perSlot, shown.values.size(), 0};
    block.gathered = gatheredOf(start, count);
    shown.values.resize(block.offset + size_t(block.gathered) * size_t(perSlot));
    double *to = shown.values.data() + block.offset;
    for (int k = 0; k < block.gathered; ++k, to += perSlot) {
        const qsizetype i = qsizetype(start) + k;
        const bool bar = i >= 0 && i < bars.size() && bars[i];
        if (!bar) {
            std::fill_n(to, perSlot, kChartNoValue);
            continue;
        }
        const CandleData &b = *bars[i];
        to[0] = 1.0;
        if (bidAsk) {
            to[1] = b.bidClose;
            to[2] = b.askClose;
            continue;
        }
        to[1] = b.open;
        to[2] = b.high;
        to[3] = b.low;
        to[4] = b.close;
        to[5] = b.lowTurningPoint ? 1.0 : 0.0;
        to[6] = b.highTurningPoint ? 1.0 : 0.0;
    }
    shown.blocks.push_back(block);
}

bool ChartSeriesPainter::gathersNewestOnly() const
{
    return m_shownCurrent && d->barsAsLastRecalc() && d->seriesGeneration() == m_shownGeneration;
}

qsizetype ChartSeriesPainter::newestToGather() const
{
    // Nothing changed: one slot still tells the blocks' layout.
    return std::max<qsizetype>(d->liveChangedTo(), 0);
}

void ChartSeriesPainter::noteShownGeneration()
{
    m_shownGeneration = d->seriesGeneration();
    m_shownCurrent = d->barsAsLastRecalc();
}

void ChartSeriesPainter::mergeShown(ShownValues &into, const ShownValues &newest)
{
    for (size_t b = 0; b < newest.blocks.size() && b < into.blocks.size(); ++b) {
        const ShownBlock &from = newest.blocks[b];
        const ShownBlock &to = into.blocks[b];
        const size_t n = size_t(std::min(from.gathered, to.gathered)) * size_t(from.perSlot);
        std::copy_n(newest.values.begin() + qsizetype(from.offset), n, into.values.begin() + qsizetype(to.offset));
    }
}

double ChartSeriesPainter::turningMarkReach() const
{
    const ChartViewData &v = *d;
    if (!v.displaySettings || !v.displaySettings->displayPriceAtTurningPoint)
        return 0;
    // The widest price text a mark can show, and a pixel: centred on its
    // bar it reaches half as far, but near the pane's edge it moves inside.
    const QString widest = QString(qMax(1, v.decimalDigit + 6), u'8') + u'.';
    return std::ceil(ChartUtils::stringToSize(widest, UiSettings::appFontWithSize(11)).width()) + 1;
}

std::optional<QList<QPair<double, double>>> ChartSeriesPainter::changedSpans(const ShownValues &before,
                                                                             const ShownValues &now) const
{
    const ChartViewData &v = *d;
    if (before.blocks.size() != now.blocks.size())
        return std::nullopt;
    const double w = v.unitWidth;
    const double textReach = turningMarkReach();
    QList<QPair<double, double>> spans;
    for (size_t b = 0; b < now.blocks.size(); ++b) {
        const ShownBlock &was = before.blocks[b], &is = now.blocks[b];
        if (was.kind != is.kind || was.start != is.start || was.count != is.count || was.perSlot != is.perSlot
            || was.gathered != was.count || is.gathered > is.count)
            return std::nullopt;
        // The slots beyond those gathered now are as the picture shows them.
        const auto wasAt = [&](int k, int j) { return before.values[was.offset + size_t(k * is.perSlot + j)]; };
        const auto isAt = [&](int k, int j) {
            return k < is.gathered ? now.values[is.offset + size_t(k * is.perSlot + j)] : wasAt(k, j);
        };
        const auto differs = [&](int k) {
            for (int j = 0; j < is.perSlot; ++j)
                if (!sameBits(wasAt(k, j), isAt(k, j)))
                    return true;
            return false;
        };
        const auto drawnAt = [&](int k) {
            for (int j = 0; j < is.perSlot; ++j)
                if (!std::isnan(wasAt(k, j)) || !std::isnan(isAt(k, j)))
                    return true;
            return false;
        };
        for (int k = 0; k < is.gathered; ++k) {
            if (!differs(k))
                continue;
            const double left = v.xChart + v.wChart - (k + 1) * w;
            if (is.kind != ShownLine) {
                // A bar's turning-point prices reach beside it (only a bar
                // that shows or showed one).
                const bool marked = is.kind == ShownBars
                    && (wasAt(k, 5) != 0 || wasAt(k, 6) != 0 || isAt(k, 5) != 0 || isAt(k, 6) != 0);
                const double reach = marked ? textReach : 0;
                if (is.kind == ShownBars && !(w < 1)) {
                    // The candle's group of slots (their strokes go to the
                    // painter together).
                    const qsizetype i = is.start + k;
                    const qsizetype newestOfGroup = i - i % kCandleGroup;
                    const double groupLeft = v.slotLeft(newestOfGroup + kCandleGroup - 1);
                    const double groupRight = v.slotLeft(newestOfGroup) + w;
                    spans.append({std::min(left - reach, groupLeft) - kStrokeReach,
                                  std::max(left + w + reach, groupRight) + kStrokeReach});
                    continue;
                }
                spans.append({left - reach - kStrokeReach, left + w + reach + kStrokeReach});
                continue;
            }
            // A line's value moves the segments to the values drawn each
            // side of it (a line joins across slots without a value), the
            // area fills between them and their crossings; and the dashes of
            // a dashed line, which run from its oldest point, up to its
            // newest (nearly always this one: lines end at their newest value).
            int older = k + 1, newest = k;
            while (older < is.count && !drawnAt(older))
                ++older;
            for (int j = k - 1; j >= 0; --j)
                if (drawnAt(j))
                    newest = j;
            const double x0 = v.slotCenter(is.start + std::min(older, is.count - 1));
            const double x1 = v.slotCenter(is.start + newest);
            spans.append({x0 - kStrokeReach, x1 + kStrokeReach});
        }
    }
    std::sort(spans.begin(), spans.end());
    QList<QPair<double, double>> merged;
    for (const auto &span : spans) {
        if (!merged.isEmpty() && span.first <= merged.last().second + 1)
            merged.last().second = std::max(merged.last().second, span.second);
        else
            merged.append(span);
    }
    return merged;
}

bool ChartSeriesPainter::reachesPatch(double x0, double x1) const
{
    return reachesPatch(x0, x1, kStrokeReach);
}

bool ChartSeriesPainter::reachesPatch(double x0, double x1, double reach) const
{
    if (m_patchReach.isEmpty())
        return true;
    // The spans hold kStrokeReach beside each patched column.
    const double less = kStrokeReach - reach;
    for (const auto &span : m_patchReach)
        if (x1 >= span.first + less && x0 <= span.second - less)
            return true;
    return false;
}

std::pair<int, int> ChartSeriesPainter::patchSlots(int count, double reach) const
{
    return patchSlots(count, reach, reach);
}

std::pair<double, double> ChartSeriesPainter::patchBounds() const
{
    if (m_patchReach.isEmpty())
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    double x0 = m_patchReach.first().first, x1 = m_patchReach.first().second;
    for (const auto &span : m_patchReach) {
        x0 = std::min(x0, span.first);
        x1 = std::max(x1, span.second);
    }
    return {x0, x1};
}

std::pair<int, int> ChartSeriesPainter::patchSlots(int count, double olderReach, double newerReach) const
{
    const ChartViewData &v = *d;
    if (!isPatching() || count <= 0 || !(v.unitWidth > 0))
        return {0, count - 1};
    const auto [x0, x1] = patchBounds();
    // Slot k spans right - (k + 1) w .. right - k w.
    const double right = v.xChart + v.wChart, w = v.unitWidth;
    const double first = std::floor((right - (x1 + newerReach)) / w) - 2;
    const double last = std::ceil((right - (x0 - olderReach)) / w) + 1;
    if (last < 0 || first > count - 1)
        return {0, -1};
    return {int(std::max(first, 0.0)), int(std::min(last, double(count - 1)))};
}

int ChartSeriesPainter::columnOf(int k) const
{
    const ChartViewData &v = *d;
    return int(std::floor(v.xChart + v.wChart - (k + 0.5) * v.unitWidth));
}

std::pair<int, int> ChartSeriesPainter::wholeColumns(int first, int last, int count) const
{
    if (!columnsDense() || first > last)
        return {first, last};
    while (first > 0 && columnOf(first - 1) == columnOf(first))
        --first;
    while (last < count - 1 && columnOf(last + 1) == columnOf(last))
        ++last;
    return {first, last};
}

bool ChartSeriesPainter::linesAsColumns(const ChartContext &context) const
{
    const double width = context.lineWidth();
    return d->unitWidth * 4 < 1 && width >= 0 && (width <= 1 || width == 2)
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
    const double right = d->xChart + d->wChart, w = d->unitWidth;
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

ChartSeriesPainter::ShownValues ChartSeriesPainter::collectShownValues(
    ChartContext &context, const std::function<void(ChartContext &)> &drawSeries, qsizetype upTo)
{
    ShownValues shown = std::exchange(m_spareShown, ShownValues());
    shown.values.clear();
    shown.blocks.clear();
    // A gathering of every slot takes about the room of the last one (its
    // blocks grow the values block by block).
    if (upTo < 0)
        shown.values.reserve(m_shown.values.size());
    m_collecting = &shown;
    m_collectUpTo = upTo;
    drawSeries(context);
    m_collecting = nullptr;
    m_collectUpTo = -1;
    return shown;
}

void ChartSeriesPainter::takeShown(ShownValues &&shown)
{
    std::swap(m_shown, shown);
    reuseShown(std::move(shown));
}

void ChartSeriesPainter::reuseShown(ShownValues &&spent)
{
    if (spent.values.capacity() > m_spareShown.values.capacity())
        m_spareShown = std::move(spent);
}

QRect ChartSeriesPainter::plotDeviceRect() const
{
    const ChartViewData &v = *d;
    const double top = v.hChartView - v.yChart - v.hChart;
    return QRectF(v.xChart, top, v.wChart, v.hChart).toAlignedRect();
}

QRegion ChartSeriesPainter::columnsOf(const QList<QPair<double, double>> &spans) const
{
    const QRect plot = plotDeviceRect();
    QRegion columns;
    for (const auto &span : spans) {
        const QRect column(int(std::floor(span.first)), plot.top(),
                           int(std::ceil(span.second)) - int(std::floor(span.first)), plot.height());
        columns += column.intersected(plot);
    }
    // Columns close together go as one rectangle: under a clip of one the
    // painter sets the pixels of a sloped line itself, under a clip of
    // many it blends them one by one through the clip's spans (the same
    // pixels), which costs more than the columns between.
    if (columns.rectCount() > 1) {
        qint64 area = 0;
        for (const QRect &r : columns)
            area += qint64(r.width()) * r.height();
        const QRect bounds = columns.boundingRect();
        if (qint64(bounds.width()) * bounds.height() * 4 <= area * 5)
            return QRegion(bounds);
    }
    return columns;
}

// ---- The picture -----------------------------------------------------------------------

void ChartSeriesPainter::drawLayer(ChartContext &context, const ChartGridPainter::FrameFills &fills, bool direct,
                                   const Pass &pass)
{
    QPainter &painter = context.painter();
    const std::optional<QImage::Format> format = layerFormatFor(painter);
    const int w = int(fills.width), h = int(fills.height);
    const QPaintDevice *device = painter.device();
    // As for the grid's picture: only a picture of opaque pixels on the
    // device's format stands for drawing on the device.
    if (!format || !m_allowed || direct || fills.paneColor.alpha() != 255 || w <= 0 || h <= 0 || w != fills.width
        || h != fills.height) {
        m_picture = QImage();
        drop();
        m_gathered.reset();
        m_shown = ShownValues();
        m_spareShown = ShownValues();
        m_shownCurrent = false;
        pass.drawAll(context);
        return;
    }
    QByteArray key = pass.key();
    put(key, int(*format));
    put(key, device->logicalDpiX());
    put(key, device->logicalDpiY());

    const bool whole = m_picture.isNull() || key != m_key;
    if (whole) {
        drop();
        if (m_picture.size() != QSize(w, h) || m_picture.format() != *format)
            m_picture = QImage(w, h, *format);
        m_picture.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        m_picture.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        if (m_picture.logicalDpiX() != device->logicalDpiX() || m_picture.logicalDpiY() != device->logicalDpiY()) {
            m_picture = QImage();
            pass.drawAll(context);
            return;
        }
    }
    QPainter layerPainter(&m_picture);
    layerPainter.setRenderHints(painter.renderHints());
    layerPainter.setFont(painter.font());
    layerPainter.setLayoutDirection(painter.layoutDirection());
    ChartContext layerContext(layerPainter, context.paneHeight());
    layerContext.setAntialiasingAllowed(context.antialiasingAllowed());
    // With the picture's values those of this generation, only the newest
    // slots are gathered and compared (the live repaint's region gathered
    // them already).
    const bool newestOnly = !whole && gathersNewestOnly();
    const qsizetype upTo = newestOnly ? newestToGather() : -1;
    std::optional<Gathered> gathered = takeGathered(pass.geometry, upTo);
    if (gathered && whole) {
        reuseShown(std::move(gathered->shown));
        gathered.reset();
    }
    ShownValues shown = gathered ? std::move(gathered->shown) : collectShownValues(layerContext, pass.drawSeries, upTo);
    QRegion changed;
    const auto drawWhole = [&] {
        if (newestOnly) {
            reuseShown(std::move(shown));
            shown = collectShownValues(layerContext, pass.drawSeries);
        }
        m_recordsTrendLineBounds = true;
        m_justGathered = &shown;
        pass.drawAll(layerContext);
        m_justGathered = nullptr;
        m_recordsTrendLineBounds = false;
        ++m_draws;
        changed = QRegion(0, 0, w, h);
        takeShown(std::move(shown));
    };
    if (whole) {
        drawWhole();
    } else if (const auto spans = gathered ? std::move(gathered->spans) : changedSpans(m_shown, shown); !spans) {
        drawWhole();
    } else if (spans->isEmpty()) {
        if (newestOnly) {
            mergeShown(m_shown, shown);
            reuseShown(std::move(shown));
        } else {
            takeShown(std::move(shown));
        }
    } else {
        // The columns that changed, in the plot: the grid's picture copied
        // into them, then the series and trend lines drawn over it, each
        // over what reaches the columns.
        changed = columnsOf(*spans);
        m_patchReach.clear();
        for (const QRect &r : changed)
            m_patchReach.append({r.left() - kStrokeReach, r.right() + 1 + kStrokeReach});
        layerPainter.setClipRegion(changed);
        layerContext.setDrawnRegion(changed);
        m_patchRegion = changed;
        pass.drawAll(layerContext);
        m_patchReach.clear();
        m_patchRegion = QRegion();
        ++m_patches;
        if (newestOnly) {
            mergeShown(m_shown, shown);
            reuseShown(std::move(shown));
        } else {
            takeShown(std::move(shown));
        }
    }
    layerPainter.end();
    m_key = key;
    m_geometry = pass.geometry;
    noteShownGeneration();
    m_changed = changed;

    chartlayerkey::copyLayer(painter, m_picture);
}

ChartSeriesPainter::Gathered ChartSeriesPainter::gatheredStamp(const QByteArray &geometry, qsizetype upTo) const
{
    const ChartViewData &v = *d;
    Gathered g;
    g.recalcs = v.recalcCount();
    g.generation = v.seriesGeneration();
    g.bars = v.candleArr.constData();
    g.barCount = v.candleArr.size();
    g.geometry = geometry;
    g.upTo = upTo;
    g.draws = m_draws;
    g.patches = m_patches;
    return g;
}

std::optional<ChartSeriesPainter::Gathered> ChartSeriesPainter::takeGathered(const QByteArray &geometry, qsizetype upTo)
{
    std::optional<Gathered> gathered = std::exchange(m_gathered, std::nullopt);
    if (!gathered)
        return std::nullopt;
    const Gathered now = gatheredStamp(geometry, upTo);
    if (gathered->recalcs != now.recalcs || gathered->generation != now.generation || gathered->bars != now.bars
        || gathered->barCount != now.barCount || gathered->upTo != now.upTo || gathered->draws != now.draws
        || gathered->patches != now.patches || gathered->geometry != now.geometry || geometry != m_geometry) {
        reuseShown(std::move(gathered->shown));
        return std::nullopt;
    }
    return gathered;
}

std::optional<QRegion> ChartSeriesPainter::changedColumns(ChartContext &scratch, const QByteArray &geometry,
                                                          const std::function<void(ChartContext &)> &drawSeries)
{
    if (m_gathered) {
        reuseShown(std::move(m_gathered->shown));
        m_gathered.reset();
    }
    if (!hasPicture() || geometry != m_geometry)
        return std::nullopt;
    const qsizetype upTo = gathersNewestOnly() ? newestToGather() : -1;
    ShownValues shown = collectShownValues(scratch, drawSeries, upTo);
    const auto spans = changedSpans(m_shown, shown);
    Gathered gathered = gatheredStamp(geometry, upTo);
    gathered.shown = std::move(shown);
    gathered.spans = spans;
    m_gathered = std::move(gathered);
    if (!spans)
        return std::nullopt;
    double changedWidth = 0;
    for (const auto &span : *spans)
        changedWidth += span.second - span.first;
    if (changedWidth > d->wChart / 2)
        return std::nullopt;
    return columnsOf(*spans);
}
