// The screen entries of the Chart and Search/Report menus: one entry per
// chart and history screen of the current tab, each with a slot tag that the
// screen's entry in the tab (ScreenInfo) holds too; rebuilt when the tab
// changes, in the saved order on the first rebuild after a start from saved
// settings. The same update ticks the Information items of the screens the
// tab shows.
#include <QAction>
#include <QMenu>
#include <QSet>
#include "core/LocalizedText.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/TabScreen.h"
#include "menu/MainMenuScreenEntries.h"
#include "menu/MainMenuCtr.h"
#include "menu/MainMenuCtr_p.h"

namespace {

int screenTypeOf(const TabScreen &info)
{
    return info.tabScreenType();
}

// The entry names a screen with its record.
bool isListable(const TabScreen *info)
{
    return info && info->tabScreenType() >= 0;
}

// The title of a screen's entry: the frame's, or the name of its screen type
// while the screen has set none (the placeholders of screens not built yet).
QString entryTitle(const TabScreen &info)
{
    const QString title = info.tabScreenTitle();
    if (!title.isEmpty())
        return title;
    const ScreenType *type = ScreenTypes::find(screenTypeOf(info));
    return type ? localizedString(type->titleKey) : QString();
}

bool isHistoryType(int type)
{
    const ScreenType *row = ScreenTypes::find(type);
    return row && row->isHistory;
}

bool isChartType(int type)
{
    const ScreenType *row = ScreenTypes::find(type);
    return row && row->isChart;
}

// The row of a type whose screen ticks an item of the menu (the chart's
// item is its "add", its screens having entries of their own), or null.
const ScreenType *rowWithItem(int type)
{
    const ScreenType *row = ScreenTypes::find(type);
    return row && row->itemTag != 0 && !row->isChart ? row : nullptr;
}

// Removes the item (and its state submenu) from its menu.
void removeItem(QMenu *menu, QAction *item)
{
    menu->removeAction(item);
    if (QMenu *submenu = item->menu())
        submenu->deleteLater();
    item->deleteLater();
}

} // namespace

using Row = MainMenuCtr::Row;
using Handler = MainMenuCtr::Handler;
using enum MainMenuCtr::MenuTag;
using enum MainMenuCtr::StateCommand;

const QList<qint64> &MainMenuScreenEntries::chartSlots()
{
    static const QList<qint64> tags{5444, 5445, 5446, 5447, 5448, 5449, 5452, 5453, 5455, 5456,
                                    5457, 5458, 5459, 5460, 5461, 5462, 5463, 5464, 5465, 5466};
    return tags;
}

const QList<qint64> &MainMenuScreenEntries::historySlots()
{
    static const QList<qint64> tags{5772, 5773, 5774, 5775, 5776, 5777};
    return tags;
}

bool MainMenuScreenEntries::isChartSlot(qint64 tag)
{
    return chartSlots().contains(tag);
}

bool MainMenuScreenEntries::isHistorySlot(qint64 tag)
{
    return historySlots().contains(tag);
}

ScreenTab *MainMenuScreenEntries::tabContent() const
{
    return dynamic_cast<ScreenTab *>(m_tabContent.data());
}

void MainMenuScreenEntries::initChartAndHistoryMenuSlot()
{
    m_arrAvlChartTag = chartSlots();
    m_arrAvlHistoryTag = historySlots();
}

void MainMenuScreenEntries::clearChartAndHistoryMenu()
{
    initChartAndHistoryMenuSlot();
    deleteMenuSubScreen();
}

void MainMenuScreenEntries::deleteMenuSubScreen()
{
    if (QMenu *windows = w.menuWithTag(kMenuWindowManagement)) {
        for (QAction *entry : windows->actions()) {
            const qint64 tag = w.tagOf(entry);
            const bool orderWindow = tag >= 5900 && tag <= 5902;
            const bool quickOrderWindow = tag >= 6200 && tag <= 6202;
            if (!orderWindow && !quickOrderWindow)
                removeItem(windows, entry);
        }
    }
    if (QMenu *history = w.menuWithTag(kMenuSearchReport))
        for (QAction *entry : history->actions())
            if (isHistorySlot(w.tagOf(entry)))
                removeItem(history, entry);
    if (QMenu *charts = w.menuWithTag(kMenuChart))
        for (QAction *entry : charts->actions())
            if (isChartSlot(w.tagOf(entry)))
                removeItem(charts, entry);
}

QMenu *MainMenuScreenEntries::entryMenuOf(const TabScreen *screenInfo, bool &chart) const
{
    if (!isListable(screenInfo))
        return nullptr;
    const int type = screenTypeOf(*screenInfo);
    chart = isChartType(type);
    if (!chart && !isHistoryType(type))
        return nullptr;
    return w.menuWithTag(chart ? kMenuChart : kMenuSearchReport);
}

void MainMenuScreenEntries::addSubMenuScreen(TabScreen *screenInfo)
{
    bool chart = false;
    QMenu *menu = entryMenuOf(screenInfo, chart);
    if (!menu)
        return;
    QList<qint64> &freeSlots = chart ? m_arrAvlChartTag : m_arrAvlHistoryTag;
    // The screen framework's limits leave a free slot whenever an entry is
    // added; without one (a tag of 0 is a separator's) the screen gets none.
    if (freeSlots.isEmpty())
        return;
    const QString title = entryTitle(*screenInfo);
    const qint64 tag = freeSlots.first();
    QAction *entry = w.windowEntries().newEntry(menu, title, tag);
    QObject::connect(entry, &QAction::triggered, &w, [this, entry] { refocusSubScreen(entry); });
    w.windowEntries().attachStateSubmenu(entry, true);
    menu->addAction(entry);
    if (chart) {
        w.windowEntries().updateMenuWindowManagementWithChildTag(tag, title);
        screenInfo->setMenuTag(tag);
    } else {
        // The history entries are grouped by the screens' tags.
        screenInfo->setMenuTag(tag);
        w.windowEntries().updateMenuWindowManagementWithChildTag(tag, title);
    }
    freeSlots.removeOne(tag);
}

