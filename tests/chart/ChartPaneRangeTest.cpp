// The vertical range of the panes (with and without zoom and fixed axes),
// the grid steps and labels, and the legend texts.
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <limits>
#include "ChartViewTestSupport.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chartmodel/records/ChartTexts.h"
#include "core/LocalizedText.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// Tests load made-up bars into a pane and then check one of two things: the numbers in the pane's
// view data (minimum, maximum, scale), or the texts drawn by a paint. The helpers build bars with
// known extremes, build a price axis record, pick the numeric texts out of a painting, and give
// the plot a chosen height so that grid steps can be worked out by hand. Expected values come from
// round inputs or from the pane's own indicator lines, where entry 0 is the newest.
const ChartTime kNewest = tokyo("2026.01.13.10.00.00");

// Bars whose lows and highs reach exactly `low` and `high`.
ChartSlots spanning(double low, double high, int count = 20)
{
    // The pairs run from the oldest bar to the newest. Of 20 bars, number 12 is therefore entry 7
    // from the newest and number 16 is entry 3, so a window of the 15 newest bars holds both
    // extremes. The other bars stay inside the range only when `high - low` is at least 2, and
    // `count` must be above 16 for the high to occur.
    QList<std::pair<double, double>> ranges;
    for (int i = 0; i < count; ++i)
        ranges.append({i == 12 ? low : (low + high) / 2 - 1, i == 16 ? high : (low + high) / 2 + 1});
    return barsOfRanges(ranges, kNewest);
}

// Type 1 takes the range from `minVal` and `maxVal`; type 2 takes it from `upPip` and `downPip`
// around the newest close, which the caller sets afterwards. The axis counts only for a pane whose
// pair has the same `code`: the cases below use "1" for a match and "2" for another pair.
std::shared_ptr<ChartSettingsPriceAxisScale> axis(int type, double minVal, double maxVal, const QString &code)
{
    auto a = std::make_shared<ChartSettingsPriceAxisScale>();
    a->scaleType = type;
    a->minVal = minVal;
    a->maxVal = maxVal;
    a->code = code;
    return a;
}

// Texts of the pane that are plain numbers (the axis labels and price boxes).
QStringList numbers(const QStringList &texts)
{
    // The anchors make the whole text a number, so dates such as 01/26 and legend texts with a
    // name in front drop out. The order of painting is kept, which the tests comparing whole lists
    // depend on.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    QStringList out;
    for (const QString &t : texts)
        if (number.match(t).hasMatch())
            out.append(t);
    return out;
}

// The pane's height set so that its plot is `plotHeight` points high.
void setPlotHeight(ChartView &pane, double plotHeight)
{
    // The paint lays the pane out at its present size, so the height read next is current. The
    // difference between wanted and present plot height is then added to the pane's height, which
    // works because the space above and below the plot does not grow with the pane.
    paneImage(pane);
    const double now = pane.data()->view().hChart;
    pane.resize(pane.width(), int(std::lround(pane.height() + plotHeight - now)));
    paneImage(pane);
    // An ASSERT ends only this helper, not the calling test. The tolerance of 1 leaves room for
    // rounding to whole points.
    ASSERT_NEAR(pane.data()->view().hChart, plotHeight, 1);
}

} // namespace

class ChartPaneRangeTest : public ChartPaneTest
{};

