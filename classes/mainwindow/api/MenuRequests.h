#pragma once
// The menu family: what the main window, its tabs and frames and the
// windows of the areas ask of the menu bar (the menu area answers). The
// base has no menu: no View-menu state (the main window keeps the one it
// was given), every update does nothing, there is no quit confirmation.
// GUI thread.
#include <QString>
#include <memory>

class MenuSetting;
class QWidget;
class TabScreen;

class MenuRequests
{
public:
    virtual ~MenuRequests() = default;

    // The View-menu state (null before the menu is set up).
    virtual std::shared_ptr<MenuSetting> menuSetting() const { return nullptr; }

    // ---- The screens of the current tab ----
    // The Window menu is rebuilt for the tab (a ScreenTab) at the next
    // updateMenu; updateMenu follows the tab's screens.
    virtual void setNeedResetMenu(bool needReset) { (void)needReset; }
    virtual void updateMenu(QWidget *tabContentView) { (void)tabContentView; }
    // An open command ran: the state of the item (item tag) in the main-menu
    // item (menu tag).
    virtual void updateMenuTag(int menuTag, int itemTag) { (void)menuTag, (void)itemTag; }
    virtual void clearChartAndHistoryMenu() {}
    // The Window-menu entry of a chart or history screen.
    virtual void addSubMenuScreen(TabScreen *screen) { (void)screen; }
    virtual void deleteSubMenuScreen(TabScreen *screen) { (void)screen; }
    // A state submenu's item goes (a frame closed from its own button).
    virtual void removeStateSubmenuInTag(int menuTag, int itemTag) { (void)menuTag, (void)itemTag; }

    // ---- The windows of the areas ----
    // The window-management entry of an order window: added with its tag
    // (5900 to 5902) and title, or retitled; removed.
    virtual void addStateMenuNormalOrderWithIndex(int tag, const QString &title) { (void)tag, (void)title; }
    virtual void removeNormalOrderMenuAtIndex(int tag) { (void)tag; }
    // The entry of a quick-order window (6200 to 6202), or a new title of an
    // order window's entry.
    virtual void addStateMenuQuickOrderWithIndex(int tag, const QString &title) { (void)tag, (void)title; }
    // The entry of a quick-order window goes (its tag is free again).
    virtual void removeQuickOrderMenuAtIndex(int tag) { (void)tag; }

    // ---- The session ----
    virtual void closeAllWebWin() {}
    virtual void refreshLabelMenuItem() {}
    // The quit confirmation comes up: true; false when there is none (the
    // caller quits without asking).
    virtual bool showExitConfirm() { return false; }
};

MenuRequests &menuRequests();
void setMenuRequests(MenuRequests *answer);