void MainMenuScreenEntries::deleteSubMenuScreen(TabScreen *screenInfo)
{
    bool chart = false;
    QMenu *menu = entryMenuOf(screenInfo, chart);
    if (!menu)
        return;
    const qint64 tag = screenInfo->menuTag();
    for (QAction *entry : menu->actions()) {
        if (entry->isSeparator() || w.tagOf(entry) != tag)
            continue;
        (chart ? m_arrAvlChartTag : m_arrAvlHistoryTag).append(tag);
        removeItem(menu, entry);
        w.windowEntries().removeStateSubmenuFromWindowManagementItemTag(tag);
        return;
    }
}

void MainMenuScreenEntries::refocusSubScreen(QAction *item)
{
    ScreenTab *tab = tabContent();
    if (!item || !tab)
        return;
    const qint64 tag = w.tagOf(item);
    const QList<TabScreenPtr> entries = tab->tabScreensInMenu();
    for (const TabScreenPtr &entry : entries)
        if (entry && entry->menuTag() == tag)
            entry->bringToFront();
}

QList<qint64> MainMenuScreenEntries::itemTagsOf(qint64 menuTag) const
{
    QList<qint64> tags;
    if (const QMenu *menu = w.menuWithTag(menuTag))
        for (const QAction *entry : menu->actions())
            tags.append(w.tagOf(entry));
    return tags;
}

QList<qint64> MainMenuScreenEntries::getArrayChartTag() const
{
    return itemTagsOf(kMenuChart);
}

QList<qint64> MainMenuScreenEntries::getArrayHistoryTag() const
{
    return itemTagsOf(kMenuSearchReport);
}

QList<TabScreenPtr> MainMenuScreenEntries::getArrayInitSubMenuScreen() const
{
    QList<TabScreenPtr> result;
    const ScreenTab *tab = tabContent();
    if (!tab || !w.menuSetting())
        return result;
    const QList<TabScreenPtr> entries = tab->tabScreensInMenu();
    // The saved tags in menu order; each brings the first entry of its kind
    // that holds it.
    auto takeInSavedOrder = [&](const std::optional<QList<qint64>> &saved, auto acceptsType) {
        if (!saved)
            return;
        for (qint64 tag : *saved) {
            if (tag <= 0)
                continue;
            for (const TabScreenPtr &entry : entries) {
                if (entry && entry->menuTag() == tag && isListable(entry.get()) && acceptsType(screenTypeOf(*entry))) {
                    result.append(entry);
                    break;
                }
            }
        }
    };
    takeInSavedOrder(w.menuSetting()->arrChartTag, [](int type) { return isChartType(type); });
    takeInSavedOrder(w.menuSetting()->arrHistoryTag, [](int type) { return isHistoryType(type); });
    return result;
}

void MainMenuScreenEntries::updateMenu(QWidget *tabContentView)
{
    auto *tab = dynamic_cast<ScreenTab *>(tabContentView);
    if (!tab)
        return;
    m_tabContent = tabContentView;
    if (w.needResetMenu()) {
        w.setNeedResetMenu(false);
        clearChartAndHistoryMenu();
        const bool firstFromSavedSettings = m_isFirstLoading && !w.isDefaultSetting();
        if (!tab->tabScreensInMenu().isEmpty()) {
            QList<TabScreenPtr> toAdd;
            if (firstFromSavedSettings) {
                toAdd = getArrayInitSubMenuScreen();
                m_isFirstLoading = false;
            } else {
                toAdd = tab->tabScreensInMenu();
            }
            for (const TabScreenPtr &entry : toAdd)
                addSubMenuScreen(entry.get());
        } else if (firstFromSavedSettings) {
            m_isFirstLoading = false;
        }
    }

    w.clearShowingFlags();
    const QList<TabScreenPtr> screens = tab->tabScreens();
    w.windowEntries().resetMenu();
    QSet<int> shownTypes;
    for (const TabScreenPtr &entry : screens) {
        if (!isListable(entry.get()))
            continue;
        const int type = screenTypeOf(*entry);
        const ScreenType *row = rowWithItem(type);
        if (!row)
            continue;
        shownTypes.insert(type);
        w.markShowing(row->itemTag);
        w.windowEntries().updateMenuTag(row->menuTag, row->itemTag);
    }
    // The items of the screens the tab no longer shows lose their state
    // submenus and window-management entries (a screen closed or a tab left).
    for (const ScreenType &row : ScreenTypes::all())
        if (rowWithItem(row.type) && !shownTypes.contains(row.type))
            w.windowEntries().removeStateSubmenuInTag(row.menuTag, row.itemTag);
}

qint64 MainMenuScreenEntries::informationItemOfScreenType(int screenType)
{
    const ScreenType *row = rowWithItem(screenType);
    return row ? row->itemTag : 0;
}

int MainMenuScreenEntries::screenTypeOfHolderTag(qint64 holderTag)
{
    for (const ScreenType &row : ScreenTypes::all())
        if (holderTag != 0 && informationItemOfScreenType(row.type) == holderTag)
            return row.type;
    return -1;
}
