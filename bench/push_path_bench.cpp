// Pushed "MKT" lines beside the bare JSON parse of the same lines, measured
// two ways:
// - the whole path: from the text frame the WebSocket hands the push
//   connection (one line a frame) to the last call of the windows that take
//   the rate: the line cut from the frame and parsed, the record queued for
//   the rate receive queue, the pair attached and the prices cut there, the
//   old rate row looked up, the calculation chain (below), the chart alerts,
//   the rate handed to the screen and window queues, and their calls. The
//   receivers only count, and are opened in the window registry as windows
//   open there: a rate list, a rate panel, three order windows (USD/JPY,
//   EUR/JPY, EUR/USD), two charts (USD/JPY 1 minute, EUR/USD 5 minutes, each
//   with 1,000 bars in the bar cache) and the main window's alert check. The
//   block time runs from the first frame to the last receiver call, with the
//   threads working side by side as in the client; "cpu" is the time of all
//   threads together.
// - the calculation chain alone on the parsed records: rate row, day bar,
//   chart bars, order margins, positions, summary and account (the figure of
//   earlier versions of this benchmark, on the same lines as then).
// 40 pairs (half quoted in yen), 1,000 open orders, and 0, 100, 1,000 and
// 5,000 positions (half in crosses). "--short" runs a few seconds;
// "--positions N" runs one of the four sizes only; "--steps" prints the
// mean time of each step of the chain instead; "--path" or "--chain" runs
// that measurement only.
//
// Instruction counts: valgrind --tool=callgrind --separate-threads=yes with
// "--path --positions N" gives the path's threads apart (the rate receive
// queue "Corvane.PushSe", the screen queues, and the main thread, whose
// frame feeding is inclusive in feedFrames; the bare parse is parseLines).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <numeric>
#include "WebService/MarketConditionLookup.h"
#include "chart/ChartModel.h"
#include "chart/ChartTime.h"
#include "chart/ChartUtils.h"
#include "core/NumberText.h"
#include "core/WindowRegistry.h"
#include "push/Calculation.h"
#include "push/PushManager.h"
#include "push/PushReceiverRegistry.h"
#include "push/PushService.h"

namespace {

const char *kCurrencies[] = {"USD", "EUR", "GBP", "AUD", "NZD", "CAD", "CHF", "ZAR", "TRY", "MXN",
                             "HKD", "SGD", "NOK", "SEK", "CNH", "PLN", "HUF", "CZK", "DKK", "INR"};

// As the service client looks pairs up: a hash under a lock.
class BenchLookup : public MarketConditionLookup
{
public:
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> byCode, byText;
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &c) const override
    {
        std::lock_guard lock(m_mutex);
        return byCode.value(c);
    }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &t) const override
    {
        std::lock_guard lock(m_mutex);
        return byText.value(t);
    }

private:
    mutable std::mutex m_mutex;
};

class BenchServices : public CalculationServices
{
public:
    int currencyPairMarginCalculationSystem() const override { return 2; }
    double currencyPairAlertRatio() const override { return 1.0; }
    double currencyPairLossCutRatio() const override { return 0.5; }
    void playDealSound() override {}
};

struct Market
{
    DataProvider cache;
    BenchLookup lookup;
    BenchServices services;
    std::unique_ptr<Calculation> calc;
    QList<std::shared_ptr<const MarketConditionDtos>> pairs;
    QList<double> mid;

