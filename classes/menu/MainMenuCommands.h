#pragma once
// The application menu's commands: what the fixed items of the menu table
// run (MainMenuCtr::Row::handler): the Setting menu's windows and boxes
// (order and design settings, save all, reset all, logout, the version box,
// quit), the font sizes and the display toggles, arranging, and the screens
// the Information and Chart items open (sent to the main window's
// MainMenuDelegate). One of the menu's collaborators (MainMenuCtr::commands()),
// made with the menu and living as long as it.
//
// Threads: GUI thread.
#include <QtGlobal>
#include <memory>

class DesignSettingWinCtrl;
class ExitConfirmDlg;
class LogoutConfirmDlgCtrl;
class MainMenuCtr;
class MainMenuDelegate;
class QDialog;
class QWidget;
class VersionDisplayDlg;

class MainMenuCommands final
{
public:
    explicit MainMenuCommands(MainMenuCtr &menu);
    ~MainMenuCommands();
    MainMenuCommands(const MainMenuCommands &) = delete;
    MainMenuCommands &operator=(const MainMenuCommands &) = delete;

    // ---- Setting menu ----
    void openOrderSettingScreen();
    void openOrderSettingScreenWithInitialViewCtrlIdx(int page);
    void openDesignSettingScreen();
    void openDesignSettingScreenWithInitialViewCtrlIdx(int page);
    // The pairs the whole program offers, modal.
    void openMyCurrencyPairSettingScreen();
    void openSaveAllSettingConfirmScreen();
    void openInitializeAllSettingScreen();
    void openLogoutConfirmScreen();
    void openVersionScreen();
    void closeApp();
    // The quit confirmation, modal over the main window (the main window's
    // close button shows it while the quit setting asks for confirmation).
    void openExitConfirmScreen();
    // The server-saved setting changed elsewhere: log out without saving.
    void serverSavedSettingChanged();

    // ---- Display menu ----
    void setSmallFont();
    void setMediumFont();
    void setLagreFont();
    void setXLagreFont();
    void setXXLagreFont();
    void changeFontSize(int index);
    void changeTooltipSetting();
    void showMarginStatusBar();
    void showToolbar();
    void showNewsMarquee();
    void arrangeChildViews();
    void arrangeChildViewsHorizontal();
    void enableMagnet();
    void clickZoomMenu();

    // ---- Information and Chart screens ----
    void openRatePanelScreen();
    void openRateListScreen();
    void openOrderListScreen();
    void openPositionListScreen();
    void openTotalizePositionScreen();
    void openMarginStatusReferenceScreen();
    void openNewsScreen();
    void openOperationCalendarScreen();
    void openTradeConditionListScreen();
    void addChartNormal();
    void openHistoryDealingAutoScreen();

    // The window the menu's boxes are modal over: the main window, else the
    // bar's window.
    QWidget *mainWindow() const;

    // Sends the screen command to the main window and marks the Information
    // item itemTag (0: none) as showing its screen.
    void openScreen(qint64 itemTag, void (MainMenuDelegate::*open)());

    // The dialogs last opened (each kept until the next one of its kind).
    LogoutConfirmDlgCtrl *logoutDlg() const { return m_logoutDlg.get(); }
    ExitConfirmDlg *exitConfirmDlg() const { return m_exitConfirmDlg.get(); }
    DesignSettingWinCtrl *designSettingWin() const { return m_designSettingWin.get(); }
    VersionDisplayDlg *versionDisplayDlg() const { return m_versionDisplayDlg.get(); }

private:
    void runModal(QDialog *dialog);

    MainMenuCtr &w;
    std::unique_ptr<LogoutConfirmDlgCtrl> m_logoutDlg;
    std::unique_ptr<ExitConfirmDlg> m_exitConfirmDlg;
    std::unique_ptr<VersionDisplayDlg> m_versionDisplayDlg;
    std::unique_ptr<DesignSettingWinCtrl> m_designSettingWin;
};
