// The chart screen in the main window against the local trading service: a
// chart opened from the menu loads its bars, two linked charts follow each
// other, a pair dragged from the rate list lands on a chart, an order at a
// clicked price opens the order window with that price, and the charts come
// back after a restart with their pair and interval, their bars loaded once;
// a chart's set-up kept as a template goes through the template windows and
// lasts over a restart.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include "app/MainWindowSimFixture.h"
#include "chartmodel/bars/ChartDataProvider.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartContainerLoading.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/settings/ChartSettingRootWinCtrl.h"
#include "chart/templates/AddNewChartCtrl.h"
#include "chart/templates/TemplateApplyCtrl.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chart/templates/TemplateSaveCtrl.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "menu/MainMenuCtr.h"
#include "ui/widgets/SliderCustom.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "orders/window/OrderWinCtrl.h"
#include "quickorder/QuickOrderWinCtrl.h"
#include "rates/RatePairDrag.h"
#include "support/TestOutput.h"
#include "support/Wait.h"

namespace apptest {
namespace {

using testsupport::waitFor;

class ChartScreenSimTest : public MainWindowSimFixture
{
protected:
    static OrderWinCtrl *openOrderWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *order = qobject_cast<OrderWinCtrl *>(w); order && order->isVisible())
                return order;
        return nullptr;
    }
    // The requests of the bars of a pair and chart type the service got.
    static int barRequestsOf(const QString &pair, const QString &chartType)
    {
        int n = 0;
        for (const QJsonObject &body : sim->requestsTo(QStringLiteral("chartLogService/getChartLog")))
            for (const QJsonValue &item : body.value(QStringLiteral("chartDataDtos")).toArray())
                if (item[QStringLiteral("symbolCode")].toString() == pair
                    && item[QStringLiteral("chartType")].toString() == chartType)
                    ++n;
        return n;
    }
    static void pick(ChartViewCtr *chart, ChartViewCtr::Popup popup, QComboBox *box, const QVariant &data)
    {
        const int index = box->findData(data);
        ASSERT_GE(index, 0) << qPrintable(data.toString());
        chart->toolbar().actMenuPopupButtonsSelectedItem(popup, index);
    }
    // Runs `act` on the modal window of the class once it runs, from the
    // event loop of its modal run.
    template <class Window>
    static void whenModal(std::function<void(Window *)> act)
    {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
                window && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(window);
            }
        });
        timer->start(10);
    }
    // The chart template of that name in the template list.
    static std::shared_ptr<TemplateTreeNode> templateNamed(const QString &name)
    {
        for (const auto &element : ChartTemplateStore::getDataTemplates())
            if (const auto node = ChartTemplateStore::decodeNode(element); node && node->name() == name)
                return node;
        return nullptr;
    }
};