// Every case gets a new pane, so neither axis nor zoom level carries over from the case before.
// Each zoom level takes a 45th of the unzoomed range off both ends: 100 to 145 at level 5 becomes
// 105 to 140, and a fixed axis of 100 to 190 at level 9 loses 18 on each side, giving 118 to 172.
TEST_F(ChartPaneRangeTest, PricePaneRangeWidenedZoomedAndReplacedByTheAxis)
{
    struct Case
    {
        const char *name;
        ChartSlots bars;
        std::shared_ptr<ChartSettingsPriceAxisScale> axis; // none: automatic
        double level;
        // `min` and `max` are expected after the zoom and the axis. The backup pair is the
        // automatic range without either, so it stays 100 to 145 even where a fixed axis of 100 to
        // 190 is in force.
        double min, max, backupMin, backupMax;
    };
    // Lowest and highest price are equal here, so a tenth of the difference would widen nothing
    // and the scale would divide by zero. Two units of 0.001 on each side give 149.998 to 150.002
    // instead.
    QList<std::pair<double, double>> flat(15, {150.0, 150.0});
    auto pips = axis(2, 0, 0, QStringLiteral("1"));
    // These counts are in units of the last digit: 500 times 0.001 is 0.5, hence 149.5 to 150.5
    // around a close of 150. The grid's `pipVal` further down uses a unit ten times as large.
    pips->upPip = 500;
    pips->downPip = 500;
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    auto noPips = axis(2, 0, 0, QStringLiteral("1"));
    noPips->upPip = 0;
    noPips->downPip = 0;
    // The first case spans 37.5, a tenth of which is 3.75, so the automatic range is 103.75 - 3.75
    // = 100 to 141.25 + 3.75 = 145. The cases that fall back to automatic scaling expect this same
    // range.
    const Case cases[] = {
        {"widened by a tenth, then five zoom levels", spanning(103.75, 141.25), nullptr, 5, 105, 140, 100, 145},
        {"flat bars: two last-digit units each side", barsOfRanges(flat, kNewest), nullptr, 0, 149.998, 150.002,
         149.998, 150.002},
        {"flat bars narrowed by the zoom", barsOfRanges(flat, kNewest), nullptr, 9, 149.998 + 9 * 0.004 / 45,
         150.002 - 9 * 0.004 / 45, 149.998, 150.002},
        {"fixed axis of the pair with zoom 9", spanning(103.75, 141.25), axis(1, 100, 190, QStringLiteral("1")), 9, 118,
         172, 100, 145},
        {"fixed axis of another pair: automatic", spanning(103.75, 141.25), axis(1, 100, 190, QStringLiteral("2")), 0,
         100, 145, 100, 145},
        {"pips around the newest close whatever the zoom", barsOfRanges(flat, kNewest), pips, 7, 149.5, 150.5, 149.998,
         150.002},
        // A fixed axis that gives no range scales automatically.
        {"fixed axis without bounds", spanning(103.75, 141.25), axis(1, NaN, NaN, QStringLiteral("1")), 0, 100, 145,
         100, 145},
        {"fixed axis with one bound", spanning(103.75, 141.25), axis(1, 100, NaN, QStringLiteral("1")), 0, 100, 145,
         100, 145},
        {"fixed axis with its maximum at its minimum", spanning(103.75, 141.25), axis(1, 120, 120, QStringLiteral("1")),
         0, 100, 145, 100, 145},
        {"fixed axis with its maximum below its minimum", spanning(103.75, 141.25),
         axis(1, 130, 110, QStringLiteral("1")), 0, 100, 145, 100, 145},
        {"no pips above or below", barsOfRanges(flat, kNewest), noPips, 0, 149.998, 150.002, 149.998, 150.002},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = makePane();
        if (c.axis)
            pane->data()->setSettingsRecord(&ChartPaneView::priceAxisScaleSettings, c.axis);
        loadPane(*pane, c.bars, 0, 15);
        pane->changePriceAxisOfChart(c.level, true);
        const ChartViewData &v = *pane->data();
        EXPECT_NEAR(v.view().min, c.min, 1e-9);
        EXPECT_NEAR(v.view().max, c.max, 1e-9);
        EXPECT_NEAR(pane->getMinCurrent(), c.backupMin, 1e-9);
        EXPECT_NEAR(pane->getMaxCurrent(), c.backupMax, 1e-9);
        // The scale is in points per unit of price, so it has to follow the zoomed range and not
        // the backup one.
        EXPECT_NEAR(v.view().scale, v.view().hChart / (v.view().max - v.view().min), 1e-9);
        if (!c.axis) {
            EXPECT_NEAR(v.view().minDisplay, c.min, 1e-9);
            EXPECT_NEAR(v.view().maxDisplay, c.max, 1e-9);
        }
    }
}

