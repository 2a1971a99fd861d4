// Pushed "MKT" lines beside the floor of the same lines (the least any
// reader of them must do, below), measured two ways:
// - the whole path: from the text frame the WebSocket hands the push
//   connection to the screens' hooks on the GUI thread. The frames are the
//   service's: each step of its rates one line with the move of every pair
//   (their pieces joined by ';', a line feed at the end), four steps a
//   second of the rates' clock, one every --frame-ms (10 ms, as the client's
//   benchmark runs the service). The line cut from the frame and read, the
//   records queued for the rate receive queue (held back and handed on as
//   the rate pacer does), the pair attached and the prices cut there, the
//   old rate row looked up, the calculation chain (below), the chart
//   alerts, the main window's price-alert check, the rate handed to the
//   screen and window queues and to the real push adapters of the screens
//   (PushReceiverAdapter: the newest row of each pair noted, the pacer's
//   tick armed), and at the tick the rows handed to each screen's hooks on
//   the GUI thread. The screens are opened in the window registry as
//   windows open there: a rate list, a rate panel, three order windows (the
//   first two yen pairs and the first cross, USD/JPY, EUR/JPY and EUR/USD),
//   two charts (USD/JPY 1 minute, EUR/USD 5 minutes, each with 1,000 bars
//   in the bar cache) and the main window. The block time runs from the
//   first frame to the last screen's rows, with the threads working side by
//   side as in the client; "cpu" is the processor time of all threads
//   together, and beside it the GUI thread's and the receive queue's.
//   Not in it (each has a benchmark of its own): the socket, TLS and
//   WebSocket decoding before the frame; what the screens do with the rows
//   on the GUI thread, their tables, flashes and paints (rate_screens_bench);
//   the lists' tick once a second (list_screens_bench); the charts' refresh
//   of their bars, recompute and repaint (chart_pane_bench). The running
//   client's processor time a pushed rate (client_stream_bench) is this
//   path's and theirs; docs/BENCHMARKS.md puts them side by side.
// - the calculation chain alone on the parsed records: rate row, day bar,
//   chart bars, order margins, positions, summary and account.
// Each prints the wall time and the processor time a rate side by side
// (the processor time is the steadier figure on a shared machine), and the
// ratio of each to the floor's least over the run (FloorLeast). The floor:
// the line's rates text found in the frame and copied out of it, split
// into its rates, and each rate's fields converted (the code, the time's
// figures and the sequence number as whole numbers, the prices as
// numbers), with no allocation, on the frames the path reads, on the
// threads that do that part in the path: for the whole path the texts
// found and copied on the GUI thread, which reads the frames, and split
// and converted on the general receive queue's thread
// (floorTextsOfFrames, floorOfTexts); for the chain both on its one thread.
//
// The market: 40 pairs (half quoted in yen, half crosses quoted in USD),
// 1,000 open orders, and 0, 100, 1,000 and 5,000 positions (half in
// crosses). See usage() for the options.
//
// The goals (a verdict each at the end), with the frames handed at once:
// the whole path at 1,000 positions at most 1.5 us a rate and at most 28
// times its floor's least, both on its median round (met only when both
// are); and linear in positions, judged on one path whose data cache holds
// 0, 1,000 and 5,000 positions in turn, block by block
// (runPositionsInTurn).
//
// Instruction counts: valgrind --tool=callgrind --separate-threads=yes with
// "--path --positions N" gives the path's threads apart (the rate receive
// queue "Corvane.PushSe", the screen queues, and the main thread, whose
// frame feeding is inclusive in feedFrames; the floor's halves are
// floorTextsOfFrames and floorOfTexts).
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ctime>
#include <pthread.h>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include "BenchOptions.h"
#include "BenchFixtures.h"
#include "BenchGoals.h"
#include "WebService/MarketConditionLookup.h"
#include "chartmodel/model/ChartModel.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/common/ChartUtils.h"
#include "core/NumberText.h"
#include "core/WindowRegistry.h"
#include "calculation/Calculation.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/records/PushRecord.h"
#include "push/stream/PushService.h"
#include "ui/kit/PushReceiverAdapter.h"
#include "ui/kit/PushReceiverHooks.h"

namespace {

// The goals of the whole path at 1,000 positions, with the frames at once:
// a time a rate, and the same time in units of the floor's least over the
// run. The time was set on the machine of docs/BENCHMARKS.md, where the
// floor's least was 0.057 to 0.120 us a rate over the path's measurements
// in 40 runs: 28 times is the 1.5 us over 0.0536, so there the time
// decides, and the multiple only where the floor runs faster than it did
// there (a faster machine must run the path faster in proportion).
constexpr double kGoalUsPerRate = 1.5;
constexpr double kGoalTimesFloor = 28;

const char *kCurrencies[] = {"USD", "EUR", "GBP", "AUD", "NZD", "CAD", "CHF", "ZAR", "TRY", "MXN",
                             "HKD", "SGD", "NOK", "SEK", "CNH", "PLN", "HUF", "CZK", "DKK", "INR"};

// The n-th currency: the twenty above, then made-up three-letter ones.
QString currency(int n)
{
    if (n < int(std::size(kCurrencies)))
        return QLatin1String(kCurrencies[n]);
    const int k = n - int(std::size(kCurrencies));
    return QStringLiteral("X%1%2").arg(QChar(u'A' + (k / 26) % 26)).arg(QChar(u'A' + k % 26));
}

// The size of the market the benchmark sets up.
struct Shape
{
    int pairs = 40;
    int orders = 1000;
    // Each single order a number of its own; else two single orders share
    // one (two rows of one name).
    bool ownNames = false;
    // Pairs 0 .. yenPairs() - 1 are quoted in yen (pair 0 USD/JPY), the rest
    // are crosses quoted in USD (the first EUR/USD).
    int yenPairs() const { return (pairs + 1) / 2; }
    int crosses() const { return pairs - yenPairs(); }
    bool isYen(int pair) const { return pair < yenPairs(); }
};

struct Market
{
    DataProvider cache;
    BenchLookup lookup;
    BenchServices services;
    std::unique_ptr<Calculation> calc;
    QList<std::shared_ptr<const MarketConditionDtos>> pairs;
    QList<double> mid;
    const Shape shape;

