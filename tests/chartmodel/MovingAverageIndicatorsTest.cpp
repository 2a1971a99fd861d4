// Range scan, array utilities and the moving-average family, against values
// worked by hand on short series.
#include "ChartCalcTestSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace charttest;
const double NaN = kChartNoValue;

TEST(ChartRangeScan, WidensOverValuesWithAValueAndClosesAOneSidedRange)
{
    struct Case
    {
        ChartValues values;
        int start, count;
        double min, max;
    };
    const double MAXD = std::numeric_limits<double>::max();
    const Case cases[] = {
        {{3, 2, 1}, 0, 3, 1, 3},
        {{7}, 0, 1, 7, 7},
        {{NaN, NaN}, 0, 2, MAXD, -MAXD}, // a fresh range stays fresh
        {{9, 4, NaN, 6, 1}, 1, 3, 4, 6}, // only start .. start+count-1
        {{5, 6}, 0, 10, 5, 6},           // a count past the end is cut
        {{4, 1, 7}, -2, 5, 1, 7},        // a start before the first value
        // Gaps and extremes in every place of a long run and its tail.
        {{NaN, 5, 2, NaN, 8, 3, NaN, NaN, 1, 4, 9}, 0, 11, 1, 9},
        {{NaN, -5, 2, NaN, 8, 3, NaN, 12, 1, 4, 9, NaN}, 1, 9, -5, 12},
    };
    for (const Case &c : cases) {
        MinMax m;
        ChartCalc::calcMinMaxFromMinMax(&c.values, m, c.start, c.count);
        EXPECT_EQ(m.min, c.min);
        EXPECT_EQ(m.max, c.max);
    }
    // Widening a range set before (a fixed pane range) keeps its bounds.
    MinMax fixed{0, 100};
    const ChartValues inside{20, 30};
    ChartCalc::calcMinMaxFromMinMax(&inside, fixed, 0, 2);
    EXPECT_EQ(fixed.min, 0);
    EXPECT_EQ(fixed.max, 100);
    // No values: nothing changes; a new range is made only from values.
    ChartCalc::calcMinMaxFromMinMax(nullptr, fixed, 0, 5);
    EXPECT_EQ(fixed.max, 100);
    EXPECT_FALSE(ChartCalc::calcMinMax(nullptr, 0, 1));
    const ChartValues one{2.5};
    EXPECT_EQ(ChartCalc::calcMinMax(&one, 0, 1)->max, 2.5);
}

TEST(ChartArrayUtilities, EntryZeroIsTakenUntested)
{
    EXPECT_TRUE(std::isnan(ChartCalc::minOfArray({NaN, 2, 1}, 3)));
    EXPECT_EQ(ChartCalc::minOfArray({2, NaN, 1}, 3), 1);
    EXPECT_EQ(ChartCalc::maxOfArray({2, NaN, 5, 3}, 4), 5);
    EXPECT_EQ(ChartCalc::maxOfArray({2, 9}, 0), 2);
    EXPECT_EQ(ChartCalc::sumOfArray({1, NaN, 2.5}, 3), 3.5);
    EXPECT_EQ(ChartCalc::sumOfArray({1, 2}, 0), 0);
}

TEST(SimpleMovingAverage, MeanOfTheClosesOfTheBarsInTheWindow)
{
    struct Case
    {
        const char *what;
        ChartSlots series;
        int period, start, count;
        Expected expected;
    };
    const Case cases[] = {
        // Closes 1..5 behind one empty future slot.
        {"period 3", closesOf({1, 2, 3, 4, 5}, 1), 3, 0, 6, {{1, 4}, {2, 3}, {3, 2}}},
        {"windowed", closesOf({1, 2, 3, 4, 5}, 1), 3, 2, 3, {{0, 3}, {1, 2}}},
        {"one bar, period 1", closesOf({7}), 1, 0, 1, {{0, 7}}},
        {"one bar, period 2", closesOf({7}), 2, 0, 1, {}},
        // An empty slot inside a window neither adds nor counts.
        {"gap",
         ChartSlots{CandleData(10, 10, 10, 10, 0), std::nullopt, CandleData(20, 20, 20, 20, 0)},
         3,
         0,
         3,
         {{0, 15}}},
    };
    for (const Case &c : cases)
        expectLine(ChartCalc::calcPeriodLine(c.series, c.period, c.start, c.count), size_t(c.count), c.expected,
                   c.what);
}