TEST_F(ChartPaneRangeTest, TechnicalPaneRanges)
{
    // RSI: always 0 to 100, whatever the zoom level.
    auto rsi = makePane(2);
    loadPane(*rsi, makeBars(200, 150, 60, kNewest), 0, 100);
    // The level is set directly on the data because `changePriceAxisOfChart` leaves a technical
    // pane's level alone. The call with 3 below must therefore still find 7.
    rsi->data()->setPriceAxisLevel(7);
    rsi->recalcMinMax();
    EXPECT_EQ(rsi->data()->view().min, 0);
    EXPECT_EQ(rsi->data()->view().max, 100);
    // The zoom is for the price pane only.
    rsi->changePriceAxisOfChart(3, true);
    EXPECT_EQ(rsi->data()->view().priceAxisLevel, 7);

    // ROC whose window holds one value: that value, two last-digit units each side.
    auto &roc = *settings->rocSettings();
    roc.showShort = true;
    roc.showMedium = roc.showLong = false;
    roc.shortPeriod = 10;
    auto one = makePane(64);
    // Ten bars with a period of 10 leave just the newest bar with a value, which the count below
    // confirms before the range is checked against `values[0]`.
    loadPane(*one, makeBars(10, 150, 60, kNewest), 0, 10);
    const ChartValues &values = one->data()->lines().rocDataShort;
    int shown = 0;
    for (double x : values)
        shown += std::isnan(x) ? 0 : 1;
    ASSERT_EQ(shown, 1);
    EXPECT_NEAR(one->data()->view().min, values[0] - 0.002, 1e-9);
    EXPECT_NEAR(one->data()->view().max, values[0] + 0.002, 1e-9);

    // A line rising towards the newest bar: its highest value is the maximum.
    QList<std::pair<double, double>> rising;
    // The growing factor makes the steps larger from bar to bar. With equal steps the rate of
    // change would not rise, and the highest value would not lie at the newest bar, the very edge
    // of the window.
    for (int i = 0; i < 60; ++i)
        rising.append({100 + i * std::pow(1.01, i), 101 + i * std::pow(1.01, i)});
    auto up = makePane(64);
    loadPane(*up, barsOfRanges(rising, kNewest), 0, 40);
    const ChartValues &line = up->data()->lines().rocDataShort;
    double low = 1e300, high = -1e300;
    // Entries without a value are NaN and are skipped. The maximum expected below is the highest
    // value plus a tenth of the spread, the same widening as on the price pane.
    for (int i = 0; i < 40; ++i)
        if (!std::isnan(line[size_t(i)])) {
            low = std::min(low, line[size_t(i)]);
            high = std::max(high, line[size_t(i)]);
        }
    EXPECT_NEAR(up->data()->view().max, high + (high - low) / 10, 1e-9);
    EXPECT_GT(line[0], line[30]);
}

TEST_F(ChartPaneRangeTest, GridStepsAndLabels)
{
    // 3 digits, 0.4 over 260 points: 0.02 spans 13 points, 0.05 spans 32.5.
    auto pane = makePane();
    // The fixed axis decides the range, so the prices of the bars loaded next have no effect on
    // the grid. 260 points over 0.4 are 650 points per unit of price.
    pane->data()->setSettingsRecord(&ChartPaneView::priceAxisScaleSettings, axis(1, 150.0, 150.4, QStringLiteral("1")));
    loadPane(*pane, spanning(150.1, 150.3), 0, 15);
    setPlotHeight(*pane, 260);
    const QStringList labels = numbers(textsOf(*pane));
    const QStringList majors = {QStringLiteral("150.050"), QStringLiteral("150.100"), QStringLiteral("150.150"),
                                QStringLiteral("150.200"), QStringLiteral("150.250"), QStringLiteral("150.300"),
                                QStringLiteral("150.350")};
    // The numeric texts may include price boxes as well as axis labels, so the majors are looked
    // for as one unbroken run from the lowest upwards.
    const qsizetype first = labels.indexOf(majors.first());
    ASSERT_GE(first, 0) << labels.join(' ').toStdString();
    EXPECT_EQ(labels.mid(first, majors.size()), majors);
    // Lines at the range's ends are not drawn.
    EXPECT_FALSE(labels.contains(QStringLiteral("150.000")));
    EXPECT_FALSE(labels.contains(QStringLiteral("150.400")));

    // Fixed spacing of 20 pips: a major line every 0.2.
    pane->data()->view().priceAxisScaleSettings->autoWidthLine = false;
    pane->data()->view().priceAxisScaleSettings->pipVal = 20;
    const QStringList pipLabels = numbers(textsOf(*pane));
    EXPECT_TRUE(pipLabels.contains(QStringLiteral("150.200")));
    EXPECT_FALSE(pipLabels.contains(QStringLiteral("150.100")));
    EXPECT_FALSE(pipLabels.contains(QStringLiteral("150.050")));

    // RSI: the levels alone are labelled.
    auto rsi = makePane(2, 60, QSize(800, 300));
    loadPane(*rsi, makeBars(200, 150, 60, kNewest), 0, 100);
    EXPECT_EQ(numbers(textsOf(*rsi)), (QStringList{"30", "50", "70"}));

    // Williams %R: the line at 20 reads 80, the one at 80 reads 20.
    auto williams = makePane(512, 60, QSize(800, 300));
    loadPane(*williams, makeBars(200, 150, 60, kNewest), 0, 100);
    // The lines are drawn from the bottom up, so the reversed labels come as 80 and then 20.
    EXPECT_EQ(numbers(textsOf(*williams)), (QStringList{"80", "20"}));

    // MACD: 4 decimals, never a negative zero; RVI: 3 decimals.
    for (const int type : {128, 129}) {
        auto tech = makePane(type, 60, QSize(800, 300));
        loadPane(*tech, makeBars(300, 150, 60, kNewest, 11), 0, 150);
        const QStringList values = numbers(textsOf(*tech));
        ASSERT_FALSE(values.isEmpty()) << type;
        for (const QString &v : values) {
            // Counts the characters after the decimal point: "0.1234" has 6 characters with the
            // point at index 1, which gives 4.
            EXPECT_EQ(v.size() - v.indexOf('.') - 1, type == 128 ? 4 : 3) << v.toStdString();
            EXPECT_FALSE(v.startsWith(QStringLiteral("-0.0000"))) << v.toStdString();
        }
    }
}

