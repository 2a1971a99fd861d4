// The initial data load after login as the local trading service sees it:
// the order of the requests, what a failing step does, the steps that never
// stop the load, the hold-back of pushed records until the load's end, the
// notice poll on the load thread (and its end, with a fetch still waiting for
// the service, when the session stops), the start-up gate, and the push start
// and stop with the network monitor.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "BuildConfig.h"
#include "WebService/ConnectionTestSupport.h"
#include "WebService/TransportError.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/AppState.h"
#include "core/Configuration.h"
#include "core/LocalizedText.h"
#include "core/PullErrorTable.h"
#include "core/SettingInfo.h"
#include "core/SharedRequestState.h"
#include "core/settings/OrderSettings.h"
#include "platform/Bundle.h"
#include "platform/MainThread.h"
#include "platform/NetworkMonitor.h"
#include "platform/SerialQueue.h"
#include "push/cache/DataProvider.h"
#include "push/stream/PushService.h"
#include "session/InitialDataLoader.h"
#include "session/InitialLoadTestSupport.h"
#include "session/NoticePoll.h"
#include "session/PushStarter.h"
#include "support/SimProcess.h"
#include "support/Wait.h"

namespace {

using testsupport::waitFor;

QByteArray certificatePem()
{
    QFile file(SimProcess::certificatePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LoadDelegate : public AppDelegateInterface
{
public:
    void showParseJsonError(const QString &) override {}
    int logMode() const override { return 0; }
    OptionalText processPullError(const OptionalText &code) override { return ::processPullError(code); }
    void showCommonErrorBox(const QString &) override {}
    void showPullErrorBox(const QString &) override {}
    SharedRequestState &requestState() override { return state; }
    bool isFinishPullAtInitial() const override
    {
        InitialDataLoader *l = loader.load();
        return l && l->isFinishPullAtInitial();
    }

    SharedRequestState state;
    std::atomic<InitialDataLoader *> loader{nullptr};
};

// What the push handler got: whether it was a replayed record and whether
// the load had ended when it arrived.
struct PushSeen
{
    bool temporary = false;
    bool afterLoad = false;
    QString eventType; // of a pushed event
};

const QStringList kLoadOrder = {
    QStringLiteral("serverSavedSettingService/getSetting"),
    QStringLiteral("orderRuleService/getMarketCondition"),
    QStringLiteral("businessDayService/getBusinessDayList"),
    QStringLiteral("push/control/connect"),
    QStringLiteral("push/control/login"),
    QStringLiteral("push/control/filtering"),
    QStringLiteral("accountReferenceService/getAccountInfo"),
    QStringLiteral("orderSearchService/getOrderInfomationByCondition"),
    QStringLiteral("positionSearchService/getPositionInfomationByCondition"),
    QStringLiteral("profitLossSummarySearchService/getProfitLossPeriodSummary"),
    QStringLiteral("informationSearchService/searchInformation"),
    QStringLiteral("customerInformationSearchService/searchInformation"),
    QStringLiteral("marketStatusService/getMarketStatus"),
    QStringLiteral("chartLogService/getChartLog"),
    QStringLiteral("nowPriceService/getInitPriceListAndSettings"),
    QStringLiteral("positionSearchService/getPositionSummary"),
    QStringLiteral("autoSettlementService/getSetting"),
};

class InitialLoadSimTest : public SimSuiteTest<InitialLoadSimTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("50")}; }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(dir.isValid());
        platform::StandardFolders::setTestRoot(dir.path());
        SettingInfo::resetSharedInstanceForTesting();
        OrderSettings::resetSharedInstanceForTesting();
        AppState::resetNewPairStateForTesting();
        ASSERT_NE(SettingInfo::getSettingInfo(), nullptr);
        setAppDelegate(&delegate);
        setDataProvider(&cache);

