// The order and position lists under pushed rates. Offscreen, a
// positions-and-orders screen and an order list sit in the fan-out of a push
// dispatcher whose data cache holds N open positions and M open orders (by
// default N = 100, 1,000, 5,000 and 10,000 and M = N up to 1,000, spread
// over 14 pairs; --positions and --orders for one size); rates arrive at
// 200 a second through the real push path (receive queue, push manager and
// calculation, data cache, the screen queues, each screen's push adapter on
// the GUI thread) while the 1.0 s list tick runs. For each size it prints
// the share of the time the GUI thread was busy (its processor time over
// the wall time) and the time of one tick's refresh on the GUI thread, hook
// and the paint of what it made dirty (p50 and max, the thread's processor
// time, so that a loaded machine does not count; a tick that sorted the
// position table anew lays its tables out at once, which they would do
// on a timer of theirs next), of the positions-and-
// orders screen and of the order list, with the records each tick found
// new, and on a line of its own what the tick's read of the data cache
// costs the timers' thread, which hands both screens its copies (a tick's
// p50 from the third tick on and max, the thread's processor time from one
// tick's copies to the next; and the mean over the run, the start of the
// thread and its first ticks in it). That read values the positions the
// rates moved and writes their figures, a moved row that a screen holds in
// the row of two reads before (the first reads after a list is loaded
// copy them): it grows with the rows whose figures changed (--moving 1
// against all pairs moving shows it). Each size
// runs twice in turn, alike: as the screen is (a tick makes the rows in
// view) and, the reference, with every row made at each tick as it was
// (PositionListCtrl::setEveryRowAtTick), and a line gives the two side by
// side. With --sorted each size runs also with the position table sorted
// by the yen profit, descending (a column every rate changes), printed
// beside the unsorted runs. By default
// every pair's rate moves, and so nearly every position's figures at each
// tick; --moving K moves K pairs only. Goal: at 10,000 positions and 1,000
// orders a tick at most 3 ms: the timers' thread's read of the data cache
// for the screens and the slower screen's refresh after it (the p50s added).
//
// See --help for the options.
#include <QApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <thread>
#include <time.h>

#include "BenchFixtures.h"
#include "BenchGoals.h"
#include "BenchOptions.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/WindowRegistry.h"
#include "core/settings/MarketCondition.h"
#include "platform/SerialQueue.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "positions/combined/PositionAndOrderListCtr.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "calculation/Calculation.h"
#include "push/cache/DataProvider.h"
#include "push/records/DealtingNotificationData.h"
#include "push/records/EventNotificationPushData.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/records/RatePushData.h"
#include "positions/common/ListTableView.h"
#include "ui/widgets/TableCustomForRightClick.h"
#include <QTableView>
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/KeyedSortFilterProxy.h"

namespace {

constexpr int kPairs = 14;
// The ticks of the read (from the third on) the goal is judged on at least.
constexpr int kTicksToJudge = 7;

double percentileMs(std::vector<qint64> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return double(v[i]) / 1e6;
}

// The processor time of the thread that carries that name (the first 15
// bytes the system keeps), from the scheduler's own count; -1 when there
// is none.
qint64 threadCpuNs(const char *name)
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    qint64 ns = -1;
    while (const dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        const std::string dir = std::string("/proc/self/task/") + task->d_name;
        char comm[64] = {};
        if (FILE *f = std::fopen((dir + "/comm").c_str(), "r")) {
            if (!std::fgets(comm, sizeof comm, f))
                comm[0] = 0;
            std::fclose(f);
        }
        if (std::strncmp(comm, name, std::min<size_t>(15, std::strlen(name))) != 0)
            continue;
        if (FILE *f = std::fopen((dir + "/schedstat").c_str(), "r")) {
            long long onCpu = 0;
            if (std::fscanf(f, "%lld", &onCpu) == 1)
                ns = onCpu;
            std::fclose(f);
        }
        break;
    }
    closedir(tasks);
    return ns;
}

// The thread of the push dispatch's list and chart timers.
const char *const kTimersThread = "Corvane.updateUIQueue.Push";

// Paints what a hook made dirty in the widget's window, as the window's next
// update request does: the changed cells on screen, nothing else.
void paintPending(QWidget *widget)
{
    QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
}

// How many records of a list are new since the list seen before (by place).
template <class Records>
qint64 newRecords(const Records &now, Records &before)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < now.size(); ++i)
        n += i >= before.size() || before.at(i) != now.at(i);
    before = now;
    return n;
}

