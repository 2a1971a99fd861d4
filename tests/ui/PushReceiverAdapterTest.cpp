// The adapter between the push layer and a window: what the push layer
// reaches through it, the state it answers from its copy, rates coalesced
// per pair, and windows that close while the push dispatch pours rates and
// deals into them.
#include "ui/kit/PushReceiverAdapter.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <future>
#include <gtest/gtest.h>
#include <thread>

#include "core/settings/QuitSetting.h"
#include "platform/MainThread.h"
#include "calculation/Calculation.h"
#include "calculation/CalculationFixture.h"
#include "push/records/EventNotificationPushData.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"
#include "push/stream/RatePacer.h"
#include "support/Wait.h"

namespace {

using testsupport::waitFor;

// Hook calls that break the adapter's promises.
struct Faults
{
    std::atomic<int> afterClose{0};
    std::atomic<int> offGuiThread{0};
};

// A window that shows everything it is given, as a later window shows its part.
class TestWindow : public QWidget, public PushReceiverHooks
{
public:
    explicit TestWindow(Faults *faults = nullptr) : m_faults(faults) {}

    void onRatesUpdated(const QList<push::RateRow> &rates) override
    {
        check();
        ++rateTicks;
        for (const push::RateRow &r : rates) {
            ++rateRows;
            lastRate[r->symbolCode.value_or(QString())] = r->bidRate.value_or(QString());
        }
        PushReceiverHooks::onRatesUpdated(rates);
    }
    void onRateUpdated(const push::RateRow &) override { ++perRowCalls; }
    void showDealtMessage(const push::OrderDetails &) override { got(QStringLiteral("showDealtMessage")); }
    void refreshUI() override { got(QStringLiteral("refreshUI")); }
    void redrawWithNewData(const QString &) override { got(QStringLiteral("redrawWithNewData")); }
    void refreshChartData(const std::optional<push::ChartRefreshData> &) override { got(QStringLiteral("refreshChartData")); }
    void updateOrderList(const push::OrderList &) override { got(QStringLiteral("updateOrderList")); }
    void refreshOrderList(const push::OrderList &) override { got(QStringLiteral("refreshOrderList")); }
    void updatePositionList(const push::PositionList &) override { got(QStringLiteral("updatePositionList")); }
    void updateSummaryList(const push::SummaryRowList &) override { got(QStringLiteral("updateSummaryList")); }
    void refreshPositions(const std::optional<push::PositionList> &) override { got(QStringLiteral("refreshPositions")); }
    void refreshSummary(const std::optional<push::SummaryRowList> &) override { got(QStringLiteral("refreshSummary")); }
    void refreshAccount(const push::AccountFigures &) override { got(QStringLiteral("refreshAccount")); }

    // Closes as a window does: the adapter first, then the widget.
    void closeEvent(QCloseEvent *e) override
    {
        closing = true;
        if (push)
            push->close();
        QWidget::closeEvent(e);
    }

    std::shared_ptr<PushReceiverAdapter> push;
    bool closing = false;
    int rateTicks = 0;
    int rateRows = 0;
    int perRowCalls = 0;
    QHash<QString, QString> lastRate;
    QStringList hooks;

private:
    void got(const QString &hook)
    {
        check();
        hooks.append(hook);
    }
    void check()
    {
        if (!m_faults)
            return;
        if (closing)
            ++m_faults->afterClose;
        if (!platform::isMainThread())
            ++m_faults->offGuiThread;
    }
    Faults *m_faults;
};

push::RateRow rateRow(const char *code, const QString &bid)
{
    auto r = std::make_shared<PriceAndQuotationDtos>();
    r->symbolCode = QString::fromLatin1(code);
    r->bidRate = bid;
    return r;
}

} // namespace