        const QByteArray pem = certificatePem();
        service = std::make_unique<WebService>(sim->serviceUrl(), sim->freeUrl(), sim->pushUrl(), pem);
        push = std::make_unique<PushService>(sim->pushUrl(), pem);
        PushStarter::Hooks hooks;
        hooks.pushHandler = [this] {
            return PushRecordHandler([this](PushRecord record, bool temporary) {
                const auto *event = std::get_if<EventNotificationPushData>(&record);
                QMutexLocker l(&seenMutex);
                seen.append({temporary, delegate.isFinishPullAtInitial(),
                             event ? event->_type.value_or(QString()) : QString()});
            });
        };
        hooks.stopTimerUpdateUI = [this] { ++uiTimerStops; };
        hooks.performLogOut = [this] { ++logOuts; };
        hooks.showDisconectWarningBox = [this] {
            warningsOnMain += platform::isMainThread();
            ++warnings;
        };
        hooks.stopTimerGetNotification = [this] {
            if (loader)
                loader->stopTimerGetNotification();
        };
        hooks.makeMonitor = [] { return platform::NetworkMonitor::withoutSystemBackendForTesting(); };
        starter = std::make_unique<PushStarter>(service.get(), push.get(), &cache, hooks);

        InitialDataLoader::Dependencies deps;
        deps.service = service.get();
        deps.cache = &cache;
        deps.startService = [this](NSCustomResult &envelope) { return starter->startService(envelope); };
        deps.stopService = [this] { starter->stopService(); };
        deps.getDataNotify = [this] {
            if (QThread::currentThread()->objectName() == QStringLiteral("Corvane.InitialLoad"))
                ++pollsOnLoadThread;
            ++polls;
            if (pollAction)
                pollAction();
        };
        deps.waitUntilStartupComplete = [this] {
            std::unique_lock<std::mutex> l(gateMutex);
            gateOpened.wait(l, [this] { return startupComplete; });
        };
        loader = std::make_unique<InitialDataLoader>(deps);
        delegate.loader = loader.get();

        NSCustomResult envelope;
        const QString code = WebService::applicationVersionCode();
        const auto user = runOnWorker([&] {
            return service->loginWithUserId(QStringLiteral("demo01"), QStringLiteral("demo-pass"), QStringLiteral("1"),
                                            QStringLiteral("12"), WebService::applicationVersionText(code), code,
                                            QString::fromUtf8(BuildConfig::apiKey), QStringLiteral("1"),
                                            QStringLiteral("0"), envelope);
        });
        ASSERT_TRUE(user.has_value());
    }

    void TearDown() override
    {
        NoticePoll::setIntervalForTesting(0);
        // The load thread ends first (it may still stop the push itself),
        // then the push as the application delegate ends it: the start's stop,
        // then the service, which ends its receive queues waiting for a record
        // being handled. Only then does the loader go, which those records
        // read through the delegate.
        completeStartup();
        if (loader) {
            loader->stopTimerGetNotification();
            EXPECT_TRUE(loader->waitUntilFinished(30000));
        }
        if (starter)
            starter->stopService();
        starter.reset();
        push.reset();
        delegate.loader = nullptr;
        loader.reset();
        processMainEvents(20);
        service.reset();
        setDataProvider(nullptr);
        setAppDelegate(nullptr);
        SettingInfo::resetSharedInstanceForTesting();
        OrderSettings::resetSharedInstanceForTesting();
        AppState::resetNewPairStateForTesting();
        platform::StandardFolders::setTestRoot(QString());
    }

    static LoginInputs inputs()
    {
        LoginInputs in;
        in.username = in.usernameTmp = QStringLiteral("demo01");
        in.password = in.passwordTmp = QStringLiteral("demo-pass");
        in.themeType = 1;
        in.languageType = 1;
        in.isSaveUsername = true;
        return in;
    }

    // Starts the load (gate open) and waits for it to fail or hand over.
    void runLoad()
    {
        completeStartup();
        loader->startInitialLoad(inputs(), &view);
        ASSERT_TRUE(loader->waitUntilLoaded(20000));
    }

    // The service and push-control paths received after the login, in order.
    QStringList requestPaths() const
    {
        QStringList paths;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const auto &v : all) {
            const QJsonObject r = v.toObject();
            if (r.value(QStringLiteral("method")).toString() != QStringLiteral("POST"))
                continue;
            QString path = r.value(QStringLiteral("path")).toString();
            if (path.startsWith(QStringLiteral("/fx/")))
                path = path.mid(4);
            else if (path.startsWith(QLatin1Char('/')))
                path = path.mid(1);
            if (path != QStringLiteral("loginService/login"))
                paths.append(path);
        }
        return paths;
    }
    QJsonObject lastBodyOf(const QString &suffix) const
    {
        QJsonObject found;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const auto &v : all)
            if (v.toObject().value(QStringLiteral("path")).toString().endsWith(suffix))
                found = v.toObject().value(QStringLiteral("json")).toObject();
        return found;
    }
    void arm(const QJsonObject &fault) { ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), fault).status, 200); }
    QList<PushSeen> pushSeen() const
    {
        QMutexLocker l(&seenMutex);
        return seen;
    }

    QTemporaryDir dir;
    LoadDelegate delegate;
    DataProvider cache;
    std::unique_ptr<WebService> service;
    std::unique_ptr<PushService> push;
    std::unique_ptr<PushStarter> starter;
    std::unique_ptr<InitialDataLoader> loader;
    RecordingLoadView view;

    mutable QMutex seenMutex;
    QList<PushSeen> seen;
    std::atomic<int> uiTimerStops{0};
    std::atomic<int> logOuts{0};
    std::atomic<int> warnings{0};
    std::atomic<int> warningsOnMain{0};
    std::atomic<int> polls{0};
    std::atomic<int> pollsOnLoadThread{0};
    // What a poll does besides being counted (set before the load starts).
    std::function<void()> pollAction;

    // The start-up's completion, as the application delegate reports it.
    void completeStartup()
    {
        {
            std::lock_guard<std::mutex> l(gateMutex);
            startupComplete = true;
        }
        gateOpened.notify_all();
    }
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool startupComplete = false;
};

