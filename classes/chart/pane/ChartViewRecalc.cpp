// A pane's series and its vertical range: every indicator it shows over the
// whole bar array, then the range of the visible window from the bars and
// the shown series, widened, zoomed and replaced by a fixed or pip-based
// price axis.
#include <cmath>
#include <utility>
#include "chart/pane/ChartLayerKey.h"
#include "chartmodel/calc/ChartLiveLines.h"
#include "chart/pane/ChartViewData.h"

namespace {

// The places of a pane's live lines (ChartLiveLines), three for the
// three-line indicators, six for each GMMA group.
enum LivePlace : int {
    // A place belongs to one line, so the ranges must not overlap. Callers add 0 to 2 to the first
    // place of a three-line indicator and 0 to 5 to that of a GMMA group, and the next name has to
    // start after the last of them: LiveGMMAShort is 6 and uses 6 to 11, LiveGMMALong uses 12 to
    // 17, LiveSpan is 18.
    LiveSMA = 0,
    LiveEMA = LiveSMA + 3,
    LiveGMMAShort = LiveEMA + 3,
    LiveGMMALong = LiveGMMAShort + 6,
    LiveSpan = LiveGMMALong + 6,
    LiveSuperBollinger,
    LiveHL,
    LiveIchimoku,
    LiveBollinger,
    LiveParabolic,
    LiveEnvelope,
    LiveHeiken,
    LiveStochastic,
    LiveRSI,
    // LiveRSI uses three places, 27 to 29, so this one starts at 30. A single-line indicator needs
    // no addition after it.
    LiveRateDeviation = LiveRSI + 3,
    LivePsychological = LiveRateDeviation + 3,
    LiveDMI,
    LiveRCI,
    LiveROC = LiveRCI + 3,
    LiveMACD = LiveROC + 3,
    LiveRVI,
    LiveWilliams,
    LiveUltimate = LiveWilliams + 3,
};

// Exact comparison of the date and the four main prices. Bid and ask are left to sameSlots, which
// checks them on top of this.
bool sameBar(const CandleData &a, const CandleData &b)
{
    return a.date == b.date && a.open == b.open && a.high == b.high && a.low == b.low && a.close == b.close;
}

// The bars differ from the previous ones in the newest bar at most.
bool onlyNewestChanged(const ChartSlots &previous, const ChartSlots &bars)
{
    // A list that grew or shrank has its bars at other indexes, so comparing slot by slot would
    // mean nothing.
    if (previous.size() != bars.size() || bars.isEmpty())
        return false;
    const qsizetype newest = chartcalc::firstBar(bars);
    // The newest bar must sit in the same slot in both lists, as that slot is the one the loop
    // leaves out.
    if (newest != chartcalc::firstBar(previous))
        return false;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        if (i == newest)
            continue;
        // Filled or empty is compared first; after that a filled slot in `bars` guarantees a
        // filled one in `previous`, and both can be dereferenced.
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
    // Lists with the same data pointer and size share one buffer, so the walk over the bars is
    // saved. This is the usual case after recalc has run with no write to candleArr since, because
    // it keeps a sharing copy.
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

// Extending the range by a series over the visible window.
void extend(MinMax &range, const ChartValues &values, int start, int count)
{
    // A series that was not computed yet is empty and leaves the range as it is.
    if (values.empty())
        return;
    ChartCalc::calcMinMaxFromMinMax(&values, range, start, count);
}

// Adds a tenth of the span at both ends: 100 to 110 becomes 99 to 111. The margin is taken before
// either end moves, so both sides get the same.
void widen(MinMax &range)
{
    const double d = (range.max - range.min) / 10;
    range.max = range.max + d;
    range.min = range.min - d;
}

// The bars' lows and highs, each tested on its own; gaps skipped.
template <class Low, class High>
void extendByBars(MinMax &range, const ChartSlots &bars, int start, int end, Low low, High high)
{
    // The window may reach past either end of the array and is cut to it: units 95 to 125 over 100
    // slots read slots 95 to 99.
    const int last = std::min<int>(end, int(bars.size()));
    for (int i = std::max(start, 0); i < last; ++i) {
        if (!bars[i])
            continue;
        const double l = low(*bars[i]);
        const double h = high(*bars[i]);
        // Two separate tests, since one bar may set both ends.
        if (l < range.min)
            range.min = l;
        if (h > range.max)
            range.max = h;
    }
}

// The lines of the three-line records, shown ones only, the compute
// function told which of the three lines (0 to 2).
template <class Record, class Compute>
void computeThreeLive(const Record &s, ChartValues &shortLine, ChartValues &mediumLine, ChartValues &longLine,
                      Compute compute)
{
    // A hidden line is not computed and keeps its former values. That does no harm to the range,
    // because extendThree tests the same flags and skips it.
    if (s.showShort)
        shortLine = compute(0, s.shortPeriod);
    if (s.showMedium)
        mediumLine = compute(1, s.mediumPeriod);
    if (s.showLong)
        longLine = compute(2, s.longPeriod);
}

template <class Record>
void extendThree(MinMax &range, const Record &s, const ChartValues &shortLine, const ChartValues &mediumLine,
                 const ChartValues &longLine, int start, int count)
{
    if (s.showShort)
        extend(range, shortLine, start, count);
    if (s.showMedium)
        extend(range, mediumLine, start, count);
    if (s.showLong)
        extend(range, longLine, start, count);
}

// The settings name their six lines one by one; this and the three functions below give them an
// index so that loops can walk them. `i` must be 0 to 5 and is not checked. The flags and the
// periods have to be listed in the same order, or a line would be computed with another line's
// period.
bool showsGmmaShort(const ChartSettingsGMMA &g, int i)
{
    const bool flags[6] = {g.showShort1, g.showShort2, g.showShort3, g.showShort4, g.showShort5, g.showShort6};
    return flags[i];
}
bool showsGmmaLong(const ChartSettingsGMMA &g, int i)
{
    const bool flags[6] = {g.showLong1, g.showLong2, g.showLong3, g.showLong4, g.showLong5, g.showLong6};
    return flags[i];
}
int gmmaShortPeriod(const ChartSettingsGMMA &g, int i)
{
    const int periods[6] = {g.short1Period, g.short2Period, g.short3Period,
                            g.short4Period, g.short5Period, g.short6Period};
    return periods[i];
}
int gmmaLongPeriod(const ChartSettingsGMMA &g, int i)
{
    const int periods[6] = {g.long1Period, g.long2Period, g.long3Period, g.long4Period, g.long5Period, g.long6Period};
    return periods[i];
}

// The Bollinger bands of the pane's bars. With the cover shown and fewer
// than stdPeriod empty entries ahead of the newest bar, the bands are
// computed on a copy lengthened at its newest end and brought back to the
// pane's indexing, so value i still belongs to entry i.
// `compute` gives the bands of a series with the kernel.
template <class Compute>
BollingerData bollingerOf(const ChartSlots &bars, int validDataCount, const ChartSettingsBoll &s, Compute compute)
{
    const BollingerKernel kernel{s.stdPeriod, {s.PreAPeriod, s.PreBPeriod, s.PreCPeriod}, s.showCoverFill};
    // The number of empty entries missing in front of the newest bar. With 100 slots, 90 bars and
    // a stdPeriod of 20 there are 10 empty entries, so k is 90 + 20 - 100 = 10 and the copy has
    // 110 slots. Zero or less means there is room enough already.
    const qsizetype k = qsizetype(validDataCount) + s.stdPeriod - bars.size();
    if (!s.showCoverFill || k <= 0)
        return compute(kernel, bars);
    ChartSlots longer;
    longer.reserve(bars.size() + k);
    // The empty slots go in front because index 0 is the newest end.
    for (qsizetype i = 0; i < k; ++i)
        longer.append(std::nullopt);
    longer.append(bars);
    const BollingerData wide = compute(kernel, longer);
    // Entry i of the pane is entry i + k of the lengthened series. Entries beyond the end of a
    // shorter line keep kChartNoValue.
    const auto back = [&](const ChartValues &line) {
        ChartValues out(size_t(bars.size()), kChartNoValue);
        for (qsizetype i = 0; i < bars.size(); ++i)
            if (size_t(i + k) < line.size())
                out[size_t(i)] = line[size_t(i + k)];
        return out;
    };
    BollingerData result;
    result.stdPoints = back(wide.stdPoints);
    result.preA1Points = back(wide.preA1Points);
    result.preA2Points = back(wide.preA2Points);
    result.preB1Points = back(wide.preB1Points);
    result.preB2Points = back(wide.preB2Points);
    result.preC1Points = back(wide.preC1Points);
    result.preC2Points = back(wide.preC2Points);
    return result;
}

} // namespace

// Sets the height taken from the plot by the legend and, on the price pane, the date text.
// computeRange subtracts it from the pane's height.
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
    // With p 16, T 14, three legend lines and a date text 12 high this gives 16 + 42 + 12 = 70.
    // The hidden legend keeps the bar line and the strip of 4 below it.
    heightInfo =
        isInfoHidden ? p + 4 + heightDateText : p + priceLegendLineCount() * hFirstInfoLineTechChart + heightDateText;
}

