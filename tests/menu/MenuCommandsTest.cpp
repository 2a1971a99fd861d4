// The commands: the display toggles and the screens go to the main window,
// save all and reset all ask first, the design settings and the about box
// open, and logout and quit ask as the quit setting says and pass the
// user's choice on.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <map>
#include <vector>
#include "core/LocalizedText.h"
#include "core/ScreenKind.h"
#include "mainwindow/api/ScreenTypes.h"
#include "menu/ExitConfirmDlg.h"
#include "menu/LogoutConfirmDlgCtrl.h"
#include "menu/MenuTestSupport.h"
#include "platform/NotificationCenter.h"
#include "session/VersionDisplayDlg.h"
#include "support/QtLists.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/design/DesignSettingWinCtrl.h"
#include "ui/theme/ColorDataBases.h"
#include "core/Notifications.h"

using namespace menutest;
using tabtest::whenShown;

// Chooses menu items through the fixture and checks what reaches the recording delegate, the menu
// setting or the stored quit setting. Where a command opens a dialog, its answer is armed with
// whenShown() before the command is triggered, because the assertions that follow count on the
// dialog having been answered by then. The delegate's call list is cumulative, so tests that
// compare it whole clear it first. The two helpers write and read the quit setting through
// SessionEndConfirmDlg, the store that the logout and quit dialogs work on. Quit and the order
// settings are recorded through function objects in MenuFamilies instead of the delegate.
class MenuCommandsTest : public MenuFixture
{
protected:
    // Starts from the defaults and overwrites both flags, so nothing chosen in an earlier case
    // carries over into the next one.
    void setQuit(bool confirmQuit, bool saveSetting)
    {
        auto quit = QuitSetting::initWithDefault();
        quit->confirmQuit = confirmQuit;
        quit->saveSetting = saveSetting;
        SessionEndConfirmDlg::storeQuitSetting(*quit);
    }
    std::shared_ptr<QuitSetting> quit() const { return SessionEndConfirmDlg::quitSetting(); }
};

TEST_F(MenuCommandsTest, DisplayTogglesFlipTheSettingAndTellTheMainWindow)
{
    struct Case
    {
        qint64 tag;
        std::function<bool(const MenuSetting &)> value;
        // The trailing digit is the argument of the call. For 5227 it is the opposite of the
        // setting: hide goes from false to true, so the main window is told "showMarginStatusBar
        // 0". An empty string means that the main window is told nothing.
        QString firstCall; // after the first choice (from the defaults)
        QString secondCall;
    };
    const QList<Case> cases = {
        {5227, [](const MenuSetting &s) { return s.isHideMarginStatusBar; }, "showMarginStatusBar 0",
         "showMarginStatusBar 1"},
        {5222, [](const MenuSetting &s) { return s.isShowToolbar; }, "showToolbar 0", "showToolbar 1"},
        {5223, [](const MenuSetting &s) { return s.isShowNewsMarquee; }, "showNewsMarquee 0", "showNewsMarquee 1"},
        {5225, [](const MenuSetting &s) { return s.isMagnetEnabled; }, QString(), QString()},
        {5226, [](const MenuSetting &s) { return s.isZooming; }, QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        delegate.calls.clear();
        // Read from the live setting, so the two choices are checked as a flip and a flip back,
        // and the setting is left as the case found it.
        const bool before = c.value(*menu->menuSetting());
        choose(522, c.tag);
        EXPECT_EQ(c.value(*menu->menuSetting()), !before);
        choose(522, c.tag);
        EXPECT_EQ(c.value(*menu->menuSetting()), before);
        // For 5225 and 5226 this is an empty list, so those cases fail if the main window is told
        // anything at all.
        const QStringList expected =
            c.firstCall.isEmpty() ? QStringList() : QStringList{c.firstCall, c.secondCall};
        EXPECT_EQ(delegate.calls, expected);
    }
    choose(522, 5224);
    choose(522, 5228);
    // The list is not cleared after the loop; comparing the last two calls keeps this check
    // independent of what the final case recorded.
    EXPECT_EQ(delegate.calls.mid(delegate.calls.size() - 2),
              (QStringList{"arrangeChildViews", "arrangeChildViewsHorizontal"}));
}

TEST_F(MenuCommandsTest, TheTooltipSwitchRelabelsAndTellsTheWindows)
{
    QVariant object;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, kChangeTooltipNotification, [&object](const platform::Notification &n) { object = n.object; });
    // The first choice has to turn the switch off, so this test relies on tooltips being on by
    // default.
    choose(522, 5221);
    EXPECT_FALSE(menu->menuSetting()->isShowTooltip);
    EXPECT_TRUE(ownTooltip(item(511, 5118)).isEmpty());
    // The notification carries the menu itself as its object, held in a QVariant, so it is taken
    // out as a QObject pointer before the two are compared.
    EXPECT_EQ(object.value<QObject *>(), menu.get());
    choose(522, 5221);
    EXPECT_EQ(ownTooltip(item(511, 5118)), localizedString(QStringLiteral("MenuLogoutConfirmTooltip")));
}

