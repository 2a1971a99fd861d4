// The history screens' costs. Offscreen:
// - a page: an order history and a dealing history are handed result after
//   result of 100 rows, as a search's hand-over does, and drawn; printed
//   per page: the worker's making of the rows from the records, and the GUI
//   thread's showing of the page (rows into the list, page pop-up, totals,
//   one full repaint), p50, p99 and max;
// - today's dealings: a screen in the fan-out of a push dispatcher takes
//   pushed executions at 200 a second (one a batch) through the real push
//   path (calculation, data cache's dealing list, the screen's queue and
//   push adapter, its refresh on the GUI thread); printed: the share of the
//   time the GUI thread was busy, and the rows listed at the end.
// Goals: a page shown in under 20 ms; today's dealings under a quarter of
// the GUI thread.
//
// "--short" runs 2 s and 50 pages; "--help" says so.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <time.h>

#include "BenchOptions.h"
#include "BenchFixtures.h"
#include "BenchGoals.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "core/WindowRegistry.h"
#include "history/DealingHistoryAutoViewCtrl.h"
#include "history/DealingHistoryViewCtrl.h"
#include "history/HistoryPeriod.h"
#include "history/HistoryRowModels.h"
#include "history/OrderHistoryCtrl.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/SerialQueue.h"
#include "calculation/Calculation.h"
#include "push/cache/DataProvider.h"
#include "push/records/DealtingNotificationData.h"
#include "push/records/EventNotificationPushData.h"
#include "push/records/RatePushData.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"