    // With a calculation of its own for the chain alone, or without (the
    // push dispatch brings its own).
    Market(const Shape &marketShape, int positions, bool ownCalculation)
        : shape(marketShape)
    {
        DataProvider::MarketConditionList list;
        DataProvider::RateList rates;
        const int yen = shape.yenPairs();
        for (int i = 0; i < shape.pairs; ++i) {
            auto p = std::make_shared<MarketConditionDtos>();
            p->symbolCode = QString::number(i + 1);
            // The yen pairs, then the crosses quoted in USD (EUR/USD first).
            p->symbolText = i < yen ? QStringLiteral("%1/JPY").arg(currency(i))
                                    : QStringLiteral("%1/USD").arg(currency(i - yen + 1));
            p->decimalEffectiveDigit = i < yen ? QStringLiteral("3") : QStringLiteral("5");
            p->lotAmount = QStringLiteral("10000");
            p->marginRate = QStringLiteral("0.04");
            p->sellMargin = p->buyMargin = QStringLiteral("40000");
            list.append(p);
            pairs.append(p);
            lookup.add(p);
            const double m = i < yen ? 100.0 + i % 100 : 1.0 + (i % 100) / 100.0;
            mid.append(m);
            auto r = std::make_shared<PriceAndQuotationDtos>();
            r->symbolCode = p->symbolCode;
            r->bidRate = formatFixed(i < yen ? 3 : 5, m);
            r->askRate = formatFixed(i < yen ? 3 : 5, m + 0.003);
            r->previousClosePrice = r->bidRate;
            rates.append(r);
        }
        cache.setSoftArrMarketConditionServerForCalculating(list);
        cache.setSoftArrRateListForCalculating(rates);
        for (const auto &r : rates)
            cache.setRateBySymbolCode(*r->symbolCode, r);

        setPositions(positionsOf(positions));

        DataProvider::OrderList orders;
        for (int k = 0; k < shape.orders; ++k) {
            auto o = std::make_shared<OrderSearchDtos>();
            o->orderId = QString::number(1000 + (shape.ownNames && k % 4 >= 2 ? shape.orders + k : k / 2));
            o->orderSubId = k % 4 < 2 ? QString::number(11 + k % 2) : QStringLiteral("1");
            o->symbolCode = pairs[(k / 2) % shape.pairs]->symbolCode;
            o->buySellType = k % 3 ? QStringLiteral("1") : QStringLiteral("2");
            o->orderQty = QStringLiteral("1");
            o->orderType = k % 5 ? QStringLiteral("2") : QStringLiteral("1");
            o->orderPrice = formatFixed(3, mid[(k / 2) % shape.pairs]);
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

    // A list of open positions, half in crosses, and its summary (a row a
    // pair when there are any).
    struct Positions
    {
        DataProvider::PositionList list;
        PositionSummaryDto summary;
    };
    Positions positionsOf(int positions) const
    {
        Positions ps;
        const int yen = shape.yenPairs();
        for (int k = 0; k < positions; ++k) {
            const int pair = k % 2 && shape.crosses() > 0 ? yen + (k / 2) % shape.crosses() : (k / 2) % yen;
            auto p = std::make_shared<PositionSearchDtos>();
            p->positionId = QStringLiteral("P%1").arg(k);
            p->symbolCode = pairs[pair]->symbolCode;
            p->side = k % 3 ? QStringLiteral("1") : QStringLiteral("2");
            p->exitPossibleQty = p->positionQty = QString::number(1 + k % 4);
            p->execPrice = formatFixed(pair < yen ? 3 : 5, mid[pair] - 0.01);
            p->openSwapProfitLoss = QString::number(k % 17);
            ps.list.append(p);
        }
        for (int i = 0; i < shape.pairs && positions > 0; ++i) {
            OtcPositionSummaryDtos row;
            row.symbolCode = pairs[i]->symbolCode;
            row.sellExitPossibleQty = row.buyExitPossibleQty = QStringLiteral("0");
            ps.summary.otcPositionDtos.append(row);
        }
        return ps;
    }
    // The data cache's positions from now on (a calculation that has read
    // the positions before reads them again: prepare).
    void setPositions(const Positions &ps)
    {
        cache.setSoftArrPositionListForCalculating(ps.list);
        cache.setSoftPositionSummaryForCalculating(ps.summary);
    }

    // What the initial load does before the first rate.
    static void prepare(Calculation &calculation)
    {
        calculation.getDistinctSymbolCode();
        calculation.reCalculatingPositionSummaryFirstLoad();
    }
};

// The time text of a frame: the clock of earlier versions (the seconds of
// one hour from 10:00, over again every hour) when firstFrame is negative;
// else four frames a second from 08:00, frame firstFrame + n, so that later
// rounds stay later and the charts' bars move on as they do live.
QString lineTime(int n, int firstFrame)
{
    if (firstFrame < 0)
        return QStringLiteral("2024.01.05.10.%1.%2").arg((n / 60) % 60, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
    const int second = (firstFrame + n) / 4;
    return QStringLiteral("2026.01.13.%1.%2.%3")
        .arg(8 + second / 3600, 2, 10, QLatin1Char('0'))
        .arg((second / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(second % 60, 2, 10, QLatin1Char('0'));
}

// The lines as the service sends them: each step of its rates one "MKT"
// line with the move of every pair, the pieces joined by ';' (count rates
// over count / pairs lines, one at least). The rates are numbered in the
// order they come, from firstFrame's first on (0 when negative).
QList<QByteArray> makeLines(const Market &m, int count, int firstFrame = -1)
{
    const int pairs = m.shape.pairs;
    const int frames = std::max(1, count / pairs);
    QList<QByteArray> lines;
    lines.reserve(frames);
    for (int f = 0; f < frames; ++f) {
        QStringList pieces;
        pieces.reserve(pairs);
        const QString time = lineTime(f, firstFrame);
        for (int i = 0; i < pairs; ++i) {
            const qint64 seq = qint64(std::max(0, firstFrame) + f) * pairs + i;
            const qint64 n = qint64(f) * pairs + i;
            const bool yen = m.shape.isYen(i);
            const int digits = yen ? 3 : 5;
            const double bid = m.mid[i] + double((n * 7 + f) % 13) * (yen ? 0.001 : 0.00001);
            pieces.append(QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(*m.pairs[i]->symbolCode, time, formatFixed(digits, bid + (yen ? 0.003 : 0.00003)),
                                   formatFixed(digits, bid))
                              .arg(seq));
        }
        lines.append(QStringLiteral("{\"kind\":\"MKT\",\"r\":\"%1\"}").arg(pieces.join(u';')).toUtf8());
    }
    return lines;
}

// The rates of the lines.
qsizetype ratesIn(const Market &m, const QList<QByteArray> &lines)
{
    return lines.size() * m.shape.pairs;
}

// What the screens' refresh takes from the data cache.
qint64 readScreens(const Market &m)
{
    return m.cache.getSoftArrPositionListForUpdatingUI().size() + m.cache.getSoftArrOrderListForUpdatingUI().size()
        + m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI().size()
        + (m.cache.getAccountDetailForUpdatingUI() ? 1 : 0);
}

// The floor's readers of a rate's fields: each reads its field from p on
// and leaves p after the separator behind it (',' or ';').
void skipSeparator(const char16_t *&p, const char16_t *end)
{
    if (p < end && (*p == u',' || *p == u';'))
        ++p;
}

// Digits as a whole number; dots between them are passed over (the time
// "2026.01.13.08.00.00" is the number 20260113080000).
qint64 wholeField(const char16_t *&p, const char16_t *end)
{
    qint64 value = 0;
    for (; p < end && ((*p >= u'0' && *p <= u'9') || *p == u'.'); ++p)
        if (*p != u'.')
            value = value * 10 + (*p - u'0');
    skipSeparator(p, end);
    return value;
}

// A price: its digits as a whole number over the power of ten of its
// decimals (one division of two exact numbers: the nearest number).
double priceField(const char16_t *&p, const char16_t *end)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 digits = 0;
    int decimals = -1;
    for (; p < end && ((*p >= u'0' && *p <= u'9') || *p == u'.'); ++p) {
        if (*p == u'.') {
            decimals = 0;
            continue;
        }
        digits = digits * 10 + (*p - u'0');
        if (decimals >= 0)
            ++decimals;
    }
    skipSeparator(p, end);
    return double(digits) / kPowers[std::clamp(decimals, 0, 15)];
}

// The floor the path is measured against: the least any reader of the
// service's lines must do. In each frame the rates text is found (after
// "r":"), copied out of the frame (as a reader that hands the rates to
// another thread does), split into its rates, and each rate's fields
// converted: the code, the time's figures and the sequence number as whole
// numbers, the two prices as numbers. Nothing is allocated once the texts'
// room has grown to a block's, nothing kept. Two halves, so that each can
// run on the thread where the path does that part: the frames' texts found
// and copied on the thread that reads the frames, the rates read on the
// thread that takes them.
struct FloorTexts
{
    // The texts one after another, and where each ends.
    std::vector<char16_t> chars;
    std::vector<size_t> ends;
};

// The first half over frames [from, to): their rates texts into `texts`.
[[gnu::noinline]] void floorTextsOfFrames(const QStringList &frames, qsizetype from, qsizetype to, FloorTexts &texts)
{
    static constexpr char16_t kRates[] = u"\"r\":\"";
    constexpr size_t kRatesSize = std::size(kRates) - 1;
    texts.chars.clear();
    texts.ends.clear();
    for (qsizetype i = from; i < to; ++i) {
        const QString &frame = frames.at(i);
        const char16_t *const begin = reinterpret_cast<const char16_t *>(frame.constData());
        const char16_t *const end = begin + frame.size();
        const char16_t *p = std::search(begin, end, kRates, kRates + kRatesSize);
        if (p == end)
            continue;
        p += kRatesSize;
        const char16_t *const close = std::find(p, end, u'"');
        texts.chars.insert(texts.chars.end(), p, close);
        texts.ends.push_back(texts.chars.size());
    }
}

// The second half: each text split into its rates, each rate's fields
// converted.
[[gnu::noinline]] double floorOfTexts(const FloorTexts &texts)
{
    double sink = 0;
    const char16_t *p = texts.chars.data();
    for (const size_t textEnd : texts.ends) {
        const char16_t *const end = texts.chars.data() + textEnd;
        while (p < end) {
            const qint64 code = wholeField(p, end);
            const qint64 time = wholeField(p, end);
            const double ask = priceField(p, end);
            const double bid = priceField(p, end);
            const qint64 seq = wholeField(p, end);
            sink += ask + bid + double(code ^ time ^ seq);
        }
    }
    return sink;
}

// Both halves over frames [from, to) on the calling thread.
[[gnu::noinline]] double floorOfFrames(const QStringList &frames, qsizetype from, qsizetype to, FloorTexts &texts)
{
    floorTextsOfFrames(frames, from, to, texts);
    return floorOfTexts(texts);
}

// The frames of the lines, as the WebSocket hands them: each with the line
// feed the service ends a line with.
QStringList framesOf(const QList<QByteArray> &lines)
{
    QStringList frames;
    frames.reserve(lines.size());
    for (const QByteArray &line : lines)
        frames.append(QString::fromUtf8(line) + u'\n');
    return frames;
}

// The rates of a line as the push connection reads them.
QList<RatePushData> ratesOfLine(const QByteArray &line)
{
    QList<RatePushData> rates;
    for (PushRecord &record : readPushLine(QString::fromUtf8(line)).records) {
        if (auto *rate = std::get_if<RatePushData>(&record))
            rates.append(std::move(*rate));
    }
    return rates;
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

double threadCpuMicros()
{
    return cpuMicros(CLOCK_THREAD_CPUTIME_ID);
}

// The floor of frames [from, to) on this thread's clock, after an untimed
// pass over them, so that it meets them in memory as the path after it
// does: its processor and wall microseconds.
std::pair<double, double> timeFloor(const QStringList &frames, qsizetype from, qsizetype to, FloorTexts &texts,
                                    double &sink)
{
    sink += floorOfFrames(frames, from, to, texts);
    const double cpu = threadCpuMicros();
    const auto start = std::chrono::steady_clock::now();
    sink += floorOfFrames(frames, from, to, texts);
    const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    return {threadCpuMicros() - cpu, wall};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The least a floor took a rate over all the blocks of a measurement: the
// floor where the machine ran it fastest in the run, timed block by block in
// turn with what it is the floor of. One figure for the whole run, so the
// measurement's own rounds do not move it: a round that meets a slower
// machine is slower against it, never faster (a floor taken round by round
// moved with the round's machine, by more than the path did, and a slower
// path could read fewer times its floor).
struct FloorLeast
{
    double cpuUs = std::numeric_limits<double>::infinity();
    double wallUs = std::numeric_limits<double>::infinity();
    // A block's floor: its processor and wall microseconds over its rates.
    void add(double cpu, double wall, qsizetype rates)
    {
        cpuUs = std::min(cpuUs, cpu / double(rates));
        wallUs = std::min(wallUs, wall / double(rates));
    }
};

// The figures of one measurement over its rounds: per rate the wall and
// processor time of each round, the floor's per round (its median printed
// beside), and the floor's least over the run, which the multiples of the
// floor are taken of.
struct Figures
{
    std::vector<double> wallUs, cpuUs, floorCpuUs;
    FloorLeast floorLeast;
    void add(double wall, double cpu, double floorCpu, qsizetype count)
    {
        wallUs.push_back(wall / double(count));
        cpuUs.push_back(cpu / double(count));
        floorCpuUs.push_back(floorCpu / double(count));
    }
    double cpuPerRate() const { return median(cpuUs); }
    double floorCpuPerRate() const { return median(floorCpuUs); }
    // The rounds' processor time a rate, and the same in units of the
    // floor's least.
    RoundsFigure cpuRounds() const { return RoundsFigure::of(cpuUs); }
    RoundsFigure cpuTimesFloorRounds() const { return cpuRounds().over(floorLeast.cpuUs); }
    void print(const char *what, const Shape &shape, int positions, qsizetype rates, const char *extra) const
    {
        const auto [wallLow, wallHigh] = std::minmax_element(wallUs.begin(), wallUs.end());
        const auto [cpuLow, cpuHigh] = std::minmax_element(cpuUs.begin(), cpuUs.end());
        const double wallFloor = floorLeast.wallUs, cpuFloor = floorLeast.cpuUs;
        std::printf("%-5s  pairs %4d  orders %5d  positions %6d  rates %6lld | wall %7.2f us %6.1fx floor "
                    "(%.1f-%.1fx) | cpu %7.2f us %6.1fx floor (%.1f-%.1fx), the floor's least %.3f us (its rounds' "
                    "median %.3f us)%s\n",
                    what, shape.pairs, shape.orders, positions, (long long)rates, median(wallUs),
                    median(wallUs) / wallFloor, *wallLow / wallFloor, *wallHigh / wallFloor, median(cpuUs),
                    median(cpuUs) / cpuFloor, *cpuLow / cpuFloor, *cpuHigh / cpuFloor, cpuFloor, floorCpuPerRate(),
                    extra);
        std::fflush(stdout);
    }
};

// Mean time of each step of the chain, called one by one as the chain
// calls them (wall time per step; the processor time of them all beside it).
void runSteps(const Shape &shape, int positions, int count)
{
    Market m(shape, positions, true);
    const QList<QByteArray> lines = makeLines(m, count);
    const char *names[] = {"parse", "rate row", "day bar", "chart", "order margins", "positions", "summary", "account"};
    double total[8] = {};
    auto lap = [](std::chrono::steady_clock::time_point &t) {
        const auto now = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(now - t).count();
        t = now;
        return us;
    };
    const double cpuStart = threadCpuMicros();
    const auto wallStart = std::chrono::steady_clock::now();
    for (const QByteArray &line : lines) {
        auto t = std::chrono::steady_clock::now();
        for (RatePushData rate : ratesOfLine(line)) {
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
    const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = threadCpuMicros() - cpuStart;
    const double rates = double(ratesIn(m, lines));
    std::printf("steps  pairs %4d  orders %5d  positions %6d  wall us per rate:", shape.pairs, shape.orders, positions);
    for (int i = 0; i < 8; ++i)
        std::printf("  %s %.2f", names[i], total[i] / rates);
    std::printf(" | all %.2f us wall, %.2f us cpu\n", wall / rates, cpu / rates);
    std::fflush(stdout);
}

// The floor and the whole chain over the same lines, in turn block by
// block, so that both meet the same machine: a shared machine's speed drifts
// by up to twice within seconds, and timing all floors, then all chains,
// would compare two different machines. Later rounds push the same lines
// again after one untimed pass. Every 1,000 rates the screens take their
// copies, as the client's refresh does once a second. The chain runs on
// this thread alone: its processor time is this thread's.
Figures runChain(const Shape &shape, int positions, int count, int rounds)
{
    Market m(shape, positions, true);
    const QList<QByteArray> lines = makeLines(m, count);
    const QStringList frames = framesOf(lines);
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    // Blocks of about 200 rates, the screens' copies every 1,000 or so.
    const qsizetype Block = std::max(1, 200 / shape.pairs);
    const qsizetype ScreenReads = std::max(1, 1000 / shape.pairs);

    Figures figures;
    std::vector<double> perRate;
    qint64 sink = 0;
    double floorSink = 0;
    FloorTexts floorTexts;
    // One untimed pass first: what the chain builds once for a pair (its
    // walks, facts and slots) is built before the rounds.
    for (const QByteArray &line : lines) {
        for (RatePushData rate : ratesOfLine(line)) {
            rate.marketCondition = rate._symbolCode ? m.lookup.byCode.value(*rate._symbolCode) : nullptr;
            if (m.calc->calculatingRateChain(rate, false))
                ++sink;
        }
    }
    readScreens(m);
    for (int round = 0; round < rounds; ++round) {
        double floorCpuUs = 0, chainUs = 0, chainCpuUs = 0;
        for (qsizetype from = 0; from < lines.size(); from += Block) {
            const qsizetype to = std::min(lines.size(), from + Block);
            const auto [floorCpu, floorWall] = timeFloor(frames, from, to, floorTexts, floorSink);
            floorCpuUs += floorCpu;
            figures.floorLeast.add(floorCpu, floorWall, (to - from) * shape.pairs);
            const double cpu = threadCpuMicros();
            for (qsizetype i = from; i < to; ++i) {
                const auto lineStart = Clock::now();
                for (RatePushData rate : ratesOfLine(lines.at(i))) {
                    rate.marketCondition = rate._symbolCode ? m.lookup.byCode.value(*rate._symbolCode) : nullptr;
                    if (m.calc->calculatingRateChain(rate, false))
                        ++sink;
                }
                // The screens take their copies now and then (the texts the
                // chain kept back are written then): counted with the line.
                if (i % ScreenReads == ScreenReads - 1)
                    sink += readScreens(m);
                const double us = micros(Clock::now() - lineStart);
                chainUs += us;
                perRate.push_back(us / shape.pairs);
            }
            chainCpuUs += threadCpuMicros() - cpu;
        }
        figures.add(chainUs, chainCpuUs, floorCpuUs, ratesIn(m, lines));
    }
    std::sort(perRate.begin(), perRate.end());
    char extra[96];
    std::snprintf(extra, sizeof extra, " | a line's wall per rate p50 %.1f us, p99 %.1f us%s",
                  perRate[perRate.size() / 2], perRate[std::min(perRate.size() - 1, perRate.size() * 99 / 100)],
                  sink < 0 || floorSink < 0 ? "!" : "");
    figures.print("chain", shape, positions, ratesIn(m, lines), extra);
    return figures;
}

// ---------------------------------------------------------------------------
// The whole path

// A screen or window as the push layer meets it: its real push adapter
// (PushReceiverAdapter, what the window registry holds and the push threads
// call: the newest row of each pair noted, the pacer's tick armed) over
// hooks that take, at the tick on the GUI thread, the rows handed over and
// note the newest of each pair (the screens' own work with them, their
// tables and paints, is rate_screens_bench's).
class BenchScreen final : public QWidget, public PushReceiverHooks
{
public:
    void onRatesUpdated(const QList<push::RateRow> &rates) override
    {
        for (const push::RateRow &row : rates) {
            if (row && row->symbolCode && row->seq)
                m_newestSeq.insert(*row->symbolCode, row->seq->toLongLong());
            ++m_rows;
        }
    }
    qint64 newestSeq(const QString &code) const { return m_newestSeq.value(code, -1); }
    qint64 rows() const { return m_rows; }

private:
    QHash<QString, qint64> m_newestSeq;
    qint64 m_rows = 0;
};

// The bar cache's series of the charts: 1,000 bars each, the newest open at
// 08:00. Counts its changes as the bar cache does.
class ChartSeries final : public ChartModelFeed
{
public:
    QHash<QString, QList<ChartPocket>> pockets;

    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const override
    {
        std::lock_guard lock(m_mutex);
        return pockets.value(symbolCode);
    }
    std::optional<quint64> seriesChanges() const override { return m_changes.load(std::memory_order_acquire); }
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
        std::lock_guard lock(m_mutex);
        pockets[symbolCode].append(ChartPocket{QString::number(chartType), QString::number(makingType),
                                               QStringLiteral("%1 %2 %3").arg(symbolCode).arg(chartType).arg(makingType),
                                               series});
        m_changes.fetch_add(1, std::memory_order_acq_rel);
    }

private:
    mutable std::mutex m_mutex;
    std::atomic<quint64> m_changes{0};
};

// The push connection, the push dispatch and the receivers over one market.
struct PushPath
{
    // A screen, its adapter and the pairs (by index) whose rates it takes,
    // empty for every pair.
    struct Screen
    {
        std::unique_ptr<BenchScreen> hooks;
        std::shared_ptr<PushReceiverAdapter> adapter;
        QList<int> pairs;
    };

    Market m;
    ChartSeries charts;
    WindowRegistry windows;
    PushReceiverRegistry receivers{windows};
    std::vector<Screen> screens;
    std::unique_ptr<BenchScreen> mainWindow;
    std::shared_ptr<PushReceiverAdapter> mainWindowAdapter;
    std::atomic<qint64> rateChecks{0};
    std::unique_ptr<Calculation> calculation; // outlives the dispatch
    std::unique_ptr<PushManager> manager;
    std::unique_ptr<PushService> service;
    clockid_t receiveClock = -1;

    void addScreen(std::shared_ptr<PushReceiverAdapter> (*open)(PushPath &, BenchScreen *), QList<int> pairs)
    {
        Screen s{std::make_unique<BenchScreen>(), nullptr, std::move(pairs)};
        s.adapter = open(*this, s.hooks.get());
        if (!s.adapter) {
            std::fprintf(stderr, "push_path_bench: a screen could not be opened\n");
            std::exit(1);
        }
        screens.push_back(std::move(s));
    }

    PushPath(const Shape &shape, int positions)
        : m(shape, positions, false)
    {
        // The order windows show USD/JPY, EUR/JPY and EUR/USD; the charts
        // USD/JPY and EUR/USD (those of them the market has). A pair's rate
        // goes to every chart showing that pair, in any tab.
        const int firstCross = shape.crosses() > 0 ? shape.yenPairs() : -1;
        QList<int> orderWindowPairs{0};
        if (shape.yenPairs() > 1)
            orderWindowPairs.append(1);
        QList<int> chartPairs{0};
        if (firstCross >= 0) {
            orderWindowPairs.append(firstCross);
            chartPairs.append(firstCross);
        }
        charts.add(*m.pairs[0]->symbolCode, 2, 5);
        if (firstCross >= 0)
            charts.add(*m.pairs[firstCross]->symbolCode, 3, 4);
        ChartUtils::setBusinessDayListProvider([] { return QStringList{QStringLiteral("2026.01.13")}; });
        ChartFeed::install(&charts);

        addScreen(
            [](PushPath &p, BenchScreen *h) {
                return PushReceiverAdapter::openScreen(h, h, ScreenKind::RateList, 0, p.windows);
            },
            {});
        addScreen(
            [](PushPath &p, BenchScreen *h) {
                return PushReceiverAdapter::openScreen(h, h, ScreenKind::RatePanel, 0, p.windows);
            },
            {});
        for (int pair : chartPairs) {
            addScreen(
                [](PushPath &p, BenchScreen *h) {
                    return PushReceiverAdapter::openScreen(h, h, ScreenKind::Chart, 0, p.windows);
                },
                {pair});
            screens.back().adapter->setCurrencyPair(*m.pairs[pair]->symbolCode, *m.pairs[pair]->symbolText);
        }
        for (int pair : orderWindowPairs) {
            addScreen([](PushPath &p,
                         BenchScreen *h) { return PushReceiverAdapter::open(h, h, WindowClass::Order, p.windows); },
                      {pair});
            screens.back().adapter->setCurrencyPair(*m.pairs[pair]->symbolCode, *m.pairs[pair]->symbolText);
        }
        // The main window's price-alert check runs on the rate receive
        // queue (with no alert set, as after a fresh login, it looks and
        // returns): counted.
        mainWindow = std::make_unique<BenchScreen>();
        mainWindowAdapter =
            PushReceiverAdapter::open(mainWindow.get(), mainWindow.get(), WindowClass::MainWindow, windows);
        mainWindowAdapter->setRateCheck(
            [this](const push::RateRow &, const push::RateRow &) { rateChecks.fetch_add(1, std::memory_order_relaxed); });
        receivers.setReceiver<MainWindowPushReceiver>(mainWindowAdapter);

        calculation = std::make_unique<Calculation>(&m.cache, &m.lookup, &m.services);
        manager = std::make_unique<PushManager>(*calculation, &m.cache, &receivers, &m.lookup);
        Market::prepare(*calculation);
        service = std::make_unique<PushService>(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service->startWithFrameSource(manager->handler());
        // (The queue keeps its one thread while it stands.)
        service->runOnGeneralReceiveQueue([this] {
            if (pthread_getcpuclockid(pthread_self(), &receiveClock) != 0)
                receiveClock = -1;
        });
        if (receiveClock == -1) {
            std::fprintf(stderr, "push_path_bench: the receive queue's clock cannot be read\n");
            std::exit(1);
        }
    }
    // The processor time of the general receive queue's thread.
    double receiveCpuMicros() const { return cpuMicros(receiveClock); }
    ~PushPath()
    {
        service.reset(); // its receive queues end first
        manager.reset();
        for (Screen &s : screens)
            s.adapter->close();
        mainWindowAdapter->close();
        ChartFeed::install(nullptr);
        ChartUtils::setBusinessDayListProvider({});
    }

    // Whether every screen has been handed the newest rate of each of its
    // pairs (the rate numbered `lastSeq` of the last pair).
    bool delivered(qint64 lastSeq) const
    {
        const qsizetype pairs = m.shape.pairs;
        for (const Screen &s : screens) {
            const auto check = [&](int pair) {
                return s.hooks->newestSeq(*m.pairs[pair]->symbolCode) >= lastSeq - (pairs - 1 - pair);
            };
            if (s.pairs.isEmpty()) {
                for (int pair = 0; pair < pairs; ++pair)
                    if (!check(pair))
                        return false;
            } else {
                for (int pair : s.pairs)
                    if (!check(pair))
                        return false;
            }
        }
        return true;
    }

    // Hands over frames [from, to) as the WebSocket does (the GUI thread
    // reads them) and runs the GUI thread's event loop, as the client's
    // does, until the pacer's tick has handed every screen the newest rate
    // of its pairs: the rows of the last frame, numbered up to `lastSeq`.
    // With frameMs above 0 a frame comes every frameMs milliseconds, as the
    // service sends them (the event loop runs between), else all at once.
    [[gnu::noinline]] void feedFrames(const QStringList &frames, qsizetype from, qsizetype to, qint64 lastSeq,
                                      int frameMs)
    {
        QEventLoop loop;
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        qsizetype next = from;
        if (frameMs > 0) {
            QObject::connect(&pace, &QTimer::timeout, &loop, [&] {
                if (next < to)
                    service->receiveFrame(frames.at(next++));
            });
            service->receiveFrame(frames.at(next++));
            pace.start(frameMs);
        } else {
            for (; next < to; ++next)
                service->receiveFrame(frames.at(next));
        }
        // A screen that never gets its rates is a fault of the path: the
        // bench stops with a message, never hangs.
        QDeadlineTimer deadline(std::chrono::seconds(60) + std::chrono::milliseconds(qint64(frameMs) * (to - from)));
        QTimer wake;
        wake.start(100);
        while (next < to || !delivered(lastSeq)) {
            if (deadline.hasExpired()) {
                std::fprintf(stderr, "push_path_bench: the screens did not get the rates within 60 s\n");
                std::exit(1);
            }
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
};

// The floor of frames [from, to) on the path's threads, each half after an
// untimed pass of it on its own thread, so that both threads meet the
// frames and texts in memory as the path after it does: the texts found
// and copied on this thread (the GUI thread, which reads the frames), then
// handed to the general receive queue, whose thread splits and converts
// them, as the path's rates go; each half on its thread's clock (the
// hand-over's wakes, 30 to 110 us each, are left out: they moved the floor
// by half from run to run).
struct FloorTime
{
    // The timed passes: both threads' processor time, each thread's, and
    // the wall time of it all.
    double cpu = 0;
    double gui = 0;
    double receive = 0;
    double wall = 0;
};

FloorTime timeFloorOnPath(PushPath &path, const QStringList &frames, qsizetype from, qsizetype to, FloorTexts &texts,
                          double &sink)
{
    FloorTime time;
    const auto start = std::chrono::steady_clock::now();
    // Each half twice in a row on its thread, the second timed: a thread
    // that slept between the two may wake on another processor, whose
    // caches hold nothing of the frames.
    floorTextsOfFrames(frames, from, to, texts);
    const double gui = threadCpuMicros();
    floorTextsOfFrames(frames, from, to, texts);
    time.gui = threadCpuMicros() - gui;
    path.service->runOnGeneralReceiveQueue([&] {
        sink += floorOfTexts(texts);
        const double receive = threadCpuMicros();
        sink += floorOfTexts(texts);
        time.receive = threadCpuMicros() - receive;
    });
    time.wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    time.cpu = time.gui + time.receive;
    return time;
}

// A block of frames [from, to) timed as the goals are: the floor beside it
// first (timeFloorOnPath), then the path from the first frame until the
// screens have the last rates and the screen queues are idle again (what
// they still have to do then is the path's as well), with the screens'
// read of the data cache when `read`, on the process's clock (every thread)
// and, apart, on the GUI thread's and the general receive queue's.
struct BlockTime
{
    FloorTime floor;
    double wall = 0;
    double cpu = 0;
    double gui = 0;
    double receive = 0;
};

BlockTime timeBlock(PushPath &path, const QStringList &frames, qsizetype from, qsizetype to, qint64 lastSeq,
                    int frameMs, bool read, FloorTexts &texts, double &floorSink, qint64 &sink)
{
    BlockTime time;
    time.floor = timeFloorOnPath(path, frames, from, to, texts, floorSink);
    const double cpu = processCpuMicros();
    const double gui = threadCpuMicros();
    const double receive = path.receiveCpuMicros();
    const auto start = std::chrono::steady_clock::now();
    path.feedFrames(frames, from, to, lastSeq, frameMs);
    if (read)
        sink += readScreens(path.m);
    time.wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    path.manager->waitUntilScreenQueuesIdle();
    time.cpu = processCpuMicros() - cpu;
    time.gui = threadCpuMicros() - gui;
    time.receive = path.receiveCpuMicros() - receive;
    return time;
}

// The floor and the whole path over the same frames, in turn block by
// block (timeBlock). Each round pushes new lines (later times and numbers,
// same prices) after one untimed pass; a block that passes a multiple of
// 1,000 rates (every block of 2,000) has the screens' lists take their copies,
// counted with the path. The frames of a block come at the service's pace
// (frameMs apart; the pacer gathers the screens' rates over its tick as in
// the client) and the block ends when the pacer's tick has handed the
// screens its last rates: its wall time is that pace and wait, no work
// (the wall figure of the path says how long a rate took to reach the
// screens, not what it cost).
Figures runPath(const Shape &shape, int positions, int count, int rounds, int frameMs)
{
    PushPath path(shape, positions);
    // Blocks of about 2,000 rates (a block waits for a tick).
    const qsizetype Block = std::max(1, 2000 / shape.pairs);
    const qsizetype ScreenReads = std::max(1, 1000 / shape.pairs);
    const int framesPerRound = std::max(1, count / shape.pairs);

    Figures figures;
    // The path's two first stages and the floor's halves apart, per rate:
    // the GUI thread (the connection's frame handling and the adapters'
    // deliveries at the tick) and the general receive queue.
    std::vector<double> guiCpuUs, receiveCpuUs, floorGuiCpuUs, floorReceiveCpuUs;
    qint64 sink = 0;
    double floorSink = 0;
    FloorTexts floorTexts;
    qsizetype rateCount = 0;
    for (int round = 0; round <= rounds; ++round) {
        const int firstFrame = round * framesPerRound;
        const QList<QByteArray> lines = makeLines(path.m, count, firstFrame);
        rateCount = ratesIn(path.m, lines);
        const QStringList frames = framesOf(lines);
        const auto lastSeq = [&](qsizetype to) { return qint64(firstFrame + to) * shape.pairs - 1; };
        if (round == 0) { // the untimed pass
            path.feedFrames(frames, 0, frames.size(), lastSeq(frames.size()), 0);
            sink += readScreens(path.m);
            path.manager->waitUntilScreenQueuesIdle();
            continue;
        }
        BlockTime sum;
        for (qsizetype from = 0; from < lines.size(); from += Block) {
            const qsizetype to = std::min(lines.size(), from + Block);
            const BlockTime block = timeBlock(path, frames, from, to, lastSeq(to), frameMs,
                                              to / ScreenReads != from / ScreenReads, floorTexts, floorSink, sink);
            figures.floorLeast.add(block.floor.cpu, block.floor.wall, (to - from) * shape.pairs);
            sum.floor.cpu += block.floor.cpu;
            sum.floor.gui += block.floor.gui;
            sum.floor.receive += block.floor.receive;
            sum.wall += block.wall;
            sum.cpu += block.cpu;
            sum.gui += block.gui;
            sum.receive += block.receive;
        }
        const double rates = double(rateCount);
        figures.add(sum.wall, sum.cpu, sum.floor.cpu, rateCount);
        guiCpuUs.push_back(sum.gui / rates);
        receiveCpuUs.push_back(sum.receive / rates);
        floorGuiCpuUs.push_back(sum.floor.gui / rates);
        floorReceiveCpuUs.push_back(sum.floor.receive / rates);
    }
    qint64 rows = 0;
    for (const PushPath::Screen &s : path.screens)
        rows += s.hooks->rows();
    char extra[320];
    const double gui = median(guiCpuUs);
    const double receive = median(receiveCpuUs);
    std::snprintf(
        extra, sizeof extra,
        " | cpu: GUI thread %.2f us, receive queue %.2f us, the rest %.2f us; the floor's GUI thread %.3f us, "
        "receive queue %.3f us | rows handed to the screens %.2f a rate%s",
        gui, receive, figures.cpuPerRate() - gui - receive, median(floorGuiCpuUs), median(floorReceiveCpuUs),
        double(rows) / double(rateCount * (rounds + 1)), sink < 0 || floorSink < 0 ? "!" : "");
    figures.print("path", shape, positions, rateCount, extra);
    return figures;
}

// The linear goal's measurement: one path whose data cache holds 0, 1,000
// and 5,000 open positions in turn, block by block, so that the three sizes
// meet the same threads and the same minute (runs of their own, one after
// the other, met different machines and told nothing). At each change of
// size the calculation reads the positions again and two untimed blocks
// run, each with the screens' read (the first reads after a list is loaded
// copy the rows); then a block of the same rates at every size is timed
// beside its floor,
// the screens' read of the data cache in it. Rounds go round the sizes, each
// starting at the next size. The per-rate figures of each size are the
// medians of its blocks; answers them by size, the rounds' own in order.
std::map<int, std::vector<double>> runPositionsInTurn(const Shape &shape, const std::vector<int> &sizes, int rounds)
{
    PushPath path(shape, 0);
    std::map<int, Market::Positions> lists;
    for (const int positions : sizes)
        lists.emplace(positions, path.m.positionsOf(positions));
    const qsizetype Block = std::max(1, 2000 / shape.pairs);
    std::map<int, std::vector<double>> cpuUs;
    qint64 sink = 0;
    double floorSink = 0;
    FloorTexts floorTexts;
    int firstFrame = 0;
    const auto block = [&](bool timed, int positions) {
        const QList<QByteArray> lines = makeLines(path.m, int(Block * shape.pairs), firstFrame);
        const QStringList frames = framesOf(lines);
        const qint64 lastSeq = qint64(firstFrame + frames.size()) * shape.pairs - 1;
        firstFrame += int(frames.size());
        const BlockTime time = timeBlock(path, frames, 0, frames.size(), lastSeq, 0, true, floorTexts, floorSink, sink);
        if (timed)
            cpuUs[positions].push_back(time.cpu / double(ratesIn(path.m, lines)));
    };
    for (int round = 0; round <= rounds; ++round) {
        for (size_t k = 0; k < sizes.size(); ++k) {
            const int positions = sizes[(k + size_t(round)) % sizes.size()];
            path.m.setPositions(lists.at(positions));
            Market::prepare(*path.calculation);
            // Two reads after the list is loaded (the rows a read writes
            // again are those of two reads before), then the timed block.
            block(false, positions);
            block(false, positions);
            block(round > 0, positions); // round 0: all untimed
        }
    }
    if (sink < 0 || floorSink < 0)
        std::printf("!\n");
    return cpuUs;
}

} // namespace

int main(int argc, char **argv)
{
    bool brief = false;
    bool steps = false;
    bool pathOnly = false;
    bool chainOnly = false;
    int onlyPositions = -1;
    Shape shape;
    BenchOptions options("push_path_bench",
                         "Times pushed rate lines through the push path against the floor of the same lines\n"
                         "(split into their rates, each rate's fields converted), and prints wall and processor\n"
                         "time per rate side by side.");
    options.flag("--path", &pathOnly, "the whole path only (frame to the windows' calls)");
    options.flag("--chain", &chainOnly, "the calculation chain only (on one thread)");
    options.flag("--steps", &steps, "the mean time of each step of the chain instead");
    options.count("--positions", &onlyPositions, 0, 10'000'000,
                  "N open positions only (default: 0, 100, 1000 and 5000 in turn)");
    options.count("--pairs", &shape.pairs, 1, 10'000, "currency pairs, half of them quoted in yen");
    options.count("--orders", &shape.orders, 0, 10'000'000, "open orders");
    options.flag("--own-names", &shape.ownNames,
                 "each single order a number of its own (by default two share one: rows of one name)");
    options.flag("--short", &brief, "fewer lines and rounds: a few seconds");
    int frameMs = 10;
    options.count("--frame-ms", &frameMs, 0, 1000,
                  "the path: a frame every N ms, as the service sends them (0: each block's frames at once)");
    options.note("Goals (figures, not tests), with the frames handed at once (measured so for the goals\n"
                 "whatever --frame-ms): at 1,000 positions and 1,000 orders the whole path at most 1.5 us a\n"
                 "rate and at most 28 times the least its floor took in the run, met only when both are; and\n"
                 "linear in positions: what 1,000 positions more add a rate from 1,000 to 5,000 at most twice\n"
                 "what they add from 0 to 1,000, the three held in turn by one path. --short judges them on\n"
                 "fewer rounds, the path's time not while other work keeps the machine busy; a verdict the\n"
                 "rounds do not agree on is printed as not judged.");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    if (pathOnly && chainOnly) {
        std::fprintf(stderr, "push_path_bench: --path and --chain exclude each other\n");
        return 2;
    }
    const bool chain = !pathOnly;
    const bool path = !chainOnly;
    int qtArgc = 1;
    // The screens' adapters guard widgets: offscreen, never shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(qtArgc, argv);
    const std::vector<int> sizes =
        onlyPositions >= 0 ? std::vector<int>{onlyPositions} : std::vector<int>{0, 100, 1000, 5000};
    const int rounds = brief ? 3 : 5;
    std::printf("push path: %d pairs, %d orders; per rate the wall and processor (cpu) time, and each as a multiple "
                "of the floor of the same lines: their rates texts copied out, split into their rates and each "
                "rate's fields converted, on the threads that do it in the path (the median round, the range of the "
                "rounds)\n",
                shape.pairs, shape.orders);
    if (path && !steps)
        std::printf("path: the service's lines (every pair's move in one, %s) from the frame to the screens' push "
                    "adapters and their rows at the pacer's tick; not in it: socket, TLS and WebSocket decoding, the "
                    "screens' tables and paints (rate_screens_bench), the lists' tick (list_screens_bench), the "
                    "charts' refresh (chart_pane_bench)\n",
                    frameMs > 0 ? QByteArray("one every " + QByteArray::number(frameMs) + " ms").constData()
                                : "each block's at once");
    const bool goalShape = shape.pairs == 40 && shape.orders == 1000 && !shape.ownNames;
    // The goals' runs: the frames handed at once, the same rates a round at
    // every size (blocks of 2,000), enough rounds for the ratio to agree
    // from run to run.
    const int goalCount = brief ? 8000 : 20000;
    const int goalRounds = brief ? 5 : 7;
    // The runs at once by positions, those of the sizes' run among them
    // when it was the goals' kind.
    std::map<int, Figures> atOnce;
    for (const int positions : sizes) {
        const int count = brief ? 2000 : positions >= 5000 && frameMs > 0 ? 5000 : 20000;
        if (steps) {
            runSteps(shape, positions, count);
            continue;
        }
        if (chain)
            runChain(shape, positions, count, rounds);
        if (path) {
            const Figures f = runPath(shape, positions, count, rounds, frameMs);
            if (frameMs == 0 && count == goalCount && rounds == goalRounds)
                atOnce.emplace(positions, f);
        }
    }
    if (steps)
        return 0;
    const char *const why = !path ? "--chain"
        : !goalShape              ? "another market than 40 pairs and 1,000 orders"
                                  : "--positions";
    // Two goals of one figure, the path's processor time a rate, met only
    // when both are: against a time set on the machine of the project's
    // figures, and against the floor's least over the run, which follows a
    // faster or slower machine, not the path's own rounds. In a run both
    // keep the rounds in the order of their time (the floor is one figure);
    // from run to run, on that machine the time decides (kGoalTimesFloor).
    const BenchGoal perRate{
        "the whole path at 1,000 positions and 1,000 orders, frames at once", GoalBound::AtMost, kGoalUsPerRate,
        "us a rate",
        "the median round's processor time a rate (every thread), a time of the machine that runs it: set on an AMD "
        "EPYC (family 25) virtual machine of 15 processors; not judged when the middle half of the rounds lies on "
        "both sides of the limit; the path's goal is met when this and the next are"};
    const BenchGoal timesFloor{
        "the same path in units of its floor", GoalBound::AtMost, kGoalTimesFloor, "times the floor",
        "the median round's processor time a rate over the least a rate of the floor's blocks in the run: the same "
        "frames' rates texts found and copied on the GUI thread and split and converted on the general receive "
        "queue's thread, each half on its thread's clock, warm, block by block in turn with the path; not judged "
        "when the middle half of the rounds lies on both sides of the limit"};
    const BenchGoal linear{"linear in positions: what 1,000 positions more add to the whole path a rate from 1,000 to "
                           "5,000, to what they add from 0 to 1,000, frames at once",
                           GoalBound::AtMost, 2, "times",
                           "the medians of the processor time a rate (every thread) at 0, 1,000 and 5,000 positions "
                           "held in turn by one path, block by block (a gain from 0 to 1,000 under 0.05 us taken as "
                           "0.05 us); not judged when the two halves of its rounds disagree"};
    const bool ratioRun = path && goalShape && (onlyPositions < 0 || onlyPositions == 1000);
    const bool linearRun = path && goalShape && onlyPositions < 0;
    if (ratioRun) {
        std::printf("path with the frames at once, for the goals:\n");
        // A short run judges neither on a machine that other work kept busy
        // (both are the path's time: the floor's least does not follow the
        // load of the path's rounds).
        const MachineWatch watch;
        const Figures at1000 = atOnce.count(1000) ? atOnce.at(1000) : runPath(shape, 1000, goalCount, goalRounds, 0);
        const double othersShare = brief ? watch.othersShare() : -1;
        std::printf("      beside it: the path %.2f us a rate (processor time, every thread; the median of %zu "
                    "rounds), the floor's least %.3f us (the median of its rounds %.3f us)",
                    at1000.cpuPerRate(), at1000.cpuUs.size(), at1000.floorLeast.cpuUs, at1000.floorCpuPerRate());
        if (othersShare >= 0)
            std::printf("; other work kept %.0f %% of the %d processors busy", othersShare * 100,
                        MachineWatch::processors());
        std::printf("\n");
        perRate.printRounds(at1000.cpuRounds(), othersShare);
        timesFloor.printRounds(at1000.cpuTimesFloorRounds(), othersShare);
    } else {
        perRate.printNotMeasured(why);
        timesFloor.printNotMeasured(why);
    }
    if (linearRun) {
        const std::vector<int> linearSizes{0, 1000, 5000};
        const std::map<int, std::vector<double>> bySize = runPositionsInTurn(shape, linearSizes, goalRounds * 2);
        // The figure of the rounds [from, to) of each size.
        const auto linearity = [&](size_t from, size_t to, bool say) {
            const auto at = [&](int positions) {
                const std::vector<double> &all = bySize.at(positions);
                return median(std::vector<double>(all.begin() + qsizetype(from), all.begin() + qsizetype(to)));
            };
            const double at0 = at(0), at1000 = at(1000), at5000 = at(5000);
            const double ratio = (at5000 - at1000) / 4 / std::max(0.05, at1000 - at0);
            if (say)
                std::printf("      positions in turn, %zu rounds: %.2f us a rate at 0 positions, %.2f at 1,000, %.2f "
                            "at 5,000\n",
                            to - from, at0, at1000, at5000);
            return ratio;
        };
        const size_t n = bySize.at(0).size();
        const double whole = linearity(0, n, true);
        const double first = linearity(0, n / 2, false), second = linearity(n / 2, n, false);
        if (linear.metBy(first) == linear.metBy(second)) {
            linear.print(whole);
        } else {
            char halves[160];
            std::snprintf(halves, sizeof halves, "the two halves of its rounds disagree, %.2f and %.2f times", first,
                          second);
            linear.printNotJudged(whole, halves);
        }
    } else {
        linear.printNotMeasured(why);
    }
    return 0;
}
