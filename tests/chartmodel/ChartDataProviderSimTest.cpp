// The bar cache against the local trading service: series built from the
// chart and tick logs, one load shared by the charts that ask while it runs,
// the rates kept meanwhile handed over and replayed, failed loads, and the
// pushed rates that reach the stored series.
//
// The cache is one per process and keeps every series it stored, so each
// test asks for keys of its own.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QMutex>
#include <QScopeGuard>
#include <QTest>
#include <future>
#include <thread>
#include "WebService/ConnectionTestSupport.h"
#include "WebService/ConnectionUtils.h"
#include "WebService/WebService.h"
#include "chartmodel/bars/ChartDataProvider.h"
#include "chartmodel/bars/ChartDataRequester.h"
#include "chartmodel/model/ChartModel.h"
#include "chartmodel/ChartTestSupport.h"
#include "core/NumberText.h"
#include "calculation/Calculation.h"
#include "push/cache/DataProvider.h"
#include "support/SimSessionTest.h"
#include "support/Wait.h"
#include "support/SessionWorkThreads.h"

namespace {

using testsupport::waitFor;

// The service's clock in these tests: Tuesday 13 January 2026, 10:17:30 Tokyo.
const QString kNow = QStringLiteral("2026.01.13.10.17.30");

class FakeChart : public ChartDataRequester
{
public:
    explicit FakeChart(QString key)
        : m_key(std::move(key))
    {
    }
    QString chartKey() const override
    {
        QMutexLocker l(&m_mutex);
        return m_key;
    }
    void setChartKey(const QString &key)
    {
        QMutexLocker l(&m_mutex);
        m_key = key;
    }
    void setNeedCachingRate(bool value) override { needCachingRate = value; }
    void setIsResetData(bool value) override { isResetData = value; }

    std::atomic<bool> needCachingRate{true};
    std::atomic<bool> isResetData{true};

private:
    mutable QMutex m_mutex;
    QString m_key;
};

ChartDataDtos request(const char *symbol, const char *chartType, const char *makingType, const char *maxCount = "1000")
{
    ChartDataDtos info;
    info.symbolCode = QString::fromLatin1(symbol);
    info.chartType = QString::fromLatin1(chartType);
    info.makingType = QString::fromLatin1(makingType);
    info.maxCount = QString::fromLatin1(maxCount);
    return info;
}

class ChartDataProviderSimTest : public SimSessionTest<ChartDataProviderSimTest>
{
public:
    static QStringList simArguments()
    {
        return {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--tick-ms"), QStringLiteral("0")};
    }

protected:
    void SetUp() override
    {
        SimSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        installChartModel(service.get());
    }
    void TearDown() override
    {
        installChartModel(nullptr);
        ChartDataProvider::getDataProvider()->setLoadTimeLimit(15.0);
        SimSessionTest::TearDown();
        setDataProvider(nullptr);
    }
    // The service's clock pinned, the charts' client out of the way.
    void beforeLogin() override
    {
        setDataProvider(&cache);
        ASSERT_EQ(sim->post(QStringLiteral("sim/clock"), {{QStringLiteral("now"), kNow}}).status, 200);
        installChartModel(nullptr);
    }

    // A signed-in service client at the pinned clock, installed for the charts.
    void startSession()
    {
        beforeLogin();
        if (HasFatalFailure())
            return;
        signIn();
        installChartModel(service.get());
    }

    int requestsTo(const QString &path) const { return sim->countOf(path); }
    void arm(const QJsonObject &fault) { ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), fault).status, 200); }
    std::shared_ptr<ChartSavedData> load(ChartDataDtos info, FakeChart &chart)
    {
        return runOnWorker([&] { return provider->chartDataWithInfo(info, &chart); });
    }

    ChartDataProvider *provider = ChartDataProvider::getDataProvider();
    DataProvider cache;
};

const QString kChartLog = QStringLiteral("chartLogService/getChartLog");

} // namespace

