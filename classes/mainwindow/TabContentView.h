#pragma once
// The tab content area: the surface of one tab of the main window on which
// the tab's screens live, each in its frame (MovableViewCtr). Origin at the
// top-left corner, y downwards (a QWidget's own coordinates).
//
// It keeps the tab's screens (attached and detached) in stacking order,
// decides whether another screen of a type may be opened (one per type;
// at most 6 history screens; at most 20 charts per tab and 64 in all tabs,
// with a warning from the 9th chart of a tab on), registers, cascades and
// shows new frames, does the bookkeeping when a frame closes (the placement
// records of closed screens are remembered, see closeView), raises frames,
// answers the frames' questions about their neighbours, arranges the
// attached frames, hides and shows its screens when its tab is left and
// selected again, and closes them all when the tab is deleted.
//
// Screen types: 0 order list, 1 positions and orders, 2 chart, 3 rate list,
// 4 rate panel, 5 margin status, 6 dealing history, 7 order history,
// 8 transfer history, 9 position summary, 10 news, 11 swap-point list,
// 12 trading conditions, 14 today's dealings; a frame's type is its
// placement record's screenType.
//
// Threads: every operation runs on the GUI thread; nothing here is read
// from another thread. The push layer reaches the screens through their
// receiver adapters and the window registry, never through the tabs: a
// screen joins the fan-out (openFanOut with its type and this tab's slot)
// when its frame is registered here.
//
// What it uses of the frame (MovableViewCtr): view(), screenSetting(),
// setScreenSetting(), contentCtr(), switcherWindow() (its window and
// setTabDelegate), setDelegate(), getHeaderHeight(), getScreenSetting(),
// setMinimizeAndMaximize(), bringViewToTop(), showMDI(), showSDI(),
// viewWillAppear(), viewWillDisappear(), setHidenSwitcherWindow(),
// setIsFirstLoaded(), closeBtnClick(), backToNormalMDI(), finishMoving().
// Of the main window (MainWinCtr): isLoadedFromSetting, its tabs' isTabCopying,
// getNumberOfChartAllTabs, getTabContentByIndex, the tab strip's tabs in
// use, the program-wide list of remembered records (tempArrScreenSaved) and
// the menu controller.
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>
#include "core/settings/SettingScreen.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/ScreenInfo.h"
#include "mainwindow/TabContentViewDelegate.h"

class MainWinCtr;

using SettingScreenPtr = std::shared_ptr<SettingScreen>;
using SettingScreenList = QList<SettingScreenPtr>;

class TabContentView : public QWidget, public MovableViewCtrDelegate, public TabContentViewDelegate, public ScreenTab
{
    Q_OBJECT
public:
    // Cascaded frames take 15 places, 30 points apart (the limits of the
    // tab are those of the screen-type table, ScreenTypes).
    static constexpr int kCascadePlaces = 15;

    // The tab content area of tab slot `tabIndex` (0 to 7) of the main window.
    TabContentView(MainWinCtr *mainWin, quint64 tabIndex, QWidget *parent = nullptr);
    ~TabContentView() override;

    quint64 tabIndex() const { return m_tabIndex; }
    // The area moved to another slot: its screens are screens of that tab.
    void setTabIndex(quint64 tabIndex);

    // ---- Lists and counters ----
    // Every screen of the tab, attached or detached, bottom-most first.
    const QList<ScreenInfoPtr> &arrScreenInfo() const { return m_arrScreenInfo; }
    // The chart and history screens in the order they were opened (the
    // Window-menu entries).
    const QList<ScreenInfoPtr> &arrScreenInMenu() const { return m_arrScreenInMenu; }
    // The same lists as the menu sees them (ScreenTab).
    QList<TabScreenPtr> tabScreens() const override { return {m_arrScreenInfo.cbegin(), m_arrScreenInfo.cend()}; }
    QList<TabScreenPtr> tabScreensInMenu() const override
    {
        return {m_arrScreenInMenu.cbegin(), m_arrScreenInMenu.cend()};
    }
    // Placement records of closed screens: the next screen of the same type
    // opened in this tab starts from them; saved with the tab.
    SettingScreenList &arrScreenSaved() { return m_arrScreenSaved; }
    const SettingScreenList &arrScreenSaved() const { return m_arrScreenSaved; }
    void setArrScreenSaved(const SettingScreenList &list) { m_arrScreenSaved = list; }
    quint64 numberOfChart() const { return m_numberOfChart; }
    quint64 numberOfHistory() const { return m_numberOfHistory; }
    int cascadeId() const { return m_cascadeId; }
    int cascadeSDIId() const { return m_cascadeSDIId; }
    const QList<MovableViewCtr *> &arrayMinimizeView() const { return m_arrayMinimizeView; }