TEST_F(ChartScreenSimTest, ChartsOpenLinkTakeDropsOrderAndComeBackAfterARestart)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    OrderSettings::getOrderSettings()->orderOperation()->linkSetting = 1;

    // Two charts from the menu's command.
    window->answers().addChartNormal();
    window->answers().addChartNormal();
    QList<ChartViewCtr *> charts;
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(window)).size() == 2; }, 10000));
    for (ChartViewCtr *chart : charts) {
        ASSERT_TRUE(waitFor([chart] { return chart->isLoaded() && chart->chartView()->firstLoaded(); }, 30000));
        EXPECT_GT(chart->chartView()->range().validDataCount(), 10);
        EXPECT_TRUE(chart->pushAdapter() != nullptr);
    }
    ChartViewCtr *a = charts.at(0);
    ChartViewCtr *b = charts.at(1);
    EXPECT_TRUE(window->answers().checkExistScreen(ScreenKind::Chart));
    // The main window with its two charts, for the gallery.
    ASSERT_TRUE(testsupport::settleLayouts(window));
    EXPECT_TRUE(
        window->grab().toImage().save(testsupport::testOutputDir() + QStringLiteral("/chart-screen-main-window.png")));

    // Linked: a pair and an interval chosen in one reach the other.
    for (ChartViewCtr *chart : {a, b}) {
        pick(chart, ChartViewCtr::Popup::CurrencyPairLink, chart->toolbar().controls().pubCurrencyPairLink, 1);
        pick(chart, ChartViewCtr::Popup::IntervalLink, chart->toolbar().controls().pubIntervalLink, 1);
    }
    ASSERT_GE(a->toolbar().controls().pubCurrencyPair->count(), 2);
    const QString otherPair = a->toolbar().controls().pubCurrencyPair->itemText(1);
    a->toolbar().actMenuPopupButtonsSelectedItem(ChartViewCtr::Popup::CurrencyPair, 1);
    EXPECT_EQ(b->toolbar().controls().pubCurrencyPair->currentText(), otherPair);
    pick(b, ChartViewCtr::Popup::Interval, b->toolbar().controls().pubInterval, 15);
    EXPECT_EQ(a->chartView()->ashi(), OptionalText(QStringLiteral("15")));
    ASSERT_TRUE(
        waitFor([&] { return a->chartView()->firstLoaded() && a->chartView()->range().validDataCount() > 10; }, 30000));

    // A pair dropped from the rate list on the chart's frame.
    pick(b, ChartViewCtr::Popup::CurrencyPairLink, b->toolbar().controls().pubCurrencyPairLink, 0);
    const QString firstPair = b->toolbar().controls().pubCurrencyPair->itemText(0);
    RatePairDrag::Drop drop;
    drop.chart = b;
    EXPECT_TRUE(RatePairDrag::dropOnTarget(drop, firstPair));
    EXPECT_EQ(b->toolbar().controls().pubCurrencyPair->currentText(), firstPair);
    EXPECT_EQ(a->toolbar().controls().pubCurrencyPair->currentText(), otherPair); // b left the group

    // An order at a clicked price below the newest close: a limit buy.
    a->commands().chartSelectMenuBuyAt(100.0, 150.0);
    OrderWinCtrl *order = nullptr;
    ASSERT_TRUE(waitFor([&] { return (order = openOrderWindow()) != nullptr; }, 10000));
    ASSERT_TRUE(order->openOrderParam());
    EXPECT_EQ(order->openOrderParam()->orderCondition, 2);
    EXPECT_EQ(order->openOrderParam()->orderType, 0);
    EXPECT_EQ(order->openOrderParam()->currencyPair, OptionalText(otherPair));
    order->close();

    // Quit with saving; the next start shows both charts as they were.
    window->layoutStore().updateMainWinSetting(true);
    endSession();
    MainWinCtr *again = logIn(0, 1);
    ASSERT_NE(again, nullptr);
    QList<ChartViewCtr *> back;
    ASSERT_TRUE(waitFor([&] { return (back = chartsOf(again)).size() == 2; }, 10000));
    for (ChartViewCtr *chart : back)
        ASSERT_TRUE(waitFor([chart] { return chart->isLoaded(); }, 10000));
    QStringList pairs, intervals;
    for (ChartViewCtr *chart : back) {
        pairs.append(chart->toolbar().controls().pubCurrencyPair->currentText());
        intervals.append(chart->chartView()->ashi().value_or(QString()));
    }
    pairs.sort();
    QStringList expected{otherPair, firstPair};
    expected.sort();
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(intervals, (QStringList{QStringLiteral("15"), QStringLiteral("15")}));
}

