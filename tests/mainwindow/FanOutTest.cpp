// The fan-out of pushed updates to the screens of the main window, from the
// push manager through the window registry and each screen's push adapter to
// the screen base's hooks: which screens of which tabs get which hook (the
// executions and the rates of charts in particular), all on the GUI thread;
// and closing screens while their queues deliver: a closing screen leaves the
// fan-out before it goes, a hook that runs finishes on a live screen, and no
// push queue waits for the GUI thread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "core/WindowRegistry.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "calculation/Calculation.h"
#include "calculation/CalculationFixture.h"
#include "push/records/EventNotificationPushData.h"
#include "push/dispatch/PushManager.h"
#include "push/PushReceiverFakes.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "support/Wait.h"
#include "ui/kit/PushReceiverAdapter.h"

namespace {

// A screen that writes down each hook it gets, and whether it came on the
// GUI thread.
class RecordingScreen : public NSBaseViewController
{
public:
    RecordingScreen(QString name, QStringList &log) : NSBaseViewController(name), m_name(std::move(name)), m_log(log)
    {
    }
    using NSBaseViewController::refreshUIWithData;
    using NSBaseViewController::updateListInScreen;

    void refreshUI() override { rec(QStringLiteral("refreshUI")); }
    void updateListInScreen(const push::OrderList &list) override
    {
        rec(QStringLiteral("updateListInScreen orders %1").arg(list.size()));
    }
    void updateListInScreen(const push::PositionList &list) override
    {
        rec(QStringLiteral("updateListInScreen positions %1").arg(list.size()));
    }
    void updateListInScreen(const push::SummaryRowList &list) override
    {
        rec(QStringLiteral("updateListInScreen summary %1").arg(list.size()));
    }
    void refreshUIWithData(const push::OrderList &orders) override
    {
        rec(QStringLiteral("refreshUIWithData orders %1").arg(orders.size()));
    }
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &chartData) override
    {
        rec(chartData ? QStringLiteral("refreshUIWithData chart") : QStringLiteral("refreshUIWithData chart none"));
    }
    void refreshUIWithData(const push::AccountFigures &account) override
    {
        rec(account ? QStringLiteral("refreshUIWithData account %1").arg(account->cashAmount.value_or(QString()))
                    : QStringLiteral("refreshUIWithData account none"));
    }
    void updateScreenLayout() override { rec(QStringLiteral("updateScreenLayout")); }
    void onRateUpdated(const push::RateRow &rate) override
    {
        rec(QStringLiteral("onRateUpdated ") + rate->symbolCode.value_or(QString()));
    }
    void showDealtMessage(const push::OrderDetails &details) override
    {
        rec(QStringLiteral("showDealtMessage %1").arg(details.size()));
    }
    void redrawWithNewData(const QString &symbolCode) override { rec(QStringLiteral("redraw ") + symbolCode); }

    bool offGuiThread = false;

private:
    void rec(const QString &what)
    {
        if (!platform::isMainThread())
            offGuiThread = true;
        m_log.append(m_name + QLatin1Char(' ') + what);
    }

    QString m_name;
    QStringList &m_log;
};

// Stops a pushing loop when the test leaves, also by a failed assertion.
struct StopOnExit
{
    std::atomic<bool> &stop;
    ~StopOnExit() { stop = true; }
};

class FanOutTest : public ::testing::Test
{
protected:
    FanOutTest() : delegate(calls), receiveQueue(QStringLiteral("Test.Receive"))
    {
        setAppDelegate(&delegate);
        WindowRegistry::shared().clear();
        calculation = std::make_unique<Calculation>(&m.cache, &m.lookup, &m.services);
        manager = std::make_unique<PushManager>(*calculation, &m.cache, &registry, &m.lookup);
        PushManager::Services s;
        s.getAccountInfo = []() -> std::optional<AccountMarginInfoDto> { return std::nullopt; };
        s.getProfitLossSummary = [](bool) -> std::optional<ProfitLossSummaryResultDto> { return std::nullopt; };
        manager->setServices(s);
    }
    ~FanOutTest() override
    {
        manager.reset();
        screens.clear();
        WindowRegistry::shared().clear();
        setAppDelegate(nullptr);
    }

