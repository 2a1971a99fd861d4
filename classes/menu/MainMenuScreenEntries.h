#pragma once
// The application menu's screen entries: one entry per chart and history
// screen of the current tab in the Chart and Search/Report menus, each with
// a slot tag (20 chart slots, 6 history slots) that the screen's entry in the
// tab holds too, and the check marks of the Information items of the screens
// the tab shows. One of the menu's collaborators
// (MainMenuCtr::screenEntries()), made with the menu and living as long as it.
//
// Threads: GUI thread.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>
#include "mainwindow/api/TabScreen.h"

class MainMenuCtr;
class QAction;
class QMenu;

class MainMenuScreenEntries final
{
public:
    explicit MainMenuScreenEntries(MainMenuCtr &menu)
        : w(menu)
    {
    }
    MainMenuScreenEntries(const MainMenuScreenEntries &) = delete;
    MainMenuScreenEntries &operator=(const MainMenuScreenEntries &) = delete;

    // The chart slots (20) and history slots (6) of the screen entries, in
    // the order they are taken.
    static const QList<qint64> &chartSlots();
    static const QList<qint64> &historySlots();
    static bool isChartSlot(qint64 tag);
    static bool isHistorySlot(qint64 tag);
    // The Information item of a screen type (5778 for today's dealings; 0
    // for a type without one), and the screen type of such a holder tag (-1
    // for other tags).
    static qint64 informationItemOfScreenType(int screenType);
    static int screenTypeOfHolderTag(qint64 holderTag);

    // The current tab (a ScreenTab), or null.
    ScreenTab *tabContent() const;
    void initChartAndHistoryMenuSlot();
    void clearChartAndHistoryMenu();
    void deleteMenuSubScreen();
    void addSubMenuScreen(TabScreen *screenInfo);
    void deleteSubMenuScreen(TabScreen *screenInfo);
    void refocusSubScreen(QAction *item);
    QList<qint64> getArrayChartTag() const;
    QList<qint64> getArrayHistoryTag() const;
    QList<TabScreenPtr> getArrayInitSubMenuScreen() const;
    // The current tab (a ScreenTab): its screens' entries and ticks.
    void updateMenu(QWidget *tabContentView);
    // The tags of the menu's items in order (0 for separators); empty when
    // there is no menu with the tag.
    QList<qint64> itemTagsOf(qint64 menuTag) const;
    // The chart and history slot tags not taken, in the order they are taken.
    const QList<qint64> &arrAvlChartTag() const { return m_arrAvlChartTag; }
    const QList<qint64> &arrAvlHistoryTag() const { return m_arrAvlHistoryTag; }

private:
    // The menu that lists the screen's entry (Chart for a chart, Search/Report
    // for a history screen; chart tells which), or null for other screens.
    QMenu *entryMenuOf(const TabScreen *screenInfo, bool &chart) const;

    MainMenuCtr &w;
    QList<qint64> m_arrAvlChartTag;
    QList<qint64> m_arrAvlHistoryTag;
    // The first tab shown after a start from saved settings takes its
    // entries in the saved order.
    bool m_isFirstLoading = true;
    QPointer<QWidget> m_tabContent;
};