    // An entry, its frame and the frame's record all exist.
    static bool checkNotNullScreenInfo(const ScreenInfo *info);

    // ---- Called by the main window ----
    // Registers, places and shows a frame. With no record the frame's own
    // is used and nothing is cascaded. positioned and relativeTo are not
    // used: an attached frame always goes on top. Refused (not registered,
    // not shown) at the chart and history limits, with their alerts.
    void customAddChildView(const std::shared_ptr<MovableViewCtr> &frame, int positioned, QWidget *relativeTo,
                            bool reshow, SettingScreenPtr withScreenSetting, bool cascade, bool isSelectedTab);
    // True when no further screen of the type may be opened in this tab now
    // (shows the limit alerts and, from the 9th chart, asks the chart warning).
    bool checkExistEnoughScreen(int type);
    // True when a usable entry of the type is in the tab.
    bool checkExistScreen(int type) const;
    // Brings the first screen of the type to the front (never a chart).
    void refocusedScreen(int type);
    // Asks each screen of the type whether it shows the pair; true at the first yes.
    bool checkScreenIsMatchCurrency(int type, const QString &currency) const;
    // The tab is left: detached windows are hidden (their rectangles kept),
    // every frame gets viewWillDisappear.
    void hidenSubScreenInTab();
    // The tab is selected: frames are attached or detached again as their
    // records say, then get viewWillAppear.
    void showSubScreenInTab();
    // The tab is deleted: every frame closes and every list empties.
    void removeAllSubScreen();
    // Closes every frame.
    void removeSubScreenInTab();
    // Orders the main window directly below the first detached screen's window.
    void moveMainWindowToBack();
    // Arranges the attached, not minimised frames in a grid (false) or a row (true).
    void autoArrange(bool horizontal);
    // The attached frames in their normal state that are too low for their
    // lists at the font in force take room their neighbours can spare
    // (framefit); their records take the new rectangles. After a default
    // layout is built and when the font size changes.
    void fitFramesToTheirScreens();
    // The menu controller rebuilds the Window menu for this tab.
    void updateMenu(QWidget *sender);
    // The layout refresh of every screen of the type (updateScreenLayout),
    // after the order settings changed columns or buttons.
    void updateChildScreenLayout(int type);

    // Moves a record by the next cascade place (history windows on the
    // screen, attached frames in the tab); an attached frame is made no
    // larger than the tab's room right of and below its place.
    void cascadeView(SettingScreen &screenSetting, double headerHeight);

    // ---- MovableViewCtrDelegate ----
    void addViewToMinimizeList(MovableViewCtr *frame) override;
    void removeViewOutMinimizeList(MovableViewCtr *frame) override;
    QList<MovableViewCtr *> getListMinimizeView() override { return m_arrayMinimizeView; }
    QList<MovableViewCtr *> getAllMDIView() override;
    bool isEnableMagnet() override;
    void updateScreenToTop(MovableViewCtr *frame) override;
    void closeView(MovableViewCtr *frame) override;
    void reshowView(MovableViewCtr *frame) override;
    void updateMDI(bool isMDI, MovableViewCtr *object) override;

    // ---- TabContentViewDelegate ----
    void windowDidFocused(NSBaseWindowController *) override {}

    // ---- The alerts of the limits (modal over the main window) ----
    void alertOverChart();
    void alertOverHistory();
    void alertAddOver64Chart();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The row's isHistory and isChart (false for a number that is no type).
    static bool isHistoryType(int type);
    static bool isChartType(int type);
    static int typeOf(const ScreenInfo &info);
    ScreenInfoPtr firstUsableEntryOf(const MovableViewCtr *frame) const;
    ScreenInfoPtr firstUsableEntryOfType(int type) const;
    // The 9th-chart warning; true when the chart may be added.
    bool askChartWarning();
    // Remembers a closed screen's record in the lists of saved records.
    void rememberClosedScreen(const SettingScreenPtr &record);
    static void rememberInTabList(SettingScreenList &list, const SettingScreenPtr &record);
    void registerEntry(const std::shared_ptr<MovableViewCtr> &frame, const SettingScreen &record, bool inMenu);
    QWidget *mainWindow() const;
    void showLimitAlert(const QString &titleKey, const QString &messageKey, int limit);

    MainWinCtr *m_mainWin;
    quint64 m_tabIndex;
    QList<ScreenInfoPtr> m_arrScreenInfo;
    QList<ScreenInfoPtr> m_arrScreenInMenu;
    SettingScreenList m_arrScreenSaved;
    quint64 m_numberOfChart = 0;
    quint64 m_numberOfHistory = 0;
    int m_cascadeId = 0;
    int m_cascadeSDIId = 0;
    QList<MovableViewCtr *> m_arrayMinimizeView;
};
