// A chart container in a plain frame against the local trading service: its
// bars load, rates pushed through the service move the newest bar and open
// a new one at the interval's edge, a load that is still running when the
// chart closes touches nothing of it, and the chart prints to a PDF file.
//
// With CVN_CHART_FRAME_DEMO set (and a display), the frame stays on screen
// for the user until it is closed: the chart of the demo account, live.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include "chartmodel/bars/ChartTime.h"
#include "ChartFrame.h"
#include "chart/container/ChartViewContainer_p.h"
#include "WebService/ConnectionTestSupport.h"
#include "chartmodel/bars/ChartDataProvider.h"
#include "chartmodel/model/ChartModel.h"
#include "chartmodel/series/ChartViewData.h"
#include "core/SettingInfo.h"
#include "calculation/Calculation.h"
#include "calculation/CalculationFixture.h"
#include "push/cache/DataProvider.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "platform/MainThread.h"
#include "push/stream/PushService.h"
#include "session/AppSession.h"
#include "support/PaintCounter.h"
#include "support/SimProcess.h"
#include "support/TestOutput.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListPrinter.h"
#include "ui/widgets/SliderCustom.h"

namespace {

using testsupport::waitFor;

// The service's clock: Tuesday 13 January 2026, 10:17:30 Tokyo.
const QString kNow = QStringLiteral("2026.01.13.10.17.30");
const QString kChartLog = QStringLiteral("chartLogService/getChartLog");

class ChartFrameSimTest : public SimSuiteTest<ChartFrameSimTest, ChartPaneTest>
{
public:
    static QStringList simArguments()
    {
        return {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--tick-ms"), QStringLiteral("0")};
    }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        setAppDelegate(&delegate);
        setDataProvider(&m.cache);
        ASSERT_EQ(sim->post(QStringLiteral("sim/clock"), {{QStringLiteral("now"), kNow}}).status, 200);
        service = std::make_unique<WebService>(sim->serviceUrl(), sim->freeUrl(), sim->pushUrl(),
                                               SimProcess::certificatePem());
        NSCustomResult envelope;
        ASSERT_TRUE(loginDemoUser(*service, envelope).has_value()) << textOrEmpty(envelope.result).toStdString();
        installChartModel(service.get());
        // The pair table of the market (the client's own is filled by the
        // session's first loads, which these tests skip).
        setMarketConditionLookup(&m.lookup);
        settings->setAshi(QStringLiteral("1"));
        settings->unitCount = 100;
        settings->stdType = 1 | 8;
        settings->techType1 = 2;
        settings->techType2 = 128;
        for (int slot = 3; slot <= 8; ++slot)
            settings->setTechTypeForSlot(slot, 0);
    }
    void TearDown() override
    {
        frame.reset();
        if (push)
            push->stopService();
        push.reset();
        if (manager)
            manager->stopTimerUpdateUI();
        processMainEvents(20);
        manager.reset();
        installChartModel(nullptr);
        processMainEvents(20);
        service.reset();
        setDataProvider(nullptr);
        setAppDelegate(nullptr);
        ChartPaneTest::TearDown();
    }