TEST_F(ChartDataProviderSimTest, TwoChartsAskingWhileItLoadsShareOneRequestAndGetCopiesOfTheirOwn)
{
    const QString key = QStringLiteral("3 4 9");
    // The load's answer is held until the second chart waits for it.
    arm({{"path", kChartLog}, {"mode", "hold"}});
    FakeChart first(key), second(key), later(key);
    WorkerCall<std::shared_ptr<ChartSavedData>> a([&] {
        ChartDataDtos info = request("3", "4", "9");
        return provider->chartDataWithInfo(info, &first);
    });
    ASSERT_TRUE(waitFor([&] { return provider->checkDataIsLoading(key); }, 5000));
    WorkerCall<std::shared_ptr<ChartSavedData>> b([&] {
        ChartDataDtos info = request("3", "4", "9");
        return provider->chartDataWithInfo(info, &second);
    });
    ASSERT_TRUE(waitFor([&] { return sim->heldReplies() == 1 && provider->waitersFor(key) == 1; }));
    sim->releaseHeldExecutions();
    const auto copyA = a.get();
    const auto copyB = b.get();
    ASSERT_TRUE(copyA && copyB);
    EXPECT_EQ(requestsTo(kChartLog), 1);
    EXPECT_FALSE(provider->checkDataIsLoading(key));
    for (FakeChart *chart : {&first, &second}) {
        EXPECT_FALSE(chart->needCachingRate);
        EXPECT_FALSE(chart->isResetData);
    }

    // Each chart has a deep copy: changing one changes neither the other nor the cache.
    ASSERT_EQ(copyA->dataArrayChart.size(), 1000);
    ASSERT_EQ(copyB->dataArrayChart.size(), 1000);
    const double close = copyB->dataArrayChart.first().close;
    copyA->dataArrayChart.first().close = -1;
    copyA->dataArrayChart.removeLast();
    EXPECT_NE(copyA.get(), copyB.get());
    EXPECT_EQ(copyB->dataArrayChart.first().close, close);
    const auto third = load(request("3", "4", "9"), later);
    ASSERT_TRUE(third);
    ASSERT_EQ(third->dataArrayChart.size(), 1000);
    EXPECT_EQ(third->dataArrayChart.first().close, close);
    EXPECT_TRUE(third->cachedRate.isEmpty());
    EXPECT_FALSE(later.needCachingRate);
    // Served from the cache.
    EXPECT_EQ(requestsTo(kChartLog), 1);
}

TEST_F(ChartDataProviderSimTest, ChartLogBecomesTheNewestThousandBarsWithLabelsAndMidpoints)
{
    FakeChart chart(QStringLiteral("2 3 9"));
    ChartDataDtos info = request("2", "3", "9", "1001");
    info.cacheTime = QStringLiteral("kept from before");
    const auto series = runOnWorker([&] { return provider->chartDataWithInfo(info, &chart); });
    ASSERT_TRUE(series);
    EXPECT_EQ(info.cacheTime, QStringLiteral(""));

    // The same reply, asked for directly (the clock is pinned).
    NSCustomResult envelope;
    const auto reply = runOnWorker([&] {
        return service->getChartLog({request("2", "3", "9", "1001")}, QString(), QString(), QString(), envelope,
                                    QStringLiteral("Test\\run"));
    });
    ASSERT_TRUE(reply && !reply->isEmpty());
    const QList<ChartLogDtos> &entries = reply->first().chartLogDtos;
    ASSERT_EQ(entries.size(), 1001);

    const QList<CandleData> &bars = series->dataArrayChart;
    ASSERT_EQ(bars.size(), 1000);
    EXPECT_EQ(serverText(bars.first().date), QStringLiteral("2026.01.13.10.15.00"));
    EXPECT_EQ(bars.first().fixedFlag, 0);
    EXPECT_EQ(bars.at(1).fixedFlag, 1);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        const CandleData &bar = bars.at(i);
        const ChartLogDtos &entry = entries.at(entries.size() - 1 - i);
        EXPECT_EQ(bar.date, tokyo(entry.logTime->toLatin1().constData()));
        EXPECT_EQ(bar.dateMax, bar.date + 300);
        EXPECT_EQ(bar.bidHigh, leadingDouble(entry.bidHighPrice));
        EXPECT_EQ(bar.askLow, leadingDouble(entry.askLowPrice));
        EXPECT_DOUBLE_EQ(bar.high, (leadingDouble(entry.bidHighPrice) + leadingDouble(entry.askHighPrice)) / 2);
        EXPECT_DOUBLE_EQ(bar.close, (leadingDouble(entry.bidClosePrice) + leadingDouble(entry.askClosePrice)) / 2);
        // A label on the first bar of each hour, counted from the reply's first entry.
        const ChartWallClock wall = chartWallClock(bar.date);
        const ChartTime older = tokyo(entries.at(entries.size() - 2 - i).logTime->toLatin1().constData());
        const bool newHour = chartWallClock(older).hour != wall.hour;
        EXPECT_EQ(bar.sDate.has_value(), newHour);
        if (newHour) {
            EXPECT_EQ(*bar.sDate, QStringLiteral("%1:00").arg(wall.hour, 2, 10, QLatin1Char('0')));
        }
    }
    // Bars older than the weekend's closing come straight before Monday's first bar.
    bool weekendSkipped = false;
    for (qsizetype i = 0; i + 1 < bars.size(); ++i)
        weekendSkipped = weekendSkipped || bars.at(i).date - bars.at(i + 1).date > 300;
    EXPECT_TRUE(weekendSkipped);
}

