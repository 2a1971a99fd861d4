#pragma once
// One cached bar series of the chart model (a pair, an interval and a price
// side), and the rates kept while it was loading.
#include <QList>
#include <memory>
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "platform/Lock.h"
#include "push/chart/CandleData.h"

// A pushed rate row as the chart model keeps it: shared, never changed.
using ChartRateRow = std::shared_ptr<const PriceAndQuotationDtos>;

// The most bars a cached series holds.
inline constexpr qsizetype kChartSeriesMaxBars = 1000;

class ChartSavedData
{
public:
    // No bars, no kept rates, a new lock.
    ChartSavedData() = default;
    // A deep copy made under the source's series lock: every bar copied, the
    // kept rates listed anew (the rows themselves never change), the flag
    // taken over; the copy has a lock of its own.
    ChartSavedData(const ChartSavedData &other);
    ChartSavedData &operator=(const ChartSavedData &) = delete;

    // The same copy, as a new shared series.
    std::shared_ptr<ChartSavedData> copy() const;

    // True while the series holds stored rates kept during its load that have
    // not been replayed yet; the push calculation replays them on the next
    // pushed rate of the pair and clears it.
    bool isFirstCaculatedData = false;
    // The bars, index 0 the newest, at most kChartSeriesMaxBars.
    QList<CandleData> dataArrayChart;
    // The series lock: every change of a stored series (bars, their marks,
    // the two fields beside them) and every copy is made under it.
    mutable platform::LockObject chartSavedDataForSync;
    // Rates kept while the series was loading, oldest first (empty: none).
    QList<ChartRateRow> cachedRate;

    bool isDataArrayChartEmpty() const { return dataArrayChart.isEmpty(); }
};
