// A pane's series and its vertical range: every indicator it shows over the
// whole bar array (each through its row of the indicator table), then the
// range of the visible window from the bars and the shown series, widened,
// zoomed and replaced by a fixed or pip-based price axis.
#include <cmath>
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

// The bars differ from the previous ones in the newest bar at most.
bool onlyNewestChanged(const ChartSlots &previous, const ChartSlots &bars)
{
    if (previous.size() != bars.size() || bars.isEmpty())
        return false;
    const qsizetype newest = chartcalc::firstBar(bars);
    if (newest != chartcalc::firstBar(previous))
        return false;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        if (i == newest)
            continue;
        if (bool(previous[i]) != bool(bars[i]) || (bars[i] && !sameBar(*previous[i], *bars[i])))
            return false;
    }
    return true;
}

// The same bars, every value a series reads the same (the one list shared,
// or equal slot by slot).
bool sameSlots(const ChartSlots &previous, const ChartSlots &bars)
{
    if (previous.size() != bars.size())
        return false;
    if (previous.constData() == bars.constData())
        return true;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const ChartSlot &a = previous[i], &b = bars[i];
        if (bool(a) != bool(b))
            return false;
        if (!a)
            continue;
        if (!sameBar(*a, *b) || a->dateMax != b->dateMax || a->bidLow != b->bidLow || a->bidHigh != b->bidHigh
            || a->bidOpen != b->bidOpen || a->bidClose != b->bidClose || a->askLow != b->askLow
            || a->askHigh != b->askHigh || a->askOpen != b->askOpen || a->askClose != b->askClose)
            return false;
    }
    return true;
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

void ChartViewData::recalcHeightInfo()
{
    platform::Locker lock(*synchronizedCandleArr);
    if (chartView != PricePane) {
        // As the drawing pass gives it, so that the pass after a resize and
        // the ones after it lay the plot out alike.
        heightInfo = isInfoHidden ? 5 : hFirstInfoLineTechChart + 2;
        return;
    }
    const double p = hFirstInfoLinePrimaryChart;
    heightInfo =
        isInfoHidden ? p + 4 + heightDateText : p + priceLegendLineCount() * hFirstInfoLineTechChart + heightDateText;
}

int ChartViewData::priceLegendLineCount() const
{
    int n = 0;
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (stdType & row.code))
            ++n;
    if (priType == 3)
        ++n;
    return n;
}

void ChartViewData::recalc()
{
    platform::Locker lock(*synchronizedCandleArr);
    if (validDataCount <= 0)
        return;
    startPoint = 0;
    countPoint = int(candleArr.size());
    if (!liveLines)
        liveLines = std::make_shared<ChartLiveLines>();
    const bool sameBars = sameSlots(liveLines->previous, candleArr);
    m_liveNow = liveRefresh && (sameBars ? !candleArr.isEmpty() : onlyNewestChanged(liveLines->previous, candleArr));
    liveRefresh = false;
    liveLines->previous = candleArr;
    // The series walk every bar held: only new bars or other settings
    // compute them again (a redraw, a resize or a scroll leaves them).
    QByteArray inputs = seriesInputs();
    if (!sameBars || inputs != m_seriesInputs) {
        m_seriesInputs.clear();
        computeSeries();
        if ((chartView == PricePane && priType == 3) || (chartView != PricePane && (techType & 2048)))
            heikenData = liveLines->line(chartrows::LiveHeiken, HeikenKernel{decimalDigit + 1},
                                         std::as_const(candleArr), m_liveNow);
        m_seriesInputs = std::move(inputs);
    }
    computeRange();
}

QByteArray ChartViewData::seriesInputs() const
{
    using chartlayerkey::put;
    QByteArray key;
    for (int value : {chartView, techType, stdType, priType, decimalDigit, validDataCount, startPoint, countPoint})
        put(key, value);
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        row.putPaneRecord(key, *this);
    return key;
}