// Each class is reached through the receiver interface of its kind, and
// each call of that interface ends in the hook of what it carries, on the
// GUI thread.
TEST(PushReceiverAdapter, EachKindIsReachedThroughItsInterfaceAndEachCallEndsInItsHook)
{
    WindowRegistry windows;
    PushReceiverRegistry receivers(windows);
    const push::PositionList positions{MarketFixture::position("P1", "1", "1", "2", "150.000")};
    const push::SummaryRowList summary{MarketFixture::summaryRow("1", "0", "4", "0")};
    const push::OrderList orders{MarketFixture::order("50", "1", "1", "1", "1", "2", "149.000")};
    const push::OrderDetails details{PushOrderDetail{}};

    struct Case
    {
        const char *name;
        std::function<std::shared_ptr<PushReceiverAdapter>(TestWindow *)> open;
        // Reaches the window as the push layer does; false when it is not found.
        std::function<bool()> call;
        QStringList hooks;
    };
    const auto window = [&](WindowClass c) {
        return [&windows, c](TestWindow *w) { return PushReceiverAdapter::open(w, c, windows); };
    };
    const auto screen = [&](ScreenKind k) {
        return [&windows, k](TestWindow *w) { return PushReceiverAdapter::openScreen(w, w, k, 0, windows); };
    };
    using List = PushReceiverRegistry::OrderWindowList;
    const Case cases[] = {
        {"order window", window(WindowClass::Order),
         [&] {
             const auto w = receivers.orderWindows(List::Order);
             if (w.size() != 1)
                 return false;
             w.first().lock()->showDealtMessage(details);
             return true;
         },
         {"showDealtMessage"}},
        {"change window", window(WindowClass::ChangeOrder),
         [&] { return receivers.orderWindows(List::Change).size() == 1 && receivers.orderWindows(List::Order).isEmpty(); },
         {}},
        {"quick order", window(WindowClass::QuickOrder),
         [&] {
             const auto w = receivers.quickOrderWindows();
             if (w.size() != 1)
                 return false;
             w.first().lock()->updatePosition(std::nullopt);
             w.first().lock()->showDealtMessage(details);
             return true;
         },
         {"refreshSummary", "showDealtMessage"}},
        {"settlement", window(WindowClass::CloseOrder),
         [&] {
             auto d = receivers.receiver<CloseOrderPushReceiver>();
             if (!d)
                 return false;
             d->refreshPosList(positions);
             d->showDealtMessage(details);
             return true;
         },
         {"refreshPositions", "showDealtMessage"}},
        {"change settlement", window(WindowClass::ChangeCloseOrder),
         [&] {
             auto d = receivers.receiver<ChangeCloseOrderPushReceiver>();
             return d && (d->refreshPosList(std::nullopt), true);
         },
         {"refreshPositions"}},
        {"package settlement", window(WindowClass::PackageCloseOrder),
         [&] {
             auto d = receivers.receiver<PackageCloseOrderPushReceiver>();
             return d && (d->refreshPosList(positions), d->showDealtMessage(details), true);
         },
         {"refreshPositions", "showDealtMessage"}},
        {"settle all", window(WindowClass::AllCloseOrder),
         [&] {
             auto d = receivers.receiver<AllCloseOrderPushReceiver>();
             return d && (d->refreshGUI(summary), true);
         },
         {"refreshSummary"}},
        {"settle several", window(WindowClass::MultiCloseOrder),
         [&] {
             auto d = receivers.receiver<MultiCloseOrderPushReceiver>();
             return d && (d->refreshGUI(positions), true);
         },
         {"refreshPositions"}},
        {"swap-point transfer", window(WindowClass::SwapPointTransfer),
         [&] {
             auto d = receivers.receiver<SwapPointTransferPushReceiver>();
             return d && (d->refreshSwapPointData(std::nullopt), true);
         },
         {"refreshPositions"}},
        {"chart", screen(ScreenKind::Chart),
         [&] {
             const auto s = receivers.screens<ChartPushReceiver>();
             if (s.size() != 1)
                 return false;
             s.first()->redrawWithNewData(QStringLiteral("1"));
             s.first()->refreshUI();
             s.first()->refreshUIWithData(std::nullopt);
             return true;
         },
         {"redrawWithNewData", "refreshUI", "refreshChartData"}},
        {"order list", screen(ScreenKind::OrderList),
         [&] {
             const auto s = receivers.screens<OrderListPushReceiver>();
             return s.size() == 1 && (s.first()->updateListInScreen(orders), s.first()->refreshUIWithData(orders), true);
         },
         {"updateOrderList", "refreshOrderList"}},
        {"positions and orders", screen(ScreenKind::PositionAndOrderList),
         [&] {
             const auto s = receivers.screens<PositionAndOrderListPushReceiver>();
             return s.size() == 1 &&
                    (s.first()->updateListInScreen(positions), s.first()->refreshUI(), s.first()->showDealtMessage(details), true);
         },
         {"updatePositionList", "refreshUI", "showDealtMessage"}},
        {"position summary", screen(ScreenKind::PositionSummary),
         [&] {
             const auto s = receivers.screens<PositionSummaryPushReceiver>();
             return s.size() == 1 && (s.first()->updateListInScreen(summary), true);
         },
         {"updateSummaryList"}},
        {"margin status", screen(ScreenKind::MarginStatus),
         [&] {
             const auto s = receivers.screens<MarginStatusPushReceiver>();
             return s.size() == 1 && (s.first()->refreshUIWithData(push::AccountFigures{}), true);
         },
         {"refreshAccount"}},
        {"main window", window(WindowClass::MainWindow),
         [&] {
             auto m = receivers.receiver<MainWindowPushReceiver>();
             return m && (m->refreshMainWinUI(push::AccountFigures{}), true);
         },
         {"refreshAccount"}},
        {"today's dealings", screen(ScreenKind::DealingAuto),
         [&] {
             const auto s = receivers.screens<DealingAutoPushReceiver>();
             return s.size() == 1 && (s.first()->refreshUI(), true);
         },
         {"refreshUI"}},
        {"a history screen takes nothing", screen(ScreenKind::OrderHistory),
         [&] { return windows.snapshot()->hasScreen(int(ScreenKind::OrderHistory), false); },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        w.push = c.open(&w);
        ASSERT_NE(w.push, nullptr);
        // Called from a push thread, as the dispatch does.
        bool found = false;
        std::thread([&] { found = c.call(); }).join();
        ASSERT_TRUE(found);
        EXPECT_TRUE(waitFor([&] { return w.hooks.size() >= c.hooks.size(); }, 2000));
        QTest::qWait(0);
        EXPECT_EQ(w.hooks, c.hooks);
        w.push->close();
        EXPECT_TRUE(windows.snapshot()->entries().empty());
    }
}

// The main window's price alerts are checked on the rate queue itself: the
// check runs there while the window is open, never after, and closing waits
// for a check under way, so the window it reads may go once close returns.
TEST(PushReceiverAdapter, TheRateCheckRunsOnThePushThreadAndCloseWaitsForOneUnderWay)
{
    WindowRegistry windows;
    PushReceiverRegistry receivers(windows);
    TestWindow w;
    w.push = PushReceiverAdapter::open(&w, WindowClass::MainWindow, windows);
    ASSERT_NE(w.push, nullptr);
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool release = false;
    std::atomic<int> checks{0};
    std::atomic<bool> checkDone{false};
    std::atomic<bool> onGuiThread{false};
    w.push->setRateCheck([&](const push::RateRow &, const push::RateRow &) {
        ++checks;
        onGuiThread = platform::isMainThread();
        std::unique_lock l(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(l, [&] { return release; });
        checkDone = true;
    });
    const std::shared_ptr<MainWindowPushReceiver> held = receivers.receiver<MainWindowPushReceiver>();
    ASSERT_TRUE(held);
    std::thread rateQueue([&] { held->checkChartAlert(rateRow("1", "150.000"), rateRow("1", "149.990")); });
    {
        std::unique_lock l(mutex);
        ASSERT_TRUE(changed.wait_for(l, std::chrono::seconds(20), [&] { return entered; }));
    }
    // The window closes while the check runs; close has begun once the
    // registry no longer holds it.
    std::atomic<bool> doneWhenClosed{false};
    std::thread closing([&] {
        w.push->close();
        doneWhenClosed = checkDone.load();
    });
    EXPECT_TRUE(waitFor([&] { return !receivers.receiver<MainWindowPushReceiver>(); }));
    {
        std::lock_guard l(mutex);
        release = true;
    }
    changed.notify_all();
    closing.join();
    rateQueue.join();
    EXPECT_TRUE(doneWhenClosed) << "close returned while the check still ran";
    EXPECT_FALSE(onGuiThread);

    std::thread([&] { held->checkChartAlert(rateRow("1", "150.010"), rateRow("1", "150.000")); }).join();
    EXPECT_EQ(checks.load(), 1) << "a check after the close";
}

TEST(PushReceiverAdapter, TheStateThePushThreadsAskComesFromTheCopyTheWindowKeeps)
{
    WindowRegistry windows;
    PushReceiverRegistry receivers(windows);
    TestWindow order;
    order.push = PushReceiverAdapter::open(&order, WindowClass::Order, windows);
    TestWindow dialog;
    dialog.push = PushReceiverAdapter::open(&dialog, WindowClass::CloseOrder, windows);
    TestWindow chart;
    chart.push = PushReceiverAdapter::openScreen(&chart, &chart, ScreenKind::Chart, 0, windows);
    order.push->setCurrencyPair(QStringLiteral("1"), QStringLiteral("USD/JPY"));
    dialog.push->setCurrencyPair(QStringLiteral("2"), QStringLiteral("EUR/USD"));
    chart.push->setCurrencyPair(QStringLiteral("3"), QStringLiteral("EUR/JPY"));

    // Read on a push thread, as the dispatch does.
    const auto ask = [&](auto question) {
        decltype(question()) answer{};
        std::thread([&] { answer = question(); }).join();
        return answer;
    };
    EXPECT_EQ(ask([&] { return receivers.orderWindows(PushReceiverRegistry::OrderWindowList::Order).first().lock()->currencyPairShown(); }),
              u"USD/JPY");
    EXPECT_EQ(ask([&] { return receivers.receiver<CloseOrderPushReceiver>()->positionSymbolCode(); }), u"2");
    EXPECT_TRUE(ask([&] { return receivers.checkScreenIsMatchCurrency(ScreenKind::Chart, QStringLiteral("3")); }));
    EXPECT_FALSE(ask([&] { return receivers.checkScreenIsMatchCurrency(ScreenKind::Chart, QStringLiteral("1")); }));

    // Shown or not, as the window goes on and off the screen; a dialog's own
    // flag wins once it is set.
    const auto dialogState = [&] {
        const auto d = receivers.receiver<CloseOrderPushReceiver>();
        return std::make_pair(d->isDisplaying(), d->isWindowLoadedAndVisible());
    };
    EXPECT_EQ(ask(dialogState), std::make_pair(false, false));
    dialog.show();
    EXPECT_EQ(ask(dialogState), std::make_pair(true, true));
    dialog.push->setDisplaying(false);
    EXPECT_EQ(ask(dialogState), std::make_pair(false, true));
    dialog.hide();
    dialog.push->setDisplaying(true);
    EXPECT_EQ(ask(dialogState), std::make_pair(true, false));
    dialog.push->close();
    EXPECT_EQ(receivers.receiver<CloseOrderPushReceiver>(), nullptr);
    EXPECT_FALSE(dialog.push->isDisplaying());

    // The menu finds the order window and brings it to the front.
    order.setWindowTitle(QStringLiteral("New order"));
    const auto listed = windows.openWindows();
    ASSERT_EQ(listed.size(), 1); // screens are no windows of the menu
    EXPECT_EQ(listed.first()->windowTitle(), u"New order");
    EXPECT_TRUE(windows.bringToFront(order.push.get()));
    EXPECT_TRUE(order.isVisible());
}

// A rate list and a rate panel open on tab 0, and what the push threads
// call of each.
struct ListAndPanel
{
    ListAndPanel()
    {
        list.push = PushReceiverAdapter::openScreen(&list, &list, ScreenKind::RateList, 0, windows);
        panel.push = PushReceiverAdapter::openScreen(&panel, &panel, ScreenKind::RatePanel, 0, windows);
        const auto snapshot = windows.snapshot();
        toList = snapshot->screens<RateListPushReceiver>(int(ScreenKind::RateList), false).first();
        toPanel = snapshot->screens<RatePanelPushReceiver>(int(ScreenKind::RatePanel), false).first();
    }

    WindowRegistry windows;
    Faults faults;
    TestWindow list{&faults}, panel{&faults};
    std::shared_ptr<RateListPushReceiver> toList;
    std::shared_ptr<RatePanelPushReceiver> toPanel;
};

// One tick serves every window: a screen whose first rate comes while the
// tick of another runs gets its rates in that tick, with the other, not a
// tick of its own later (so the screens of a tab repaint together).
TEST(PushReceiverAdapter, ScreensWithRatesWaitingShareOneTick)
{
    ListAndPanel screens;
    TestWindow &list = screens.list, &panel = screens.panel;
    const auto &toList = screens.toList;
    const auto &toPanel = screens.toPanel;
    QElapsedTimer clock;
    clock.start();
    qint64 listAt = -1, panelAt = -1;
    toList->onRateUpdated(rateRow("1", QStringLiteral("100")));
    QCoreApplication::sendPostedEvents(); // the list's tick begins
    // 30 ms later, timers not served meanwhile, the panel's first rate.
    while (clock.elapsed() < 30) {}
    toPanel->onRateUpdated(rateRow("2", QStringLiteral("200")));
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(waitFor(
        [&] {
            const qint64 now = clock.nsecsElapsed();
            if (listAt < 0 && list.rateTicks == 1)
                listAt = now;
            if (panelAt < 0 && panel.rateTicks == 1)
                panelAt = now;
            return listAt >= 0 && panelAt >= 0;
        },
        2000));
    EXPECT_EQ(listAt, panelAt); // seen at the same look: one tick
    EXPECT_EQ(list.lastRate.value(QStringLiteral("1")), u"100");
    EXPECT_EQ(panel.lastRate.value(QStringLiteral("2")), u"200");
    EXPECT_EQ(screens.faults.offGuiThread.load(), 0);
    list.push->close();
    panel.push->close();
}

// Calls handed to the GUI thread's application object (runOnMain's form).
class MainCallCounter : public QObject
{
public:
    MainCallCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~MainCallCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int calls = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

// The screens one burst feeds ask the GUI thread once for their tick, not
// once each; one closed meanwhile is skipped, and the others still get theirs.
TEST(PushReceiverAdapter, ScreensFedInOneBurstAskTheGuiThreadOnce)
{
    WindowRegistry windows;
    Faults faults;
    TestWindow list(&faults), panel(&faults), chart(&faults);
    list.push = PushReceiverAdapter::openScreen(&list, &list, ScreenKind::RateList, 0, windows);
    panel.push = PushReceiverAdapter::openScreen(&panel, &panel, ScreenKind::RatePanel, 0, windows);
    chart.push = PushReceiverAdapter::openScreen(&chart, &chart, ScreenKind::RatePanel, 1, windows);
    const auto snapshot = windows.snapshot();
    const auto toList = snapshot->screens<RateListPushReceiver>(int(ScreenKind::RateList), false).first();
    const auto panels = snapshot->screens<RatePanelPushReceiver>(int(ScreenKind::RatePanel), false);
    ASSERT_EQ(panels.size(), 2);
    QCoreApplication::sendPostedEvents();

    MainCallCounter counter;
    std::thread([&] {
        for (int i = 1; i <= 20; ++i) {
            toList->onRateUpdated(rateRow("1", QString::number(i)));
            for (const auto &p : panels)
                p->onRateUpdated(rateRow("2", QString::number(i)));
        }
    }).join();
    chart.closing = true;
    chart.push->close();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(counter.calls, 1);

    ASSERT_TRUE(waitFor([&] { return list.rateTicks == 1 && panel.rateTicks == 1; }, 2000));
    EXPECT_EQ(list.lastRate.value(QStringLiteral("1")), u"20");
    EXPECT_EQ(panel.lastRate.value(QStringLiteral("2")), u"20");
    EXPECT_EQ(chart.rateTicks, 0);

    // The request has run: the next burst asks again, and is served.
    toList->onRateUpdated(rateRow("1", QStringLiteral("21")));
    ASSERT_TRUE(waitFor([&] { return list.rateTicks == 2; }, 2000));
    EXPECT_EQ(list.lastRate.value(QStringLiteral("1")), u"21");
    EXPECT_EQ(faults.afterClose.load(), 0);
    EXPECT_EQ(faults.offGuiThread.load(), 0);
    list.push->close();
    panel.push->close();
}

// While rates flow, each frame the push connection reads on the GUI thread
// starts the next tick there: the rates the frame brings join it without
// asking the GUI thread (no posted call, so no wake of their own) and reach
// the screens together in that tick. A tick that finds no rate ends the
// flow; the next rate asks again, and is served.
TEST(PushReceiverAdapter, WhileRatesFlowTheConnectionsFramesStartTheTick)
{
    ListAndPanel screens;
    TestWindow &list = screens.list, &panel = screens.panel;
    const auto &toList = screens.toList;
    const auto &toPanel = screens.toPanel;

    // The flow begins with a rate that asks for its tick.
    toList->onRateUpdated(rateRow("1", QStringLiteral("100")));
    ASSERT_TRUE(waitFor([&] { return list.rateTicks == 1; }, 2000));
    ASSERT_TRUE(waitFor([] { return !RatePacer::shared().isRunning(); }, 2000));

    MainCallCounter counter;
    for (int frame = 1; frame <= 3; ++frame) {
        RatePacer::shared().recordsComing(); // a frame read
        EXPECT_TRUE(RatePacer::shared().isRunning());
        const QString bid = QString::number(100 + frame);
        std::thread([&] {
            toList->onRateUpdated(rateRow("1", bid));
            toPanel->onRateUpdated(rateRow("2", bid));
        }).join();
        bool together = false;
        ASSERT_TRUE(waitFor(
            [&] {
                if (list.rateTicks == 1 + frame || panel.rateTicks == frame) {
                    together = list.rateTicks == 1 + frame && panel.rateTicks == frame;
                    return true;
                }
                return false;
            },
            2000));
        EXPECT_TRUE(together) << "frame " << frame;
        EXPECT_EQ(list.lastRate.value(QStringLiteral("1")), bid);
        EXPECT_EQ(panel.lastRate.value(QStringLiteral("2")), bid);
    }
    EXPECT_EQ(counter.calls, 0);

    // A frame whose tick finds no rate (none for these screens) ends the flow.
    ASSERT_TRUE(waitFor([] { return !RatePacer::shared().isRunning(); }, 2000));
    RatePacer::shared().recordsComing();
    ASSERT_TRUE(RatePacer::shared().isRunning());
    ASSERT_TRUE(waitFor([] { return !RatePacer::shared().isRunning(); }, 2000));
    RatePacer::shared().recordsComing();
    EXPECT_FALSE(RatePacer::shared().isRunning());
    toList->onRateUpdated(rateRow("1", QStringLiteral("200")));
    ASSERT_TRUE(waitFor([&] { return list.rateTicks == 5; }, 2000));
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(list.lastRate.value(QStringLiteral("1")), u"200");
    EXPECT_EQ(panel.rateTicks, 3);
    ASSERT_TRUE(waitFor([] { return !RatePacer::shared().isRunning(); }, 2000));
    EXPECT_EQ(screens.faults.offGuiThread.load(), 0);
    list.push->close();
    panel.push->close();
}

// A push connection fed frame by frame whose rates reach the rate list of
// `screens` through the real rate tick, the push connection starting the
// tick while rates flow.
struct HeldRatesStream
{
    HeldRatesStream()
    {
        // The dispatch as it reaches the rate list, on the receive queue.
        service.startWithFrameSource([toList = screens.toList](PushRecord &&record, bool) {
            if (const auto *r = std::get_if<RatePushData>(&record))
                toList->onRateUpdated(
                    rateRow(qPrintable(r->_symbolCode.value_or(QString())), r->_bidRate.value_or(QString())));
        });
    }

    static QString frameOf(const QString &bid)
    {
        return QStringLiteral("{\"kind\":\"MKT\",\"r\":\"1,t,%1,%1,1\"}\n").arg(bid);
    }
    // The flow begins with a rate that asks for its tick.
    void beginFlow()
    {
        ASSERT_TRUE(waitFor([] { return !RatePacer::shared().isRunning(); }, 2000));
        const int ticksBefore = screens.list.rateTicks;
        service.receiveFrame(frameOf(QStringLiteral("100")));
        ASSERT_TRUE(waitFor([&] { return screens.list.rateTicks == ticksBefore + 1; }, 2000));
        ASSERT_TRUE(waitFor([] { return !RatePacer::shared().isRunning(); }, 2000));
    }

    ListAndPanel screens;
    PushService service{QUrl(QStringLiteral("https://127.0.0.1:1/"))};
};

// The pacer on a clock of the test's while this lives: its time moves only
// when the test moves it, and its tick fires only when the GUI thread,
// about to sleep, finds it due, or when the test fires it.
struct PacerClock
{
    PacerClock()
    {
        RatePacer::shared().setClockForTesting([this] { return now; });
    }
    ~PacerClock() { RatePacer::shared().setClockForTesting({}); }
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
};

// The GUI thread's loop runs until it is about to sleep: the pacer, which
// looks at its tick then, has looked (its look was connected first).
void sleepOnce()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); }); // bounds a fault only
    ASSERT_EQ(loop.exec(), 0);
}

