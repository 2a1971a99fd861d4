// The state submenus (restore, minimise, maximise, detach, attach, to the
// top-left corner, close) of the open screens and windows, the
// window-management menu that lists them, and the entries of the order and
// quick-order windows.
#include <QAction>
#include <QGuiApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include "core/LocalizedText.h"
#include "core/MenuManagedWindow.h"
#include "core/WindowRegistry.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/TabScreen.h"
#include "menu/MainMenuWindowEntries.h"
#include "menu/MainMenuCtr.h"
#include "menu/MainMenuScreenEntries.h"
#include "menu/MainMenuCommands.h"
#include "menu/MainMenuCtr_p.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/SystemConsole.h"

namespace {

// Dynamic property that links a state submenu back to the item it hangs on. attachStateSubmenu
// writes it and holderOf reads it. A click knows only the command item, so its target is found by
// going from that item to its parent submenu, through this property to the holder, and then by the
// holder's tag to a window or screen.
const char *const kHolderProperty = "cvnStateHolder";

// A null tooltipKey marks an item whose tooltip applyStateTooltips never touches.
struct StateItem
{
    int command;
    const char *titleKey;
    const char *tooltipKey;
};
// Table order is the order of the items in the submenu. Code that looks for an item goes by its
// command, not its position.
constexpr StateItem kStateItems[] = {
    {MainMenuCtr::kRestore, "MovableViewCtr_IconMenu_Restore_Title", nullptr},
    {MainMenuCtr::kMinimize, "MovableViewCtr_IconMenu_Minimize_Title", nullptr},
    {MainMenuCtr::kMaximize, "MovableViewCtr_IconMenu_Maximize_Title", nullptr},
    {MainMenuCtr::kSeparate, "MovableViewCtr_Tabbar_Separate_Tooltip", "StateSubmenuAttach"},
    {MainMenuCtr::kCancelSeparate, "MovableViewCtr_Tabbar_Cancel_Separate_Tooltip", "StateSubmenuDetach"},
    {MainMenuCtr::kTopLeft, "MovableViewCtr_Tabbar_Return_Original_Tooltip", "StateSubmenuOriginal"},
    {MainMenuCtr::kClose, "TM_BTN_Title_Close", nullptr},
};

// The range matches the three tags m_listOfAvailableNormalOrderTag starts with (5900 to 5902), so
// the two have to change together.
bool isOrderWindowTag(qint64 tag)
{
    return tag >= 5900 && tag <= 5902;
}

// Same three tags as the initial m_listOfAvailableTag. A tag outside the range would be treated by
// updateMenuWindowManagementWithChildTag as some other kind of item.
bool isQuickOrderTag(qint64 tag)
{
    return tag >= 6200 && tag <= 6202;
}

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The state tooltips of a state submenu (items 3, 4 and 5).
void applyStateTooltips(QMenu *submenu, bool show)
{
    // Matches on the command stored in the action, because positions shift by one in a submenu
    // built without the maximise item.
    for (QAction *action : submenu->actions()) {
        for (const StateItem &item : kStateItems)
            if (item.tooltipKey && action->data().toInt() == item.command)
                action->setToolTip(show ? text(item.tooltipKey) : QString());
    }
}

bool isMinimizedWindow(const QWidget *window)
{
    // The window state is a set of flags: a window minimised while maximised carries both, so the
    // bit is tested rather than the whole value compared.
    return window && (window->windowState() & Qt::WindowMinimized);
}

QScreen *screenOf(const QWidget *window)
{
    QScreen *screen = window ? window->screen() : nullptr;
    // Falls back to the primary screen for a null window or one that reports no screen.
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

using Row = MainMenuCtr::Row;
using Handler = MainMenuCtr::Handler;
using enum MainMenuCtr::MenuTag;
using enum MainMenuCtr::StateCommand;

static bool holdsStateSubmenu(const QAction *item)
{
    // Having a menu is not enough: the submenu must also name this very item as its holder. This
    // keeps ordinary submenus from being detached and deleted as if they were state submenus.
    return item && item->menu() && MainMenuWindowEntries::holderOf(item->menu()) == item;
}

bool MainMenuWindowEntries::isInWindowManagementMenu(const QAction *item) const
{
    const QMenu *windows = w.menuWithTag(kMenuWindowManagement);
    // The cast only satisfies the list's element type; the item is compared by address and not
    // changed.
    return windows && windows->actions().contains(const_cast<QAction *>(item));
}

QMenu *MainMenuWindowEntries::createStateSubMenuNeedMaximizeOption(bool withMaximise)
{
    // The menu bar is the parent, not the holder, so deleting a holder does not delete its
    // submenu. Whoever removes a holder must also dispose of the submenu, or it stays until the
    // menu bar goes.
    auto *submenu = new QMenu(w.menuBar());
    submenu->setToolTipsVisible(true);
    for (const StateItem &state : kStateItems) {
        // Without maximise the submenu has six items instead of seven.
        if (state.command == kMaximize && !withMaximise)
            continue;
        QAction *action = submenu->addAction(QString());
        w.setItemTitle(action, text(state.titleKey));
        action->setData(qint64(state.command));
        // This class is not a QObject, so the menu serves as the connection's context. The
        // captured action is the sender itself, so it exists whenever the lambda runs.
        QObject::connect(action, &QAction::triggered, &w, [this, action] { subMenuItemClicked(action); });
    }
    applyStateTooltips(submenu, w.showsTooltips());
    return submenu;
}

QAction *MainMenuWindowEntries::holderOf(const QMenu *stateSubmenu)
{
    // The property holds a plain pointer that does not notice the holder's deletion, so a submenu
    // must be retired together with its holder. Menus without the property give null.
    return stateSubmenu ? qobject_cast<QAction *>(stateSubmenu->property(kHolderProperty).value<QObject *>()) : nullptr;
}

// Expects a holder without a state submenu: setMenu replaces an earlier one but does not delete
// it. updateMenuTag checks for this first; the other callers here pass newly made items.
void MainMenuWindowEntries::attachStateSubmenu(QAction *holder, bool withMaximise)
{
    QMenu *submenu = createStateSubMenuNeedMaximizeOption(withMaximise);
    submenu->setProperty(kHolderProperty, QVariant::fromValue<QObject *>(holder));
    submenu->setTitle(holder->text());
    holder->setMenu(submenu);
}

void MainMenuWindowEntries::detachStateSubmenu(QAction *holder)
{
    QMenu *submenu = holder ? holder->menu() : nullptr;
    if (!submenu)
        return;
    holder->setMenu(static_cast<QMenu *>(nullptr));
    // Deletion is deferred because this can run inside a click on one of the submenu's own items:
    // Close goes through subMenuItemClicked and handleMenuActionOn to removeStateSubmenuInTag and
    // ends here, with the clicked action still emitting its signal.
    submenu->deleteLater();
}

QAction *MainMenuWindowEntries::newEntry(QMenu *menu, const QString &title, qint64 tag)
{
    // The menu is only the parent here; the entry does not show until the caller adds or inserts
    // it.
    auto *entry = new QAction(menu);
    w.setItemTitle(entry, title);
    entry->setData(tag);
    return entry;
}

QAction *MainMenuWindowEntries::itemFromTag(qint64 tag)
{
    QMenu *windows = w.menuWithTag(kMenuWindowManagement);
    auto *entry = new QAction(windows ? static_cast<QObject *>(windows) : w.menuBar());
    entry->setData(tag);
    // A tag without an Information row still yields an entry with its tag and state submenu, but
    // with no title or command of its own.
    if (const Row *row = w.informationRowOf(tag)) {
        w.setItemTitle(entry, text(row->titleKey));
        entry->setToolTip(text(row->tooltipKey));
        // The handler is copied so that the lambda does not depend on the row pointer later.
        const Handler handler = row->handler;
        QObject::connect(entry, &QAction::triggered, &w, [this, handler] { (w.commands().*handler)(); });
    }
    entry->setChecked(false);
    attachStateSubmenu(entry, true);
    return entry;
}

void MainMenuWindowEntries::updateMenuTag(int menuTag, int itemTag)
{
    QAction *item = w.itemWithTag(menuTag, itemTag);
    // Repeated calls are harmless to the item: one that already holds a state submenu keeps it.
    // The empty title passed on below matters only for slot and window tags, since other entries
    // take theirs from the Information row.
    if (item && !holdsStateSubmenu(item))
        attachStateSubmenu(item, true);
    updateMenuWindowManagementWithChildTag(itemTag, QString());
}

// Builds the entry for a tag, then inserts it by tag order, either alone or with its whole
// regrouped kind. A tag already listed is left untouched, title included, so callers that want a
// new title must set it themselves.
void MainMenuWindowEntries::updateMenuWindowManagementWithChildTag(qint64 tag, const QString &title)
{
    QMenu *windows = w.menuWithTag(kMenuWindowManagement);
    if (!windows || w.firstItemWithTag(windows, tag))
        return;
    QAction *entry;
    if (isOrderWindowTag(tag) || MainMenuScreenEntries::isChartSlot(tag) || MainMenuScreenEntries::isHistorySlot(tag)
        || isQuickOrderTag(tag)) {
        entry = newEntry(windows, title, tag);
        QObject::connect(entry, &QAction::triggered, &w, [this, entry] { w.screenEntries().refocusSubScreen(entry); });
        // Quick-order entries get no maximise item; order windows and screens do.
        attachStateSubmenu(entry, !isQuickOrderTag(tag));
    } else {
        entry = itemFromTag(tag);
    }
    // History entries are positioned as if their tag were 1000 higher, which puts them behind
    // entries whose own tags would otherwise follow them.
    const qint64 sortKey = MainMenuScreenEntries::isHistorySlot(tag) ? tag + 1000 : tag;

    // Quick-order and history entries are inserted as a group in a fixed
    // order: the windows by layout, the histories by kind.
    QList<QAction *> group;
    // Lifts the entries of one kind out of the menu, adds the new one and refills group in the
    // given order. Example: 6200 is listed with a horizontal window and 6202 arrives with a large
    // one; order is 6202, 6200, so group becomes 6202, 6200 despite the tags. take() removes what
    // it finds, so a tag repeated in order is placed once.
    auto regroup = [&](auto belongs, const QList<qint64> &order) {
        QMap<qint64, QAction *> byTag;
        // actions() returns a list of its own, so removing from the menu inside the loop does not
        // disturb the iteration.
        for (QAction *other : windows->actions()) {
            if (belongs(w.tagOf(other))) {
                windows->removeAction(other);
                byTag.insert(w.tagOf(other), other);
            }
        }
        byTag.insert(tag, entry);
        for (qint64 wanted : order)
            if (QAction *found = byTag.take(wanted))
                group.append(found);
        // Entries of windows and screens no longer open are dropped.
        for (QAction *dropped : std::as_const(byTag))
            if (dropped != entry) {
                // The submenu belongs to the menu bar and would outlive the dropped entry, so it
                // is deleted separately.
                if (QMenu *submenu = dropped->menu())
                    submenu->deleteLater();
                dropped->deleteLater();
            }
    };
    if (isQuickOrderTag(tag)) {
        const auto windowsOpen = openQuickOrderWindows();
        platform::writeToSystemConsole(platform::format(QStringLiteral("Count windows: %d"), int(windowsOpen.size())));
        // One pass per layout gives large, then standard, then horizontal; windows of equal layout
        // keep the registry's order. A window's index doubles as its menu tag, which is why it can
        // be matched against the entries.
        QList<qint64> order;
        for (auto layout : {MenuManagedWindow::QuickOrderLayout::Large, MenuManagedWindow::QuickOrderLayout::Standard,
                            MenuManagedWindow::QuickOrderLayout::Horizontal})
            for (const auto &window : windowsOpen)
                if (window->quickOrderLayout() == layout)
                    order.append(window->index());
        regroup(isQuickOrderTag, order);
    } else if (MainMenuScreenEntries::isHistorySlot(tag)) {
        // The order of ScreenTypes::all() decides, then the tab's own order within a type. With no
        // current tab the list stays empty, so the other history entries are dropped and the new
        // one goes in alone.
        QList<qint64> order;
        if (const ScreenTab *tab = w.screenEntries().tabContent())
            for (const ScreenType &type : ScreenTypes::all())
                if (type.isHistory)
                    for (const TabScreenPtr &info : tab->tabScreensInMenu())
                        if (info && info->tabScreenType() == type.type)
                            order.append(info->menuTag());
        regroup(MainMenuScreenEntries::isHistorySlot, order);
    }
    // Reached with an empty group for kinds that are not regrouped, or when nothing in the order
    // matched.
    if (group.isEmpty())
        group.append(entry);

    // Runs after regrouping, so the entries about to be inserted are no longer in the menu and
    // cannot be picked as the insertion point. Example: 5901 arriving between 5900 and 5902 stops
    // at 5902 and goes before it. If no tag is larger, before stays null and insertActions
    // appends.
    QAction *before = nullptr;
    for (QAction *other : windows->actions()) {
        if (w.tagOf(other) > sortKey) {
            before = other;
            break;
        }
    }
    windows->insertActions(before, group);
}

// In other menus the item stays and loses only its submenu, while the window-management entry is
// removed altogether.
void MainMenuWindowEntries::removeStateSubmenuInTag(int menuTag, int itemTag)
{
    // A window-management entry goes with its submenu (detaching the
    // submenu first would leave the entry behind).
    if (menuTag != kMenuWindowManagement) {
        QAction *item = w.itemWithTag(menuTag, itemTag);
        if (item && holdsStateSubmenu(item))
            detachStateSubmenu(item);
    }
    removeStateSubmenuFromWindowManagementItemTag(itemTag);
}

void MainMenuWindowEntries::removeStateSubmenuFromWindowManagementItemTag(qint64 tag)
{
    QMenu *windows = w.menuWithTag(kMenuWindowManagement);
    QAction *entry = windows ? w.firstItemWithTag(windows, tag) : nullptr;
    if (!entry || !holdsStateSubmenu(entry))
        return;
    // Must precede the entry's deletion, since the submenu is reached through the entry and is not
    // its child.
    detachStateSubmenu(entry);
    windows->removeAction(entry);
    entry->deleteLater();
}

// Only the Information items are stripped; the items themselves stay, and so do the
// window-management entries.
void MainMenuWindowEntries::resetMenu()
{
    if (QMenu *information = w.menuWithTag(kMenuInformation))
        for (QAction *item : information->actions())
            if (holdsStateSubmenu(item))
                detachStateSubmenu(item);
}

void MainMenuWindowEntries::tooltipSettingChangedMenu(QAction *menuItem)
{
    QMenu *menu = menuItem ? menuItem->menu() : nullptr;
    if (!menu)
        return;
    // Reads the setting at the time of the call, so the new value must already be in effect. Only
    // state submenus directly under the given item are updated.
    for (QAction *item : menu->actions())
        if (holdsStateSubmenu(item))
            applyStateTooltips(item->menu(), w.showsTooltips());
}

int MainMenuWindowEntries::quickOrderAvailableTag()
{
    if (m_listOfAvailableTag.isEmpty())
        return MainMenuCtr::kNoQuickOrderTag;
    // Taking a tag reserves it at once. Freed tags go to the end of the list: after 6200 is taken
    // and given back, the list reads 6201, 6202, 6200 and the next call returns 6201.
    return m_listOfAvailableTag.takeFirst().toInt();
}

void MainMenuWindowEntries::addStateMenuQuickOrderWithIndex(int tag, const QString &title)
{
    // For an order window this only retitles an existing entry; addStateMenuNormalOrderWithIndex
    // is what creates one.
    if (isOrderWindowTag(tag)) {
        if (QAction *entry = w.itemWithTag(kMenuWindowManagement, tag))
            w.setItemTitle(entry, title);
        return;
    }
    // A window that took its tag itself holds it until its entry goes.
    m_listOfAvailableTag.removeOne(QString::number(tag));
    updateMenuWindowManagementWithChildTag(tag, title);
    QMenu *quickOrders = w.menuWithTag(kMenuQuickOrder);
    if (!quickOrders)
        return;
    // Three items means the separator has not been added yet. It makes four, and
    // removeQuickOrderMenuAtIndex leaves it in place, so closing the last window brings the count
    // back to four, not three, and no second separator appears.
    if (quickOrders->actions().size() == 3) {
        QAction *line = quickOrders->addSeparator();
        line->setData(qint64(MainMenuCtr::kQuickOrderSeparatorTag));
    }
    // The window is already listed: both titles are refreshed here, because the update above
    // returns early for a known tag.
    if (QAction *item = w.firstItemWithTag(quickOrders, tag)) {
        w.setItemTitle(item, title);
        if (QAction *entry = w.itemWithTag(kMenuWindowManagement, tag))
            w.setItemTitle(entry, title);
        return;
    }
    QAction *item = newEntry(quickOrders, title, tag);
    QObject::connect(item, &QAction::triggered, &w, [this, item] { subMenuItemClicked(item); });
    attachStateSubmenu(item, false);
    quickOrders->addAction(item);
}

void MainMenuWindowEntries::removeQuickOrderMenuAtIndex(int tag)
{
    if (QMenu *quickOrders = w.menuWithTag(kMenuQuickOrder)) {
        if (QAction *item = w.firstItemWithTag(quickOrders, tag)) {
            detachStateSubmenu(item);
            quickOrders->removeAction(item);
            item->deleteLater();
        }
    }
    // The check keeps a tag from being listed twice, which would let quickOrderAvailableTag hand
    // it to two windows.
    if (!m_listOfAvailableTag.contains(QString::number(tag)))
        m_listOfAvailableTag.append(QString::number(tag));
    removeStateSubmenuFromWindowManagementItemTag(tag);
}

void MainMenuWindowEntries::addStateMenuNormalOrderWithIndex(int tag, const QString &title)
{
    m_listOfAvailableNormalOrderTag.removeOne(QString::number(tag));
    updateMenuWindowManagementWithChildTag(tag, title);
}

void MainMenuWindowEntries::removeNormalOrderMenuAtIndex(int tag)
{
    m_listOfAvailableNormalOrderTag.append(QString::number(tag));
    removeStateSubmenuFromWindowManagementItemTag(tag);
}

// The shared pointers in the list keep the window objects alive while a command works on them,
// even one that closes its window.
QList<std::shared_ptr<MenuManagedWindow>> MainMenuWindowEntries::openOrderWindows() const
{
    return WindowRegistry::shared().snapshot()->windows<MenuManagedWindow>(WindowClass::Order);
}

QList<std::shared_ptr<MenuManagedWindow>> MainMenuWindowEntries::openQuickOrderWindows() const
{
    return WindowRegistry::shared().snapshot()->windows<MenuManagedWindow>(WindowClass::QuickOrder);
}

// Routes a click by the tag of the submenu's holder: the all-windows item, an order or quick-order
// window, or else a screen of the current tab. Only the first matching screen gets the command.
void MainMenuWindowEntries::subMenuItemClicked(QAction *item)
{
    if (!item)
        return;
    QAction *holder = holderOf(qobject_cast<QMenu *>(item->parent()));
    const qint64 holderTag = w.tagOf(holder);
    if (holderTag == MainMenuCtr::kAllWindowsTag) {
        runAllWindowsCommand(int(w.tagOf(item)), item);
        return;
    }
    if (isOrderWindowTag(holderTag) || isQuickOrderTag(holderTag)) {
        handleQuickOrderMenuItemClicked(item);
        return;
    }
    ScreenTab *tab = w.screenEntries().tabContent();
    if (!holder || !tab)
        return;
    const int type = MainMenuScreenEntries::screenTypeOfHolderTag(holderTag);
    const QList<TabScreenPtr> screens = tab->tabScreens();
    for (const TabScreenPtr &info : screens) {
        if (!info)
            continue;
        // An Information holder matches by screen type and a chart or history slot by menu tag.
        // The guards stop the "no type" value -1 and the "no slot" value 0 from matching screens
        // by accident.
        const bool ofType = type >= 0 && info->tabScreenType() == type;
        const bool ofTag = info->menuTag() != 0 && info->menuTag() == holderTag;
        if (ofType || ofTag) {
            handleMenuActionOn(info, item);
            return;
        }
    }
}

void MainMenuWindowEntries::handleMenuActionOn(const TabScreenPtr &info, QAction *item)
{
    if (!info || !item)
        return;
    const int command = int(w.tagOf(item));
    // Holder, tag and menu are looked up before the command runs, because Close may change the
    // menus and the tags are still needed afterwards to remove the submenu.
    QAction *holder = holderOf(qobject_cast<QMenu *>(item->parent()));
    const qint64 holderTag = w.tagOf(holder);
    const qint64 holderMenuTag = menuTagContaining(holder);
    using Command = TabScreen::Command;
    switch (command) {
    case kRestore:
        info->runCommand(Command::Restore);
        return;
    case kMinimize:
        info->runCommand(Command::Minimise);
        return;
    case kMaximize:
        info->runCommand(Command::Maximise);
        return;
    case kSeparate:
        info->runCommand(Command::Detach);
        return;
    case kCancelSeparate:
        info->runCommand(Command::Attach);
        return;
    case kTopLeft:
        info->runCommand(Command::TopLeft);
        return;
    case kClose:
        info->runCommand(Command::Close);
        removeStateSubmenuInTag(int(holderMenuTag), int(holderTag));
        return;
    default:
        return;
    }
}

qint64 MainMenuWindowEntries::menuTagContaining(const QAction *item) const
{
    if (!item || !w.menuBar())
        return 0;
    // Looks only at direct items of the top-level menus; an item nested deeper gives 0.
    for (QAction *top : w.menuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(const_cast<QAction *>(item)))
            return w.tagOf(top);
    return 0;
}

void MainMenuWindowEntries::handleQuickOrderMenuItemClicked(QAction *item)
{
    const qint64 holderTag = w.tagOf(holderOf(qobject_cast<QMenu *>(item ? item->parent() : nullptr)));
    // A window is found by its index equalling the holder's tag. If it is no longer registered,
    // the click does nothing.
    const auto windows = isOrderWindowTag(holderTag) ? openOrderWindows() : openQuickOrderWindows();
    for (const auto &window : windows) {
        if (window->index() == holderTag) {
            executeQuickOrderMenuAction(int(w.tagOf(item)), window.get());
            return;
        }
    }
}

void MainMenuWindowEntries::executeQuickOrderMenuAction(int command, MenuManagedWindow *managed)
{
    QWidget *window = managed ? managed->window() : nullptr;
    if (!window)
        return;
    const bool detached = managed->isSDI();
    switch (command) {
    case kRestore:
        // An attached window that is not minimised has nothing to restore.
        if (!detached && !isMinimizedWindow(window))
            return;
        window->showNormal();
        return;
    case kMinimize:
        if (detached)
            window->showMinimized();
        return;
    case kMaximize:
        return;
    case kSeparate:
        // Detach and attach use the same switch call, so the state is tested first; otherwise
        // choosing Detach on a detached window would flip it back.
        if (!detached)
            managed->swicherButtonClick();
        return;
    case kCancelSeparate:
        if (detached)
            managed->swicherButtonClick();
        return;
    case kTopLeft:
        resetOriginX(window);
        return;
    case kClose:
        // The entry and its tag are not touched here; removeQuickOrderMenuAtIndex and
        // removeNormalOrderMenuAtIndex retire them.
        managed->close();
        return;
    default:
        return;
    }
}

void MainMenuWindowEntries::resetOriginX(QWidget *window)
{
    if (!window)
        return;
    // Uses the window's own screen: on a second monitor whose available area starts at x 1920, the
    // window goes to 1920 and not to 0.
    window->move(screenOf(window)->availableGeometry().topLeft());
    window->activateWindow();
    window->raise();
}

void MainMenuWindowEntries::runAllWindowsCommand(int command, QAction *item)
{
    // Queued on the GUI thread, to run after the menu action returns, in
    // this order: the quick-order windows, the order windows, the screens
    // of the tab, then the window that was active gets its activation back.
    auto keyWindow = std::make_shared<std::shared_ptr<MenuManagedWindow>>();
    const bool attachOrDetach = command == kSeparate || command == kCancelSeparate;
    // The queued steps run after this method has returned, so they share keyWindow on the heap.
    // Each also holds its window by shared pointer until its turn comes.
    auto queueWindow = [this, keyWindow, command, attachOrDetach](const std::shared_ptr<MenuManagedWindow> &window) {
        platform::runOnMain(&w, [this, keyWindow, command, attachOrDetach, window] {
            executeQuickOrderMenuAction(command, window.get());
            if (!attachOrDetach)
                return;
            // After attach or detach, the active window is remembered for the last step and the
            // others are told they lost the key state.
            if (window->window() && window->window()->isActiveWindow())
                *keyWindow = window;
            else
                window->onWindowResignKey();
        });
    };
    for (const auto &window : openQuickOrderWindows())
        queueWindow(window);
    for (const auto &window : openOrderWindows())
        queueWindow(window);
    if (ScreenTab *tab = w.screenEntries().tabContent()) {
        // An earlier queued step may delete the menu item, so it is tracked by a QPointer and the
        // command is skipped once it is gone.
        QPointer<QAction> commandItem = item;
        for (const TabScreenPtr &info : tab->tabScreens()) {
            platform::runOnMain(&w, [this, info, command, commandItem] {
                if (!info)
                    return;
                // Close bypasses handleMenuActionOn, which would also remove the state submenu of
                // the item's holder, here the all-windows item itself.
                if (command != kClose) {
                    if (commandItem)
                        handleMenuActionOn(info, commandItem);
                    return;
                }
                info->runCommand(TabScreen::Command::Close);
            });
        }
    }
    // Must be queued last, since it reads what the window steps stored. The slot stays empty for
    // commands other than attach and detach, or when none of the windows was active, and then
    // nothing happens.
    platform::runOnMain(&w, [keyWindow] {
        const std::shared_ptr<MenuManagedWindow> window = *keyWindow;
        if (!window || !window->window())
            return;
        window->onWindowBecomeKey();
        window->window()->raise();
        window->window()->activateWindow();
    });
}
