// Pixels of a pane drawn without antialiasing, probed at places the pane's
// own mapping gives: candle bodies and wicks, an indicator line, the grid
// and the current-price line, away from every text.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "ChartViewTestSupport.h"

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
    const double w = v.unitWidth;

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
    const double between = (v.smaShortData[14] + v.smaShortData[13]) / 2;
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