// Must count the same lines that drawPriceChartInfo draws, or the plot would overlap the legend or
// leave a gap. A new overlay therefore needs its bit here as well. A stdType of 5 (bits 1 and 4)
// with priType 3 gives three lines.
int ChartViewData::priceLegendLineCount() const
{
    int n = 0;
    for (int bit : {1, 2, 64, 128, 256, 512, 4, 8, 16, 32})
        if (stdType & bit)
            ++n;
    if (priType == 3)
        ++n;
    return n;
}

// Brings the series up to date where needed, then the range. The order matters: the bars are
// compared with the previous ones before these are replaced, and the series are ready before
// computeRange reads them.
void ChartViewData::recalc()
{
    platform::Locker lock(*synchronizedCandleArr);
    // Without a bar everything stays as it was, including a pending liveRefresh.
    if (validDataCount <= 0)
        return;
    startPoint = 0;
    countPoint = int(candleArr.size());
    if (!liveLines)
        liveLines = std::make_shared<ChartLiveLines>();
    // Has to be taken before `previous` is overwritten below, after which the two lists are the
    // same.
    const bool sameBars = sameSlots(liveLines->previous, candleArr);
    // A live refresh is granted when it was asked for and the bars are the same or differ in the
    // newest one alone. In other cases m_liveNow is false and the kernels are run without it.
    m_liveNow = liveRefresh && (sameBars ? !candleArr.isEmpty() : onlyNewestChanged(liveLines->previous, candleArr));
    // The request holds for one pass; the next one has to ask again.
    liveRefresh = false;
    // Shares the buffer rather than copying the bars. A later write to candleArr detaches it, so
    // `previous` keeps the bars of this pass.
    liveLines->previous = candleArr;
    // The series walk every bar held: only new bars or other settings
    // compute them again (a redraw, a resize or a scroll leaves them).
    QByteArray inputs = seriesInputs();
    if (!sameBars || inputs != m_seriesInputs) {
        // The key is empty while the series are being computed and is stored once they are
        // complete. If the work is cut short by an exception, the next pass finds no match and
        // computes them again.
        m_seriesInputs.clear();
        if (chartView == PricePane)
            computePriceSeries();
        else
            computeTechnicalSeries();
        // Heikin-Ashi bars belong to the price pane with priType 3 or to a technical pane with bit
        // 2048, for which computeTechnicalSeries has no case. computeRange tests the same
        // condition.
        if ((chartView == PricePane && priType == 3) || (chartView != PricePane && (techType & 2048)))
            heikenData =
                liveLines->line(LiveHeiken, HeikenKernel{decimalDigit + 1}, std::as_const(candleArr), m_liveNow);
        m_seriesInputs = std::move(inputs);
    }
    // Runs even when the series were kept, because the window, the zoom or the pane's size may
    // have changed.
    computeRange();
}

