// The time to fold one pushed rate into the cached series of one pair: the
// push calculation's road (one lookup of the pair's series, then
// ChartUtils::processingRate on each of them, each under its series lock)
// over 1,000-bar series of all 14 intervals, on both sides (bid, ask), and
// then on all three making types. Rates come every 0.25 s of server time in
// a random walk, so the 1-minute bar turns every 240 rates and longer bars
// less often. Goal: under 20 µs for the 28 series of both sides.
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>
#include <time.h>
#include "../BenchGoals.h"
#include "BenchSection.h"
#include "chartmodel/model/ChartModel.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/common/ChartUtils.h"
#include "calculation/Calculation.h"

namespace {

// The pockets of one pair, looked up as the bar cache does (a hash under a lock).
class BenchFeed final : public ChartModelFeed
{
public:
    QHash<QString, QList<ChartPocket>> pockets;
    mutable QMutex lock;

    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const override
    {
        QMutexLocker l(&lock);
        return pockets.value(symbolCode);
    }
};

// 1,000 bars of the interval ending with an open bar at the start time.
std::shared_ptr<ChartSavedData> seriesOf(int chartType, ChartTime start)
{
    auto series = std::make_shared<ChartSavedData>();
    const double length = chartType == 1 ? 1.0 : ChartUtils::getRecentIntervalFromAshi(chartType);
    for (int i = 0; i < 1000; ++i) {
        CandleData bar(148.10, 148.30, 148.20, 148.25, start - length * i);
        bar.dateMax = bar.date + length;
        bar.fakeFixedFlag = i == 0 ? 0 : 1;
        series->dataArrayChart.append(bar);
    }
    return series;
}

double microsecondsPerRate(const std::vector<int> &makingTypes, int rates)
{
    // Tuesday 13 January 2026, 10:00 Tokyo: every interval's bar starts then.
    const ChartTime start = *chartTimeFromServerText(QStringLiteral("2026.01.13.10.00.00"));
    BenchFeed feed;
    QList<ChartPocket> &pockets = feed.pockets[QStringLiteral("1")];
    for (int makingType : makingTypes)
        for (int chartType = 1; chartType <= 14; ++chartType)
            pockets.append(ChartPocket{QString::number(chartType), QString::number(makingType),
                                       QStringLiteral("1 %1 %2").arg(chartType).arg(makingType),
                                       seriesOf(chartType, start)});
    const QStringList days{QStringLiteral("2026.01.13")};
    ChartUtils::setBusinessDayListProvider([days] { return days; });
    ChartFeed::install(&feed);
    DataProvider cache;
    Calculation calculation(&cache);

    // The rate rows, made before the clock starts.
    std::mt19937 random(7);
    std::normal_distribution<double> step(0.0, 0.004);
    double mid = 148.25;
    std::vector<std::shared_ptr<const PriceAndQuotationDtos>> rows;
    rows.reserve(size_t(rates));
    for (int i = 1; i <= rates; ++i) {
        mid += step(random);
        auto row = std::make_shared<PriceAndQuotationDtos>();
        row->symbolCode = QStringLiteral("1");
        row->calcTime = chartDateTime(start + i * 0.25).toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
        row->askRate = QString::number(mid + 0.001, 'f', 3);
        row->bidRate = QString::number(mid - 0.001, 'f', 3);
        rows.push_back(std::move(row));
    }
    // This thread's processor time (the steadier figure on a shared machine).
    const auto threadMicros = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
    };
    const double begin = threadMicros();
    for (const auto &row : rows)
        calculation.calculatingRatePushForChart(row);
    const double end = threadMicros();
    ChartFeed::install(nullptr);
    ChartUtils::setBusinessDayListProvider({});
    return (end - begin) / rates;
}

void run(bool quick)
{
    const int rates = quick ? 20000 : 400000; // 1.4 hours, or a day of server time
    std::printf("fold one pushed rate, %d rates, 1,000-bar series of 14 intervals (processor time):\n", rates);
    // What other work did while it was timed: the short run judges no time
    // on a loaded machine.
    const MachineWatch machine;
    const double bothSides = microsecondsPerRate({5, 4}, rates);
    const double othersShare = quick ? machine.othersShare() : -1;
    std::printf("  both sides (bid, ask; 28 series):      %8.2f us per rate\n", bothSides);
    std::printf("  all making types (bid, ask, both; 42): %8.2f us per rate\n", microsecondsPerRate({5, 4, 9}, rates));
    std::fflush(stdout);
    BenchGoal{"a pushed rate folded into the bars of both sides (28 series)", GoalBound::Under, 20, "us",
              "this thread's processor time a rate, the mean over the rates, on the machine that ran it (a time)"}
        .printUnlessLoaded(bothSides, othersShare);
}

} // namespace

CVN_BENCH_SECTION(pushedRateFold, "pushed rate folded into bars", run);