// A close that is not finite gives the windows holding it what a sum of
// them gives (an infinity, or no value for a NaN or both infinities); the
// windows after it has left have their means again.
TEST(SimpleMovingAverage, ACloseThatIsNotFiniteSpoilsOnlyTheWindowsHoldingIt)
{
    const double inf = std::numeric_limits<double>::infinity();
    auto same = [](double got, double want) {
        if (std::isnan(want) || std::isinf(want))
            return std::isnan(want) ? std::isnan(got) : got == want;
        return std::abs(got - want) <= 1e-9 * std::max(1.0, std::abs(want));
    };
    struct Case
    {
        const char *what;
        std::initializer_list<double> oldestFirst;
        std::vector<double> newestFirst; // period 2
    };
    const Case cases[] = {
        {"infinity", {1, 2, inf, 4, 5, 6, 7}, {6.5, 5.5, 4.5, inf, inf, 1.5, NaN}},
        {"not a number", {1, 2, NaN, 4, 5, 6, 7}, {6.5, 5.5, 4.5, NaN, NaN, 1.5, NaN}},
        {"both infinities", {1, inf, -inf, 4, 5}, {4.5, -inf, NaN, inf, NaN}},
    };
    for (const Case &c : cases) {
        const ChartSlots s = closesOf(c.oldestFirst);
        const ChartValues line = ChartCalc::calcPeriodLine(s, 2, 0, int(s.size()));
        ASSERT_EQ(line.size(), c.newestFirst.size()) << c.what;
        for (size_t i = 0; i < line.size(); ++i)
            EXPECT_TRUE(same(line[i], c.newestFirst[i])) << c.what << " index " << i << " holds " << line[i];
    }
    // A long series: the running sum comes back to each window's own mean
    // once the infinity has left, through the sums made afresh now and then.
    ChartSlots s;
    for (int i = 0; i < 5000; ++i)
        s.append(CandleData(0, 0, 0, i == 2500 ? inf : 100 + (i % 7) * 0.25, 0));
    const int p = 21;
    const ChartValues line = ChartCalc::calcPeriodLine(s, p, 0, int(s.size()));
    for (int k = 0; k + p <= int(s.size()); ++k) {
        double sum = 0;
        for (int j = k; j < k + p; ++j)
            sum += s[j]->close;
        EXPECT_TRUE(same(line[size_t(k)], sum / p)) << "index " << k << " holds " << line[size_t(k)];
    }
}

TEST(ExponentialMovingAverage, SeededWithTheMeanOfTheOldestCloses)
{
    for (auto calc : {ChartCalc::calcEMA, ChartCalc::calcGMMA}) {
        expectLines(
            {
                // Seed (3 + 2 + 1) / 3 = 2 at the close 3, then (4 - 2) x 0.5 + 2.
                {"period 3", closesOf({1, 2, 3, 4}), 3, {{1, 2}, {0, 3}}},
                {"empty future slot", closesOf({1, 2, 3, 4}, 1), 3, {{2, 2}, {1, 3}}},
                // alpha 2/3: (5 - 2) x 2/3 + 2 = 4
                {"period 2", closesOf({1, 3, 5}), 2, {{1, 2}, {0, 4}}},
                {"longer than the bars", closesOf({1, 2}, 2), 3, {}},
                {"one bar, period 2", closesOf({7}), 2, {}},
            },
            [calc](const ChartSlots &s, int p) { return calc(s, p, 0, int(s.size())); });
    }
}

// The seven lines of a Bollinger result at one index: mean, then A, B and C
// upper and lower.
void expectBollingerAt(const BollingerData &d, int i, double mean, double sigma, const double k[3])
{
    EXPECT_NEAR(d.stdPoints[size_t(i)], mean, 1e-9) << "index " << i;
    const ChartValues *upper[] = {&d.preA1Points, &d.preB1Points, &d.preC1Points};
    const ChartValues *lower[] = {&d.preA2Points, &d.preB2Points, &d.preC2Points};
    for (int b = 0; b < 3; ++b) {
        EXPECT_NEAR((*upper[b])[size_t(i)], mean + k[b] * sigma, 1e-9) << "index " << i << " band " << b;
        EXPECT_NEAR((*lower[b])[size_t(i)], mean - k[b] * sigma, 1e-9) << "index " << i << " band " << b;
    }
}

std::vector<const ChartValues *> linesOf(const BollingerData &d)
{
    return {&d.stdPoints,   &d.preA1Points, &d.preA2Points, &d.preB1Points,
            &d.preB2Points, &d.preC1Points, &d.preC2Points};
}

// Indexes with a value in every one of the seven lines (they agree).
std::vector<int> valuedIndexes(const BollingerData &d)
{
    std::vector<int> out;
    for (size_t i = 0; i < d.stdPoints.size(); ++i) {
        const bool has = !std::isnan(d.stdPoints[i]);
        for (const ChartValues *line : linesOf(d))
            EXPECT_EQ(!std::isnan((*line)[i]), has) << "index " << i;
        if (has)
            out.push_back(int(i));
    }
    return out;
}

TEST(BollingerBands, MeanAndSampleDeviationOverTheWindow)
{
    const double k[3] = {1, 2, 3};
    {
        // Closes 1, 3, 5, period 2: means 4 and 2, sigma sqrt(2) each.
        const BollingerData d = ChartCalc::calcBollinger(closesOf({1, 3, 5}), 2, 1, 2, 3, false);
        EXPECT_EQ(valuedIndexes(d), (std::vector<int>{0, 1}));
        expectBollingerAt(d, 0, 4, std::sqrt(2.0), k);
        expectBollingerAt(d, 1, 2, std::sqrt(2.0), k);
    }
    {
        // Two equal closes: sigma 0, every line at the close.
        const BollingerData d = ChartCalc::calcBollinger(closesOf({5, 5}), 2, 1, 2, 3, false);
        EXPECT_EQ(valuedIndexes(d), (std::vector<int>{0}));
        expectBollingerAt(d, 0, 5, 0, k);
    }
    {
        // One empty slot in front: nothing for it without the cover.
        const BollingerData d = ChartCalc::calcBollinger(closesOf({1, 3, 5}, 1), 2, 1, 2, 3, false);
        EXPECT_EQ(valuedIndexes(d), (std::vector<int>{1, 2}));
    }
}