// Gathers what the series depend on apart from the bars, which recalc compares on its own. A new
// setting read by a kernel must be added here, or a change to it would leave the old series
// standing. The visible window is left out on purpose of the key: scrolling changes the range but
// no series.
QByteArray ChartViewData::seriesInputs() const
{
    using chartlayerkey::put;
    using chartlayerkey::putRecord;
    QByteArray key;
    // validDataCount is among them because bollingerOf uses it to decide how far to lengthen the
    // bars.
    for (int value : {chartView, techType, stdType, priType, decimalDigit, validDataCount, startPoint, countPoint})
        put(key, value);
    putRecord(key, smaSettings.get());
    putRecord(key, emaSettings.get());
    putRecord(key, gmmaSettings.get());
    putRecord(key, spanSettings.get());
    putRecord(key, sbollSettings.get());
    putRecord(key, hlSettings.get());
    putRecord(key, ichiSettings.get());
    putRecord(key, bollSettings.get());
    putRecord(key, parabolicSettings.get());
    putRecord(key, envelopSettings.get());
    putRecord(key, stoSettings.get());
    putRecord(key, rsiSettings.get());
    putRecord(key, rateDeviationSettings.get());
    putRecord(key, pciSettings.get());
    putRecord(key, dmiSettings.get());
    putRecord(key, rciSettings.get());
    putRecord(key, macdSettings.get());
    putRecord(key, rviSettings.get());
    putRecord(key, rocSettings.get());
    putRecord(key, willamSettings.get());
    putRecord(key, uosiSettings.get());
    return key;
}

