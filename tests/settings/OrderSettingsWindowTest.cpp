// The order settings window: pages loaded when first shown, the working
// copy written when a page is left and at OK, what OK does elsewhere (the
// shared settings, the re-layouts, the bar, the login line, the
// notifications, the notice over open order windows), Cancel's nothing, the
// settings family's answer, and the wheel over a page's pop-ups.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "core/WindowRegistry.h"
#include "settings/ChoiceSettingViewCtrl.h"
#include "settings/InitValueSettingViewCtrl.h"
#include "settings/LotNumberSettingViewCtrl.h"
#include "settings/MainOrderSettingViewCtrl.h"
#include "settings/MarginStatusBarSettingViewCtrl.h"
#include "settings/OrderOperatorSettingViewCtrl.h"
#include "settings/OrderSettingNotifications.h"
#include "settings/QuickOrderSettingViewCtrl.h"
#include "settings/SettingsPageKit.h"
#include "settings/SettingsWindows.h"
#include "support/FontSizeChoice.h"
#include "support/MouseWheel.h"
#include "support/Wait.h"
#include "ui/design/DesignSettingViewCustom.h"
#include "ui/kit/WheelFocusRule.h"

using namespace settingstest;
using Row = OrderOperatorSettingViewCtrl::Row;
using N = OrderSettingNotifications;

namespace {

// Runs the order settings window from opening to OK or Cancel and watches what reaches the rest of
// the program. The window owns a working copy; leaving a page writes that page to the copy, and OK
// carries the copy to the shared settings, then asks for re-layouts, refreshes the bar and login
// line and posts notifications. The fixture's screens, shell and settlement objects record those
// requests or set the conditions for them, and they outlive a single window, so loops reset them
// between rounds. The last tests open the window through SettingsWindows and check the wheel over
// its popups.
class OrderSettingsWindow : public SettingsTest
{
protected:
    const QStringList kNames = {N::changeOrderOperationSetting, N::changeLotNumberSetting, N::changeQuickOrderSetting,
                                N::changeCalendarBase};
};

} // namespace

TEST_F(OrderSettingsWindow, OpensAtTheAskedPageAndLoadsNoOtherPage)
{
    for (int index : {0, 1, 2, 7, 12}) {
        MainOrderSettingViewCtrl window(index);
        EXPECT_EQ(window.listItemSetting()->currentRow(), index);
        EXPECT_EQ(window.currentViewController(), window.arrSettingScreen().at(index));
        // Holds for all pages at once: the one asked for is loaded and the others are not, so
        // opening the window does not build thirteen pages.
        for (int i = 0; i < MainOrderSettingViewCtrl::kPageCount; ++i)
            EXPECT_EQ(window.arrSettingScreen().at(i)->isViewLoaded(), i == index) << index << " " << i;
    }
    // Pages run from 0 to 12, so 13 is the first index past the end and falls back to page 0.
    MainOrderSettingViewCtrl outside(13);
    EXPECT_EQ(outside.listItemSetting()->currentRow(), 0);
    // A row chosen in the list shows its page.
    MainOrderSettingViewCtrl window(0);
    window.listItemSetting()->setCurrentRow(MainOrderSettingViewCtrl::AlertPage);
    EXPECT_EQ(window.currentViewController(), window.page<AlertSettingViewCtrl>());
    ASSERT_EQ(window.listItemSetting()->count(), 13);
    EXPECT_EQ(window.listItemSetting()->item(12)->text(), settingskit::text("ORD_STG_margin_status_bar_menu_item"));
}

