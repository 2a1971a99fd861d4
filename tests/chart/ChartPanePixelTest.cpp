// Pixels of a pane drawn without antialiasing, probed at places the pane's
// own mapping gives: candle bodies and wicks, an indicator line, the grid
// and the current-price line, away from every text.
#include <gtest/gtest.h>
#include <QMap>
#include <QRegularExpression>
#include "ChartViewTestSupport.h"
#include "appearance/UiSettingsHooks.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/bars/ChartTime.h"

namespace {

const QColor kUpBorder(255, 0, 0), kUpFill(0, 255, 0), kDownBorder(0, 0, 255), kDownFill(255, 255, 0);
const QColor kSma(255, 0, 255), kGrid(0, 128, 255), kRate(255, 128, 0), kBackground(20, 20, 20);

// Whether one of the pixels within `reach` of the pane point has the colour.
bool colourNear(const QImage &image, double x, double y, const QColor &colour, int reach = 1)
{
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (pixelAt(image, x + dx, y + dy) == colour)
                return true;
    return false;
}

std::string nameOf(const QColor &c)
{
    return c.name().toStdString();
}

} // namespace

class ChartPanePixelTest : public ChartPaneTest
{};

TEST_F(ChartPanePixelTest, BarsLineGridAndCurrentPrice)
{
    auto &primary = *settings->primarySettings();
    primary.candleUpBorderColor = kUpBorder;
    primary.candleUpFillColor = kUpFill;
    primary.candleDownBorderColor = kDownBorder;
    primary.candleDownFillColor = kDownFill;
    primary.showUpFill = primary.showDownFill = true;
    primary.lineRateColor = kRate;
    primary.lineRateType = 0;
    auto &general = *settings->generalSettings();
    general.bgColor = kBackground;
    general.horScaleColor = kGrid;
    general.horScaleLineType = 0;
    general.showHorScale = true;
    general.showHorMiniScale = general.showVerScale = general.showVerSubScale = general.showVerMiniScale = false;
    general.showVerCycle1 = general.showVerCycle2 = general.showVerCycle3 = general.showVerCycle4 = false;
    settings->displayDlgSettings()->displayCurrentRate = true;
    settings->displayDlgSettings()->displayPriceAtTurningPoint = false;
    auto &sma = *settings->smaSettings();
    sma.showShort = true;
    sma.showMedium = sma.showLong = false;
    sma.shortPeriod = 3;
    sma.shortColor = kSma;
    sma.shortLineType = 0;
    settings->stdType = 1;

    // 20 bars, rising and falling in turn, the newest closing at 150.03;
    // 10 empty slots right of them.
    const ChartTime newest = tokyo("2026.01.13.10.00.00");
    QList<CandleData> bars;
    for (int i = 0; i < 20; ++i) {
        const ChartTime t = newest - i * 3600.0;
        if (i == 0)
            bars.append(bar(150.4, 150.5, 149.8, 150.03, t));
        else if (i % 2)
            bars.append(bar(150.0, 150.6, 149.9, 150.4, t));
        else
            bars.append(bar(150.4, 150.5, 149.8, 150.0, t));
    }
    const ChartSlots series = chartSlotsFromBars(bars, 10);
    auto pane = makePane();
    pane->setAntialiasingAllowed(false);
    loadPane(*pane, series, 0, 30);
    pane->drawing().setRecordsTexts(true);
    const QImage image = paneImage(*pane);
    const ChartViewData &v = *pane->data();
    const double w = v.view().unitWidth;

    // A rising bar (entry 11) and a falling one (entry 12): body fill at the
    // middle, the wick between the body and the high.
    const double up = v.slotCenter(11), down = v.slotCenter(12);
    EXPECT_EQ(pixelAt(image, up, v.yOfValue(150.2)), kUpFill) << nameOf(pixelAt(image, up, v.yOfValue(150.2)));
    EXPECT_TRUE(colourNear(image, up, v.yOfValue(150.5), kUpBorder));
    EXPECT_EQ(pixelAt(image, down, v.yOfValue(150.2)), kDownFill);
    EXPECT_TRUE(colourNear(image, down, v.yOfValue(150.45), kDownBorder));
    // Beside the wick, above the body: the plot's background.
    EXPECT_EQ(pixelAt(image, up - 0.3 * w, v.yOfValue(150.55)), kBackground);

    // The SMA line where it crosses the gap between two bars.
    const double gapX = v.slotLeft(14);
    const double between = (v.lines().smaShortData[14] + v.lines().smaShortData[13]) / 2;
    EXPECT_TRUE(colourNear(image, gapX, v.yOfValue(between), kSma, 2));

    // Right of the newest bar: the major grid line nearest the close, and the
    // current-price line at the newest close.
    const double emptyX = v.slotCenter(4);
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\d{3}$"));
    std::optional<double> label;
    for (const QString &t : pane->drawing().drawnTexts())
        if (number.match(t).hasMatch() && std::abs(t.toDouble() - 150.03) > 0.02
            && (!label || std::abs(t.toDouble() - 150.03) < std::abs(*label - 150.03)))
            label = t.toDouble();
    ASSERT_TRUE(label.has_value());
    EXPECT_TRUE(colourNear(image, emptyX, v.yOfValue(*label), kGrid));
    EXPECT_TRUE(colourNear(image, emptyX, v.yOfValue(150.03), kRate));
    // Half-way between them, nothing but the background.
    const double clear = (v.yOfValue(150.03) + v.yOfValue(*label)) / 2;
    EXPECT_EQ(pixelAt(image, emptyX, clear), kBackground) << nameOf(pixelAt(image, emptyX, clear));
}