// While the tick runs, the push connection holds the live rates back from
// the receive queue and hands them on when the tick fires; the tick then
// delivers once the queue has handled them, so a rate read before the tick
// fired reaches the screens in that tick, not in the next.
TEST(PushReceiverAdapter, ARateHeldForTheTickReachesTheScreensInThatTick)
{
    HeldRatesStream stream;
    TestWindow &list = stream.screens.list;
    ASSERT_NO_FATAL_FAILURE(stream.beginFlow());
    const int ticksBefore = list.rateTicks - 1;
    // (The tick fires when the test says, however long the machine takes.)
    PacerClock clock;

    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        const QString bid = QString::number(100 + frame);
        stream.service.receiveFrame(HeldRatesStream::frameOf(bid));
        ASSERT_TRUE(RatePacer::shared().isRunning());
        EXPECT_EQ(stream.service.heldRateCount(), 1);
        RatePacer::shared().fireTickForTesting();
        // The tick the rate came in has run: the screen has it.
        ASSERT_TRUE(waitFor([] { return !RatePacer::shared().isRunning(); }));
        EXPECT_EQ(stream.service.heldRateCount(), 0);
        EXPECT_EQ(list.rateTicks, ticksBefore + 1 + frame);
        EXPECT_EQ(list.lastRate.value(QStringLiteral("1")), bid);
    }
    EXPECT_EQ(stream.screens.faults.offGuiThread.load(), 0);
    list.push->close();
    stream.screens.panel.push->close();
}

