// The push dispatch with recording receivers: which receiver gets which
// record on which named queue, order per window, closed windows, replayed
// records, the timers, events, today's dealings and the delayed summary.
#include "calculation/Calculation.h"
#include "push/dispatch/PushManager.h"

#include "calculation/CalculationFixture.h"
#include "PushReceiverFakes.h"
#include "platform/SerialQueue.h"
#include "push/records/EventNotificationPushData.h"
#include "push/cache/PushFastPaths.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <algorithm>
#include <string_view>
#include <vector>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString kReceive = QStringLiteral("Test.Receive");

class PushManagerTest : public ::testing::Test
{
protected:
    PushManagerTest() : delegate(log), receiveQueue(kReceive)
    {
        setAppDelegate(&delegate);
        calculation = std::make_unique<Calculation>(&m.cache, &m.lookup, &m.services);
        manager = std::make_unique<PushManager>(*calculation, &m.cache, &registry, &m.lookup);
        PushManager::Services s;
        s.getAccountInfo = [this]() -> std::optional<AccountMarginInfoDto> {
            log.add(QStringLiteral("service"), QStringLiteral("getAccountInfo"));
            AccountMarginInfoDto a;
            a.cashAmount = QStringLiteral("2000000");
            return a;
        };
        s.getProfitLossSummary = [this](bool) -> std::optional<ProfitLossSummaryResultDto> {
            log.add(QStringLiteral("service"), QStringLiteral("getProfitLossSummary"));
            return std::nullopt;
        };
        manager->setServices(s);
    }
    ~PushManagerTest() override
    {
        manager.reset();
        setAppDelegate(nullptr);
    }

    // Hands the record over as the push connection does: on a receive queue.
    void handle(PushRecord record, bool replay = false)
    {
        receiveQueue.sync([&] { manager->pushHandler(std::move(record), replay); });
        manager->waitUntilScreenQueuesIdle();
    }
    RatePushData rate(const char *code, const char *bid, const char *ask)
    {
        return RatePushData::initWithString(
            QStringLiteral("%1,2024.01.05.10.00.01,%2,%3,1").arg(QLatin1String(code), QLatin1String(ask), QLatin1String(bid)));
    }
    DealtingNotificationData execution(const char *json)
    {
        return DealtingNotificationData::initWithData(jsonObject(json), &m.lookup);
    }
    EventNotificationPushData event(const char *type, const char *status = "")
    {
        return EventNotificationPushData::initWithData(
            QJsonObject{{QStringLiteral("kind"), QStringLiteral("EVE")}, {QStringLiteral("type"), QLatin1String(type)},
                        {QStringLiteral("status"), QLatin1String(status)}});
    }
    template <class T, class... A>
    std::shared_ptr<T> make(A &&...args)
    {
        return std::make_shared<T>(log, std::forward<A>(args)...);
    }
    static QStringList sorted(QList<PushCall> calls)
    {
        QStringList out;
        for (const PushCall &c : calls)
            out.append(c.who + QLatin1Char('|') + c.what + QLatin1Char('|') + c.thread);
        out.sort();
        return out;
    }

    MarketFixture m;
    CallLog log;
    RecordingPushDelegate delegate;
    PushReceiverRegistry registry;
    platform::SerialQueue receiveQueue;
    std::unique_ptr<Calculation> calculation; // outlives the dispatch
    std::unique_ptr<PushManager> manager;
};

using List = PushReceiverRegistry::OrderWindowList;

TEST_F(PushManagerTest, LiveRateReachesTheReceiversOfItsPairOnTheirQueues)
{
    auto rateList = make<FakeRateList>(QStringLiteral("rateList"));
    auto ratePanel = make<FakeRatePanel>(QStringLiteral("ratePanel"));
    auto chartA = make<FakeChart>(QStringLiteral("chartA"), QStringLiteral("1"));
    auto chartB = make<FakeChart>(QStringLiteral("chartB"), QStringLiteral("1"));
    auto chartC = make<FakeChart>(QStringLiteral("chartC"), QStringLiteral("3"));
    auto chartD = make<FakeChart>(QStringLiteral("chartD"), QStringLiteral("2"));
    auto orderUsd = make<FakeOrderWindow>(QStringLiteral("orderUSD"), QStringLiteral("USD/JPY"));
    auto repeatUsd = make<FakeOrderWindow>(QStringLiteral("repeatUSD"), QStringLiteral("USD/JPY"));
    auto changeEur = make<FakeOrderWindow>(QStringLiteral("changeEUR"), QStringLiteral("EUR/USD"));
    auto quickUsd = make<FakeQuickOrder>(QStringLiteral("quickUSD"), QStringLiteral("USD/JPY"));
    auto quickEur = make<FakeQuickOrder>(QStringLiteral("quickEUR"), QStringLiteral("EUR/USD"));
    auto closeUsd = make<FakeCloseOrder>(QStringLiteral("closeOrder"), QStringLiteral("1"));
    auto mainWindow = make<FakeMainWindow>(QStringLiteral("main"));
    registry.addScreen(0, std::static_pointer_cast<RateListPushReceiver>(rateList));
    registry.addScreen(1, std::static_pointer_cast<RatePanelPushReceiver>(ratePanel));
    registry.addScreen(0, std::static_pointer_cast<ChartPushReceiver>(chartA));
    registry.addScreen(1, std::static_pointer_cast<ChartPushReceiver>(chartB));
    registry.addScreen(0, std::static_pointer_cast<ChartPushReceiver>(chartC));
    registry.addScreen(1, std::static_pointer_cast<ChartPushReceiver>(chartD));
    registry.setSelectedTab(0);
    registry.addOrderWindow(List::Order, orderUsd);
    registry.addOrderWindow(List::RepeatDesignated, repeatUsd);
    registry.addOrderWindow(List::Change, changeEur);
    registry.addQuickOrderWindow(quickUsd);
    registry.addQuickOrderWindow(quickEur);
    registry.setReceiver<CloseOrderPushReceiver>(closeUsd);
    registry.setReceiver<MainWindowPushReceiver>(mainWindow);

    // The bid is cut to the pair's three decimals, not rounded.
    handle(rate("1", "150.1239", "150.1269"));
    const QString row = QStringLiteral("1:150.123");
    const QStringList expected{
        QStringLiteral("rateList|onRateUpdated %1|Corvane.RateList.Push").arg(row),
        QStringLiteral("ratePanel|onRateUpdated %1|Corvane.RatePanel.Push").arg(row),
        // Every chart of the pair gets the rate, in the selected tab (A) and
        // in another (B); the charts of other pairs (C, D) do not.
        QStringLiteral("chartA|onRateUpdated %1|Corvane.Chart.Push.UpdateRate").arg(row),
        QStringLiteral("chartB|onRateUpdated %1|Corvane.Chart.Push.UpdateRate").arg(row),
        QStringLiteral("orderUSD|updateRate %1|Corvane.Order.Push").arg(row),
        QStringLiteral("repeatUSD|updateRate %1|Corvane.Order.Push").arg(row),
        QStringLiteral("quickUSD|updateRate %1|Corvane.Order.Push").arg(row),
        QStringLiteral("closeOrder|refreshRateData %1|Corvane.CloseOrder.Push").arg(row),
        // The price alerts are checked at once, with the row before this rate.
        QStringLiteral("main|checkChartAlert %1 1:150.000|%2").arg(row, kReceive),
    };
    QStringList want = expected;
    want.sort();
    EXPECT_EQ(sorted(log.calls()), want);
    EXPECT_EQ(m.cache.getRateBySymbolCode(QStringLiteral("1"), false)->bidRate, u"150.123");
    EXPECT_EQ(manager->cachedSymbolCodeUpdate(), QStringList{QStringLiteral("1")});

    // A pair that only a chart of another tab shows: that chart gets it all
    // the same, and no other chart does.
    log.clear();
    handle(rate("2", "1.10111", "1.10122"));
    QStringList charts;
    for (const PushCall &c : log.calls())
        if (c.who.startsWith(u"chart"))
            charts.append(c.who + QLatin1Char(' ') + c.what);
    EXPECT_EQ(charts, QStringList{QStringLiteral("chartD onRateUpdated 2:1.10111")});
    EXPECT_EQ(log.whats(QStringLiteral("changeEUR")), QStringList{QStringLiteral("updateRate 2:1.10111")});
    EXPECT_EQ(log.whats(QStringLiteral("quickEUR")), QStringList{QStringLiteral("updateRate 2:1.10111")});
    EXPECT_TRUE(log.of(QStringLiteral("closeOrder")).isEmpty());
}