    // The push stream of the pair, dispatched to the screens of the fan-out.
    void startPush()
    {
        manager.reset();
        calculation = std::make_unique<Calculation>(&m.cache, &m.lookup, &m.services);
        manager = std::make_unique<PushManager>(*calculation, &m.cache, &PushReceiverRegistry::shared(), &m.lookup);
        push = std::make_unique<PushService>(sim->pushUrl(), SimProcess::certificatePem());
        PushService &s = *push;
        ASSERT_TRUE(runOnWorker([&] {
            NSCustomResult r;
            return s.connectPush(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1.0.0"),
                                 QStringLiteral("TESTAPI1"), &r)
                && s.loginPush(QStringLiteral("demo01"), &r) && s.filteringPush({QStringLiteral("1")}, &r);
        }));
        ASSERT_TRUE(push->startWithHandler(manager->handler()));
        // The half-second redraws of the charts whose pair moved.
        manager->startTimerUpdateUI();
        ASSERT_TRUE(waitFor([&] { return push->isCheckingBeacon(); }));
    }
    void pushRate(const char *time, double bid)
    {
        const QString line = QStringLiteral(R"({"kind":"MKT","r":"1,%1,%2,%3,1"})")
                                 .arg(QString::fromLatin1(time))
                                 .arg(bid + 0.004, 0, 'f', 4)
                                 .arg(bid, 0, 'f', 4);
        ASSERT_EQ(sim->post(QStringLiteral("sim/push"), {{QStringLiteral("line"), line}}).json.value("sent").toInt(),
                  1);
    }
    void arm(const QJsonObject &fault) { ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), fault).status, 200); }
    // The answers the service holds ("hold" faults) go out.
    static void releaseHeld()
    {
        ASSERT_EQ(sim->post(QStringLiteral("sim/executions/release"), QJsonObject()).status, 200);
    }

    // The frame on screen (off screen under the offscreen platform), loaded.
    void openFrame(bool showOnScreen = false)
    {
        frame = std::make_unique<ChartFrame>(settings);
        if (!showOnScreen)
            frame->setAttribute(Qt::WA_DontShowOnScreen);
        frame->container->menus().setMenusPopUp(showOnScreen);
        frame->show();
        frame->joinFanOut(QStringLiteral("1"), QStringLiteral("USD/JPY"));
        ASSERT_TRUE(waitFor([&] { return frame->container->firstLoaded(); }, 20000));
        ASSERT_GT(frame->container->range().validDataCount(), 100);
    }
    // The newest bar of the container.
    CandleData newest() const
    {
        const ChartSlots bars = frame->container->loading().candleArr();
        return *bars[bars.size() - frame->container->range().validDataCount()];
    }

    RecordingDelegate delegate;
    // The data cache with the pairs, rates, orders and positions of a market.
    MarketFixture m;
    std::unique_ptr<WebService> service;
    std::unique_ptr<Calculation> calculation; // outlives the dispatch
    std::unique_ptr<PushManager> manager;
    std::unique_ptr<PushService> push;
    std::unique_ptr<ChartFrame> frame;
};

} // namespace

TEST_F(ChartFrameSimTest, PushedRatesMoveTheNewestBarAndOpenANewOneAtTheMinute)
{
    startPush();
    openFrame();
    const CandleData first = newest();
    const int count = frame->container->range().validDataCount();
    ASSERT_EQ(first.date, tokyo("2026.01.13.10.17.00"));

    // Inside the newest minute: the bar closes at the pushed bid, its high follows.
    const double high = first.high + 0.25;
    pushRate("2026.01.13.10.17.40", high);
    ASSERT_TRUE(waitFor([&] { return std::abs(newest().close - high) < 1e-9; }));
    EXPECT_EQ(newest().date, first.date);
    EXPECT_NEAR(newest().high, high, 1e-9);
    EXPECT_EQ(frame->container->range().validDataCount(), count);
    // The panes draw the same bars.
    EXPECT_NEAR(frame->container->chart()
                    ->data()
                    ->bars()
                    .candleArr()[frame->container->loading().candleArr().size() - count]
                    ->close,
                high, 1e-9);
    ASSERT_NE(frame->container->stack().techChart(1), nullptr);
    EXPECT_EQ(frame->container->stack().techChart(1)->data()->bars().candleArr().size(),
              frame->container->loading().candleArr().size());

    // The next minute opens a new bar at its rate.
    pushRate("2026.01.13.10.18.02", high - 0.1);
    ASSERT_TRUE(waitFor([&] { return newest().date == tokyo("2026.01.13.10.18.00"); }));
    const ChartSlots bars = frame->container->loading().candleArr();
    const qsizetype at = bars.size() - frame->container->range().validDataCount();
    EXPECT_EQ(bars[at + 1]->date, first.date);
    EXPECT_NEAR(bars[at + 1]->close, high, 1e-9);
    EXPECT_NEAR(newest().open, high - 0.1, 1e-9);
    EXPECT_NEAR(newest().close, high - 0.1, 1e-9);
    EXPECT_GT(frame->redraws.load(), 0);
    // The window keeps its 10 empty slots right of the newest bar.
    EXPECT_EQ(frame->container->range().unitStart(), frame->container->range().unitCount() - 20);
}

