// The day bars of the data cache and the bar series of the loaded charts.
#include "calculation/CalculationBars.h"
#include "core/HeldText.h"
#include "calculation/CalculationSupport.h"
#include "push/chart/ChartFeed.h"

namespace calc {

namespace {

// True only when both times are readable and the first is later.
bool isLater(const OptionalText &a, const OptionalText &b)
{
    const auto order = compareServerTimes(a, b);
    return order && *order > 0;
}

} // namespace

void Bars::dayBar(const RatePushData &rate)
{
    if (!rate._symbolCode)
        return;
    const QString &code = *rate._symbolCode;
    const double ask = readPrice(m_shared.pushed.ask, rate._askRate);
    const double bid = readPrice(m_shared.pushed.bid, rate._bidRate);

    // The first bar of the code, found under the list's lock.
    qsizetype index = -1;
    auto find = [&](const DataProvider::OHLCList &bars, quint64 generation) -> qsizetype {
        // (Mostly the list the slots were made for: known without a call.)
        if (generation != m_barSlotsGeneration && indexFirstSlots(bars, generation, m_barSlots, m_barSlotsGeneration)) {
            m_barSlotsMemo.forget();
            m_barFigures = QList<BarSlotFigures>(bars.size());
        }
        index = m_barSlotsMemo.find(m_barSlots, code);
        return index;
    };
    auto update = [&](OHLCData &bar) {
        BarSlotFigures &figures = m_barFigures[index];
        if (figures.bar != &bar)
            figures = {&bar, leadingDouble(bar.askHighPrice), leadingDouble(bar.askLowPrice),
                       leadingDouble(bar.bidHighPrice), leadingDouble(bar.bidLowPrice)};
        // A price set from the pushed text reads as the pushed figure.
        if (ask > figures.askHigh) {
            assignHeldText(bar.askHighPrice, rate._askRate);
            figures.askHigh = ask;
        }
        if (figures.askLow > ask) {
            assignHeldText(bar.askLowPrice, rate._askRate);
            figures.askLow = ask;
        }
        if (bid > figures.bidHigh) {
            assignHeldText(bar.bidHighPrice, rate._bidRate);
            figures.bidHigh = bid;
        }
        if (figures.bidLow > bid) {
            assignHeldText(bar.bidLowPrice, rate._bidRate);
            figures.bidLow = bid;
        }
        if (!isLater(bar.logTime, rate._calcTime)) {
            assignHeldText(bar.askClosePrice, rate._askRate);
            assignHeldText(bar.bidClosePrice, rate._bidRate);
            assignHeldText(bar.logTime, rate._calcTime);
        }
    };
    if (m_shared.cache.editChartOHLCBarForCalculating(find, update))
        ++m_barSlotsGeneration; // this change keeps every code in its slot
}

// (The chain's step itself: one call a rate.)
void Bars::chartSeries(const DataProvider::RateRow &row)
{
    const ChainState &chain = m_shared.chain;
    if (!row || isEmpty(row->calcTime) || !row->symbolCode)
        return;
    ChartFeed *feed = ChartFeed::installed();
    // (The memo's own list: nothing below asks the memo again. In a rate
    // chain the row is the one just written, and its slot is where the
    // memo keeps the code's answer besides.)
    const QList<ChartPocket> &series =
        m_chartSeries.series(*feed, *row->symbolCode, chain.inRateChain ? chain.rateWrittenSlot : -1);
    if (series.isEmpty())
        return;
    // A rate row is not changed while anybody holds it (the pool reuses only
    // rows nobody holds), so the series take the row itself.
    for (const ChartPocket &pocket : series) {
        if (!pocket.savedData)
            continue;
        ChartSavedData &saved = *pocket.savedData;
        platform::Locker seriesLocker(saved.chartSavedDataForSync);
        if (saved.isDataArrayChartEmpty())
            continue; // still loading: the chart model keeps the rates itself
        if (saved.isFirstCaculatedData) {
            saved.isFirstCaculatedData = false;
            // The rate joins the kept ones in time order: after the last kept
            // rate that is not later (unreadable times are passed over); a
            // rate older than every kept one is not added.
            for (qsizetype i = saved.cachedRate.size() - 1; i >= 0; --i) {
                const auto &held = saved.cachedRate.at(i);
                const auto order = held ? compareServerTimes(held->calcTime, row->calcTime) : std::nullopt;
                if (order && *order <= 0) {
                    saved.cachedRate.insert(i + 1, row);
                    break;
                }
            }
            feed->processingCachedRate(saved.cachedRate, saved.dataArrayChart, saved.chartSavedDataForSync,
                                       pocket.bidAsk, pocket.interval);
            saved.cachedRate.clear();
        } else {
            feed->processingRate(row, saved.dataArrayChart, saved.chartSavedDataForSync, pocket.bidAsk,
                                 pocket.interval);
        }
    }
}

} // namespace calc
