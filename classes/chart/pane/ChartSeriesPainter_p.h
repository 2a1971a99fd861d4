#pragma once
// What the files of the series painter (ChartSeriesPainter*.cpp) share: the
// missing value and a slot's value, the pixel column of a coordinate, the
// slots of one pixel column, the runs a line leaves in each column it
// crosses (LineColumnRuns), and the slots a dense column keeps of a line
// (visitKeptSlots, appendKeptPoints). Internal to the pane.
#include <QPolygonF>
#include <QRectF>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numeric>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "chart/pane/ChartSeriesPainter.h"
#include "chartmodel/common/ChartContext.h"

namespace chartseries {

inline bool isNumber(double v)
{
    return !std::isnan(v);
}
inline double valueAt(const ChartValues &values, qsizetype i)
{
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : kChartNoValue;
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
inline qsizetype lastOfColumn(qsizetype first, qsizetype last, qsizetype guess, const Column &column)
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
inline qsizetype firstOfColumn(qsizetype first, qsizetype at, qsizetype guess, const Column &column)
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
inline bool onDash(const DashPattern &pattern, double period, int p)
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

inline LowestAndHighest lowestAndHighest(const double *values, qsizetype from, qsizetype to)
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
inline qsizetype firstEqual(const double *values, qsizetype from, qsizetype to, double x)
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

inline KeptSlots keptSlotsOfColumn(const double *values, qsizetype begin, qsizetype end)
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
    const double w = v.view().unitWidth;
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
    const double w = std::abs(v.view().unitWidth);
    qsizetype room = slotCount;
    if (v.view().unitWidth < 1 && w < 1)
        room = std::min(slotCount, 4 * (qsizetype(std::ceil(double(slotCount) * w)) + 3));
    const qsizetype from = out.size();
    out.resize(from + room);
    QPointF *const begin = out.data() + from;
    QPointF *to = begin;
    const double *values = data.data();
    if (v.view().unitWidth < 1) {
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

} // namespace chartseries
