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
#include "orders/OrderWindowAlerts.h"
#include "platform/Bundle.h"
#include "push/CalculationFixture.h"
#include "push/DataProvider.h"
#include "push/PushManager.h"
#include "push/PushReceiverRegistry.h"
#include "push/PushService.h"
#include "support/OrderSettingsEdit.h"
#include "support/SimProcess.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "support/BoxWatcher.h"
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
        ++reloads;
        SessionServices::reloadOrdersAndPositions();
    }
    Calculation *calculation() override { return dispatch ? &dispatch->calculator() : nullptr; }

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
    QWidget *mainWindowShown = nullptr;
    bool fullscreen = false;
    QStringList menu;
    std::atomic<int> spreadAlerts{0};
    std::atomic<int> reloads{0};
};

class OrderSimSession
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

    // Signs in and starts the push stream; false (with a reason) on failure.
    bool start(SimProcess &sim, QString *why)
    {
        m_sim = &sim;
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        platform::StandardFolders::setTestRoot(m_dir.path());
        SettingInfo::resetSharedInstanceForTesting();
        OrderDialogsSetting::resetForTesting();
        setAppDelegate(&delegate);
        setDataProvider(&cache);
        client = std::make_unique<WebService>(sim.serviceUrl(), sim.freeUrl(), sim.pushUrl(),
                                              SimProcess::certificatePem());
        NSCustomResult r;
        const auto user = client->loginWithUserId(QStringLiteral("demo01"), QStringLiteral("demo-pass"),
                                                  QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1.0.0"),
                                                  QStringLiteral("0121"), QStringLiteral("TESTAPI1"),
                                                  QStringLiteral("ja"), QStringLiteral("0"), r);
        if (!user) {
            *why = QStringLiteral("login failed: ") + textOrEmpty(r.result);
            return false;
        }
        const auto pairs = client->getMarketCondition(r);
        if (!pairs) {
            *why = QStringLiteral("no pairs");
            return false;
        }
        QStringList codes;
        QList<OrderSettings::ServicePair> servicePairs;
        for (const auto &p : *pairs) {
            codes.append(textOrEmpty(p->symbolCode));
            servicePairs.append({p->symbolCode, p->symbolText});
        }
        OrderSettings::setServicePairSource([servicePairs] { return servicePairs; });
        // The user shows every pair, in the service's order.
        DataProvider::StoredMarketConditionList stored;
        for (const auto &p : *pairs) {
            auto shown = MarketCondition::initWithMarketConditionDto(*p);
            shown->enable = true;
            stored.append(shown);
        }
        cache.setSoftArrMarketConditionServerForCalculating(*pairs);
        cache.setSoftArrMarketConditionStoredForCalculating(stored);
        OrderSettings::resetSharedInstanceForTesting();
        const auto rates = client->getInitPriceListAndSettings(codes, QStringLiteral("1"), QStringLiteral("12"),
                                                               QStringLiteral("ja"), r);
        if (!rates) {
            *why = QStringLiteral("no prices");
            return false;
        }
        // Each row is its pair's current rate, and the list the rate list.
        for (const auto &row : *rates)
            if (row)
                cache.setRateBySymbolCode(textOrEmpty(row->symbolCode), row);
        cache.setSoftArrRateListForCalculating(*rates);
        services.client = client.get();
        TestOrderServices::install(&services);

        manager = std::make_unique<PushManager>(&cache, &PushReceiverRegistry::shared(), client.get(), &calcServices);
        services.dispatch = manager.get();
        push = std::make_unique<PushService>(sim.pushUrl(), SimProcess::certificatePem());
        PushService &p = *push;
        const bool controlled = runOnWorker([&] {
            NSCustomResult e;
            return p.connectPush(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1.0.0"),
                                 QStringLiteral("TESTAPI1"), &e)
                && p.loginPush(QStringLiteral("demo01"), &e) && p.filteringPush(codes, &e);
        });
        if (!controlled) {
            *why = QStringLiteral("push control refused");
            return false;
        }
        if (!push->startWithHandler(manager->handler()) || !testsupport::waitFor([&] { return push->isCheckingBeacon(); })) {
            *why = QStringLiteral("no push stream");
            return false;
        }
        return true;
    }

    void stop()
    {
        if (push)
            push->stopService();
        processMainEvents(20);
        push.reset();
        services.dispatch = nullptr;
        manager.reset();
        TestOrderServices::install(nullptr);
        OrderSettings::setServicePairSource(nullptr);
        OrderSettings::resetSharedInstanceForTesting();
        OrderDialogsSetting::resetForTesting();
        client.reset();
        setDataProvider(nullptr);
        setAppDelegate(nullptr);
        SettingInfo::resetSharedInstanceForTesting();
        platform::StandardFolders::setTestRoot(QString());
    }

    // ---- What the service saw ----
    QList<QJsonObject> requestsTo(const QString &servicePath) const { return m_sim->requestsTo(servicePath); }
    int countOf(const QString &servicePath) const { return m_sim->countOf(servicePath); }

    void setExecutions(const QString &mode) const { ASSERT_TRUE(m_sim->setExecutions(mode)); }
    void releaseHeld() const { m_sim->releaseHeldExecutions(); }
    int heldReplies() const { return m_sim->heldReplies(); }
    // count 0: every request until the test ends.
    void fault(const QString &path, const QString &mode, const QString &result = QString(), int count = 1,
               const QString &message = QString()) const
    {
        ASSERT_TRUE(m_sim->armFault(path, mode, {result, message, count}));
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

    RecordingDelegate delegate;
    DataProvider cache;
    FakeCalculationServices calcServices;
    TestOrderServices services;
    std::unique_ptr<WebService> client;
    std::unique_ptr<PushManager> manager;
    std::unique_ptr<PushService> push;

private:
    SimProcess *m_sim = nullptr;
    QTemporaryDir m_dir;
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
