// A pane's series and its vertical range: every indicator it shows over the
// whole bar array (each through its row of the indicator table), then the
// range of the visible window from the bars and the shown series, widened,
// zoomed and replaced by a fixed or pip-based price axis.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/calc/ChartLiveLines.h"
#include "chartmodel/series/ChartIndicatorRows_p.h"
#include "chartmodel/series/ChartViewData.h"

namespace {

bool sameBar(const CandleData &a, const CandleData &b)
{
    return a.date == b.date && a.open == b.open && a.high == b.high && a.low == b.low && a.close == b.close;
}

// Every value a series reads the same.
bool sameForSeries(const CandleData &a, const CandleData &b)
{
    return sameBar(a, b) && a.dateMax == b.dateMax && a.bidLow == b.bidLow && a.bidHigh == b.bidHigh
        && a.bidOpen == b.bidOpen && a.bidClose == b.bidClose && a.askLow == b.askLow && a.askHigh == b.askHigh
        && a.askOpen == b.askOpen && a.askClose == b.askClose;
}

// How the bars differ from those of the last recalc: the oldest slot
// (highest index) whose bar differs in whether it is one or its date, in
// its date and prices, in the values a series reads, and in anything the
// pane draws of it; -1 for none.
struct BarChanges
{
    bool resized = false;
    qsizetype datesTo = -1, barsTo = -1, seriesTo = -1, drawnTo = -1;
};

BarChanges changesBetween(const ChartSlots &previous, const ChartSlots &bars)
{
    BarChanges c;
    if (previous.size() != bars.size()) {
        c.resized = true;
        return c;
    }
    if (previous.constData() == bars.constData())
        return c;
    // From the oldest slot on; a slot whose date differs differs in every
    // other way as well, so the walk ends there.
    const auto note = [](qsizetype &to, qsizetype i) { to = std::max(to, i); };
    for (qsizetype i = bars.size() - 1; i >= 0 && c.datesTo < 0; --i) {
        const ChartSlot &a = previous[i], &b = bars[i];
        if (bool(a) != bool(b) || (a && (a->date != b->date || a->dateMax != b->dateMax))) {
            c.datesTo = i;
            note(c.barsTo, i);
        } else if (!a) {
            continue;
        } else if (!sameBar(*a, *b)) {
            note(c.barsTo, i);
        } else if (sameForSeries(*a, *b)) {
            if (a->lowTurningPoint != b->lowTurningPoint || a->highTurningPoint != b->highTurningPoint)
                note(c.drawnTo, i);
            continue;
        }
        note(c.seriesTo, i);
        note(c.drawnTo, i);
    }
    return c;
}

// The bars' lows and highs, each tested on its own; gaps skipped.
template <class Low, class High>
void extendByBars(MinMax &range, const ChartSlots &bars, int start, int end, Low low, High high)
{
    const int last = std::min<int>(end, int(bars.size()));
    for (int i = std::max(start, 0); i < last; ++i) {
        if (!bars[i])
            continue;
        const double l = low(*bars[i]);
        const double h = high(*bars[i]);
        if (l < range.min)
            range.min = l;
        if (h > range.max)
            range.max = h;
    }
}

} // namespace

void ChartViewData::layOutPlot()
{
    platform::Locker lock(*synchronizedCandleArr);
    ChartPaneView &v = m_view;
    if (chartView != PricePane) {
        // As the drawing pass gives it, so that the pass after a resize and
        // the ones after it lay the plot out alike.
        v.heightInfo = v.isInfoHidden ? 5 : v.hFirstInfoLineTechChart + 2;
    } else {
        const double p = v.hFirstInfoLinePrimaryChart;
        v.heightInfo = v.isInfoHidden ? p + 4 + v.heightDateText
                                      : p + priceLegendLineCount() * v.hFirstInfoLineTechChart + v.heightDateText;
    }
    v.hChart = v.hChartView - v.marginTop - v.marginBottom - v.heightInfo;
}

int ChartViewData::priceLegendLineCount() const
{
    int n = 0;
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (m_view.stdType & row.code))
            ++n;
    if (m_view.priType == 3)
        ++n;
    return n;
}

