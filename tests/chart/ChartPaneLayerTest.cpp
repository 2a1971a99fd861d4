// The pane keeps its fills, frames and grid as a picture and copies it while
// nothing they show has changed. After every kind of change a pane that
// copies the picture draws exactly what a pane drawing everything on the
// device draws, and the picture is drawn anew exactly when it must be.
#include <gtest/gtest.h>
#include <functional>
#include "ChartViewTestSupport.h"
#include "appearance/UiSettingsHooks.h"

namespace {

struct Change
{
    const char *name;
    std::function<void(ChartView &, ChartSettings &)> apply;
    bool gridChanges; // the picture must be drawn anew
};

QImage drawn(ChartView &pane)
{
    QImage image(pane.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    pane.drawing().drawWithPainter(painter);
    painter.end();
    return image;
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The bars again with the newest bar's close (and high or low) at a price.
ChartSlots withNewestClose(ChartSlots bars, double close)
{
    for (ChartSlot &slot : bars) {
        if (!slot)
            continue;
        slot->close = close;
        slot->high = std::max(slot->high, close);
        slot->low = std::min(slot->low, close);
        break;
    }
    return bars;
}

} // namespace

class ChartPaneLayerTest : public ChartPaneTest
{};

TEST_F(ChartPaneLayerTest, CopiedGridIsNeverStale)
{
    const ChartTime newest = tokyo("2026.01.13.10.00.00");
    const ChartSlots bars = makeBars(300, 150.0, 60, newest);
    const double lastClose = bars.first()->close;
    const Change changes[] = {
        {"nothing", [](ChartView &, ChartSettings &) {}, false},
        {"pushed rate inside the range",
         [&](ChartView &p, ChartSettings &) {
             p.setCandleArr(withNewestClose(bars, lastClose + 0.001));
             p.recalc();
         },
         false},
        {"pushed rate beyond the range",
         [&](ChartView &p, ChartSettings &) {
             p.setCandleArr(withNewestClose(bars, lastClose + 5));
             p.recalc();
         },
         true},
        {"a new bar",
         [&](ChartView &p, ChartSettings &) {
             ChartSlots more = bars;
             CandleData next = *bars.first();
             next.date += 3600;
             next.dateMax += 3600;
             more.prepend(next);
             more.removeLast();
             p.setCandleArr(more);
             p.recalc();
         },
         true},
        {"scroll",
         [](ChartView &p, ChartSettings &) {
             p.setUnitStart(7);
             p.recalcMinMax();
         },
         true},
        {"zoom",
         [](ChartView &p, ChartSettings &) {
             p.setUnitCount(90);
             p.recalcMinMax();
         },
         true},
        {"price axis zoom", [](ChartView &p, ChartSettings &) { p.changePriceAxisOfChart(0.5, true); }, true},
        {"resize", [](ChartView &p, ChartSettings &) { p.resize(700, 430); }, true},
        {"grid colour edited in place",
         [](ChartView &, ChartSettings &s) { s.generalSettings()->horScaleColor = QColor(0, 200, 90); }, true},
        {"grid line type edited in place",
         [](ChartView &, ChartSettings &s) { s.generalSettings()->horScaleLineType = 4; }, true},
        {"axis background edited in place",
         [](ChartView &, ChartSettings &s) {
             s.detailSettings()->priceAxisAndTimeAxisBackgroundColor = QColor(90, 0, 0);
         },
         true},
        {"axis text size edited in place",
         [](ChartView &, ChartSettings &s) { s.detailSettings()->priceAxisTextSize = 14; }, true},
        {"other theme",
         [](ChartView &p, ChartSettings &) {
             auto white = ChartSettings::initDefautValueWithWhiteBG();
             applySettings(p, *white);
         },
         true},
        {"pane colour", [](ChartView &p, ChartSettings &) { p.setBgChartViewColor(QColor(10, 20, 30)); }, true},
        {"application font made bold",
         [](ChartView &, ChartSettings &) {
             UiSettingsHooks hooks = uiSettingsHooks();
             hooks.appFontWithSize = [previous = hooks.appFontWithSize](double size) {
                 QFont font = previous ? previous(size) : QFont();
                 if (!previous)
                     font.setPointSizeF(size);
                 font.setBold(true);
                 return font;
             };
             setUiSettingsHooks(hooks);
         },
         true},
        {"antialiasing off", [](ChartView &p, ChartSettings &) { p.setAntialiasingAllowed(false); }, true},
        {"interval", [](ChartView &p, ChartSettings &) { p.setAshi(240); }, true},
        {"legend hidden",
         [](ChartView &p, ChartSettings &) {
             p.setIsInfoHidden(true);
             p.recalcMinMax();
         },
         true},
        {"overlay added",
         [](ChartView &p, ChartSettings &) {
             p.setStdType(1 | 4);
             p.recalc();
         },
         true},
        {"trend line moved",
         [&](ChartView &p, ChartSettings &) {
             auto line = TrendLine::initWithStart(chartPoint(bars[40]->date, 150), QColor(255, 200, 0), 1,
                                                  QStringLiteral("1"), 0, 1.0, 0, 60);
             line->pEnd = chartPoint(bars[10]->date, 151);
             line->showAllInterval = true;
             p.setTrendline({line});
             drawn(p);
             line->pEnd.price = 149.5;
         },
         false},
    };
    const UiSettingsHooks hooks = uiSettingsHooks();
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        setUiSettingsHooks(hooks);
        settings = ChartSettings::initDefautValueWithBlackBG();
        settings->stdType = 1;
        settings->generalSettings()->showVerMiniScale = true;
        settings->generalSettings()->showHorMiniScale = true;
        auto copying = makePane();
        auto direct = makePane();
        direct->drawing().grid().setGridLayerAllowed(false);
        for (ChartView *pane : {copying.get(), direct.get()}) {
            loadPane(*pane, bars, 0, 60);
            drawn(*pane);
        }
        ASSERT_EQ(differingPixels(drawn(*copying), drawn(*direct)), 0);
        const int before = copying->drawing().grid().gridLayerDraws();
        for (ChartView *pane : {copying.get(), direct.get()})
            change.apply(*pane, *settings);
        const QImage copied = drawn(*copying);
        const QImage reference = drawn(*direct);
        EXPECT_EQ(differingPixels(copied, reference), 0);
        EXPECT_EQ(copying->drawing().grid().gridLayerDraws() - before, change.gridChanges ? 1 : 0);
        EXPECT_EQ(direct->drawing().grid().gridLayerDraws(), 0);
    }
    setUiSettingsHooks(hooks);
}

// Drawn where the painter shifts the pane by whole pixels (as a widget is
// drawn into its window), the copied picture lands where the pane's own
// drawing would.
TEST_F(ChartPaneLayerTest, ShiftedPassesCopyThePictureInPlace)
{
    const ChartSlots bars = makeBars(200, 150.0, 60, tokyo("2026.01.13.10.00.00"));
    const auto shifted = [](ChartView &pane) {
        QImage image(pane.width() + 40, pane.height() + 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        painter.translate(17, 9);
        pane.drawing().drawWithPainter(painter);
        painter.end();
        return image;
    };
    auto copying = makePane();
    auto direct = makePane();
    direct->drawing().grid().setGridLayerAllowed(false);
    for (ChartView *pane : {copying.get(), direct.get()})
        loadPane(*pane, bars, 0, 60);
    const int before = copying->drawing().grid().gridLayerDraws();
    const QImage first = shifted(*copying);
    const QImage second = shifted(*copying);
    EXPECT_EQ(copying->drawing().grid().gridLayerDraws(), before + 1);
    const QImage reference = shifted(*direct);
    EXPECT_EQ(differingPixels(first, reference), 0);
    EXPECT_EQ(differingPixels(second, reference), 0);
}

// A pane drawn on a device the picture cannot stand for (scaled, or while
// its texts are recorded) draws everything itself.
TEST_F(ChartPaneLayerTest, ScaledOrRecordingPassesDrawTheGridThemselves)
{
    const ChartSlots bars = makeBars(200, 150.0, 60, tokyo("2026.01.13.10.00.00"));
    auto pane = makePane();
    loadPane(*pane, bars, 0, 60);
    drawn(*pane);
    const int before = pane->drawing().grid().gridLayerDraws();
    QImage doubled(pane->width() * 2, pane->height() * 2, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&doubled);
        painter.scale(2, 2);
        pane->drawing().drawWithPainter(painter);
    }
    pane->drawing().setRecordsTexts(true);
    drawn(*pane);
    EXPECT_FALSE(pane->drawing().drawnTexts().isEmpty());
    EXPECT_EQ(pane->drawing().grid().gridLayerDraws(), before);
    pane->drawing().setRecordsTexts(false);
    // The next plain pass draws the picture again rather than trusting one
    // made before those passes.
    const QImage copied = drawn(*pane);
    auto direct = makePane();
    direct->drawing().grid().setGridLayerAllowed(false);
    loadPane(*direct, bars, 0, 60);
    EXPECT_EQ(differingPixels(copied, drawn(*direct)), 0);
}

// The pass that follows a resize recomputes the range and lays the plot out
// as every later pass does: drawing twice gives the same picture.
TEST_F(ChartPaneLayerTest, ThePassAfterAResizeDrawsWhatTheNextOneDraws)
{
    const ChartSlots bars = makeBars(300, 150.0, 60, tokyo("2026.01.13.10.00.00"));
    for (const int techType : {0, int(ChartSettings::TechRSI)}) {
        SCOPED_TRACE(techType);
        auto pane = makePane(techType);
        loadPane(*pane, bars, 0, 60);
        const QImage first = drawn(*pane);
        EXPECT_EQ(differingPixels(first, drawn(*pane)), 0);
        pane->resize(700, 430);
        const QImage afterResize = drawn(*pane);
        EXPECT_EQ(differingPixels(afterResize, drawn(*pane)), 0);
    }
}

// A pass reads the bars it shows: it never copies the list of every bar the
// pane holds (the list stays shared with the one handed over), whatever it
// draws: overlays, turning-point prices, trend lines and Fibonacci tools,
// the legend and the cross line.
TEST_F(ChartPaneLayerTest, APassNeverCopiesTheBarsHeld)
{
    settings->stdType = 1 | 4 | 8 | 16;
    settings->displayDlgSettings()->displayPriceAtTurningPoint = true;
    ChartSlots held = makeBars(300, 150.0, 60, tokyo("2026.01.13.10.00.00"));
    for (qsizetype i = 5; i < held.size(); i += 9)
        if (held[i])
            held[i]->lowTurningPoint = true;
    auto pane = makePane();
    TrendlineData::TrendLines lines;
    for (int type : {1, 2, 3, 6, 7, 11}) {
        auto line = TrendLine::initWithStart(chartPoint(held[40]->date, 150), QColor(255, 200, 0), type,
                                             QStringLiteral("1"), 0, 1.0, 0, 60);
        line->pEnd = chartPoint(held[10]->date, 151);
        line->pExpan = chartPoint(held[5]->date, 150.5);
        line->showAllInterval = true;
        lines.append(line);
    }
    pane->setTrendline(lines);
    loadPane(*pane, held, 0, 60);
    pane->setCrosslineEnable(true);
    pane->setMouseX(400);
    pane->setMouseY(250);
    drawn(*pane);
    pane->drawing().dropSeriesLayer();
    drawn(*pane);
    platform::Locker lock(*pane->synchronizedCandleArr());
    EXPECT_TRUE(pane->data()->bars().candleArr().isSharedWith(held));
}

// Bars handed over but not computed yet key the picture by the date of each
// slot of the window: another list of the same dates keeps the picture, a
// date moved within the window makes it anew, one moved outside does not.
TEST_F(ChartPaneLayerTest, BarsNotYetComputedKeyThePictureByTheWindowsDates)
{
    const ChartSlots bars = makeBars(300, 150.0, 60, tokyo("2026.01.13.10.00.00"));
    // Another list of the bars (not shared with the one computed), one
    // slot's date moved by half an hour.
    const auto listOf = [&](qsizetype moved) {
        ChartSlots list = bars;
        list.detach();
        if (moved >= 0)
            list[moved]->date += 1800;
        return list;
    };
    auto pane = makePane();
    loadPane(*pane, bars, 0, 60);
    drawn(*pane);
    pane->setCandleArr(listOf(-1));
    drawn(*pane);
    const struct
    {
        const char *name;
        qsizetype moved;
        bool anew;
    } cases[] = {
        {"the same dates", -1, false},          {"a date within the window", 20, true},
        {"the window's oldest date", 59, true}, {"a date left of the window", 60, false},
        {"a date far left of it", 250, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pane->setCandleArr(listOf(-1));
        drawn(*pane);
        const int before = pane->drawing().grid().gridLayerDraws();
        pane->setCandleArr(listOf(c.moved));
        drawn(*pane);
        EXPECT_EQ(pane->drawing().grid().gridLayerDraws() - before, c.anew ? 1 : 0);
    }
}
