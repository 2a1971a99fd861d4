// The price pane's chart points: positions to times and prices and back,
// the magnet, re-anchoring of points right of the newest bar, the
// neighbouring bars, label dates; and the hit tests of bars, segments and
// overlay lines.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "ChartViewTestSupport.h"

namespace {

const ChartTime kNewest = tokyo("2026.01.13.10.00.00");

// The bars with `empty` empty slots in front (right of the newest bar).
ChartSlots withEmptySlots(ChartSlots bars, int empty)
{
    for (int i = 0; i < empty; ++i)
        bars.prepend(std::nullopt);
    return bars;
}

// The plot-relative centre of the slot that shows entry e.
double slotX(const ChartView &pane, qsizetype e)
{
    const ChartViewData &v = *pane.data();
    return (double(v.bars().unitStart()) + v.bars().unitCount() - 1 - double(e) + 0.5) * v.view().unitWidth;
}

ChartTime pointTime(const MyPointStruct &p)
{
    return p.date + kChartPointEpochOffset;
}

} // namespace

class ChartPaneMappingTest : public ChartPaneTest
{};

// A point keeps its bar as the bars move under it: the mapping found
// before a new bar (recomputed or only installed), a pushed rate or a
// moved interval end of the newest bar is never the one given after it.
TEST_F(ChartPaneMappingTest, PointsFollowTheirBarAsTheBarsMove)
{
    ChartSlots bars = withEmptySlots(makeBars(100, 150, 60, kNewest), 5);
    auto pane = makePane();
    loadPane(*pane, bars, 0, 50);
    const MyPointStruct anchor{bars[30]->date - kChartPointEpochOffset, 150, 0, 0, 0, -1};
    const double x = pane->points().getLocationFromMyPoint(anchor).x();
    EXPECT_NEAR(x, pane->data()->view().xChart + slotX(*pane, 30), 1e-9);
    EXPECT_EQ(pane->points().getLocationFromMyPoint(anchor).x(), x); // asked again
    // A pushed rate: the same slot.
    bars[5]->close += 0.01;
    pane->setCandleArr(bars);
    pane->recalc();
    EXPECT_EQ(pane->points().getLocationFromMyPoint(anchor).x(), x);
    // A new bar: one slot further left, installed with and without a recalc.
    const auto withNewBar = [](ChartSlots b) {
        CandleData next = *b[5];
        next.date += 3600;
        next.dateMax += 3600;
        b[4] = next;
        b.removeLast();
        b.prepend(std::nullopt);
        return b;
    };
    const double unit = pane->data()->view().unitWidth;
    for (const bool recomputed : {false, true}) {
        SCOPED_TRACE(recomputed ? "recomputed" : "installed only");
        auto other = makePane();
        loadPane(*other, bars, 0, 50);
        EXPECT_EQ(other->points().getLocationFromMyPoint(anchor).x(), x);
        other->setCandleArr(withNewBar(bars));
        if (recomputed)
            other->recalc();
        EXPECT_NEAR(other->points().getLocationFromMyPoint(anchor).x(), x - unit, 1e-9);
    }
}

