// Turning points on fixed series, and the codes and copies of the series
// they are marked on.
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "chartmodel/bars/ChartDataProvider.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/ChartTestSupport.h"

namespace {

struct HighLow
{
    double high;
    double low;
};

// Bars from (high, low) pairs given oldest first; index 0 the newest.
QList<CandleData> barsOldestFirst(const std::vector<HighLow> &values)
{
    QList<CandleData> bars;
    for (const HighLow &v : values)
        bars.prepend(CandleData(v.low, v.high, v.low, v.high, 0));
    return bars;
}

// "H", "L", "B" (both) or "." per bar, oldest first.
QString marksOldestFirst(const QList<CandleData> &bars)
{
    QString marks;
    for (qsizetype i = bars.size() - 1; i >= 0; --i) {
        const CandleData &b = bars.at(i);
        marks += b.highTurningPoint && b.lowTurningPoint ? u'B'
            : b.highTurningPoint                         ? u'H'
            : b.lowTurningPoint                          ? u'L'
                                                         : u'.';
    }
    return marks;
}

} // namespace

TEST(ChartTurningPointsTest, ExtremesOfTheirWindowConfirmedAndAlternating)
{
    // Thirty bars, oldest first. The window pass marks a low at 20 (97, a new
    // low), one at 22 (95) and a high at 25 (110); 24 equals 22's low and is
    // not marked; 20 loses its mark to the lower low of 22 within five bars;
    // 22 keeps its mark though 24 equals it.
    std::vector<HighLow> values(20, {102, 100});
    values.insert(
        values.end(),
        {{99, 97}, {101, 99}, {97, 95}, {100, 98}, {97, 95}, {110, 99}, {102, 100}, {101, 99}, {102, 100}, {102, 100}});
    QList<CandleData> bars = barsOldestFirst(values);
    bars[3].highTurningPoint = true; // stale marks are cleared first
    ChartDataProvider::getDataProvider()->calcTurningPoint(bars, 9);
    EXPECT_EQ(marksOldestFirst(bars), QStringLiteral("....................") + QStringLiteral("..L..H...."));

    // Fewer than 21 bars get no marks at all.
    QList<CandleData> short20 = barsOldestFirst(std::vector<HighLow>(values.end() - 20, values.end()));
    ChartDataProvider::getDataProvider()->calcTurningPoint(short20, 9);
    EXPECT_EQ(marksOldestFirst(short20), QString(20, u'.'));
}

TEST(ChartTurningPointsTest, AlternationKeepsTheMostExtremeOfEachRun)
{
    struct Mark
    {
        char kind; // H, L, B or .
        double high;
        double low;
    };
    struct Case
    {
        const char *name;
        std::vector<Mark> oldestFirst;
        const char *expected;
    } cases[] = {
        {"two highs without a low between: the higher", {{'H', 105, 0}, {'.', 0, 0}, {'H', 108, 0}}, "..H"},
        {"two equal highs: the older", {{'H', 108, 0}, {'H', 108, 0}}, "H."},
        {"a high, then two lows: the lower low", {{'H', 110, 100}, {'L', 0, 95}, {'L', 0, 93}}, "H.L"},
        {"a higher low after a low is dropped; then a high", {{'L', 0, 95}, {'L', 0, 96}, {'H', 110, 0}}, "L.H"},
        {"both marks on the first marked bar: none", {{'B', 110, 90}, {'H', 111, 0}}, ".H"},
        {"after a high, both marks and no higher high: the low stays", {{'H', 110, 0}, {'B', 105, 95}}, "HL"},
    };
    for (const Case &c : cases) {
        QList<CandleData> bars;
        for (const Mark &m : c.oldestFirst) {
            CandleData bar(m.low, m.high, 0, 0, 0);
            bar.highTurningPoint = m.kind == 'H' || m.kind == 'B';
            bar.lowTurningPoint = m.kind == 'L' || m.kind == 'B';
            bars.prepend(bar);
        }
        ChartDataProvider::getDataProvider()->turningPointLogicSettlement(bars);
        EXPECT_EQ(marksOldestFirst(bars), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(ChartTurningPointsTest, RangeTestsLookAtTheHalfOpenRange)
{
    const QList<CandleData> bars = barsOldestFirst({{103, 99}, {102, 98}, {101, 100}});
    ChartDataProvider *p = ChartDataProvider::getDataProvider();
    EXPECT_TRUE(p->isLowestInRangeStart(0, 2, 98, bars));
    EXPECT_FALSE(p->isLowestInRangeStart(0, 2, 98.5, bars));
    EXPECT_TRUE(p->isLowestInRangeStart(0, 0, 0, bars));
    EXPECT_TRUE(p->isHighestInRangeStart(0, 2, 102, bars));
    EXPECT_FALSE(p->isHighestInRangeStart(1, 3, 102.5, bars));
    EXPECT_TRUE(p->isHighestInRangeStart(0, 50, 103, bars)); // an end past the list
}

TEST(ChartSeriesTest, IntervalTextAndBarLengthAgree)
{
    for (int code = 0; code <= 15; ++code) {
        const OptionalText minutes = ChartDataProvider::chartTypeToAshi(code);
        const double length = ChartUtils::getRecentIntervalFromAshi(code);
        EXPECT_EQ(minutes.has_value(), code >= 2 && code <= 14) << code;
        EXPECT_EQ(length, minutes ? minutes->toDouble() * 60 : 0.0) << code;
    }
    EXPECT_EQ(ChartDataProvider::chartTypeToAshi(9), QStringLiteral("43200"));
    EXPECT_EQ(ChartDataProvider::seriesKey(QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("9")),
              QStringLiteral("12 3 9"));
}

TEST(ChartSeriesTest, CopiesAreDeepAndHaveLocksOfTheirOwn)
{
    ChartSavedData source;
    CandleData bar(99, 101, 100, 100.5, tokyo("2026.01.13.10.00.00"));
    bar.sDate = QStringLiteral("10:00");
    source.dataArrayChart = {bar, bar};
    const std::shared_ptr<ChartSavedData> empty = source.copy();
    EXPECT_TRUE(empty->cachedRate.isEmpty());
    EXPECT_FALSE(empty->isFirstCaculatedData);

    source.cachedRate = {rateRow("2026.01.13.10.00.01", 100.6, 100.58)};
    source.isFirstCaculatedData = true;
    const std::shared_ptr<ChartSavedData> copy = source.copy();
    EXPECT_TRUE(copy->isFirstCaculatedData);
    ASSERT_EQ(copy->cachedRate.size(), 1);
    copy->dataArrayChart.first().close = 1;
    copy->dataArrayChart.removeLast();
    copy->cachedRate.clear();
    ASSERT_EQ(source.dataArrayChart.size(), 2);
    EXPECT_EQ(source.dataArrayChart.first().close, 100.5);
    EXPECT_EQ(source.cachedRate.size(), 1);
    EXPECT_EQ(copy->dataArrayChart.first().sDate, QStringLiteral("10:00"));

    // The copy's lock is free while another thread holds the source's.
    platform::Locker held(source.chartSavedDataForSync);
    bool copyLockFree = false;
    std::thread other([&] {
        copyLockFree = copy->chartSavedDataForSync.try_lock();
        if (copyLockFree)
            copy->chartSavedDataForSync.unlock();
    });
    other.join();
    EXPECT_TRUE(copyLockFree);
}
