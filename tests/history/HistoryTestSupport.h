#pragma once
// What the history tests share: a signed-in session at the local trading
// service (the service client of demo01 with its pairs in a data cache of
// its own, the session services the screens use, and, for today's
// dealings, the push stream feeding a push dispatcher as after the initial
// load), a watcher that answers the boxes that come up and writes them
// down, the requests the service recorded, and the faults it can be told
// to make.
#include <QApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Bundle.h"
#include "push/CalculationFixture.h"
#include "push/DataProvider.h"
#include "push/PushManager.h"
#include "push/PushReceiverRegistry.h"
#include "push/PushService.h"
#include "support/SimProcess.h"
#include "support/BoxWatcher.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/WarningSmallBox.h"

namespace historytest {

using testsupport::BoxWatcher;
using testsupport::SeenBox;

// The session services, shell and menu families the screens use, faked:
// the session's client and push dispatch, a main window to parent boxes,
// and the menu's entries written down.
class TestServices : public SessionServices, public ShellRequests, public MenuRequests
{
public:
    WebService *service() override { return client; }
    Calculation *calculation() override { return dispatch ? &dispatch->calculator() : nullptr; }
    PushManager *pushManager() override { return dispatch; }
    QWidget *window() override { return mainWindow; }
    void removeStateSubmenuInTag(int menuTag, int itemTag) override
    {
        menu.append(QStringLiteral("remove %1 %2").arg(menuTag).arg(itemTag));
    }

    static void install(TestServices *services)
    {
        setSessionServices(services);
        setShellRequests(services);
        setMenuRequests(services);
    }

    WebService *client = nullptr;
    PushManager *dispatch = nullptr;
    QWidget *mainWindow = nullptr;
    QStringList menu;
};

// demo01 signed in, the pairs in the data cache; with `push` the stream runs.
class HistorySession
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

    bool start(SimProcess &sim, bool push, QString *why)
    {
        m_sim = &sim;
        platform::StandardFolders::setTestRoot(m_dir.path());
        SettingInfo::resetSharedInstanceForTesting();
        setAppDelegate(&delegate);
        setDataProvider(&cache);
        client =
            std::make_unique<WebService>(sim.serviceUrl(), sim.freeUrl(), sim.pushUrl(), SimProcess::certificatePem());
        NSCustomResult r;
        if (!loginDemoUser(*client, r)) {
            *why = QStringLiteral("login failed: ") + textOrEmpty(r.result);
            return false;
        }
        const auto pairs = runOnWorker([&] { return client->getMarketCondition(r); });
        if (!pairs) {
            *why = QStringLiteral("no pairs");
            return false;
        }
        QStringList codes;
        DataProvider::StoredMarketConditionList stored;
        for (const auto &p : *pairs) {
            codes.append(textOrEmpty(p->symbolCode));
            auto shown = MarketCondition::initWithMarketConditionDto(*p);
            shown->enable = true;
            stored.append(shown);
        }
        cache.setSoftArrMarketConditionServerForCalculating(*pairs);
        cache.setSoftArrMarketConditionStoredForCalculating(stored);
        OrderSettings::resetSharedInstanceForTesting();
        services.client = client.get();
        TestServices::install(&services);
        if (!push)
            return true;
        const auto rates = runOnWorker([&] {
            return client->getInitPriceListAndSettings(codes, QStringLiteral("1"), QStringLiteral("12"),
                                                       QStringLiteral("ja"), r);
        });
        if (!rates) {
            *why = QStringLiteral("no prices");
            return false;
        }
        for (const auto &row : *rates)
            if (row)
                cache.setRateBySymbolCode(textOrEmpty(row->symbolCode), row);
        cache.setSoftArrRateListForCalculating(*rates);
        manager = std::make_unique<PushManager>(&cache, &PushReceiverRegistry::shared(), client.get(), &calcServices);
        services.dispatch = manager.get();
        stream = std::make_unique<PushService>(sim.pushUrl(), SimProcess::certificatePem());
        PushService &p = *stream;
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
        if (!stream->startWithHandler(manager->handler())
            || !testsupport::waitFor([&] { return stream->isCheckingBeacon(); })) {
            *why = QStringLiteral("no push stream");
            return false;
        }
        return true;
    }

    void stop()
    {
        if (stream)
            stream->stopService();
        processMainEvents(20);
        stream.reset();
        services.dispatch = nullptr;
        manager.reset();
        TestServices::install(nullptr);
        OrderSettings::resetSharedInstanceForTesting();
        client.reset();
        setDataProvider(nullptr);
        setAppDelegate(nullptr);
        SettingInfo::resetSharedInstanceForTesting();
        platform::StandardFolders::setTestRoot(QString());
    }

    QList<QJsonObject> requestsTo(const QString &servicePath) const { return m_sim->requestsTo(servicePath); }
    int countOf(const QString &servicePath) const { return m_sim->countOf(servicePath); }
    // A fault for the next `count` requests of the path (see sim/README.md).
    void fault(const QString &path, const QString &mode, const QString &result = QString(), int count = 1,
               int delayMs = 0, const QString &message = QString()) const
    {
        ASSERT_TRUE(m_sim->armFault(path, mode, {result, message, count, delayMs}));
    }
    void setExecutions(const QString &mode) const { ASSERT_TRUE(m_sim->setExecutions(mode)); }
    void releaseHeld() const { m_sim->releaseHeldExecutions(); }

    RecordingDelegate delegate;
    DataProvider cache;
    std::unique_ptr<WebService> client;
    std::unique_ptr<PushManager> manager;
    std::unique_ptr<PushService> stream;
    FakeCalculationServices calcServices;
    TestServices services;

private:
    SimProcess *m_sim = nullptr;
    QTemporaryDir m_dir;
};

} // namespace historytest
