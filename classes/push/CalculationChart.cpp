// The day bars of the data cache and the bar series of the loaded charts.
#include "push/Calculation.h"
#include "push/CalculationSupport.h"
#include "push/ChartFeed.h"

using namespace calc;

namespace {

// True only when both times are readable and the first is later.
bool isLater(const OptionalText &a, const OptionalText &b)
{
    // The comparison has no result when a time cannot be read, and that counts as not later.
    const auto order = compareServerTimes(a, b);
    return order && *order > 0;
}

} // namespace

void Calculation::updateOHCL(const RatePushData &rate)
{
    platform::Locker locker(m_calculationLock);
    if (!rate._symbolCode)
        return;
    const double ask = leadingDouble(rate._askRate);
    const double bid = leadingDouble(rate._bidRate);
    m_cache->updateChartOHLCData(*rate._symbolCode, [&](OHLCData &bar) {
        // Prices are compared as numbers, but the bar takes the rate's own text. A high of 150.25
        // meeting an ask of 150.30 becomes the text 150.30.
        if (ask > leadingDouble(bar.askHighPrice))
            bar.askHighPrice = rate._askRate;
        if (leadingDouble(bar.askLowPrice) > ask)
            bar.askLowPrice = rate._askRate;
        if (bid > leadingDouble(bar.bidHighPrice))
            bar.bidHighPrice = rate._bidRate;
        if (leadingDouble(bar.bidLowPrice) > bid)
            bar.bidLowPrice = rate._bidRate;
        // A late rate may still widen the range above, but it must not replace a newer close. With
        // the bar at 10:00:05, a rate of 10:00:03 leaves the close and the time alone, while one
        // of the same second replaces them. An unreadable time on either side also lets the rate
        // through.
        if (!isLater(bar.logTime, rate._calcTime)) {
            bar.askClosePrice = rate._askRate;
            bar.bidClosePrice = rate._bidRate;
            bar.logTime = rate._calcTime;
        }
    });
}

void Calculation::calculatingRatePushForChart(const RateRow &row)
{
    if (row)
        proccessChartWithRate(row);
}

void Calculation::proccessChartWithRate(const RateRow &row)
{
    platform::Locker locker(m_calculationLock);
    if (!row || isEmpty(row->calcTime) || !row->symbolCode)
        return;
    const auto series = ChartDataProvider::getDataProvider()->chartDataPocketsWithSymbolCode(*row->symbolCode);
    for (const auto &pocket : series) {
        if (!pocket || !pocket->savedData)
            continue;
        ChartSavedData &saved = *pocket->savedData;
        // Taken while the calculation lock is held, so code needing both locks must take them in
        // this order to avoid a deadlock.
        platform::Locker seriesLocker(saved.chartSavedDataForSync);
        if (saved.isDataArrayChartEmpty())
            continue; // still loading: the chart model holds the rates itself
        // The series get a copy of their own, so what they keep does not depend on the caller's
        // row.
        const ChartRateRow copy = std::make_shared<const PriceAndQuotationDtos>(*row);
        // The first rate to arrive once the series has bars goes through the cached rates, which
        // are worked off together; later rates are applied one at a time.
        if (saved.isFirstCaculatedData) {
            saved.isFirstCaculatedData = false;
            const bool timed = isReadableServerTime(row->calcTime);
            for (qsizetype i = 0; timed && i < saved.cachedRate.size(); ++i) {
                const auto &held = saved.cachedRate.at(i);
                const auto order = held ? compareServerTimes(held->calcTime, row->calcTime) : std::nullopt;
                if (order && *order < 0) {
                    saved.cachedRate.insert(i + 1, copy);
                    break;
                }
            }
            ChartUtils::instance()->processingCachedRate(saved.cachedRate, saved, saved.chartSavedDataForSync,
                                                         pocket->bidAsk, pocket->interval);
            // Emptied only after processing, which reads this same list.
            saved.cachedRate.clear();
        } else {
            ChartUtils::instance()->processingRate(copy, saved, saved.chartSavedDataForSync, pocket->bidAsk,
                                                   pocket->interval);
        }
    }
}