// The screens with their tick hooks timed (hook and the paint of what it
// made dirty), and the records each tick found new.
class TimedPositions : public PositionAndOrderListCtr
{
public:
    std::vector<qint64> ticks;
    qint64 changed = 0;
    using PositionAndOrderListCtr::refreshUIWithData;
    // A new order of the position table's rows (a sort) lays its tables out
    // again on a timer of theirs; the tick does it at once, so that the
    // repaint it asks for counts.
    void watchLayout()
    {
        QObject::connect(positionList()->listTable()->proxy(), &QAbstractItemModel::layoutChanged, this,
                         [this] { m_laidOut = true; });
    }
    // The tick hands the screen the timers' thread's copies (it reads
    // nothing of the data cache itself).
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &lists) override
    {
        // The timers' thread's processor time from one tick's copies to the
        // next: its read of the data cache for that tick (nothing else runs
        // there without charts), read before the GUI thread's clock starts.
        const qint64 timers = threadCpuNs(kTimersThread);
        if (m_timersBefore >= 0 && timers >= m_timersBefore)
            timersTicks.push_back(timers - m_timersBefore);
        m_timersBefore = timers;
        const qint64 start = guiThreadCpuNs();
        m_laidOut = false;
        PositionAndOrderListCtr::refreshUIWithData(lists);
        if (m_laidOut) {
            positionList()->listTable()->contentTable()->doItemsLayout();
            positionList()->listTable()->checkboxTable()->doItemsLayout();
        }
        paintPending(this);
        ticks.push_back(guiThreadCpuNs() - start);
        if (lists)
            changed += newRecords(lists->positionList, m_seen);
    }

    // The timers' thread's processor time a tick (from the second tick on).
    std::vector<qint64> timersTicks;
    // The same from the third tick on: the first reads after a list is
    // loaded copy every moved row (the rows a read writes again are those
    // of two reads before, once the screens have let them go).
    std::vector<qint64> steadyTimersTicks() const
    {
        return timersTicks.size() > 1 ? std::vector<qint64>(timersTicks.begin() + 1, timersTicks.end()) : timersTicks;
    }

private:
    push::PositionList m_seen;
    bool m_laidOut = false;
    qint64 m_timersBefore = -1;
};

class TimedOrders : public OrderListViewCtr
{
public:
    std::vector<qint64> ticks;
    qint64 changed = 0;
    using OrderListViewCtr::updateListInScreen;
    void updateListInScreen(const push::OrderList &orders) override
    {
        changed += newRecords(orders, m_seen);
        const qint64 start = guiThreadCpuNs();
        OrderListViewCtr::updateListInScreen(orders);
        paintPending(this);
        ticks.push_back(guiThreadCpuNs() - start);
    }

private:
    push::OrderList m_seen;
};

QString mid(int pair)
{
    return QString::number(100.0 + pair, 'f', 3);
}

DataProvider::PositionList positions(int n, const MarketConditionLookup *lookup)
{
    DataProvider::PositionList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int pair = i % kPairs;
        const QJsonObject o{
            {QStringLiteral("positionId"), QString::number(9000000 + i)},
            {QStringLiteral("symbolCode"), QString::number(pair + 1)},
            {QStringLiteral("side"), i % 2 ? QStringLiteral("1") : QStringLiteral("2")},
            {QStringLiteral("positionQty"), QString::number(1 + i % 5)},
            {QStringLiteral("exitPossibleQty"), QString::number(1 + i % 5)},
            {QStringLiteral("remainLot"), QString::number(1 + i % 5)},
            {QStringLiteral("execPrice"), mid(pair)},
            {QStringLiteral("evaluationPrice"), mid(pair)},
            {QStringLiteral("execDateTime"),
             QStringLiteral("2026.12.27.09.%1.00").arg(i % 60, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("openSwapProfitLoss"), QStringLiteral("12")},
            {QStringLiteral("totalProfitLoss"), QStringLiteral("0")},
            {QStringLiteral("unfixedYenProfitLoss"), QStringLiteral("0")},
            {QStringLiteral("pipProfitLoss"), QStringLiteral("0")},
            {QStringLiteral("positionLockStatus"), i % 7 == 3 ? QStringLiteral("1") : QStringLiteral("2")},
            {QStringLiteral("version"), QStringLiteral("1")}};
        out.append(std::make_shared<PositionSearchDtos>(PositionSearchDtos::fromJson(o, lookup)));
    }
    return out;
}

