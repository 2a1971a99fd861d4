// The menu's commands: the Setting menu's windows and boxes, the font size,
// the display toggles, the screens the Information and Chart items open,
// logout and quit.
#include "menu/MainMenuCommands.h"
#include "menu/MainMenuCtr.h"
#include "menu/MainMenuScreenEntries.h"
#include "menu/MainMenuWindowEntries.h"
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include "BuildConfig.h"
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuitSetting.h"
#include "mainwindow/api/MainMenuDelegate.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "mainwindow/api/TabScreen.h"
#include "menu/ExitConfirmDlg.h"
#include "menu/LogoutConfirmDlgCtrl.h"
#include "menu/MainMenuCtr_p.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "session/VersionDisplayDlg.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/MyCurrencyPairSettingDlgCtr.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/design/DesignSettingWinCtrl.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "core/Notifications.h"

namespace {

// A null key gives an empty string instead of a lookup.
QString text(const char *key)
{
    return key ? localizedString(QString::fromLatin1(key)) : QString();
}

// A request that changes orders or money waits for its reply (the logout
// and the quit confirmations tell it).
bool changeUnderWay()
{
    // Without a service client nothing can be waiting, so the answer is false. It holds for the
    // moment of the call only, so callers ask just before they open their dialog.
    const WebService *service = sessionServices().service();
    return service && service->isChangeUnderWay();
}

} // namespace

using Row = MainMenuCtr::Row;
using Handler = MainMenuCtr::Handler;
using enum MainMenuCtr::MenuTag;
using enum MainMenuCtr::StateCommand;

MainMenuCommands::MainMenuCommands(MainMenuCtr &menu)
    : w(menu)
{
}

MainMenuCommands::~MainMenuCommands() = default;

// The shell's main window comes first, then the window that holds the menu bar. The result is null
// when there is neither, so callers that use it directly must check it.
QWidget *MainMenuCommands::mainWindow() const
{
    if (QWidget *main = shellRequests().window())
        return main;
    return w.menuBar() ? w.menuBar()->window() : nullptr;
}

// Centres the dialog and runs it over the main window. Ownership stays with the caller, which here
// keeps the dialog in a member.
void MainMenuCommands::runModal(QDialog *dialog)
{
    QWidget *parent = mainWindow();
    centerWindowOnWindow(dialog, parent);
    showModalWindowAboveParent(dialog, parent);
}

void MainMenuCommands::openOrderSettingScreen()
{
    openOrderSettingScreenWithInitialViewCtrlIdx(0);
}

void MainMenuCommands::openOrderSettingScreenWithInitialViewCtrlIdx(int page)
{
    // While the automatic settlement window is open the order settings stay closed and a warning
    // is shown instead. The check sits in this method, so page 0 from the menu and a request for a
    // certain page both pass it.
    if (settlementRequests().isAmountSpecifiedOpening()) {
        AlertDlgCtrl warning(text("MW_order_setting_warning_title"), text("MW_order_setting_warning_msg"));
        warning.showAlertWindow(mainWindow());
        return;
    }
    settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(page);
}

void MainMenuCommands::openDesignSettingScreen()
{
    openDesignSettingScreenWithInitialViewCtrlIdx(0);
}

void MainMenuCommands::openDesignSettingScreenWithInitialViewCtrlIdx(int page)
{
    // A new dialog for each opening, because the page is given to the constructor; the assignment
    // destroys the one before. It is opened directly and not through settingsRequests as the order
    // settings are.
    m_designSettingWin = std::make_unique<DesignSettingWinCtrl>(page);
    runModal(m_designSettingWin.get());
    m_designSettingWin->activateWindow();
}

void MainMenuCommands::openMyCurrencyPairSettingScreen()
{
    MyCurrencyPairSettingDlgCtr dialog;
    // Set before the dialog runs, so that it applies to the changes made in it.
    dialog.isAffectMarketCondition = true;
    dialog.showModalOver(nullptr);
    if (QWidget *window = mainWindow())
        window->activateWindow();
}

void MainMenuCommands::openSaveAllSettingConfirmScreen()
{
    ConfirmDlgCtrl confirm(text("MW_save_all_settings_confirm_dlg_title"), text("MW_save_all_settings_confirm_dlg_msg"),
                           text("MW_save_all_settings_confirm_dlg_yes"), text("MW_save_all_settings_confirm_dlg_no"));
    confirm.showConfirmWindow(mainWindow());
    // Any answer but OK ends here, and so does a missing delegate, so the closing message cannot
    // appear without a save.
    if (confirm.buttonResult() != ConfirmDlgCtrl::AnsweredOk || !w.delegate())
        return;
    // A save that could not be written has told so; it is not saved.
    if (!w.delegate()->saveAllSettings())
        return;
    AlertDlgCtrl done(text("MW_save_all_settings_alert_dlg_title"), text("MW_save_all_settings_alert_dlg_msg"));
    done.showAlertWindow(mainWindow());
}