// A live refresh paints each pane once: nothing drawn in a pass (today's
// values on the value bar under the lowest pane, in Japanese a line taller
// than the bar; the pane's own pictures) asks for a pass more.
TEST_F(ChartFrameSimTest, ALiveRefreshPaintsEachPaneOnce)
{
    // Today's values as the push path keeps them, the close at the bid.
    const auto setToday = [this](double bid) {
        auto today = std::make_shared<OHLCData>();
        today->symbolCode = QStringLiteral("1");
        today->bidOpenPrice = today->askOpenPrice = QStringLiteral("150.123");
        today->bidHighPrice = today->askHighPrice = QStringLiteral("151.715");
        today->bidLowPrice = today->askLowPrice = QStringLiteral("148.915");
        today->bidClosePrice = today->askClosePrice = QString::number(bid, 'f', 3);
        m.cache.setSoftChartOHLCDataForCalculating({today});
    };
    SettingInfo::getSettingInfo()->setLanguageType(0);
    startPush();
    setToday(150);
    openFrame(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    const QList<ChartView *> panes = frame->container->stack().shownPanes();
    ASSERT_EQ(panes.size(), 3);
    testsupport::PaintCounter counter;
    for (ChartView *pane : panes)
        counter.watch(pane);
    int refreshes = 0;
    QObject::connect(&frame->container->loading(), &ChartContainerLoading::barsInstalled, frame.get(),
                     [&] { ++refreshes; });
    double bid = newest().close;
    // The first rate after the load, then those counted.
    for (int second = 31; second <= 37; ++second) {
        const int refreshesBefore = refreshes;
        const QHash<QObject *, int> paintsBefore = counter.paints;
        bid += 0.003;
        setToday(bid);
        pushRate(qPrintable(QStringLiteral("2026.01.13.10.17.%1").arg(second)), bid);
        ASSERT_TRUE(waitFor([&] {
            return refreshes > refreshesBefore && std::abs(newest().close - bid) < 1e-9
                && counter.paints.value(panes.first()) > paintsBefore.value(panes.first());
        }));
        // Each pass of the loop would paint what a paint asked for.
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        if (second == 31)
            continue;
        for (ChartView *pane : panes)
            EXPECT_LE(counter.paints.value(pane) - paintsBefore.value(pane), refreshes - refreshesBefore)
                << "pane " << panes.indexOf(pane) << " at second " << second;
    }
}

TEST_F(ChartFrameSimTest, ChartClosedWhileItsLoadRunsIsLeftAloneByTheLoad)
{
    // An interval no other test loads (the bar cache keeps what it loaded).
    settings->setAshi(QStringLiteral("5"));
    auto container = std::make_unique<ChartViewContainer>(QRectF(0, 0, 900, 600), settings);
    container->setAttribute(Qt::WA_DontShowOnScreen);
    container->show();
    // Before the first bars the slider has nothing to move.
    container->range().changePosition();
    EXPECT_GE(container->range().unitStart(), 0);
    ASSERT_TRUE(waitFor([&] { return container->firstLoaded(); }, 20000));

    // A reload of another interval, held back by the service until the test
    // lets it go.
    arm({{"path", kChartLog}, {"mode", "hold"}});
    const QString before = container->loading().chartKey();
    container->setInterval(QStringLiteral("15"), true);
    QString key;
    ASSERT_TRUE(waitFor([&] {
        key = container->loading().chartKey();
        return key != before && ChartDataProvider::getDataProvider()->checkDataIsLoading(key);
    }));
    EXPECT_TRUE(container->isResetData());
    // Scrolling while the load is pending changes nothing.
    const int start = container->range().unitStart();
    container->range().slider()->setValue(0);
    container->range().changePosition();
    EXPECT_EQ(container->range().unitStart(), start);

    // Closing does not wait for the load: it is still held back once the
    // chart has gone.
    container.reset();
    EXPECT_TRUE(ChartDataProvider::getDataProvider()->checkDataIsLoading(key));
    // The load ends later and finds nothing of the chart to touch.
    releaseHeld();
    ASSERT_TRUE(waitFor([&] { return !ChartDataProvider::getDataProvider()->checkDataIsLoading(key); }, 20000));
    processMainEvents(200);

    // A chart opened afterwards loads as usual.
    openFrame();
}

// A new chart starts loading the pair of its settings; the chart screen
// then puts it on the first pair it offers, without asking for a reload.
// The load of the first pair, which the service has no bars of and which
// would be asked again until its time limit (never reached here), stops
// asking, and the chart loads the pair it shows.
TEST_F(ChartFrameSimTest, APairChosenBeforeTheFirstLoadEndedIsTheOneLoaded)
{
    ChartDataProvider *provider = ChartDataProvider::getDataProvider();
    provider->setLoadTimeLimit(-1);
    const auto restore = qScopeGuard([provider] { provider->setLoadTimeLimit(15); });
    settings->setCode(QStringLiteral("2001")); // a pair the service does not list
    settings->setAshi(QStringLiteral("30"));   // a series no other test keeps
    const auto askedFor = [](const char *code) {
        const QString pair = QStringLiteral("\"symbolCode\":\"%1\"").arg(QLatin1String(code));
        for (const QJsonValue &v : sim->get(QStringLiteral("sim/requests")).json.value("requests").toArray())
            if (v.toObject().value("path").toString().endsWith(kChartLog)
                && v.toObject().value("body").toString().contains(pair))
                return true;
        return false;
    };
    auto container = std::make_unique<ChartViewContainer>(QRectF(0, 0, 900, 600), settings);
    container->setAttribute(Qt::WA_DontShowOnScreen);
    container->show();
    ASSERT_TRUE(waitFor([&] { return askedFor("2001"); }));
    container->setCurrencyPair(QStringLiteral("1"), false);
    ASSERT_TRUE(waitFor([&] { return container->firstLoaded() && container->range().validDataCount() > 100; }, 20000));
    EXPECT_EQ(container->code(), QStringLiteral("1"));
    EXPECT_TRUE(askedFor("1"));
}

TEST_F(ChartFrameSimTest, AnEndedLoadDoesNotFinishTheLoadQueuedAfterIt)
{
    // The series in the cache, so that the next chart's load ends at once.
    openFrame();
    frame.reset();
    auto container = std::make_unique<ChartViewContainer>(QRectF(0, 0, 900, 600), settings);
    // The GUI thread serves no event until the first load has ended on its
    // thread: the end is then posted to it, not yet handled.
    QElapsedTimer spun;
    spun.start();
    while (container->loading().pendingLoadsForTesting() > 0 && spun.elapsed() < 10000)
        std::this_thread::yield();
    ASSERT_EQ(container->loading().pendingLoadsForTesting(), 0);
    ASSERT_GT(container->range().validDataCount(), 100);
    EXPECT_FALSE(container->firstLoaded());

    // A second load (as a new pair, interval or settings queue one) clears
    // the bars and is held before it fetches them.
    ASSERT_TRUE(container->loading().holdHandOverForTesting(true));
    container->loading().startThread();
    ASSERT_EQ(container->loading().pendingLoadsForTesting(), 1);
    spun.restart();
    while (container->range().validDataCount() > 0 && spun.elapsed() < 10000)
        std::this_thread::yield();
    ASSERT_EQ(container->range().validDataCount(), 0);
    // The end of the first load arrives now and finishes nothing.
    processMainEvents(100);
    EXPECT_FALSE(container->firstLoaded());
    EXPECT_TRUE(container->isLoadingViewShown());

    container->loading().holdHandOverForTesting(false);
    ASSERT_TRUE(waitFor([&] { return container->firstLoaded(); }, 20000));
    EXPECT_GT(container->range().validDataCount(), 100);
    EXPECT_FALSE(container->isLoadingViewShown());
}

// A chart made on saved pane fractions (a chart coming back after a restart)
// lays its panes out from them at its first drawing. The bars it has by then,
// or is loading, are those of its pair and interval: the layout loads them
// no second time, and the panes it stacks show them, at the window of bars
// the chart shows, also when they join after a load cleared the bars and
// before it installs the new ones.
TEST_F(ChartFrameSimTest, ASavedPaneLayoutLoadsNoBarsTheChartHasOrIsLoading)
{
    settings->setPercentArray(QList<double>{0.6, 0.4});
    enum class Drawn { WhileItLoads, AfterTheLoad, BetweenAClearAndItsInstall };
    for (const Drawn drawn : {Drawn::WhileItLoads, Drawn::AfterTheLoad, Drawn::BetweenAClearAndItsInstall}) {
        SCOPED_TRACE(drawn == Drawn::WhileItLoads       ? "drawn while it loads"
                         : drawn == Drawn::AfterTheLoad ? "drawn after the load"
                                                        : "drawn between a load's clear and its install");
        auto container = std::make_unique<ChartViewContainer>(QRectF(0, 0, 900, 600), settings->copyWithZone());
        ASSERT_TRUE(container->stack().savedLayoutWaits());
        std::mutex lock;
        std::condition_variable released;
        bool release = false;
        std::atomic<bool> held{false};
        const auto releaseHeld = qScopeGuard([&] {
            {
                std::lock_guard<std::mutex> l(lock);
                release = true;
            }
            released.notify_all();
        });
        int loads = 1;
        if (drawn != Drawn::WhileItLoads) {
            ASSERT_TRUE(waitFor([&] { return container->firstLoaded(); }, 20000));
        }
        if (drawn == Drawn::BetweenAClearAndItsInstall) {
            // A second load (a new interval, say) clears the bars and is held
            // after its fetch.
            container->loading().setAfterFetchForTesting([&](const QString &, bool live) {
                if (live || held.exchange(true))
                    return;
                std::unique_lock<std::mutex> l(lock);
                released.wait_for(l, std::chrono::seconds(20), [&] { return release; });
            });
            container->loading().startThread();
            ++loads;
            ASSERT_TRUE(waitFor([&] { return held.load(); }, 20000));
            ASSERT_EQ(container->range().validDataCount(), 0);
        }
        container->stack().drawChart();
        EXPECT_FALSE(container->stack().savedLayoutWaits());
        EXPECT_EQ(container->loading().loadsQueuedForTesting(), loads);
        {
            std::lock_guard<std::mutex> l(lock);
            release = true;
        }
        released.notify_all();
        ASSERT_TRUE(
            waitFor([&] { return container->firstLoaded() && container->range().validDataCount() > 100; }, 20000));
        EXPECT_EQ(container->loading().loadsQueuedForTesting(), loads);
        const QList<ChartView *> panes = container->stack().stackedTechCharts();
        ASSERT_EQ(panes.size(), 2);
        for (ChartView *pane : panes) {
            platform::Locker l(*pane->synchronizedCandleArr());
            EXPECT_EQ(pane->data()->bars().validDataCount(), container->range().validDataCount());
            EXPECT_EQ(pane->data()->bars().unitStart(), container->range().unitStart());
            EXPECT_EQ(pane->data()->bars().unitCount(), container->range().unitCount());
        }
        container->loading().setAfterFetchForTesting({});
    }
}

// Loads and refreshes of one chart run at once. A fetch of the key the chart
// showed before, held between its fetch and its install until the bars of
// the key it shows now are in, must not put its bars over them.
TEST_F(ChartFrameSimTest, BarsFetchedForAKeyTheChartNoLongerShowsAreNotInstalled)
{
    struct Case
    {
        const char *name;
        // Starts the fetch that is held: a refresh (live) or a load.
        std::function<void(ChartViewContainer &)> start;
        bool live;
        // What the user changes while it is held.
        std::function<void(ChartViewContainer &)> change;
    };
    const Case cases[] = {
        {"a refresh of the pair before a pair change",
         [](ChartViewContainer &c) { c.redrawChartWithNewData(QStringLiteral("1")); }, true,
         [](ChartViewContainer &c) { c.setCurrencyPair(QStringLiteral("2"), true); }},
        {"a load of the pair with the interval before an interval change",
         [](ChartViewContainer &c) { c.setCurrencyPair(QStringLiteral("2"), true); }, false,
         [](ChartViewContainer &c) { c.setInterval(QStringLiteral("5"), true); }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        settings->setCode(QStringLiteral("1"));
        settings->setAshi(QStringLiteral("1"));
        openFrame();
        ChartViewContainer &c = *frame->container;
        std::mutex lock;
        std::condition_variable released;
        bool release = false;
        std::atomic<bool> held{false};
        QString heldKey;
        std::atomic<int> fetchesAfter{0};
        c.loading().setAfterFetchForTesting([&](const QString &key, bool live) {
            if (live != test.live || held.exchange(true)) {
                ++fetchesAfter;
                return;
            }
            std::unique_lock<std::mutex> l(lock);
            heldKey = key;
            released.wait_for(l, std::chrono::seconds(20), [&] { return release; });
        });
        test.start(c);
        ASSERT_TRUE(waitFor([&] { return held.load(); }));
        test.change(c);
        const QString shown = c.loading().chartKey();
        {
            std::lock_guard<std::mutex> l(lock);
            ASSERT_NE(heldKey, shown);
        }
        // The bars of the key shown now are in.
        ASSERT_TRUE(waitFor([&] { return fetchesAfter > 0 && !c.loading().candleArr().isEmpty(); }, 20000));
        {
            std::lock_guard<std::mutex> l(lock);
            release = true;
        }
        released.notify_all();
        ChartContainerLoading::waitForRefreshesForTesting();
        ASSERT_TRUE(waitFor([&] { return c.loading().pendingLoadsForTesting() == 0 && c.firstLoaded(); }, 20000));
        processMainEvents(50);
        c.loading().setAfterFetchForTesting({});

        const std::shared_ptr<ChartSavedData> series = ChartDataProvider::getDataStorage().value(shown);
        ASSERT_TRUE(series);
        const CandleData stored = series->copy()->dataArrayChart.first();
        EXPECT_EQ(c.loading().chartKey(), shown);
        EXPECT_EQ(newest().date, stored.date);
        EXPECT_EQ(newest().dateMax, stored.dateMax);
        EXPECT_DOUBLE_EQ(newest().close, stored.close);
        EXPECT_DOUBLE_EQ(c.chart()->data()->bars().candleArr()[c.chart()->data()->newestIndex()]->close, stored.close);
        frame.reset();
    }
}

// The session ends while a chart's work is about to read the data cache:
// a load waiting for the order and position hand-over, a hand-over the GUI
// thread left to the refresh queue, and the load of a chart closed
// meanwhile. Each is held at the hand-over's permit, which a thread gives
// back only through the GUI thread, as a wait on it serves such work: the
// end returns only once that work has run and ended, so that nothing of the
// charts goes on with the cache the session is about to take away. (The
// bars are in the bar cache: a load asks the service nothing.)
TEST_F(ChartFrameSimTest, TheSessionsEndWaitsForTheChartsWorkAboutToReadTheCache)
{
    enum class Held { ALoad, AHandOverLeftToTheRefreshQueue, TheLoadOfAClosedChart };
    ChartContainerLoading::setHandOverWaitForTesting(-1);
    const auto restore = qScopeGuard([] { ChartContainerLoading::setHandOverWaitForTesting(0); });
    for (const Held held : {Held::ALoad, Held::AHandOverLeftToTheRefreshQueue, Held::TheLoadOfAClosedChart}) {
        SCOPED_TRACE(held == Held::ALoad                                ? "a load"
                         : held == Held::AHandOverLeftToTheRefreshQueue ? "a hand-over left to the refresh queue"
                                                                        : "the load of a closed chart");
        openFrame();
        ChartContainerLoading &loading = frame->container->loading();
        const std::shared_ptr<ChartLoadState> state = loading.load();
        ASSERT_TRUE(loading.holdHandOverForTesting(true));
        // Given back here should the case end before the giver starts.
        bool giverStarted = false;
        const auto letGo = qScopeGuard([&] {
            if (!giverStarted)
                state->semaphore.release();
            EXPECT_TRUE(waitFor([&] { return state->pendingLoads == 0 && !state->handOverWaits(); }));
        });
        if (held == Held::AHandOverLeftToTheRefreshQueue) {
            loading.notificationDataUpdateAndRedraw(true, std::nullopt);
            ASSERT_TRUE(loading.handOverWaitsForTesting());
        } else {
            // Held at the hand-over that follows the clearing of the bars.
            loading.startThread();
            ASSERT_TRUE(waitFor([&] { return frame->container->range().validDataCount() == 0; }));
            if (held == Held::TheLoadOfAClosedChart)
                frame.reset();
        }
        // Started only now: the GUI thread serves it only while the end waits.
        std::atomic<bool> givenBack{false};
        std::thread giver([&] {
            platform::runOnMainAndWait([&] {
                state->semaphore.release();
                givenBack = true;
            });
        });
        giverStarted = true;
        const auto join = qScopeGuard([&] {
            EXPECT_TRUE(waitFor([&] { return givenBack.load(); }));
            giver.join();
        });

        AppSession::endRequestsOf(*service);
        EXPECT_TRUE(givenBack.load()) << "the session's end returned while the chart's work was still held";
        EXPECT_EQ(state->pendingLoads.load(), 0);
        EXPECT_FALSE(state->handOverWaits());
        EXPECT_EQ(state->semaphore.available(), 1);
    }
}

TEST_F(ChartFrameSimTest, PrintsTheChartToAPdfFile)
{
    openFrame();
    // The page shows what the screen shows: its bar count and position.
    frame->container->range().increaseCount();
    frame->container->range().increaseCount();
    frame->container->dragChartByDeltaX(200, 0);
    ASSERT_EQ(frame->container->range().unitCount(), 120);
    const int start = frame->container->range().unitStart();
    const QString path = testsupport::testOutputDir() + QStringLiteral("/chart-print.pdf");
    QFile::remove(path);
    int pages = 0, copies = 0;
    setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &paint) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        paint(printer);
        ++pages;
        // The print copy as it was drawn: the screen's window, every pane with bars.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *copy = qobject_cast<ChartViewContainer *>(w); copy && copy->printMode()) {
                EXPECT_EQ(copy->range().unitCount(), 120);
                EXPECT_EQ(copy->range().unitStart(), start);
                QList<ChartView *> panes = copy->stack().stackedTechCharts();
                EXPECT_EQ(panes.size(), 2);
                panes.prepend(copy->chart());
                for (ChartView *pane : panes) {
                    EXPECT_EQ(pane->data()->bars().validDataCount(), copy->range().validDataCount())
                        << pane->data()->view().techType;
                    EXPECT_EQ(pane->unitStart(), start) << pane->data()->view().techType;
                    EXPECT_GT(pane->height(), 50) << pane->data()->view().techType;
                }
                ++copies;
            }
        return true;
    });
    std::optional<bool> printed;
    ChartPrinting::openPrintDlg(*frame->container, QString(), [&](bool done) { printed = done; });
    ASSERT_TRUE(waitFor([&] { return printed.has_value(); }, 20000));
    setPrintPanelForTesting(nullptr);
    EXPECT_TRUE(*printed);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(copies, 1);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 20000);
}

