// The main window's part of the fan-out of pushed updates. The push layer
// finds the screens in the window registry (each screen registered under its
// type and its tab's slot by the tab content area, through its push adapter)
// and calls them there: the registry's snapshot is the guarded list of tabs
// and screens that the GUI thread replaces, so no push queue reads a widget.
// What is left here runs on the GUI thread: the selected tab told to the
// registry, and the margin status bar (the layout refresh by tab is the
// tabs', MainWinTabs::updatChildScreenLayout).
#include <QLabel>
#include "WebService/dto/AccountMarginInfoDto.h"
#include "core/Utils.h"
#include "core/WindowRegistry.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MarginStatusBar.h"
#include "mainwindow/TabContentView.h"
#include "ui/kit/PushReceiverAdapter.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

void MainWinCtr::publishSelectedTab()
{
    WindowRegistry &registry = m_deps.windowRegistry ? *m_deps.windowRegistry : WindowRegistry::shared();
    registry.setSelectedTab(qMax(0, tabs().indexOfSelectedTabViewItem()));
}

// The main window's receiver of the push layer, a push adapter like every
// window's: the account figures reach the margin status bar on the GUI
// thread, and the price alerts are checked on the rate queue itself (the
// alerts hand their boxes to the GUI thread without waiting); closing the
// adapter waits for a check under way, so none outlives the window.
class MainWinCtr::PushHooks final : public PushReceiverHooks
{
public:
    explicit PushHooks(MainWinCtr *window)
        : m_window(window)
    {
    }
    void refreshAccount(const push::AccountFigures &account) override { m_window->refreshMainWinUI(account); }

private:
    MainWinCtr *m_window;
};

void MainWinCtr::openPushReceiver()
{
    if (m_pushReceiver)
        return;
    if (!m_pushHooks)
        m_pushHooks = std::make_shared<PushHooks>(this);
    m_pushReceiver =
        PushReceiverAdapter::open(this, m_pushHooks.get(), WindowClass::MainWindow,
                                  m_deps.windowRegistry ? *m_deps.windowRegistry : WindowRegistry::shared());
    if (m_pushReceiver && m_alerts)
        m_pushReceiver->setRateCheck([alerts = m_alerts](const push::RateRow &newRate, const push::RateRow &oldRate) {
            alerts->checkChartAlert(newRate, oldRate);
        });
}

void MainWinCtr::closePushReceiver()
{
    if (const std::shared_ptr<PushReceiverAdapter> receiver = std::exchange(m_pushReceiver, nullptr))
        receiver->close();
}

void MainWinCtr::refreshMainWinUI(const push::AccountFigures &account)
{
    CVN_ASSERT(platform::isMainThread(), return );
    updateDataForUI(account);
}

void MainWinCtr::updateDataForUI(const push::AccountFigures &account)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_bars.marginStatusBarCtr()->changeMarginStatusBarDisplay(account);
    m_bars.layoutMarginStatusBar();
}
