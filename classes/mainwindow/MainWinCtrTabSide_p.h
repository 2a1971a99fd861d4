#pragma once
// The state of the main window's tab side (MainWinCtrTabs.cpp and
// MainWinCtrLayout.cpp): the tab strip's delegate, the helpers both files
// share, and the thread that logs out at the service. Private to those files.
#include <QList>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/MainWinCtr.h"
#include "platform/SerialQueue.h"

class SettingScreen;
class TabSetting;

struct MainWinCtr::TabSide : public CustomSegmentedCtrDelegate
{
    explicit TabSide(MainWinCtr *window) : w(window) {}
    ~TabSide() override;

    // The tab side of the window, made on first use.
    static TabSide &of(MainWinCtr *window);

    // ---- The strip's delegate: the main window's tab operations ----
    void selectedSegment(quint64 tabIndex) override { w->selectedSegment(tabIndex); }
    void selectedSegmentOnLoad(quint64 tabIndex) override { w->selectedSegmentOnLoad(tabIndex); }
    void addTab(quint64 tabIndex) override { w->addTab(tabIndex); }
    void removeTabAtIndex(quint64 tabIndex) override { w->removeTabAtIndex(tabIndex); }
    void copyTabFromIndex(qint64 fromIndex, qint64 toIndex) override { w->copyTabFromIndex(fromIndex, toIndex); }
    void replaceTabFromIndex(quint64 fromIndex, quint64 toIndex) override { w->replaceTabFromIndex(fromIndex, toIndex); }
    int getNumberOfChartAllTabs() const override { return w->getNumberOfChartAllTabs(); }
    int getNumberOfChartAtTabIndex(qint64 position) const override { return w->getNumberOfChartAtTabIndex(position); }
    void alertOver64ChartWhenCopyTab() override { w->alertOver64ChartWhenCopyTab(); }

    // ---- Shared steps ----
    // The tab record of a slot's live layout: its screens bottom-most first
    // (each an up-to-date copy of the frame's record, shown, with its
    // Window-menu tag) and its remembered records; a slot without a tab
    // content area keeps the five default screens of a new record.
    std::shared_ptr<TabSetting> collectTab(quint64 tabIndex) const;
    // Builds the shown records of registered types into the slot (a screen
    // the tab may not take brings the one it has forward instead).
    void buildScreens(const std::shared_ptr<TabSetting> &tab, quint64 tabIndex) const;
    // The default layouts' step: see MainWinCtrLayout.cpp.
    void placeDefaultScreens(const std::shared_ptr<TabSetting> &tab,
                             const std::function<std::optional<QRectF>(SettingScreen &)> &rectOf,
                             bool checkLimits) const;
    // A new screen of the type (charts with the default template's settings).
    NSBaseViewController *newScreen(int screenType) const;
    // Every tab content area as large as the tab view (the hidden ones too).
    void sizeTabContentsToTabView() const;
    // The main window closes and the program starts again (logout, reset)
    // once the logout has ended, or after kLogOutWaitMs.
    void closeAndRestart();
    // The logout has ended, or is no longer waited for: what waits for it
    // runs (GUI thread).
    void logoutFinished();

    MainWinCtr *w;
    // Logging out at the service, off the GUI thread, once a session. When
    // the window goes a logout still waiting for the service is cancelled
    // (its stop token), then the queue is drained: the request never
    // outlives the service client and the window never waits for it.
    std::unique_ptr<platform::SerialQueue> logoutQueue;
    std::stop_source logoutStop;
    bool logoutQueued = false;
    bool logoutEnded = false;
    // What waits for the logout (logOutThen), in the order asked.
    QList<std::function<void()>> afterLogout;
};
