// The values the series picture shows, slot by slot, gathered as the series
// would draw them, and the bar columns a live refresh changed (the patch
// and what reaches it).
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

// ---- The shown values --------------------------------------------------------------

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

} // namespace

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
    if (!v.view().displaySettings || !v.view().displaySettings->displayPriceAtTurningPoint)
        return 0;
    // The widest price text a mark can show, and a pixel: centred on its
    // bar it reaches half as far, but near the pane's edge it moves inside.
    const QString widest = QString(qMax(1, v.view().decimalDigit + 6), u'8') + u'.';
    return std::ceil(ChartUtils::stringToSize(widest, UiSettings::appFontWithSize(11)).width()) + 1;
}

std::optional<QList<QPair<double, double>>> ChartSeriesPainter::changedSpans(const ShownValues &before,
                                                                             const ShownValues &now) const
{
    const ChartViewData &v = *d;
    if (before.blocks.size() != now.blocks.size())
        return std::nullopt;
    const double w = v.view().unitWidth;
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
            const double left = v.view().xChart + v.view().wChart - (k + 1) * w;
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
    if (!isPatching() || count <= 0 || !(v.view().unitWidth > 0))
        return {0, count - 1};
    const auto [x0, x1] = patchBounds();
    // Slot k spans right - (k + 1) w .. right - k w.
    const double right = v.view().xChart + v.view().wChart, w = v.view().unitWidth;
    const double first = std::floor((right - (x1 + newerReach)) / w) - 2;
    const double last = std::ceil((right - (x0 - olderReach)) / w) + 1;
    if (last < 0 || first > count - 1)
        return {0, -1};
    return {int(std::max(first, 0.0)), int(std::min(last, double(count - 1)))};
}

int ChartSeriesPainter::columnOf(int k) const
{
    const ChartViewData &v = *d;
    return int(std::floor(v.view().xChart + v.view().wChart - (k + 0.5) * v.view().unitWidth));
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