// Refreshes the close line and the range without touching the indicators. It leaves `previous` and
// the stored key alone, so the next recalc still notices the new bars and computes the indicators.
void ChartViewData::recalcPrimaryChart()
{
    platform::Locker lock(*synchronizedCandleArr);
    if (chartView != PricePane || validDataCount <= 0)
        return;
    // Filling with kChartNoValue first leaves gaps marked as such, and drops the closes of slots
    // that have since become empty.
    priLine.assign(size_t(candleArr.size()), kChartNoValue);
    const ChartSlots &bars = candleArr;
    for (qsizetype i = 0; i < bars.size(); ++i)
        if (bars[i])
            priLine[size_t(i)] = bars[i]->close;
    recalcMinMax();
}

// For a change of window, zoom or size with the same series. It takes the lock because
// computeRange itself reads the bars without taking it.
void ChartViewData::recalcMinMax()
{
    platform::Locker lock(*synchronizedCandleArr);
    computeRange();
}

// Computes the one indicator of a technical pane. When its settings are missing, the former data
// stay in place.
void ChartViewData::computeTechnicalSeries()
{
    const ChartSlots &bars = candleArr;
    const int n = countPoint;
    // Every line goes on from the newest bar on a live refresh.
    const auto live = [this, &bars](int place, const auto &kernel) -> decltype(auto) {
        return liveLines->line(place, kernel, bars, m_liveNow);
    };
    // techType is compared as a whole, not bit by bit, so 129 is an indicator of its own and not
    // 128 together with 1.
    switch (techType) {
    case 1:
        if (stoSettings)
            stoData = live(LiveStochastic,
                           StochasticKernel{stoSettings->kPeriod, stoSettings->dPeriod, stoSettings->sdPeriod});
        break;
    case 2:
        // `i` is the line's number from computeThreeLive, 0 for short to 2 for long; added to the
        // first place it gives each line its own.
        if (rsiSettings)
            computeThreeLive(*rsiSettings, rsiShortData, rsiMediumData, rsiLongData,
                             [&](int i, int p) { return live(LiveRSI + i, RSIKernel{p}); });
        break;
    case 4:
        if (rateDeviationSettings)
            computeThreeLive(*rateDeviationSettings, rodDataShort, rodDataMedium, rodDataLong, [&](int i, int p) {
                // startPoint and n span the whole array, as recalc has just set them to 0 and the
                // number of slots.
                return live(LiveRateDeviation + i, RateDeviationKernel{startPoint, n, p});
            });
        break;
    case 8:
        if (pciSettings)
            pciData =
                live(LivePsychological, PCIKernel{pciSettings->PCI, pciSettings->percentPCI, pciSettings->slowPCI});
        break;
    case 16:
        if (dmiSettings)
            dmiData = live(
                LiveDMI,
                DMIKernel{dmiSettings->tr, dmiSettings->pdi, dmiSettings->mdi, dmiSettings->adx, dmiSettings->adxr});
        break;
    case 32:
        if (rciSettings)
            computeThreeLive(*rciSettings, rciDataShort, rciDataMedium, rciDataLong,
                             [&](int i, int p) { return live(LiveRCI + i, RCIKernel{p}); });
        break;
    case 64:
        if (rocSettings)
            computeThreeLive(*rocSettings, rocDataShort, rocDataMedium, rocDataLong, [&](int i, int p) {
                return live(LiveROC + i, ROCKernel{startPoint, n, p});
            });
        break;
    case 128:
        if (macdSettings)
            macdData = live(LiveMACD, MACDKernel{macdSettings->shortEMA, macdSettings->signal, macdSettings->longEMA});
        break;
    case 129:
        if (rviSettings)
            rviData = live(LiveRVI, RVIKernel{rviSettings->offset});
        break;
    case 512:
        if (willamSettings)
            computeThreeLive(*willamSettings, willamShortData, willamMediumData, willamLongData, [&](int i, int p) {
                return live(LiveWilliams + i, WilliamsKernel{p, startPoint, n});
            });
        break;
    case 1024:
        // The switch that hides this line also saves its computation; computeRange tests it again
        // before giving the pane its scale.
        if (uosiSettings && uosiSettings->showUOSI)
            uosiData =
                live(LiveUltimate,
                     UltimateKernel{{uosiSettings->uosiValue1, uosiSettings->uosiValue2, uosiSettings->uosiValue3}});
        break;
    default:
        break;
    }
}