TEST_F(OrderSettingsWindow, APageLeftBeforeCancelChangesNothingAndBeforeOkReachesTheSharedSettings)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Each round needs a shared record whose expiration is not yet 6, or the comparison after
        // the button would prove nothing.
        OrderSettings::resetSharedInstanceForTesting();
        MainOrderSettingViewCtrl window(0);
        settingskit::selectItemWithTag(window.page<InitValueSettingViewCtrl>()->cbExpiration(), 6);
        // Changing the page is what writes the expiry to the copy; neither button has been pressed
        // yet.
        window.selectViewAtIndex(MainOrderSettingViewCtrl::OrderOperatorPage);
        EXPECT_EQ(window.orderSettings()->orderInitial()->expiration, 6) << "written when left";
        EXPECT_NE(shared()->orderInitial()->expiration, 6);
        if (ok)
            window.pushOKButton();
        else
            window.pushCancelButton();
        // One line for both rounds: the shared value is 6 after OK and something else after
        // Cancel.
        EXPECT_EQ(shared()->orderInitial()->expiration == 6, ok);
        EXPECT_EQ(screens.relayouts.isEmpty(), !ok);
        screens.relayouts.clear();
    }
}

TEST_F(OrderSettingsWindow, OkReLaysOutTheScreensTheChangedSwitchesConcern)
{
    struct Case
    {
        const char *name;
        std::function<void(OrderOperatorSettingViewCtrl &, ModalAnswerer &)> change;
        QList<int> types;
    };
    // Index and push belong together: the push runs the guard, which may open a question and put
    // the index back.
    auto set = [](OrderOperatorSettingViewCtrl &page, Row row, int index) {
        page.popupOf(row)->setCurrentIndex(index);
        page.pushRow(row);
    };
    // Types 3 and 4 are asked for at every OK, even with nothing changed. The comparison is
    // between the settings before and after, so one-click switched on and off again adds nothing.
    // With two switches changed, 9 and 1 come twice: repeats are kept and the order counts.
    const Case cases[] = {
        {"nothing", [](auto &, auto &) {}, {3, 4}},
        {"one-click on and off again",
         [&](auto &page, auto &answers) {
             // One answer is enough, since switching off does not ask.
             answers.ok();
             set(page, Row::OneClickClose, 0);
             set(page, Row::OneClickClose, 1);
         },
         {3, 4}},
        {"one-click and close-and-reverse",
         [&](auto &page, auto &answers) {
             answers.ok();
             answers.ok();
             set(page, Row::OneClickClose, 0);
             set(page, Row::OneClickDotenOrder, 0);
         },
         {3, 4, 9, 1, 9, 1}},
        {"position lock",
         [&](auto &page, auto &answers) {
             answers.ok();
             set(page, Row::PositionLock, 0);
         },
         {3, 4, 1}},
        {"swap-point transfer",
         [&](auto &page, auto &answers) {
             answers.ok();
             set(page, Row::SwapPointTransfer, 0);
         },
         {3, 4, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrderSettings::resetSharedInstanceForTesting();
        screens.relayouts.clear();
        MainOrderSettingViewCtrl window(MainOrderSettingViewCtrl::OrderOperatorPage);
        {
            // The answerer is needed for the switches alone. It ends before OK, which shows no box
            // while no order window is open.
            ModalAnswerer answers;
            c.change(*window.page<OrderOperatorSettingViewCtrl>(), answers);
        }
        window.pushOKButton();
        EXPECT_EQ(screens.types(), c.types);
        for (const auto &r : screens.relayouts)
            EXPECT_EQ(r.second, ScreenRequests::Tabs::Every);
    }
}

TEST_F(OrderSettingsWindow, OkRefreshesTheBarAndTheLoginLineAndPostsWhatThePageOnScreenConcerns)
{
    struct Case
    {
        int page;
        QList<int> openScreens;
        QStringList posted;
    };
    // The notifications depend on the page on screen at OK and are compared in order.
    // changeOrderOperationSetting is expected in each case and comes last.
    const Case cases[] = {
        {MainOrderSettingViewCtrl::InitValuePage, {}, {N::changeOrderOperationSetting}},
        {MainOrderSettingViewCtrl::QuickOrderPage, {}, {N::changeQuickOrderSetting, N::changeOrderOperationSetting}},
        {MainOrderSettingViewCtrl::LotNumberPage, {14}, {N::changeLotNumberSetting, N::changeCalendarBase,
                                                         N::changeOrderOperationSetting}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        NotificationRecorder recorder(kNames);
        // Cleared for each round, because the checks below expect one bar refresh and one login
        // line per OK.
        screens.openScreens = c.openScreens;
        shell.loginInfo.clear();
        shell.marginBarRefreshes = 0;
        MainOrderSettingViewCtrl window(c.page);
        window.pushOKButton();
        EXPECT_EQ(recorder.names(), c.posted);
        EXPECT_EQ(shell.marginBarRefreshes, 1);
        EXPECT_EQ(shell.loginInfo, QList<bool>({false}));
    }
    // Lot presets edited, then another page on screen at OK: no lot notice,
    // but the presets reach the shared settings.
    NotificationRecorder recorder(kNames);
    screens.openScreens.clear();
    MainOrderSettingViewCtrl window(MainOrderSettingViewCtrl::LotNumberPage);
    window.page<LotNumberSettingViewCtrl>()->deleteButtonClick();
    // Leaving the lot page writes its presets to the copy, which is how they reach the shared
    // settings although another page is on screen at OK.
    window.selectViewAtIndex(MainOrderSettingViewCtrl::InitValuePage);
    // Only the popup is moved. Without pushComboCrossOrder no question appears, so no answerer is
    // needed.
    settingskit::selectItemWithTag(window.page<InitValueSettingViewCtrl>()->cbCrossOrder(), 1);
    window.pushOKButton();
    EXPECT_EQ(recorder.names(), QStringList({N::changeOrderOperationSetting}));
    EXPECT_EQ(shared()->lotNumberSetting()->lotNumberArray.size(), 5);
    // The list still holds the entry of the last round above, so the newest one is read.
    EXPECT_EQ(shell.loginInfo.last(), true) << "cross orders on: the login line says so";
}

TEST_F(OrderSettingsWindow, OkWhileAnOrderWindowIsOpenTellsThatItKeepsItsValues)
{
    // An int is enough to stand for an order window: the registry is given the class and the
    // object, and closes it by its address.
    auto fakeOrderWindow = std::make_shared<int>(1);
    ASSERT_TRUE(WindowRegistry::shared().open(WindowClass::Order, fakeOrderWindow));
    MainOrderSettingViewCtrl window(0);
    {
        ModalAnswerer answers;
        answers.ok();
        window.pushOKButton();
        EXPECT_EQ(answers.seen(), QStringList({settingskit::text("ORD_STG_order_window_notice_title")}));
    }
    EXPECT_FALSE(window.isVisible());
    // The registry is shared by the whole process. Left open, the entry would bring up the notice
    // for the next window too.
    WindowRegistry::shared().close(fakeOrderWindow.get());
    // Without one, no notice.
    MainOrderSettingViewCtrl again(0);
    again.pushOKButton();
    EXPECT_EQ(again.orderWarningDlg(), nullptr);
}

TEST_F(OrderSettingsWindow, TheMarginBarColoursStayWhenTheWindowIsCancelled)
{
    MainOrderSettingViewCtrl window(MainOrderSettingViewCtrl::MarginStatusBarPage);
    auto *page = window.page<MarginStatusBarSettingViewCtrl>();
    // Two edits with different fates: the moved items belong to the working copy, while the colour
    // goes directly to the shared design data.
    page->btnMoveToHideAll();
    page->arrColorData().at(0)->setColor(QColor(0x44, 0x22, 0x11));
    // Leaving the page first writes the lists to the copy, so it is Cancel that drops them and not
    // a missing write.
    window.selectViewAtIndex(MainOrderSettingViewCtrl::AlertPage);
    window.pushCancelButton();
    // The design data is not part of the copy, so Cancel has nothing to take back here.
    EXPECT_EQ(DesignSettingData::getDesignSettingData()->marginBar_basicTextcolor(), QColor(0x44, 0x22, 0x11));
    EXPECT_EQ(shared()->marginStatusBarSetting()->dataDisplay.size(), 6) << "the lists went with the copy";
}

TEST_F(OrderSettingsWindow, TheFamilyRefusesWhileTheAutomaticSettlementIsOpenAndOpensTheAskedPageOtherwise)
{
    SettingsWindows &answer = SettingsWindows::settingsRequestsAnswer();
    EXPECT_TRUE(answer.canOpenOrderSettings());
    settlement.amountSpecifiedOpening = true;
    {
        ModalAnswerer answers;
        answers.ok();
        answer.openOrderSettingScreenWithInitialViewCtrlIdx(12);
        EXPECT_EQ(answers.seen(), QStringList({settingskit::text("MW_order_setting_warning_title")}));
    }
    // The refusal comes before any window is made, so there is nothing to clean up.
    EXPECT_EQ(answer.orderSetting(), nullptr);
    settlement.amountSpecifiedOpening = false;
    ModalAnswerer answers;
    // Opening blocks until the dialog closes, so whatever is to be checked on the open window has
    // to run inside this callback.
    answers.then([](QDialog *d) {
        auto *window = qobject_cast<MainOrderSettingViewCtrl *>(d);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window, SettingsWindows::settingsRequestsAnswer().orderSetting());
        EXPECT_EQ(window->listItemSetting()->currentRow(), 12);
        // Closes the dialog; without it the opening call below would not return.
        window->pushCancelButton();
    });
    answer.openOrderSettingScreenWithInitialViewCtrlIdx(12);
    EXPECT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answer.orderSetting(), nullptr) << "gone once closed";
}

TEST_F(OrderSettingsWindow, AChartsCommandIsRefusedWhileANewOrderWindowIsOpenAndOpensPageZeroOverTheChart)
{
    SettingsWindows &answer = SettingsWindows::settingsRequestsAnswer();
    QWidget chart;
    chart.setGeometry(300, 200, 900, 700);
    auto fakeOrderWindow = std::make_shared<int>(1);
    ASSERT_TRUE(WindowRegistry::shared().open(WindowClass::Order, fakeOrderWindow));
    {
        ModalAnswerer answers;
        answers.ok();
        answer.openOrderSettingScreenOverWindow(&chart);
        EXPECT_EQ(answers.seen(), QStringList({settingskit::text("MW_order_setting_warning_title")}));
    }
    // Has to go before the second attempt, which would otherwise be refused in the same way.
    WindowRegistry::shared().close(fakeOrderWindow.get());
    // The automatic settlement does not stop the chart's opener; the page is
    // 0 whatever the menu opened last.
    settlement.amountSpecifiedOpening = true;
    ModalAnswerer answers;
    answers.then([&chart](QDialog *d) {
        auto *window = qobject_cast<MainOrderSettingViewCtrl *>(d);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->listItemSetting()->currentRow(), 0);
        // Compares the frames, title bar included, so both centres are measured alike.
        EXPECT_EQ(window->frameGeometry().center(), chart.frameGeometry().center()) << "centred over the chart";
        window->pushCancelButton();
    });
    answer.openOrderSettingScreenOverWindow(&chart);
    EXPECT_EQ(answers.seen().size(), 1);
    settlement.amountSpecifiedOpening = false;
}