// While the GUI thread is awake for something else as a tick runs, each
// time it is about to sleep it looks at the tick: due within
// RateHoldLeadMs, it hands the held rates on, so that the receive queue has
// them in time; due within EarlyTickNs, with the queue done, it fires the
// tick, so that the tick needs no call back from the queue (nor a wake-up
// of its own). Neither happens sooner, and the rate reaches the screens in
// the tick it came in. On the pacer's clock, which the test moves.
TEST(PushReceiverAdapter, AnAwakeGuiThreadHandsTheHeldRatesOnBeforeTheTick)
{
    using std::chrono::milliseconds;
    HeldRatesStream stream;
    TestWindow &list = stream.screens.list;
    ASSERT_NO_FATAL_FAILURE(stream.beginFlow());
    PacerClock clock;
    MainCallCounter counter;
    const auto handOnAt = milliseconds(RatePacer::TickMs - RatePacer::RateHoldLeadMs);
    const auto tickAt = milliseconds(RatePacer::TickMs) - RatePacer::EarlyTickNs;
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        const QString bid = QString::number(100 + frame);
        const int ticks = list.rateTicks;
        const auto frameAt = clock.now;
        stream.service.receiveFrame(HeldRatesStream::frameOf(bid));
        ASSERT_TRUE(RatePacer::shared().isRunning());
        ASSERT_EQ(stream.service.heldRateCount(), 1);

        clock.now = frameAt + handOnAt - milliseconds(1);
        ASSERT_NO_FATAL_FAILURE(sleepOnce());
        EXPECT_EQ(stream.service.heldRateCount(), 1) << "handed on too soon";
        clock.now = frameAt + handOnAt;
        ASSERT_NO_FATAL_FAILURE(sleepOnce());
        EXPECT_EQ(stream.service.heldRateCount(), 0) << "not handed on before the tick";
        ASSERT_TRUE(waitFor([] { return !RatePacer::shared().ratesInHand(); })) << "the queue has them";

        clock.now = frameAt + tickAt - milliseconds(1);
        ASSERT_NO_FATAL_FAILURE(sleepOnce());
        EXPECT_EQ(list.rateTicks, ticks) << "the tick came too soon";
        clock.now = frameAt + tickAt;
        ASSERT_NO_FATAL_FAILURE(sleepOnce());
        EXPECT_EQ(list.rateTicks, ticks + 1) << "the tick did not come before the GUI thread slept";
        EXPECT_EQ(list.lastRate.value(QStringLiteral("1")), bid);
        EXPECT_FALSE(RatePacer::shared().isRunning());
    }
    // A tick that waited for the queue would have been called back.
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(stream.screens.faults.offGuiThread.load(), 0);
    list.push->close();
    stream.screens.panel.push->close();
}