// Unlike techType, stdType is a set of bits, so several overlays may be computed in one pass, each
// when its bit is set and its settings exist. Overlays that are off keep their former data, which
// computeRange ignores by testing the same bits.
void ChartViewData::computePriceSeries()
{
    const ChartSlots &bars = candleArr;
    const int n = countPoint;
    priLine.assign(size_t(bars.size()), kChartNoValue);
    for (qsizetype i = 0; i < bars.size(); ++i)
        if (bars[i])
            priLine[size_t(i)] = bars[i]->close;
    // Every line goes on from the newest bar on a live refresh.
    const auto live = [this, &bars](int place, const auto &kernel) -> decltype(auto) {
        return liveLines->line(place, kernel, bars, m_liveNow);
    };

    if ((stdType & 1) && smaSettings)
        computeThreeLive(*smaSettings, smaShortData, smaMediumData, smaLongData, [&](int i, int p) {
            return live(LiveSMA + i, PeriodLineKernel{p, startPoint, n});
        });
    if ((stdType & 2) && emaSettings)
        computeThreeLive(*emaSettings, emaShortData, emaMediumData, emaLongData,
                         [&](int i, int p) { return live(LiveEMA + i, EMAKernel{p}); });
    if ((stdType & 64) && gmmaSettings) {
        // Each line of a group is an exponential average of its period.
        for (int i = 0; i < 6; ++i) {
            if (showsGmmaShort(*gmmaSettings, i))
                gmmaShortData[i] = live(LiveGMMAShort + i, EMAKernel{gmmaShortPeriod(*gmmaSettings, i)});
            if (showsGmmaLong(*gmmaSettings, i))
                gmmaLongData[i] = live(LiveGMMALong + i, EMAKernel{gmmaLongPeriod(*gmmaSettings, i)});
        }
    }
    if ((stdType & 128) && spanSettings)
        spanData =
            live(LiveSpan,
                 spanModelKernel(spanSettings->spanAPeriod, spanSettings->spanBPeriod, spanSettings->spanChikouPeriod));
    // The multiples are fixed at 1, 2 and 3 and there is no cover, so the A, B and C lines are the
    // bands named 1, 2 and 3 in the flags computeRange reads.
    if ((stdType & 256) && sbollSettings)
        sbollData = live(LiveSuperBollinger,
                         SuperBollingerKernel{BollingerKernel{sbollSettings->sbollTPPeriod, {1.0, 2.0, 3.0}, false},
                                              sbollSettings->sbollChikouLinePeriod});
    if ((stdType & 512) && hlSettings)
        hlData = live(LiveHL, HLKernel{hlSettings->periodHBand, hlSettings->periodLBand});
    if ((stdType & 4) && ichiSettings)
        ichiData = live(LiveIchimoku,
                        ichimokuKernel(ichiSettings->stdLine, ichiSettings->turnLine, ichiSettings->precedind1stLine,
                                       ichiSettings->precedind2ndLine, ichiSettings->delayLine));
    // `live` is bound to the pane's own bars and cannot serve here: bollingerOf may pass a
    // lengthened copy, so this function takes the series as an argument.
    if ((stdType & 8) && bollSettings)
        bollData = bollingerOf(bars, validDataCount, *bollSettings,
                               [this](const BollingerKernel &kernel, const ChartSlots &series) {
                                   return liveLines->line(LiveBollinger, kernel, series, m_liveNow);
                               });
    if ((stdType & 16) && parabolicSettings)
        parabolicData = live(LiveParabolic,
                             ParabolicKernel{parabolicSettings->initPeriod, parabolicSettings->maxPeriod,
                                             parabolicSettings->accelerationPeriod});
    if ((stdType & 32) && envelopSettings)
        envelopData = live(LiveEnvelope,
                           EnvelopeKernel{startPoint, n, double(envelopSettings->stdPeriod),
                                          envelopSettings->PreAPeriod, envelopSettings->PreBPeriod});
}