void ChartViewData::recalc()
{
    platform::Locker lock(*synchronizedCandleArr);
    ++m_recalcCount;
    if (m_bars.validDataCount() <= 0)
        return;
    m_bars.takePointsOfAllSlots();
    if (!liveLines)
        liveLines = std::make_shared<ChartLiveLines>();
    const BarChanges changes = changesBetween(liveLines->previous, m_bars.candleArr());
    // The same bars: every value a series reads the same (the one list
    // shared, or equal slot by slot).
    const bool sameBars = !changes.resized && changes.seriesTo < 0;
    // Or the bars differ in the newest bar at most.
    const qsizetype newest = chartcalc::firstBar(m_bars.candleArr());
    const bool onlyNewest = !changes.resized && !m_bars.candleArr().isEmpty()
        && newest == chartcalc::firstBar(liveLines->previous) && changes.barsTo <= newest;
    m_liveNow = liveRefresh && (sameBars ? !m_bars.candleArr().isEmpty() : onlyNewest);
    liveRefresh = false;
    const ChartSlots previousBars = std::exchange(liveLines->previous, m_bars.candleArr());
    // The series walk every bar held: only new bars or other settings
    // compute them again (a redraw, a resize or a scroll leaves them).
    QByteArray inputs = seriesInputs();
    const bool sameInputs = inputs == m_seriesInputs;
    const bool computes = !sameBars || !sameInputs;
    if (computes) {
        m_seriesInputs.clear();
        liveLines->startRecalc();
        computeSeries();
        if ((chartView == PricePane && m_view.priType == 3) || (chartView != PricePane && (m_view.techType & 2048)))
            liveLines->lineInto(m_lines.heikenData, chartrows::LiveHeiken, HeikenKernel{m_view.decimalDigit + 1},
                                std::as_const(m_bars.candleArr()), m_liveNow);
        m_seriesInputs = std::move(inputs);
    }
    // What changed, for the pictures drawn from the bars and series: with
    // every line carried on from the newest bar, the slots up to the
    // newest bar and the lagging lines' reach beyond it, and the bars that
    // differ; anything else starts a new generation.
    if (changes.resized || changes.datesTo > newest || newest != chartcalc::firstBar(previousBars))
        ++m_datesGeneration;
    if (changes.resized || (computes && (!sameInputs || !m_liveNow || !liveLines->carriedOnly()))) {
        ++m_seriesGeneration;
        m_liveChangedTo = -1;
        m_valuesChangedTo = -1;
    } else {
        const qsizetype carried = computes ? newest + liveLines->olderReach() : -1;
        m_liveChangedTo = std::max({m_liveChangedTo, changes.drawnTo, carried});
        m_valuesChangedTo = std::max({m_valuesChangedTo, changes.seriesTo, carried});
    }
    computeRange();
}

bool ChartViewData::barsAsLastRecalc() const
{
    return liveLines && liveLines->previous.size() == m_bars.candleArr().size()
        && liveLines->previous.constData() == m_bars.candleArr().constData();
}

std::optional<ChartViewData::TimesKey> ChartViewData::timesKey() const
{
    if (!barsAsLastRecalc())
        return std::nullopt;
    const qsizetype newest = chartcalc::firstBar(m_bars.candleArr());
    TimesKey key{m_datesGeneration, m_bars.candleArr().size(), newest, 0, 0, m_view.ashi, m_bars.validDataCount()};
    if (newest < m_bars.candleArr().size()) {
        key.newestDate = m_bars.candleArr()[newest]->date;
        key.newestEnd = m_bars.candleArr()[newest]->dateMax;
    }
    return key;
}

std::optional<qsizetype> ChartViewData::knownSlotOfTime(double time) const
{
    const std::optional<TimesKey> key = timesKey();
    if (!key || !(*key == m_slotsOfTimesKey))
        return std::nullopt;
    const auto it = m_slotsOfTimes.constFind(time);
    if (it == m_slotsOfTimes.cend())
        return std::nullopt;
    return *it;
}

void ChartViewData::noteSlotOfTime(double time, qsizetype slot) const
{
    const std::optional<TimesKey> key = timesKey();
    if (!key)
        return;
    if (!(*key == m_slotsOfTimesKey)) {
        m_slotsOfTimes.clear();
        m_slotsOfTimesKey = *key;
    }
    // A few hundred trend-line anchors at most; a bound all the same.
    if (m_slotsOfTimes.size() > 4096)
        m_slotsOfTimes.clear();
    m_slotsOfTimes.insert(time, slot);
}

