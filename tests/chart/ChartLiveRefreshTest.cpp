// A live refresh of a pane: when only the newest bar moved, the moving
// averages and the RSI go on from the newest bar and still equal a
// computation over every bar, bit for bit; any other change of the bars
// (an older bar, a new bar, other bars of the same count) is computed anew.
#include <gtest/gtest.h>
#include <cstring>
#include "ChartViewTestSupport.h"
#include "chart/ChartCalc.h"
#include "chart/ChartCalcKernels.h"
#include "chart/ChartSettingsEMA.h"
#include "chart/ChartSettingsRSI.h"
#include "chart/ChartSettingsSMA.h"
#include "chart/ChartViewData.h"

namespace {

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
        EXPECT_TRUE(sameBits(price.smaShortData, ChartCalc::calcPeriodLine(bars, sma->shortPeriod, 0, n)));
        EXPECT_TRUE(sameBits(price.smaLongData, ChartCalc::calcPeriodLine(bars, sma->longPeriod, 0, n)));
        EXPECT_TRUE(sameBits(price.emaShortData, ChartCalc::calcEMA(bars, ema->shortPeriod, 0, n)));
        EXPECT_TRUE(sameBits(rsiPane.rsiShortData, ChartCalc::calcRSI(bars, rsi->shortPeriod)));
        EXPECT_TRUE(sameBits(rsiPane.rsiLongData, ChartCalc::calcRSI(bars, rsi->longPeriod)));
    }
    // The bars through a live refresh (or a load) of both panes.
    static void install(ChartView &pane, const ChartSlots &bars, bool live)
    {
        ChartViewData &d = *pane.data();
        platform::Locker lock(*pane.synchronizedCandleArr());
        d.candleArr = bars;
        int valid = 0;
        for (const ChartSlot &s : bars)
            valid += s ? 1 : 0;
        d.validDataCount = valid;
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

} // namespace