// Goes from raw data to the drawing scale in fixed steps: plot height, window, raw range, margins,
// zoom, fixed axis, scale. Each step works on the result of the ones before it. The caller must
// hold the lock on the bars.
void ChartViewData::computeRange()
{
    // Must come first: the plot height on the next line needs heightInfo, and the scale at the end
    // needs the plot height.
    recalcHeightInfo();
    hChart = hChartView - marginTop - marginBottom - heightInfo;
    MinMax range;
    countDis = unitCount;
    startDis = unitStart;
    endDis = unitStart + unitCount;
    const int s = startDis;
    const int c = countDis;

    if (chartView != PricePane) {
        // Some indicators get a constant scale whatever their values are; the others follow their
        // shown lines in the window and get a margin.
        switch (techType) {
        case 1:
        case 2:
        case 8:
        case 512:
            range = {0, 100};
            break;
        case 16:
            range = {-10, 110};
            break;
        case 32:
            range = {-120, 120};
            break;
        case 1024:
            if (uosiSettings && uosiSettings->showUOSI)
                range = {-10, 110};
            break;
        case 4:
            if (rateDeviationSettings)
                extendThree(range, *rateDeviationSettings, rodDataShort, rodDataMedium, rodDataLong, s, c);
            widen(range);
            break;
        case 64:
            if (rocSettings)
                extendThree(range, *rocSettings, rocDataShort, rocDataMedium, rocDataLong, s, c);
            widen(range);
            break;
        case 128:
            if (macdSettings && macdData) {
                if (macdSettings->showMACD)
                    extend(range, macdData->mMacdVal, s, c);
                if (macdSettings->showSignal)
                    extend(range, macdData->mSignalVal, s, c);
                // With the bars shown, zero is brought into the range: 0.2 to 0.5 becomes 0 to
                // 0.5, and widening then makes it -0.05 to 0.55.
                if (macdSettings->showBar) {
                    if (range.min > 0)
                        range.min = 0;
                    if (range.max < 0)
                        range.max = 0;
                    extend(range, macdData->mSeperationVal, s, c);
                }
            }
            widen(range);
            break;
        case 129:
            if (rviSettings && rviData) {
                if (rviSettings->showRVI)
                    extend(range, rviData->rviPoints, s, c);
                if (rviSettings->showSignal)
                    extend(range, rviData->signalPoints, s, c);
            }
            widen(range);
            break;
        default:
            break;
        }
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
        // The overlays, in their order.
        if ((stdType & 1) && smaSettings)
            extendThree(range, *smaSettings, smaShortData, smaMediumData, smaLongData, s, c);
        if ((stdType & 2) && emaSettings)
            extendThree(range, *emaSettings, emaShortData, emaMediumData, emaLongData, s, c);
        if ((stdType & 64) && gmmaSettings) {
            for (int i = 0; i < 6; ++i) {
                // The flags are the ones computePriceSeries used, so a line is read here only if
                // it has been computed with these settings.
                if (showsGmmaShort(*gmmaSettings, i))
                    extend(range, gmmaShortData[i], s, c);
                if (showsGmmaLong(*gmmaSettings, i))
                    extend(range, gmmaLongData[i], s, c);
            }
        }
        if ((stdType & 128) && spanSettings && spanData) {
            if (spanSettings->showSpanA)
                extend(range, spanData->arrSpanALine, s, c);
            if (spanSettings->showSpanB)
                extend(range, spanData->arrSpanBLine, s, c);
            if (spanSettings->showSpanChikouLine)
                extend(range, spanData->arrIchikouLine, s, c);
        }
        if ((stdType & 256) && sbollSettings && sbollData && sbollData->bollingerLines) {
            const ChartSettingsSBoll &b = *sbollSettings;
            const BollingerData &l = *sbollData->bollingerLines;
            // A hidden line still counts while a fill that depends on it is shown, so the fill is
            // not cut off at the edge of the plot.
            if (b.showSBollPlus1 || b.showSBollFillPlus1 || b.showSBollFillPlus2)
                extend(range, l.preA1Points, s, c);
            if (b.showSBollPlus2 || b.showSBollFillPlus2 || b.showSBollFillPlus3)
                extend(range, l.preB1Points, s, c);
            if (b.showSBollPlus3 || b.showSBollFillPlus3)
                extend(range, l.preC1Points, s, c);
            if (b.showSBollTP || b.showSBollFillPlus1 || b.showSBollFillPlus2)
                extend(range, l.stdPoints, s, c);
            if (b.showSBollMinus3 || b.showSBollFillMinus3)
                extend(range, l.preC2Points, s, c);
            if (b.showSBollMinus2 || b.showSBollFillMinus2 || b.showSBollFillMinus3)
                extend(range, l.preB2Points, s, c);
            if (b.showSBollMinus1 || b.showSBollFillMinus1 || b.showSBollFillMinus2)
                extend(range, l.preA2Points, s, c);
            if (b.showSBollChikouLine || b.showSBollFillMinus1 || b.showSBollFillMinus2)
                extend(range, sbollData->arrIchikouLine, s, c);
        }
        if ((stdType & 512) && hlSettings && hlData) {
            if (hlSettings->showHBand)
                extend(range, hlData->arrHBand, s, c);
            if (hlSettings->showLBand)
                extend(range, hlData->arrLBand, s, c);
            if (hlSettings->showIntermedia)
                extend(range, hlData->arrIntermedia, s, c);
        }
        if ((stdType & 4) && ichiSettings && ichiData) {
            if (ichiSettings->showStdLine)
                extend(range, ichiData->arrStandardLine, s, c);
            if (ichiSettings->showTurnLine)
                extend(range, ichiData->arrTurningLine, s, c);
            // The fill lies between the two spans, so both count whatever their own flags say;
            // without it each span follows its own flag.
            if (ichiSettings->showFill) {
                extend(range, ichiData->arr1stPrecedingSpan, s, c);
                extend(range, ichiData->arr2ndPrecedingSpan, s, c);
            } else {
                if (ichiSettings->showPre1Line)
                    extend(range, ichiData->arr1stPrecedingSpan, s, c);
                if (ichiSettings->showPre2Line)
                    extend(range, ichiData->arr2ndPrecedingSpan, s, c);
            }
            if (ichiSettings->showDelayLine)
                extend(range, ichiData->arrDelayLine, s, c);
        }
        if ((stdType & 8) && bollSettings && bollData) {
            if (bollSettings->showStd)
                extend(range, bollData->stdPoints, s, c);
            // The two A bands share one flag and are counted as a pair, and so are the B and C
            // bands.
            if (bollSettings->showPreA) {
                extend(range, bollData->preA1Points, s, c);
                extend(range, bollData->preA2Points, s, c);
            }
            if (bollSettings->showPreB) {
                extend(range, bollData->preB1Points, s, c);
                extend(range, bollData->preB2Points, s, c);
            }
            if (bollSettings->showPreC) {
                extend(range, bollData->preC1Points, s, c);
                extend(range, bollData->preC2Points, s, c);
            }
        }
        if ((stdType & 16) && parabolicSettings && parabolicData) {
            if (parabolicSettings->showSell)
                extend(range, parabolicData->sellPoints, s, c);
            if (parabolicSettings->showBuy)
                extend(range, parabolicData->buyPoints, s, c);
        }
        if ((stdType & 32) && envelopSettings && envelopData) {
            if (envelopSettings->showStd)
                extend(range, envelopData->stdPoints, s, c);
            if (envelopSettings->showPreA) {
                extend(range, envelopData->preADownPoints, s, c);
                extend(range, envelopData->preAUpPoints, s, c);
            }
            if (envelopSettings->showPreB) {
                extend(range, envelopData->preBDownPoints, s, c);
                extend(range, envelopData->preBUpPoints, s, c);
            }
        }
        // Done once after the last overlay, so the margin does not depend on how many overlays are
        // shown.
        widen(range);
    }

    // Heikin-Ashi bars.
    if ((chartView == PricePane && priType == 3) || (chartView != PricePane && (techType & 2048))) {
        // Until Heikin-Ashi bars have been computed the plain bars give the range.
        if (!heikenData)
            extendByBars(
                range, candleArr, s, endDis, [](const CandleData &b) { return b.low; },
                [](const CandleData &b) { return b.high; });
        else
            extendByBars(
                range, *heikenData, s, endDis, [](const CandleData &b) { return b.low; },
                [](const CandleData &b) { return b.high; });
        widen(range);
    }

    // Equal ends: two units of the pair's last digit either side.
    if (range.min == range.max) {
        // With decimalDigit 3 the unit is 0.002, so a flat 150 becomes 149.998 to 150.002. Without
        // this the span would be zero and the scale at the end would divide by it.
        const double unit = 2 * std::pow(10.0, -decimalDigit);
        range.min -= unit;
        range.max += unit;
    }
    // The zoom level of the price pane.
    if (chartView == PricePane) {
        // Keeps the range as it was before the zoom.
        ldismin_backup = range.min;
        ldismax_backup = range.max;
        // A level cuts one 45th of the span from both ends: 100 to 109 at level 5 has a step of
        // 0.2 and becomes 101 to 108. A negative level widens the range. At 22.5 the ends would
        // meet, so the level has to stay below that.
        const double step = (range.max - range.min) / 45;
        range.max = range.max - priceAxisLevel * step;
        range.min = range.min + priceAxisLevel * step;
    }
    // These hold the automatic range even when a fixed axis below decides min and max.
    minDisplay = range.min;
    maxDisplay = range.max;

    bool fixed = false;
    // The axis settings apply to the price pane alone, and only if they carry a code equal to this
    // pane's.
    if (chartView == PricePane && priceAxisScaleSettings && priceAxisScaleSettings->code
        && *priceAxisScaleSettings->code == code) {
        const ChartSettingsPriceAxisScale &axis = *priceAxisScaleSettings;
        if (axis.scaleType == 1) {
            // The fixed limits are zoomed in the same way: 100 to 145 at level 3 has a step of 1
            // and gives 103 to 142.
            const double step = (axis.maxVal - axis.minVal) / 45;
            max = axis.maxVal - priceAxisLevel * step;
            min = axis.minVal + priceAxisLevel * step;
            fixed = true;
        } else if (axis.scaleType == 2 && validDataCount > 0 && isBar(newestIndex())) {
            // The axis is centred on the newest close, and the condition above makes sure that bar
            // exists before it is dereferenced. The zoom level plays no part here.
            const double reference = std::as_const(candleArr)[newestIndex()]->close;
            // Converts pips to price by the pair's last digit: with decimalDigit 3, an upPip of 50
            // above a close of 150 gives 150.05.
            const double unit = std::pow(10.0, decimalDigit);
            max = reference + axis.upPip / unit;
            min = reference - axis.downPip / unit;
            fixed = true;
        }
    }
    // Also the way taken when the axis should follow the newest close but there is no bar yet.
    if (!fixed) {
        min = minDisplay;
        max = maxDisplay;
    }
    // Height per unit of price: a plot 300 high showing 150 to 151 has a scale of 300. It comes
    // last because it needs the final min and max.
    scale = hChart / (max - min);
}