    // With a calculation of its own for the chain alone, or without (the
    // push dispatch brings its own).
    Market(int positions, bool ownCalculation)
    {
        DataProvider::MarketConditionList list;
        DataProvider::RateList rates;
        for (int i = 0; i < 40; ++i) {
            auto p = std::make_shared<MarketConditionDtos>();
            p->symbolCode = QString::number(i + 1);
            // 20 yen pairs, then 20 crosses quoted in USD (EUR/USD style).
            p->symbolText = i < 20 ? QStringLiteral("%1/JPY").arg(QLatin1String(kCurrencies[i]))
                                   : QStringLiteral("%1/USD").arg(QLatin1String(kCurrencies[i - 19 > 19 ? 19 : i - 19]));
            if (i == 20)
                p->symbolText = QStringLiteral("EUR/USD");
            p->decimalEffectiveDigit = i < 20 ? QStringLiteral("3") : QStringLiteral("5");
            p->lotAmount = QStringLiteral("10000");
            p->marginRate = QStringLiteral("0.04");
            p->sellMargin = p->buyMargin = QStringLiteral("40000");
            list.append(p);
            pairs.append(p);
            lookup.byCode.insert(*p->symbolCode, p);
            lookup.byText.insert(*p->symbolText, p);
            const double m = i < 20 ? 100.0 + i : 1.0 + i / 100.0;
            mid.append(m);
            auto r = std::make_shared<PriceAndQuotationDtos>();
            r->symbolCode = p->symbolCode;
            r->bidRate = formatFixed(i < 20 ? 3 : 5, m);
            r->askRate = formatFixed(i < 20 ? 3 : 5, m + 0.003);
            r->previousClosePrice = r->bidRate;
            rates.append(r);
        }
        cache.setSoftArrMarketConditionServerForCalculating(list);
        cache.setSoftArrRateListForCalculating(rates);
        for (const auto &r : rates)
            cache.setRateBySymbolCode(*r->symbolCode, r);

        DataProvider::PositionList ps;
        PositionSummaryDto summary;
        for (int k = 0; k < positions; ++k) {
            const int pair = k % 2 ? 20 + (k / 2) % 20 : (k / 2) % 20;
            auto p = std::make_shared<PositionSearchDtos>();
            p->positionId = QStringLiteral("P%1").arg(k);
            p->symbolCode = pairs[pair]->symbolCode;
            p->side = k % 3 ? QStringLiteral("1") : QStringLiteral("2");
            p->exitPossibleQty = p->positionQty = QString::number(1 + k % 4);
            p->execPrice = formatFixed(pair < 20 ? 3 : 5, mid[pair] - 0.01);
            p->openSwapProfitLoss = QString::number(k % 17);
            ps.append(p);
        }
        for (int i = 0; i < 40 && positions > 0; ++i) {
            OtcPositionSummaryDtos row;
            row.symbolCode = pairs[i]->symbolCode;
            row.sellExitPossibleQty = row.buyExitPossibleQty = QStringLiteral("0");
            summary.otcPositionDtos.append(row);
        }
        cache.setSoftArrPositionListForCalculating(ps);
        cache.setSoftPositionSummaryForCalculating(summary);

        DataProvider::OrderList orders;
        for (int k = 0; k < 1000; ++k) {
            auto o = std::make_shared<OrderSearchDtos>();
            o->orderId = QString::number(1000 + k / 2);
            o->orderSubId = k % 4 < 2 ? QString::number(11 + k % 2) : QStringLiteral("1");
            o->symbolCode = pairs[(k / 2) % 40]->symbolCode;
            o->buySellType = k % 3 ? QStringLiteral("1") : QStringLiteral("2");
            o->orderQty = QStringLiteral("1");
            o->orderType = k % 5 ? QStringLiteral("2") : QStringLiteral("1");
            o->orderPrice = formatFixed(3, mid[(k / 2) % 40]);
            o->orderStatus = QStringLiteral("3");
            o->orderDiv = QStringLiteral("1");
            orders.append(o);
        }
        cache.setSoftArrOrderListForCalculating(orders);
        AccountMarginInfoDto account;
        account.cashAmount = QStringLiteral("10000000");
        account.paymentScheduledAmount = QStringLiteral("0");
        cache.setAccountDetailForCalculating(account);

        if (ownCalculation) {
            calc = std::make_unique<Calculation>(&cache, &lookup, &services);
            prepare(*calc);
        }
    }

    // What the initial load does before the first rate.
    static void prepare(Calculation &calculation)
    {
        calculation.getDistinctSymbolCode();
        calculation.reCalculatingPositionSummaryFirstLoad();
    }
};