TEST(PushReceiverAdapter, RatesArriveCoalescedPerPairInOneTickOnTheGuiThread)
{
    WindowRegistry windows;
    Faults faults;
    TestWindow w(&faults);
    w.push = PushReceiverAdapter::openScreen(&w, &w, ScreenKind::RateList, 0, windows);
    const auto receiver = windows.snapshot()->screens<RateListPushReceiver>(int(ScreenKind::RateList), false).first();

    // A burst from a push thread while the GUI thread is busy elsewhere.
    std::thread([&] {
        for (int i = 1; i <= 300; ++i) {
            receiver->onRateUpdated(rateRow("1", QString::number(i)));
            if (i % 3 == 0)
                receiver->onRateUpdated(rateRow("2", QString::number(i)));
        }
        receiver->onRateUpdated(rateRow("3", QStringLiteral("last")));
    }).join();
    ASSERT_TRUE(waitFor([&] { return w.lastRate.value(QStringLiteral("3")) == u"last"; }, 2000));
    EXPECT_EQ(w.rateTicks, 1);
    EXPECT_EQ(w.rateRows, 3); // one row per pair: the newest
    EXPECT_EQ(w.perRowCalls, 3);
    EXPECT_EQ(w.lastRate.value(QStringLiteral("1")), u"300");
    EXPECT_EQ(w.lastRate.value(QStringLiteral("2")), u"300");

    // The next burst makes the next tick.
    receiver->onRateUpdated(rateRow("1", QStringLiteral("301")));
    ASSERT_TRUE(waitFor([&] { return w.rateTicks == 2; }, 2000));
    EXPECT_EQ(w.lastRate.value(QStringLiteral("1")), u"301");

    // Rates of a closed window wait nowhere and reach nothing.
    receiver->onRateUpdated(rateRow("1", QStringLiteral("302")));
    w.closing = true;
    w.push->close();
    QTest::qWait(3 * PushReceiverAdapter::rateTickMs);
    receiver->onRateUpdated(rateRow("1", QStringLiteral("303")));
    QTest::qWait(3 * PushReceiverAdapter::rateTickMs);
    EXPECT_EQ(w.rateTicks, 2);
    EXPECT_EQ(faults.afterClose.load(), 0);
    EXPECT_EQ(faults.offGuiThread.load(), 0);
}