TEST(BollingerBands, CoverExtendsTheNewestCloseIntoTheFutureArea)
{
    const double k[3] = {1, 2, 3};
    // Four empty slots, closes 1, 3, 5 (first bar at 4), period 3.
    const BollingerData d = ChartCalc::calcBollinger(closesOf({1, 3, 5}, 4), 3, 1, 2, 3, true);
    EXPECT_EQ(valuedIndexes(d), (std::vector<int>{1, 2, 3, 4}));
    expectBollingerAt(d, 1, 5, 0, k); // e - p and e - p + 1: the newest close itself
    expectBollingerAt(d, 2, 5, 0, k);
    // Window 5 (standing in), 5, 3: mean 13/3, sigma sqrt(4/3).
    expectBollingerAt(d, 3, 13.0 / 3, std::sqrt(4.0 / 3), k);
    // Window 5, 3, 1: mean 3, sigma 2.
    expectBollingerAt(d, 4, 3, 2, k);
}

TEST(BollingerBands, CoverOnAShortSeriesStartsAtIndexZero)
{
    const double k[3] = {1, 2, 3};
    // One empty slot where the period wants three: nothing is written before
    // index 0, and index 0 is the window 5 (standing in), 5, 3.
    for (int empty : {0, 1}) {
        const BollingerData d = ChartCalc::calcBollinger(closesOf({1, 3, 5}, empty), 3, 1, 2, 3, true);
        ASSERT_EQ(d.stdPoints.size(), size_t(3 + empty));
        if (empty == 1)
            expectBollingerAt(d, 0, 13.0 / 3, std::sqrt(4.0 / 3), k);
        else
            expectBollingerAt(d, 0, 3, 2, k);
    }
}

TEST(BollingerBands, PeriodOneHasTheMiddleLineOnly)
{
    for (const bool cover : {false, true}) {
        const BollingerData d = ChartCalc::calcBollinger(closesOf({2, 4}, 1), 1, 1, 2, 3, cover);
        expectLine(d.stdPoints, 3, cover ? Expected{{0, 4}, {1, 4}, {2, 2}} : Expected{{1, 4}, {2, 2}});
        for (const ChartValues *line : linesOf(d))
            if (line != &d.stdPoints) {
                EXPECT_TRUE(allNoValue(*line));
            }
    }
}

TEST(SuperBollinger, SigmaBandsAndTheLaggingClose)
{
    const SuperBollingerData d = ChartCalc::calcSuperBollingerData(closesOf({1, 2, 3, 4, 5}), 2, 3);
    ASSERT_TRUE(d.bollingerLines);
    // Closes 5, 4 at index 0: mean 4.5, sigma sqrt(0.5); bands at 1, 2, 3 sigma.
    const double k[3] = {1, 2, 3};
    expectBollingerAt(*d.bollingerLines, 0, 4.5, std::sqrt(0.5), k);
    // The close drawn two slots back in time.
    expectLine(d.arrIchikouLine, 5, {{2, 5}, {3, 4}, {4, 3}});
    // Behind empty slots the entries that would take them have none.
    expectLine(ChartCalc::calcSuperBollingerData(closesOf({1, 2, 3}, 2), 2, 3).arrIchikouLine, 5, {{4, 3}});
}

TEST(Envelope, PercentagesAroundTheMean)
{
    // Closes 190, 210: mean 200; 1 % gives 202 and 198, 3 % 206 and 194.
    const ENVELOPData d = ChartCalc::calcENVELOP(closesOf({190, 210}, 1), 0, 3, 2, 1, 3);
    expectLine(d.stdPoints, 3, {{1, 200}});
    expectLine(d.preAUpPoints, 3, {{1, 202}});
    expectLine(d.preADownPoints, 3, {{1, 198}});
    expectLine(d.preBUpPoints, 3, {{1, 206}});
    expectLine(d.preBDownPoints, 3, {{1, 194}});
    // Windowed: entry 0 belongs to the slot `start`.
    expectLine(ChartCalc::calcENVELOP(closesOf({190, 210, 230}), 1, 2, 2, 1, 3).stdPoints, 2, {{0, 200}});
}

TEST(ChartCalcDates, NoDateGivesTheEmptyText)
{
    EXPECT_EQ(ChartCalc::dateToString(std::nullopt, QStringLiteral("yyyy/MM/dd")), QString(""));
    EXPECT_EQ(ChartCalc::dateToString(QDateTime(QDate(2024, 3, 5), QTime(9, 30)), QStringLiteral("yyyy/MM/dd HH:mm")),
              QStringLiteral("2024/03/05 09:30"));
}

} // namespace