TEST_F(ChartPaneMappingTest, PositionsBecomeChartPointsAndBack)
{
    // 5 empty slots, then 100 hourly bars; entry 5 is the newest bar.
    const ChartSlots bars = withEmptySlots(makeBars(100, 150, 60, kNewest), 5);
    auto pane = makePane();
    loadPane(*pane, bars, 0, 50);
    const ChartViewData &v = *pane->data();
    const double x0 = v.view().xChart;

    // Three slots right of the newest bar: a future point tied to it.
    const MyPointStruct future = pane->points().getMyPointFromPoint(QPointF(slotX(*pane, 2), 100));
    EXPECT_EQ(pointTime(future), kNewest + 10800);
    EXPECT_EQ(future.relateDate + kChartPointEpochOffset, kNewest);
    EXPECT_EQ(future.range, 3);
    EXPECT_EQ(future.ashi, 60);
    EXPECT_EQ(future.offset, 0);
    EXPECT_NEAR(future.price, 100 / v.view().scale + v.view().min, 1e-9);
    EXPECT_NEAR(pane->points().getLocationFromMyPoint(future).x(), x0 + slotX(*pane, 2), 1e-9);

    // Anywhere over a bar: its start time.
    for (const double dx : {-0.49, 0.0, 0.49}) {
        const MyPointStruct p =
            pane->points().getMyPointFromPoint(QPointF(slotX(*pane, 20) + dx * v.view().unitWidth, 50));
        EXPECT_EQ(pointTime(p), bars[20]->date) << dx;
        EXPECT_EQ(p.range, 0);
        EXPECT_EQ(p.offset, 0);
        EXPECT_EQ(p.ashi, -1);
        EXPECT_NEAR(pane->points().getLocationFromMyPoint(p).x(), x0 + slotX(*pane, 20), 1e-9);
    }
    // The y of a price.
    EXPECT_NEAR(pane->points().getLocationFromMyPoint(chartPoint(bars[20]->date, 150.25)).y(),
                v.view().yChart + (150.25 - v.view().min) * v.view().scale, 1e-9);

    // Dates before and after the data, by whole intervals away from it.
    const ChartTime oldest = bars.last()->date;
    EXPECT_NEAR(pane->points().getLocationFromMyPoint(chartPoint(oldest - 2.5 * 3600, 150)).x(),
                x0 + slotX(*pane, bars.size() - 1 + 3), 1e-9);
    EXPECT_NEAR(pane->points().getLocationFromMyPoint(chartPoint(kNewest + 3600, 150)).x(), x0 + slotX(*pane, 4), 1e-9);

    // Neighbouring bars, one interval where there is none.
    EXPECT_EQ(pane->points().getDateOfNextCandleFromDate(bars[20]->date + 60 - kChartPointEpochOffset)
                  + kChartPointEpochOffset,
              bars[19]->date);
    EXPECT_EQ(pane->points().getDateOfPreviousCandleFromDate(bars[20]->date + 60 - kChartPointEpochOffset)
                  + kChartPointEpochOffset,
              bars[21]->date);
    EXPECT_EQ(pane->points().getDateOfNextCandleFromDate(kNewest - kChartPointEpochOffset) + kChartPointEpochOffset,
              kNewest + 3600);
    EXPECT_EQ(pane->points().getDateOfPreviousCandleFromDate(oldest - kChartPointEpochOffset) + kChartPointEpochOffset,
              oldest - 3600);

    // Bars under an x: none left of the plot or in an empty slot.
    EXPECT_FALSE(pane->points().getUnitAt(x0 - 1).has_value());
    EXPECT_FALSE(pane->points().getUnitAt(x0 + slotX(*pane, 2)).has_value());
    ASSERT_TRUE(pane->points().getUnitAt(x0 + slotX(*pane, 20)).has_value());
    EXPECT_EQ(pane->points().getUnitAt(x0 + slotX(*pane, 20))->date, bars[20]->date);

    // Re-anchoring the future point as new bars arrive.
    const auto withNew = [&](int count) {
        return withEmptySlots(makeBars(100 + count, 150, 60, kNewest + count * 3600.0), 5);
    };
    pane->setCandleArr(withNew(2));
    pane->setValidDataCount(102);
    const MyPointStruct two = pane->points().reCalcMyPointFromMyPoint(future);
    EXPECT_EQ(two.range, 1);
    EXPECT_EQ(two.relateDate + kChartPointEpochOffset, kNewest + 7200);
    EXPECT_EQ(pointTime(two), kNewest + 7200 + 3600);
    pane->setCandleArr(withNew(3));
    pane->setValidDataCount(103);
    const MyPointStruct three = pane->points().reCalcMyPointFromMyPoint(future);
    EXPECT_EQ(three.range, 0);
    EXPECT_EQ(three.relateDate, 0);
    EXPECT_EQ(pointTime(three), kNewest + 10800);
    // A point of another interval stays as it is.
    pane->setAshi(5);
    const MyPointStruct other = pane->points().reCalcMyPointFromMyPoint(future);
    EXPECT_EQ(other.range, 3);
    EXPECT_EQ(other.date, future.date);
}

