// Pushed "MKT" lines through parse, data cache, rate row, position valuation,
// position summary and account margin, beside the bare JSON parse of the same
// lines. 40 pairs (half quoted in yen), 1,000 open orders, and 0, 100, 1,000
// and 5,000 positions (half in crosses). "--short" runs a few seconds;
// "--positions N" runs one of the four sizes only; "--steps" prints the
// mean time of each step instead.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include "WebService/MarketConditionLookup.h"
#include "core/NumberText.h"
#include "push/Calculation.h"

namespace {

const char *kCurrencies[] = {"USD", "EUR", "GBP", "AUD", "NZD", "CAD", "CHF", "ZAR", "TRY", "MXN",
                             "HKD", "SGD", "NOK", "SEK", "CNH", "PLN", "HUF", "CZK", "DKK", "INR"};

class BenchLookup : public MarketConditionLookup
{
public:
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> byCode, byText;
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &c) const override { return byCode.value(c); }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &t) const override { return byText.value(t); }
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

    explicit Market(int positions)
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

        calc = std::make_unique<Calculation>(&cache, &lookup, &services);
        calc->getDistinctSymbolCode();
        calc->reCalculatingPositionSummaryFirstLoad();
    }
};

QList<QByteArray> makeLines(const Market &m, int count)
{
    QList<QByteArray> lines;
    for (int n = 0; n < count; ++n) {
        const int i = n % 40;
        const int digits = i < 20 ? 3 : 5;
        const double bid = m.mid[i] + ((n * 7) % 13) * (i < 20 ? 0.001 : 0.00001);
        const QString piece = QStringLiteral("%1,2024.01.05.10.%2.%3,%4,%5,%6")
                                  .arg(*m.pairs[i]->symbolCode)
                                  .arg((n / 60) % 60, 2, 10, QLatin1Char('0'))
                                  .arg(n % 60, 2, 10, QLatin1Char('0'))
                                  .arg(formatFixed(digits, bid + (i < 20 ? 0.003 : 0.00003)), formatFixed(digits, bid))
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
    Market m(positions);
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
void run(int positions, int count, int rounds)
{
    Market m(positions);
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
    std::printf("positions %5d  orders 1000  lines %6d | parse only %9.0f lines/s | whole chain %8.0f lines/s  "
                "(%.1fx parse; rounds %.1f-%.1fx)  mean %6.1f us  p50 %7.1f us  p99 %7.1f us%s\n",
                positions, count, count / (median.parseUs / 1e6), count / (median.chainUs / 1e6), median.ratio(),
                done.front().ratio(), done.back().ratio(), median.chainUs / count, p50, p99, sink < 0 ? "!" : "");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool brief = false;
    bool steps = false;
    int only = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            brief = true;
        else if (std::strcmp(argv[i], "--steps") == 0)
            steps = true;
        else if (std::strcmp(argv[i], "--positions") == 0 && i + 1 < argc)
            only = std::atoi(argv[++i]);
    }
    for (const int positions : {0, 100, 1000, 5000}) {
        if (only >= 0 && positions != only)
            continue;
        int count = brief ? 2000 : 20000;
        if (positions >= 5000)
            count /= 4;
        if (steps)
            runSteps(positions, count);
        else
            run(positions, count, brief ? 3 : 5);
    }
    return 0;
}