TEST_F(ChartPaneRangeTest, DateLabelsOfADailyChart)
{
    auto &g = *settings->generalSettings();
    g.showVerScale = g.showVerSubScale = true;
    g.showVerCycle4 = false;
    // Weekdays from Tuesday 20 January to Tuesday 10 February 2026.
    QList<CandleData> days;
    // Tokyo has no daylight saving time, so steps of 86400 seconds stay on midnight. Weekdays
    // count from 1 for Monday, so values below 6 leave out the weekend, and prepending puts the
    // newest day first, the order the slots are built in.
    for (ChartTime t = tokyo("2026.01.20.00.00.00"); t <= tokyo("2026.02.10.00.00.00"); t += 86400) {
        const int weekday = chartDateTime(t).date().dayOfWeek();
        if (weekday < 6)
            days.prepend(bar(150, 151, 149, 150.5, t, 1440));
    }
    auto pane = makePane(0, 1440);
    loadPane(*pane, chartSlotsFromBars(days), 0, int(days.size()));
    const QStringList texts = textsOf(*pane);
    // Mondays of the same month: the date; the first bar of February: the month.
    EXPECT_TRUE(texts.contains(QStringLiteral("01/26"))) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("02/09")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2026/02")));
    // 2 February 2026 is a Monday and also the month's first bar. The month label takes
    // precedence, so the date must not appear as well.
    EXPECT_FALSE(texts.contains(QStringLiteral("02/02")));
    EXPECT_FALSE(texts.contains(QStringLiteral("01/27")));
}

