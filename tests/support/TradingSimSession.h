// A signed-in session at the local trading service for the window areas'
// tests, as after the initial load: the service client of demo01, a data
// cache of its own with the pairs (every one shown, in the service's order)
// and the initial prices (each row its pair's current rate, the list the
// rate list), and the push stream feeding the process-wide window registry
// through a push dispatcher. For the test areas that link the windows'
// lower libraries (header only: the support library does not).
//
// The process-wide state a window reads is set once, at the start, and
// taken back once, at the stop (resetProcessState: a settings folder of the
// session's own, the settings store, the order dialogs' and the order
// settings' shared instances, the settings' pair source, the application
// delegate and the data cache).
//
// An area's session derives from it (most through AreaSimSession, which
// installs the area's fake families): installFamilies sets the request
// families its windows use (the client and the cache are ready, the push
// dispatcher not yet), takeBackFamilies takes them back, afterDispatch does
// what needs the dispatcher before the stream starts.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "platform/Bundle.h"
#include "calculation/CalculationFixture.h"
#include "push/cache/DataProvider.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"
#include "session/AppSession.h"
#include "support/SimPushSession.h"
#include "support/SimProcess.h"

namespace testsupport {

// The process-wide state the windows read, back to its start: settings
// under `root` (none: the user's own folders again), a new settings store,
// new order dialogs' and order settings' instances, no pair source.
inline void resetProcessState(const QString &root)
{
    platform::StandardFolders::setTestRoot(root);
    SettingInfo::resetSharedInstanceForTesting();
    OrderDialogsSetting::resetForTesting();
    OrderSettings::setServicePairSource(nullptr);
    OrderSettings::resetSharedInstanceForTesting();
}

class TradingSimSession
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

    TradingSimSession() = default;
    TradingSimSession(const TradingSimSession &) = delete;
    TradingSimSession &operator=(const TradingSimSession &) = delete;
    virtual ~TradingSimSession() = default;

    // How far the session goes past the pairs.
    enum class Feed {
        None,   // no prices, no dispatcher
        Prices, // the initial prices, no dispatcher
        Stream, // the prices, the dispatcher and the push stream
    };

    // Signs in and fills the cache as far as the feed says; false (with a
    // reason) on failure.
    bool start(SimProcess &sim, QString *why, Feed feed = Feed::Stream)
    {
        m_sim = &sim;
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        resetProcessState(m_dir.path());
        setAppDelegate(&delegate);
        setDataProvider(&cache);
        client =
            std::make_unique<WebService>(sim.serviceUrl(), sim.freeUrl(), sim.pushUrl(), SimProcess::certificatePem());
        NSCustomResult r;
        if (!loginDemoUser(*client, r)) {
            *why = QStringLiteral("login failed: ") + textOrEmpty(r.result);
            return false;
        }
        if (!loadPairs(why) || (feed != Feed::None && !loadPrices(why)))
            return false;
        if (!installFamilies(why))
            return false;
        if (feed != Feed::Stream)
            return true;
        dispatchCalculation = std::make_unique<Calculation>(&cache, client.get(), &calcServices);
        manager =
            std::make_unique<PushManager>(*dispatchCalculation, &cache, &PushReceiverRegistry::shared(), client.get());
        if (!afterDispatch(why))
            return false;
        push = std::make_unique<PushService>(sim.pushUrl(), SimProcess::certificatePem());
        if (!openPushSession(*push, m_codes)) {
            *why = QStringLiteral("push control refused");
            return false;
        }
        if (!push->startWithHandler(manager->handler())
            || !testsupport::waitFor([&] { return push->isCheckingBeacon(); })) {
            *why = QStringLiteral("no push stream");
            return false;
        }
        return true;
    }

    void stop()
    {
        if (push)
            push->stopService();
        // As the program's end: the requests end, and what the windows do
        // after them is over, before anything of the session goes.
        if (client)
            AppSession::endRequestsOf(*client);
        beforeStop();
        processMainEvents(20);
        push.reset();
        manager.reset();
        dispatchCalculation.reset();
        takeBackFamilies();
        client.reset();
        setDataProvider(nullptr);
        setAppDelegate(nullptr);
        resetProcessState(QString());
    }

    // The push dispatcher's calculation (null without the dispatcher).
    Calculation *calculation() const { return manager ? dispatchCalculation.get() : nullptr; }
    // The codes of the service's pairs, in its order.
    const QStringList &pairCodes() const { return m_codes; }
    SimProcess &sim() const { return *m_sim; }

    RecordingDelegate delegate;
    DataProvider cache;
    FakeCalculationServices calcServices;
    std::unique_ptr<WebService> client;
    std::unique_ptr<Calculation> dispatchCalculation; // outlives the dispatch
    std::unique_ptr<PushManager> manager;
    std::unique_ptr<PushService> push;

protected:
    virtual bool installFamilies(QString *) { return true; }
    virtual bool afterDispatch(QString *) { return true; }
    // The stream has stopped; the dispatcher is still there.
    virtual void beforeStop() {}
    virtual void takeBackFamilies() {}

private:
    bool loadPairs(QString *why)
    {
        NSCustomResult r;
        const auto pairs = runOnWorker([&] { return client->getMarketCondition(r); });
        if (!pairs) {
            *why = QStringLiteral("no pairs");
            return false;
        }
        m_codes.clear();
        QList<OrderSettings::ServicePair> servicePairs;
        DataProvider::StoredMarketConditionList stored;
        for (const auto &p : *pairs) {
            m_codes.append(textOrEmpty(p->symbolCode));
            servicePairs.append({p->symbolCode, p->symbolText});
            auto shown = MarketCondition::initWithMarketConditionDto(*p);
            shown->enable = true;
            stored.append(shown);
        }
        OrderSettings::setServicePairSource([servicePairs] { return servicePairs; });
        cache.setSoftArrMarketConditionServerForCalculating(*pairs);
        cache.setSoftArrMarketConditionStoredForCalculating(stored);
        OrderSettings::resetSharedInstanceForTesting();
        return true;
    }

    bool loadPrices(QString *why)
    {
        NSCustomResult r;
        const auto rates = runOnWorker([&] {
            return client->getInitPriceListAndSettings(m_codes, QStringLiteral("1"), QStringLiteral("12"),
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
        return true;
    }

    SimProcess *m_sim = nullptr;
    QTemporaryDir m_dir;
    QStringList m_codes;
};

// A session with an area's fake request families: Services has a client
// (and, where the area's windows reach the push dispatch, a dispatch) and
// installs itself (Services::install(&services), null takes it back).
template <class Services>
class AreaSimSession : public TradingSimSession
{
public:
    Services services;

protected:
    bool installFamilies(QString *) override
    {
        services.client = client.get();
        Services::install(&services);
        return true;
    }
    bool afterDispatch(QString *) override
    {
        if constexpr (requires(Services & s) { s.dispatch; }) {
            services.dispatch = manager.get();
            services.dispatchCalculation = dispatchCalculation.get();
        }
        return true;
    }
    void beforeStop() override
    {
        if constexpr (requires(Services & s) { s.dispatch; }) {
            services.dispatch = nullptr;
            services.dispatchCalculation = nullptr;
        }
    }
    void takeBackFamilies() override { Services::install(nullptr); }
};

} // namespace testsupport