TEST_F(ChartDataProviderSimTest, DaySeriesIsLabelledByMonthAndTakesPushedRatesOfItsTradingDay)
{
    FakeChart chart(QStringLiteral("2 7 5"));
    const auto series = load(request("2", "7", "5", "100"), chart);
    ASSERT_TRUE(series);
    const QList<CandleData> &bars = series->dataArrayChart;
    ASSERT_EQ(bars.size(), 100);
    // The service starts a day bar at the trading day's start.
    EXPECT_EQ(serverText(bars.first().date), QStringLiteral("2026.01.13.07.00.00"));
    EXPECT_EQ(serverText(bars.at(1).date), QStringLiteral("2026.01.12.07.00.00"));
    EXPECT_EQ(serverText(bars.at(2).date), QStringLiteral("2026.01.09.07.00.00"));
    for (qsizetype i = 0; i + 1 < bars.size(); ++i) {
        const ChartWallClock wall = chartWallClock(bars.at(i).date);
        const bool newMonth = chartWallClock(bars.at(i + 1).date).month != wall.month;
        EXPECT_EQ(bars.at(i).sDate.has_value(), newMonth) << i;
        EXPECT_EQ(bars.at(i).dateMax, bars.at(i).date + 86400) << i;
    }
    EXPECT_EQ(bars.at(8).sDate, QStringLiteral("26/01")); // 1 January 2026, the month's first trading day
    EXPECT_EQ(bars.last().sDate, QStringLiteral("25/08"));

    // Rates pushed for the pair reach the stored series on the push calculation's road.
    ASSERT_FALSE(provider->chartDataPocketsWithSymbolCode(QStringLiteral("2")).isEmpty());
    Calculation calculation(&cache);
    auto push = [&](const char *time, double bid) {
        calculation.calculatingRatePushForChart(std::make_shared<PriceAndQuotationDtos>(
            *rateRow(QString::fromLatin1(time), bid + 0.005, bid, QStringLiteral("2"))));
    };
    const double high = bars.first().high;
    push("2026.01.13.10.17.40", high + 0.5);
    push("2026.01.14.06.59.00", high + 0.2);
    auto now = load(request("2", "7", "5", "100"), chart);
    ASSERT_TRUE(now);
    ASSERT_EQ(now->dataArrayChart.size(), 100);
    EXPECT_DOUBLE_EQ(now->dataArrayChart.first().high, high + 0.5);
    EXPECT_DOUBLE_EQ(now->dataArrayChart.first().close, high + 0.2);
    push("2026.01.14.07.00.10", high + 0.1);
    now = load(request("2", "7", "5", "100"), chart);
    ASSERT_EQ(now->dataArrayChart.size(), 101);
    EXPECT_EQ(serverText(now->dataArrayChart.first().date), QStringLiteral("2026.01.14.07.00.00"));
    EXPECT_EQ(now->dataArrayChart.at(1).fakeFixedFlag, 1);
    EXPECT_EQ(requestsTo(kChartLog), 1);
}