// At the largest font the pages scroll: a wheel over a pop-up of a page
// that does not have the focus leaves its choice (and scrolls the page).
TEST_F(OrderSettingsWindow, AWheelOverAPopUpOfAPageLeavesItsChoice)
{
    const WheelFocusRule rule;
    // Chosen before the window is made, so that its pages are laid out at this size from the
    // start.
    testsupport::FontSizeChoice fontSize(4);
    ModalAnswerer boxes; // none opens
    MainOrderSettingViewCtrl window(0);
    // The qualified call takes QWidget's own show, which returns at once and leaves the window
    // open for the loop.
    window.QWidget::show();
    window.activateWindow();
    // Focus is what decides whether the wheel may change a popup, and a window has keyboard focus
    // only while it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int looked = 0;
    for (int page = 0; page < MainOrderSettingViewCtrl::kPageCount; ++page) {
        window.selectViewAtIndex(page);
        // Layout changes are handled by events after the page is shown, so the popups are looked
        // at once their places are final.
        ASSERT_TRUE(testsupport::settleLayouts(&window));
        looked += int(window.currentViewController()->findChildren<QComboBox *>().size());
        EXPECT_EQ(testsupport::popUpsTheWheelChanges(&window), QStringList()) << "page " << page;
    }
    // An empty result also comes from a page without popups; the count shows that enough of them
    // were really tried.
    EXPECT_GT(looked, 10);
}