// Every screen type with a menu item, from the screen-type table: its item
// sends its command, and an Information item is ticked from then on, also
// when it is chosen again (Qt flips a checkable action by itself).
TEST_F(MenuCommandsTest, ScreenItemsTickTheirScreenAndOpenItInTheMainWindow)
{
    const std::map<ScreenKind, QString> calls = {
        {ScreenKind::OrderList, "openOrderListScreen"},
        {ScreenKind::PositionAndOrderList, "openPositionListScreen"},
        {ScreenKind::Chart, "addChartNormal"},
        {ScreenKind::RateList, "openRateListScreen"},
        {ScreenKind::RatePanel, "openRatePanelScreen"},
        {ScreenKind::MarginStatus, "openMarginStatusReferenceScreen"},
        {ScreenKind::PositionSummary, "openTotalizePositionScreen"},
        {ScreenKind::News, "openNewsScreen"},
        {ScreenKind::SwapPointList, "openOperationCalendarScreen"},
        {ScreenKind::TradingConditions, "openTradeConditionListScreen"},
        {ScreenKind::DealingAuto, "openHistoryDealingAutoScreen"},
    };
    // Counts the types that have an item. The lookup below fails for a type the map lacks; the
    // count after the loop fails for a map line no type used, such as 12 lines against 11 items.
    int items = 0;
    for (const ScreenType &t : ScreenTypes::all()) {
        if (t.menuTag == 0)
            continue;
        SCOPED_TRACE(t.itemTag);
        ++items;
        const auto call = calls.find(ScreenKind(t.type));
        ASSERT_NE(call, calls.end()) << "a line for kind " << t.type;
        // Outside the Information menu the item must be unticked after both choices, so a tick
        // left over from Qt's own flip already fails in the first pass.
        const bool ticks = t.menuTag == MainMenuCtr::kMenuInformation;
        EXPECT_FALSE(checkedWhenShown(t.menuTag, t.itemTag));
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            // Cleared in each pass, so the second choice has to send the command again on its own.
            delegate.calls.clear();
            choose(t.menuTag, t.itemTag);
            EXPECT_EQ(delegate.calls, QStringList{call->second});
            EXPECT_EQ(checkedWhenShown(t.menuTag, t.itemTag), ticks);
        }
    }
    EXPECT_EQ(items, int(calls.size())) << "a line for a kind without its item";
    // A new menu setting clears the ticks.
    menu->updateSetting(MenuSetting::initWithDefault());
    EXPECT_FALSE(checkedWhenShown(533, 5330));
}

// Save all and reset all ask first; "saved" is said only of a save that was
// written (one that was not has told so itself).
TEST_F(MenuCommandsTest, SaveAllAndResetAllAskFirst)
{
    // The field ok picks the button in the question, written is what the delegate reports for the
    // save, and doneShown tells whether the "saved" message is expected. With 5112, true, false
    // the user agrees and saveAllSettings is called, but the write fails, so the message must stay
    // away.
    struct Case
    {
        qint64 tag;
        bool ok;
        bool written;
        QStringList calls;
        bool doneShown;
    };
    for (const Case &c : {Case{5112, false, true, {}, false}, Case{5112, true, true, {"saveAllSettings"}, true},
                          Case{5112, true, false, {"saveAllSettings"}, false}, Case{5117, false, true, {}, false},
                          Case{5117, true, true, {"resetToDefaultSetting"}, false}}) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.ok << " " << c.written);
        delegate.calls.clear();
        delegate.saveSucceeds = c.written;
        whenShown<ConfirmDlgCtrl>([&c](ConfirmDlgCtrl *box) { (c.ok ? box->btnOK() : box->btnCancel())->click(); });
        // Any alert that comes up is answered; the one after a save says so.
        bool doneShown = false;
        QTimer alerts;
        // A timer with interval 0 fires whenever the event loop has worked off its events,
        // including a dialog's nested loop, so alerts are answered while choose() is still
        // running.
        alerts.setInterval(0);
        QObject::connect(&alerts, &QTimer::timeout, [&doneShown] {
            if (AlertDlgCtrl *box = tabtest::visibleWindow<AlertDlgCtrl>()) {
                // Stays true once the message was seen, so a later alert with another text cannot
                // undo it.
                doneShown = doneShown
                    || box->lblAlertMessage()->text()
                        == localizedString(QStringLiteral("MW_save_all_settings_alert_dlg_msg"));
                box->btnOk()->click();
            }
        });
        alerts.start();
        choose(511, c.tag);
        EXPECT_EQ(delegate.calls, c.calls);
        EXPECT_EQ(doneShown, c.doneShown);
    }
    delegate.saveSucceeds = true;
}

