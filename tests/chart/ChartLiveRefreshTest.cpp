// A live refresh of a pane: when only the newest bar moved, every indicator
// the pane shows goes on from the newest bar and still equals a computation
// over every bar, bit for bit; any other change of the bars (an older bar, a
// new bar, other bars of the same count) is computed anew.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include "ChartViewTestSupport.h"
#include "chartmodel/IndicatorSeries.h"
#include "chartmodel/calc/ChartCalc.h"
#include "chartmodel/calc/ChartCalcKernels.h"
#include "chartmodel/indicators/ChartSettingRCI.h"
#include "chartmodel/indicators/ChartSettingROC.h"
#include "chartmodel/indicators/ChartSettingUOSI.h"
#include "chartmodel/indicators/ChartSettingWillam.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsGMMA.h"
#include "chartmodel/indicators/ChartSettingsRSI.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"
#include "chartmodel/series/ChartViewData.h"

namespace {

// The pane's record of an indicator kind as its class.
template <class Record>
Record *recordOf(const ChartViewData &d, ChartIndicatorKind kind)
{
    return dynamic_cast<Record *>(d.view().indicatorRecords[size_t(kind)].get());
}

bool sameBits(const ChartValues &a, const ChartValues &b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

class ChartLiveRefreshTest : public ChartPaneTest
{
protected:
    // Bars of a walk, oldest first, the newest closing at `newestClose`.
    ChartSlots walk(int count, double newestClose, double olderShift = 0, int shiftAt = -1)
    {
        QList<std::pair<double, double>> ranges;
        double price = 150;
        for (int i = 0; i < count; ++i) {
            price += std::sin(i * 0.37) * 0.2 + (i == shiftAt ? olderShift : 0);
            ranges.append({price - 0.1, price + 0.1});
        }
        ChartSlots bars = barsOfRanges(ranges, tokyo("2026.01.13.10.00.00"), 60, 5);
        const qsizetype newest = chartcalc::firstBar(bars);
        CandleData moved = *bars[newest];
        moved.close = newestClose;
        moved.high = std::max(moved.high, newestClose);
        moved.low = std::min(moved.low, newestClose);
        bars[newest] = moved;
        return bars;
    }
    void expectFullComputation(ChartViewData &price, ChartViewData &rsiPane, const ChartSlots &bars)
    {
        const auto sma = settings->smaSettings();
        const auto ema = settings->emaSettings();
        const auto rsi = settings->rsiSettings();
        const int n = int(bars.size());
        EXPECT_TRUE(sameBits(price.lines().smaShortData, ChartCalc::calcPeriodLine(bars, sma->shortPeriod, 0, n)));
        EXPECT_TRUE(sameBits(price.lines().smaLongData, ChartCalc::calcPeriodLine(bars, sma->longPeriod, 0, n)));
        EXPECT_TRUE(sameBits(price.lines().emaShortData, ChartCalc::calcEMA(bars, ema->shortPeriod, 0, n)));
        EXPECT_TRUE(sameBits(rsiPane.lines().rsiShortData, ChartCalc::calcRSI(bars, rsi->shortPeriod)));
        EXPECT_TRUE(sameBits(rsiPane.lines().rsiLongData, ChartCalc::calcRSI(bars, rsi->longPeriod)));
    }
    // The bars through a live refresh (or a load) of both panes.
    static void install(ChartView &pane, const ChartSlots &bars, bool live)
    {
        ChartViewData &d = *pane.data();
        platform::Locker lock(*pane.synchronizedCandleArr());
        d.bars().setCandleArr(bars);
        int valid = 0;
        for (const ChartSlot &s : bars)
            valid += s ? 1 : 0;
        d.bars().setValidDataCount(valid);
        d.liveRefresh = live;
        d.recalc();
    }
};

TEST_F(ChartLiveRefreshTest, OnlyTheNewestBarMovedGivesTheSameLinesAsAFullComputation)
{
    settings->stdType = ChartSettings::StdSMA | ChartSettings::StdEMA;
    for (const auto &record : {settings->smaSettings()}) {
        record->showShort = record->showMedium = record->showLong = true;
    }
    settings->emaSettings()->showShort = true;
    settings->rsiSettings()->showShort = settings->rsiSettings()->showLong = true;
    auto price = makePane(0);
    auto rsi = makePane(ChartSettings::TechRSI);
    price->setStdType(settings->stdType);

    const ChartSlots loaded = walk(400, 150.3);
    install(*price, loaded, false);
    install(*rsi, loaded, false);
    EXPECT_FALSE(price->data()->lastRecalcWasLive());
    expectFullComputation(*price->data(), *rsi->data(), loaded);

    // Rates move the newest bar several times.
    for (double close : {150.9, 149.7, 150.05, 151.2}) {
        const ChartSlots live = walk(400, close);
        install(*price, live, true);
        install(*rsi, live, true);
        SCOPED_TRACE(close);
        EXPECT_TRUE(price->data()->lastRecalcWasLive());
        EXPECT_TRUE(rsi->data()->lastRecalcWasLive());
        expectFullComputation(*price->data(), *rsi->data(), live);
    }

    // An older bar changed, a new bar, other bars of the same count: all
    // computed anew although the refresh is live.
    const ChartSlots older = walk(400, 151.2, 0.8, 200);
    const ChartSlots longer = walk(401, 151.2);
    ChartSlots other = walk(400, 151.2, -2.0, 3);
    for (const ChartSlots *bars : std::initializer_list<const ChartSlots *>{&older, &longer, &other}) {
        install(*price, *bars, true);
        install(*rsi, *bars, true);
        EXPECT_FALSE(price->data()->lastRecalcWasLive());
        expectFullComputation(*price->data(), *rsi->data(), *bars);
    }

    // New periods with the same bars are computed with the new periods.
    settings->smaSettings()->shortPeriod = 7;
    install(*price, other, true);
    expectFullComputation(*price->data(), *rsi->data(), other);
}

// A line hidden while the bars changed anywhere, shown again at a live
// refresh, is computed over the bars it missed.
TEST_F(ChartLiveRefreshTest, ALineShownAgainAtALiveRefreshHoldsTheBarsItMissed)
{
    settings->stdType = ChartSettings::StdSMA;
    const auto sma = settings->smaSettings();
    sma->showShort = sma->showMedium = true;
    auto pane = makePane();
    install(*pane, walk(400, 150.3), false);
    sma->showMedium = false;
    install(*pane, walk(400, 150.3, 0.8, 200), false);
    sma->showMedium = true;
    const ChartSlots bars = walk(400, 150.6, 0.8, 200);
    install(*pane, bars, true);
    const int n = int(bars.size());
    EXPECT_TRUE(
        sameBits(pane->data()->lines().smaMediumData, ChartCalc::calcPeriodLine(bars, sma->mediumPeriod, 0, n)));
    EXPECT_TRUE(sameBits(pane->data()->lines().smaShortData, ChartCalc::calcPeriodLine(bars, sma->shortPeriod, 0, n)));
}

// The price pane's range after live refreshes, from the slots they changed
// and the kept range of the older ones, is the range a fresh pane works out,
// bit for bit: the newest bar past either end of the window and back, a
// window that ends before the newest bar or starts after it, a reload
// before the rates, a record changed in place with the range alone worked
// out again, the window moved.
TEST_F(ChartLiveRefreshTest, TheRangeAfterLiveRefreshesIsThatOfAFreshPane)
{
    using S = ChartSettings;
    settings->stdType = S::StdSMA | S::StdBoll | S::StdIchimoku | S::StdParabolic;
    const struct
    {
        const char *name;
        int unitStart, unitCount;
        std::vector<double> closes;
        double reloadShift = 0;                 // the bars moved by a reload before the rates
        std::function<void(ChartView &)> after; // then the range alone
    } cases[] = {
        {"the newest bar in the window", 0, 120, {150.9, 149.7, 150.05, 151.2}, 0, {}},
        {"past the high and back", 0, 120, {158.0, 150.1, 150.2}, 0, {}},
        {"past the low and back", 0, 120, {141.0, 150.1, 141.5, 150.0}, 0, {}},
        {"a lagging line's reach", 0, 20, {150.9, 152.5, 149.7}, 0, {}},
        {"the window past the newest bar", 40, 150, {158.0, 141.0, 150.2}, 0, {}},
        {"a reload", 0, 120, {150.9, 150.2}, 6.0, {}},
        {"bands hidden in place",
         0,
         120,
         {158.0, 150.2},
         0,
         [this](ChartView &pane) {
             settings->bollSettings()->showPreC = false;
             pane.recalcMinMax();
         }},
        {"the window moved",
         0,
         120,
         {158.0, 150.2},
         0,
         [](ChartView &pane) {
             pane.setUnitStart(2);
             pane.recalcMinMax();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings->smaSettings()->showShort = settings->smaSettings()->showLong = true;
        settings->bollSettings()->showStd = settings->bollSettings()->showPreC = true;
        auto pane = makePane();
        pane->setUnitStart(c.unitStart);
        pane->setUnitCount(c.unitCount);
        install(*pane, walk(400, 150.3), false);
        if (c.reloadShift != 0)
            install(*pane, walk(400, 150.3, c.reloadShift, 330), false);
        ChartSlots bars;
        for (double close : c.closes) {
            bars = walk(400, close, c.reloadShift, 330);
            install(*pane, bars, true);
            EXPECT_TRUE(pane->data()->lastRecalcWasLive());
        }
        if (c.after)
            c.after(*pane);
        auto fresh = makePane();
        fresh->setUnitStart(pane->data()->bars().unitStart());
        fresh->setUnitCount(c.unitCount);
        install(*fresh, bars, false);
        const ChartViewData &got = *pane->data(), &want = *fresh->data();
        for (auto [a, b] : {std::pair{got.view().minDisplay, want.view().minDisplay},
                            std::pair{got.view().maxDisplay, want.view().maxDisplay},
                            std::pair{got.view().min, want.view().min}, std::pair{got.view().max, want.view().max}})
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a << " against " << b;
    }
}

// Every line a pane holds, in one order.
charttest::Lines linesOfPane(const ChartViewData &d)
{
    using charttest::linesOf;
    charttest::Lines out;
    const auto add = [&out](const charttest::Lines &lines) { out.insert(out.end(), lines.begin(), lines.end()); };
    for (const ChartValues *line :
         {&d.lines().smaShortData,   &d.lines().smaMediumData, &d.lines().smaLongData,     &d.lines().emaShortData,
          &d.lines().emaMediumData,  &d.lines().emaLongData,   &d.lines().rsiShortData,    &d.lines().rsiMediumData,
          &d.lines().rsiLongData,    &d.lines().rciDataShort,  &d.lines().rciDataMedium,   &d.lines().rciDataLong,
          &d.lines().rocDataShort,   &d.lines().rocDataMedium, &d.lines().rocDataLong,     &d.lines().rodDataShort,
          &d.lines().rodDataMedium,  &d.lines().rodDataLong,   &d.lines().willamShortData, &d.lines().willamMediumData,
          &d.lines().willamLongData, &d.lines().uosiData})
        out.push_back(*line);
    for (int i = 0; i < 6; ++i) {
        out.push_back(d.lines().gmmaShortData[i]);
        out.push_back(d.lines().gmmaLongData[i]);
    }
    const auto addHolder = [&add](const auto &holder) {
        if (holder)
            add(linesOf(*holder));
    };
    addHolder(d.lines().ichiData);
    addHolder(d.lines().bollData);
    addHolder(d.lines().stoData);
    addHolder(d.lines().parabolicData);
    addHolder(d.lines().envelopData);
    addHolder(d.lines().spanData);
    addHolder(d.lines().sbollData);
    addHolder(d.lines().hlData);
    addHolder(d.lines().dmiData);
    addHolder(d.lines().pciData);
    addHolder(d.lines().macdData);
    addHolder(d.lines().rviData);
    if (d.lines().heikenData)
        add(linesOf(d.lines().heikenData));
    return out;
}

// Each line's bits, for a failure that names the line.
std::vector<std::uint64_t> digestsOf(const charttest::Lines &lines)
{
    std::vector<std::uint64_t> out;
    for (const ChartValues &line : lines) {
        charttest::Digest digest;
        digest.add(line);
        out.push_back(digest.value());
    }
    return out;
}

// Every indicator of the price pane and of a technical pane, every line of
// it shown: a live refresh gives what a pane that computes all bars gives.
TEST_F(ChartLiveRefreshTest, EveryIndicatorGoesOnFromTheNewestBarAsAWholeComputationWould)
{
    using S = ChartSettings;
    const struct
    {
        const char *name;
        int stdType, techType, priType;
        bool cover = false;
    } cases[] = {
        {"SMA", S::StdSMA, 0, 0},
        {"EMA", S::StdEMA, 0, 0},
        {"GMMA", S::StdGMMA, 0, 0},
        {"Ichimoku", S::StdIchimoku, 0, 0},
        {"Bollinger", S::StdBoll, 0, 0},
        {"Bollinger with the cover", S::StdBoll, 0, 0, true},
        {"parabolic SAR", S::StdParabolic, 0, 0},
        {"envelope", S::StdEnvelope, 0, 0},
        {"span model", S::StdSpan, 0, 0},
        {"super Bollinger", S::StdSBoll, 0, 0},
        {"HL band", S::StdHL, 0, 0},
        {"Heikin-Ashi bars", 0, 0, S::PriHeikinAshi},
        {"stochastics", 0, S::TechStochastics, 0},
        {"RSI", 0, S::TechRSI, 0},
        {"rate deviation", 0, S::TechRateDeviation, 0},
        {"psychological line", 0, S::TechPsychological, 0},
        {"DMI", 0, S::TechDMI, 0},
        {"RCI", 0, S::TechRCI, 0},
        {"ROC", 0, S::TechROC, 0},
        {"MACD", 0, S::TechMACD, 0},
        {"RVI", 0, S::TechRVI, 0},
        {"Williams %R", 0, S::TechWilliams, 0},
        {"ultimate oscillator", 0, S::TechUltimateOscillator, 0},
        {"Heikin-Ashi pane", 0, S::TechHeikinAshi, 0},
    };
    const auto showAll = [](ChartViewData &d, bool cover) {
        using K = ChartIndicatorKind;
        for (K kind : {K::SMA, K::EMA, K::RSI, K::RCI, K::ROC, K::RateDeviation, K::Williams})
            if (auto *three = recordOf<ChartSettingsSMA>(d, kind))
                three->showShort = three->showMedium = three->showLong = true;
        if (auto *g = recordOf<ChartSettingsGMMA>(d, K::GMMA)) {
            g->showShort1 = g->showShort2 = g->showShort3 = g->showShort4 = g->showShort5 = g->showShort6 = true;
            g->showLong1 = g->showLong2 = g->showLong3 = g->showLong4 = g->showLong5 = g->showLong6 = true;
        }
        if (auto *u = recordOf<ChartSettingUOSI>(d, K::UltimateOscillator))
            u->showUOSI = true;
        if (auto *b = recordOf<ChartSettingsBoll>(d, K::Bollinger))
            b->showCoverFill = cover;
    };
    const ChartSlots loaded = walk(400, 150.3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings->stdType = c.stdType;
        settings->priType = c.priType;
        auto pane = makePane(c.techType);
        showAll(*pane->data(), c.cover);
        install(*pane, loaded, false);
        for (double close : {150.9, 149.7, 150.05, 151.2}) {
            SCOPED_TRACE(close);
            const ChartSlots bars = walk(400, close);
            install(*pane, bars, true);
            EXPECT_TRUE(pane->data()->lastRecalcWasLive());
            auto whole = makePane(c.techType);
            install(*whole, bars, false);
            const charttest::Lines got = linesOfPane(*pane->data()), want = linesOfPane(*whole->data());
            EXPECT_EQ(digestsOf(got), digestsOf(want));
            // The case shows something.
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [](const ChartValues &line) {
                return std::any_of(line.begin(), line.end(), [](double v) { return std::isfinite(v); });
            })) << "no values";
        }
    }
}

// A recalc with the bars and the settings it read unchanged keeps the lines
// it has; whatever changed in place since (a record's field, the overlays
// shown, an older bar of a list of the same count) computes them anew, so
// the pane holds what a fresh pane computes.
TEST_F(ChartLiveRefreshTest, LinesAreKeptOnlyWhileTheirBarsAndRecordsAreTheSame)
{
    using S = ChartSettings;
    settings->stdType = S::StdSMA | S::StdBoll;
    settings->smaSettings()->showShort = true;
    settings->smaSettings()->showMedium = false;
    const ChartSlots loaded = walk(300, 150.3);
    const struct
    {
        const char *name;
        std::function<ChartSlots(ChartView &)> change; // the bars to install after it
    } cases[] = {
        {"nothing", [&](ChartView &) { return loaded; }},
        {"a line shown",
         [&](ChartView &) {
             settings->smaSettings()->showMedium = true;
             return loaded;
         }},
        {"a period",
         [&](ChartView &) {
             settings->bollSettings()->stdPeriod = 13;
             return loaded;
         }},
        {"an overlay added",
         [&](ChartView &pane) {
             settings->stdType |= S::StdIchimoku;
             pane.setStdType(settings->stdType);
             return loaded;
         }},
        {"an older bar",
         [&](ChartView &) {
             ChartSlots bars = loaded;
             bars[150]->close += 0.5;
             return bars;
         }},
        {"an older bar's end",
         [&](ChartView &) {
             ChartSlots bars = loaded;
             bars[150]->dateMax += 60;
             return bars;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = makePane();
        install(*pane, loaded, false);
        install(*pane, loaded, false);
        const ChartSlots bars = c.change(*pane);
        install(*pane, bars, false);
        auto fresh = makePane();
        install(*fresh, bars, false);
        EXPECT_EQ(digestsOf(linesOfPane(*pane->data())), digestsOf(linesOfPane(*fresh->data())));
    }
}

} // namespace
