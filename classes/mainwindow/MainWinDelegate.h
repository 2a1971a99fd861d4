#pragma once
// What the main window needs of the application delegate, and of the menu
// controller until the menu bar comes with its own area.
#include <memory>

class MenuSetting;
class QWidget;
class ScreenInfo;

// The application delegate, as the main window sees it.
class MainWinDelegate
{
public:
    virtual ~MainWinDelegate() = default;
    // The last step of the central save: the layout and the other records
    // go into the user settings, which are written for the logged-in user.
    virtual void saveSetting() = 0;
    // Stops the push service once (the main window closes).
    virtual void stopService() {}
    // The central save's stores of the window areas above the main window
    // (news details, trend-line tool, chart templates, trend lines, chart
    // alerts, positions, orders and comments), before saveSetting.
    virtual void saveWindowAreaSettings() {}
    // After a logout or a reset to defaults: the application starts again.
    virtual void restartApp() {}
    // The central save's step for the login window's stored settings (with
    // NO its remembered theme goes back into the settings store).
    virtual void updateLoginWinSetting(bool save) { (void)save; }
};

// The menu controller as the main window and its tabs and frames see it.
// The menu bar comes with its own area; until it installs itself, the main
// window answers with the menu setting it was given (MainWinCtr::
// setMenuSetting) and the menu updates do nothing. GUI thread.
class MainMenuCtrHandle
{
public:
    virtual ~MainMenuCtrHandle() = default;
    // The View-menu state (null before the menu is set up).
    virtual std::shared_ptr<MenuSetting> menuSetting() const = 0;
    // The Window menu is rebuilt for the tab content area (a TabContentView)
    // at the next updateMenu.
    virtual void setNeedResetMenu(bool needReset) { (void)needReset; }
    virtual void updateMenu(QWidget *tabContentView) { (void)tabContentView; }
    // An open command ran: the state of the item (item tag) in the main-menu
    // item (menu tag).
    virtual void updateMenuTag(int menuTag, int itemTag) { (void)menuTag, (void)itemTag; }
    virtual void clearChartAndHistoryMenu() {}
    // The Window-menu entry of a chart or history screen.
    virtual void addSubMenuScreen(ScreenInfo *screenInfo) { (void)screenInfo; }
    virtual void deleteSubMenuScreen(ScreenInfo *screenInfo) { (void)screenInfo; }
    virtual void closeAllWebWin() {}
    virtual void refreshLabelMenuItem() {}
};
