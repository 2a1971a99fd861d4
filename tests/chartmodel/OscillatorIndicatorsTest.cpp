// RSI, Williams %R, ultimate oscillator, stochastics, RCI, psychological
// line, rate of change and rate deviation, against values worked by hand.
#include "ChartCalcTestSupport.h"

namespace {

using namespace charttest;

TEST(RelativeStrengthIndex, WilderAveragesOfGainsAndLosses)
{
    expectLines(
        {
            // Closes 10, 11, 10, 12: U = D = 0.5 at the second 10 (50); then
            // U = (0.5 + 2) / 2 = 1.25, D = 0.25: 83.33...
            {"period 2", closesOf({10, 11, 10, 12}), 2, {{1, 50}, {0, 1.25 / 1.5 * 100}}},
            {"empty future slot", closesOf({10, 11, 10, 12}, 1), 2, {{2, 50}, {1, 1.25 / 1.5 * 100}}},
            {"flat", closesOf({5, 5, 5, 5}), 2, {{0, 100}, {1, 100}}},
            {"too short", closesOf({5, 6}), 2, {}},
        },
        ChartCalc::calcRSI);
}

TEST(WilliamsR, CloseWithinTheRangeOfTheWindow)
{
    // (high, low, close): HH 12, LL 6; close 10 gives 100 - (12 - 10) x 100 / 6.
    const ChartSlots s = barsOf({{8, 10, 6, 8}, {9, 12, 7, 9}, {10, 11, 8, 10}}, 1);
    expectLine(ChartCalc::calcWillam(s, 3, 0, 4), 4, {{1, 100 - 200.0 / 6}});
    // A close at the highest high is 100, at the lowest low 0.
    expectLine(ChartCalc::calcWillam(barsOf({{5, 6, 4, 5}, {6, 9, 5, 9}}), 2, 0, 2), 2, {{0, 100}});
    expectLine(ChartCalc::calcWillam(barsOf({{5, 6, 4, 5}, {5, 5.5, 3, 3}}), 2, 0, 2), 2, {{0, 0}});
    // A window whose high equals its low has no value.
    expectLine(ChartCalc::calcWillam(closesOf({5, 5}), 2, 0, 2), 2, {});
}

TEST(UltimateOscillator, BuyingPressureAgainstTrueRange)
{
    // (high, low, close) 10/8/9, 12/9/11, 11/10/10: BP 1, 2, 0 and TR 2, 3, 1,
    // oldest first. A1 = 0 / 1, A2 = 2 / 4, A3 = 3 / 6.
    const ChartSlots s = barsOf({{9, 10, 8, 9}, {11, 12, 9, 11}, {10, 11, 10, 10}}, 1);
    expectLine(ChartCalc::calcUosi(s, 1, 2, 3), 4, {{1, (0 + 2 * 0.5 + 0.5) / 7 * 100}});
    // Every close at its true high: 100 wherever the longest window fits.
    const ChartSlots rising = barsOf({{1, 2, 1, 2}, {2, 3, 2, 3}, {3, 4, 3, 4}, {4, 5, 4, 5}});
    expectLine(ChartCalc::calcUosi(rising, 1, 2, 3), 4, {{0, 100}, {1, 100}});
}

TEST(Stochastics, RatiosOfSumsAndTheirAverage)
{
    // (high, low, close) 10/6/8, 12/7/9, 11/8/10, 13/9/12, oldest first.
    const ChartSlots s = barsOf({{8, 10, 6, 8}, {9, 12, 7, 9}, {10, 11, 8, 10}, {12, 13, 9, 12}});
    const StochasticData d = ChartCalc::calcStochastic(s, 2, 2, 2);
    // %K: 4/5, 3/5, 3/6 of the windows of two bars.
    expectLine(d.kPoints, 4, {{0, 80}, {1, 60}, {2, 50}}, "%K");
    // %D: (4 + 3) / (5 + 5), (3 + 3) / (5 + 6).
    expectLine(d.dPoints, 4, {{0, 70}, {1, 600.0 / 11}}, "%D");
    expectLine(d.sdPoints, 4, {{0, (70 + 600.0 / 11) / 2}}, "slow %D");
    // A flat window: 100.
    const StochasticData flat = ChartCalc::calcStochastic(closesOf({5, 5, 5}), 2, 1, 1);
    expectLine(flat.kPoints, 3, {{0, 100}, {1, 100}}, "flat %K");
    expectLine(flat.dPoints, 3, {{0, 100}, {1, 100}}, "flat %D");
}

TEST(RankCorrelationIndex, PriceRanksAgainstDateRanks)
{
    expectLines(
        {
            {"rising", closesOf({1, 2, 3, 4}), 3, {{0, 100}, {1, 100}}},
            {"falling", closesOf({4, 3, 2}), 3, {{0, -100}}},
            // Tied closes share rank 2: sum (2-1)^2 + 0 + (2-3)^2 = 2.
            {"equal", closesOf({7, 7, 7}), 3, {{0, 50}}},
            // Closes 1, 3, 2: ranks 3, 1, 2 against dates 3, 2, 1.
            {"mixed", closesOf({1, 3, 2}, 1), 3, {{1, 50}}},
            {"period 1", closesOf({1, 2}), 1, {}},
        },
        ChartCalc::calcRCI);
}

TEST(PsychologicalLine, ShareOfRisesAndItsAverages)
{
    // Closes 1, 2, 1, 2, 1 and period 4: 2 rises of 4 at the newest bar only.
    expectLine(ChartCalc::calcPCI(closesOf({1, 2, 1, 2, 1}), 4, 1, 1).pciPoints, 5, {{0, 50}});
    // Closes 1, 2, 1, 2, 3, 4 behind one empty slot; periods 2, 2, 2.
    const PCIData d = ChartCalc::calcPCI(closesOf({1, 2, 1, 2, 3, 4}, 1), 2, 2, 2);
    expectLine(d.pciPoints, 7, {{1, 100}, {2, 100}, {3, 50}, {4, 50}}, "PCI");
    expectLine(d.pciPercentPoints, 7, {{1, 100}, {2, 75}, {3, 50}}, "%PCI");
    expectLine(d.pciSlowPercentPoints, 7, {{1, 87.5}, {2, 62.5}}, "Slow%PCI");
    EXPECT_TRUE(allNoValue(ChartCalc::calcPCI(ChartSlots(3), 2, 2, 2).pciPoints));
}

TEST(RateOfChangeAndDeviation, AgainstAnOlderCloseAndTheAverage)
{
    const ChartSlots s = closesOf({100, 101}, 1);
    expectLine(ChartCalc::calcROC(s, 0, 3, 2), 3, {{1, 101}}, "ROC 2");
    expectLine(ChartCalc::calcROC(s, 0, 3, 1), 3, {{1, 100}, {2, 100}}, "ROC 1");
    expectLine(ChartCalc::calcROC(s, 1, 2, 2), 2, {{0, 101}}, "ROC windowed");
    const ChartSlots d = closesOf({100, 102});
    expectLine(ChartCalc::calcROD(d, 0, 2, 2), 2, {{0, 102.0 / 101}}, "ROD 2");
    expectLine(ChartCalc::calcROD(d, 0, 2, 1), 2, {{0, 1}, {1, 1}}, "ROD 1");
}

} // namespace