TEST_F(MenuCommandsTest, TheDesignSettingsOpenOnTheirPageAndTheAboutBoxIsKept)
{
    whenShown<DesignSettingWinCtrl>([](DesignSettingWinCtrl *w) {
        EXPECT_EQ(w->initialDesignSettingViewCtrlIdx(), 0);
        w->btnCancel()->click();
    });
    // The menu item opens page 0, while the direct call further down asks for page 3. Each answer
    // expects its own index and is therefore armed right before its command.
    choose(511, 5121);
    // The window was cancelled by now, yet the menu must still hold it.
    ASSERT_NE(menu->designSettingWin(), nullptr);
    whenShown<DesignSettingWinCtrl>([](DesignSettingWinCtrl *w) {
        EXPECT_EQ(w->initialDesignSettingViewCtrlIdx(), 3);
        w->btnCancel()->click();
    });
    menu->commands().openDesignSettingScreenWithInitialViewCtrlIdx(3);

    VersionDisplayDlg *first = nullptr;
    for (int i = 0; i < 2; ++i) {
        whenShown<VersionDisplayDlg>([](VersionDisplayDlg *about) { about->closeBtn()->click(); });
        choose(511, 5119);
        // The first pass records the pointer and the second compares with it, so closing the about
        // box must not lead to a new one.
        if (!first)
            first = menu->versionDisplayDlg();
        EXPECT_EQ(menu->versionDisplayDlg(), first) << "the same window both times";
    }
}