// A calculation whose rates of a pair found no series (and keeps that
// between rates) folds the pair's next rate into the series loaded since.
TEST_F(ChartDataProviderSimTest, SeriesLoadedAfterRatesOfItsPairFoundNoneTakesTheNextRate)
{
    Calculation calculation(&cache);
    auto push = [&](const char *time, double bid) {
        calculation.calculatingRatePushForChart(std::make_shared<PriceAndQuotationDtos>(
            *rateRow(QString::fromLatin1(time), bid + 0.005, bid, QStringLiteral("11"))));
    };
    ASSERT_TRUE(provider->chartDataPocketsWithSymbolCode(QStringLiteral("11")).isEmpty());
    push("2026.01.13.10.17.31", 150.0);
    FakeChart chart(QStringLiteral("11 7 5"));
    const auto series = load(request("11", "7", "5", "100"), chart);
    ASSERT_TRUE(series);
    ASSERT_FALSE(series->dataArrayChart.isEmpty());
    const double high = series->dataArrayChart.first().high;
    push("2026.01.13.10.17.40", high + 0.5);
    const auto now = load(request("11", "7", "5", "100"), chart);
    ASSERT_TRUE(now);
    // (The rows' prices have three decimals.)
    EXPECT_NEAR(now->dataArrayChart.first().high, high + 0.5, 0.001);
    EXPECT_EQ(requestsTo(kChartLog), 1);
}

TEST_F(ChartDataProviderSimTest, TickSeriesHasNoLabelsAndOneSecondBars)
{
    FakeChart chart(QStringLiteral("4 1 9"));
    const auto series = load(request("4", "1", "9", "100"), chart);
    ASSERT_TRUE(series);
    EXPECT_EQ(requestsTo(QStringLiteral("chartLogService/getTickLog")), 1);
    EXPECT_EQ(requestsTo(kChartLog), 0);
    ASSERT_FALSE(series->dataArrayChart.isEmpty());
    for (const CandleData &bar : std::as_const(series->dataArrayChart)) {
        EXPECT_FALSE(bar.sDate);
        EXPECT_EQ(bar.dateMax, bar.date + 1);
        EXPECT_EQ(bar.fixedFlag, 0);
        EXPECT_DOUBLE_EQ(bar.close, (bar.askClose + bar.bidClose) / 2);
        EXPECT_GT(bar.askClose, bar.bidClose);
    }
}

TEST_F(ChartDataProviderSimTest, RatesKeptWhileLoadingAreHandedOverAndReplayedInOrder)
{
    const QString key = QStringLiteral("5 6 5");
    // The load's answer is held until the rates below are kept.
    arm({{"path", kChartLog}, {"mode", "hold"}});
    FakeChart chart(key);
    WorkerCall<std::shared_ptr<ChartSavedData>> loading([&] {
        ChartDataDtos info = request("5", "6", "5");
        return provider->chartDataWithInfo(info, &chart);
    });
    ASSERT_TRUE(waitFor([&] { return provider->checkDataIsLoading(key); }, 5000));
    auto keep = [&](const char *time, double bid, const char *symbol = "5") {
        provider->cacheRateUpdated(rateRow(QString::fromLatin1(time), bid + 0.01, bid, QString::fromLatin1(symbol)));
    };
    keep("2026.01.13.10.17.31", 150.10);
    keep("2026.01.13.10.17.31", 150.90); // the same time again: not kept
    keep("2026.01.13.10.17.30", 150.80); // older: not kept
    keep("2026.01.13.10.17.33", 150.30);
    keep("2026.01.13.10.17.34", 150.70, "6"); // another pair
    ASSERT_TRUE(waitFor([] { return sim->heldReplies() == 1; }));
    sim->releaseHeldExecutions();
    const auto series = loading.get();
    ASSERT_TRUE(series);
    EXPECT_TRUE(series->isFirstCaculatedData);
    ASSERT_EQ(series->cachedRate.size(), 2);
    EXPECT_EQ(series->cachedRate.at(0)->bidRate, QStringLiteral("150.100"));
    EXPECT_EQ(series->cachedRate.at(1)->bidRate, QStringLiteral("150.300"));
    const CandleData loaded = series->dataArrayChart.first();
    EXPECT_EQ(serverText(loaded.date), QStringLiteral("2026.01.13.10.00.00"));

    // The next pushed rate replays the kept ones first.
    Calculation calculation(&cache);
    calculation.calculatingRatePushForChart(std::make_shared<PriceAndQuotationDtos>(
        *rateRow(QStringLiteral("2026.01.13.10.17.35"), 150.21, 150.20, QStringLiteral("5"))));
    const auto now = load(request("5", "6", "5"), chart);
    ASSERT_TRUE(now);
    EXPECT_FALSE(now->isFirstCaculatedData);
    EXPECT_TRUE(now->cachedRate.isEmpty());
    const CandleData &newest = now->dataArrayChart.first();
    EXPECT_EQ(newest.date, loaded.date);
    EXPECT_DOUBLE_EQ(newest.open, loaded.open);
    EXPECT_DOUBLE_EQ(newest.high, 150.30);
    EXPECT_DOUBLE_EQ(newest.low, loaded.low);
    EXPECT_DOUBLE_EQ(newest.close, 150.20);
}