// More bars than device columns: the hour and day lines of one-minute bars
// are one line a column at most, unblended and the full height of the plot,
// the day line winning a column it shares with an hour line; their labels
// are those drawn clear of the last label, as at any density.
TEST_F(ChartPanePixelTest, DenseDateLinesTakeOneColumnEachAndKeepTheirLabels)
{
    const QColor kHour(0, 200, 0), kDay(200, 0, 200);
    auto &general = *settings->generalSettings();
    general.bgColor = kBackground;
    general.showHorScale = general.showHorMiniScale = general.showVerMiniScale = general.showVerSubScale = false;
    general.showVerScale = general.showVerCycle1 = true;
    general.showVerCycle2 = general.showVerCycle3 = general.showVerCycle4 = false;
    general.verScaleColor = kHour;
    general.verScaleLineType = 0;
    general.verCycleColor1 = kDay;
    general.verCycleLineType1 = 0;
    // 4,000 one-minute bars (about five to a column), from Monday afternoon
    // to Thursday morning of one week.
    const int count = 4000;
    const ChartSlots bars = makeBars(count, 150.0, 1, tokyo("2026.01.15.10.00.00"));
    auto pane = makePane(0, 1);
    loadPane(*pane, bars, 0, count);
    const QStringList texts = textsOf(*pane);
    const ChartViewData &v = *pane->data();
    ASSERT_LT(v.view().unitWidth, 0.5);

    // The lines the bars call for, by column, and the labels in turn.
    QMap<int, QColor> expected;
    QStringList labels;
    const QFont font = UiSettings::appFontWithSize(v.view().detailSettings->timeAxisTextSize);
    double lastLabelRight = -1;
    for (int k = 1; k < count; ++k) {
        const ChartWallClock before = chartWallClock(bars[count - k]->date),
                             now = chartWallClock(bars[count - 1 - k]->date);
        const bool day = before.day != now.day, hour = !day && before.hour != now.hour;
        const double x = v.view().xChart + k * v.view().unitWidth;
        if (!(day || hour) || x - v.view().xChart < 1 || v.view().xChart + v.view().wChart - x < 1)
            continue;
        const int column = int(std::floor(x));
        if (day || !expected.contains(column))
            expected[column] = day ? kDay : kHour;
        const QString label = day
            ? QStringLiteral("%1/%2").arg(now.month, 2, 10, QLatin1Char('0')).arg(now.day, 2, 10, QLatin1Char('0'))
            : QStringLiteral("%1:00").arg(now.hour, 2, 10, QLatin1Char('0'));
        if (lastLabelRight >= 0 && x < lastLabelRight)
            continue;
        labels.append(label);
        lastLabelRight = x + std::ceil(ChartUtils::stringToSize(label, font).width());
    }
    ASSERT_GT(expected.size(), 60);
    ASSERT_GT(labels.size(), 10);

    // The grid alone, on the plot's background.
    QImage grid(pane->size(), QImage::Format_ARGB32_Premultiplied);
    grid.fill(kBackground);
    {
        QPainter painter(&grid);
        ChartContext context(painter, pane->height());
        pane->drawing().grid().drawGridWithContext(context, {});
    }
    for (int column = int(std::ceil(v.view().xChart)) + 1;
         column < int(std::floor(v.view().xChart + v.view().wChart)) - 1; ++column) {
        SCOPED_TRACE(column);
        const QColor want = expected.value(column, kBackground);
        for (double y = v.view().yChart + 2; y < v.view().yChart + v.view().hChart - 1; ++y)
            ASSERT_EQ(pixelAt(grid, column + 0.5, y), want) << nameOf(pixelAt(grid, column + 0.5, y)) << " at " << y;
    }

    static const QRegularExpression dateLabel(QStringLiteral("^(\\d\\d:00|\\d\\d/\\d\\d)$"));
    EXPECT_EQ(texts.filter(dateLabel), labels);
}