// The time text of a line: the clock of earlier versions (the seconds of
// one hour from 10:00, over again every hour) when firstRate is negative;
// else four rates a second from 08:00, rate firstRate + n, so that later
// rounds stay later and the charts' bars move on as they do live.
QString lineTime(int n, int firstRate)
{
    if (firstRate < 0)
        return QStringLiteral("2024.01.05.10.%1.%2").arg((n / 60) % 60, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
    const int second = (firstRate + n) / 4;
    return QStringLiteral("2026.01.13.%1.%2.%3")
        .arg(8 + second / 3600, 2, 10, QLatin1Char('0'))
        .arg((second / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(second % 60, 2, 10, QLatin1Char('0'));
}

QList<QByteArray> makeLines(const Market &m, int count, int firstRate = -1)
{
    QList<QByteArray> lines;
    for (int n = 0; n < count; ++n) {
        const int i = n % 40;
        const int digits = i < 20 ? 3 : 5;
        const double bid = m.mid[i] + ((n * 7) % 13) * (i < 20 ? 0.001 : 0.00001);
        const QString piece = QStringLiteral("%1,%2,%3,%4,%5")
                                  .arg(*m.pairs[i]->symbolCode, lineTime(n, firstRate),
                                       formatFixed(digits, bid + (i < 20 ? 0.003 : 0.00003)), formatFixed(digits, bid))
                                  .arg(n);
        lines.append(QStringLiteral("{\"kind\":\"MKT\",\"r\":\"%1\"}").arg(piece).toUtf8());
    }
    return lines;
}

// What the screens' refresh takes from the data cache.
qint64 readScreens(const Market &m)
{
    return m.cache.getSoftArrPositionListForUpdatingUI().size() + m.cache.getSoftArrOrderListForUpdatingUI().size()
        + m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI().size()
        + (m.cache.getAccountDetailForUpdatingUI() ? 1 : 0);
}

// Mean time of each step of the chain, called one by one as the chain calls them.
void runSteps(int positions, int count)
{
    Market m(positions, true);
    const QList<QByteArray> lines = makeLines(m, count);
    const char *names[] = {"parse", "rate row", "day bar", "chart", "order margins", "positions", "summary", "account"};
    double total[8] = {};
    auto lap = [](std::chrono::steady_clock::time_point &t) {
        const auto now = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(now - t).count();
        t = now;
        return us;
    };
    for (const QByteArray &line : lines) {
        auto t = std::chrono::steady_clock::now();
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        for (RatePushData rate : RatePushData::listFromLine(object)) {
            rate.marketCondition = rate._symbolCode ? m.lookup.byCode.value(*rate._symbolCode) : nullptr;
            total[0] += lap(t);
            platform::Locker locker(m.calc->calculationLock());
            const auto row = m.calc->calculatingRatePushForRateData(rate);
            total[1] += lap(t);
            m.calc->updateOHCL(rate);
            total[2] += lap(t);
            m.calc->calculatingRatePushForChart(row);
            total[3] += lap(t);
            m.calc->calculatingRatePushForOrderList(rate);
            total[4] += lap(t);
            m.calc->calculatingRatePushForPositionList(rate);
            total[5] += lap(t);
            m.calc->calculatingRatePushForPositionSummary(rate);
            total[6] += lap(t);
            m.calc->calculatingRatePushForMargin(&rate);
            total[7] += lap(t);
        }
    }
    std::printf("positions %5d  mean us per rate:", positions);
    for (int i = 0; i < 8; ++i)
        std::printf("  %s %.2f", names[i], total[i] / count);
    std::printf("\n");
}

// The bare parse and the whole chain over the same lines, in turn block by
// block, so that both meet the same machine: a shared machine's speed drifts
// by up to twice within seconds, and timing all parses, then all chains,
// would compare two different machines. Later rounds push the same lines
// again after one untimed pass; the round with the median ratio is printed. Every 1,000 lines the
// screens take their copies, as the client's refresh does once a second.
void runChain(int positions, int count, int rounds)
{
    Market m(positions, true);
    const QList<QByteArray> lines = makeLines(m, count);
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    constexpr qsizetype Block = 200;
    constexpr qsizetype ScreenReads = 1000;

    struct Round
    {
        double parseUs = 0;
        double chainUs = 0;
        std::vector<double> perRate;
        double ratio() const { return chainUs / parseUs; }
    };
    std::vector<Round> done;
    qint64 sink = 0;
    // One untimed pass first: what the chain builds once for a pair (its
    // walks, facts and slots) is built before the rounds.
    for (const QByteArray &line : lines) {
        for (RatePushData rate : RatePushData::listFromLine(QJsonDocument::fromJson(line).object())) {
            rate.marketCondition = rate._symbolCode ? m.lookup.byCode.value(*rate._symbolCode) : nullptr;
            if (m.calc->calculatingRateChain(rate, false))
                ++sink;
        }
    }
    readScreens(m);
    for (int round = 0; round < rounds; ++round) {
        Round r;
        r.perRate.reserve(size_t(lines.size()));
        for (qsizetype from = 0; from < lines.size(); from += Block) {
            const qsizetype to = std::min(lines.size(), from + Block);
            const auto start = Clock::now();
            for (qsizetype i = from; i < to; ++i)
                sink += QJsonDocument::fromJson(lines.at(i)).object().size();
            r.parseUs += micros(Clock::now() - start);
            for (qsizetype i = from; i < to; ++i) {
                const auto lineStart = Clock::now();
                const QJsonObject object = QJsonDocument::fromJson(lines.at(i)).object();
                for (RatePushData rate : RatePushData::listFromLine(object)) {
                    rate.marketCondition = rate._symbolCode ? m.lookup.byCode.value(*rate._symbolCode) : nullptr;
                    if (m.calc->calculatingRateChain(rate, false))
                        ++sink;
                }
                // The screens take their copies now and then (the texts the
                // chain kept back are written then): counted with the line.
                if (i % ScreenReads == ScreenReads - 1)
                    sink += readScreens(m);
                r.perRate.push_back(micros(Clock::now() - lineStart));
            }
        }
        r.chainUs = std::accumulate(r.perRate.begin(), r.perRate.end(), 0.0);
        done.push_back(std::move(r));
    }
    std::sort(done.begin(), done.end(), [](const Round &a, const Round &b) { return a.ratio() < b.ratio(); });
    Round &median = done[done.size() / 2];
    std::vector<double> &perRate = median.perRate;
    std::sort(perRate.begin(), perRate.end());
    const double p50 = perRate[perRate.size() / 2];
    const double p99 = perRate[std::min(perRate.size() - 1, perRate.size() * 99 / 100)];
    std::printf("positions %5d  orders 1000  lines %6d | parse only %9.0f lines/s | chain only %8.0f lines/s  "
                "(%.1fx parse; rounds %.1f-%.1fx)  mean %6.1f us  p50 %7.1f us  p99 %7.1f us%s\n",
                positions, count, count / (median.parseUs / 1e6), count / (median.chainUs / 1e6), median.ratio(),
                done.front().ratio(), done.back().ratio(), median.chainUs / count, p50, p99, sink < 0 ? "!" : "");
}


// ---------------------------------------------------------------------------
// The whole path

// Where the main thread waits until every receiver has had its calls.
class CallWait
{
public:
    void reached()
    {
        std::lock_guard lock(m_mutex);
        m_reached.notify_all();
    }
    // A receiver that never gets its calls is a fault of the path (or of
    // the counts expected here): the bench stops with a message, never hangs.
    template <class Done>
    void wait(Done done)
    {
        std::unique_lock lock(m_mutex);
        if (!m_reached.wait_for(lock, std::chrono::seconds(60), done)) {
            std::fprintf(stderr, "push_path_bench: the receivers did not get the calls expected within 60 s\n");
            std::exit(1);
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_reached;
};

// The calls of one receiver, on a cache line of its own (receivers on other
// threads never share one counter); the receiver that reaches the total the
// main thread waits for wakes it.
class alignas(64) CallTally
{
public:
    explicit CallTally(CallWait &wait) : m_wait(wait) {}
    void add()
    {
        if (m_calls.fetch_add(1) + 1 == m_target.load())
            m_wait.reached();
    }
    void expect(qint64 total) { m_target = total; }
    bool reached() const { return m_calls.load() >= m_target.load(); }

private:
    std::atomic<qint64> m_calls{0};
    std::atomic<qint64> m_target{0};
    CallWait &m_wait;
};

template <class R>
class CountingRateScreen final : public R
{
public:
    explicit CountingRateScreen(CallTally &tally) : m_tally(tally) {}
    void onRateUpdated(const push::RateRow &) override { m_tally.add(); }

private:
    CallTally &m_tally;
};

class CountingChart final : public ChartPushReceiver
{
public:
    CountingChart(CallTally &tally, const QString &symbolCode) : m_tally(tally), m_symbolCode(symbolCode) {}
    void onRateUpdated(const push::RateRow &) override { m_tally.add(); }
    void redrawWithNewData(const QString &) override {}
    void refreshUI() override {}
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &) override {}
    bool checkScreenIsMatchCurrency(const QString &symbolCode) const override { return symbolCode == m_symbolCode; }

private:
    CallTally &m_tally;
    const QString m_symbolCode;
};

class CountingOrderWindow final : public OrderWindowPushReceiver
{
public:
    CountingOrderWindow(CallTally &tally, const QString &pairText) : m_tally(tally), m_pairText(pairText) {}
    QString currencyPairShown() const override { return m_pairText; }
    void updateRate(const push::RateRow &) override { m_tally.add(); }

private:
    CallTally &m_tally;
    const QString m_pairText;
};

class CountingMainWindow final : public MainWindowPushReceiver
{
public:
    explicit CountingMainWindow(CallTally &tally) : m_tally(tally) {}
    void refreshMainWinUI(const push::AccountFigures &) override {}
    void checkChartAlert(const push::RateRow &, const push::RateRow &) override { m_tally.add(); }

private:
    CallTally &m_tally;
};

// The bar cache's series of the charts: 1,000 bars each, the newest open at 08:00.
class ChartSeries final : public ChartModelFeed
{
public:
    QHash<QString, QList<ChartPocket>> pockets;

    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const override
    {
        std::lock_guard lock(m_mutex);
        return pockets.value(symbolCode);
    }
    void add(const QString &symbolCode, int chartType, int makingType)
    {
        const ChartTime start = *chartTimeFromServerText(QStringLiteral("2026.01.13.08.00.00"));
        auto series = std::make_shared<ChartSavedData>();
        const double length = ChartUtils::getRecentIntervalFromAshi(chartType);
        for (int i = 0; i < 1000; ++i) {
            CandleData bar(100.10, 100.30, 100.20, 100.25, start - length * i);
            bar.dateMax = bar.date + length;
            bar.fakeFixedFlag = i == 0 ? 0 : 1;
            series->dataArrayChart.append(bar);
        }
        pockets[symbolCode].append(ChartPocket{QString::number(chartType), QString::number(makingType),
                                               QStringLiteral("%1 %2 %3").arg(symbolCode).arg(chartType).arg(makingType),
                                               series});
    }

private:
    mutable std::mutex m_mutex;
};

// The thread of the rate receive queue (and of the execution queue, idle here).
const QByteArray kReceiveQueue = QByteArrayLiteral("Corvane.PushService");

// The push connection, the push dispatch and the receivers over one market.
struct PushPath
{
    // A receiver's tally and the calls it expects so far; pairs: the pairs
    // (by index) whose rates it takes, empty for every pair.
    struct Taker
    {
        std::unique_ptr<CallTally> tally;
        QList<int> pairs;
        qint64 expected = 0;
    };

    Market m;
    ChartSeries charts;
    WindowRegistry windows;
    PushReceiverRegistry receivers{windows};
    CallWait wait;
    std::vector<Taker> takers;
    std::unique_ptr<PushManager> manager;
    std::unique_ptr<PushService> service;

    CallTally &taker(QList<int> pairs)
    {
        takers.push_back(Taker{std::make_unique<CallTally>(wait), std::move(pairs)});
        return *takers.back().tally;
    }

    explicit PushPath(int positions) : m(positions, false)
    {
        // The order windows show USD/JPY, EUR/JPY and EUR/USD; the charts
        // USD/JPY and EUR/USD. A pair's rate goes to every chart showing
        // that pair, in any tab.
        const QList<int> orderWindowPairs{0, 1, 20};
        const QList<int> chartPairs{0, 20};
        charts.add(*m.pairs[0]->symbolCode, 2, 5);
        charts.add(*m.pairs[20]->symbolCode, 3, 4);
        ChartUtils::setBusinessDayListProvider([] { return QStringList{QStringLiteral("2026.01.13")}; });
        ChartFeed::install(&charts);

        windows.openScreen<RateListPushReceiver>(int(ScreenKind::RateList), 0,
                                                 std::make_shared<CountingRateScreen<RateListPushReceiver>>(taker({})));
        windows.openScreen<RatePanelPushReceiver>(int(ScreenKind::RatePanel), 0,
                                                  std::make_shared<CountingRateScreen<RatePanelPushReceiver>>(taker({})));
        for (int pair : chartPairs)
            windows.openScreen<ChartPushReceiver>(int(ScreenKind::Chart), 0,
                                                  std::make_shared<CountingChart>(taker({pair}), *m.pairs[pair]->symbolCode));
        for (int pair : orderWindowPairs)
            windows.open<OrderWindowPushReceiver>(WindowClass::Order,
                                                  std::make_shared<CountingOrderWindow>(taker({pair}), *m.pairs[pair]->symbolText));
        receivers.setReceiver<MainWindowPushReceiver>(std::make_shared<CountingMainWindow>(taker({})));

        manager = std::make_unique<PushManager>(&m.cache, &receivers, &m.lookup, &m.services);
        Market::prepare(manager->calculator());
        service = std::make_unique<PushService>(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service->startWithFrameSource(manager->handler());
    }
    ~PushPath()
    {
        service.reset(); // its receive queues end first
        manager.reset();
        ChartFeed::install(nullptr);
        ChartUtils::setBusinessDayListProvider({});
    }

    // Hands over frames [from, to) of the round as the WebSocket does and
    // waits for the last receiver call they make. Line 0 of the first round
    // is the stream's first record, held back and replayed: it makes none.
    [[gnu::noinline]] void feedFrames(const QStringList &frames, qsizetype from, qsizetype to, bool first)
    {
        for (qsizetype i = from; i < to; ++i) {
            service->receiveFrame(frames.at(i));
            if (first && i == 0)
                continue;
            const int pair = int(i % 40);
            for (Taker &t : takers)
                if (t.pairs.isEmpty() || t.pairs.contains(pair))
                    ++t.expected;
        }
        for (Taker &t : takers)
            t.tally->expect(t.expected);
        wait.wait([this] {
            return std::all_of(takers.cbegin(), takers.cend(), [](const Taker &t) { return t.tally->reached(); });
        });
    }
};

[[gnu::noinline]] qint64 parseLines(const QList<QByteArray> &lines, qsizetype from, qsizetype to)
{
    qint64 sink = 0;
    for (qsizetype i = from; i < to; ++i)
        sink += QJsonDocument::fromJson(lines.at(i)).object().size();
    return sink;
}

double cpuMicros(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double processCpuMicros()
{
    return cpuMicros(CLOCK_PROCESS_CPUTIME_ID);
}

// The time on the processor of the threads whose name starts so (the system
// keeps 15 bytes of a name), from /proc.
double threadsCpuMicros(const QByteArray &namePrefix)
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(namePrefix.left(15)))
            continue;
        QFile schedstat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toDouble() / 1e3; // nanoseconds on the processor
    }
    return total;
}

// The bare parse and the whole path over the same lines, in turn block by
// block as for the chain. Each round pushes new lines (later times, same
// prices) after one untimed pass; every 1,000 lines the screens take their
// copies, counted with the path. The round with the median ratio is printed.
void runPath(int positions, int count, int rounds)
{
    PushPath path(positions);
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    constexpr qsizetype Block = 200;
    constexpr qsizetype ScreenReads = 1000;

    struct Round
    {
        double parseUs = 0, pathUs = 0, parseCpuUs = 0, pathCpuUs = 0;
        // The two stages apart: the connection's frame handling on this
        // (the GUI) thread, and the rate receive queue.
        double guiCpuUs = 0, receiveCpuUs = 0;
        double ratio() const { return pathUs / parseUs; }
        double cpuRatio() const { return pathCpuUs / parseCpuUs; }
    };
    std::vector<Round> done;
    qint64 sink = 0;
    for (int round = 0; round <= rounds; ++round) {
        const QList<QByteArray> lines = makeLines(path.m, count, round * count);
        QStringList frames;
        frames.reserve(lines.size());
        for (const QByteArray &line : lines)
            frames.append(QString::fromUtf8(line));
        if (round == 0) { // the untimed pass
            path.feedFrames(frames, 0, frames.size(), true);
            sink += readScreens(path.m);
            continue;
        }
        Round r;
        const double receiveBefore = threadsCpuMicros(kReceiveQueue);
        for (qsizetype from = 0; from < lines.size(); from += Block) {
            const qsizetype to = std::min(lines.size(), from + Block);
            auto cpu = processCpuMicros();
            auto start = Clock::now();
            sink += parseLines(lines, from, to);
            r.parseUs += micros(Clock::now() - start);
            r.parseCpuUs += processCpuMicros() - cpu;

            cpu = processCpuMicros();
            const double gui = cpuMicros(CLOCK_THREAD_CPUTIME_ID);
            start = Clock::now();
            path.feedFrames(frames, from, to, false);
            if (to % ScreenReads == 0)
                sink += readScreens(path.m);
            r.pathUs += micros(Clock::now() - start);
            r.guiCpuUs += cpuMicros(CLOCK_THREAD_CPUTIME_ID) - gui;
            r.pathCpuUs += processCpuMicros() - cpu;
        }
        r.receiveCpuUs = threadsCpuMicros(kReceiveQueue) - receiveBefore;
        done.push_back(r);
    }
    std::sort(done.begin(), done.end(), [](const Round &a, const Round &b) { return a.ratio() < b.ratio(); });
    const Round &median = done[done.size() / 2];
    std::vector<double> cpuRatios;
    for (const Round &r : done)
        cpuRatios.push_back(r.cpuRatio());
    std::sort(cpuRatios.begin(), cpuRatios.end());
    std::printf("positions %5d  orders 1000  lines %6d | parse only %9.0f lines/s | whole path %8.0f lines/s  "
                "(%.1fx parse; rounds %.1f-%.1fx)  mean %6.1f us  cpu %6.1f us (%.1fx parse cpu; rounds %.1f-%.1fx; "
                "GUI thread %.1f us, receive queue %.1f us)%s\n",
                positions, count, count / (median.parseUs / 1e6), count / (median.pathUs / 1e6), median.ratio(),
                done.front().ratio(), done.back().ratio(), median.pathUs / count, median.pathCpuUs / count,
                median.cpuRatio(), cpuRatios.front(), cpuRatios.back(), median.guiCpuUs / count,
                median.receiveCpuUs / count, sink < 0 ? "!" : "");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool brief = false;
    bool steps = false;
    bool chain = true;
    bool path = true;
    int only = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            brief = true;
        else if (std::strcmp(argv[i], "--steps") == 0)
            steps = true;
        else if (std::strcmp(argv[i], "--path") == 0)
            chain = false;
        else if (std::strcmp(argv[i], "--chain") == 0)
            path = false;
        else if (std::strcmp(argv[i], "--positions") == 0 && i + 1 < argc)
            only = std::atoi(argv[++i]);
    }
    for (const int positions : {0, 100, 1000, 5000}) {
        if (only >= 0 && positions != only)
            continue;
        int count = brief ? 2000 : 20000;
        if (positions >= 5000)
            count /= 4;
        if (steps) {
            runSteps(positions, count);
            continue;
        }
        if (chain)
            runChain(positions, count, brief ? 3 : 5);
        if (path)
            runPath(positions, count, brief ? 3 : 5);
    }
    return 0;
}
