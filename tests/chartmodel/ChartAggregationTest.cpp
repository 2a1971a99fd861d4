// Pushed rates folded into cached series: a table of rate sequences and the
// bars they leave, for several intervals and price sides; the replay of the
// rates kept while a series loaded; copies that stay consistent while rates
// arrive.
#include <gtest/gtest.h>
#include <QStringList>
#include <thread>
#include <vector>
#include "chartmodel/model/ChartModel.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/ChartTestSupport.h"
#include "calculation/Calculation.h"
#include "push/chart/ChartFeed.h"

namespace {

// One row of a series in the tables, with prices in the order open, high, low, close.
struct Bar
{
    const char *start;
    double open, high, low, close;
    // In the cases below this is 1 on a bar just opened by a rate and goes to 0 once a later rate
    // changes the bar.
    int fixedFlag = 0;
    // 1 marks a bar closed to further rates. The newest bar normally has 0, and opening the next
    // bar sets it.
    int fakeFixedFlag = 0;
};

struct Rate
{
    const char *time;
    double price; // the series' side; the other side 0.02 away
};

struct FoldCase
{
    const char *name;
    int chartType;
    int makingType;          // 4 ask or 5 bid
    std::vector<Bar> before; // newest first
    std::vector<Rate> rates;
    // The bars expected after all the rates, newest first like before. Day, week and month bars
    // opened by a rate start at the minute of that rate: 07:00:20 gives 07:00:00, and 07:01:30 in
    // the month case gives 07:01:00.
    std::vector<Bar> after;
    // The business day that ChartUtils is given while the case runs. Cases set in other weeks or
    // months name their own.
    const char *businessDay = "2026.01.13";
};

// Builds both the starting series and the expected one, so the end of each bar follows the same
// rule, start plus length, on both sides of the comparison.
QList<CandleData> barsOf(const std::vector<Bar> &bars, double length)
{
    QList<CandleData> list;
    for (const Bar &b : bars) {
        // The constructor takes low, high, open, close, which is not the order of Bar. All four
        // are doubles, so a swap would compile without complaint.
        CandleData bar(b.low, b.high, b.open, b.close, tokyo(b.start));
        bar.dateMax = bar.date + length;
        bar.fixedFlag = b.fixedFlag;
        bar.fakeFixedFlag = b.fakeFixedFlag;
        list.append(bar);
    }
    return list;
}

// Installs the business-day provider for the length of a scope. The provider is state shared
// through ChartUtils, so the destructor puts an empty one in its place and later cases do not
// inherit these days.
class BusinessDays
{
public:
    explicit BusinessDays(const char *first)
    {
        const QStringList days{QString::fromLatin1(first)};
        // The list is captured by value because the provider is called after this constructor has
        // returned and its local list is gone.
        ChartUtils::setBusinessDayListProvider([days] { return days; });
    }
    ~BusinessDays() { ChartUtils::setBusinessDayListProvider({}); }
};

// Intraday starts count in whole bar lengths from the newest bar: a rate at 10:17:30 after a 10:00
// five-minute bar is three lengths on and opens 10:15, and 16:30 after an 08:00 four-hour bar
// opens 16:00. A late rate rewrites two bars: 99.7 at 09:59:59 lifts the 09:55 bar's high from
// 99.6 to 99.7 and becomes its close, and the 10:00 bar restarts with 99.7 as all four prices.
const FoldCase kFoldCases[] = {
    {"5 min: rates inside the newest bar widen it and become its close",
     3,
     4,
     {{"2026.01.13.10.00.00", 100.0, 100.0, 100.0, 100.0, 1}},
     {{"2026.01.13.10.01.00", 101.0}, {"2026.01.13.10.02.30", 99.5}, {"2026.01.13.10.04.59", 100.5}},
     {{"2026.01.13.10.00.00", 100.0, 101.0, 99.5, 100.5}}},
    {"5 min: a rate one bar length after the start opens the next bar and closes this one",
     3,
     4,
     {{"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1}},
     {{"2026.01.13.10.05.00", 100.3}},
     {{"2026.01.13.10.05.00", 100.3, 100.3, 100.3, 100.3, 1},
      {"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1, 0, 1}}},
    {"5 min: after a gap the new bar is the one holding the rate, none for the gap",
     3,
     4,
     {{"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1}},
     {{"2026.01.13.10.17.30", 100.4}, {"2026.01.13.10.19.00", 100.6}},
     {{"2026.01.13.10.15.00", 100.4, 100.6, 100.4, 100.6}, {"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1, 0, 1}}},
    {"bid: a rate at the newest bar's close leaves the bar as it was",
     3,
     5,
     {{"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1, 1}},
     {{"2026.01.13.10.03.00", 100.1}},
     {{"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1, 1}}},
    {"a newest bar already closed takes no rates",
     3,
     4,
     {{"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1, 1, 1}},
     {{"2026.01.13.10.03.00", 101.0}},
     {{"2026.01.13.10.00.00", 100.0, 100.2, 99.9, 100.1, 1, 1}}},
    {"a late rate closes the bar before and the newest bar starts again from it",
     3,
     4,
     {{"2026.01.13.10.00.00", 100.0, 100.5, 99.8, 100.2}, {"2026.01.13.09.55.00", 99.0, 99.6, 98.9, 99.5, 1, 1}},
     {{"2026.01.13.09.59.59", 99.7}},
     {{"2026.01.13.10.00.00", 99.7, 99.7, 99.7, 99.7}, {"2026.01.13.09.55.00", 99.0, 99.7, 98.9, 99.7, 1}}},
    {"a late rate with no bar before is dropped",
     3,
     4,
     {{"2026.01.13.10.00.00", 100.0, 100.5, 99.8, 100.2}},
     {{"2026.01.13.09.59.59", 99.7}},
     {{"2026.01.13.10.00.00", 100.0, 100.5, 99.8, 100.2}}},
    {"1 min: the last second stays in the bar, the next minute opens one",
     2,
     5,
     {{"2026.01.13.10.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.13.10.00.59", 100.2}, {"2026.01.13.10.01.00", 100.1}},
     {{"2026.01.13.10.01.00", 100.1, 100.1, 100.1, 100.1, 1},
      {"2026.01.13.10.00.00", 100.0, 100.2, 100.0, 100.2, 0, 1}}},
    {"60 min: the next hour",
     6,
     4,
     {{"2026.01.13.10.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.13.10.59.59", 99.0}, {"2026.01.13.11.00.00", 99.5}},
     {{"2026.01.13.11.00.00", 99.5, 99.5, 99.5, 99.5, 1}, {"2026.01.13.10.00.00", 100.0, 100.0, 99.0, 99.0, 0, 1}}},
    {"4 hours: the new bar keeps to the newest bar's grid",
     12,
     4,
     {{"2026.01.13.08.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.13.16.30.00", 101.0}},
     {{"2026.01.13.16.00.00", 101.0, 101.0, 101.0, 101.0, 1},
      {"2026.01.13.08.00.00", 100.0, 100.0, 100.0, 100.0, 0, 1}}},
    {"day: rates until the next trading-day start (07:00) stay in the day bar",
     7,
     4,
     {{"2026.01.13.07.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.13.23.00.00", 100.8}, {"2026.01.14.06.59.59", 100.4}},
     {{"2026.01.13.07.00.00", 100.0, 100.8, 100.0, 100.4}}},
    {"day: the first rate of the next trading day opens a day bar, though the business day read at login is older",
     7,
     4,
     {{"2026.01.13.07.00.00", 100.0, 100.8, 100.0, 100.4}},
     {{"2026.01.14.07.00.20", 100.5}, {"2026.01.14.09.00.00", 100.9}},
     {{"2026.01.14.07.00.00", 100.5, 100.9, 100.5, 100.9}, {"2026.01.13.07.00.00", 100.0, 100.8, 100.0, 100.4, 0, 1}}},
    {"day in US summer time: the trading day starts at 06:00",
     7,
     5,
     {{"2026.07.14.06.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.07.15.05.59.00", 100.3}, {"2026.07.15.06.00.05", 100.2}},
     {{"2026.07.15.06.00.00", 100.2, 100.2, 100.2, 100.2, 1},
      {"2026.07.14.06.00.00", 100.0, 100.3, 100.0, 100.3, 0, 1}},
     "2026.07.14"},
    {"day: a bar dated on a Saturday takes the rates of the Monday after it",
     7,
     4,
     {{"2026.01.17.07.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.19.09.00.00", 100.6}},
     {{"2026.01.17.07.00.00", 100.0, 100.6, 100.0, 100.6}},
     "2026.01.19"},
    {"day: a rate of the trading day before the newest bar's changes nothing",
     7,
     4,
     {{"2026.01.14.07.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.14.03.00.00", 101.0}},
     {{"2026.01.14.07.00.00", 100.0, 100.0, 100.0, 100.0}}},
    {"week: the whole week up to Saturday morning, then Monday's trading-day start",
     8,
     4,
     {{"2026.01.12.07.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.16.20.00.00", 101.0}, {"2026.01.17.06.30.00", 100.7}, {"2026.01.19.07.00.05", 100.9}},
     {{"2026.01.19.07.00.00", 100.9, 100.9, 100.9, 100.9, 1},
      {"2026.01.12.07.00.00", 100.0, 101.0, 100.0, 100.7, 0, 1}},
     "2026.01.12"},
    {"month: the month's last trading day, then the first trading day of the next",
     9,
     4,
     {{"2026.01.01.07.00.00", 100.0, 100.0, 100.0, 100.0}},
     {{"2026.01.30.12.00.00", 99.0}, {"2026.02.02.07.01.30", 99.4}},
     {{"2026.02.02.07.01.00", 99.4, 99.4, 99.4, 99.4, 1}, {"2026.01.01.07.00.00", 100.0, 100.0, 99.0, 99.0, 0, 1}},
     "2026.01.05"},
};

} // namespace

TEST(ChartAggregationTest, RateSequencesMakeTheseBars)
{
    for (const FoldCase &c : kFoldCases) {
        SCOPED_TRACE(c.name);
        // Lives until the end of the loop body, so it covers the folds of this case and is cleared
        // before the next one installs its own day.
        const BusinessDays businessDays(c.businessDay);
        const double length = ChartUtils::getRecentIntervalFromAshi(c.chartType);
        ChartSavedData series;
        series.dataArrayChart = barsOf(c.before, length);
        const QString bidAsk = QString::number(c.makingType);
        const QString ashi = QString::number(c.chartType);
        for (const Rate &r : c.rates) {
            // The listed price goes to the side the series is made from and the other side is 0.02
            // away: for type 4 the ask is the price and the bid lies below it. A fold that read
            // the wrong side would miss the expected bars by 0.02.
            const double ask = c.makingType == 4 ? r.price : r.price + 0.02;
            const double bid = c.makingType == 5 ? r.price : r.price - 0.02;
            // The series' lock object goes along with its bars, since the fold changes the list in
            // place.
            ChartUtils::processingRate(rateRow(r.time, ask, bid), series.dataArrayChart, series.chartSavedDataForSync,
                                       bidAsk, ashi);
        }
        const QList<CandleData> expected = barsOf(c.after, length);
        // The loop indexes the actual list by the expected size, so a difference in size must stop
        // here.
        ASSERT_EQ(series.dataArrayChart.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const CandleData &bar = series.dataArrayChart.at(i);
            // Compared as text so that a failure shows readable times in place of second counts.
            EXPECT_EQ(serverText(bar.date), serverText(expected.at(i).date));
            EXPECT_EQ(bar.dateMax, expected.at(i).dateMax);
            EXPECT_DOUBLE_EQ(bar.open, expected.at(i).open);
            EXPECT_DOUBLE_EQ(bar.high, expected.at(i).high);
            EXPECT_DOUBLE_EQ(bar.low, expected.at(i).low);
            EXPECT_DOUBLE_EQ(bar.close, expected.at(i).close);
            EXPECT_EQ(bar.fixedFlag, expected.at(i).fixedFlag);
            EXPECT_EQ(bar.fakeFixedFlag, expected.at(i).fakeFixedFlag);
        }
    }
}

// A series' interval and price codes are the numbers QString::toInt reads
// in them, however they are written; a code out of range folds nothing.
TEST(ChartAggregationTest, SeriesCodesAreReadAsNumbers)
{
    // Surrounding spaces, a plus sign and leading zeros are accepted by toInt, while "3x", "1 3",
    // "a" and an empty string give 0. As a price code, 5 selects the bid and the other codes
    // listed select the ask; as an interval, 0 and 15 fold nothing.
    const struct
    {
        const char *ashi;
        const char *bidAsk;
        // The three possible values tell the outcomes apart: 99.98 is the bid, 100.02 the ask, and
        // 99.0 the bar left as it was.
        double close; // of the 5-minute bar after a rate of ask 100.02, bid 99.98
    } cases[] = {
        {"3", "5", 99.98},  {"03", "05", 99.98}, {" 3", "5 ", 99.98}, {"+3", "+5", 99.98}, {"3", "4", 100.02},
        {"3", "x", 100.02}, {"3", "", 100.02},   {"3", "50", 100.02}, {"3x", "5", 99.0},   {"", "5", 99.0},
        {"15", "5", 99.0},  {"0", "5", 99.0},    {"1 3", "5", 99.0},  {"a", "5", 99.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.ashi), QLatin1String(c.bidAsk)).toStdString());
        ChartSavedData series;
        CandleData bar(99.0, 99.0, 99.0, 99.0, tokyo("2026.01.13.10.00.00"));
        bar.dateMax = bar.date + 300;
        series.dataArrayChart.append(bar);
        ChartUtils::processingRate(rateRow("2026.01.13.10.01.00", 100.02, 99.98), series.dataArrayChart,
                                   series.chartSavedDataForSync, QString::fromLatin1(c.bidAsk),
                                   QString::fromLatin1(c.ashi));
        // The rate lies inside the bar's five minutes, so no case may add a second bar, and the
        // close alone shows whether it was folded.
        ASSERT_EQ(series.dataArrayChart.size(), 1);
        EXPECT_DOUBLE_EQ(series.dataArrayChart.first().close, c.close);
    }
}

TEST(ChartAggregationTest, BidAndAskSeriesKeepBothSidesAndDrawTheMidpoints)
{
    ChartSavedData series;
    // The fields are set by name because the constructor takes a single set of four prices, while
    // this series needs bid, ask and midpoint sets.
    CandleData first;
    first.date = tokyo("2026.01.13.10.00.00");
    first.dateMax = first.date + 300;
    first.bidOpen = first.bidHigh = first.bidLow = first.bidClose = 100.0;
    first.askOpen = first.askHigh = first.askLow = first.askClose = 100.02;
    first.open = first.high = first.low = first.close = 100.01;
    first.sDate = QStringLiteral("10:00");
    series.dataArrayChart.append(first);
    // Price code 9 keeps both sides, and interval 3 is the five-minute bar.
    auto fold = [&](const char *time, double ask, double bid) {
        ChartUtils::processingRate(rateRow(time, ask, bid), series.dataArrayChart, series.chartSavedDataForSync,
                                   QStringLiteral("9"), QStringLiteral("3"));
    };
    // Raises both highs: bid 100.50 and ask 100.52, which make a midpoint high of 100.51.
    fold("2026.01.13.10.01.00", 100.52, 100.50);
    // Lowers both sides, bid to 99.78 and ask to 99.82, so the midpoint low and close become
    // 99.80. The spread goes from 0.02 to 0.04, so neither side can be worked out from the other.
    fold("2026.01.13.10.02.00", 99.82, 99.78); // the spread widened
    // The same rates again rebuild the bar with the same values.
    fold("2026.01.13.10.03.00", 99.82, 99.78);
    ASSERT_EQ(series.dataArrayChart.size(), 1);
    // A reference into the list. The fold at 10:05 puts a new bar in front, so the reference is
    // not used after that and the first bar is fetched afresh.
    const CandleData &bar = series.dataArrayChart.first();
    EXPECT_DOUBLE_EQ(bar.bidOpen, 100.0);
    EXPECT_DOUBLE_EQ(bar.bidHigh, 100.50);
    EXPECT_DOUBLE_EQ(bar.bidLow, 99.78);
    EXPECT_DOUBLE_EQ(bar.bidClose, 99.78);
    EXPECT_DOUBLE_EQ(bar.askHigh, 100.52);
    EXPECT_DOUBLE_EQ(bar.askLow, 99.82);
    // The drawn open stays the midpoint of the two opens, 100.01, because neither side's open
    // moves while the bar lasts.
    EXPECT_DOUBLE_EQ(bar.open, (100.0 + 100.02) / 2);
    EXPECT_DOUBLE_EQ(bar.high, (100.50 + 100.52) / 2);
    EXPECT_DOUBLE_EQ(bar.low, (99.78 + 99.82) / 2);
    EXPECT_DOUBLE_EQ(bar.close, (99.78 + 99.82) / 2);
    EXPECT_EQ(bar.fixedFlag, 0);
    EXPECT_EQ(bar.sDate, QStringLiteral("10:00")); // the same bar keeps its label

    fold("2026.01.13.10.05.00", 100.12, 100.10);
    ASSERT_EQ(series.dataArrayChart.size(), 2);
    const CandleData &opened = series.dataArrayChart.first();
    // The midpoint of 100.12 and 100.10. A bar opened by one rate starts each side's prices at
    // that rate.
    EXPECT_DOUBLE_EQ(opened.open, 100.11);
    EXPECT_DOUBLE_EQ(opened.bidLow, 100.10);
    EXPECT_DOUBLE_EQ(opened.askHigh, 100.12);
    // The label is empty on a newly opened bar; it is not taken over from the bar before.
    EXPECT_FALSE(opened.sDate);
}

TEST(ChartAggregationTest, TicksAddOneBarEachAndSeriesKeepTheNewestThousand)
{
    ChartSavedData ticks;
    const ChartTime start = tokyo("2026.01.13.10.00.00");
    CandleData loaded(100.0, 100.0, 100.0, 100.0, start);
    loaded.dateMax = start + 1;
    ticks.dataArrayChart.append(loaded);
    // One loaded bar and 1005 ticks make 1006 bars, six more than are kept. The loaded bar and
    // ticks 1 to 5 drop out, so the oldest left is tick 6 with a close of 100.006, and the newest
    // is tick 1005 with 101.005.
    for (int i = 1; i <= 1005; ++i) {
        // Two ticks share each second: every tick still makes a bar.
        const QString time = serverText(start + i / 2);
        ChartUtils::processingRate(rateRow(time, 100.0 + i * 0.001, 99.98), ticks.dataArrayChart,
                                   ticks.chartSavedDataForSync, QStringLiteral("4"), QStringLiteral("1"));
    }
    ASSERT_EQ(ticks.dataArrayChart.size(), 1000);
    // The prices come from a multiplication by 0.001, which is not exact in binary, hence the
    // small tolerance.
    EXPECT_NEAR(ticks.dataArrayChart.first().close, 101.005, 1e-9);
    EXPECT_EQ(ticks.dataArrayChart.first().dateMax, ticks.dataArrayChart.first().date + 1);
    EXPECT_EQ(ticks.dataArrayChart.first().fixedFlag, 1);
    EXPECT_NEAR(ticks.dataArrayChart.last().close, 100.006, 1e-9);

    // A full minute series: a new bar drops the oldest, an update keeps the count.
    ChartSavedData minutes;
    for (int i = 0; i < 1000; ++i) {
        // Newest first, each bar a minute earlier than the one before it in the list.
        CandleData bar(100.0, 100.0, 100.0, 100.0, start - 60.0 * i);
        bar.dateMax = bar.date + 60;
        // Only the newest bar is open. If it were marked closed, the rate at 10:00:30 would be
        // ignored and the update would go untested.
        bar.fakeFixedFlag = i == 0 ? 0 : 1;
        minutes.dataArrayChart.append(bar);
    }
    // Kept before the folds, because last() is another bar once the oldest has been dropped.
    const ChartTime oldest = minutes.dataArrayChart.last().date;
    auto fold = [&](const char *time) {
        ChartUtils::processingRate(rateRow(time, 100.5, 100.48), minutes.dataArrayChart, minutes.chartSavedDataForSync,
                                   QStringLiteral("4"), QStringLiteral("2"));
    };
    // Inside the newest minute: the bar is updated, nothing is added, and so nothing may be
    // dropped.
    fold("2026.01.13.10.00.30");
    ASSERT_EQ(minutes.dataArrayChart.size(), 1000);
    EXPECT_EQ(minutes.dataArrayChart.last().date, oldest);
    // The newest bar ends at 10:01:00 and that moment belongs to the next one. A bar is added, the
    // oldest goes, and last() moves on by 60 seconds.
    fold("2026.01.13.10.01.00");
    ASSERT_EQ(minutes.dataArrayChart.size(), 1000);
    EXPECT_EQ(minutes.dataArrayChart.last().date, oldest + 60);
    EXPECT_EQ(minutes.dataArrayChart.first().date, start + 60);
}

TEST(ChartAggregationTest, RatesWithoutTimeOrSeriesWithoutBarsChangeNothing)
{
    ChartSavedData series;
    // The series has no bar to measure from, so a rate with a good time still does not create the
    // first one. The bars have to be loaded beforehand.
    ChartUtils::processingRate(rateRow("2026.01.13.10.00.00", 100.0, 99.98), series.dataArrayChart,
                               series.chartSavedDataForSync, QStringLiteral("4"), QStringLiteral("3"));
    EXPECT_TRUE(series.dataArrayChart.isEmpty());

    CandleData bar(100.0, 100.0, 100.0, 100.0, tokyo("2026.01.13.10.00.00"));
    bar.dateMax = bar.date + 300;
    series.dataArrayChart.append(bar);
    // An empty time, a date without a time of day, and plain text. The price of 101.0 would raise
    // the bar's high if one of them were folded.
    for (const char *time : {"", "2026.01.13", "not a time"})
        ChartUtils::processingRate(rateRow(time, 101.0, 100.98), series.dataArrayChart, series.chartSavedDataForSync,
                                   QStringLiteral("4"), QStringLiteral("3"));
    // An unknown chart type code makes no bars either.
    ChartUtils::processingRate(rateRow("2026.01.13.10.30.00", 101.0, 100.98), series.dataArrayChart,
                               series.chartSavedDataForSync, QStringLiteral("4"), QStringLiteral("15"));
    // The 10:30 rate lies well past the end of this bar, so a size of 1 shows that type code 15
    // stopped it.
    ASSERT_EQ(series.dataArrayChart.size(), 1);
    EXPECT_DOUBLE_EQ(series.dataArrayChart.first().high, 100.0);
}

// The push calculation replays the rates kept during a load on the first
// rate after it, with that rate in its place in time: kept rates older than
// the newest bar are skipped, the rest apply in order.
TEST(ChartAggregationTest, KeptRatesReplayInTimeOrderOnTheNextPushedRate)
{
    // A feed with one five-minute bid series for symbol "1" and nothing for other symbols. The
    // series is held by shared_ptr, so the calculation changes the same object that the checks
    // read.
    class OneSeries final : public ChartModelFeed
    {
    public:
        std::shared_ptr<ChartSavedData> series = std::make_shared<ChartSavedData>();
        QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const override
        {
            if (symbolCode != u"1")
                return {};
            return {ChartPocket{QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("1 3 5"), series}};
        }
    } feed;
    CandleData bar(100.0, 100.0, 100.0, 100.0, tokyo("2026.01.13.10.00.00"));
    bar.dateMax = bar.date + 300;
    feed.series->dataArrayChart.append(bar);
    // If it were applied, this 90.0 would pull the low of a bar down to 90. The rows have an ask
    // of 0, which does not matter because the series is made from the bid.
    feed.series->cachedRate = {rateRow("2026.01.13.09.59.00", 0, 90.0), // before the newest bar: skipped
                               rateRow("2026.01.13.10.01.00", 0, 100.4), rateRow("2026.01.13.10.02.00", 0, 99.6),
                               rateRow("2026.01.13.10.04.00", 0, 100.3)};
    // Marks the series as just loaded. The next pushed rate replays the kept ones, then clears
    // this flag and the kept list, so the replay happens once.
    feed.series->isFirstCaculatedData = true;
    // The feed is installed by address and lives on this stack frame, so it has to be taken out
    // again at the end of the test.
    ChartFeed::install(&feed);
    DataProvider cache;
    Calculation calculation(&cache);

    // The first rate pushed after the load is the latest of all: it comes last.
    auto pushed = std::make_shared<PriceAndQuotationDtos>(*rateRow("2026.01.13.10.04.30", 0, 100.1));
    calculation.calculatingRatePushForChart(pushed);
    {
        // The block keeps this reference short-lived: the next pushed rate adds a bar to the list
        // it points into.
        const CandleData &newest = feed.series->dataArrayChart.first();
        EXPECT_FALSE(feed.series->isFirstCaculatedData);
        EXPECT_TRUE(feed.series->cachedRate.isEmpty());
        ASSERT_EQ(feed.series->dataArrayChart.size(), 1);
        EXPECT_DOUBLE_EQ(newest.open, 100.0);
        // The kept rates apply as 100.4, 99.6, 100.3 and the pushed 100.1 follows. That gives high
        // 100.4, low 99.6 and close 100.1; had the pushed rate gone first, the close would be
        // 100.3.
        EXPECT_DOUBLE_EQ(newest.high, 100.4);
        EXPECT_DOUBLE_EQ(newest.low, 99.6);
        EXPECT_DOUBLE_EQ(newest.close, 100.1);
    }
    // From then on each rate folds on its own.
    calculation.calculatingRatePushForChart(
        std::make_shared<PriceAndQuotationDtos>(*rateRow("2026.01.13.10.05.10", 0, 100.2)));
    // 10:05:10 is past the end of the 10:00 bar at 10:05:00, so this rate opens a second bar.
    EXPECT_EQ(feed.series->dataArrayChart.size(), 2);
    ChartFeed::install(nullptr);
}

// Every change of a stored series is made under its lock, the closing mark
// of the newest bar included: a copy taken while rates arrive always shows
// the newest bar open and every older bar closed.
TEST(ChartAggregationTest, CopiesTakenWhileRatesArriveAreNeverHalfDone)
{
    ChartSavedData series;
    const ChartTime start = tokyo("2026.01.13.10.00.00");
    CandleData bar(100.0, 100.0, 100.0, 100.0, start);
    bar.dateMax = start + 60;
    series.dataArrayChart.append(bar);

    // Atomic because one thread sets it while the other reads it in the loop condition.
    std::atomic<bool> done{false};
    std::thread push([&] {
        // One rate every 20 seconds makes three to a one-minute bar, so 20000 rates open 6666
        // bars. The copies therefore meet all the kinds of change: updates, new bars and, beyond
        // 1000, the dropping of the oldest.
        for (int i = 1; i <= 20000; ++i)
            ChartUtils::processingRate(rateRow(serverText(start + i * 20.0), 100.0 + (i % 7) * 0.01, 99.98),
                                       series.dataArrayChart, series.chartSavedDataForSync, QStringLiteral("4"),
                                       QStringLiteral("2"));
        done = true;
    });
    int copies = 0;
    int halfDone = 0;
    // The second condition gives at least one copy even when the pushing thread has finished
    // before the loop starts.
    while (!done || copies == 0) {
        // copy() has to take the same lock as the folds; otherwise it could read the list while a
        // bar is being put in front.
        const std::shared_ptr<ChartSavedData> copy = series.copy();
        ++copies;
        const QList<CandleData> &bars = copy->dataArrayChart;
        // Closing the newest bar and adding the next must happen under one hold of the lock.
        // Released between the two, a copy would find its first bar already closed. first() needs
        // no check for an empty list, as the series starts with a bar.
        if (bars.first().fakeFixedFlag != 0)
            ++halfDone;
        for (qsizetype i = 1; i < bars.size(); ++i)
            if (bars.at(i).fakeFixedFlag != 1)
                ++halfDone;
    }
    // The join comes before series is read directly below, because that read does not take the
    // lock.
    push.join();
    EXPECT_EQ(halfDone, 0) << "of " << copies << " copies";
    // Of the 6667 bars made in all, the newest thousand remain.
    EXPECT_EQ(series.dataArrayChart.size(), 1000);
}
