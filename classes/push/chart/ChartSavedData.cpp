#include "push/chart/ChartSavedData.h"

ChartSavedData::ChartSavedData(const ChartSavedData &other)
{
    platform::Locker locker(other.chartSavedDataForSync);
    isFirstCaculatedData = other.isFirstCaculatedData;
    // A list of its own (not one sharing the source's buffer), so a later
    // change of the stored series never has to copy it on the push thread.
    dataArrayChart = QList<CandleData>(other.dataArrayChart.cbegin(), other.dataArrayChart.cend());
    cachedRate = QList<ChartRateRow>(other.cachedRate.cbegin(), other.cachedRate.cend());
}

std::shared_ptr<ChartSavedData> ChartSavedData::copy() const
{
    return std::make_shared<ChartSavedData>(*this);
}