TEST_F(InitialLoadSimTest, LoadsEverythingInOrderAndHandsOver)
{
    runLoad();
    EXPECT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    EXPECT_EQ(requestPaths(), kLoadOrder);
    EXPECT_TRUE(view.errors().isEmpty());
    EXPECT_EQ(view.mainWindows(), 1);
    EXPECT_TRUE(view.allOnMainThread());
    EXPECT_TRUE(loader->isFinishPullAtInitial());

    // Eleven steps advance the display, which stops at 10.
    EXPECT_EQ(view.steps(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
    // The login inputs chose English (saved by the first step), so the texts
    // that follow are English.
    EXPECT_EQ(view.statusTexts().mid(0, 8),
              (QStringList{QStringLiteral("Loading master data...(1-1)"), QStringLiteral("Loading master data...(1-2)"),
                           QStringLiteral("Loading master data...(2-1)"), QStringLiteral("Loading master data...(2-2)"),
                           QStringLiteral("Loading master data...(2-3)"), QStringLiteral("Loading master data...(2-4)"),
                           QStringLiteral("Loading master data...(2-5)"), QStringLiteral("Connecting to the server...")}));
    EXPECT_EQ(LoadProgress::percentText(10), QStringLiteral("100% done"));

    // What the requests carried.
    const QJsonObject orders = lastBodyOf(QStringLiteral("getOrderInfomationByCondition"));
    EXPECT_EQ(orders.value(QStringLiteral("orderSearchConditionDto")).toObject().value(QStringLiteral("orderStatus")).toString(),
              QStringLiteral("1"));
    const QJsonObject bdays = lastBodyOf(QStringLiteral("getBusinessDayList"));
    EXPECT_EQ(bdays.value(QStringLiteral("businessDayDto")).toObject().value(QStringLiteral("dayCount")).toString(),
              QStringLiteral("2"));
    const QJsonObject chart = lastBodyOf(QStringLiteral("getChartLog"));
    EXPECT_EQ(chart.value(QStringLiteral("chartDataDtos")).toArray().size(), 14) << QJsonDocument(chart).toJson().constData();

    // What the cache and the loader hold.
    EXPECT_EQ(cache.getSoftArrMarketConditionServerForCalculating().size(), 14);
    EXPECT_EQ(cache.getSoftArrMarketConditionStoredForCalculating().size(), 14);
    EXPECT_EQ(cache.getSoftArrPositionListForCalculating().size(), 2);
    EXPECT_EQ(cache.getSoftArrOrderListForCalculating().size(), 1);
    EXPECT_EQ(cache.getSoftArrRateListForCalculating().size(), 14);
    // Each price row is also its pair's current rate, the very row of the list.
    for (const auto &row : cache.getSoftArrRateListForCalculating())
        EXPECT_EQ(cache.getRateBySymbolCode(textOrEmpty(row->symbolCode), false), row);
    EXPECT_EQ(cache.getSoftChartOHLCDataForCalculating().size(), 14);
    EXPECT_TRUE(cache.getAccountDetailForCalculating().has_value());
    EXPECT_TRUE(cache.getSoftPositionSummaryForCalculating().has_value());
    EXPECT_TRUE(cache.marketStatus().has_value());
    EXPECT_TRUE(loader->serverSavedSettingDto().has_value());
    ASSERT_TRUE(loader->arrBusinessDayList().has_value());
    EXPECT_FALSE(loader->arrBusinessDayList()->isEmpty());
    // A first run's settings are the defaults: the pairs are not reported as new.
    EXPECT_FALSE(AppState::getIsHadNewCurrencyPair());
    // The configured rate-panel defaults matched by display text.
    EXPECT_EQ(Configuration::getConfiguration().ratePanelCurrencyPair().size(), 6);

    // The login inputs reached the store.
    SettingInfo *store = SettingInfo::getSettingInfo();
    EXPECT_EQ(store->themeType(), 1);
    EXPECT_EQ(store->languageType(), 1);
    EXPECT_TRUE(store->isSaveUsername());
    EXPECT_EQ(SettingInfo::decryptStoredText(store->username().value_or(QString())), OptionalText(QStringLiteral("demo01")));
}

// Each checked step that fails stops the load there: the message is shown,
// no later request is sent, the main window is not built and pushed records
// stay held back.
TEST_F(InitialLoadSimTest, AFailingStepStopsTheLoadAndShowsItsMessage)
{
    struct Case
    {
        const char *path;
        const char *result;
        bool central;  // the central text of the code is shown, else the fault's message
    };
    const QList<Case> cases = {
        {"serverSavedSettingService/getSetting", "WCDA_TEST_0001", false},
        {"orderRuleService/getMarketCondition", "WCDA_TEST_0001", false},
        {"businessDayService/getBusinessDayList", "WCDA_TEST_0001", false},
        {"push/control/connect", "WRMA_PUSH_0001", false},
        {"orderSearchService/getOrderInfomationByCondition", "WCDA_TEST_0001", false},
        {"positionSearchService/getPositionInfomationByCondition", "WCDA_TEST_0001", false},
        {"marketStatusService/getMarketStatus", "WCDA_TEST_0001", false},
        {"chartLogService/getChartLog", "WCDA_TEST_0001", false},
        {"nowPriceService/getInitPriceListAndSettings", "WCDA_TEST_0001", false},
        {"positionSearchService/getPositionSummary", "WCDA_TEST_0001", false},
        {"autoSettlementService/getSetting", "WCDA_TEST_0001", false},
        // A centrally handled code shows the central text, not the message.
        {"marketStatusService/getMarketStatus", "WRMA_SORRY_0001", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        SCOPED_TRACE(c.result);
        const QString path = QString::fromLatin1(c.path);
        const QStringList before = requestPaths();
        arm({{QStringLiteral("path"), path}, {QStringLiteral("mode"), QStringLiteral("result")},
             {QStringLiteral("result"), QString::fromLatin1(c.result)}, {QStringLiteral("message"), QStringLiteral("stepfailed")}});
        RecordingLoadView failing;
        completeStartup();
        loader->startInitialLoad(inputs(), &failing);
        ASSERT_TRUE(loader->waitUntilLoaded(20000));
        EXPECT_EQ(loader->state(), InitialDataLoader::State::Failed);
        ASSERT_EQ(failing.errors().size(), 1);
        // (The central text is read after the load, which set the language.)
        const OptionalText shown = c.central ? ::processPullError(QString::fromLatin1(c.result))
                                             : OptionalText(QStringLiteral("stepfailed"));
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(failing.errors().first(), shown);
        EXPECT_EQ(failing.mainWindows(), 0);
        EXPECT_FALSE(loader->isFinishPullAtInitial());
        // This load's requests end with the failing one.
        const QStringList mine = requestPaths().mid(before.size());
        ASSERT_FALSE(mine.isEmpty());
        EXPECT_EQ(mine.last(), path);
        const qsizetype expectedCount = kLoadOrder.indexOf(path) + 1;
        EXPECT_EQ(mine.size(), expectedCount) << mine.join(QLatin1Char(' ')).toStdString();
        ASSERT_TRUE(loader->waitUntilFinished(5000));
    }
    // A stored order query failure leaves the guard clear: the next login's
    // load runs the order step again and completes.
    loader->startInitialLoad(inputs(), &view);
    ASSERT_TRUE(loader->waitUntilLoaded(20000));
    EXPECT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    EXPECT_TRUE(loader->isFinishPullAtInitial());
}

// A load that fails after the push start stops the push again: no stream,
// beacon check or network monitor is left running, and nothing the failed
// load's stream held back reaches the next login's load.
TEST_F(InitialLoadSimTest, AFailedLoadStopsThePushItStarted)
{
    arm({{QStringLiteral("path"), QStringLiteral("positionSearchService/getPositionSummary")},
         {QStringLiteral("mode"), QStringLiteral("result")}, {QStringLiteral("result"), QStringLiteral("WCDA_TEST_0001")}});
    runLoad();
    ASSERT_EQ(loader->state(), InitialDataLoader::State::Failed);
    ASSERT_TRUE(loader->waitUntilFinished(5000));
    const auto openStreams = [] { return sim->get(QStringLiteral("sim/streams")).json.value(QStringLiteral("streams")).toInt(); };
    EXPECT_TRUE(waitFor([&] { return openStreams() == 0; }, 5000));
    EXPECT_FALSE(push->isCheckingBeacon());
    EXPECT_TRUE(starter->stoppedService());
    EXPECT_EQ(starter->internetReachable(), nullptr);
    EXPECT_EQ(uiTimerStops.load(), 1);

    // An event of the old session, for a stream that should be gone.
    sim->post(QStringLiteral("sim/push"), {{QStringLiteral("line"), QStringLiteral("{\"kind\":\"EVE\",\"type\":\"stale\"}")}});
    processMainEvents(200);
    RecordingLoadView next;
    completeStartup();
    loader->startInitialLoad(inputs(), &next);
    ASSERT_TRUE(loader->waitUntilLoaded(20000));
    ASSERT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    ASSERT_TRUE(waitFor([&] {
        const auto s = pushSeen();
        return !s.isEmpty() && !s.last().temporary;
    }));
    for (const PushSeen &p : pushSeen())
        EXPECT_NE(p.eventType, QStringLiteral("stale"));
}

TEST_F(InitialLoadSimTest, AnUnreadableReplyStopsTheLoadWithoutText)
{
    arm({{QStringLiteral("path"), QStringLiteral("marketStatusService/getMarketStatus")},
         {QStringLiteral("mode"), QStringLiteral("broken")}});
    runLoad();
    EXPECT_EQ(loader->state(), InitialDataLoader::State::Failed);
    ASSERT_EQ(view.errors().size(), 1);
    EXPECT_FALSE(view.errors().first().has_value());
}

TEST_F(InitialLoadSimTest, AccountAndNoticeFailuresDoNotStopTheLoad)
{
    arm({{QStringLiteral("path"), QStringLiteral("accountReferenceService/getAccountInfo")},
         {QStringLiteral("mode"), QStringLiteral("result")}, {QStringLiteral("result"), QStringLiteral("WCDA_TEST_0001")}});
    arm({{QStringLiteral("path"), QStringLiteral("informationSearchService/searchInformation")},
         {QStringLiteral("mode"), QStringLiteral("result")}, {QStringLiteral("result"), QStringLiteral("WCDA_TEST_0002")},
         {QStringLiteral("message"), QStringLiteral("noticesdown")}});
    runLoad();
    EXPECT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    EXPECT_TRUE(view.errors().isEmpty());
    EXPECT_EQ(view.mainWindows(), 1);
    EXPECT_FALSE(cache.getAccountDetailForCalculating().has_value());
    // One alert; the customer notices were not asked for and both lists stay unset.
    EXPECT_EQ(view.alerts(), QStringList{localizedString(QStringLiteral("ERR_PROCCESS_TITLE")) + QStringLiteral("|noticesdown")});
    EXPECT_FALSE(requestPaths().contains(QStringLiteral("customerInformationSearchService/searchInformation")));
    EXPECT_FALSE(loader->notificationList().has_value());
    EXPECT_FALSE(loader->notificationListCustomer().has_value());
    // The progress still reaches its end.
    EXPECT_EQ(view.steps().size(), 11);
}

// Records pushed while the load runs are held and replayed after its end;
// nothing reaches the handler before.
TEST_F(InitialLoadSimTest, PushedRecordsAreHeldUntilTheEndAndReplayed)
{
    // The last step's answer is held until rates have arrived during the load.
    arm({{QStringLiteral("path"), QStringLiteral("autoSettlementService/getSetting")},
         {QStringLiteral("mode"), QStringLiteral("hold")}});
    completeStartup();
    loader->startInitialLoad(inputs(), &view);
    ASSERT_TRUE(waitFor([&] { return sim->heldReplies() == 1; })) << "the last step was not asked";
    ASSERT_TRUE(waitFor([&] { return push->heldBackCount() > 0; })) << "no rate came during the load";
    EXPECT_TRUE(pushSeen().isEmpty());
    sim->releaseHeldExecutions();
    ASSERT_TRUE(loader->waitUntilLoaded(20000));
    ASSERT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    ASSERT_TRUE(waitFor([&] {
        const auto s = pushSeen();
        return !s.isEmpty() && !s.last().temporary;
    }));
    const QList<PushSeen> s = pushSeen();
    EXPECT_TRUE(s.first().temporary) << "rates of the load were replayed first";
    bool live = false;
    for (const PushSeen &p : s) {
        EXPECT_TRUE(p.afterLoad);
        if (!p.temporary)
            live = true;
        else
            EXPECT_FALSE(live) << "a replayed record after a live one";
    }
}

TEST_F(InitialLoadSimTest, TheNoticePollRunsOnTheLoadThreadUntilThePushServiceStops)
{
    NoticePoll::setIntervalForTesting(100);
    runLoad();
    ASSERT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    ASSERT_TRUE(waitFor([&] { return polls.load() >= 2; }, 5000));
    EXPECT_EQ(pollsOnLoadThread.load(), polls.load());

    starter->stopService();
    starter->stopService();
    ASSERT_TRUE(loader->waitUntilFinished(5000));
    EXPECT_EQ(loader->state(), InitialDataLoader::State::Finished);
    EXPECT_EQ(uiTimerStops.load(), 1);
    EXPECT_EQ(logOuts.load(), 1);
    EXPECT_TRUE(starter->stoppedService());
    EXPECT_EQ(starter->internetReachable(), nullptr);
    const int after = polls.load();
    QThread::msleep(300);
    EXPECT_EQ(polls.load(), after);
}

// A poll whose fetch the service does not answer (for longer than the
// request's time-out) ends as soon as the session stops: the fetch is
// cancelled, finds nothing, and the load thread is done at once.
TEST_F(InitialLoadSimTest, StoppingTheSessionEndsAPollThatIsWaitingForTheService)
{
    const QString noticePath = QStringLiteral("informationSearchService/searchInformation");
    // Shared with the load thread, which may outlive a failed assertion.
    struct Fetch
    {
        std::atomic<bool> hang{false};
        std::atomic<int> count{0};
        std::atomic<bool> ok{true}; // the envelope said "OK"
        OptionalText failure;
    };
    const auto fetch = std::make_shared<Fetch>();
    pollAction = [fetch, service = service.get()] {
        if (!fetch->hang.load())
            return;
        NSCustomResult envelope;
        InitialDataLoader::searchNotices(*service, false, 1, envelope, ConnectionUtils::heartBeatRequestId);
        fetch->ok = envelope.isOK();
        fetch->failure = ConnectionUtils::lastFailureOfThisThread();
        ++fetch->count;
    };
    NoticePoll::setIntervalForTesting(100);
    runLoad();
    ASSERT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    // From now on the notice search is not answered (held, past the time-out).
    arm({{QStringLiteral("path"), noticePath},
         {QStringLiteral("mode"), QStringLiteral("hold")},
         {QStringLiteral("count"), QStringLiteral("0")}});
    const int loadsSearch = int(requestPaths().count(noticePath));
    fetch->hang = true;
    ASSERT_TRUE(waitFor([&] { return requestPaths().count(noticePath) > loadsSearch; }))
        << "the poll's fetch reached the service";

    starter->stopService();
    ASSERT_TRUE(waitFor([&] { return loader->state() == InitialDataLoader::State::Finished; }, 20000));
    EXPECT_EQ(fetch->count.load(), 1);
    EXPECT_FALSE(fetch->ok.load());
    // Cancelled by the stop, not ended by the request's time-out (which
    // would say so), however long the machine took.
    EXPECT_EQ(fetch->failure, OptionalText(TransportError::description(TransportError::cancelled)));
}

// Pairs the stored list lacks are appended in the service's order; they count
// as new at this login unless the settings are still the defaults.
TEST_F(InitialLoadSimTest, NewServicePairsAreAppendedToTheStoredList)
{
    const auto pair = [](const char *code) {
        auto p = std::make_shared<MarketConditionDtos>();
        p->symbolCode = QString::fromLatin1(code);
        p->symbolText = QStringLiteral("P/") + QString::fromLatin1(code);
        return std::shared_ptr<const MarketConditionDtos>(p);
    };
    // The start-up has brought the user settings into memory.
    SettingInfo::getSettingInfo()->updateUserSettingWithUserId(QString());
    for (const bool isDefault : {false, true}) {
        SCOPED_TRACE(isDefault);
        AppState::resetNewPairStateForTesting();
        SettingInfo::getSettingInfo()->setIsDefaultSetting(isDefault);
        cache.setSoftArrMarketConditionStoredForCalculating({MarketCondition::initWithMarketConditionDto(*pair("1"))});
        loader->updateMarketConditions(InitialDataLoader::PairList{pair("1"), pair("3"), pair("2")});
        QStringList codes;
        for (const auto &mc : cache.getSoftArrMarketConditionStoredForCalculating())
            codes.append(mc->symbolCode.value_or(QString()));
        EXPECT_EQ(codes, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}));
        EXPECT_EQ(cache.getSoftArrMarketConditionServerForCalculating().size(), 3);
        EXPECT_EQ(SettingInfo::getSettingInfo()->getMarketConditionStoredData().value_or(StoredPairList()).size(), 3);
        EXPECT_EQ(AppState::getIsHadNewCurrencyPair(), !isDefault);
        EXPECT_EQ(AppState::getArrNewCurrencyPairIsUpdated().size(), isDefault ? 0 : 2);
    }
    // No list changes nothing.
    loader->updateMarketConditions(std::nullopt);
    EXPECT_EQ(cache.getSoftArrMarketConditionStoredForCalculating().size(), 3);
}

TEST_F(InitialLoadSimTest, TheLoadWaitsForTheStartUpToComplete)
{
    loader->startInitialLoad(inputs(), &view);
    QThread::msleep(300);
    processMainEvents(20);
    EXPECT_EQ(loader->state(), InitialDataLoader::State::WaitingForStartup);
    EXPECT_TRUE(requestPaths().isEmpty());
    EXPECT_TRUE(view.steps().isEmpty());
    completeStartup();
    ASSERT_TRUE(loader->waitUntilLoaded(20000));
    EXPECT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
}

TEST_F(InitialLoadSimTest, NetworkLossStopsThePushAndItsReturnRestartsItWhenAllowed)
{
    runLoad();
    ASSERT_EQ(loader->state(), InitialDataLoader::State::HandedOver);
    platform::NetworkMonitor *monitor = starter->internetReachable();
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(monitor->isNotifying());
    const auto connects = [&] { return requestPaths().count(QStringLiteral("push/control/connect")); };
    ASSERT_EQ(connects(), 1);

    monitor->simulateReachabilityChange(false);
    ASSERT_TRUE(waitFor([&] { return warnings.load() == 1; }, 5000));
    EXPECT_EQ(warningsOnMain.load(), 1);
    EXPECT_FALSE(push->isCheckingBeacon());

    // Back while a session-ending dialog is up: no restart.
    starter->setIsAllowedStartService(false);
    monitor->simulateReachabilityChange(true);
    platform::SerialQueue::named(platform::NetworkMonitor::queueName()).drain();
    EXPECT_EQ(connects(), 1);

    // Lost and back again, now allowed: the push session starts again on a new monitor.
    monitor->simulateReachabilityChange(false);
    ASSERT_TRUE(waitFor([&] { return warnings.load() == 2; }, 5000));
    starter->setIsAllowedStartService(true);
    monitor->simulateReachabilityChange(true);
    ASSERT_TRUE(waitFor([&] { return connects() == 2; }, 10000));
    ASSERT_TRUE(waitFor([&] { return starter->internetReachable() != monitor; }, 5000));
    EXPECT_FALSE(starter->stoppedService());
}

} // namespace