TEST_F(ChartFrameSimTest, ThePrintCopysFirstLoadIsAwaitedAtMostItsLimit)
{
    // A series the service holds back until the test lets it go: the print
    // copy waits for the same load. No other test loads it, so the provider
    // keeps none of it yet.
    settings->setAshi(QStringLiteral("10"));
    arm({{"path", kChartLog}, {"mode", "hold"}});
    auto container = std::make_unique<ChartViewContainer>(QRectF(0, 0, 900, 600), settings);
    container->setAttribute(Qt::WA_DontShowOnScreen);
    container->show();
    const QString key = container->loading().chartKey();
    ASSERT_TRUE(waitFor([&] { return ChartDataProvider::getDataProvider()->checkDataIsLoading(key); }));
    bool panelRan = false;
    setPrintPanelForTesting([&](QPrinter &, const std::function<void(QPrinter &)> &) { return panelRan = true; });
    ASSERT_TRUE(waitFor([] { return sim->heldReplies() == 1; }));
    // The limit is reached when the test says so, however long the machine
    // takes meanwhile.
    ChartPrinting::setFirstLoadLimitForTesting(-1);
    // The error box is closed as soon as it shows.
    bool boxShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<AlertDlgCtrl *>(w); box && box->isVisible()) {
                boxShown = true;
                box->close();
            }
    });
    closer.start(20);
    std::optional<bool> printed;
    ChartPrinting::openPrintDlg(*container, QString(), [&](bool done) { printed = done; });
    // The GUI thread goes on while the copy loads.
    EXPECT_FALSE(printed.has_value());
    // The print gives up at its limit, while the service still holds the load.
    ChartPrinting::reachFirstLoadLimitsForTesting();
    ASSERT_TRUE(waitFor([&] { return printed.has_value(); }));
    EXPECT_FALSE(*printed);
    EXPECT_TRUE(ChartDataProvider::getDataProvider()->checkDataIsLoading(key));
    EXPECT_FALSE(panelRan);
    EXPECT_TRUE(boxShown);
    ChartPrinting::setFirstLoadLimitForTesting(0);
    setPrintPanelForTesting(nullptr);
    // The copy is gone; the held load ends later and touches nothing of it.
    ASSERT_TRUE(waitFor([] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *copy = qobject_cast<ChartViewContainer *>(w); copy && copy->printMode())
                return false;
        return true;
    }));
    releaseHeld();
    ASSERT_TRUE(waitFor([&] { return container->firstLoaded(); }, 20000));
    EXPECT_GT(container->range().validDataCount(), 100);
}

