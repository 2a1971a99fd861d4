#pragma once
// What the push calculation needs of the chart model: the cached bar series
// of a pair and the folding of rates into bars. The chart model implements
// this and installs it at start-up; until then no pair has a cached series.
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include "push/chart/ChartSavedData.h"

// One cached series of a pair, as handed to the push calculation.
struct ChartPocket
{
    // The chart type code (interval) and the making type code (price side),
    // as whole numbers in text.
    QString interval;
    QString bidAsk;
    // The series key "<symbol> <chart type> <making type>".
    QString key;
    // The cached series itself, not a copy.
    std::shared_ptr<ChartSavedData> savedData;
};

class ChartFeed
{
public:
    virtual ~ChartFeed() = default;

    // Every cached series of the pair; empty when none.
    virtual QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const = 0;
    // Counts the changes of the cached series (a series added or replaced):
    // while the count stays, chartDataPocketsWithSymbolCode gives a code the
    // same series, so the push calculation may keep them between rates. A
    // feed that does not count them answers nothing and is asked every rate.
    // (Read before the series it vouches for.)
    virtual std::optional<quint64> seriesChanges() const { return std::nullopt; }
    // Folds one rate row (its calcTime, bid and ask) into the bars, under the
    // series lock. bidAsk and ashi are the pocket's making and chart type codes.
    virtual void processingRate(const ChartRateRow &rate, QList<CandleData> &resultSavedInto,
                                platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                                const QString &ashi) = 0;
    // The same for the rates kept while the bars were loading, in order.
    virtual void processingCachedRate(const QList<ChartRateRow> &rates, QList<CandleData> &resultSavedInto,
                                      platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                                      const QString &ashi) = 0;

    // The installed feed, or one without series. Never null.
    static ChartFeed *installed();
    // Not owned; nullptr restores the one without series.
    static void install(ChartFeed *feed);
    // Counts the installs (a feed installed anew at the address of one gone
    // is another feed).
    static quint64 installCount();
};