// A tick hands each pair's newest row once, in the order the pairs first
// came since the tick before, whatever the codes look like: codes of short
// whole numbers (kept by number), one with a leading zero, a long one and
// one of letters are each a pair of their own.
TEST(PushReceiverAdapter, ATickHandsEachPairsNewestRowInTheOrderThePairsCame)
{
    class Ticks : public QWidget, public PushReceiverHooks
    {
    public:
        void onRatesUpdated(const QList<push::RateRow> &rates) override
        {
            QStringList tick;
            for (const push::RateRow &r : rates)
                tick.append(r->symbolCode.value_or(QString()) + u'=' + r->bidRate.value_or(QString()));
            ticks.append(tick.join(u' '));
        }
        QStringList ticks;
    };
    WindowRegistry windows;
    Ticks w;
    const auto adapter = PushReceiverAdapter::openScreen(&w, &w, ScreenKind::RateList, 0, windows);
    const auto receiver = windows.snapshot()->screens<RateListPushReceiver>(int(ScreenKind::RateList), false).first();
    const struct
    {
        QList<std::pair<const char *, const char *>> rates;
        QString tick;
    } bursts[] = {
        {{{"12", "a"}, {"7", "b"}, {"012", "c"}, {"12", "d"}, {"EURJPY", "e"}, {"7", "f"}, {"123456", "g"}, {"0", "h"}},
         QStringLiteral("12=d 7=f 012=c EURJPY=e 123456=g 0=h")},
        // The places of the last tick are free again.
        {{{"123456", "i"}, {"7", "j"}, {"012", "k"}, {"7", "l"}}, QStringLiteral("123456=i 7=l 012=k")},
    };
    for (const auto &burst : bursts) {
        std::thread([&] {
            for (const auto &[code, bid] : burst.rates)
                receiver->onRateUpdated(rateRow(code, QString::fromLatin1(bid)));
        }).join();
        const qsizetype before = w.ticks.size();
        ASSERT_TRUE(waitFor([&] { return w.ticks.size() > before; }));
        EXPECT_EQ(w.ticks.last(), burst.tick);
    }
    adapter->close();
}

