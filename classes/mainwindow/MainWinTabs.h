#pragma once
// The main window's tabs: the tab view's items (one tab content area per
// slot), the tab strip's delegate (selecting, adding, removing, copying and
// swapping tabs), the screens of a tab (the queries about them, adding one,
// the layout refresh of a type's screens) and the chart counts the strip's
// limits read. One of the main window's collaborators (MainWinCtr::tabs()),
// made with the window and living as long as it. It owns the tab view, the
// strip's host and the strip (the window shows them through its accessors);
// it reads the window's layout record and flags through the window's face.
//
// Tab slots and positions as MainWinCtr.h says: a slot 0-7, or the
// position among the tabs in use from the left in the copy operations;
// MainWinCtr::kSelectedTab stands for the selected tab.
//
// Threads: GUI thread, except checkExistInCurrentScreen (any thread: reads the
// window registry's snapshot only).
#include <QList>
#include <QRectF>
#include <memory>
#include "mainwindow/CustomSegmentedCtr.h"
#include "platform/KeyedArchive.h"

class MainWinCtr;
class NSBaseViewController;
class QStackedWidget;
class QWidget;
class ScreenInfo;
class SettingScreen;
class TabContentView;
class TabSetting;

class MainWinTabs final : public CustomSegmentedCtrDelegate
{
public:
    explicit MainWinTabs(MainWinCtr &window)
        : w(window)
    {
    }
    ~MainWinTabs() override;
    MainWinTabs(const MainWinTabs &) = delete;
    MainWinTabs &operator=(const MainWinTabs &) = delete;

    // ---- The tab view ----
    // Makes the strip's host and the tab view in the content area (once,
    // from the window's making).
    void buildTabView(QWidget *contentView);
    // One item per slot, item n the tab content area of slot n.
    QStackedWidget *tabView() const { return m_tabView; }
    // Host of the tab strip's view.
    QWidget *customSegment() const { return m_customSegment; }
    // Makes the 8 tab view items, each with its TabContentView (awakeFromNib).
    void createTabViewItems();
    int numberOfTabViewItems() const;
    // The view of item i (a TabContentView), null when none.
    QWidget *tabViewItemView(int index) const;
    // The index of the selected item (-1 none).
    int indexOfSelectedTabViewItem() const;
    void selectTabViewItemAtIndex(int index);
    // The tabs in use in the strip, from the left.
    int numberOfTabsInUse() const;
    // After a resize: the attached frames of the selected tab that have the
    // default autoresizing and are taller than the tab view are cut to it.
    void cutFramesToTabView();
    TabContentView *getSelectedTabContent() const;
    TabContentView *getTabContentByIndex(quint64 tabIndex) const;
    quint64 selectedTabIndex() const;
    // The program-wide list of the placement records of closed screens (at
    // most one per type): the application delegate's, else the window's own.
    QList<std::shared_ptr<SettingScreen>> &tempArrScreenSaved();

    // ---- The strip and its delegate ----
    CustomSegmentedCtr *customSegmentCtr() const { return m_customSegmentCtr; }
    void initTab();
    void selectedSegmentOnLoad(quint64 tabIndex) override;
    void selectedSegment(quint64 tabIndex) override;
    void addTab(quint64 tabIndex) override;
    void removeTabAtIndex(quint64 tabIndex) override;
    void copyTabFromIndex(qint64 fromPosition, qint64 toPosition) override;
    void replaceTabFromIndex(quint64 fromTabIndex, quint64 toTabIndex) override;
    int getNumberOfChartAllTabs() const override;
    int getNumberOfChartAtTabIndex(qint64 position) const override;
    void alertOver64ChartWhenCopyTab() override;
    // A tab is being copied (the tab content areas skip their limit alerts).
    bool isTabCopying() const { return m_isTabCopying; }
    void setIsTabCopying(bool value) { m_isTabCopying = value; }
    void updateMenu(QWidget *sender);
    void selectViewIfNoViewIsSelectedInTabContentView(TabContentView *tabContent);
    std::shared_ptr<TabSetting> saveTabContentViewFromIndex(quint64 tabIndex);
    void loadTabContentViewFromTabSetting(const std::shared_ptr<TabSetting> &setting, quint64 tabIndex);
    void autoArrange(bool horizontal);

    // ---- The screens of a tab ----
    // The selected tab holds a screen of the type. Any thread.
    bool checkExistInCurrentScreen(int screenType) const;
    // The tab content area of the slot has one / may not take another (with
    // the limit alerts) / brings it forward.
    bool checkExistScreen(int screenType, quint64 tabIndex) const;
    bool checkExistEnoughScreen(int screenType, quint64 tabIndex);
    void refocusedScreen(int screenType, quint64 tabIndex);
    std::shared_ptr<SettingScreen> getSettingScreenFromArrScreenSavedAtTabIndex(quint64 tabIndex, int screenType);
    std::shared_ptr<SettingScreen> getSettingScreenByScreenType(int screenType) const;
    ScreenInfo *getScreenInfoAtTabContent(TabContentView *tabContent, int screenType) const;
    // Adds the screen (owned from now on) to the tab with the record (null:
    // a new default one at the type's default size, cascaded).
    void addChildScreen(NSBaseViewController *screen, quint64 tabIndex, std::shared_ptr<SettingScreen> setting);
    // A new screen of the type from the screen-type table (a placeholder
    // when its area has not registered it; the chart with the default
    // template's settings), or null for a type that is none.
    NSBaseViewController *makeScreen(int screenType) const;
    // A new chart screen with the default template's settings.
    NSBaseViewController *initChartWithDefaultSetting() const;
    // A new chart in the selected tab with these chart settings (null: the
    // chart's own defaults).
    void addChartWithSetting(const platform::ObjectPtr &chartSettings);
    // The layout refresh of the screens of a type in one tab (kSelectedTab:
    // the selected one), or in every tab but the selected one.
    void updatChildScreenLayout(int screenType, quint64 tabIndex);
    void updateChildScreenLayoutForOtherTab(int screenType);

    // ---- Steps the layout store shares ----
    // The tab record of a slot's live layout: its screens bottom-most first
    // (each an up-to-date copy of the frame's record, shown, with its
    // Window-menu tag) and its remembered records; a slot without a tab
    // content area keeps the five default screens of a new record.
    std::shared_ptr<TabSetting> collectTab(quint64 tabIndex) const;
    // Builds the shown records of registered types into the slot (a screen
    // the tab may not take brings the one it has forward instead).
    void buildScreens(const std::shared_ptr<TabSetting> &tab, quint64 tabIndex);
    // Every tab content area as large as the tab view (the hidden ones too).
    void sizeTabContentsToTabView() const;
    // Every tab's frames fitted to their lists (TabContentView), after a
    // change of the font size.
    void fitFramesToTheirScreens() const;

private:
    MainWinCtr &w;
    QWidget *m_customSegment = nullptr;
    QStackedWidget *m_tabView = nullptr;
    CustomSegmentedCtr *m_customSegmentCtr = nullptr;
    bool m_isTabCopying = false;
};
