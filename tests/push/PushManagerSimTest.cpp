// The push dispatch behind the push connection, against the local trading
// service: pushed rates reach the rate list and the chart, an execution the
// windows that wait for deals and the deal sound, and an "ERR" line ends the
// session with one box once the main window exists.
#include "calculation/Calculation.h"
#include "push/dispatch/PushManager.h"
#include "push/stream/PushService.h"

#include "calculation/CalculationFixture.h"
#include "PushReceiverFakes.h"
#include "WebService/ConnectionTestSupport.h"
#include "WebService/NSCustomResult.h"
#include "core/SharedRequestState.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "support/SimProcess.h"
#include "support/SimPushSession.h"

#include <gtest/gtest.h>

namespace {

// Answers requestState() with a state of its own, so what a test leaves there goes with the
// fixture.
class SimDelegate : public RecordingPushDelegate
{
public:
    using RecordingPushDelegate::RecordingPushDelegate;
    SharedRequestState &requestState() override { return state; }
    SharedRequestState state;
};

class PushManagerSimTest : public SimSuiteTest<PushManagerSimTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("100")}; }

protected:
    PushManagerSimTest() : delegate(log) {}

    void SetUp() override
    {
        SimSuiteTest::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // asked for here before anything is built on the simulator.
        if (HasFatalFailure())
            return;
        setAppDelegate(&delegate);
        calculation = std::make_unique<Calculation>(&m.cache, &m.lookup, &m.services);
        manager = std::make_unique<PushManager>(*calculation, &m.cache, &registry, &m.lookup);
        const QByteArray pem = SimProcess::certificatePem();
        // Stopping here leaves the service null, which is why TearDown() checks it before the
        // stop.
        ASSERT_FALSE(pem.isEmpty());
        service = std::make_unique<PushService>(sim->pushUrl(), pem);
    }
    void TearDown() override
    {
        // Taken down against the flow of data: the stream stops first, since it calls the
        // manager's handler. Main-thread events already queued then get a turn while the manager
        // still exists, and the delegate is withdrawn last.
        if (service)
            service->stopService();
        service.reset();
        processMainEvents(20);
        manager.reset();
        setAppDelegate(nullptr);
    }

    void startStreaming() { ASSERT_TRUE(startPushStream(*service, {QStringLiteral("1")}, manager->handler())); }
    void push(const QString &line)
    {
        // The simulator must report exactly one under "sent". A reply without that number reads as
        // 0 and fails here, rather than as a timeout later in the test.
        ASSERT_EQ(sim->post(QStringLiteral("sim/push"), {{QStringLiteral("line"), line}}).json.value("sent").toInt(), 1);
    }

    MarketFixture m;
    // Declared ahead of the delegate, whose constructor is given it: members are built in
    // declaration order.
    CallLog log;
    SimDelegate delegate;
    PushReceiverRegistry registry;
    std::unique_ptr<Calculation> calculation; // outlives the dispatch
    std::unique_ptr<PushManager> manager;
    std::unique_ptr<PushService> service;
};

TEST_F(PushManagerSimTest, PushedRateReachesTheRateListAndTheChartOfThePair)
{
    auto rateList = std::make_shared<FakeRateList>(log, QStringLiteral("rateList"));
    auto chart = std::make_shared<FakeChart>(log, QStringLiteral("chart"), QStringLiteral("1"));
    // The cast names the receiver interface under which the screen is registered.
    registry.addScreen(0, std::static_pointer_cast<RateListPushReceiver>(rateList));
    registry.addScreen(0, std::static_pointer_cast<ChartPushReceiver>(chart));
    startStreaming();
    // The ask stands before the bid in the line. The receivers log the bid, so 150.5521, cut to
    // the pair's three decimals, is awaited as 150.552.
    push(QStringLiteral(R"({"kind":"MKT","r":"1,2024.01.05.10.00.01,150.5559,150.5521,77"})"));
    // Each receiver is called on a queue of its own, so both logs are polled. The check is for
    // containing the call, not for equality, because the stream may bring other rates of the pair.
    ASSERT_TRUE(waitFor([&] {
        return log.whats(QStringLiteral("rateList")).contains(u"onRateUpdated 1:150.552") &&
               log.whats(QStringLiteral("chart")).contains(u"onRateUpdated 1:150.552");
    })) << log.whats(QStringLiteral("rateList")).join(QLatin1Char(',')).toStdString();
    for (const PushCall &c : log.of(QStringLiteral("rateList")))
        EXPECT_EQ(c.thread, u"Corvane.RateList.Push");
    for (const PushCall &c : log.of(QStringLiteral("chart")))
        EXPECT_EQ(c.thread, u"Corvane.Chart.Push.UpdateRate");
    // The data cache follows the stream: the row holds the cut rate of the pushed line or a later one.
    EXPECT_TRUE(m.cache.getRateBySymbolCode(QStringLiteral("1"), false)->seq.has_value());
}

