// Periods below 1 give no value (never a division by zero, never a write
// outside an array), whatever operation they reach; so do periods longer
// than the series, up to the largest a damaged settings file can hold
// (nothing is allocated for a window that cannot fit).
#include "ChartCalcTestSupport.h"

#include <functional>
#include <limits>

namespace {

using namespace charttest;

ChartSlots someBars()
{
    ChartSlots s(3); // a future area
    for (int i = 0; i < 40; ++i) {
        const double c = 100 + (i % 7) - (i % 3) * 0.5;
        s.append(CandleData(c - 1, c + 1, c - 0.25, c, 0));
    }
    return s;
}

using Lines = std::vector<ChartValues>;

TEST(IndicatorEdgePeriods, PeriodsBelowOneGiveNoValue)
{
    const ChartSlots s = someBars();
    const int n = int(s.size());
    struct Case
    {
        const char *what;
        std::function<Lines(int p)> run;
        size_t size;
        // A forward shift, or a window that is cut at the oldest slot, has
        // values when it is longer than the series.
        bool longerHasValues = false;
    };
    const Case cases[] = {
        {"SMA", [&](int p) { return Lines{ChartCalc::calcPeriodLine(s, p, 0, n)}; }, size_t(n)},
        {"EMA", [&](int p) { return Lines{ChartCalc::calcEMA(s, p, 0, n)}; }, size_t(n)},
        {"Bollinger",
         [&](int p) {
             auto d = ChartCalc::calcBollinger(s, p, 1, 2, 3, true);
             return Lines{d.stdPoints, d.preA1Points, d.preC2Points};
         },
         size_t(n)},
        {"super Bollinger lag", [&](int p) { return Lines{ChartCalc::calcSuperBollingerData(s, 5, p).arrIchikouLine}; },
         size_t(n)},
        {"envelope", [&](int p) { return Lines{ChartCalc::calcENVELOP(s, 0, n, p, 1, 2).preBUpPoints}; }, size_t(n)},
        {"Ichimoku",
         [&](int p) {
             auto d = ChartCalc::calcIchimoku(s, p, p, p, p, p);
             return Lines{d.arrStandardLine, d.arrTurningLine, d.arrDelayLine, d.arr1stPrecedingSpan,
                          d.arr2ndPrecedingSpan};
         },
         size_t(n)},
        {"Ichimoku spans",
         [&](int p) {
             auto d = ChartCalc::calcIchimoku(s, 9, 5, p, 5, 5);
             return Lines{d.arr1stPrecedingSpan, d.arr2ndPrecedingSpan};
         },
         size_t(n), true},
        {"span model",
         [&](int p) {
             auto d = ChartCalc::calcSpanModel(s, p, p, p);
             return Lines{d.arrKijunLine, d.arrSpanALine, d.arrSpanBLine, d.arrIchikouLine};
         },
         size_t(n)},
        {"HL",
         [&](int p) {
             auto d = ChartCalc::calcHL(s, p, p);
             return Lines{d.arrHBand, d.arrLBand};
         },
         size_t(n)},
        {"RSI", [&](int p) { return Lines{ChartCalc::calcRSI(s, p)}; }, size_t(n)},
        {"Williams", [&](int p) { return Lines{ChartCalc::calcWillam(s, p, 0, n)}; }, size_t(n)},
        {"ultimate", [&](int p) { return Lines{ChartCalc::calcUosi(s, 7, p, 28)}; }, size_t(n), true},
        {"stochastics",
         [&](int p) {
             auto d = ChartCalc::calcStochastic(s, p, p, p);
             return Lines{d.kPoints, d.dPoints, d.sdPoints};
         },
         size_t(n)},
        {"slow %D", [&](int p) { return Lines{ChartCalc::calcStochastic(s, 5, 3, p).sdPoints}; }, size_t(n)},
        {"RCI", [&](int p) { return Lines{ChartCalc::calcRCI(s, p)}; }, size_t(n)},
        {"PCI",
         [&](int p) {
             auto d = ChartCalc::calcPCI(s, p, p, p);
             return Lines{d.pciPoints, d.pciPercentPoints, d.pciSlowPercentPoints};
         },
         size_t(n)},
        {"ROC", [&](int p) { return Lines{ChartCalc::calcROC(s, 0, n, p)}; }, size_t(n)},
        {"ROD", [&](int p) { return Lines{ChartCalc::calcROD(s, 0, n, p)}; }, size_t(n)},
        {"DMI",
         [&](int p) {
             auto d = ChartCalc::calcDMI(s, p, p, p, p, p);
             return Lines{d.pdiPoints, d.mdiPoints, d.adxPoints, d.adxrPoints};
         },
         size_t(n)},
        {"ADXR", [&](int p) { return Lines{ChartCalc::calcDMI(s, 2, 3, 3, 3, p).adxrPoints}; }, size_t(n)},
        {"MACD",
         [&](int p) {
             auto d = ChartCalc::calcMACD(s, p, 3, p);
             return Lines{d.mMacdVal, d.mSignalVal, d.mSeperationVal};
         },
         size_t(n)},
        {"MACD signal",
         [&](int p) {
             auto d = ChartCalc::calcMACD(s, 3, p, 5);
             return Lines{d.mSignalVal, d.mSeperationVal};
         },
         size_t(n)},
        {"RVI",
         [&](int p) {
             auto d = ChartCalc::calcRVI(s, p);
             return Lines{d.rviPoints, d.signalPoints};
         },
         size_t(n)},
    };
    for (const Case &c : cases) {
        for (const int p : {0, -1, -1000, std::numeric_limits<int>::min()}) {
            const Lines lines = c.run(p);
            for (const ChartValues &line : lines) {
                EXPECT_EQ(line.size(), c.size) << c.what << " period " << p;
                EXPECT_TRUE(allNoValue(line)) << c.what << " period " << p;
            }
        }
        // Periods longer than the series: no value either, and no overrun.
        for (const int p : {n + 5, std::numeric_limits<int>::max()}) {
            for (const ChartValues &line : c.run(p)) {
                EXPECT_EQ(line.size(), c.size) << c.what << " period " << p;
                EXPECT_TRUE(c.longerHasValues || allNoValue(line)) << c.what << " period " << p;
            }
        }
    }
}

// The parameters that are not 32-bit periods: the HL band's 64-bit periods,
// the envelope's window and the ADXR distance (doubles used as whole numbers).
TEST(IndicatorEdgePeriods, ExtremesOfTheWiderParameters)
{
    const ChartSlots s = someBars();
    const int n = int(s.size());
    for (const qint64 p : {std::numeric_limits<qint64>::min(), qint64(-1), qint64(0), qint64(n),
                           qint64(std::numeric_limits<int>::max()) + 1, std::numeric_limits<qint64>::max()}) {
        const HLData d = ChartCalc::calcHL(s, p, p);
        EXPECT_TRUE(allNoValue(d.arrHBand) && allNoValue(d.arrLBand) && allNoValue(d.arrIntermedia)) << p;
    }
    const double inf = std::numeric_limits<double>::infinity();
    for (const double p : {kChartNoValue, inf, -inf, 1e300, -1e300, 0.5, double(n) + 1}) {
        EXPECT_TRUE(allNoValue(ChartCalc::calcENVELOP(s, 0, n, p, 1, 2).stdPoints)) << p;
        ChartValues adx(size_t(n), 50.0), adxr(size_t(n), kChartNoValue);
        ChartCalc::calcDMIADXR(adx, p, adxr, n);
        EXPECT_TRUE(allNoValue(adxr)) << p;
    }
}

// The one-bar windows that would divide by zero: RCI (p (p^2 - 1) = 0) and
// the Bollinger standard deviation (p - 1 = 0).
TEST(IndicatorEdgePeriods, OneBarWindowsThatHaveNoValue)
{
    const ChartSlots s = someBars();
    EXPECT_TRUE(allNoValue(ChartCalc::calcRCI(s, 1)));
    const BollingerData d = ChartCalc::calcBollinger(s, 1, 2, 3, 4, false);
    EXPECT_EQ(d.stdPoints[3], s[3]->close);
    EXPECT_TRUE(allNoValue(d.preA1Points) && allNoValue(d.preC2Points));
    // Windows that exist but whose ranges are 0.
    EXPECT_TRUE(allNoValue(ChartCalc::calcUosi(closesOf({5, 5, 5, 5}), 1, 2, 3)));
    EXPECT_TRUE(allNoValue(ChartCalc::calcRVI(closesOf({5, 5, 5, 5, 5, 5}), 1).rviPoints));
}

} // namespace