TEST_F(ChartPaneRangeTest, LegendTexts)
{
    auto &rsi = *settings->rsiSettings();
    rsi.showShort = true;
    rsi.showMedium = rsi.showLong = false;
    rsi.shortPeriod = 14;
    auto &williams = *settings->willamSettings();
    williams.showShort = true;
    williams.showMedium = williams.showLong = false;
    williams.shortPeriod = 9;
    auto &rvi = *settings->rviSettings();
    rvi.showRVI = true;
    rvi.showSignal = false;
    rvi.offset = 10;
    const QString shortName = localizedString(QStringLiteral("CSCD_SMAShort"));

    // Too few bars for the period: the value is "----".
    auto early = makePane(2, 60, QSize(800, 200));
    loadPane(*early, makeBars(10, 150, 60, kNewest), 0, 10);
    // The list is searched for a whole text, so name, period in brackets and value must match
    // together with nothing in between.
    EXPECT_TRUE(textsOf(*early).contains(shortName + QStringLiteral("[14]----")));

    // Williams %R shows 100 minus the stored value, with 4 decimals.
    auto w = makePane(512, 60, QSize(800, 200));
    loadPane(*w, makeBars(100, 150, 60, kNewest), 0, 50);
    const double stored = w->data()->lines().willamShortData[0];
    // A missing value would be drawn as "----", and the number expected below could not be formed
    // from it.
    ASSERT_FALSE(std::isnan(stored));
    EXPECT_TRUE(textsOf(*w).contains(shortName + QStringLiteral("[9]") + charttexts::fixed(100 - stored, 4)));

    // RVI with 3 decimals.
    auto r = makePane(129, 60, QSize(800, 200));
    loadPane(*r, makeBars(100, 150, 60, kNewest), 0, 50);
    ASSERT_TRUE(r->data()->lines().rviData.has_value());
    const double value = r->data()->lines().rviData->rviPoints[0];
    EXPECT_TRUE(textsOf(*r).contains(QStringLiteral("RVI[10]") + charttexts::fixed(value, 3)));

    // The title is a clickable rectangle of the pane's type.
    ASSERT_EQ(r->data()->arrChartTypeInfoRect.size(), 1);
    // The painting above fills this list, so the texts have to be taken before the rectangle is
    // looked at.
    EXPECT_EQ(r->data()->arrChartTypeInfoRect[0].chartType, 129);
}

// The price pane's value line (date and the four prices) is whole in a wide
// pane; in a narrow one it ends in an ellipsis within the pane.
TEST_F(ChartPaneRangeTest, ThePriceLegendLineEndsInAnEllipsisInANarrowPane)
{
    const QString open = localizedString(QStringLiteral("CMW_OPEN_PRICE")) + QStringLiteral(":");
    const auto legendLine = [&](const QStringList &texts) {
        // The label of the opening price may be cut off in the narrow pane, so a text beginning
        // with the year of the bars also counts as the legend line.
        for (const QString &t : texts)
            if (t.contains(open) || t.startsWith(QStringLiteral("2026/")))
                return t;
        return QString();
    };
    for (const int width : {800, 220}) {
        SCOPED_TRACE(width);
        auto pane = makePane(0, 60, QSize(width, 300));
        loadPane(*pane, makeBars(100, 150, 60, kNewest), 0, 50);
        const QString line = legendLine(textsOf(*pane));
        ASSERT_FALSE(line.isEmpty());
        // The width is measured in the legend's own font and compared with the room from the
        // plot's left edge to the pane's right edge.
        const QFont font = UiSettings::appFontWithSize(settings->detailSettings()->topLeft4ValueTextSize);
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), width - pane->data()->view().xChart);
        // U+2026 is the single ellipsis character. The comparison works both ways: 220 must end in
        // it and 800 must not.
        EXPECT_EQ(line.endsWith(QChar(0x2026)), width < 800) << line.toStdString();
    }
}

TEST_F(ChartPaneRangeTest, PriceLegendShowsTheNewestIndicatorValues)
{
    settings->stdType = 1;
    auto &sma = *settings->smaSettings();
    sma.showShort = true;
    sma.showMedium = sma.showLong = false;
    sma.shortPeriod = 5;
    auto pane = makePane(0, 60, QSize(800, 400));
    // Empty slots before the newest bar, as a live chart holds them.
    ChartSlots bars = makeBars(100, 150, 60, kNewest);
    // Entries 0 to 4 become empty and the newest bar moves to entry 5. The legend has to take its
    // value from there, since reading entry 0 would give "----".
    for (int i = 0; i < 5; ++i)
        bars.prepend(std::nullopt);
    loadPane(*pane, bars, 0, 50);
    const QStringList texts = textsOf(*pane);
    const QString shortName = localizedString(QStringLiteral("CSCD_SMAShort"));
    QStringList sma5;
    for (const QString &t : texts)
        if (t.startsWith(shortName + QStringLiteral("[5]")))
            sma5.append(t);
    // Exactly one such text may be drawn, so a legend entry painted twice fails here too.
    ASSERT_EQ(sma5.size(), 1) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(sma5.first().endsWith(QStringLiteral("----"))) << sma5.first().toStdString();
}