void ChartViewData::putSlotDates(QByteArray &key, qsizetype from, qsizetype to) const
{
    using chartlayerkey::put;
    const ChartSlots &bars = m_bars.candleArr();
    put(key, barsAsLastRecalc());
    if (barsAsLastRecalc()) {
        // Within a generation of the dates only the newest bar's moves.
        put(key, m_datesGeneration);
        const qsizetype newest = chartcalc::firstBar(bars);
        put(key, newest);
        if (newest >= from && newest <= to && newest < bars.size())
            put(key, bars[newest]->date);
        return;
    }
    // Each slot as put() appends it, written into room made once: a window
    // of 100,000 slots appended a field at a time cost more than the pass
    // it keyed.
    const qsizetype first = std::max<qsizetype>(from, 0);
    if (to < first)
        return;
    const qsizetype at = key.size();
    key.resize(at + (to - first + 1) * qsizetype(sizeof(bool) + sizeof(ChartTime)));
    char *out = key.data() + at;
    for (qsizetype i = first; i <= to; ++i) {
        const bool bar = i < bars.size() && bars[i].has_value();
        std::memcpy(out, &bar, sizeof bar);
        out += sizeof bar;
        if (bar) {
            const ChartTime date = bars[i]->date;
            std::memcpy(out, &date, sizeof date);
            out += sizeof date;
        }
    }
    key.resize(out - key.constData());
}

QByteArray ChartViewData::seriesInputs() const
{
    using chartlayerkey::put;
    QByteArray key;
    for (int value : {chartView, m_view.techType, m_view.stdType, m_view.priType, m_view.decimalDigit,
                      m_bars.validDataCount(), m_bars.startPoint(), m_bars.countPoint()})
        put(key, value);
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        row.putPaneRecord(key, *this);
    return key;
}

void ChartViewData::recalcPrimaryChart()
{
    platform::Locker lock(*synchronizedCandleArr);
    if (chartView != PricePane || m_bars.validDataCount() <= 0)
        return;
    // Of the bars as they are now, which need not be those the next live
    // refresh compares its bars with.
    m_priLineOfColumns = false;
    m_lines.priLine.assign(size_t(m_bars.candleArr().size()), kChartNoValue);
    const ChartSlots &bars = m_bars.candleArr();
    for (qsizetype i = 0; i < bars.size(); ++i)
        if (bars[i])
            m_lines.priLine[size_t(i)] = bars[i]->close;
    recalcMinMax();
}

void ChartViewData::recalcMinMax()
{
    platform::Locker lock(*synchronizedCandleArr);
    computeRange();
}

void ChartViewData::computeSeries()
{
    // Every line goes on from the newest bar on a live refresh.
    if (chartView != PricePane) {
        if (const ChartIndicatorRow *row = chartTechnicalOfType(m_view.techType))
            row->compute(*this, *liveLines, m_liveNow);
        return;
    }
    const ChartSlots &bars = m_bars.candleArr();
    // The columns and the close line once for every series that walks
    // them; a live refresh changed the newest bar and the empty slots
    // before it at most.
    if (m_liveNow && m_lines.barColumns.size() == bars.size() && m_priLineOfColumns
        && qsizetype(m_lines.priLine.size()) == bars.size()) {
        const qsizetype newest = chartcalc::firstBar(bars);
        for (qsizetype i = 0; i <= newest && i < bars.size(); ++i) {
            const size_t at = size_t(i);
            m_lines.barColumns.bar[at] = bars[i].has_value();
            m_lines.barColumns.close[at] = bars[i] ? bars[i]->close : kChartNoValue;
            m_lines.barColumns.high[at] = bars[i] ? bars[i]->high : kChartNoValue;
            m_lines.barColumns.low[at] = bars[i] ? bars[i]->low : kChartNoValue;
            m_lines.priLine[at] = m_lines.barColumns.close[at];
        }
    } else {
        m_lines.barColumns = ChartBarColumns::of(bars);
        m_lines.priLine.assign(size_t(bars.size()), kChartNoValue);
        for (qsizetype i = 0; i < bars.size(); ++i)
            if (bars[i])
                m_lines.priLine[size_t(i)] = bars[i]->close;
    }
    m_priLineOfColumns = true;
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (m_view.stdType & row.code))
            row.compute(*this, *liveLines, m_liveNow);
}

MinMax ChartViewData::priceRangeOf(int start, int count) const
{
    MinMax range;
    if (count <= 0)
        return range;
    // The bars of the window.
    if (m_view.priType == 2)
        extendByBars(
            range, m_bars.candleArr(), start, start + count, [](const CandleData &b) { return b.bidLow; },
            [](const CandleData &b) { return b.askHigh; });
    else if (m_view.priType == 0 || m_view.priType == 1)
        extendByBars(
            range, m_bars.candleArr(), start, start + count, [](const CandleData &b) { return b.low; },
            [](const CandleData &b) { return b.high; });
    // The overlays shown.
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (m_view.stdType & row.code))
            row.extendRange(*this, range, start, count);
    return range;
}