TEST_F(ChartFrameSimTest, ShownToTheUserWhenAsked)
{
    if (!qEnvironmentVariableIsSet("CVN_CHART_FRAME_DEMO"))
        GTEST_SKIP() << "set CVN_CHART_FRAME_DEMO (with a display) to work the chart by hand";
    const QString theme = qEnvironmentVariable("CVN_CHART_FRAME_THEME", QStringLiteral("blue"));
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(theme);
    if (theme == QStringLiteral("white")) {
        auto white = ChartSettings::initDefautValueWithWhiteBG();
        white->setCode(QStringLiteral("1"));
        white->setAshi(QStringLiteral("1"));
        white->stdType = settings->stdType;
        white->techType1 = settings->techType1;
        white->techType2 = settings->techType2;
        for (int slot = 3; slot <= 8; ++slot)
            white->setTechTypeForSlot(slot, 0);
        settings = white;
    }
    SettingInfo::getSettingInfo()->setLanguageType(qEnvironmentVariableIntValue("CVN_CHART_FRAME_LANGUAGE"));
    startPush();
    openFrame(true);
    frame->setWindowTitle(QStringLiteral("Chart frame"));
    // A market of its own: every half second a rate 10 s after the last.
    QDateTime time = chartDateTime(tokyo("2026.01.13.10.17.30"));
    double bid = newest().close;
    std::mt19937 random(11);
    std::normal_distribution<double> step(0.0, 0.01);
    QTimer market;
    QObject::connect(&market, &QTimer::timeout, &market, [&] {
        time = time.addSecs(10);
        bid += step(random);
        pushRate(time.toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss")).toLatin1().constData(), bid);
    });
    market.start(500);
    QEventLoop untilClosed;
    frame->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(qApp, &QApplication::lastWindowClosed, &untilClosed, &QEventLoop::quit);
    untilClosed.exec();
}