namespace {

// The session's push dispatch for today's dealings; no service client.
class BenchSession : public SessionServices
{
public:
    // Not owned. It is set to the dispatcher before the session is handed to setSessionServices,
    // so nobody who asks the session finds it null.
    PushManager *push = nullptr;
    PushManager *pushManager() override { return push; }
};

// The screens with their hand-over open to the benchmark.
template <class Screen>
class Open : public Screen
{
public:
    using HistoryListScreen::updateGUI;
};

// Nearest rank over a sorted copy, in nanoseconds in and milliseconds out. The vector is taken by
// value because the caller reads several percentiles from the same samples. With 300 samples p99
// is index 0.99 * 299 + 0.5 = 296, so the three slowest are left out; with the 50 of a short run
// it is index 49, the slowest page itself.
double percentileMs(std::vector<qint64> v, double p)
{
    // Without samples the size minus one below would wrap round, since it is unsigned.
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return double(v[i]) / 1e6;
}

// Makes a date text from a day counted from 0, in months of 28 days, and a second of the day. Day
// 199 is 199 / 28 = 7 and 199 % 28 = 3, so "2026.08.04". Seconds past midnight wrap to hour 00 and
// do not move the date on, so callers may pass any growing count that is not negative.
QString dotted(int day, int second)
{
    return QStringLiteral("2026.%1.%2.%3.%4.%5")
        .arg(1 + day / 28, 2, 10, QLatin1Char('0'))
        .arg(1 + day % 28, 2, 10, QLatin1Char('0'))
        .arg(second / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(second % 60, 2, 10, QLatin1Char('0'));
}

// The record is made from its number alone, so each run shows the same rows. The small cycles (14
// pairs, 5 quantities, 3 order types, 200 days) give neighbouring rows different texts, while the
// id stays distinct for each number.
OrderSearchDtos orderRecord(int n)
{
    OrderSearchDtos r;
    r.orderId = QString::number(4000000 + n);
    r.orderSubId = n % 11 == 5 ? QStringLiteral("2") : QStringLiteral("1");
    r.orderReceivedDate = dotted(n % 200, n * 37);
    r.executeDate = dotted(n % 200, n * 37 + 5);
    r.symbolCode = QString::number(1 + n % 14);
    r.buySellType = n % 2 ? QStringLiteral("1") : QStringLiteral("2");
    r.orderStatus = QStringLiteral("17");
    r.orderQty = QString::number(1 + n % 5);
    // Filled in full: the executed quantity equals the ordered one.
    r.execQty = r.orderQty;
    r.orderType = QString::number(1 + n % 3);
    r.orderPrice = QStringLiteral("150.123");
    r.execPrice = QStringLiteral("150.125");
    r.orderDiv = QStringLiteral("1");
    r.straddle = QStringLiteral("1");
    r.orderExpireType = QStringLiteral("3");
    r.triggerPrice = QString();
    r.correctDetailFlag = QStringLiteral("0");
    return r;
}

// Odd numbers make a settlement and even ones an opening, so a page of 100 holds 50 of each and
// both kinds of row are made and drawn.
ContractSearchDtos contractRecord(int n)
{
    ContractSearchDtos r = ContractSearchDtos::init();
    r.execId = QString::number(8000000 + n);
    // Two neighbours share a position: records 10 and 11 both get 6000005, the opening first and
    // its settlement next.
    r.positionId = QString::number(6000000 + n / 2);
    r.orderId = QString::number(4500000 + n);
    r.orderSubId = QStringLiteral("1");
    r.symbolCode = QString::number(1 + n % 14);
    r.settleType = n % 2 ? QStringLiteral("2") : QStringLiteral("1");
    r.side = n % 3 ? QStringLiteral("1") : QStringLiteral("2");
    r.execQty = QString::number(1 + n % 5);
    r.rate = QStringLiteral("150.123");
    r.newsExecDate = dotted(n % 200, n * 41);
    r.newsExecRate = QStringLiteral("150.123");
    // An opening keeps what init() left in the settlement fields.
    if (n % 2) {
        r.settleExecDate = dotted(n % 200, n * 41 + 3600);
        r.settleExecRate = QStringLiteral("150.456");
        r.pipProfitLoss = QStringLiteral("33.3");
        r.totalProfitLoss = QStringLiteral("-12345");
        r.swapProfitLoss = QStringLiteral("120");
        // The three amounts agree with each other: -12345 and the swap of 120 make -12225.
        r.settleProfitLoss = QStringLiteral("-12225");
    }
    r.channelName = QStringLiteral("PC");
    return r;
}

// Answers the page shown's p99 of the GUI thread's processor time (ms).
template <class Screen, class Make>
double benchPages(const char *name, int pages, Make make)
{
    // One screen takes all the pages in turn, so building it is in no page's time.
    Open<Screen> screen;
    auto condition = std::make_shared<HistorySearchModel>();
    condition->durationEnum = historyperiod::kRange;
    screen.setHistorySearchModel(condition);
    screen.resize(1400, 700);
    screen.show();
    // Handles the events of the first show now; otherwise they could fall into the first page's
    // figures.
    QCoreApplication::processEvents();
    std::vector<qint64> making, showing, painting, showingCpu;
    QElapsedTimer t;
    for (int page = 0; page < pages; ++page) {
        t.start();
        // The rows are made on this thread too, one step after the other, but under a start of the
        // timer of their own, so the worker's share stays out of the page's time.
        HistoryListScreen::SearchOutput out = make(page);
        making.push_back(t.nsecsElapsed());
        // Set after the making was timed and before the timer starts again, so these texts count
        // in neither figure.
        out.totalCount = QStringLiteral("2500");
        out.result.result = QStringLiteral("OK");
        t.start();
        const qint64 cpu = guiThreadCpuNs();
        screen.updateGUI(out);
        // Splits the page's wall time: up to here the hand-over, from here the repaint.
        const qint64 handed = t.nsecsElapsed();
        // repaint() paints before it returns, where update() would only post a request that this
        // loop would leave outside the measured time.
        screen.repaint();
        showing.push_back(t.nsecsElapsed());
        painting.push_back(t.nsecsElapsed() - handed);
        showingCpu.push_back(guiThreadCpuNs() - cpu);
    }
    std::printf("%-16s %6d pages | rows made (worker) p50 %6.2f ms p99 %6.2f ms | page shown (GUI) p50 %6.2f ms "
                "p99 %6.2f ms max %6.2f ms, of it the repaint p50 %6.2f ms; processor time p50 %6.2f ms p99 %6.2f ms\n",
                name, pages, percentileMs(making, 0.5), percentileMs(making, 0.99), percentileMs(showing, 0.5),
                percentileMs(showing, 0.99), percentileMs(showing, 1.0), percentileMs(painting, 0.5),
                percentileMs(showingCpu, 0.5), percentileMs(showingCpu, 0.99));
    std::fflush(stdout);
    // The goal is judged on processor time, because wall time would also count the moments when
    // other programs held the processor.
    return percentileMs(showingCpu, 0.99);
}

// One pushed execution: an opening of one lot.
DealtingNotificationData execution(int n, const MarketConditionLookup *pairs)
{
    // Each number gives another id, so no two pushed executions are the same order.
    QJsonObject order{{QStringLiteral("id"), QString::number(7000000 + n)},
                      {QStringLiteral("v"), QStringLiteral("2")},
                      {QStringLiteral("ids"), QStringLiteral("1")},
                      {QStringLiteral("od"), QStringLiteral("2026.12.27.10.00.00")},
                      {QStringLiteral("ed"), dotted(360, 36000 + n)},
                      {QStringLiteral("s"), QString::number(1 + n % 14)},
                      {QStringLiteral("q"), QStringLiteral("1")},
                      {QStringLiteral("t"), QStringLiteral("1")},
                      {QStringLiteral("dv"), QStringLiteral("1")},
                      {QStringLiteral("bs"), n % 2 ? QStringLiteral("1") : QStringLiteral("2")},
                      {QStringLiteral("oc"), QStringLiteral("1")},
                      {QStringLiteral("os"), QStringLiteral("17")},
                      {QStringLiteral("ep"), QStringLiteral("150.125")},
                      {QStringLiteral("eq"), QStringLiteral("1")},
                      {QStringLiteral("st"), QStringLiteral("1")}};
    // One batch carries one order and no position.
    const QJsonObject line{{QStringLiteral("kind"), QStringLiteral("ORD")},
                           {QStringLiteral("cf"), QStringLiteral("0")},
                           {QStringLiteral("t"), QStringLiteral("2026.12.27.10.00.00")},
                           {QStringLiteral("ord"), QJsonArray{order}},
                           {QStringLiteral("pos"), QJsonArray()}};
    return DealtingNotificationData::initWithData(line, pairs);
}

} // namespace

int main(int argc, char **argv)
{
    bool shortRun = false;
    BenchOptions options("history_screens_bench",
                         "A page of 100 rows shown in the order and dealing histories, and today's dealings\n"
                         "under 200 pushed executions a second.");
    options.flag("--short", &shortRun, "2 s and 50 pages instead of 10 s and 300");
    // A value means the run ends here with that exit code, before any Qt application exists.
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    // Must come before the QApplication, which chooses its platform plugin while it is
    // constructed. It replaces any value the caller's environment had.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = shortRun ? 2 : 10;
    const int pages = shortRun ? 50 : 300;

    DataProvider cache;
    setDataProvider(&cache);
    BenchLookup lookup;
    DataProvider::MarketConditionList pairs;
    // The codes run from "1" to "14", the same range that 1 + n % 14 gives in the record makers:
    // 13 gives "14" and 14 gives "1" again. Change the count in both places, or records name pairs
    // that the lookup does not hold.
    for (int i = 0; i < 14; ++i) {
        auto p = std::make_shared<MarketConditionDtos>();
        p->symbolCode = QString::number(i + 1);
        p->symbolText = QStringLiteral("P%1/JPY").arg(i + 1);
        p->decimalEffectiveDigit = QStringLiteral("3");
        p->lotAmount = QStringLiteral("10000");
        pairs.append(p);
        // The lookup and the cache's list are given the same shared object.
        lookup.add(p);
    }
    setMarketConditionLookup(&lookup);
    cache.setSoftArrMarketConditionServerForCalculating(pairs);

    // ---- A page ----
    // The machine's other work over the pages (a short run judges no time
    // on a loaded machine).
    const MachineWatch pagesMachine;
    // Page 2 makes records 200 to 299, so no record comes twice in a run.
    const double orderPageMs = benchPages<OrderHistoryCtrl>("order history", pages, [](int page) {
        HistoryListScreen::SearchOutput out;
        for (int r = 0; r < 100; ++r)
            out.rows.append(OrderHistoryModel::initWithDto(orderRecord(page * 100 + r)));
        return out;
    });
    const double dealingPageMs = benchPages<DealingHistoryViewCtrl>("dealing history", pages, [](int page) {
        HistoryListScreen::SearchOutput out;
        for (int r = 0; r < 100; ++r)
            out.rows.append(DealingHistoryRowModel::initWithDto(contractRecord(page * 100 + r)));
        // The totals go with the page, the same for each one; here too the parts add up, -526150
        // and 2956 making -523194.
        out.extra = DealingTotal{QStringLiteral("694"), QStringLiteral("-526150"), QStringLiteral("-586.5"),
                                 QStringLiteral("2956"), QStringLiteral("-523194")};
        return out;
    });

    char pagesOn[160];
    std::snprintf(pagesOn, sizeof pagesOn,
                  "the slower screen's p99 over %d pages of the GUI thread's processor time, on the machine that ran "
                  "it (a time)",
                  pages);
    const BenchGoal page{"a page of 100 rows shown (order history, dealing history)", GoalBound::Under, 20, "ms",
                         pagesOn};
    // One figure stands for both screens, the slower one's. The share of the machine's other work
    // is read only after both have run, so it covers the pages of both.
    if (shortRun)
        page.printUnlessLoaded(std::max(orderPageMs, dealingPageMs), pagesMachine.othersShare());
    else
        page.print(std::max(orderPageMs, dealingPageMs));

    // ---- Today's dealings under pushed executions ----
    WindowRegistry::shared().clear();
    // Built over the window registry just emptied, so the screen opened below is the only one in
    // the fan-out.
    PushReceiverRegistry receivers(WindowRegistry::shared());
    BenchServices calculation;
    Calculation dispatchCalculation(&cache, &lookup, &calculation);
    PushManager manager(dispatchCalculation, &cache, &receivers, &lookup);
    PushManager::Services services;
    // There is no server behind the benchmark, so both questions are answered with "nothing".
    services.getAccountInfo = []() -> std::optional<AccountMarginInfoDto> { return std::nullopt; };
    services.getProfitLossSummary = [](bool) -> std::optional<ProfitLossSummaryResultDto> { return std::nullopt; };
    manager.setServices(services);
    BenchSession session;
    session.push = &manager;
    setSessionServices(&session);
    // Declared after the manager and so destroyed before it: its tasks hold a reference to the
    // manager.
    platform::SerialQueue receive(QStringLiteral("Bench.ReceiveOrd"));
    {
        // The inner block ends the screen's life while the manager, the receivers and the session
        // are still there.
        DealingHistoryAutoViewCtrl today;
        today.resize(1400, 700);
        today.openFanOut(DealingHistoryAutoViewCtrl::kScreenType, 0);
        receivers.setSelectedTab(0);
        today.show();
        QCoreApplication::processEvents();
        const int perSecond = 200;
        std::atomic<bool> stop{false};
        std::atomic<int> pushed{0};
        // Feeds from a thread of its own, since this one is the GUI thread being measured. It
        // holds the locals by reference, so it must be joined before the block ends.
        std::thread feeder([&] {
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; !stop.load(); ++n) {
                // Each wake-up is counted from the start, not from the one before, so a late one
                // is caught up and the rate holds: number 200 is due at 1,000,000 microseconds.
                // The qint64 matters from number 2148 on, where the product no longer fits 32
                // bits.
                std::this_thread::sleep_until(start + std::chrono::microseconds(qint64(n) * 1000000 / perSecond));
                // Built here, so the JSON work does not count as the GUI thread's.
                DealtingNotificationData record = execution(n, &lookup);
                // The task owns its copy of the record, and mutable lets it move that copy on; in
                // a const closure the move would turn into another copy.
                receive.async(
                    [&manager, record]() mutable { manager.pushHandler(PushRecord(std::move(record)), false); });
                // Counts what was queued, which may not yet have been handled.
                pushed.fetch_add(1);
            }
        });
        const MachineWatch machine;
        const double share = guiThreadShareOver(seconds);
        // Read at once, so that the draining below is not in it.
        const double othersShare = machine.othersShare();
        // The order of the draining matters: first the feeder ends (it may still queue the one
        // record it was sleeping for), then the receive queue runs empty, then the screen queues,
        // and last the GUI thread handles what they posted. Only then is the row count final; a
        // sync before the join could miss a last record.
        stop.store(true);
        feeder.join();
        receive.sync([] {});
        manager.waitUntilScreenQueuesIdle();
        QCoreApplication::processEvents();
        // Pushed and listed are printed side by side, so that a low share is not mistaken for
        // speed when rows did not arrive.
        std::printf("today's dealings %d executions/s for %d s: %d pushed, %d listed, GUI thread busy %.1f%%\n",
                    perSecond, seconds, pushed.load(), today.contentTable()->rowCount(), share * 100.0);
        std::fflush(stdout);
        char shareOn[160];
        std::snprintf(shareOn, sizeof shareOn,
                      "the GUI thread's processor time over the wall time over %d s, on the machine that ran it (a "
                      "share)",
                      seconds);
        const BenchGoal busy{"today's dealings at 200 executions a second: the GUI thread's share", GoalBound::Under,
                             25, "%", shareOn};
        if (shortRun)
            busy.printUnlessLoaded(share * 100.0, othersShare);
        else
            busy.print(share * 100.0);
        // Closed while the dispatcher and its receivers still exist.
        today.closeScreen();
    }
    // The globals point to locals of this function, so they are cleared before the return destroys
    // those.
    setSessionServices(nullptr);
    WindowRegistry::shared().clear();
    setMarketConditionLookup(nullptr);
    setDataProvider(nullptr);
    return 0;
}
