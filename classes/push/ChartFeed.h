#pragma once
// What the bar feed of the live data needs of the chart model: the loaded
// bar series of a pair and the folding of rates into bars. The chart model
// implements and installs these; until then no pair has a loaded series.
#include <QList>
#include <QString>
#include <memory>
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "platform/Lock.h"

using ChartRateRow = std::shared_ptr<const PriceAndQuotationDtos>;

// The bars of one series and the rates held while they were loading. The
// bars and both fields below are read and written under chartSavedDataForSync.
class ChartSavedData
{
public:
    virtual ~ChartSavedData() = default;

    // True while the series has no bars yet (it is still loading).
    virtual bool isDataArrayChartEmpty() const = 0;

    platform::LockObject chartSavedDataForSync;
    // Set by the chart model when the bars arrived while rates were held.
    bool isFirstCaculatedData = false;
    // Rates received while the bars were loading, oldest handling first.
    QList<ChartRateRow> cachedRate;
};

// One loaded bar series of a chart.
struct ChartPocket
{
    std::shared_ptr<ChartSavedData> savedData;
    // Which price the bars are made of, and the bar interval code.
    int bidAsk = 0;
    int interval = 0;
};

class ChartDataProvider
{
public:
    virtual ~ChartDataProvider() = default;

    // The loaded series of the pair; empty when none.
    virtual QList<std::shared_ptr<ChartPocket>> chartDataPocketsWithSymbolCode(const QString &symbolCode) const = 0;

    // The process-wide bar cache (an empty one until the chart model installs its own).
    static ChartDataProvider *getDataProvider();
    static void setDataProvider(ChartDataProvider *provider);
};

class ChartUtils
{
public:
    virtual ~ChartUtils() = default;

    // Folds one rate row (its calcTime, bid and ask) into the bars under the lock.
    virtual void processingRate(const ChartRateRow &rate, ChartSavedData &resultSavedInto,
                                platform::LockObject &chartSavedDataForSync, int bidAsk, int ashi) = 0;
    // The same for the rates held while the bars were loading.
    virtual void processingCachedRate(const QList<ChartRateRow> &rates, ChartSavedData &resultSavedInto,
                                      platform::LockObject &chartSavedDataForSync, int bidAsk, int ashi) = 0;

    // The installed bar folder (one that does nothing until the chart model installs its own).
    static ChartUtils *instance();
    static void setInstance(ChartUtils *utils);
};