TEST_F(ChartPaneMappingTest, DailyAndGapDates)
{
    // Daily bars Monday to Friday, two weeks, 2 slots of room left of them.
    QList<CandleData> days;
    for (ChartTime t = tokyo("2026.01.05.00.00.00"); t <= tokyo("2026.01.16.00.00.00"); t += 86400)
        if (chartDateTime(t).date().dayOfWeek() < 6)
            days.prepend(bar(150, 151, 149, 150.5, t, 1440));
    const ChartSlots daily = chartSlotsFromBars(days);
    auto pane = makePane(0, 1440);
    loadPane(*pane, daily, 0, 14);
    const double x0 = pane->data()->view().xChart;
    const MyPointStruct left = pane->points().getMyPointFromPoint(QPointF(slotX(*pane, daily.size() + 1), 10));
    EXPECT_EQ(pointTime(left), daily.last()->date - 2 * 86400);
    // Saturday noon sits on Friday's bar.
    const qsizetype friday = 5;
    ASSERT_EQ(chartDateTime(daily[friday]->date).date().dayOfWeek(), 5);
    EXPECT_NEAR(pane->points().getLocationFromMyPoint(chartPoint(tokyo("2026.01.10.12.00.00"), 150)).x(),
                x0 + slotX(*pane, friday), 1e-9);

    // Hourly bars: Friday 10:00 to Saturday 05:00, then Monday 07:00 to 12:00.
    QList<CandleData> hours;
    for (ChartTime t = tokyo("2026.01.09.10.00.00"); t <= tokyo("2026.01.10.05.00.00"); t += 3600)
        hours.prepend(bar(150, 151, 149, 150.5, t));
    for (ChartTime t = tokyo("2026.01.12.07.00.00"); t <= tokyo("2026.01.12.12.00.00"); t += 3600)
        hours.prepend(bar(150, 151, 149, 150.5, t));
    const ChartSlots hourly = chartSlotsFromBars(hours);
    auto intraday = makePane(0, 60);
    loadPane(*intraday, hourly, 0, 20);
    const double hx0 = intraday->data()->view().xChart;
    // Monday 05:00 goes to the first Monday bar (entry 5), Saturday 10:00 to Saturday's last bar (entry 6).
    ASSERT_EQ(hourly[5]->date, tokyo("2026.01.12.07.00.00"));
    ASSERT_EQ(hourly[6]->date, tokyo("2026.01.10.05.00.00"));
    EXPECT_NEAR(intraday->points().getLocationFromMyPoint(chartPoint(tokyo("2026.01.12.05.00.00"), 150)).x(),
                hx0 + slotX(*intraday, 5), 1e-9);
    EXPECT_NEAR(intraday->points().getLocationFromMyPoint(chartPoint(tokyo("2026.01.10.10.00.00"), 150)).x(),
                hx0 + slotX(*intraday, 6), 1e-9);

    // Label texts by interval.
    const double date = tokyo("2026.01.12.07.00.00") - kChartPointEpochOffset;
    const struct
    {
        int ashi;
        const char *pattern;
    } labels[] = {{43200, "^\\d{4}/\\d{2}$"},
                  {1440, "^\\d{4}/\\d{2}/\\d{2}$"},
                  {10080, "^\\d{4}/\\d{2}/\\d{2}$"},
                  {60, "^\\d{2}:\\d{2}$"},
                  {0, "^\\d{2}:\\d{2}$"}};
    for (const auto &l : labels) {
        intraday->setAshi(l.ashi);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(l.pattern))
                        .match(intraday->points().getStrFromDate(date))
                        .hasMatch())
            << l.ashi << " " << intraday->points().getStrFromDate(date).toStdString();
    }
}