TEST(PushReceiverAdapter, AClassThatIsFullOpensNoMoreWindowsUntilOneCloses)
{
    WindowRegistry windows;
    std::vector<std::unique_ptr<TestWindow>> open;
    for (int i = 0; i < 3; ++i) {
        open.push_back(std::make_unique<TestWindow>());
        open.back()->push = PushReceiverAdapter::open(open.back().get(), WindowClass::QuickOrder, windows);
        ASSERT_NE(open.back()->push, nullptr);
    }
    TestWindow fourth;
    EXPECT_EQ(PushReceiverAdapter::open(&fourth, WindowClass::QuickOrder, windows), nullptr);
    // A window destroyed without closing its adapter leaves the registry too.
    open.erase(open.begin());
    EXPECT_NE(fourth.push = PushReceiverAdapter::open(&fourth, WindowClass::QuickOrder, windows), nullptr);
    EXPECT_EQ(windows.snapshot()->count(WindowClass::QuickOrder), 3);
}

// The order-dialog memory saves and shows the order windows opened through
// their adapters: with the window's own answers when it has them, by its
// class otherwise.
TEST(PushReceiverAdapter, TheOrderDialogMemoryListsTheOrderWindowsOfTheRegistry)
{
    class RestorableWindow : public TestWindow, public OrderWindowRestorable
    {
    public:
        qint32 dialogType() const override { return OrderDialogKind::QuickOrderLarge; }
        platform::ObjectPtr orderParamSettingForSave() override { return record; }
        void showWindow(QObject *sender) override { shownOver = sender; }
        platform::ObjectPtr record = QuitSetting::initWithDefault();
        QObject *shownOver = nullptr;
    };
    OrderDialogsSetting::resetForTesting();
    auto plain = std::make_unique<TestWindow>();
    plain->push = PushReceiverAdapter::open(plain.get(), WindowClass::RepeatDesignatedOrder);
    auto own = std::make_unique<RestorableWindow>();
    own->push = PushReceiverAdapter::open(own.get(), WindowClass::QuickOrder);
    auto dialog = std::make_unique<TestWindow>();
    dialog->push = PushReceiverAdapter::open(dialog.get(), WindowClass::CloseOrder);

    const auto listed = OrderDialogsSetting::getListOfOrderDialog();
    ASSERT_EQ(listed.size(), 2); // the settlement dialog is not restored
    EXPECT_EQ(listed.at(0)->dialogType(), OrderDialogKind::RepeatOrder);
    EXPECT_EQ(listed.at(0)->orderParamSettingForSave(), nullptr);
    EXPECT_EQ(listed.at(1)->dialogType(), OrderDialogKind::QuickOrderLarge);
    EXPECT_EQ(listed.at(1)->orderParamSettingForSave(), own->record);
    QObject mainWindow;
    OrderDialogsSetting::showOrderDlgOnWindow(&mainWindow);
    EXPECT_EQ(own->shownOver, &mainWindow);
    EXPECT_TRUE(plain->isVisible());

    // A window that has gone answers nothing, and leaves the list.
    own.reset();
    EXPECT_EQ(listed.at(1)->orderParamSettingForSave(), nullptr);
    EXPECT_EQ(OrderDialogsSetting::getListOfOrderDialog().size(), 1);
    OrderDialogsSetting::resetForTesting();
}