// A rate pushed at the last moment before the loaded series is stored: the
// push calculation finds no series for it, so the rates kept for the load
// must bring it to the newest bar.
TEST_F(ChartDataProviderSimTest, ARatePushedJustBeforeTheSeriesIsStoredReachesTheNewestBar)
{
    const QString key = QStringLiteral("6 6 5");
    Calculation calculation(&cache);
    // As the push layer hands a rate on: to the calculation first, then to
    // the charts, whose loading one keeps it.
    auto push = [&](const char *time, double bid) {
        const ChartRateRow row = rateRow(QString::fromLatin1(time), bid + 0.01, bid, QStringLiteral("6"));
        calculation.calculatingRatePushForChart(std::make_shared<PriceAndQuotationDtos>(*row));
        provider->cacheRateUpdated(row);
    };
    provider->setBeforeStoreForTesting([&](const QString &stored) {
        if (stored == key)
            push("2026.01.13.10.17.32", 130.5);
    });
    const auto noHook = qScopeGuard([&] { provider->setBeforeStoreForTesting({}); });
    FakeChart chart(key);
    const auto loaded = load(request("6", "6", "5"), chart);
    ASSERT_TRUE(loaded);
    EXPECT_LT(loaded->dataArrayChart.first().high, 130.5);

    push("2026.01.13.10.17.35", 108.2);
    const auto now = load(request("6", "6", "5"), chart);
    ASSERT_TRUE(now);
    const CandleData &newest = now->dataArrayChart.first();
    EXPECT_EQ(newest.date, loaded->dataArrayChart.first().date);
    EXPECT_DOUBLE_EQ(newest.high, 130.5);
    EXPECT_DOUBLE_EQ(newest.close, 108.2);
}

TEST_F(ChartDataProviderSimTest, FailedLoadGivesNothingAndTheNextRequestLoadsAgain)
{
    const QString key = QStringLiteral("7 4 4");
    // The load's time runs out when the test says so.
    provider->setLoadTimeLimit(-1);
    arm({{"path", kChartLog}, {"mode", "empty"}, {"count", 0}});
    FakeChart chart(key);
    WorkerCall<std::shared_ptr<ChartSavedData>> loading([&] {
        ChartDataDtos info = request("7", "4", "4");
        return provider->chartDataWithInfo(info, &chart);
    });
    // Asked again while its time lasts.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kChartLog) >= 2; }));
    provider->reachLoadTimeLimitsForTesting();
    EXPECT_FALSE(loading.get());
    EXPECT_FALSE(provider->checkDataIsLoading(key));
    EXPECT_TRUE(chart.needCachingRate);
    EXPECT_TRUE(chart.isResetData);

    // A fresh start of the service without the fault.
    ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
    startSession();
    const auto series = load(request("7", "4", "4"), chart);
    ASSERT_TRUE(series);
    EXPECT_EQ(series->dataArrayChart.size(), 1000);
    EXPECT_EQ(requestsTo(kChartLog), 1);
    EXPECT_FALSE(chart.needCachingRate);
}

// An empty answer is asked again after a pause that grows: the fifth
// request goes out after pauses of 50, 100, 200 and 400 ms, not at once
// (one per reply) nor after four equal pauses. (A pause never ends early,
// and a slow machine only makes it later; the load's time runs out when
// the test says so.)
TEST_F(ChartDataProviderSimTest, EmptyAnswersAreAskedAgainAfterAGrowingPause)
{
    provider->setLoadTimeLimit(-1);
    arm({{"path", kChartLog}, {"mode", "empty"}, {"count", 0}});
    FakeChart chart(QStringLiteral("9 4 4"));
    QElapsedTimer sinceStart;
    sinceStart.start();
    WorkerCall<std::shared_ptr<ChartSavedData>> loading([&] {
        ChartDataDtos info = request("9", "4", "4");
        return provider->chartDataWithInfo(info, &chart);
    });
    ASSERT_TRUE(waitFor([&] { return requestsTo(kChartLog) >= 5; }));
    EXPECT_GE(sinceStart.elapsed(), 50 + 100 + 200 + 400);
    provider->reachLoadTimeLimitsForTesting();
    EXPECT_FALSE(loading.get());
}