// With the quit setting asking for confirmation the logout dialog opens on
// the stored choice; confirming stores the new one and passes it on.
TEST_F(MenuCommandsTest, LogoutAsksAsTheQuitSettingSaysAndPassesTheChoiceOn)
{
    struct Case
    {
        const char *name;
        bool confirmQuit, saveSetting; // stored before
        // What the user does in the dialog; the cases without confirmation do not use these.
        bool chooseNotSave, notAgain, cancel;
        bool dialogShownSave;          // cell 0 on at opening
        QStringList calls;
        bool confirmAfter, saveAfter;
    };
    // In the second case the stored pair is true, true, so the dialog opens on "save". The user
    // picks the other cell and ticks the box: the main window gets 0 and the stored pair becomes
    // false, false. The cancelled case changes both inputs too, but must leave true, false as it
    // was.
    const QList<Case> cases = {
        {"fresh setting, confirm", true, true, false, false, false, true,
         {"logoutConfirmDlgDoneWithSaving 1"}, true, true},
        {"do not save, do not ask again", true, true, true, true, false, true,
         {"logoutConfirmDlgDoneWithSaving 0"}, false, false},
        {"cancel after changing the choice", true, false, false, true, true, false, {}, true, false},
        {"no confirmation, no saving: at once", false, false, false, false, false, false,
         {"logoutConfirmDlgDoneWithSaving 0"}, false, false},
        {"no confirmation, saving: at once", false, true, false, false, false, false,
         {"logoutConfirmDlgDoneWithSaving 1"}, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setQuit(c.confirmQuit, c.saveSetting);
        delegate.calls.clear();
        bool shown = false;
        // Without confirmation no answer is armed and shown stays false, which the comparison with
        // confirmQuit below expects.
        if (c.confirmQuit) {
            whenShown<LogoutConfirmDlgCtrl>([&](LogoutConfirmDlgCtrl *dialog) {
                shown = true;
                EXPECT_EQ(dialog->saveCell()->isChecked(), c.dialogShownSave);
                // The box starts unticked because the dialog comes up while confirmQuit is true;
                // ticking it and confirming is what makes that flag false.
                EXPECT_FALSE(dialog->chkNotDisplayScreen()->isChecked());
                EXPECT_EQ(dialog->windowTitle(), localizedString(QStringLiteral("LCD_WINDOW_TITLE")));
                (c.chooseNotSave ? dialog->notSaveCell() : dialog->saveCell())->setChecked(true);
                dialog->chkNotDisplayScreen()->setChecked(c.notAgain);
                (c.cancel ? dialog->cancelBtn() : dialog->confirmButton())->click();
            });
        }
        choose(511, 5118);
        EXPECT_EQ(shown, c.confirmQuit);
        EXPECT_EQ(delegate.calls, c.calls);
        EXPECT_EQ(quit()->confirmQuit, c.confirmAfter);
        EXPECT_EQ(quit()->saveSetting, c.saveAfter);
    }
}

TEST_F(MenuCommandsTest, TheQuitConfirmationQuitsWithTheChoice)
{
    QStringList steps;
    MenuFamilies families;
    families.quit = [&steps](bool save) { steps << QStringLiteral("quit %1").arg(save); };
    for (bool notSave : {false, true}) {
        SCOPED_TRACE(notSave);
        steps.clear();
        // Stored afresh in each pass, since the pass with notSave leaves saveSetting false and the
        // dialog is expected to open on "save" both times.
        setQuit(true, true);
        whenShown<ExitConfirmDlg>([notSave](ExitConfirmDlg *dialog) {
            EXPECT_TRUE(dialog->saveCell()->isChecked());
            EXPECT_EQ(dialog->confirmButton()->text(), localizedString(QStringLiteral("button_exit")));
            (notSave ? dialog->notSaveCell() : dialog->saveCell())->setChecked(true);
            dialog->confirmButton()->click();
        });
        menu->commands().openExitConfirmScreen();
        EXPECT_EQ(steps, QStringList{QStringLiteral("quit %1").arg(!notSave)});
        EXPECT_EQ(quit()->saveSetting, !notSave);
        // The "do not show again" box was not touched, so confirming must leave the question
        // switched on.
        EXPECT_TRUE(quit()->confirmQuit);
    }
    // Cancelled: nothing happens and nothing is stored.
    steps.clear();
    // Stores the opposite of what the user picks before cancelling; with saveSetting already true,
    // a wrongly stored choice would go unnoticed.
    setQuit(true, false);
    whenShown<ExitConfirmDlg>([](ExitConfirmDlg *dialog) {
        dialog->saveCell()->setChecked(true);
        dialog->cancelBtn()->click();
    });
    menu->commands().openExitConfirmScreen();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_FALSE(quit()->saveSetting);
}

TEST_F(MenuCommandsTest, TheOrderSettingsWindowIsRefusedWhileTheAmountSettlementWindowIsOpen)
{
    QList<int> pages;
    // Captured by reference, so setting it to false later changes the answer the menu gets without
    // installing a new function.
    bool amountOpen = true;
    MenuFamilies families;
    families.openOrderSettingScreen = [&pages](int page) { pages << page; };
    families.isAmountSpecified = [&amountOpen] { return amountOpen; };
    // Called once both functions are in place, so that the command states are worked out with
    // them.
    menu->refreshCommandStates();
    bool warned = false;
    whenShown<AlertDlgCtrl>([&warned](AlertDlgCtrl *box) {
        warned = box->lblAlertMessage()->text() == localizedString(QStringLiteral("MW_order_setting_warning_msg"));
        box->btnOk()->click();
    });
    choose(511, 5110);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(pages.isEmpty());
    amountOpen = false;
    // No answer is armed this time because no warning is expected. The menu item asks for page 0
    // and the direct call passes its 12 through, which gives the list 0, 12.
    choose(511, 5110);
    menu->commands().openOrderSettingScreenWithInitialViewCtrlIdx(12);
    EXPECT_EQ(pages, (QList<int>{0, 12}));
}

// The logout confirmation's choices are drawn as every other radio button:
// on the blue theme's dark face, so that the unchosen one never shows the
// style's white disc beside the chosen one.
TEST(LogoutConfirmLook, TheChoicesTakeTheThemesIndicatorFace)
{
    // The theme is loaded before the dialog is built, so the dialog takes its colours from it.
    ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("blue"));
    // Copied by value, so the expected colour does not depend on the database it came from.
    const QColor face = *ColorDataBases::ratePanelTextFieldBackground();
    LogoutConfirmDlgCtrl dialog;
    // QPalette keeps a separate colour for each group, so a face set for the active group alone
    // would still look wrong in an inactive or disabled window.
    for (QRadioButton *cell : {dialog.saveCell(), dialog.notSaveCell()})
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(cell->palette().color(group, QPalette::Base), face) << int(group);
    // The colour databases are shared by the whole process; the reset keeps the blue theme out of
    // the tests that run afterwards.
    ColorDataBases::reset();
}
