// DMI, MACD and RVI and the stages of DMI, against values worked by hand.
#include "ChartCalcTestSupport.h"

namespace {

using namespace charttest;
const double NaN = kChartNoValue;

TEST(DirectionalMovement, TwoBarsWithEveryPeriodOne)
{
    // (high, low, close) 10/8/9 then 12/9/11: TR max(3, 3, 0) = 3, +DM 2, -DM 0.
    const DMIData d = ChartCalc::calcDMI(barsOf({{9, 10, 8, 9}, {11, 12, 9, 11}}), 1, 1, 1, 1, 1);
    expectLine(d.pdiPoints, 2, {{0, 200.0 / 3}}, "+DI");
    expectLine(d.mdiPoints, 2, {{0, 0}}, "-DI");
    expectLine(d.adxPoints, 2, {{0, 100}}, "ADX");
    expectLine(d.adxrPoints, 2, {}, "ADXR"); // the ADX one slot older has none
}

TEST(DirectionalMovement, UpAndDownMoves)
{
    struct Case
    {
        const char *what;
        Bar older, newer;
        double pdi, mdi, dx;
    };
    const Case cases[] = {
        // Inside bar: neither move counts, and DX of two zeros is 0.
        {"inside", {9, 12, 6, 9}, {9, 11, 7, 9}, 0, 0, 0},
        // Outside bar with equal moves: both 0.
        {"outside, equal", {9, 12, 6, 9}, {9, 13, 5, 9}, 0, 0, 0},
        // High 2 above, low 1 below: +DM 2 over TR max(9, 5, 4) = 9.
        {"up wins", {9, 12, 6, 9}, {9, 14, 5, 9}, 200.0 / 9, 0, 100},
    };
    for (const Case &c : cases) {
        const DMIData d = ChartCalc::calcDMI(barsOf({c.older, c.newer}), 1, 1, 1, 1, 1);
        expectLine(d.pdiPoints, 2, {{0, c.pdi}}, c.what);
        expectLine(d.mdiPoints, 2, {{0, c.mdi}}, c.what);
        expectLine(d.adxPoints, 2, {{0, c.dx}}, c.what);
    }
}

TEST(DirectionalMovement, Stages)
{
    // Wilder: seed mean of in[1], in[2] (the oldest entry has no value).
    ChartValues ma(4, NaN);
    ChartCalc::calcDMIMA({4, 2, 6, NaN}, ma, 2, 4);
    expectLine(ma, 4, {{1, 4}, {0, 4}}, "Wilder");
    ChartValues untouched(2, NaN);
    ChartCalc::calcDMIMA({1, 2}, untouched, 2, 2);
    EXPECT_TRUE(allNoValue(untouched));

    ChartValues pdi(3, NaN), mdi(3, NaN);
    ChartCalc::calcDMIDI({5, 0, NaN}, {1, 2, 3}, {NaN, 2, 1}, pdi, mdi, 3);
    expectLine(pdi, 3, {{0, 20}, {1, 0}}, "+DI");
    expectLine(mdi, 3, {{1, 0}}, "-DI");

    ChartValues dx(3, NaN);
    ChartCalc::calcDMIDX({30, 0, NaN}, {10, 0, 5}, dx, 3);
    expectLine(dx, 3, {{0, 50}, {1, 0}}, "DX");

    // ADX: seed (30 + 40) / 2 at index 2, then (35 + 20) / 2, (27.5 + 10) / 2.
    ChartValues adx(5, NaN);
    ChartCalc::calcDMIADX({10, 20, 30, 40, NaN}, 2, adx, 5);
    expectLine(adx, 5, {{2, 35}, {1, 27.5}, {0, 18.75}}, "ADX");
    ChartValues adxr(5, NaN);
    ChartCalc::calcDMIADXR(adx, 2.7, adxr, 5); // the whole part: 2
    expectLine(adxr, 5, {{0, (18.75 + 35) / 2}}, "ADXR");

    // Too few DX values for the period: no ADX at all (20 bars, 14 and 14).
    ChartSlots bars;
    for (int i = 0; i < 20; ++i)
        bars.append(CandleData(100 - i, 102 - i + (i % 3), 101 - i, 101 - i, 0));
    EXPECT_TRUE(allNoValue(ChartCalc::calcDMI(bars, 14, 14, 14, 14, 14).adxPoints));
}

TEST(Macd, EmaDifferenceSignalAndHistogram)
{
    // Closes 1, 2, 4, 8, 16 with short 2, signal 2, long 3. Short EMA: 3/2,
    // 19/6, 115/18, 691/54; long EMA: 7/3, 31/6, 127/12.
    const MACDData d = ChartCalc::calcMACD(closesOf({1, 2, 4, 8, 16}, 1), 2, 2, 3);
    const double macd2 = (19.0 / 6 - 7.0 / 3) * 100;
    const double macd1 = (115.0 / 18 - 31.0 / 6) * 100;
    const double macd0 = (691.0 / 54 - 127.0 / 12) * 100;
    expectLine(d.mMacdVal, 6, {{3, macd2}, {2, macd1}, {1, macd0}}, "MACD");
    // Seeded at visit 2 + 3 - 2 = 3 with the mean of two MACD values.
    const double signal2 = (macd1 + macd2) / 2;
    const double signal1 = (2 * macd0 + signal2) / 3;
    expectLine(d.mSignalVal, 6, {{2, signal2}, {1, signal1}}, "signal");
    expectLine(d.mSeperationVal, 6, {{2, macd1 - signal2}, {1, macd0 - signal1}}, "histogram");
    EXPECT_EQ(d.mSize, 0);
}

TEST(Macd, DefaultPeriodsWarmUp)
{
    auto closes = [](int bars) {
        ChartSlots s;
        for (int i = 0; i < bars; ++i)
            s.append(CandleData(0, 0, 0, 1.25, 0));
        return s;
    };
    // 26 bars: the long EMA first exists at the newest bar.
    const MACDData d26 = ChartCalc::calcMACD(closes(26), 12, 9, 26);
    expectLine(d26.mMacdVal, 26, {{0, 0}}, "26 bars");
    EXPECT_TRUE(allNoValue(d26.mSignalVal));
    // The signal first belongs to the 34th bar from the oldest; constant
    // closes give 0 everywhere once defined.
    const MACDData d34 = ChartCalc::calcMACD(closes(34), 12, 9, 26);
    expectLine(d34.mSignalVal, 34, {{0, 0}}, "34 bars");
    expectLine(d34.mSeperationVal, 34, {{0, 0}}, "34 bars");
}

TEST(RelativeVigorIndex, WeightedCloseOpenOverHighLow)
{
    // (open, high, low, close), oldest first: CO 1, 0, 2, 1, -1 and HL 3, 3, 4, 3, 3.
    const ChartSlots s = barsOf({{1, 3, 0, 2}, {2, 4, 1, 2}, {2, 5, 1, 4}, {4, 6, 3, 5}, {5, 7, 4, 4}});
    // Num at 1: (1 + 2x2 + 2x0 + 1) / 6 = 1, Den (3 + 8 + 6 + 3) / 6; at 0: 5/6 and 20/6.
    expectLine(ChartCalc::calcRVI(s, 1).rviPoints, 5, {{1, 0.3}, {0, 0.25}}, "N 1");
    expectLine(ChartCalc::calcRVI(s, 2).rviPoints, 5, {{0, (5.0 / 6 + 1) / (40.0 / 6)}}, "N 2");

    ChartSlots twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(CandleData(1, 3 + i % 2, 2, 2, 0)); // close = open: 0
    const RVIData d = ChartCalc::calcRVI(twenty, 10);
    expectLine(d.rviPoints, 20, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}, "RVI");
    expectLine(d.signalPoints, 20, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, "signal");
}

} // namespace