    RecordingScreen *screen(const char *name, int type, int tab, const char *pair = nullptr)
    {
        auto s = std::make_unique<RecordingScreen>(QLatin1String(name), log);
        if (pair)
            s->setScreenCurrencyPair(QLatin1String(pair));
        s->openFanOut(type, tab);
        screens.push_back(std::move(s));
        return screens.back().get();
    }
    void handle(PushRecord record)
    {
        receiveQueue.sync([&] { manager->pushHandler(std::move(record), false); });
        manager->waitUntilScreenQueuesIdle();
    }
    // The hooks handed to the GUI thread have run: those that must come
    // waited for (rates come with a later rate tick), then what was handed
    // over with them.
    static ::testing::AssertionResult settle(const std::function<bool()> &arrived)
    {
        ::testing::AssertionResult result = testsupport::waitFor(arrived);
        QCoreApplication::processEvents();
        return result;
    }
    bool heard(const char *name, const QString &hook) const { return hooksOf(name).contains(hook); }
    QStringList hooksOf(const char *name) const
    {
        QStringList out;
        const QString prefix = QLatin1String(name) + QLatin1Char(' ');
        for (const QString &line : log)
            if (line.startsWith(prefix))
                out.append(line.mid(prefix.size()));
        return out;
    }

    MarketFixture m;
    CallLog calls;
    RecordingPushDelegate delegate;
    PushReceiverRegistry registry{WindowRegistry::shared()};
    platform::SerialQueue receiveQueue;
    std::unique_ptr<Calculation> calculation; // outlives the dispatch
    std::unique_ptr<PushManager> manager;
    QStringList log;
    std::vector<std::unique_ptr<RecordingScreen>> screens;
};

} // namespace