TEST_F(PushManagerSimTest, PushedExecutionReachesTheOrderWindowsAndPlaysTheDealSound)
{
    auto orderWindow = std::make_shared<FakeOrderWindow>(log, QStringLiteral("orderWindow"), QStringLiteral("USD/JPY"));
    auto quick = std::make_shared<FakeQuickOrder>(log, QStringLiteral("quick"), QStringLiteral("USD/JPY"));
    registry.addOrderWindow(PushReceiverRegistry::OrderWindowList::Order, orderWindow);
    registry.addQuickOrderWindow(quick);
    startStreaming();
    // One executed order and the position it opens, tied together by the id PX1: the windows
    // report the order's id 3001, while the position is looked up in the store below.
    push(QStringLiteral(
        R"({"kind":"ORD","cf":"0","ord":[{"id":"3001","ids":"1","s":"1","bs":"1","q":"1","eq":"1","os":"4","ep":"150.5","pid":"PX1"}],)"
        R"("pos":[{"id":"PX1","s":"1","bs":"1","q":"1","epq":"1","ep":"150.5","pls":"2"}]})"));
    ASSERT_TRUE(waitFor([&] {
        return log.whats(QStringLiteral("orderWindow")).contains(u"showDealtMessage 3001") &&
               log.whats(QStringLiteral("quick")).contains(u"showDealtMessage 3001");
    }));
    // Only the deal messages are checked for their queue; whatever else the window logged is
    // passed over.
    for (const PushCall &c : log.of(QStringLiteral("orderWindow")))
        if (c.what.startsWith(u"showDealtMessage")) {
            EXPECT_EQ(c.thread, u"Corvane.Order.Push");
        }
    for (const PushCall &c : log.of(QStringLiteral("quick")))
        if (c.what.startsWith(u"showDealtMessage")) {
            EXPECT_EQ(c.thread, u"Corvane.Order.Push");
        }
    // The sound belongs to the execution, not to the windows: two were told, one sound played.
    EXPECT_EQ(m.services.sounds, 1);
    ASSERT_TRUE(m.storedPosition("PX1"));
    // The pushed 150.5 is stored with the pair's three decimals.
    EXPECT_EQ(m.storedPosition("PX1")->execPrice, u"150.500");
}

TEST_F(PushManagerSimTest, ErrLineEndsTheSessionWithOneBoxOnlyOnceTheMainWindowExists)
{
    // Each delegate call as "what|thread", so one comparison covers the number of boxes, their
    // text and the thread that asked for them.
    const auto boxes = [&] {
        QStringList out;
        for (const PushCall &c : log.of(QStringLiteral("delegate")))
            out.append(c.what + QLatin1Char('|') + c.thread);
        return out;
    };
    delegate.mainWindowExists = false;
    startStreaming();
    push(QStringLiteral(R"({"kind":"ERR","code":"E1","message":"too early"})"));
    // That no box comes cannot be waited for as a condition, so the events run for a fixed time
    // before the log is checked.
    processMainEvents(500);
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char(',')).toStdString();

    // The first session is stopped and its leftover events are run before the flag changes; a late
    // reaction to "too early" would otherwise count as a box of the second session.
    service->stopService();
    processMainEvents(50);
    delegate.mainWindowExists = true;
    startStreaming();
    push(QStringLiteral(R"({"kind":"ERR","code":"E1","message":"ended elsewhere"})"));
    ASSERT_TRUE(waitFor([&] { return !boxes().isEmpty(); }));
    // The close of the stream after the line raises no second box.
    processMainEvents(500);
    // Equality with a one-element list also shows that the message refused earlier was not kept
    // and displayed later.
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("pushError ended elsewhere|main")});
}

} // namespace
