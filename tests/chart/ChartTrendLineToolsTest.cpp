// The chart screens' trend-line tools: one floating palette for all charts
// that follows the chart selected last, clear-all on the named chart's
// pair, a properties edit that reaches the line through a chart's own
// window and through the palette's and survives saving and loading, a chart
// saved in palette mode opening it again, and logout closing it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include "ChartViewTestSupport.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/TrendLinePalette.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "chart/tools/TrendLineToolDlg.h"
#include "core/Notifications.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/MarketCondition.h"
#include "platform/KeyedArchive.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "ui/kit/ChildWindows.h"
#include "ui/widgets/ArrowStepper.h"

namespace {

using testsupport::waitFor;
using Tool = SettingTrendLineToolBarView::Tool;

const ChartTime kNewest = tokyo("2026.01.13.10.00.00");

// Counts the palette's open and close announcements.
struct PaletteAnnouncements
{
    PaletteAnnouncements()
    {
        auto &center = platform::NotificationCenter::defaultCenter();
        center.addObserver(&guard, kTrendLineIsOpenedNotification,
                           [this](const platform::Notification &) { ++opened; });
        center.addObserver(&guard, kTrendLineIsClosedNotification,
                           [this](const platform::Notification &) { ++closed; });
    }
    ~PaletteAnnouncements() { platform::NotificationCenter::defaultCenter().removeObserver(&guard); }
    QObject guard;
    int opened = 0;
    int closed = 0;
};

std::shared_ptr<TrendLine> straightLine(const QString &pair, const ChartSlots &bars, double price)
{
    auto line = TrendLine::initWithStart(chartPoint(bars[40]->date, price), QColor(255, 200, 0),
                                         TrendLine::TypeStraight, pair, 0, 1.0, 0, 60);
    line->pEnd = chartPoint(bars[10]->date, price + 0.5);
    line->showAllInterval = true;
    return line;
}

// A press and release on a pane point (y up).
void click(ChartView &pane, const QPointF &p)
{
    sendMouse(pane, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    sendMouse(pane, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class ChartTrendLineToolsTest : public ChartPaneTest
{
protected:
    void SetUp() override
    {
        ChartPaneTest::SetUp();
        pairs.add(QStringLiteral("2"), QStringLiteral("EUR/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        setDataProvider(&cache);
        DataProvider::StoredMarketConditionList stored;
        for (const auto &[code, text] : {std::pair{"1", "USD/JPY"}, {"2", "EUR/JPY"}}) {
            auto pair = std::make_shared<MarketCondition>();
            pair->symbolCode = QString::fromLatin1(code);
            pair->symbolText = QString::fromLatin1(text);
            pair->enable = true;
            stored.append(pair);
        }
        cache.setSoftArrMarketConditionStoredForCalculating(stored);
        bars = makeBars(200, 150, 60, kNewest);
    }
    void TearDown() override
    {
        if (TrendLineToolDlg::exists())
            TrendLineToolDlg::getTrendLineTool()->close();
        delete TrendLineToolDlg::getTrendLineTool();
        delete ChangeTrendTypeDlg::getChangeTrendTypeDlg();
        screens.clear();
        hosts.clear();
        setDataProvider(nullptr);
        ChartPaneTest::TearDown();
    }
    // A chart screen of the pair shown with bars; in a window of its own,
    // or inside the host window.
    ChartViewCtr *makeScreen(const QString &pair, QWidget *host = nullptr, const platform::ObjectPtr &saved = nullptr)
    {
        auto s = settings->copyWithZone();
        s->setCode(pair);
        s->setAshi(QStringLiteral("60"));
        auto screen = std::make_unique<ChartViewCtr>(s, host);
        if (saved)
            screen->setLocalSetting(saved);
        screen->resize(900, 560);
        if (host)
            host->show();
        screen->show();
        screen->ensureLoaded();
        EXPECT_TRUE(waitFor([&] { return screen->chartView()->firstLoaded(); }));
        screen->chartView()->loading().installBars(bars);
        screen->chartView()->loading().recalcAndDraw();
        EXPECT_TRUE(testsupport::settleLayouts(host ? host : screen.get()));
        screens.push_back(std::move(screen));
        return screens.back().get();
    }
    QWidget *makeHost()
    {
        hosts.push_back(std::make_unique<QWidget>());
        hosts.back()->resize(1000, 700);
        return hosts.back().get();
    }
    static ChartView *pane(ChartViewCtr *screen) { return screen->chartView()->getPrimaryChart(); }
    static QPointF middleOf(ChartView &pane, const TrendLine &line)
    {
        return (pane.points().getLocationFromMyPoint(line.pStart) + pane.points().getLocationFromMyPoint(line.pEnd))
            / 2;
    }

    DataProvider cache;
    ChartSlots bars;
    std::vector<std::unique_ptr<ChartViewCtr>> screens;
    std::vector<std::unique_ptr<QWidget>> hosts;
};

TEST_F(ChartTrendLineToolsTest, OnePaletteServesEveryChartAndFollowsTheOneSelectedLast)
{
    QWidget *shared = makeHost();
    ChartViewCtr *a = makeScreen(QStringLiteral("1"));
    ChartViewCtr *b = makeScreen(QStringLiteral("1"), shared);
    ChartViewCtr *c = makeScreen(QStringLiteral("2"), shared);
    c->move(0, 580);
    b->openTrendLine();
    a->openTrendLine();
    a->trendLineBar()->actDrawHorizontalLine();
    a->trendLineBar()->colorWellClicked(1);
    PaletteAnnouncements announced;

    // From a's inline bar: every chart goes to the palette, which starts
    // from a's tools, and the inline bars close.
    a->trendLineBar()->btnChangeDisplayFormat()->click();
    ASSERT_TRUE(TrendLinePalette::isShown());
    TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->hostWindow(), a->window());
    EXPECT_EQ(announced.opened, 1);
    for (ChartViewCtr *screen : {a, b, c}) {
        EXPECT_EQ(screen->settings()->trendLineDisplay, int(ChartSettings::TrendLineToolPalette));
        EXPECT_FALSE(screen->trendLineBar()->isVisible());
        EXPECT_EQ(screen->getSettingTrendLineToolBarView(), SettingTrendLineToolBarView::getSettingTrendLineTool());
    }
    const auto state = SettingTrendLineToolBarView::getSettingTrendLineTool();
    EXPECT_EQ(state->trendLineOption, int(Tool::ToolHorizontalLine));
    EXPECT_EQ(state->chosenTrendLineColor(), OptionalColor(QColor(255, 153, 0)));
    EXPECT_TRUE(state->isOpen);

    // A tool chosen in the palette reaches every chart's pane.
    palette->toolBar()->actDrawVerticalLine();
    for (ChartViewCtr *screen : {a, b, c}) {
        EXPECT_TRUE(pane(screen)->trendLines().drawingMode());
        EXPECT_EQ(pane(screen)->trendLines().currentAction(), 1);
        EXPECT_EQ(pane(screen)->trendLines().trendlineType(), int(TrendLine::TypeVertical));
    }

    // The palette goes to the window of the chart selected last, and stays
    // when the next chart shares that window.
    ChartViewCtr::setLastChartViewCtrlIsSelected(b);
    EXPECT_EQ(palette->hostWindow(), shared);
    EXPECT_TRUE(palette->isVisible());
    const int closedBefore = announced.closed;
    ChartViewCtr::setLastChartViewCtrlIsSelected(c);
    EXPECT_EQ(palette->hostWindow(), shared);
    EXPECT_EQ(announced.closed, closedBefore);
    EXPECT_EQ(state->trendLineOption, int(Tool::ToolVerticalLine));
    EXPECT_EQ(c->settings()->trendLineDisplay, int(ChartSettings::TrendLineToolPalette));

    // Any chart's trend-line button closes it for all.
    a->toolbar().controls().btnTrendline->click();
    EXPECT_FALSE(TrendLinePalette::isShown());
    EXPECT_FALSE(palette->isVisible());
    for (ChartViewCtr *screen : {a, b, c}) {
        EXPECT_EQ(screen->settings()->trendLineDisplay, int(ChartSettings::TrendLineToolHidden));
        EXPECT_FALSE(pane(screen)->trendLines().drawingMode());
    }
    // The next press opens the chart's inline bar again.
    a->toolbar().controls().btnTrendline->click();
    EXPECT_TRUE(a->trendLineBar()->isVisible());
}

// The palette is a tool window kept in front of the window of its chart,
// and of no other: it floats at no level of its own (the desktop would keep
// it over the order and quick-order windows, whose bottom row it covered),
// and its window follows the chart window it moves to.
TEST_F(ChartTrendLineToolsTest, ThePaletteStaysInFrontOfItsChartWindowOnly)
{
    QWidget *shared = makeHost();
    ChartViewCtr *a = makeScreen(QStringLiteral("1"));
    ChartViewCtr *b = makeScreen(QStringLiteral("2"), shared);
    a->actOpenTrendLineToolDlg();
    TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
    ASSERT_TRUE(palette->isVisible());
    const auto expectInFrontOf = [palette](QWidget *host) {
        EXPECT_EQ(palette->hostWindow(), host);
        EXPECT_TRUE(palette->windowFlags() & Qt::Tool);
        EXPECT_FALSE(palette->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(ChildWindows::windowLevel(palette), 0);
        ASSERT_NE(palette->windowHandle(), nullptr);
        EXPECT_EQ(palette->windowHandle()->transientParent(), host->windowHandle());
    };
    expectInFrontOf(a->window());
    ChartViewCtr::setLastChartViewCtrlIsSelected(b);
    ASSERT_TRUE(palette->isVisible());
    expectInFrontOf(shared);

    // A chart window kept in front of all takes the palette along.
    ChildWindows::setWindowLevel(a->window(), 7);
    ChartViewCtr::setLastChartViewCtrlIsSelected(a);
    EXPECT_EQ(palette->hostWindow(), a->window());
    EXPECT_TRUE(palette->windowFlags() & Qt::WindowStaysOnTopHint);
    ChartViewCtr::setLastChartViewCtrlIsSelected(b);
    expectInFrontOf(shared);
}

TEST_F(ChartTrendLineToolsTest, ClearAllDeletesThePairOfTheChartUsedLast)
{
    TrendlineData::getInstance()->setListOfTrendLines({straightLine(QStringLiteral("1"), bars, 150),
                                                       straightLine(QStringLiteral("2"), bars, 150),
                                                       straightLine(QStringLiteral("1"), bars, 151)});
    ChartViewCtr *usd = makeScreen(QStringLiteral("1"));
    ChartViewCtr *eur = makeScreen(QStringLiteral("2"));
    const auto pairsLeft = [] {
        QStringList codes;
        for (const auto &line : TrendlineData::getInstance()->listOfTrendLines())
            codes.append(textOrEmpty(line->currency));
        return codes;
    };

    // The inline bar of the EUR/JPY chart: its pair's lines go, and the tool
    // used before comes back.
    eur->openTrendLine();
    eur->trendLineBar()->actDrawFibonaci();
    eur->trendLineBar()->setClearConfirmation([](QWidget *) { return true; });
    eur->trendLineBar()->toolButton(10)->click();
    EXPECT_EQ(pairsLeft(), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(eur->getTrendLineOption(), int(Tool::ToolFiboRetracement));

    // The palette: on the chart selected last, USD/JPY.
    usd->openTrendLine();
    usd->trendLineBar()->btnChangeDisplayFormat()->click();
    ChartViewCtr::setLastChartViewCtrlIsSelected(usd);
    TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
    palette->toolBar()->actDrawTraightLine();
    // Cancelled: nothing goes.
    palette->toolBar()->setClearConfirmation([](QWidget *) { return false; });
    palette->toolBar()->actClearTrendLine();
    EXPECT_EQ(pairsLeft().size(), 2);
    palette->toolBar()->setClearConfirmation([](QWidget *) { return true; });
    palette->toolBar()->actClearTrendLine();
    EXPECT_TRUE(pairsLeft().isEmpty());
    EXPECT_EQ(SettingTrendLineToolBarView::getSettingTrendLineTool()->trendLineOption, int(Tool::ToolStraightLine));
}

// The chart's own properties window: the change tool opens it, a click on a
// line loads it, Done hands the edit to the line, the tool used before comes
// back, and the edit outlives saving and loading the chart and the lines.
TEST_F(ChartTrendLineToolsTest, AnEditInTheChartsWindowReachesTheLineAndIsKept)
{
    TrendlineData::getInstance()->setListOfTrendLines({straightLine(QStringLiteral("1"), bars, 150)});
    ChartViewCtr *screen = makeScreen(QStringLiteral("1"));
    screen->openTrendLine();
    screen->trendLineBar()->actTrendSelectionMode();
    ChartView *p = pane(screen);
    p->trendLines().handleTrendlineChange(false);
    screen->trendLineBar()->toolButton(9)->click();
    ChangeTrendTypeDlg *dlg = screen->getChangeTrendTypeDlg();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->trendLine()->type, int(TrendLine::TypeNone));
    EXPECT_EQ(p->trendLines().currentAction(), 5);

    const TrendLine drawn = *TrendlineData::getInstance()->listOfTrendLines().first();
    click(*p, middleOf(*p, drawn));
    ASSERT_EQ(dlg->trendLine()->type, int(TrendLine::TypeStraight));
    EXPECT_EQ(dlg->trendLine()->pStart, drawn.pStart);

    dlg->colorSelected()->setColor(QColor(0, 200, 0));
    dlg->spTrendLineWidth()->clickUp();
    dlg->spTrendLineWidth()->clickUp();
    dlg->advanced(ChangeTrendTypeDlg::Kind::Straight).points[0].stepper->clickUp();
    dlg->advanced(ChangeTrendTypeDlg::Kind::Straight).extend[1]->click();
    dlg->btnDone()->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(screen->getTrendLineOption(), int(Tool::ToolSelection));

    const auto check = [&](const TrendLine &t) {
        EXPECT_EQ(t.mColor, OptionalColor(QColor(0, 200, 0)));
        EXPECT_EQ(t.fLineWidth, 3.0);
        EXPECT_NEAR(t.pStart.price, drawn.pStart.price + 0.001, 1e-4);
        EXPECT_EQ(t.pEnd.price, drawn.pEnd.price);
        EXPECT_TRUE(t.showEndExtendLine);
    };
    {
        SCOPED_TRACE("the shared line");
        check(*TrendlineData::getInstance()->listOfTrendLines().first());
    }
    // The lines through the user settings, the chart's settings through the
    // layout's archive.
    TrendlineData::getInstance()->save();
    TrendlineData::reset();
    {
        SCOPED_TRACE("the lines saved and loaded");
        ASSERT_EQ(TrendlineData::getInstance()->listOfTrendLines().size(), 1);
        check(*TrendlineData::getInstance()->listOfTrendLines().first());
    }
    screen->saveLocalSetting();
    const QByteArray archive = platform::KeyedArchiver::archivedDataWithRootObject(*screen->localSetting());
    const auto restored =
        std::dynamic_pointer_cast<ChartSettingsInfo>(platform::KeyedUnarchiver::unarchiveObjectWithData(archive));
    ASSERT_TRUE(restored);
    const auto chart = std::dynamic_pointer_cast<ChartSettings>(restored->settings);
    ASSERT_TRUE(chart && chart->lastTrendLineSelected());
    SCOPED_TRACE("the chart's last line");
    check(*chart->lastTrendLineSelected());
}

// Through the palette: its change tool opens the shared window beside it, a
// line picked on a chart loads it, Apply reaches the line, and closing the
// window brings the palette's previous tool back.
TEST_F(ChartTrendLineToolsTest, AnEditInThePalettesWindowReachesTheLine)
{
    TrendlineData::getInstance()->setListOfTrendLines({straightLine(QStringLiteral("1"), bars, 150)});
    ChartViewCtr *screen = makeScreen(QStringLiteral("1"));
    screen->openTrendLine();
    screen->trendLineBar()->btnChangeDisplayFormat()->click();
    ChartViewCtr::setLastChartViewCtrlIsSelected(screen);
    TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
    palette->toolBar()->actDrawHorizontalLine();
    palette->toolBar()->toolButton(9)->click();
    ChangeTrendTypeDlg *dlg = ChangeTrendTypeDlg::getChangeTrendTypeDlg();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->pos(), palette->frameGeometry().topRight() + QPoint(1, 0));
    EXPECT_FALSE(screen->isChangeTrendTypeDlgVisible()) << "the chart's own window stays shut";

    ChartView *p = pane(screen);
    p->trendLines().handleTrendlineChange(false);
    const TrendLine drawn = *TrendlineData::getInstance()->listOfTrendLines().first();
    click(*p, middleOf(*p, drawn));
    ASSERT_EQ(dlg->trendLine()->type, int(TrendLine::TypeStraight));
    dlg->colorSelected()->setColor(QColor(0, 0, 255));
    dlg->btnApply()->click();
    EXPECT_EQ(TrendlineData::getInstance()->listOfTrendLines().first()->mColor, OptionalColor(QColor(0, 0, 255)));

    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(SettingTrendLineToolBarView::getSettingTrendLineTool()->trendLineOption, int(Tool::ToolHorizontalLine));
    EXPECT_EQ(p->trendLines().trendlineType(), int(TrendLine::TypeHorizontal));
}

// The line properties window opens beside the chart or the palette, and
// stays wholly on the screen when that would put it past the screen's right
// edge (a chart filling the screen, a palette at its edge), also once a line
// picked gives it the height of its own page.
TEST_F(ChartTrendLineToolsTest, TheLinePropertiesWindowStaysOnTheScreen)
{
    TrendlineData::getInstance()->setListOfTrendLines({straightLine(QStringLiteral("1"), bars, 150)});
    for (const bool palette : {false, true}) {
        SCOPED_TRACE(palette ? "beside the palette" : "beside the chart");
        ChartViewCtr *screen = makeScreen(QStringLiteral("1"));
        const QRect area = screen->screen()->availableGeometry();
        screen->setGeometry(area);
        screen->openTrendLine();
        ChangeTrendTypeDlg *dlg = nullptr;
        if (palette) {
            screen->trendLineBar()->btnChangeDisplayFormat()->click();
            ChartViewCtr::setLastChartViewCtrlIsSelected(screen);
            TrendLineToolDlg *tools = TrendLineToolDlg::getTrendLineTool();
            tools->move(area.right() - tools->frameGeometry().width(), area.top() + 40);
            tools->toolBar()->toolButton(9)->click();
            dlg = ChangeTrendTypeDlg::getChangeTrendTypeDlg();
        } else {
            screen->trendLineBar()->toolButton(9)->click();
            dlg = screen->getChangeTrendTypeDlg();
        }
        ASSERT_TRUE(dlg->isVisible());
        EXPECT_TRUE(area.contains(dlg->frameGeometry())) << dlg->frameGeometry().x() << " past " << area.right();
        ChartView *p = pane(screen);
        p->trendLines().handleTrendlineChange(false);
        click(*p, middleOf(*p, *TrendlineData::getInstance()->listOfTrendLines().first()));
        ASSERT_EQ(dlg->trendLine()->type, int(TrendLine::TypeStraight));
        EXPECT_TRUE(area.contains(dlg->frameGeometry())) << dlg->frameGeometry().bottom() << " past " << area.bottom();
        dlg->close();
        if (TrendLineToolDlg::exists())
            TrendLineToolDlg::getTrendLineTool()->close();
    }
}

TEST_F(ChartTrendLineToolsTest, AChartSavedInPaletteModeOpensItAgainAndLogoutClosesIt)
{
    auto saved = settings->copyWithZone();
    saved->setCode(QStringLiteral("1"));
    saved->trendLineDisplay = ChartSettings::TrendLineToolPalette;
    auto stored = SettingTrendLineToolBarView::getSettingTrendLineTool()->copyValues();
    stored->trendLineOption = Tool::ToolFiboFan;
    SettingInfo::getSettingInfo()->saveSettingForTrendLineTool(stored);
    SettingTrendLineToolBarView::resetSharedInstanceForTesting();
    auto info = std::make_shared<ChartSettingsInfo>();
    info->settings = saved;

    ChartViewCtr *screen = makeScreen(QStringLiteral("1"), nullptr, info);
    ASSERT_TRUE(TrendLinePalette::isShown());
    EXPECT_TRUE(TrendLineToolDlg::getTrendLineTool()->isVisible());
    EXPECT_EQ(TrendLineToolDlg::getTrendLineTool()->hostWindow(), screen->window());
    EXPECT_EQ(screen->settings()->trendLineDisplay, int(ChartSettings::TrendLineToolPalette));
    EXPECT_EQ(pane(screen)->trendLines().trendlineType(), int(TrendLine::TypeFiboFan));
    // A new chart while it is shown takes its tools there too.
    ChartViewCtr *second = makeScreen(QStringLiteral("2"));
    EXPECT_EQ(second->settings()->trendLineDisplay, int(ChartSettings::TrendLineToolPalette));

    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_LOGOUT);
    EXPECT_FALSE(TrendLinePalette::isShown());
    EXPECT_FALSE(TrendLineToolDlg::getTrendLineTool()->isVisible());
    EXPECT_EQ(screen->settings()->trendLineDisplay, int(ChartSettings::TrendLineToolHidden));
}