// The price alerts are checked with the pair's last row in the rate list
// before the rate, also when the list holds the pair twice (a rate writes
// the first of them).
TEST_F(PushManagerTest, AlertCheckGetsThePairsLastRowBeforeTheRate)
{
    registry.setReceiver<MainWindowPushReceiver>(make<FakeMainWindow>(QStringLiteral("main")));
    struct Case
    {
        const char *name;
        bool twice;
        QStringList alerts;
    };
    const Case cases[] = {
        {"one row", false,
         {QStringLiteral("checkChartAlert 1:150.100 1:150.000"), QStringLiteral("checkChartAlert 1:150.200 1:150.100")}},
        {"two rows", true,
         {QStringLiteral("checkChartAlert 1:150.100 1:149.000"), QStringLiteral("checkChartAlert 1:150.200 1:149.000")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        DataProvider::RateList rates{MarketFixture::rateRow("1", "150.000", "150.003", "149.500"),
                                     MarketFixture::rateRow("2", "1.10090", "1.10100", "1.10000")};
        if (c.twice)
            rates.append(MarketFixture::rateRow("1", "149.000", "149.003", "149.500"));
        m.cache.setSoftArrRateListForCalculating(rates);
        handle(rate("1", "150.1001", "150.1031"));
        handle(rate("1", "150.2001", "150.2031"));
        EXPECT_EQ(log.whats(QStringLiteral("main")), c.alerts);
    }
}

// A burst of rates on a receive queue reaches every receiver, each in the
// order of the rates, without anybody waiting for the screen queues: the
// calls wake their queues once the burst has been handled.
TEST_F(PushManagerTest, BurstOfRatesReachesEveryReceiverInOrder)
{
    auto rateList = make<FakeRateList>(QStringLiteral("rateList"));
    auto chart = make<FakeChart>(QStringLiteral("chart"), QStringLiteral("1"));
    auto order = make<FakeOrderWindow>(QStringLiteral("order"), QStringLiteral("USD/JPY"));
    registry.addScreen(0, std::static_pointer_cast<RateListPushReceiver>(rateList));
    registry.addScreen(0, std::static_pointer_cast<ChartPushReceiver>(chart));
    registry.addOrderWindow(List::Order, order);

    platform::OperationQueue burst(QStringLiteral("Test.Burst"), 1);
    Gate gate;
    burst.addOperation([&] { gate.wait(); });
    QStringList want;
    const int count = platform::OperationQueue::HeldWakeLimit * 2 + 10;
    for (int i = 0; i < count; ++i) {
        const QByteArray bid = QStringLiteral("150.%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        burst.addOperation([this, record = rate("1", bid.constData(), "150.900")]() mutable {
            manager->pushHandler(std::move(record), false);
        });
        want.append(QStringLiteral("updateRate 1:") + QString::fromLatin1(bid));
    }
    gate.open();
    ASSERT_TRUE(waitFor([&] {
        return log.of(QStringLiteral("rateList")).size() == count && log.of(QStringLiteral("chart")).size() == count
            && log.of(QStringLiteral("order")).size() == count;
    }));
    EXPECT_EQ(log.whats(QStringLiteral("order")), want);
    want.replaceInStrings(QStringLiteral("updateRate"), QStringLiteral("onRateUpdated"));
    EXPECT_EQ(log.whats(QStringLiteral("rateList")), want);
    EXPECT_EQ(log.whats(QStringLiteral("chart")), want);
}

// The pair record a rate takes (its decimals cut the prices) is looked up
// again once the pair table has changed: a record replaced between two
// rates of the pair serves the second.
TEST_F(PushManagerTest, PairRecordReplacedBetweenRatesServesTheNextRate)
{
    auto rateList = make<FakeRateList>(QStringLiteral("rateList"));
    registry.addScreen(0, std::static_pointer_cast<RateListPushReceiver>(rateList));
    handle(rate("1", "150.1234", "150.5678"));
    handle(rate("2", "1.101234", "1.105678"));
    m.lookup.add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("1000"), QStringLiteral("2"));
    handle(rate("1", "150.1234", "150.5678"));
    handle(rate("2", "1.101234", "1.105678"));
    EXPECT_EQ(log.whats(QStringLiteral("rateList")),
              (QStringList{QStringLiteral("onRateUpdated 1:150.123"), QStringLiteral("onRateUpdated 2:1.10123"),
                           QStringLiteral("onRateUpdated 1:150.12"), QStringLiteral("onRateUpdated 2:1.10123")}));
}

