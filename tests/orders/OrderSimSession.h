#pragma once
// A signed-in session at the local trading service for the order tests: the
// service client of user demo01 with the pairs and the initial prices, a data
// cache of its own, and the push stream feeding the process-wide window
// registry through a push dispatcher, as after the initial load. The order
// windows and the one-click orders reach the client through the installed
// session services, and the order windows see the fake shell and menu
// families the tests set.
//
// Also: a watcher that answers the modal boxes (alerts, the limit and
// spread alerts) as they come up and records them, and the requests the
// service received.
#include <QApplication>
#include <QTest>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "orders/common/OrderWindowAlerts.h"
#include "platform/Bundle.h"
#include "calculation/CalculationFixture.h"
#include "push/cache/DataProvider.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"
#include "support/OrderSettingsEdit.h"
#include "support/TradingSimSession.h"
#include "support/SimProcess.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "support/BoxWatcher.h"
#include "support/LostReplyTurns.h"
#include "support/Wait.h"

namespace ordertest {

using testsupport::BoxWatcher;
using testsupport::SeenBox;

// What the order windows use of the rest of the program, faked: the
// session services (the session's client; the re-reading of orders and
// positions counted), the shell family (the main window, full screen) and
// the menu family (the window-management entries written down). The spread
// alert is counted instead of shown.
class TestOrderServices : public SessionServices, public ShellRequests, public MenuRequests
{
public:
    WebService *service() override { return client; }
    void reloadOrdersAndPositions() override
    {
        rereadGate.pass();
        ++reloads;
        SessionServices::reloadOrdersAndPositions();
    }
    testsupport::RereadGate rereadGate;
    Calculation *calculation() override { return dispatch ? dispatchCalculation : nullptr; }

    QWidget *window() override { return mainWindowShown; }
    bool isFullscreenMode() override { return fullscreen; }

    void addStateMenuNormalOrderWithIndex(int tag, const QString &title) override
    {
        menu.append(QStringLiteral("add %1 %2").arg(tag).arg(title));
    }
    void addStateMenuQuickOrderWithIndex(int tag, const QString &title) override
    {
        menu.append(QStringLiteral("title %1 %2").arg(tag).arg(title));
    }
    void removeNormalOrderMenuAtIndex(int tag) override { menu.append(QStringLiteral("remove %1").arg(tag)); }

    // Installs the three families and the counting spread alert (nullptr:
    // takes them back).
    static void install(TestOrderServices *services)
    {
        setSessionServices(services);
        setShellRequests(services);
        setMenuRequests(services);
        if (services)
            orderwindow::setAllowableSpreadAlertForTesting([services](QWidget *) { ++services->spreadAlerts; });
        else
            orderwindow::setAllowableSpreadAlertForTesting({});
    }

    WebService *client = nullptr;
    PushManager *dispatch = nullptr;
    Calculation *dispatchCalculation = nullptr; // the dispatch's
    QWidget *mainWindowShown = nullptr;
    bool fullscreen = false;
    QStringList menu;
    std::atomic<int> spreadAlerts{0};
    std::atomic<int> reloads{0};
};

class OrderSimSession : public testsupport::AreaSimSession<TestOrderServices>
{
public:
    // ---- What the service saw ----
    QList<QJsonObject> requestsTo(const QString &servicePath) const { return sim().requestsTo(servicePath); }
    int countOf(const QString &servicePath) const { return sim().countOf(servicePath); }

    void setExecutions(const QString &mode) const { ASSERT_TRUE(sim().setExecutions(mode)); }
    void releaseHeld() const { sim().releaseHeldExecutions(); }
    int heldReplies() const { return sim().heldReplies(); }
    // count 0: every request until the test ends.
    void fault(const QString &path, const QString &mode, const QString &result = QString(), int count = 1,
               const QString &message = QString()) const
    {
        ASSERT_TRUE(sim().armFault(path, mode, {result, message, count}));
    }

    // ---- Order settings ----
    static void setOperation(const std::function<void(OrderOperationSettings &)> &edit)
    {
        testsupport::editOrderOperation(edit);
    }
    static void setInitial(const std::function<void(OrderInitialSettings &)> &edit)
    {
        testsupport::editOrderInitial(edit);
    }
};

// A fixture of tests sharing one service, each signed in afresh.
template <class Derived>
class OrderSimTest : public SimSuiteTest<Derived>
{
public:
    static QStringList simArguments() { return OrderSimSession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*SimSuiteTest<Derived>::sim, &why)) << why.toStdString();
    }
    void TearDown() override { session.stop(); }

    OrderSimSession session;
    BoxWatcher boxes;
};

} // namespace ordertest