void MainMenuCommands::openInitializeAllSettingScreen()
{
    ConfirmDlgCtrl confirm(text("MW_initial_all_settings_title"), text("MW_initial_all_settings_msg"),
                           text("MW_initial_all_settings_ok"), text("MW_initial_all_settings_cancel"));
    confirm.showConfirmWindow(mainWindow());
    // The reset needs an explicit OK; any other result changes nothing.
    if (confirm.buttonResult() == ConfirmDlgCtrl::AnsweredOk && w.delegate())
        w.delegate()->resetToDefaultSetting();
}

// Each size command pairs a menu tag with a size index, 52200 with 0 up to 52204 with 4. The tag
// and the index must be changed together, or the menu and the stored size disagree.
void MainMenuCommands::setSmallFont()
{
    w.setCurrentFont(52200);
    changeFontSize(0);
}

void MainMenuCommands::setMediumFont()
{
    w.setCurrentFont(52201);
    changeFontSize(1);
}

void MainMenuCommands::setLagreFont()
{
    w.setCurrentFont(52202);
    changeFontSize(2);
}

void MainMenuCommands::setXLagreFont()
{
    w.setCurrentFont(52203);
    changeFontSize(3);
}

void MainMenuCommands::setXXLagreFont()
{
    w.setCurrentFont(52204);
    changeFontSize(4);
}

void MainMenuCommands::changeFontSize(int index)
{
    MenuSetting &setting = w.ownMenuSetting();
    // The old size is saved before it is overwritten: going from 1 to 3 leaves lastFontSize 1 and
    // fontSize 3. Choosing the same size again makes both equal.
    setting.lastFontSize = setting.fontSize;
    setting.fontSize = index;
    // Posted after the setting is written, so that an observer reading the menu setting finds the
    // new size. The menu controller goes along as the object.
    platform::NotificationCenter::defaultCenter().postNotificationName(kChangeFontNotification,
                                                                       QVariant::fromValue<QObject *>(&w));
    ImageSellBuyManager::applyColorForImageSellBuy();
}

void MainMenuCommands::changeTooltipSetting()
{
    MenuSetting &setting = w.ownMenuSetting();
    setting.isShowTooltip = !setting.isShowTooltip;
    // The label follows the flipped flag, so it is refreshed after the change and not before.
    w.refreshLabelMenuItem();
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification,
                                                                       QVariant::fromValue<QObject *>(&w));
}

void MainMenuCommands::showMarginStatusBar()
{
    MenuSetting &setting = w.ownMenuSetting();
    // This flag is stored as hidden while the delegate is told shown, hence the negation: from
    // false it becomes true and the delegate gets false. The toolbar and news flags are stored as
    // shown and passed on unchanged.
    setting.isHideMarginStatusBar = !setting.isHideMarginStatusBar;
    if (w.delegate())
        w.delegate()->showMarginStatusBar(!setting.isHideMarginStatusBar);
}

void MainMenuCommands::showToolbar()
{
    MenuSetting &setting = w.ownMenuSetting();
    // The setting flips even when there is no delegate to show the change; the same holds for the
    // other display toggles.
    setting.isShowToolbar = !setting.isShowToolbar;
    if (w.delegate())
        w.delegate()->showToolbar(setting.isShowToolbar);
}

void MainMenuCommands::showNewsMarquee()
{
    MenuSetting &setting = w.ownMenuSetting();
    setting.isShowNewsMarquee = !setting.isShowNewsMarquee;
    if (w.delegate())
        w.delegate()->showNewsMarquee(setting.isShowNewsMarquee);
}

void MainMenuCommands::arrangeChildViews()
{
    if (w.delegate())
        w.delegate()->arrangeChildViews();
}

void MainMenuCommands::arrangeChildViewsHorizontal()
{
    if (w.delegate())
        w.delegate()->arrangeChildViewsHorizontal();
}

void MainMenuCommands::enableMagnet()
{
    // Only the stored flag changes, and no delegate call or notification follows. Code that
    // depends on it has to read the setting when it needs it.
    MenuSetting &setting = w.ownMenuSetting();
    setting.isMagnetEnabled = !setting.isMagnetEnabled;
}