// A chart with overlays and a technical pane on another interval comes
// back after a restart with all of them, its pane in the stack, and shows
// its newest bars rather than the oldest.
TEST_F(ChartScreenSimTest, AChartComesBackWithItsPanesAtItsNewestBars)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    window->answers().addChartNormal();
    QList<ChartViewCtr *> charts;
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(window)).size() == 1; }, 10000));
    ChartViewCtr *chart = charts.at(0);
    ASSERT_TRUE(waitFor([chart] { return chart->isLoaded() && chart->chartView()->firstLoaded(); }, 30000));
    // SMA, an envelope and RSI, applied as the indicator settings window does.
    auto edited = chart->settings()->copyWithZone();
    edited->stdType = ChartSettings::StdSMA | ChartSettings::StdEnvelope;
    edited->techType1 = ChartSettings::TechRSI;
    chart->commands().applySetting(edited);
    pick(chart, ChartViewCtr::Popup::Interval, chart->toolbar().controls().pubInterval, 60);
    ASSERT_TRUE(waitFor(
        [chart] { return chart->chartView()->firstLoaded() && chart->chartView()->range().validDataCount() > 30; },
        30000));
    ASSERT_EQ(chart->chartView()->stack().stackedTechCharts().size(), 1);

    window->layoutStore().updateMainWinSetting(true);
    const QString pair = chart->chartView()->code();
    endSession();
    // The restart of a new process: no bars kept.
    ChartDataProvider::getDataProvider()->forgetStoredSeriesForTesting();
    const int barRequestsBefore = barRequestsOf(pair, QStringLiteral("6"));
    MainWinCtr *again = logIn(0, 1);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(again)).size() == 1; }, 10000));
    ChartViewCtr *back = charts.at(0);
    ASSERT_TRUE(waitFor([back] { return back->isLoaded(); }, 10000));
    ChartViewContainer *view = back->chartView();
    ASSERT_TRUE(waitFor([view] { return view->firstLoaded() && view->range().validDataCount() > 30; }, 30000));
    EXPECT_EQ(view->ashi(), OptionalText(QStringLiteral("60")));
    EXPECT_EQ(view->containerSettings().stdType(), ChartSettings::StdSMA | ChartSettings::StdEnvelope);
    EXPECT_EQ(view->stack().techType(1), int(ChartSettings::TechRSI));
    EXPECT_TRUE(waitFor([view] { return view->stack().stackedTechCharts().size() == 1; }, 5000));
    const QList<ChartView *> panes = view->stack().stackedTechCharts();
    ASSERT_EQ(panes.size(), 1);
    EXPECT_TRUE(panes.at(0)->isVisible());
    EXPECT_GT(panes.at(0)->height(), 20);
    // The newest bar with its empty slots at the right edge, in every pane
    // and on the slider.
    const auto atNewestBars = [&] {
        const int start = view->range().unitStart();
        const SliderCustom *slider = view->range().slider();
        return view->firstLoaded() && start == std::max(0, view->range().unitCount() - 20)
            && view->chart()->unitStart() == start && panes.at(0)->unitStart() == start
            && slider->maximum() - slider->value() == start;
    };
    EXPECT_TRUE(waitFor(atNewestBars, 30000));
    EXPECT_EQ(view->range().unitStart(), std::max(0, view->range().unitCount() - 20));
    EXPECT_EQ(view->chart()->unitStart(), view->range().unitStart());
    EXPECT_EQ(panes.at(0)->unitStart(), view->range().unitStart());
    EXPECT_EQ(view->range().slider()->maximum() - view->range().slider()->value(), view->range().unitStart());
    EXPECT_TRUE(waitFor([view] { return !view->isResetData(); }, 30000));
    // The saved pane layout, applied at the chart's first drawing, found the
    // bars of its pair and interval there (or on their way): they were
    // loaded once, and asked for once.
    EXPECT_FALSE(view->stack().savedLayoutWaits());
    EXPECT_EQ(view->loading().pendingLoadsForTesting(), 0);
    EXPECT_EQ(view->loading().loadsQueuedForTesting(), 1);
    EXPECT_EQ(barRequestsOf(pair, QStringLiteral("6")) - barRequestsBefore, 1);
}