// The rates of a burst are gathered per receiver queue; a call queued
// between them (an execution's) still comes between them.
TEST_F(PushManagerTest, CallBetweenTheRatesOfABurstKeepsItsPlace)
{
    auto order = make<FakeOrderWindow>(QStringLiteral("order"), QStringLiteral("USD/JPY"));
    auto closeOrder = make<FakeCloseOrder>(QStringLiteral("closeOrder"), QStringLiteral("1"));
    registry.addOrderWindow(List::Order, order);
    registry.setReceiver<CloseOrderPushReceiver>(closeOrder);

    platform::OperationQueue burst(QStringLiteral("Test.Burst"), 1);
    Gate gate;
    burst.addOperation([&] { gate.wait(); });
    auto pushRate = [&](const char *bid) {
        burst.addOperation(
            [this, record = rate("1", bid, "150.900")]() mutable { manager->pushHandler(std::move(record), false); });
    };
    pushRate("150.101");
    pushRate("150.102");
    burst.addOperation(
        [this,
         record = execution(
             R"({"kind":"ORD","cf":"0","ord":[{"id":"70","ids":"1","s":"1","bs":"1","q":"1","eq":"1","os":"4","ep":"150.000"}]})")]() mutable {
            manager->pushHandler(std::move(record), false);
        });
    pushRate("150.103");
    pushRate("150.104");
    gate.open();
    burst.waitUntilAllOperationsAreFinished();
    manager->waitUntilScreenQueuesIdle();

    const auto ratesAndDeals = [&](const QString &who) {
        QStringList out;
        for (const QString &what : log.whats(who)) {
            if (what.startsWith(u"showDealtMessage") || what.startsWith(u"updateRate")
                || what.startsWith(u"refreshRateData"))
                out.append(what.section(u' ', 1));
        }
        return out;
    };
    const QStringList want{QStringLiteral("1:150.101"), QStringLiteral("1:150.102"), QStringLiteral("70"),
                           QStringLiteral("1:150.103"), QStringLiteral("1:150.104")};
    EXPECT_EQ(ratesAndDeals(QStringLiteral("order")), want);
    EXPECT_EQ(ratesAndDeals(QStringLiteral("closeOrder")), want);
}

// The rate handled last, as the timers and the account figures read it: a
// copy taken keeps its values while later rates arrive (the dispatch uses
// the last rate's room again only when nobody holds it), and the current
// rate is always the last one.
TEST_F(PushManagerTest, HeldCurrentRateKeepsItsValuesWhileLaterRatesArrive)
{
    const auto values = [](const std::shared_ptr<const RatePushData> &r) {
        return r ? QStringList{textOrEmpty(r->_symbolCode), textOrEmpty(r->_bidRate), textOrEmpty(r->_askRate),
                               r->marketCondition ? textOrEmpty(r->marketCondition->symbolCode) : QStringLiteral("-")}
                       .join(u' ')
                 : QStringLiteral("none");
    };
    handle(rate("1", "150.101", "150.105"));
    const auto held = manager->currentRatePush();
    EXPECT_EQ(values(held), QStringLiteral("1 150.101 150.105 1"));
    for (const char *bid : {"150.102", "150.103"}) {
        handle(rate("1", bid, "150.109"));
        EXPECT_EQ(values(manager->currentRatePush()), QStringLiteral("1 %1 150.109 1").arg(QLatin1String(bid)));
    }
    handle(rate("2", "1.10150", "1.10160"));
    EXPECT_EQ(values(held), QStringLiteral("1 150.101 150.105 1"));
    auto last = manager->currentRatePush();
    EXPECT_EQ(values(last), QStringLiteral("2 1.10150 1.10160 2"));
    const RatePushData *lastRoom = last.get();
    last.reset();
    handle(rate("3", "165.100", "165.105"));
    EXPECT_EQ(manager->currentRatePush().get(), lastRoom); // nobody held it: its room taken again
    EXPECT_EQ(values(manager->currentRatePush()), QStringLiteral("3 165.100 165.105 3"));
    EXPECT_EQ(values(held), QStringLiteral("1 150.101 150.105 1"));
}

TEST_F(PushManagerTest, ReplayedRateChangesOnlyTheRowAndTheTimersWaitForTheFirstLiveRecord)
{
    auto chart = make<FakeChart>(QStringLiteral("chart"), QStringLiteral("1"));
    auto rateList = make<FakeRateList>(QStringLiteral("rateList"));
    auto mainWindow = make<FakeMainWindow>(QStringLiteral("main"));
    registry.addScreen(0, std::static_pointer_cast<ChartPushReceiver>(chart));
    registry.addScreen(0, std::static_pointer_cast<RateListPushReceiver>(rateList));
    registry.setReceiver<MainWindowPushReceiver>(mainWindow);

    handle(rate("1", "151.000", "151.003"), true);
    EXPECT_EQ(m.cache.getRateBySymbolCode(QStringLiteral("1"), false)->bidRate, u"151.000");
    EXPECT_TRUE(manager->isTemporaryData());
    EXPECT_TRUE(manager->cachedSymbolCodeUpdate().isEmpty());
    manager->copyDataAndUpdateUI();
    manager->updateChartScreen();
    manager->waitUntilScreenQueuesIdle();
    EXPECT_TRUE(log.calls().isEmpty()) << log.calls().first().what.toStdString();

    // Live: five rates of one pair give one redraw at the next chart tick.
    for (const char *bid : {"151.001", "151.002", "151.003", "151.004", "151.005"})
        handle(rate("1", bid, "151.010"));
    EXPECT_FALSE(manager->isTemporaryData());
    EXPECT_EQ(log.of(QStringLiteral("rateList")).size(), 5);
    log.clear();
    manager->updateChartScreen();
    manager->updateChartScreen();
    manager->copyDataAndUpdateUI();
    manager->waitUntilScreenQueuesIdle();
    const QStringList want{QStringLiteral("chart|redraw 1|Corvane.Chart.Push.UpdateRate"),
                           QStringLiteral("chart|refreshUIWithData 3/3|Corvane.Chart.Push.RefreshData"),
                           QStringLiteral("main|refreshMainWinUI 1000000|Corvane.MainWin.Push")};
    EXPECT_EQ(sorted(log.calls()), want);
}

// The pairs moved since the last chart tick, each once in the order they
// first moved; a tick starts the list afresh, and a pair listed before the
// tick is listed again by its next rate.
TEST_F(PushManagerTest, EachChartTickListsThePairsMovedSinceTheLastOne)
{
    const QString one = QStringLiteral("1");
    const QString two = QStringLiteral("2");
    const QString three = QStringLiteral("3");
    const struct Tick
    {
        std::vector<const char *> codes;
        QStringList listed;
    } ticks[] = {
        {{"2", "1", "2", "1", "1"}, {two, one}},   {{"1"}, {one}},      {{}, {}},
        {{"3", "1", "3", "2"}, {three, one, two}}, {{"2", "2"}, {two}},
    };
    int n = 0;
    for (const Tick &tick : ticks) {
        SCOPED_TRACE(n++);
        for (const char *code : tick.codes) {
            const bool yen = std::string_view(code) != "2";
            handle(rate(code, yen ? "151.001" : "1.10101", yen ? "151.010" : "1.10110"));
        }
        EXPECT_EQ(manager->cachedSymbolCodeUpdate(), tick.listed);
        manager->updateChartScreen();
        EXPECT_TRUE(manager->cachedSymbolCodeUpdate().isEmpty());
    }
}