MinMax ChartViewData::priceRange(int start, int count)
{
    // The slots older than those a live refresh changes (the newest bar's
    // and the lagging lines' reach beyond it) keep their own range while
    // no recalc changed them: the series' generation, the slots it
    // changed since, the bars and everything the range reads the same.
    const int end = start + count;
    if (!barsAsLastRecalc() || count <= 0) {
        m_keptRange.reset();
        return priceRangeOf(start, count);
    }
    const qsizetype reach = chartcalc::firstBar(m_bars.candleArr()) + (liveLines ? liveLines->olderReach() : 0) + 1;
    const int older = int(std::clamp<qsizetype>(reach, start, end));
    QByteArray inputs = seriesInputs();
    const bool kept = m_keptRange && m_keptRange->generation == m_seriesGeneration && m_keptRange->older == older
        && m_keptRange->end == end && m_valuesChangedTo < older && m_keptRange->inputs == inputs;
    if (!kept)
        m_keptRange = KeptRange{m_seriesGeneration, older, end, std::move(inputs), priceRangeOf(older, end - older)};
    MinMax range = priceRangeOf(start, older - start);
    const MinMax &rest = m_keptRange->range;
    range.min = rest.min < range.min ? rest.min : range.min;
    range.max = rest.max > range.max ? rest.max : range.max;
    // Each end one of the values, the same whatever the order they were
    // read in, but for a zero (of either sign) or an end of no value (no
    // value at all, an infinity or the largest double, which the walk
    // treats as such): those read the window in order.
    const auto plain = [](double v) { return v != 0 && std::abs(v) < std::numeric_limits<double>::max(); };
    if (!plain(range.min) || !plain(range.max))
        return priceRangeOf(start, count);
    return range;
}

void ChartViewData::computeRange()
{
    layOutPlot();
    MinMax range;
    m_bars.takeShownWindow();
    const int s = m_bars.startDis();
    const int c = m_bars.countDis();

    if (chartView != PricePane) {
        if (const ChartIndicatorRow *row = chartTechnicalOfType(m_view.techType))
            row->extendRange(*this, range, s, c);
    } else {
        range = priceRange(s, c);
        chartrows::widen(range);
    }

    // Heikin-Ashi bars.
    if ((chartView == PricePane && m_view.priType == 3) || (chartView != PricePane && (m_view.techType & 2048))) {
        if (!m_lines.heikenData)
            extendByBars(
                range, m_bars.candleArr(), s, m_bars.endDis(), [](const CandleData &b) { return b.low; },
                [](const CandleData &b) { return b.high; });
        else
            extendByBars(
                range, *m_lines.heikenData, s, m_bars.endDis(), [](const CandleData &b) { return b.low; },
                [](const CandleData &b) { return b.high; });
        chartrows::widen(range);
    }

    // Equal ends: two units of the pair's last digit either side.
    if (range.min == range.max) {
        const double unit = 2 * std::pow(10.0, -m_view.decimalDigit);
        range.min -= unit;
        range.max += unit;
    }
    // The zoom level of the price pane.
    if (chartView == PricePane) {
        m_view.ldismin_backup = range.min;
        m_view.ldismax_backup = range.max;
        const double step = (range.max - range.min) / 45;
        range.max = range.max - m_view.priceAxisLevel * step;
        range.min = range.min + m_view.priceAxisLevel * step;
    }
    m_view.minDisplay = range.min;
    m_view.maxDisplay = range.max;

    bool fixed = false;
    if (chartView == PricePane && m_view.priceAxisScaleSettings && m_view.priceAxisScaleSettings->code
        && *m_view.priceAxisScaleSettings->code == m_view.code) {
        const ChartSettingsPriceAxisScale &axis = *m_view.priceAxisScaleSettings;
        // A fixed range without both bounds, or with a maximum not above its
        // minimum, and a band of no pips scale automatically: they would
        // give no scale (or one that is not a number).
        const auto bounds = axis.fixedRange();
        if (axis.scaleType == 1 && bounds) {
            const double step = (bounds->second - bounds->first) / 45;
            m_view.max = bounds->second - m_view.priceAxisLevel * step;
            m_view.min = bounds->first + m_view.priceAxisLevel * step;
            fixed = true;
        } else if (axis.scaleType == 2 && axis.upPip + axis.downPip > 0 && m_bars.validDataCount() > 0
                   && isBar(newestIndex())) {
            const double reference = std::as_const(m_bars.candleArr())[newestIndex()]->close;
            const double unit = std::pow(10.0, m_view.decimalDigit);
            m_view.max = reference + axis.upPip / unit;
            m_view.min = reference - axis.downPip / unit;
            fixed = true;
        }
    }
    if (!fixed) {
        m_view.min = m_view.minDisplay;
        m_view.max = m_view.maxDisplay;
    }
    m_view.scale = m_view.hChart / (m_view.max - m_view.min);
}
