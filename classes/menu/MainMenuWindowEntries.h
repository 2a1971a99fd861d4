#pragma once
// The application menu's window entries: the state submenus (restore,
// minimise, maximise, detach, attach, to the top-left corner, close) of the
// open screens and windows, the window-management menu that lists them, the
// all-windows submenu, and the entries and free tags of the order and
// quick-order windows. One of the menu's collaborators
// (MainMenuCtr::windowEntries()), made with the menu and living as long as it.
//
// Threads: GUI thread.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include "mainwindow/api/TabScreen.h"

class MainMenuCtr;
class MenuManagedWindow;
class QAction;
class QMenu;
class QWidget;

class MainMenuWindowEntries final
{
public:
    explicit MainMenuWindowEntries(MainMenuCtr &menu)
        : w(menu)
    {
    }
    MainMenuWindowEntries(const MainMenuWindowEntries &) = delete;
    MainMenuWindowEntries &operator=(const MainMenuWindowEntries &) = delete;

    QMenu *createStateSubMenuNeedMaximizeOption(bool withMaximise);
    QAction *itemFromTag(qint64 tag);
    void updateMenuTag(int menuTag, int itemTag);
    void updateMenuWindowManagementWithChildTag(qint64 tag, const QString &title);
    void removeStateSubmenuInTag(int menuTag, int itemTag);
    void removeStateSubmenuFromWindowManagementItemTag(qint64 tag);
    void resetMenu();
    void tooltipSettingChangedMenu(QAction *menuItem);
    int quickOrderAvailableTag();
    void addStateMenuQuickOrderWithIndex(int tag, const QString &title);
    void removeQuickOrderMenuAtIndex(int tag);
    void addStateMenuNormalOrderWithIndex(int tag, const QString &title);
    void removeNormalOrderMenuAtIndex(int tag);
    void subMenuItemClicked(QAction *item);
    void handleMenuActionOn(const TabScreenPtr &info, QAction *item);
    void handleQuickOrderMenuItemClicked(QAction *item);
    void executeQuickOrderMenuAction(int command, MenuManagedWindow *window);
    // Moves the window's top-left corner to that of the screen's available
    // area, then makes it active and brings it to the front.
    static void resetOriginX(QWidget *window);
    // The item holding a state submenu (null for another menu).
    static QAction *holderOf(const QMenu *stateSubmenu);
    // A new item of the menu: the title, the tag, the screen entries'
    // command refocusSubScreen (entries of screens) or none.
    QAction *newEntry(QMenu *menu, const QString &title, qint64 tag);
    bool isInWindowManagementMenu(const QAction *item) const;
    void attachStateSubmenu(QAction *holder, bool withMaximise);
    // The free tags of the quick-order and order windows' entries.
    const QStringList &listOfAvailableTag() const { return m_listOfAvailableTag; }
    const QStringList &listOfAvailableNormalOrderTag() const { return m_listOfAvailableNormalOrderTag; }

private:
    static void detachStateSubmenu(QAction *holder);
    void runAllWindowsCommand(int command, QAction *item);
    QList<std::shared_ptr<MenuManagedWindow>> openOrderWindows() const;
    QList<std::shared_ptr<MenuManagedWindow>> openQuickOrderWindows() const;
    // The tag of the top-level menu holding the item (0: none).
    qint64 menuTagContaining(const QAction *item) const;

    MainMenuCtr &w;
    QStringList m_listOfAvailableTag{QStringLiteral("6200"), QStringLiteral("6201"), QStringLiteral("6202")};
    QStringList m_listOfAvailableNormalOrderTag{QStringLiteral("5900"), QStringLiteral("5901"), QStringLiteral("5902")};
};