void ChartViewData::recalcPrimaryChart()
{
    platform::Locker lock(*synchronizedCandleArr);
    if (chartView != PricePane || validDataCount <= 0)
        return;
    priLine.assign(size_t(candleArr.size()), kChartNoValue);
    const ChartSlots &bars = candleArr;
    for (qsizetype i = 0; i < bars.size(); ++i)
        if (bars[i])
            priLine[size_t(i)] = bars[i]->close;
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
        if (const ChartIndicatorRow *row = chartTechnicalOfType(techType))
            row->compute(*this, *liveLines, m_liveNow);
        return;
    }
    const ChartSlots &bars = candleArr;
    priLine.assign(size_t(bars.size()), kChartNoValue);
    for (qsizetype i = 0; i < bars.size(); ++i)
        if (bars[i])
            priLine[size_t(i)] = bars[i]->close;
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (stdType & row.code))
            row.compute(*this, *liveLines, m_liveNow);
}

void ChartViewData::computeRange()
{
    recalcHeightInfo();
    hChart = hChartView - marginTop - marginBottom - heightInfo;
    MinMax range;
    countDis = unitCount;
    startDis = unitStart;
    endDis = unitStart + unitCount;
    const int s = startDis;
    const int c = countDis;

    if (chartView != PricePane) {
        if (const ChartIndicatorRow *row = chartTechnicalOfType(techType))
            row->extendRange(*this, range, s, c);
    } else {
        // The bars of the window.
        if (priType == 2)
            extendByBars(
                range, candleArr, s, endDis, [](const CandleData &b) { return b.bidLow; },
                [](const CandleData &b) { return b.askHigh; });
        else if (priType == 0 || priType == 1)
            extendByBars(
                range, candleArr, s, endDis, [](const CandleData &b) { return b.low; },
                [](const CandleData &b) { return b.high; });
        // The overlays shown.
        for (const ChartIndicatorRow &row : chartIndicatorTable())
            if (row.isOverlay() && (stdType & row.code))
                row.extendRange(*this, range, s, c);
        chartrows::widen(range);
    }

    // Heikin-Ashi bars.
    if ((chartView == PricePane && priType == 3) || (chartView != PricePane && (techType & 2048))) {
        if (!heikenData)
            extendByBars(
                range, candleArr, s, endDis, [](const CandleData &b) { return b.low; },
                [](const CandleData &b) { return b.high; });
        else
            extendByBars(
                range, *heikenData, s, endDis, [](const CandleData &b) { return b.low; },
                [](const CandleData &b) { return b.high; });
        chartrows::widen(range);
    }

    // Equal ends: two units of the pair's last digit either side.
    if (range.min == range.max) {
        const double unit = 2 * std::pow(10.0, -decimalDigit);
        range.min -= unit;
        range.max += unit;
    }
    // The zoom level of the price pane.
    if (chartView == PricePane) {
        ldismin_backup = range.min;
        ldismax_backup = range.max;
        const double step = (range.max - range.min) / 45;
        range.max = range.max - priceAxisLevel * step;
        range.min = range.min + priceAxisLevel * step;
    }
    minDisplay = range.min;
    maxDisplay = range.max;

    bool fixed = false;
    if (chartView == PricePane && priceAxisScaleSettings && priceAxisScaleSettings->code
        && *priceAxisScaleSettings->code == code) {
        const ChartSettingsPriceAxisScale &axis = *priceAxisScaleSettings;
        // A fixed range without both bounds, or with a maximum not above its
        // minimum, and a band of no pips scale automatically: they would
        // give no scale (or one that is not a number).
        const auto bounds = axis.fixedRange();
        if (axis.scaleType == 1 && bounds) {
            const double step = (bounds->second - bounds->first) / 45;
            max = bounds->second - priceAxisLevel * step;
            min = bounds->first + priceAxisLevel * step;
            fixed = true;
        } else if (axis.scaleType == 2 && axis.upPip + axis.downPip > 0 && validDataCount > 0 && isBar(newestIndex())) {
            const double reference = std::as_const(candleArr)[newestIndex()]->close;
            const double unit = std::pow(10.0, decimalDigit);
            max = reference + axis.upPip / unit;
            min = reference - axis.downPip / unit;
            fixed = true;
        }
    }
    if (!fixed) {
        min = minDisplay;
        max = maxDisplay;
    }
    scale = hChart / (max - min);
}