TEST_F(FanOutTest, EachScreenOfEachTabGetsTheHooksOfItsTypeOnTheGuiThread)
{
    screen("rateList0", 3, 0);
    screen("rateList1", 3, 1);
    screen("ratePanel1", 4, 1);
    screen("chartUsd0", 2, 0, "1");
    screen("chartUsd2", 2, 2, "1");
    screen("chartEur1", 2, 1, "2");
    screen("chartEurJpy0", 2, 0, "3");
    screen("positions0", 1, 0);
    screen("positions1", 1, 1);
    screen("summary0", 9, 0);
    screen("summary1", 9, 1);
    screen("orders1", 0, 1);
    screen("margin2", 5, 2);
    screen("news0", 10, 0);
    registry.setSelectedTab(0);

    // A rate of pair 1: the rate screens of every tab, and the charts of that
    // pair whichever tab holds them.
    const struct
    {
        const char *screen;
        QStringList hooks;
    } rateCases[] = {
        {"rateList0", {QStringLiteral("onRateUpdated 1")}},
        {"rateList1", {QStringLiteral("onRateUpdated 1")}},
        {"ratePanel1", {QStringLiteral("onRateUpdated 1")}},
        {"chartUsd0", {QStringLiteral("onRateUpdated 1")}},
        {"chartUsd2", {QStringLiteral("onRateUpdated 1")}},
        {"chartEur1", {}},
        {"chartEurJpy0", {}},
        {"news0", {}},
    };
    handle(m.rate("1", "150.101", "150.104"));
    EXPECT_TRUE(settle([&] {
        for (const auto &c : rateCases)
            if (hooksOf(c.screen).size() < c.hooks.size())
                return false;
        return true;
    }));
    for (const auto &c : rateCases)
        EXPECT_EQ(hooksOf(c.screen), c.hooks) << c.screen;

    // A pair that only a chart of a tab that is not selected shows: that
    // chart gets it, and the redraw of the pair reaches it too (the rate
    // comes with the next rate tick, the redraw at once). The redraw of
    // pair 1 may come along in the same half second: it is pair 1's.
    log.clear();
    handle(m.rate("2", "1.10101", "1.10111"));
    manager->updateChartScreen();
    manager->waitUntilScreenQueuesIdle();
    EXPECT_TRUE(settle([&] { return hooksOf("chartEur1").size() >= 2; }));
    QStringList eur = hooksOf("chartEur1");
    eur.sort();
    EXPECT_EQ(eur, (QStringList{QStringLiteral("onRateUpdated 2"), QStringLiteral("redraw 2")}));
    for (const QString &hook : hooksOf("chartUsd0"))
        EXPECT_FALSE(hook.endsWith(QLatin1String(" 2"))) << hook.toStdString();

    // An execution: every tab's positions screens and the selected tab's
    // summary screens hear of the deal; every tab's lists follow the new data.
    log.clear();
    handle(PushRecord(DealtingNotificationData::initWithData(
        jsonObject(R"({"kind":"ORD","cf":"0","ord":[{"id":"70","ids":"1","s":"1","bs":"1","q":"1","eq":"1","os":"4","ep":"150.000","pid":"P9"}],
                      "pos":[{"id":"P9","s":"1","bs":"1","q":"1","epq":"1","ep":"150.000","pls":"2"}]})"),
        &m.lookup)));
    const QString dealt = QStringLiteral("showDealtMessage 1");
    EXPECT_TRUE(
        settle([&] { return heard("positions0", dealt) && heard("summary0", dealt) && heard("positions1", dealt); }));
    EXPECT_TRUE(hooksOf("positions0").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_TRUE(hooksOf("summary0").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_TRUE(hooksOf("positions1").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_FALSE(hooksOf("summary1").contains(QStringLiteral("showDealtMessage 1")));

    // The one-second snapshots: each list screen its own list (the
    // positions screen the tick's orders and positions), the margin status
    // a refresh without data (it reads the figures), in every tab.
    log.clear();
    manager->copyDataAndUpdateUI();
    manager->waitUntilScreenQueuesIdle();
    EXPECT_TRUE(settle([&] {
        return heard("orders1", QStringLiteral("updateListInScreen orders 3"))
            && heard("summary1", QStringLiteral("updateListInScreen summary 2"))
            && heard("margin2", QStringLiteral("refreshUIWithData account none"))
            && heard("positions1", QStringLiteral("refreshUIWithData chart"));
    }));
    EXPECT_TRUE(hooksOf("orders1").contains(QStringLiteral("updateListInScreen orders 3")));
    EXPECT_TRUE(hooksOf("summary1").contains(QStringLiteral("updateListInScreen summary 2"))) << hooksOf("summary1").join(u',').toStdString();
    EXPECT_TRUE(hooksOf("margin2").contains(QStringLiteral("refreshUIWithData account none")))
        << hooksOf("margin2").join(u',').toStdString();
    EXPECT_TRUE(hooksOf("positions1").contains(QStringLiteral("refreshUIWithData chart")));
    EXPECT_TRUE(hooksOf("news0").isEmpty());

    for (const auto &s : screens)
        EXPECT_FALSE(s->offGuiThread) << s->nibName().toStdString();
}

TEST_F(FanOutTest, ASelectedTabChangeMovesTheExecutionReports)
{
    screen("summary0", 9, 0);
    screen("summary3", 9, 3);
    screen("positions0", 1, 0);
    screen("positions3", 1, 3);
    registry.setSelectedTab(3);
    handle(PushRecord(DealtingNotificationData::initWithData(
        jsonObject(R"({"kind":"ORD","cf":"0","ord":[{"id":"71","ids":"1","s":"1","bs":"1","q":"1","eq":"1","os":"4","ep":"150.000","pid":"P8"}],
                      "pos":[{"id":"P8","s":"1","bs":"1","q":"1","epq":"1","ep":"150.000","pls":"2"}]})"),
        &m.lookup)));
    const QString dealt = QStringLiteral("showDealtMessage 1");
    EXPECT_TRUE(
        settle([&] { return heard("summary3", dealt) && heard("positions3", dealt) && heard("positions0", dealt); }));
    // The position summary reports the deals of the selected tab; every
    // positions-and-orders screen is told (its one-click settlement waits
    // in its own screen, whichever tab is selected).
    EXPECT_TRUE(hooksOf("summary3").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_FALSE(hooksOf("summary0").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_TRUE(hooksOf("positions3").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_TRUE(hooksOf("positions0").contains(QStringLiteral("showDealtMessage 1")));
}

// Closing screens while their queue hands them data: each screen leaves the
// fan-out before it goes (no hook afterwards, nothing touches freed memory;
// run under AddressSanitizer), and the queue never waits for the GUI thread.
TEST_F(FanOutTest, ScreensClosedWhileTheirQueueDeliversGetNothingMoreAndNothingWaits)
{
    std::atomic<int> hooksAfterClose{0};
    std::atomic<bool> stop{false};
    platform::SerialQueue queue(QStringLiteral("Corvane.PositionList.Push"));
    // The queue delivers to whatever the registry holds at each call.
    const auto deliver = [&] {
        for (const auto &positions : registry.screens<PositionAndOrderListPushReceiver>())
            positions->refreshUI();
    };
    std::future<void> pushing = std::async(std::launch::async, [&] {
        while (!stop.load())
            queue.sync(deliver);
    });
    const StopOnExit stopPushing{stop};

    QStringList closedLog;
    for (int round = 0; round < 40; ++round) {
        auto *s = new RecordingScreen(QStringLiteral("positions"), closedLog);
        const qsizetype atOpen = closedLog.size();
        s->openFanOut(1, 0);
        // Calls reach it while it is open.
        EXPECT_TRUE(testsupport::waitFor([&] { return closedLog.size() > atOpen; }, 5000));
        s->closeFanOut();
        const qsizetype before = closedLog.size();
        delete s;
        QCoreApplication::processEvents(); // calls handed over before the close
        hooksAfterClose += int(closedLog.size() - before);
    }
    EXPECT_EQ(hooksAfterClose.load(), 0);

    // The GUI thread is busy and runs no events: the queue still goes on.
    auto *blocked = new RecordingScreen(QStringLiteral("blocked"), closedLog);
    blocked->openFanOut(1, 0);
    std::future<void> burst = std::async(std::launch::async, [&] {
        for (int i = 0; i < 200; ++i)
            queue.sync(deliver);
    });
    EXPECT_EQ(burst.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    stop = true;
    pushing.wait();
    delete blocked; // with its calls still waiting for the GUI thread
    QCoreApplication::processEvents();
}

// A hook may close its own screen; it finishes on the live screen, and the
// calls queued after it are dropped.
TEST_F(FanOutTest, AHookThatClosesItsScreenFinishesOnALiveScreen)
{
    class ClosingScreen : public RecordingScreen
    {
    public:
        using RecordingScreen::RecordingScreen;
        void refreshUI() override
        {
            closeFanOut();
            deleteLater();
            ++runs; // still the live screen
            RecordingScreen::refreshUI();
        }
        int runs = 0;
    };
    auto *s = new ClosingScreen(QStringLiteral("closing"), log);
    QPointer<QWidget> alive(s);
    s->openFanOut(9, 0);
    platform::SerialQueue queue(QStringLiteral("Corvane.PositionSummary.Push"));
    queue.sync([&] {
        for (int i = 0; i < 5; ++i)
            for (const auto &summary : registry.screens<PositionSummaryPushReceiver>())
                summary->refreshUI();
    });
    EXPECT_TRUE(testsupport::waitFor([&] { return alive.isNull(); }, 5000));
    EXPECT_EQ(hooksOf("closing"), QStringList{QStringLiteral("refreshUI")});
}

namespace {

// The fan-out through the main window itself: screens put into its tabs as
// the layout builders and the open commands put them, the strip choosing
// the selected tab, and the frames closing them.
class MainWindowFanOutTest : public FanOutTest
{
protected:
    RecordingScreen *put(const char *name, int type, quint64 slot)
    {
        auto *s = new RecordingScreen(QLatin1String(name), log);
        main.window.tabs().addChildScreen(s, slot, tabtest::screenRecord(type));
        return s;
    }
    void dealt(const char *orderId)
    {
        // Every tab's positions-and-orders screen hears of a deal.
        const qsizetype before = hooksOf("positions0").count(QStringLiteral("showDealtMessage 1"));
        handle(PushRecord(DealtingNotificationData::initWithData(
            jsonObject(QStringLiteral(R"({"kind":"ORD","cf":"0","ord":[{"id":"%1","ids":"1","s":"1","bs":"1","q":"1","eq":"1","os":"4","ep":"150.000","pid":"P%1"}],
                          "pos":[{"id":"P%1","s":"1","bs":"1","q":"1","epq":"1","ep":"150.000","pls":"2"}]})")
                           .arg(QLatin1String(orderId))
                           .toUtf8()),
            &m.lookup)));
        EXPECT_TRUE(settle([&] { return hooksOf("positions0").count(QStringLiteral("showDealtMessage 1")) > before; }));
    }

    tabtest::MainWindowFixture main{tabtest::emptyLayout(3)};
};

} // namespace

TEST_F(MainWindowFanOutTest, TheStripsSelectedTabTakesTheExecutionsAndTheLayoutRefreshFindsItsTabs)
{
    put("positions0", 1, 0);
    put("positions1", 1, 1);
    put("positions2", 1, 2);
    put("summary0", 9, 0);
    put("summary2", 9, 2);
    put("rateList2", 3, 2);

    main.window.tabs().customSegmentCtr()->selectedTabAtIndex(2);
    dealt("80");
    EXPECT_TRUE(hooksOf("summary2").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_FALSE(hooksOf("summary0").contains(QStringLiteral("showDealtMessage 1")));

    main.window.tabs().customSegmentCtr()->selectedTabAtIndex(0);
    log.clear();
    dealt("81");
    EXPECT_TRUE(hooksOf("summary0").contains(QStringLiteral("showDealtMessage 1")));
    EXPECT_FALSE(hooksOf("summary2").contains(QStringLiteral("showDealtMessage 1")));
    // Every tab's positions-and-orders screen hears of a deal.
    for (const char *name : {"positions0", "positions1", "positions2"})
        EXPECT_TRUE(hooksOf(name).contains(QStringLiteral("showDealtMessage 1"))) << name;

    // The layout refresh, on the GUI thread, by tab.
    main.window.tabs().customSegmentCtr()->selectedTabAtIndex(1);
    using Tabs = ScreenRequests::Tabs;
    auto family = [&]() -> ScreenRequests & { return main.window.answers(); };
    const struct
    {
        const char *what;
        std::function<void()> call;
        QStringList reached;
    } cases[] = {
        {"the selected tab",
         [&] { main.window.tabs().updatChildScreenLayout(1, MainWinCtr::kSelectedTab); },
         {"positions1"}},
        {"tab 2 by its slot", [&] { main.window.tabs().updatChildScreenLayout(1, 2); }, {"positions2"}},
        {"another type in tab 2", [&] { main.window.tabs().updatChildScreenLayout(3, 2); }, {"rateList2"}},
        {"a slot not in use", [&] { main.window.tabs().updatChildScreenLayout(1, 6); }, {}},
        {"a slot that no tab has", [&] { main.window.tabs().updatChildScreenLayout(1, 99); }, {}},
        {"the largest identifier", [&] { main.window.tabs().updatChildScreenLayout(1, ~quint64(0)); }, {}},
        {"every tab but the selected",
         [&] { main.window.tabs().updateChildScreenLayoutForOtherTab(1); },
         {"positions0", "positions2"}},
        // As a window area asks it, through the screen family.
        {"the family: the selected tab",
         [&] { family().updateScreenLayoutOfType(ScreenKind::PositionAndOrderList, Tabs::Selected); },
         {"positions1"}},
        {"the family: the other tabs",
         [&] { family().updateScreenLayoutOfType(ScreenKind::PositionAndOrderList, Tabs::Others); },
         {"positions0", "positions2"}},
        {"the family: every tab",
         [&] { family().updateScreenLayoutOfType(ScreenKind::PositionAndOrderList, Tabs::Every); },
         {"positions1", "positions0", "positions2"}},
    };
    for (const auto &c : cases) {
        log.clear();
        c.call();
        QStringList reached;
        for (const QString &line : std::as_const(log))
            if (line.endsWith(QLatin1String(" updateScreenLayout")))
                reached << line.section(u' ', 0, 0);
        EXPECT_EQ(reached, c.reached) << c.what;
    }
}

TEST_F(MainWindowFanOutTest, WithOneTabTheOtherTabsRefreshReachesNothing)
{
    main.window.tabs().customSegmentCtr()->selectedTabAtIndex(0);
    put("rateList0", 3, 0);
    main.window.tabs().updateChildScreenLayoutForOtherTab(3);
    EXPECT_TRUE(log.isEmpty());
}

// Frames closed by their close button while the positions queue delivers to
// their screens: the screen is out of the fan-out before the frame lets it
// go, nothing reaches it afterwards, and nothing is touched after it is
// freed (run under AddressSanitizer).
TEST_F(MainWindowFanOutTest, AFrameClosedWhileItsQueueDeliversGetsNothingMore)
{
    std::atomic<bool> stop{false};
    platform::SerialQueue queue(QStringLiteral("Corvane.PositionList.Push"));
    std::future<void> pushing = std::async(std::launch::async, [&] {
        while (!stop.load())
            queue.sync([&] {
                for (const auto &positions : registry.screens<PositionAndOrderListPushReceiver>())
                    positions->refreshUI();
            });
    });
    const StopOnExit stopPushing{stop};

    int gotHooks = 0;
    for (int round = 0; round < 30; ++round) {
        QPointer<RecordingScreen> s = put("positions", 1, 0);
        ASSERT_TRUE(s);
        MovableViewCtr *frame = main.frameOf(0, 1);
        ASSERT_NE(frame, nullptr);
        const qsizetype before = log.size();
        ASSERT_TRUE(testsupport::waitFor([&] { return log.size() > before; }, 5000));
        ++gotHooks;
        frame->closeBtnClick();
        EXPECT_FALSE(s && s->isInFanOut());
        const qsizetype atClose = log.size();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(log.size(), atClose) << "round " << round;
        EXPECT_TRUE(main.framesIn(0).isEmpty());
    }
    stop = true;
    pushing.wait();
    EXPECT_EQ(gotHooks, 30);
}
