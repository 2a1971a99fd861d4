#pragma once
// What the bar cache needs of the chart that asks it for a series (the chart
// screen's container implements it). The cache calls it on the loading
// thread of the request, so an implementation is safe to call from any thread.
#include <QString>

class ChartDataRequester
{
public:
    virtual ~ChartDataRequester() = default;

    // The key of the chart's current request: "<symbol> <chart type> <making
    // type>", or the four parts without spaces (the base date last) in
    // past-search mode.
    virtual QString chartKey() const = 0;
    // NO ends the keeping of pushed rates for the chart: while it is YES the
    // chart hands every pushed rate of its pair to cacheRateUpdated().
    virtual void setNeedCachingRate(bool needCachingRate) = 0;
    // NO tells the chart that the data of its pending reload are delivered.
    virtual void setIsResetData(bool isResetData) = 0;
};