// The memo of codes listed in the round still going (the fast path) lists
// what asking the set with every rate lists (the plain path), over ticks,
// pairs in turn and loaders' lists that give the codes new texts.
TEST_F(PushManagerTest, ListedCodesMemoListsWhatAskingTheSetEveryTimeLists)
{
    // A tick's rates; "L" + codes: a loader's rate list of those pairs first.
    const std::vector<std::vector<const char *>> ticks = {
        {"2", "1", "2", "1", "1"},
        {"1"},
        {},
        {"3", "1", "3", "2"},
        {"2", "2"},
        {"1", "L321", "1", "3", "1"},
        {"3", "2", "L12", "2", "3", "1"},
        {"L123"},
        {"1", "2", "3", "3", "2", "1"},
        {"L213", "L312", "3", "L123", "3", "1"},
        {"1", "1", "1"},
    };
    const auto run = [&](bool fast) {
        pushfastpaths::setEnabled(fast);
        std::vector<QStringList> listed;
        for (const auto &tick : ticks) {
            for (const char *step : tick) {
                const std::string_view s(step);
                if (s.front() == 'L') {
                    DataProvider::RateList rows;
                    for (const char c : s.substr(1)) {
                        const QByteArray code(1, c);
                        rows.append(c == '2'
                                        ? MarketFixture::rateRow(code.constData(), "1.10090", "1.10100", "1.10000")
                                        : MarketFixture::rateRow(code.constData(), "150.000", "150.003", "149.500"));
                    }
                    m.cache.setSoftArrRateListForCalculating(rows);
                    continue;
                }
                const bool yen = s != "2";
                handle(rate(step, yen ? "151.001" : "1.10101", yen ? "151.010" : "1.10110"));
            }
            listed.push_back(manager->cachedSymbolCodeUpdate());
            manager->updateChartScreen();
        }
        return listed;
    };
    const std::vector<QStringList> plain = run(false);
    const std::vector<QStringList> memo = run(true);
    pushfastpaths::setEnabled(true);
    ASSERT_EQ(memo.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(memo[i], plain[i]) << "tick " << i;
    // (Neither lists nothing: the table moves pairs.)
    EXPECT_EQ(plain[0], QStringList({QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_F(PushManagerTest, EachOrderWindowGetsItsRatesInOrderAndASlowOneHoldsUpNoOther)
{
    auto slow = make<FakeOrderWindow>(QStringLiteral("slow"), QStringLiteral("USD/JPY"));
    auto fast = make<FakeOrderWindow>(QStringLiteral("fast"), QStringLiteral("USD/JPY"));
    Gate gate;
    std::atomic<bool> fastDoneWhileSlowWaited{false};
    std::atomic<int> slowCalls{0};
    slow->onUpdate = [&] {
        if (slowCalls++ == 0)
            fastDoneWhileSlowWaited = waitFor([&] { return log.of(QStringLiteral("fast")).size() == 10; }, 5000);
    };
    registry.addOrderWindow(List::Order, slow);
    registry.addOrderWindow(List::Change, fast);

    QStringList want;
    for (int i = 1; i <= 10; ++i) {
        const QByteArray bid = QStringLiteral("150.%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        receiveQueue.sync([&] { manager->pushHandler(rate("1", bid.constData(), "150.500"), false); });
        want.append(QStringLiteral("updateRate 1:") + QString::fromLatin1(bid));
    }
    manager->waitUntilScreenQueuesIdle();
    EXPECT_TRUE(fastDoneWhileSlowWaited.load());
    EXPECT_EQ(log.whats(QStringLiteral("fast")), want);
    EXPECT_EQ(log.whats(QStringLiteral("slow")), want);
    for (const PushCall &c : log.calls())
        EXPECT_EQ(c.thread, u"Corvane.Order.Push");
}

TEST_F(PushManagerTest, WindowClosedWhileItsCallsWaitGetsNoMore)
{
    auto window = make<FakeOrderWindow>(QStringLiteral("window"), QStringLiteral("USD/JPY"));
    auto quick = make<FakeQuickOrder>(QStringLiteral("quick"), QStringLiteral("USD/JPY"));
    Gate gate;
    bool first = true;
    window->onUpdate = [&] {
        if (std::exchange(first, false))
            gate.wait();
    };
    registry.addOrderWindow(List::Order, window);
    registry.addQuickOrderWindow(quick);
    for (const char *bid : {"150.101", "150.102", "150.103"})
        receiveQueue.sync([&] { manager->pushHandler(rate("1", bid, "150.500"), false); });
    ASSERT_TRUE(waitFor([&] { return log.of(QStringLiteral("window")).size() == 1; }));

    // Closed while its first call runs, with two more queued.
    registry.removeOrderWindow(List::Order, window.get());
    std::weak_ptr<FakeQuickOrder> quickGone = quick;
    registry.removeQuickOrderWindow(quick.get());
    gate.open();
    manager->waitUntilScreenQueuesIdle();
    EXPECT_EQ(log.whats(QStringLiteral("window")), QStringList{QStringLiteral("updateRate 1:150.101")});

    // Nothing is queued for a window that has gone.
    quick.reset();
    log.clear();
    handle(rate("1", "150.104", "150.500"));
    EXPECT_TRUE(quickGone.expired());
    EXPECT_TRUE(log.calls().isEmpty());
}

// Between rates the dispatch holds no window: a closed one goes at once,
// also when no rate comes after it, and one opened later gets the next rate.
TEST_F(PushManagerTest, RatesFollowTheOpenWindowsAndHoldNoClosedOne)
{
    auto window = make<FakeOrderWindow>(QStringLiteral("window"), QStringLiteral("USD/JPY"));
    registry.addOrderWindow(List::Order, window);
    handle(rate("1", "150.101", "150.500"));
    ASSERT_EQ(log.whats(QStringLiteral("window")), QStringList{QStringLiteral("updateRate 1:150.101")});

    const std::weak_ptr<FakeOrderWindow> gone = window;
    registry.removeOrderWindow(List::Order, window.get());
    window.reset();
    EXPECT_TRUE(gone.expired());

    auto later = make<FakeOrderWindow>(QStringLiteral("later"), QStringLiteral("USD/JPY"));
    registry.addOrderWindow(List::Order, later);
    handle(rate("1", "150.102", "150.500"));
    EXPECT_EQ(log.whats(QStringLiteral("later")), QStringList{QStringLiteral("updateRate 1:150.102")});
}

// The windows and screens are asked for their pair at every rate: one that
// turns to another pair while it stays open gets that pair's rates from the
// next rate on, and no more of the pair it showed.
TEST_F(PushManagerTest, ReceiversThatTurnToAnotherPairGetItsRatesAtOnce)
{
    auto order = make<FakeOrderWindow>(QStringLiteral("order"), QStringLiteral("USD/JPY"));
    auto quick = make<FakeQuickOrder>(QStringLiteral("quick"), QStringLiteral("USD/JPY"));
    auto chart = make<FakeChart>(QStringLiteral("chart"), QStringLiteral("1"));
    auto close = make<FakeCloseOrder>(QStringLiteral("close"), QStringLiteral("1"));
    registry.addOrderWindow(List::Change, order);
    registry.addQuickOrderWindow(quick);
    registry.addScreen(1, std::static_pointer_cast<ChartPushReceiver>(chart));
    registry.setReceiver<CloseOrderPushReceiver>(close);

    handle(rate("1", "150.101", "150.500"));
    handle(rate("2", "1.10111", "1.10122"));
    order->pair = quick->pair = QStringLiteral("EUR/USD");
    chart->code = close->code = QStringLiteral("2");
    handle(rate("1", "150.102", "150.500"));
    handle(rate("2", "1.10112", "1.10122"));
    close->displaying = false;
    handle(rate("2", "1.10113", "1.10122"));

    const QStringList got{QStringLiteral("1:150.101"), QStringLiteral("2:1.10112")};
    for (const char *who : {"order", "quick"}) {
        SCOPED_TRACE(who);
        QStringList want;
        for (const QString &row : got)
            want.append(QStringLiteral("updateRate ") + row);
        want.append(QStringLiteral("updateRate 2:1.10113"));
        EXPECT_EQ(log.whats(QLatin1String(who)), want);
    }
    EXPECT_EQ(log.whats(QStringLiteral("chart")),
              (QStringList{QStringLiteral("onRateUpdated 1:150.101"), QStringLiteral("onRateUpdated 2:1.10112"),
                           QStringLiteral("onRateUpdated 2:1.10113")}));
    // A settlement dialog no longer shown takes no rate.
    EXPECT_EQ(log.whats(QStringLiteral("close")),
              (QStringList{QStringLiteral("refreshRateData 1:150.101"), QStringLiteral("refreshRateData 2:1.10112")}));
}

TEST_F(PushManagerTest, ExecutionReachesTheWindowsThatWaitForDealsAndPlaysTheDealSound)
{
    auto orderWindow = make<FakeOrderWindow>(QStringLiteral("orderWindow"), QStringLiteral("EUR/USD"));
    auto quick = make<FakeQuickOrder>(QStringLiteral("quick"), QStringLiteral("EUR/USD"));
    auto closeOrder = make<FakeCloseOrder>(QStringLiteral("closeOrder"), QStringLiteral("2"));
    auto positions = make<FakePositionList>(QStringLiteral("positions"));
    auto otherTab = make<FakePositionList>(QStringLiteral("positionsOtherTab"));
    auto oneClick = make<FakeOneClick>(QStringLiteral("oneClick"));
    auto runner = make<FakePackageOrderRunner>(QStringLiteral("packageRunner"));
    registry.addOrderWindow(List::Order, orderWindow);
    registry.addQuickOrderWindow(quick);
    registry.setReceiver<CloseOrderPushReceiver>(closeOrder);
    registry.addScreen(0, std::static_pointer_cast<PositionAndOrderListPushReceiver>(positions));
    registry.addScreen(1, std::static_pointer_cast<PositionAndOrderListPushReceiver>(otherTab));
    registry.setReceiver<OneClickDealPushReceiver>(oneClick);
    registry.setReceiver<PackageOrderDealPushReceiver>(runner);

    const char *newPosition =
        R"({"kind":"ORD","cf":"0","ord":[{"id":"70","ids":"1","s":"1","bs":"1","q":"1","eq":"1","os":"4","ep":"150.000","pid":"P9"}],
            "pos":[{"id":"P9","s":"1","bs":"1","q":"1","epq":"1","ep":"150.000","pls":"2"}]})";
    handle(execution(newPosition));
    const auto dealt = [&](const QString &who) {
        QStringList out;
        for (const PushCall &c : log.of(who))
            if (c.what.contains(u"howDealtMessage"))
                out.append(c.what + QLatin1Char('|') + c.thread);
        return out;
    };
    const struct
    {
        const char *who;
        QString expected;
    } cases[] = {
        {"orderWindow", QStringLiteral("showDealtMessage 70|Corvane.Order.Push")},
        {"closeOrder", QStringLiteral("showDealtMessage 70|Corvane.CloseOrder.Push")},
        {"positions", QStringLiteral("showDealtMessage 70|Corvane.PositionList.Push")},
        {"packageRunner", QStringLiteral("showDealtMessage 70|Corvane.PackageOrder.Push")},
        // At once on the receive queue.
        {"oneClick", QStringLiteral("staticShowDealtMessage 70|") + kReceive},
        // In the window's lane, after its position refresh.
        {"quick", QStringLiteral("showDealtMessage 70|Corvane.Order.Push")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dealt(QLatin1String(c.who)), QStringList{c.expected}) << c.who;
    // Every tab's position list is told of the deal (a one-click settlement
    // waits in its own screen whichever tab is selected) and refreshed.
    EXPECT_EQ(dealt(QStringLiteral("positionsOtherTab")),
              QStringList{QStringLiteral("showDealtMessage 70|Corvane.PositionList.Push")});
    EXPECT_TRUE(log.whats(QStringLiteral("positionsOtherTab")).contains(u"refreshUI"));
    EXPECT_EQ(log.whats(QStringLiteral("quick")).count(u"updatePosition none"), 1);
    // The quick-order window hears of its new position before the execution.
    const QStringList quickCalls = log.whats(QStringLiteral("quick"));
    EXPECT_LT(quickCalls.indexOf(u"updatePosition none"), quickCalls.indexOf(u"showDealtMessage 70"))
        << quickCalls.join(u", ").toStdString();
    EXPECT_EQ(m.services.sounds, 1);
    ASSERT_TRUE(m.storedPosition("P9"));

    // Replayed: the data changes and the sound plays, but no window is told.
    log.clear();
    handle(execution(R"({"kind":"ORD","cf":"0","ord":[{"id":"71","ids":"1","s":"1","bs":"1","q":"1","eq":"1","os":"4","pid":"P10"}],
                         "pos":[{"id":"P10","s":"1","bs":"1","q":"1","epq":"1","ep":"150.000","pls":"2"}]})"),
           true);
    EXPECT_TRUE(m.storedPosition("P10"));
    EXPECT_EQ(m.services.sounds, 2);
    for (const PushCall &c : log.calls())
        EXPECT_EQ(c.who, u"service") << c.who.toStdString() << " " << c.what.toStdString();
}

// Prices and figures that are no finite decimal (or empty where one is needed).
const char *const kNoFiniteDecimals[] = {"NaN", "nan", "inf", "-inf", "1e999", "-1e999", "", "1.2.3", "0x1p3"};

// A pushed rate whose ask or bid is no finite decimal, on every road of the
// push connection (a frame of one usual "MKT" line, scanned and read on the
// receive queue; a line beside another in its frame, scanned; a line the
// scan leaves to the JSON reader): the pair keeps its last rate, no receiver
// hears of it (nothing flashes), and no profit or margin moves.
TEST_F(PushManagerTest, RateWithAPriceThatIsNoFiniteDecimalMovesNothing)
{
    auto rateList = make<FakeRateList>(QStringLiteral("rateList"));
    auto ratePanel = make<FakeRatePanel>(QStringLiteral("ratePanel"));
    auto chart = make<FakeChart>(QStringLiteral("chart"), QStringLiteral("1"));
    auto orderWindow = make<FakeOrderWindow>(QStringLiteral("orderWindow"), QStringLiteral("USD/JPY"));
    auto mainWindow = make<FakeMainWindow>(QStringLiteral("main"));
    registry.addScreen(0, std::static_pointer_cast<RateListPushReceiver>(rateList));
    registry.addScreen(0, std::static_pointer_cast<RatePanelPushReceiver>(ratePanel));
    registry.addScreen(0, std::static_pointer_cast<ChartPushReceiver>(chart));
    registry.setSelectedTab(0);
    registry.addOrderWindow(List::Order, orderWindow);
    registry.setReceiver<MainWindowPushReceiver>(mainWindow);
    PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
    service.startWithFrameSource(manager->handler());
    const auto mkt = [](const QString &r) { return QStringLiteral("{\"kind\":\"MKT\",\"r\":\"%1\"}\n").arg(r); };
    const QString ignoredEvent = QStringLiteral("{\"kind\":\"EVE\",\"type\":\"0\"}\n");
    // Everything the frames gave handled, up to the screens' queues.
    const auto handled = [&] {
        service.runOnGeneralReceiveQueue([] {});
        manager->waitUntilScreenQueuesIdle();
    };
    // The rate rows and every figure made of them.
    const auto state = [&] {
        QString out;
        for (const DataProvider::RateRow &row : m.cache.getSoftArrRateListForCalculating())
            for (const OptionalText *field :
                 {&row->symbolCode, &row->bidRate, &row->askRate, &row->highPrice, &row->lowPrice, &row->seq})
                out += field->value_or(QStringLiteral("~")) + u' ';
        return out + u'\n' + chainFigures(m.cache, false);
    };
    // (The first frame ends the stream's replay of what it held back.)
    service.receiveFrame(ignoredEvent);
    service.receiveFrame(mkt(QStringLiteral("1,2024.01.05.10.00.01,150.103,150.100,1")));
    handled();
    ASSERT_EQ(log.whats(QStringLiteral("rateList")), QStringList{QStringLiteral("onRateUpdated 1:150.100")});
    const QString before = state();
    log.clear();
    for (const char *bad : kNoFiniteDecimals) {
        for (const bool inAsk : {true, false}) {
            const QString price = QString::fromLatin1(bad);
            const QString other = QStringLiteral("150.200");
            const QString r =
                QStringLiteral("1,2024.01.05.10.00.02,%1,%2,2").arg(inAsk ? price : other, inAsk ? other : price);
            const QString roads[] = {mkt(r), mkt(r) + ignoredEvent,
                                     mkt(r).replace(QStringLiteral("2024"), QStringLiteral("\\u0032024"))};
            for (const QString &frame : roads) {
                SCOPED_TRACE(frame.toStdString());
                service.receiveFrame(frame);
                handled();
                EXPECT_EQ(log.calls().size(), 0) << qPrintable(sorted(log.calls()).join(u'\n'));
                EXPECT_EQ(state(), before);
            }
        }
    }
    // The stream reads on: a good rate moves the pair.
    service.receiveFrame(mkt(QStringLiteral("1,2024.01.05.10.00.03,150.203,150.200,3")));
    handled();
    EXPECT_EQ(log.whats(QStringLiteral("rateList")), QStringList{QStringLiteral("onRateUpdated 1:150.200")});
    EXPECT_NE(state(), before);
    service.stopService();
}

// The orders and positions of a pushed execution with a figure that is no
// finite decimal are left out: the
// rows stay as they were and no figure moves, while the same execution with
// good figures changes them.
TEST_F(PushManagerTest, ExecutionRecordsWithFiguresThatAreNoFiniteDecimalsMoveNothing)
{
    const auto line = [](const QString &price, const QString &qty, const QString &exec) {
        return QStringLiteral(R"({"kind":"ORD","cf":"0",
            "ord":[{"id":"51","ids":"1","s":"1","bs":"1","q":"1","t":"2","p":"%1","os":"3","dv":"1"}],
            "pos":[{"id":"P1","s":"1","bs":"1","q":"%2","epq":"%2","ep":"150.000","op":"10","pls":"2"},
                   {"id":"P9","s":"1","bs":"1","q":"1","epq":"1","ep":"%3","pls":"2"}]})")
            .arg(price, qty, exec)
            .toUtf8();
    };
    // The rows read, and every figure made of them (the account's valued by
    // a first execution that changes nothing).
    const auto state = [&] {
        const auto p1 = m.storedPosition("P1");
        const auto o51 = m.storedOrder("51", "1");
        return QStringList{p1->positionQty.value_or(QString()), p1->exitPossibleQty.value_or(QString()),
                           o51->orderPrice.value_or(QString()),
                           m.storedPosition("P9") ? QStringLiteral("P9") : QStringLiteral("-")}
                   .join(u' ')
            + u'\n' + chainFigures(m.cache, false);
    };
    handle(execution(R"({"kind":"ORD","cf":"0","ord":[],"pos":[]})"));
    const QString before = state();
    for (const char *bad : kNoFiniteDecimals) {
        if (!*bad)
            continue; // (an empty figure reads as it always has)
        SCOPED_TRACE(bad);
        const QString figure = QString::fromLatin1(bad);
        handle(execution(line(figure, figure, figure).constData()));
        EXPECT_EQ(state(), before);
        EXPECT_EQ(m.services.sounds, 0);
    }
    handle(execution(line(QStringLiteral("148.000"), QStringLiteral("1"), QStringLiteral("150.100")).constData()));
    EXPECT_EQ(state().section(u'\n', 0, 0), QStringLiteral("1 1 148.000 P9"));
    EXPECT_NE(chainFigures(m.cache, false), before.section(u'\n', 1));
}

TEST_F(PushManagerTest, LiveExecutionBetweenReplayedRatesIsReportedWhileTheRatesStayQuiet)
{
    auto orderWindow = make<FakeOrderWindow>(QStringLiteral("orderWindow"), QStringLiteral("USD/JPY"));
    registry.addOrderWindow(List::Order, orderWindow);
    handle(rate("1", "150.201", "150.300"), true);
    handle(execution(R"({"kind":"ORD","ord":[{"id":"80","s":"1","bs":"1","eq":"1","os":"4"}]})"), false);
    handle(rate("1", "150.202", "150.300"), true);
    EXPECT_EQ(log.whats(QStringLiteral("orderWindow")), QStringList{QStringLiteral("showDealtMessage 80")});
}

TEST_F(PushManagerTest, DealsBeyondTheOppositePositionsAreMarkedAsOpening)
{
    // The fixture holds one sell lot of pair 2 (P3).
    auto window = make<FakeOrderWindow>(QStringLiteral("window"), QStringLiteral("EUR/USD"));
    QMutex mutex;
    QStringList positionIds;
    window->onDeal = [&](const push::OrderDetails &details) {
        QStringList ids;
        for (const PushOrderDetail &d : details)
            ids.append(d.positionId ? *d.positionId : QStringLiteral("<none>"));
        QMutexLocker l(&mutex);
        positionIds.append(ids.join(QLatin1Char(',')));
    };
    registry.addOrderWindow(List::Order, window);
    const struct
    {
        const char *details;
        const char *expected;
    } cases[] = {
        // One detail is never marked, whatever its lots.
        {R"({"id":"1","s":"2","bs":"1","eq":"5","os":"4","pid":"X1"})", "X1"},
        // The detail that crosses the opposite lots, and every later one of that side.
        {R"({"id":"2","s":"2","bs":"1","eq":"1","os":"4","pid":"A"},{"id":"3","s":"2","bs":"1","eq":"1","os":"4","pid":"B"},)"
         R"({"id":"4","s":"2","bs":"1","eq":"1","os":"4","pid":"C"})",
         "A,,"},
        // Without opposite positions every deal opens one; details without a position are left alone.
        {R"({"id":"5","s":"2","bs":"2","eq":"3","os":"4","pid":"D"},{"id":"6","s":"1","bs":"1","eq":"3","os":"4","pid":"E"},)"
         R"({"id":"7","s":"2","bs":"1","eq":"1","os":"4"})",
         ",,<none>"},
    };
    for (const auto &c : cases) {
        {
            QMutexLocker l(&mutex);
            positionIds.clear();
        }
        handle(execution(QStringLiteral(R"({"kind":"ORD","ord":[%1]})").arg(QLatin1String(c.details)).toUtf8().constData()));
        QMutexLocker l(&mutex);
        EXPECT_EQ(positionIds, QStringList{QLatin1String(c.expected)}) << c.details;
    }
}

TEST_F(PushManagerTest, EventsAskForTheirBoxesOnTheGuiThread)
{
    auto mainWindow = make<FakeMainWindow>(QStringLiteral("main"));
    registry.setReceiver<MainWindowPushReceiver>(mainWindow);
    const struct
    {
        const char *type, *status;
        int boxAnswer;
        QStringList expected; // who|what|thread, sorted
    } cases[] = {
        {"12", "", 1,
         {QStringLiteral("delegate|serverSavedSettingBox Server_Saved_Setting_Title|main"),
          QStringLiteral("delegate|serverSavedSettingChanged|main")}},
        // Closed with the window's close button: no logout.
        {"12", "", 0, {QStringLiteral("delegate|serverSavedSettingBox Server_Saved_Setting_Title|main")}},
        {"9", "1", 1, {}},
        {"9", "2", 1, {QStringLiteral("delegate|maintenanceFinished|main")}},
        {"10", "2", 1, {}},
        {"2", "", 1,
         {QStringLiteral("main|refreshMainWinUI 2000000|Corvane.MainWin.Push"),
          QStringLiteral("service|getAccountInfo|Corvane.Margin.Push")}},
        {"99", "1", 1, {}},
    };
    for (const auto &c : cases) {
        log.clear();
        delegate.boxAnswer = c.boxAnswer;
        handle(event(c.type, c.status));
        // What the event brings about on the GUI thread and the queues, then
        // nothing more.
        EXPECT_TRUE(waitFor([&] { return log.calls().size() >= c.expected.size(); }));
        pumpMainEvents();
        manager->waitUntilScreenQueuesIdle();
        QStringList got = sorted(log.calls());
        // The box title comes from the string tables when they are loaded.
        for (QString &g : got)
            if (g.startsWith(u"delegate|serverSavedSettingBox "))
                g = QStringLiteral("delegate|serverSavedSettingBox Server_Saved_Setting_Title|main");
        EXPECT_EQ(got, c.expected) << "type " << c.type << " status " << c.status;
    }
}

TEST_F(PushManagerTest, TodaysDealingsStayUntilTheLastScreenCloses)
{
    ContractSearchDtos dto = ContractSearchDtos::init();
    dto.positionId = QStringLiteral("P1");
    m.cache.setSoftArrDealingListForCalculating({std::make_shared<const DealingHistoryModel>(dto)});
    manager->startPullDealingAuto();
    manager->startPullDealingAuto();
    EXPECT_EQ(manager->statePullDealingAuto(), 1);
    manager->endPullDealingAuto();
    EXPECT_EQ(manager->statePullDealingAuto(), 2);
    manager->closeWindowDealingAuto();
    EXPECT_EQ(manager->statePullDealingAuto(), 2);
    EXPECT_EQ(m.cache.getSoftArrDealingListForCalculating().size(), 1);
    manager->closeWindowDealingAuto();
    EXPECT_EQ(manager->statePullDealingAuto(), 0);
    EXPECT_EQ(manager->countWindowDealingAuto(), 0);
    EXPECT_TRUE(m.cache.getSoftArrDealingListForCalculating().isEmpty());
}

TEST_F(PushManagerTest, BurstOfExecutionsGivesOneDelayedSummaryRequest)
{
    for (const char *id : {"90", "91", "92"})
        handle(execution(QStringLiteral(R"({"kind":"ORD","ord":[{"id":"%1","s":"1","bs":"1","eq":"1","os":"4"}]})")
                             .arg(QLatin1String(id))
                             .toUtf8()
                             .constData()));
    EXPECT_DOUBLE_EQ(manager->autoDealingDelay(), 1.5);
    ASSERT_TRUE(waitFor([&] { return !log.whats(QStringLiteral("service")).isEmpty(); }, 4000));
    pumpMainEvents(400);
    EXPECT_EQ(log.whats(QStringLiteral("service")), QStringList{QStringLiteral("getProfitLossSummary")});
    EXPECT_EQ(manager->profitLossSummaryRequestCount(), 1);

    // With a today's-dealings screen open, that screen asks for the summary itself.
    struct QuietDealingScreen : DealingAutoPushReceiver
    {
        void refreshUI() override {}
    };
    auto dealing = std::make_shared<QuietDealingScreen>();
    registry.addScreen(0, std::static_pointer_cast<DealingAutoPushReceiver>(dealing));
    handle(execution(R"({"kind":"ORD","ord":[{"id":"93","s":"1","bs":"1","eq":"1","os":"4"}]})"));
    pumpMainEvents(1900);
    EXPECT_EQ(manager->profitLossSummaryRequestCount(), 1);
}

// The delayed summary request calls the service client: it never outlives
// the dispatcher (which goes before the client), and its result is not
// stored once the dispatcher has gone.
TEST_F(PushManagerTest, TheDelayedSummaryRequestEndsBeforeTheDispatcherGoes)
{
    struct Service
    {
        std::atomic<bool> started{false};
        std::atomic<int> calls{0};
        std::atomic<bool> ranAfterTheDispatcher{false};
        Gate release;
        Gate dispatcherGone;
    };
    for (const bool requestRunning : {false, true}) {
        SCOPED_TRACE(requestRunning ? "request running" : "timer pending");
        manager.reset();
        calculation = std::make_unique<Calculation>(&m.cache, &m.lookup, &m.services);
        manager = std::make_unique<PushManager>(*calculation, &m.cache, &registry, &m.lookup);
        auto service = std::make_unique<Service>();
        PushManager::Services s;
        Service *client = service.get();
        s.getProfitLossSummary = [client](bool) -> std::optional<ProfitLossSummaryResultDto> {
            client->started = true;
            client->release.wait();
            ++client->calls;
            // A request that outlived the dispatcher finds it gone here (the
            // wait ends as soon as the test says so; a sound one times out).
            client->ranAfterTheDispatcher = client->dispatcherGone.wait(250);
            return ProfitLossSummaryResultDto{};
        };
        manager->setServices(s);
        m.cache.setProfitlossSummary(std::nullopt);

        handle(execution(R"({"kind":"ORD","ord":[{"id":"95","s":"1","bs":"1","eq":"1","os":"4"}]})"));
        if (requestRunning) {
            ASSERT_TRUE(waitFor([&] { return service->started.load(); }, 4000));
        }
        // The request is let go only once the dispatcher is being destroyed.
        std::atomic<bool> destroying{false};
        std::thread releaser([&] {
            while (!destroying)
                std::this_thread::yield();
            client->release.open();
        });
        destroying = true;
        manager.reset();
        service->dispatcherGone.open();
        releaser.join();
        EXPECT_EQ(service->calls.load(), requestRunning ? 1 : 0);

        pumpMainEvents(1800); // past the summary delay: a pending timer stays dropped
        EXPECT_EQ(service->calls.load(), requestRunning ? 1 : 0);
        EXPECT_FALSE(service->ranAfterTheDispatcher.load());
        EXPECT_FALSE(m.cache.getProfitLossSummary().has_value());
    }
}

TEST_F(PushManagerTest, TimersRunOncePerStartAndStopForGood)
{
    auto mainWindow = make<FakeMainWindow>(QStringLiteral("main"));
    registry.setReceiver<MainWindowPushReceiver>(mainWindow);
    // One pair of timers ticks the lists no more than once a second since it
    // started, however late a tick runs; two pairs tick twice as often.
    QElapsedTimer sinceStart;
    sinceStart.start();
    manager->startTimerUpdateUI();
    manager->startTimerUpdateUI();
    EXPECT_TRUE(manager->isTimerUpdateUIRunning());
    pumpMainEvents(1200);
    EXPECT_TRUE(log.calls().isEmpty()) << "ticked before the first live record";

    handle(rate("1", "150.301", "150.400"));
    log.clear();
    ASSERT_TRUE(waitFor([&] { return log.of(QStringLiteral("main")).size() >= 4; }, 20000));
    const qsizetype ticked = log.of(QStringLiteral("main")).size();
    EXPECT_LE(ticked, sinceStart.elapsed() / 1000) << "more than one pair of timers";
    manager->stopTimerUpdateUI();
    const int ticks = int(log.of(QStringLiteral("main")).size());
    for (const PushCall &c : log.of(QStringLiteral("main")))
        EXPECT_EQ(c.thread, u"Corvane.MainWin.Push");

    pumpMainEvents(1200);
    manager->waitUntilScreenQueuesIdle();
    EXPECT_EQ(log.of(QStringLiteral("main")).size(), ticks);
    // A new start after the stop works.
    manager->startTimerUpdateUI();
    ASSERT_TRUE(waitFor([&] { return log.of(QStringLiteral("main")).size() > ticks; }, 3000));
    manager->stopTimerUpdateUI();
}

// The timers' calls reach every receiver in order, each under its queue's
// name; once those queues have their threads and nothing else waits there,
// the timers' own thread runs them (no screen queue is woken for a tick).
TEST_F(PushManagerTest, TimerTicksReachEveryReceiverOnItsQueueWithoutWakingIt)
{
    auto mainWindow = make<FakeMainWindow>(QStringLiteral("main"));
    auto orders = make<FakeOrderList>(QStringLiteral("orders"));
    auto positions = make<FakePositionList>(QStringLiteral("positions"));
    auto chart = make<FakeChart>(QStringLiteral("chart"), QStringLiteral("1"));
    auto quick = make<FakeQuickOrder>(QStringLiteral("quick"), QStringLiteral("USD/JPY"));
    registry.setReceiver<MainWindowPushReceiver>(mainWindow);
    registry.addScreen(0, std::static_pointer_cast<OrderListPushReceiver>(orders));
    registry.addScreen(0, std::static_pointer_cast<PositionAndOrderListPushReceiver>(positions));
    registry.addScreen(0, std::static_pointer_cast<ChartPushReceiver>(chart));
    registry.addQuickOrderWindow(quick);
    handle(rate("1", "150.301", "150.400"));
    log.clear();

    manager->startTimerUpdateUI();
    // Two snapshots after the one that gave the queues their threads; each
    // tick's chart redraw of the moved pair comes with the first only.
    ASSERT_TRUE(waitFor([&] { return log.of(QStringLiteral("main")).size() >= 3; }, 10000));
    manager->stopTimerUpdateUI();
    manager->waitUntilScreenQueuesIdle();

    const struct
    {
        const char *who;
        const char *call; // at each snapshot
        const char *queue;
    } cases[] = {
        {"main", "refreshMainWinUI 1000000", "Corvane.MainWin.Push"},
        {"orders", "updateListInScreen 3", "Corvane.OrderList.Push"},
        {"positions", "refreshUIWithData 3/3", "Corvane.PositionList.Push"},
        {"chart", "refreshUIWithData 3/3", "Corvane.Chart.Push.RefreshData"},
        {"quick", "updatePosition 2", "Corvane.Order.Push"},
    };
    const QString timers = PushManager::updateUIQueueName().left(15);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        QList<PushCall> calls = log.of(QLatin1String(c.who));
        calls.removeIf([](const PushCall &call) { return call.what.startsWith(u"redraw"); });
        ASSERT_GE(calls.size(), 3);
        for (qsizetype i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls.at(i).what, QString::fromLatin1(c.call));
            EXPECT_EQ(calls.at(i).thread, QString::fromLatin1(c.queue));
            if (i > 0) {
                EXPECT_EQ(calls.at(i).systemThread, timers) << i;
            }
        }
    }
    QStringList redraws;
    for (const PushCall &call : log.of(QStringLiteral("chart")))
        if (call.what.startsWith(u"redraw"))
            redraws.append(call.what + QLatin1Char('|') + call.thread);
    EXPECT_EQ(redraws, QStringList{QStringLiteral("redraw 1|Corvane.Chart.Push.UpdateRate")});
}

} // namespace