// Windows open and close on the GUI thread while the push dispatch feeds
// them rates, deals and the timers' snapshots from its queues. No hook
// reaches a window once it has begun to close, none runs off the GUI thread,
// the windows that stay open get their rates, and the push queues finish
// their work while the GUI thread does not serve them.
TEST(PushReceiverAdapter, WindowsClosedWhileRatesPourInAreNeverReachedAndBlockNothing)
{
    MarketFixture m;
    WindowRegistry windows;
    PushReceiverRegistry receivers(windows);
    auto calculation = std::make_unique<Calculation>(&m.cache, &m.lookup, &m.services);
    auto manager = std::make_unique<PushManager>(*calculation, &m.cache, &receivers, &m.lookup);
    manager->startTimerUpdateUI();
    Faults faults;

    std::atomic<bool> stop{false};
    std::atomic<bool> paused{false};
    std::atomic<long> pushed{0};
    std::thread feeder([&] {
        int n = 0;
        while (!stop) {
            if (paused) {
                std::this_thread::yield();
                continue;
            }
            ++n;
            const char *code = n % 3 == 0 ? "1" : n % 3 == 1 ? "2" : "3";
            const QString bid = code[0] == '2' ? QStringLiteral("1.1%1").arg(n % 1000, 3, 10, QLatin1Char('0'))
                                               : QStringLiteral("150.%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
            manager->pushHandler(m.rate(code, bid.toLatin1().constData(), "200.000"), false);
            if (n % 1000 == 0) {
                const QByteArray deal = QStringLiteral(R"({"kind":"ORD","ord":[{"id":"%1","s":"1","bs":"1","eq":"1","os":"4"}]})")
                                            .arg(n)
                                            .toUtf8();
                manager->pushHandler(DealtingNotificationData::initWithData(
                                         QJsonDocument::fromJson(deal).object(), &m.lookup),
                                     false);
            }
            ++pushed;
        }
    });

    struct Kind
    {
        WindowClass windowClass;
        std::optional<ScreenKind> screen;
        int count;
    };
    const Kind kinds[] = {
        {WindowClass::Order, std::nullopt, 3},        {WindowClass::ChangeOrder, std::nullopt, 2},
        {WindowClass::QuickOrder, std::nullopt, 3},   {WindowClass::CloseOrder, std::nullopt, 1},
        {WindowClass::PackageCloseOrder, std::nullopt, 1},
        {WindowClass::Screen, ScreenKind::RateList, 2}, {WindowClass::Screen, ScreenKind::RatePanel, 1},
        {WindowClass::Screen, ScreenKind::Chart, 2},    {WindowClass::Screen, ScreenKind::PositionAndOrderList, 1},
    };
    int delivered = 0;
    for (int round = 0; round < 24; ++round) {
        std::vector<TestWindow *> open;
        for (const Kind &k : kinds) {
            for (int i = 0; i < k.count; ++i) {
                auto *w = new TestWindow(&faults);
                w->setAttribute(Qt::WA_DeleteOnClose, round % 2 == 0);
                w->push = k.screen ? PushReceiverAdapter::openScreen(w, w, *k.screen, i % 2, windows)
                                   : PushReceiverAdapter::open(w, k.windowClass, windows);
                ASSERT_NE(w->push, nullptr);
                w->push->setCurrencyPair(QStringLiteral("1"), QStringLiteral("USD/JPY"));
                w->show();
                open.push_back(w);
            }
        }
        // Every window gets its data while it is open (the position list no
        // rates: the timers' refreshes and the deals).
        ASSERT_TRUE(waitFor([&] {
            return std::all_of(open.begin(), open.end(),
                               [](TestWindow *w) { return w->rateTicks > 0 || !w->hooks.isEmpty(); });
        }, 5000)) << "round " << round;

        // Closed in every way a window goes, with the GUI thread serving
        // queued work between the closings.
        for (size_t i = 0; i < open.size(); ++i) {
            TestWindow *w = open[i];
            delivered += w->rateRows;
            switch ((i + round) % 4) {
            case 0: // the close path; goes now or later, as the window is made
                w->close();
                if (!w->testAttribute(Qt::WA_DeleteOnClose))
                    delete w;
                break;
            case 1: // destroyed without a word to its adapter
                w->closing = true;
                delete w;
                break;
            case 2: // closes its adapter, goes later
                w->closing = true;
                w->push->close();
                w->deleteLater();
                break;
            case 3: // hidden, closes its adapter, destroyed a tick later
                w->hide();
                w->closing = true;
                w->push->close();
                QTimer::singleShot(PushReceiverAdapter::rateTickMs, [w] { delete w; });
                break;
            }
            if (i % 3 == 0)
                QCoreApplication::processEvents();
        }

        // The GUI thread serves nothing for a while: the push queues still
        // finish everything queued for the windows that are going.
        if (round % 6 == 5) {
            paused = true;
            auto idle = std::async(std::launch::async, [&] { manager->waitUntilScreenQueuesIdle(); });
            EXPECT_EQ(idle.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "a push queue waits for the GUI thread";
            paused = false;
        }
        QCoreApplication::processEvents();
    }
    QTest::qWait(3 * PushReceiverAdapter::rateTickMs);
    stop = true;
    feeder.join();
    manager->stopTimerUpdateUI();
    manager->waitUntilScreenQueuesIdle();
    QTest::qWait(3 * PushReceiverAdapter::rateTickMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(faults.afterClose.load(), 0);
    EXPECT_EQ(faults.offGuiThread.load(), 0);
    EXPECT_GT(delivered, 0);
    EXPECT_GT(pushed.load(), 0);
    EXPECT_TRUE(windows.snapshot()->entries().empty());
    manager.reset();
}