// With the link setting 2 a quick-order window takes part in the pair link:
// joining a group it takes the pair of the group's chart, a chart joining a
// group takes the window's pair, and a choice in either moves the other.
TEST_F(ChartScreenSimTest, AQuickOrderWindowAndAChartOfOneLinkGroupFollowEachOther)
{
    MainWinCtr *window = logIn(1, 0);
    ASSERT_NE(window, nullptr);
    OrderSettings::getOrderSettings()->orderOperation()->linkSetting = 2;
    window->answers().addChartNormal();
    QList<ChartViewCtr *> charts;
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(window)).size() == 1; }, 10000));
    ChartViewCtr *chart = charts.at(0);
    ASSERT_TRUE(waitFor([chart] { return chart->isLoaded() && chart->chartView()->firstLoaded(); }, 30000));
    ASSERT_GE(chart->toolbar().controls().pubCurrencyPair->count(), 3);
    const QString chartPair = chart->toolbar().controls().pubCurrencyPair->itemText(1);
    const QString quickPair = chart->toolbar().controls().pubCurrencyPair->itemText(2);
    chart->toolbar().actMenuPopupButtonsSelectedItem(ChartViewCtr::Popup::CurrencyPair, 1);
    pick(chart, ChartViewCtr::Popup::CurrencyPairLink, chart->toolbar().controls().pubCurrencyPairLink, 2);

    quickOrderRequests().showQuickOrder(1, window, quickPair, false, 1);
    QuickOrderWindow *quick = nullptr;
    ASSERT_TRUE(waitFor(
        [&] {
            const auto open = QuickOrderWinCtrl::getListOfOrderListWindowController();
            quick = open.isEmpty() ? nullptr : open.first().data();
            return quick && quick->isVisible();
        },
        10000));
    EXPECT_EQ(quick->currencyPair(), quickPair);
    ASSERT_TRUE(quick->controls().pubCurrencyPairLink->isVisibleTo(quick));

    // The window joins group 2: the chart's pair.
    quick->pairChooser().setLinkGroup(2);
    quick->pairChooser().actCurrencyPairLinkChange();
    EXPECT_EQ(quick->currencyPair(), chartPair);
    // A pair chosen in the window moves the chart, and back.
    quick->actSelectCurrencyPair(quickPair);
    EXPECT_EQ(chart->toolbar().controls().pubCurrencyPair->currentText(), quickPair);
    chart->toolbar().actMenuPopupButtonsSelectedItem(ChartViewCtr::Popup::CurrencyPair, 1);
    EXPECT_EQ(quick->currencyPair(), chartPair);

    // A chart joining group 3, where only the window is, takes its pair.
    quick->pairChooser().setLinkGroup(3);
    quick->actSelectCurrencyPair(quickPair);
    EXPECT_EQ(chart->toolbar().controls().pubCurrencyPair->currentText(), chartPair) << "another group";
    pick(chart, ChartViewCtr::Popup::CurrencyPairLink, chart->toolbar().controls().pubCurrencyPairLink, 3);
    EXPECT_EQ(chart->toolbar().controls().pubCurrencyPair->currentText(), quickPair);
    ASSERT_TRUE(testsupport::settleLayouts(window));
    EXPECT_TRUE(window->grab().toImage().save(testsupport::testOutputDir()
                                              + QStringLiteral("/chart-screen-quick-order-link.png")));
    quick->close();
    // The session ends with the test: the chart's last load first (a load
    // still asking the service then would outlive its client).
    EXPECT_TRUE(waitFor([chart] { return !chart->chartView()->isResetData(); }, 30000));
}