void MainMenuCommands::clickZoomMenu()
{
    MenuSetting &setting = w.ownMenuSetting();
    setting.isZooming = !setting.isZooming;
}

// The common path of the screen items: marks the item by its tag, then calls the given member
// function on the delegate. The mark is made first and also when there is no delegate.
void MainMenuCommands::openScreen(qint64 itemTag, void (MainMenuDelegate::*open)())
{
    w.markShowing(itemTag);
    if (w.delegate())
        (w.delegate()->*open)();
}

void MainMenuCommands::openRatePanelScreen()
{
    openScreen(5330, &MainMenuDelegate::openRatePanelScreen);
}

void MainMenuCommands::openRateListScreen()
{
    openScreen(5331, &MainMenuDelegate::openRateListScreen);
}

void MainMenuCommands::openOrderListScreen()
{
    openScreen(5332, &MainMenuDelegate::openOrderListScreen);
}

void MainMenuCommands::openPositionListScreen()
{
    openScreen(5333, &MainMenuDelegate::openPositionListScreen);
}

void MainMenuCommands::openTotalizePositionScreen()
{
    openScreen(5334, &MainMenuDelegate::openTotalizePositionScreen);
}

void MainMenuCommands::openMarginStatusReferenceScreen()
{
    openScreen(5335, &MainMenuDelegate::openMarginStatusReferenceScreen);
}

void MainMenuCommands::openNewsScreen()
{
    // The tags are not consecutive, as 5336 is followed by 5338, so a tag cannot be worked out
    // from an item's place in the list.
    openScreen(5336, &MainMenuDelegate::openNewsScreen);
}

void MainMenuCommands::openOperationCalendarScreen()
{
    openScreen(5338, &MainMenuDelegate::openOperationCalendarScreen);
}

void MainMenuCommands::openTradeConditionListScreen()
{
    openScreen(5339, &MainMenuDelegate::openTradeConditionListScreen);
}

void MainMenuCommands::addChartNormal()
{
    openScreen(5440, &MainMenuDelegate::addChartNormal);
}

void MainMenuCommands::openHistoryDealingAutoScreen()
{
    openScreen(5778, &MainMenuDelegate::openHistoryDealingAutoScreen);
}

void MainMenuCommands::openLogoutConfirmScreen()
{
    const std::shared_ptr<QuitSetting> quit = SessionEndConfirmDlg::quitSetting();
    // A request that changes orders or money still waiting for its reply is
    // told in the confirmation, also where the user has it not asked.
    const bool underWay = changeUnderWay();
    // The dialog comes up when there is no quit setting, when the setting asks for it, or when a
    // request is waiting. Only a setting that asks no question, with nothing waiting, gets past
    // this block, which is why quit may be dereferenced below.
    if (!quit || quit->confirmQuit || underWay) {
        m_logoutDlg = std::make_unique<LogoutConfirmDlgCtrl>();
        m_logoutDlg->setLogoutDelegate(&w);
        // Told before the modal run starts, so the notice is there when the dialog appears.
        if (underWay)
            m_logoutDlg->tellChangeUnderWay();
        runModal(m_logoutDlg.get());
        return;
    }
    // The quit setting is stored before the logout starts, and its saveSetting stands in for the
    // choice the user would have made in the dialog.
    SessionEndConfirmDlg::storeQuitSetting(*quit);
    w.logoutConfirmDlgDoneWithSaving(quit->saveSetting);
}

// Takes the same way as a logout confirmed with saving, but opens no dialog.
void MainMenuCommands::serverSavedSettingChanged()
{
    w.logoutConfirmDlgDoneWithSaving(true);
}

// Shows the confirmation without looking at the quit setting. closeApp instead leaves that
// decision to the main window's close path.
void MainMenuCommands::openExitConfirmScreen()
{
    m_exitConfirmDlg = std::make_unique<ExitConfirmDlg>();
    if (changeUnderWay())
        m_exitConfirmDlg->tellChangeUnderWay();
    // The function captures nothing and asks the shell when it is called, so it does not depend on
    // this object.
    m_exitConfirmDlg->setQuitApplication([](bool save) { shellRequests().quitApplication(save); });
    runModal(m_exitConfirmDlg.get());
}

void MainMenuCommands::closeApp()
{
    shellRequests().closeWindow();
}

void MainMenuCommands::openVersionScreen()
{
    // Made at the first opening and used again afterwards, unlike the logout and quit dialogs,
    // which are new each time so that an earlier notice or choice does not carry over.
    if (!m_versionDisplayDlg)
        m_versionDisplayDlg = std::make_unique<VersionDisplayDlg>();
    runModal(m_versionDisplayDlg.get());
}