// Half new limit orders, half settlement limits of the positions.
DataProvider::OrderList orders(int n)
{
    DataProvider::OrderList out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int pair = i % kPairs;
        const bool settle = i % 2 == 1;
        QJsonObject o{{QStringLiteral("orderId"), QString::number(5000000 + i)},
                      {QStringLiteral("orderSubId"), QStringLiteral("1")},
                      {QStringLiteral("version"), QStringLiteral("1")},
                      {QStringLiteral("orderReceivedDate"),
                       QStringLiteral("2026.12.27.09.%1.00").arg(i % 60, 2, 10, QLatin1Char('0'))},
                      {QStringLiteral("symbolCode"), QString::number(pair + 1)},
                      {QStringLiteral("openClose"), settle ? QStringLiteral("2") : QStringLiteral("1")},
                      {QStringLiteral("buySellType"), i % 4 < 2 ? QStringLiteral("1") : QStringLiteral("2")},
                      {QStringLiteral("orderStatus"), QStringLiteral("1")},
                      {QStringLiteral("orderQty"), QString::number(1 + i % 5)},
                      {QStringLiteral("orderType"), QStringLiteral("2")},
                      {QStringLiteral("orderPrice"), QString::number(99.0 + pair, 'f', 3)},
                      {QStringLiteral("orderDiv"), QStringLiteral("1")},
                      {QStringLiteral("orderExpireType"), QStringLiteral("3")},
                      {QStringLiteral("cancelableFlag"), QStringLiteral("1")},
                      {QStringLiteral("correctableFlag"), QStringLiteral("1")}};
        if (settle)
            o.insert(QStringLiteral("positionId"), QString::number(9000000 + i));
        out.append(std::make_shared<OrderSearchDtos>(OrderSearchDtos::fromJson(o)));
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    bool shortRun = false;
    int onlyPositions = 0;
    int orderCount = 0;
    int seconds = 0;
    BenchOptions options("list_screens_bench",
                         "The positions-and-orders screen and the order list, offscreen, under 200 pushed rates a\n"
                         "second with N open positions and orders (by default N = 100, 1,000, 5,000 and 10,000\n"
                         "positions, as many orders up to 1,000); prints the GUI thread's share and the time of\n"
                         "one tick's refresh and repaint of each screen (the GUI thread's processor time).");
    options.flag("--short", &shortRun, "4 s per size instead of 10");
    options.count("--positions", &onlyPositions, 1, 10000, "this many open positions only");
    options.count("--orders", &orderCount, 1, 10000, "open orders (default: as many as positions, at most 1,000)");
    options.count("--seconds", &seconds, 1, 3600, "seconds per size (default: 10, or 4 with --short)");
    int moving = kPairs;
    options.count("--moving", &moving, 1, kPairs,
                  "pairs whose rates move (default: all 14); the others' positions keep their figures");
    bool sortedToo = false;
    options.flag("--sorted", &sortedToo,
                 "each size also with the position table sorted by the yen profit, descending (printed beside)");
    options.note("Goal (a figure, not a test): at 10,000 positions and 1,000 orders a tick at most 3 ms: the\n"
                 "timers' thread's read of the data cache and the slower screen's refresh (p50s added).");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (seconds == 0)
        seconds = shortRun ? 4 : 10;
    const int perSecond = 200;

    DataProvider cache;
    setDataProvider(&cache);
    BenchLookup lookup;
    setMarketConditionLookup(&lookup);
    DataProvider::MarketConditionList pairs;
    DataProvider::StoredMarketConditionList stored;
    DataProvider::RateList rates;
    for (int i = 0; i < kPairs; ++i) {
        auto p = std::make_shared<MarketConditionDtos>();
        p->symbolCode = QString::number(i + 1);
        p->symbolText = QStringLiteral("P%1/JPY").arg(i + 1);
        p->decimalEffectiveDigit = QStringLiteral("3");
        p->lotAmount = QStringLiteral("10000");
        p->symbolSequence = i + 1;
        pairs.append(p);
        lookup.add(p);
        stored.append(MarketCondition::initWithMarketConditionDto(*p));
        auto r = std::make_shared<PriceAndQuotationDtos>();
        r->symbolCode = p->symbolCode;
        r->currpairText = p->symbolText;
        r->bidRate = mid(i);
        r->askRate = r->bidRate;
        r->openPrice = r->bidRate;
        r->highPrice = r->bidRate;
        r->lowPrice = r->bidRate;
        r->previousClosePrice = r->bidRate;
        rates.append(r);
    }
    cache.setSoftArrMarketConditionServerForCalculating(pairs);
    cache.setSoftArrMarketConditionStoredForCalculating(stored);
    cache.setSoftArrRateListForCalculating(rates);

    WindowRegistry::shared().clear();
    PushReceiverRegistry receivers(WindowRegistry::shared());
    BenchServices services;
    Calculation calculation(&cache, &lookup, &services);
    PushManager manager(calculation, &cache, &receivers, &lookup);
    PushManager::Services s;
    s.getAccountInfo = []() -> std::optional<AccountMarginInfoDto> { return std::nullopt; };
    s.getProfitLossSummary = [](bool) -> std::optional<ProfitLossSummaryResultDto> { return std::nullopt; };
    manager.setServices(s);
    platform::SerialQueue receive(QStringLiteral("Bench.Receive"));
    receivers.setSelectedTab(0);

    std::printf("list screens: %d pushed rates/s over %d of %d pairs, %d s per size\n", perSecond, moving, kPairs,
                seconds);
    std::printf("%9s %7s %-9s %-8s %8s %10s | %-39s | %-39s\n", "positions", "orders", "rows made", "order", "rates",
                "gui busy", "positions+orders tick p50/max (new/tick)", "order list tick p50/max (new/tick)");
    std::vector<int> sizes{100, 1000, 5000, 10000};
    if (onlyPositions > 0)
        sizes = {onlyPositions};
    // The goal's figures: the slower screen's tick and the timers' read (p50s).
    double goalTick = -1, goalRead = -1;
    int goalTicks = 0, goalReads = 0;
    std::vector<bool> sortings{false};
    if (sortedToo)
        sortings.push_back(true);
    for (int n : sizes) {
        for (const bool sorted : sortings) {
            double inViewP50 = 0, everyRowP50 = 0;
            for (const bool everyRow : {false, true}) {
                const int orderRows = orderCount > 0 ? orderCount : std::min(n, 1000);
                cache.setSoftArrPositionListForCalculating(positions(n, &lookup));
                cache.setSoftArrOrderListForCalculating(orders(orderRows));
                // As the client does once the lists are read: the calculation learns
                // the pairs of the positions (without it no position's figures move).
                calculation.getDistinctSymbolCode();
                calculation.reCalculatingPositionSummaryFirstLoad();
                TimedPositions combined;
                TimedOrders list;
                combined.ensureLoaded();
                list.ensureLoaded();
                combined.watchLayout();
                // The reference: a tick makes every row anew, as it did.
                combined.positionList()->setEveryRowAtTick(everyRow);
                if (sorted)
                    combined.positionList()->listTable()->columns()->sortBy(QStringLiteral("unfixedYenProfitLoss"),
                                                                            KeyedSortFilterProxy::Descending);
                combined.resize(1400, 700);
                list.resize(1400, 700);
                combined.openFanOut(PositionAndOrderListCtr::kScreenType, 0);
                list.openFanOut(OrderListViewCtr::kScreenType, 0);
                combined.show();
                list.show();
                combined.refreshUI();
                list.updateListInScreen(cache.getSoftArrOrderListForUpdatingUI());
                QCoreApplication::processEvents();
                combined.ticks.clear();
                list.ticks.clear();
                combined.changed = 0;
                list.changed = 0;

                manager.startTimerUpdateUI();
                qint64 timersStart = -1;
                std::atomic<bool> stop{false};
                std::atomic<int> pushed{0};
                std::thread feeder([&] {
                    QRandomGenerator random(7);
                    QList<double> m;
                    for (int i = 0; i < kPairs; ++i)
                        m.append(100.0 + i);
                    const auto start = std::chrono::steady_clock::now();
                    for (int k = 0; !stop.load(); ++k) {
                        std::this_thread::sleep_until(start
                                                      + std::chrono::microseconds(qint64(k) * 1000000 / perSecond));
                        const int i = k % moving;
                        m[i] += (random.bounded(3) - 1) * 0.001;
                        const QString bid = QString::number(m[i], 'f', 3);
                        const QString ask = QString::number(m[i] + 0.003, 'f', 3);
                        RatePushData r = RatePushData::initWithString(
                            QStringLiteral("%1,2026.12.27.10.00.01,%2,%3,1").arg(QString::number(i + 1), ask, bid));
                        r.marketCondition = lookup.byCode.value(QString::number(i + 1));
                        receive.async(
                            [&manager, r]() mutable { manager.pushHandler(PushRecord(std::move(r)), false); });
                        pushed.fetch_add(1);
                    }
                });
                // The timers' thread starts with its first task, at once.
                const double share = guiThreadShareOver(seconds, [&] {
                    QTimer::singleShot(50, [&] { timersStart = threadCpuNs(kTimersThread); });
                });
                const qint64 timersEnd = threadCpuNs(kTimersThread);
                stop.store(true);
                feeder.join();
                receive.sync([] {});
                manager.stopTimerUpdateUI();
                manager.waitUntilScreenQueuesIdle();
                QCoreApplication::processEvents();
                const double tickP50 = std::max(percentileMs(combined.ticks, 0.5), percentileMs(list.ticks, 0.5));
                if (n == 10000 && orderRows == 1000 && !everyRow && !sorted && moving == kPairs) {
                    goalTick = tickP50;
                    goalRead = combined.timersTicks.empty() ? -1 : percentileMs(combined.steadyTimersTicks(), 0.5);
                    goalTicks = int(std::min(combined.ticks.size(), list.ticks.size()));
                    goalReads = int(combined.steadyTimersTicks().size());
                }
                (everyRow ? everyRowP50 : inViewP50) = tickP50;
                const auto perTick = [](qint64 records, size_t ticks) {
                    return ticks ? double(records) / double(ticks) : 0.0;
                };
                std::printf(
                    "%9d %7d %-9s %-8s %8d %9.1f%% | %9.2f ms %9.2f ms (%3zu, %6.0f) | %9.2f ms %9.2f ms (%3zu, %6.0f)\n",
                    n, orderRows, everyRow ? "every" : "in view", sorted ? "profit" : "default", pushed.load(),
                    share * 100.0, percentileMs(combined.ticks, 0.5), percentileMs(combined.ticks, 1.0),
                    combined.ticks.size(), perTick(combined.changed, combined.ticks.size()),
                    percentileMs(list.ticks, 0.5), percentileMs(list.ticks, 1.0), list.ticks.size(),
                    perTick(list.changed, list.ticks.size()));
                // What the tick reads of the data cache for the screens (the lists
                // with the figures the rates left written, the summary, the
                // account), on the timers' thread, which hands the copies over:
                // a tick's p50 and max (from one tick's copies to the next),
                // and the mean over the run.
                if (timersStart >= 0 && timersEnd >= timersStart && !combined.ticks.empty())
                    std::printf("%9s   the tick's read of the data cache (timers' thread, processor time): p50 %.2f ms "
                                "from the third tick on, max %.2f ms a tick (%zu ticks); mean %.2f ms a tick over the "
                                "run\n",
                                "", percentileMs(combined.steadyTimersTicks(), 0.5),
                                percentileMs(combined.timersTicks, 1.0), combined.timersTicks.size(),
                                double(timersEnd - timersStart) / 1e6 / double(combined.ticks.size()));
                std::fflush(stdout);
                combined.closeScreen();
                list.closeScreen();
                QCoreApplication::processEvents();
            }
            if (inViewP50 > 0)
                std::printf(
                    "%9s   the tick in view against every row made (the slower screen's p50, %s order): %.2f ms "
                    "against %.2f ms, %.1f times faster\n",
                    "", sorted ? "profit" : "default", inViewP50, everyRowP50, everyRowP50 / inViewP50);
        }
    }
    const BenchGoal goal{"a tick at 10,000 positions and 1,000 orders, every pair moving: the timers' thread's read of "
                         "the data cache and the slower screen's refresh",
                         GoalBound::AtMost, 3.0, "ms",
                         "the p50s of the two added (the threads' processor time), on the machine that ran it (a "
                         "time)"};
    if (goalTick >= 0 && goalRead >= 0) {
        std::printf("      the read %.2f ms and the slower screen's refresh %.2f ms (p50s of %d and %d ticks)\n",
                    goalRead, goalTick, goalReads, goalTicks);
        // A tick a second: the p50 of a short run's few ticks judges nothing.
        if (goalReads < kTicksToJudge) {
            char why[160];
            std::snprintf(why, sizeof why,
                          "the read's ticks from the third on, %d, are too few to judge a time (%d at least: 10 s or "
                          "more a size)",
                          goalReads, kTicksToJudge);
            goal.printNotJudged(goalRead + goalTick, why);
        } else {
            goal.print(goalRead + goalTick);
        }
    } else {
        goal.printNotMeasured("needs --positions 10000 with 1,000 orders, every pair moving, and a tick read");
    }
    WindowRegistry::shared().clear();
    setMarketConditionLookup(nullptr);
    setDataProvider(nullptr);
    return 0;
}