// A chart's set-up on another pair, saved as a template from the chart's
// menu, renamed in the manager's row, opened as a new chart, and applied to
// a default chart's moving averages in its settings window; the central
// save keeps it over a restart.
TEST_F(ChartScreenSimTest, ATemplateIsSavedRenamedOpenedAppliedAndKeptOverARestart)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    MainMenuCtr *menu = app->mainMenuCtr();
    window->answers().addChartNormal();
    QList<ChartViewCtr *> charts;
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(window)).size() == 1; }, 10000));
    ChartViewCtr *source = charts.at(0);
    ASSERT_TRUE(waitFor([source] { return source->isLoaded() && source->chartView()->firstLoaded(); }, 30000));
    ASSERT_GE(source->toolbar().controls().pubCurrencyPair->count(), 2);
    source->toolbar().actMenuPopupButtonsSelectedItem(ChartViewCtr::Popup::CurrencyPair, 1);
    const QString otherPair = source->toolbar().controls().pubCurrencyPair->currentText();
    const OptionalText otherCode = source->chartView()->code();
    auto edited = source->settings()->copyWithZone();
    edited->smaSettings()->shortPeriod = 13;
    source->commands().applySetting(edited);

    whenModal<TemplateSaveCtrl>([](TemplateSaveCtrl *save) {
        save->txtChartName()->setText(QStringLiteral("Cross"));
        save->saveTemplate();
    });
    source->commands().chartSelectMenuTemplateSaving(nullptr);
    ASSERT_TRUE(templateNamed(QStringLiteral("Cross")));

    whenModal<TemplateManagementCtrl>([](TemplateManagementCtrl *manager) {
        manager->selectRow(4);
        QTest::keyClick(manager->outlineView(), Qt::Key_F2);
        ASSERT_TRUE(manager->cell()->editor());
        manager->cell()->editor()->setText(QStringLiteral("Swing"));
        QTest::keyClick(manager->cell()->editor(), Qt::Key_Return);
        EXPECT_TRUE(waitFor([manager] { return manager->nodeAtRow(4)->name() == QStringLiteral("Swing"); }));
        manager->closeDialog();
    });
    menu->itemWithTag(MainMenuCtr::kMenuChart, 5442)->trigger();
    ASSERT_TRUE(templateNamed(QStringLiteral("Swing")));

    whenModal<AddNewChartCtrl>([](AddNewChartCtrl *add) {
        add->selectRow(4);
        add->openSeletedTemplate();
    });
    menu->itemWithTag(MainMenuCtr::kMenuChart, 5441)->trigger();
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(window)).size() == 2; }, 10000));
    ChartViewCtr *opened = charts.at(0) == source ? charts.at(1) : charts.at(0);
    ASSERT_TRUE(waitFor([opened] { return opened->isLoaded(); }, 30000));
    EXPECT_EQ(opened->toolbar().controls().pubCurrencyPair->currentText(), otherPair);
    EXPECT_EQ(opened->settings()->smaSettings()->shortPeriod, 13);

    // The settings window takes the page shown (the moving averages) only.
    window->answers().addChartNormal();
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(window)).size() == 3; }, 10000));
    ChartViewCtr *target = charts.last();
    ASSERT_TRUE(waitFor([target] { return target->isLoaded(); }, 30000));
    const OptionalText targetCode = target->chartView()->code();
    ASSERT_NE(targetCode, otherCode);
    ASSERT_NE(target->settings()->smaSettings()->shortPeriod, 13);
    whenModal<ChartSettingRootWinCtrl>([](ChartSettingRootWinCtrl *settings) {
        whenModal<TemplateApplyCtrl>([](TemplateApplyCtrl *chooser) {
            chooser->selectRow(4);
            chooser->applySeletedTemplate();
        });
        settings->btnApplyExistTemplateClicked();
        settings->pushBtnDone();
    });
    target->commands().openChartSettingsDlg();
    EXPECT_EQ(target->settings()->smaSettings()->shortPeriod, 13);
    EXPECT_EQ(target->chartView()->code(), targetCode);

    window->layoutStore().updateMainWinSetting(true);
    endSession();
    ASSERT_NE(logIn(0, 1), nullptr);
    const auto kept = templateNamed(QStringLiteral("Swing"));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(templateNamed(QStringLiteral("Cross")));
    ASSERT_TRUE(kept->chartSettings());
    EXPECT_EQ(kept->chartSettings()->code(), otherCode);
    EXPECT_EQ(kept->chartSettings()->smaSettings()->shortPeriod, 13);
}

} // namespace
} // namespace apptest