// The program ends the client's requests while a load asks, waiting in the
// pause after an empty answer or for a reply the service holds: the load
// gives up at once rather than ask again until its time runs out (never,
// here), so that the session's end, which waits for the loads, is not held
// up by their retries.
TEST_F(ChartDataProviderSimTest, ALoadGivesUpOnceTheClientsRequestsHaveEnded)
{
    provider->setLoadTimeLimit(-1);
    struct Case
    {
        const char *name;
        const char *mode;
        const char *symbol;
        int askedBeforeTheEnd;
    };
    const Case cases[] = {
        {"between empty answers", "empty", "13", 2},
        {"while the service holds the reply", "hold", "14", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
        startSession();
        arm({{"path", kChartLog}, {"mode", c.mode}, {"count", 0}});
        const QString key = QStringLiteral("%1 4 4").arg(QLatin1String(c.symbol));
        FakeChart chart(key);
        ChartDataDtos info = request(c.symbol, "4", "4");
        auto loading = std::async(
            std::launch::async, testsupport::asSessionWork([&] { return provider->chartDataWithInfo(info, &chart); }));
        // However the case ends, the load does before the test goes on.
        const auto endTheLoad = qScopeGuard([&] {
            if (!loading.valid())
                return;
            provider->reachLoadTimeLimitsForTesting();
            loading.wait();
        });
        ASSERT_TRUE(waitFor([&] { return requestsTo(kChartLog) >= c.askedBeforeTheEnd; }));

        service->mConnector().endRequests();
        ASSERT_TRUE(waitFor([&] { return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
            << "the load still asks after the client's requests ended";
        EXPECT_FALSE(loading.get());
        EXPECT_FALSE(provider->checkDataIsLoading(key));
    }
}

// A chart that moves on to another series while its load gets empty answers
// ends the load; one that another chart waits for goes on and serves it.
TEST_F(ChartDataProviderSimTest, ALoadNoChartWantsAnyMoreStopsAskingOneAChartWaitsForGoesOn)
{
    // The loads' time never runs out here: only the chart that moved on
    // ends the load.
    provider->setLoadTimeLimit(-1);
    arm({{"path", kChartLog}, {"mode", "empty"}, {"count", 0}});
    FakeChart moving(QStringLiteral("10 4 4"));
    ChartDataDtos aloneInfo = request("10", "4", "4");
    auto alone =
        std::async(std::launch::async,
                   testsupport::asSessionWork([&] { return provider->chartDataWithInfo(aloneInfo, &moving); }));
    ASSERT_TRUE(waitFor([&] { return requestsTo(kChartLog) >= 1; }, 10000));
    moving.setChartKey(QStringLiteral("10 5 4"));
    ASSERT_TRUE(waitFor([&] { return alone.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_FALSE(alone.get());
    EXPECT_FALSE(provider->checkDataIsLoading(QStringLiteral("10 4 4")));

    // Three empty answers, then the series; the second chart waits for the
    // first one's load, and the first moves on meanwhile.
    ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
    startSession();
    arm({{"path", kChartLog}, {"mode", "empty"}, {"count", 3}});
    const QString key = QStringLiteral("10 6 4");
    FakeChart first(key), second(key);
    ChartDataDtos firstInfo = request("10", "6", "4"), secondInfo = request("10", "6", "4");
    auto firstLoad = std::async(
        std::launch::async, testsupport::asSessionWork([&] { return provider->chartDataWithInfo(firstInfo, &first); }));
    ASSERT_TRUE(waitFor([&] { return provider->checkDataIsLoading(key); }, 10000));
    auto secondLoad =
        std::async(std::launch::async,
                   testsupport::asSessionWork([&] { return provider->chartDataWithInfo(secondInfo, &second); }));
    ASSERT_TRUE(waitFor([&] { return provider->waitersFor(key) == 1; }, 10000));
    first.setChartKey(QStringLiteral("10 7 4"));
    ASSERT_EQ(secondLoad.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto series = secondLoad.get();
    ASSERT_TRUE(series);
    EXPECT_EQ(series->dataArrayChart.size(), 1000);
    EXPECT_FALSE(firstLoad.get()); // its chart moved on
    EXPECT_EQ(requestsTo(kChartLog), 4);
}

TEST_F(ChartDataProviderSimTest, ChartWhoseKeyChangedGetsNothingButTheSeriesServesTheNextRequest)
{
    FakeChart moved(QStringLiteral("8 6 4"));
    EXPECT_FALSE(load(request("8", "5", "4"), moved));
    EXPECT_TRUE(moved.needCachingRate);
    FakeChart chart(QStringLiteral("8 5 4"));
    const auto series = load(request("8", "5", "4"), chart);
    ASSERT_TRUE(series);
    EXPECT_EQ(series->dataArrayChart.size(), 1000);
    EXPECT_EQ(requestsTo(kChartLog), 1);
}

TEST_F(ChartDataProviderSimTest, PocketsMatchTheWholeSymbolCode)
{
    FakeChart one(QStringLiteral("1 2 4")), twelve(QStringLiteral("12 2 4"));
    ASSERT_TRUE(load(request("1", "2", "4", "10"), one));
    ASSERT_TRUE(load(request("12", "2", "4", "10"), twelve));
    auto keysOf = [&](const char *symbol) {
        QStringList keys;
        for (const ChartPocket &p : provider->chartDataPocketsWithSymbolCode(QString::fromLatin1(symbol))) {
            keys.append(p.key);
            EXPECT_EQ(p.key, QStringList({QString::fromLatin1(symbol), p.interval, p.bidAsk}).join(u' '));
        }
        return keys;
    };
    EXPECT_TRUE(keysOf("1").contains(QStringLiteral("1 2 4")));
    EXPECT_FALSE(keysOf("1").contains(QStringLiteral("12 2 4")));
    EXPECT_EQ(keysOf("12"), QStringList({QStringLiteral("12 2 4")}));
    EXPECT_TRUE(keysOf("99").isEmpty());
}

TEST_F(ChartDataProviderSimTest, PastSearchIsLoadedForItsChartAndNeverCached)
{
    PastChartDataDtos info;
    info.symbolCode = QStringLiteral("9");
    info.chartType = QStringLiteral("7");
    info.makingType = QStringLiteral("9");
    info.futureCount = QStringLiteral("20");
    info.pastCount = QStringLiteral("30");
    info.baseDate = QStringLiteral("2025.12.01");
    const QString key = QStringLiteral("9792025.12.01");
    EXPECT_EQ(ChartDataProvider::pastSeriesKey(info), key);
    FakeChart chart(key);
    const auto series = runOnWorker([&] { return provider->chartDataWithPastInfo(info, &chart); });
    ASSERT_TRUE(series);
    ASSERT_FALSE(series->dataArrayChart.isEmpty());
    EXPECT_TRUE(series->dataArrayChart.last().sDate.has_value());
    for (const CandleData &bar : std::as_const(series->dataArrayChart))
        EXPECT_EQ(bar.fixedFlag, 0);
    EXPECT_FALSE(chart.needCachingRate);
    EXPECT_FALSE(ChartDataProvider::getDataStorage().contains(key));
    EXPECT_FALSE(ChartDataProvider::getDataStorage().contains(QStringLiteral("9 7 9")));
    EXPECT_TRUE(provider->chartDataPocketsWithSymbolCode(QStringLiteral("9")).isEmpty());
}

// The session ends while a chart waits for its series: the client is taken
// back only once nothing asks it any more, so it can be destroyed after.
TEST_F(ChartDataProviderSimTest, TakingTheServiceBackCutsARunningLoadShortAndWaitsForIt)
{
    arm({{"path", kChartLog}, {"mode", "hold"}});
    FakeChart chart(QStringLiteral("5 4 4"));
    std::shared_ptr<ChartSavedData> series;
    std::thread loader = testsupport::sessionThread([&] {
        ChartDataDtos info = request("5", "4", "4");
        series = provider->chartDataWithInfo(info, &chart);
    });
    ASSERT_TRUE(testsupport::waitFor([&] { return requestsTo(kChartLog) >= 1; }));

    // The client goes as the session's end destroys it; the load, cut short,
    // touches it no more (the sanitizers see it if it does).
    installChartModel(nullptr);
    service.reset();
    loader.join();
    EXPECT_FALSE(series);
    EXPECT_FALSE(provider->checkDataIsLoading(QStringLiteral("5 4 4")));
}