TEST_F(ChartPaneMappingTest, MagnetSnapsToBarPrices)
{
    const ChartSlots bars = makeBars(100, 150, 60, kNewest);
    ToolState tool;
    tool.state->isMagnet = true;
    const CandleData &b = *bars[10];
    const struct
    {
        const char *name;
        int priType;
        int ashi;
        double price; // the mouse price
        double expected;
    } cases[] = {
        {"candles, above the middle: high", 0, 60, (b.low + b.high) / 2 + 0.001, b.high},
        {"candles, just below the middle: low", 0, 60, (b.low + b.high) / 2 - 1e-6, b.low},
        {"line: close", 1, 60, b.high, b.close},
        {"bid and ask, above: the higher close", 2, 60, b.askClose + 0.01, std::max(b.askClose, b.bidClose)},
        {"bid and ask, below: the lower close", 2, 60, b.bidClose - 0.01, std::min(b.askClose, b.bidClose)},
        {"ticks: no magnet", 0, 0, (b.low + b.high) / 2 + 0.001, (b.low + b.high) / 2 + 0.001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings->priType = c.priType;
        auto pane = makePane(0, c.ashi);
        pane->setTlDelegate(&tool);
        loadPane(*pane, bars, 0, 50);
        const ChartViewData &v = *pane->data();
        const MyPointStruct p = pane->points().getMyPointInMagnetFromPoint(
            QPointF(slotX(*pane, 10), (c.price - v.view().min) * v.view().scale));
        EXPECT_NEAR(p.price, c.expected, 1e-9);
        EXPECT_EQ(pointTime(p), b.date);
    }
    // Left of the data the magnet takes the oldest bar.
    settings->priType = 0;
    auto pane = makePane();
    pane->setTlDelegate(&tool);
    loadPane(*pane, bars, 60, 50);
    const MyPointStruct p = pane->points().getMyPointInMagnetFromPoint(QPointF(slotX(*pane, 105), 0));
    EXPECT_EQ(pointTime(p), bars.last()->date);
    EXPECT_EQ(p.price, bars.last()->low);
}

TEST_F(ChartPaneMappingTest, SegmentHitTest)
{
    const struct
    {
        QPointF s, e, p;
        bool hit;
    } cases[] = {
        {{0, 0}, {100, 0}, {105, 0}, true},                                           // 5 from the end
        {{0, 0}, {100, 0}, {105.1, 0}, false},                                        // just beyond
        {{0, 0}, {100, 0}, {50, 4.9}, true},     {{0, 0}, {100, 0}, {50, -5}, true},  // the lower edge counts
        {{0, 0}, {100, 0}, {50, 5}, false},                                           // the upper edge does not
        {{0, 0}, {100, 0}, {50, 6}, false},      {{100, 0}, {0, 0}, {50, 4.9}, true}, // right to left: the same band
        {{100, 0}, {0, 0}, {50, 6}, false},      {{0, 0}, {0, 100}, {4, 50}, true},   // vertical
        {{0, 0}, {0, 100}, {-4, 50}, true},      {{0, 0}, {0, 100}, {6, 50}, false},
        {{10, 10}, {10, 10}, {15, 10}, true},                                          // zero length: the disc alone
        {{10, 10}, {10, 10}, {15.1, 10}, false}, {{0, 0}, {100, 100}, {50, 54}, true}, // 2.8 from the diagonal
        {{0, 0}, {100, 100}, {50, 58}, false},                                         // 5.7 from it
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChartSeriesPainter::ifLineWithStart(c.s, c.e, c.p), c.hit)
            << c.s.x() << "," << c.s.y() << " " << c.e.x() << "," << c.e.y() << " " << c.p.x() << "," << c.p.y();
}

TEST_F(ChartPaneMappingTest, OverlayLineUnderAPoint)
{
    const ChartSlots bars = makeBars(300, 150, 60, kNewest, 3);
    auto &sma = *settings->smaSettings();
    sma.showShort = true;
    sma.showMedium = sma.showLong = false;
    auto &ema = *settings->emaSettings();
    ema.showShort = true;
    ema.showMedium = ema.showLong = false;
    sma.shortPeriod = 40;
    ema.shortPeriod = 3;
    settings->stdType = 1 | 2;
    auto pane = makePane();
    loadPane(*pane, bars, 0, 100);
    const ChartViewData &v = *pane->data();
    const auto at = [&](qsizetype i, double value) { return QPointF(v.slotCenter(i), v.yOfValue(value)); };
    // On the SMA line (whether or not the EMA line passes): 1, the first tested.
    EXPECT_EQ(pane->dispatch().detectTechLineContainsPoint(at(40, v.lines().smaShortData[40])), 1);
    // On the EMA line away from the SMA line: 2.
    qsizetype apart = -1;
    for (qsizetype i = 5; i < 95 && apart < 0; ++i)
        if (std::abs(v.lines().emaShortData[size_t(i)] - v.lines().smaShortData[size_t(i)]) * v.view().scale > 20)
            apart = i;
    ASSERT_GE(apart, 0);
    EXPECT_EQ(pane->dispatch().detectTechLineContainsPoint(at(apart, v.lines().emaShortData[size_t(apart)])), 2);
    // Far from both: 0.
    EXPECT_EQ(
        pane->dispatch().detectTechLineContainsPoint(QPointF(v.slotCenter(40), v.view().yChart + v.view().hChart - 1)),
        0);

    // The Ichimoku cloud's fill holds the points between its spans.
    auto &ichi = *settings->ichiSettings();
    ichi.showStdLine = ichi.showTurnLine = ichi.showDelayLine = ichi.showPre1Line = ichi.showPre2Line = false;
    ichi.showFill = true;
    settings->stdType = 4;
    auto cloud = makePane();
    loadPane(*cloud, bars, 0, 100);
    const ChartViewData &c = *cloud->data();
    ASSERT_TRUE(c.lines().ichiData.has_value());
    const ChartValues &a = c.lines().ichiData->arr1stPrecedingSpan, &b = c.lines().ichiData->arr2ndPrecedingSpan;
    qsizetype wide = -1;
    for (qsizetype i = 5; i < 95 && wide < 0; ++i)
        if (!std::isnan(a[size_t(i)]) && !std::isnan(b[size_t(i)])
            && std::abs(a[size_t(i)] - b[size_t(i)]) * c.view().scale > 30)
            wide = i;
    ASSERT_GE(wide, 0);
    EXPECT_EQ(cloud->dispatch().detectTechLineContainsPoint(
                  QPointF(c.slotCenter(wide), c.yOfValue((a[size_t(wide)] + b[size_t(wide)]) / 2))),
              4);

    // A price pane without overlays and a technical pane: never.
    settings->stdType = 0;
    auto plain = makePane();
    loadPane(*plain, bars, 0, 100);
    EXPECT_EQ(plain->dispatch().detectTechLineContainsPoint(at(40, v.lines().smaShortData[40])), 0);
    auto rsi = makePane(2);
    loadPane(*rsi, bars, 0, 100);
    EXPECT_EQ(
        rsi->dispatch().detectTechLineContainsPoint(QPointF(rsi->data()->slotCenter(40), rsi->data()->yOfValue(50))),
        0);
}
