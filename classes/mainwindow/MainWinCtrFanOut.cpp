// The main window's part of the fan-out of pushed updates. The push layer
// finds the screens in the window registry (each screen registered under its
// type and its tab's slot by the tab content area, through its push adapter)
// and calls them there: the registry's snapshot is the guarded list of tabs
// and screens that the GUI thread replaces, so no push queue reads a widget.
// What is left here runs on the GUI thread: the layout refresh by tab, the
// selected tab told to the registry, and the margin status bar.
#include <QLabel>
#include <QMutex>
#include "WebService/dto/AccountMarginInfoDto.h"
#include "core/Utils.h"
#include "core/WindowRegistry.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MarginStatusBar.h"
#include "mainwindow/TabContentView.h"
#include "platform/MainThread.h"
#include "push/PushReceiverRegistry.h"

void MainWinCtr::updatChildScreenLayout(int screenType, quint64 tabIndex)
{
    if (TabContentView *tab = getTabContentByIndex(tabIndex))
        tab->updateChildScreenLayout(screenType);
}

void MainWinCtr::updateChildScreenLayoutForOtherTab(int screenType)
{
    const TabContentView *selected = getSelectedTabContent();
    for (int i = 0; i < numberOfTabViewItems(); ++i) {
        auto *tab = qobject_cast<TabContentView *>(tabViewItemView(i));
        if (tab && tab != selected)
            tab->updateChildScreenLayout(screenType);
    }
}

void MainWinCtr::publishSelectedTab()
{
    WindowRegistry &registry = m_deps.windowRegistry ? *m_deps.windowRegistry : WindowRegistry::shared();
    registry.setSelectedTab(qMax(0, indexOfSelectedTabViewItem()));
}

// The main window's receiver of the push layer: the margin status bar's
// figures. A push queue only notes the newest account record and asks the
// GUI thread for one refresh; it never waits for it.
class MainWinCtr::PushReceiver final : public MainWindowPushReceiver
{
public:
    explicit PushReceiver(MainWinCtr *window) : m_window(window) {}

    void refreshMainWinUI(const push::AccountFigures &account) override { m_window->refreshMainWinUI(account); }
    void checkChartAlert(const push::RateRow &newRate, const push::RateRow &oldRate) override
    {
        m_window->alerts()->checkChartAlert(newRate, oldRate);
    }

private:
    MainWinCtr *m_window;
};

void MainWinCtr::openPushReceiver()
{
    if (m_pushReceiver)
        return;
    m_pushReceiver = std::make_shared<PushReceiver>(this);
    PushReceiverRegistry receivers(m_deps.windowRegistry ? *m_deps.windowRegistry : WindowRegistry::shared());
    receivers.setReceiver<MainWindowPushReceiver>(m_pushReceiver);
}

void MainWinCtr::closePushReceiver()
{
    if (!m_pushReceiver)
        return;
    PushReceiverRegistry receivers(m_deps.windowRegistry ? *m_deps.windowRegistry : WindowRegistry::shared());
    receivers.clearReceiver<MainWindowPushReceiver>(m_pushReceiver.get());
    m_pushReceiver.reset();
}

void MainWinCtr::refreshMainWinUI(const push::AccountFigures &account)
{
    if (platform::isMainThread()) {
        updateDataForUI(account);
        return;
    }
    bool post = false;
    {
        QMutexLocker l(&m_accountMutex);
        m_pendingAccount = account;
        post = !std::exchange(m_accountRefreshPosted, true);
    }
    if (post)
        platform::runOnMain(this, [this] {
            push::AccountFigures latest;
            {
                QMutexLocker l(&m_accountMutex);
                latest = m_pendingAccount;
                m_accountRefreshPosted = false;
            }
            updateDataForUI(latest);
        });
}

void MainWinCtr::updateDataForUI(const push::AccountFigures &account)
{
    m_marginBar->changeMarginStatusBarDisplay(account);
    layoutMarginStatusBar();
}
