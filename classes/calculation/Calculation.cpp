// The composition of the calculation's parts: the two whole chains, the
// valuation of the kept rates, and each operation run on its part under the
// calculation lock.
#include "calculation/Calculation.h"
#include "calculation/CalculationSupport.h"

using namespace calc;

Calculation::Calculation(DataProvider *cache, const MarketConditionLookup *pairs, CalculationServices *services)
    : m_shared(*cache, *pairs, *services)
{
}

Calculation::~Calculation()
{
    m_shared.cache.stopLateValuation(m_lateValuation);
}

Calculation::RateRow Calculation::calculatingRateChain(const RatePushData &rate, bool replay, RateRow *oldRow,
                                                       const DataProvider::MarketConditionRow *pairRecord)
{
    // A replayed rate row is valued only by a later rate: the rates kept
    // before it are valued first, without it.
    CalculationLocker locker(*this, replay);
    ChainState &chain = m_shared.chain;
    // Every step reads the one record of the rate's code.
    struct ChainRecord
    {
        ChainState &chain;
        ~ChainRecord()
        {
            chain.recordTaken = false;
            chain.record = nullptr;
            chain.inRateChain = false;
        }
    } chainRecord{chain};
    // The chain's own reads of the cache value no kept rate (its steps read
    // nothing the valuation writes).
    chain.inRateChain = true;
    if (rate._symbolCode) {
        chain.record = pairRecord ? *pairRecord : m_shared.pairs.searchMarketConditionFromCode(*rate._symbolCode);
        chain.recordTaken = true;
    }
    RateRow row = m_rates.write(rate, oldRow);
    if (!row)
        return row;
    m_bars.dayBar(rate);
    if (replay)
        return row;
    m_bars.chartSeries(row);
    // The order margins: a cross's margins follow its yen conversion rate
    // as it stands when the cross's own rate comes, so every rate reads the
    // figures its margins are made of; where those figures alone make them
    // they are kept and the margins made with the kept rates' valuation. It
    // reads one pair list, taken here.
    chain.takePairs(m_shared.cache);
    chain.pairsTaken = true;
    chain.writtenRow = &row;
    m_orders.refreshAtRate(rate);
    chain.writtenRow = nullptr;
    chain.pairsTaken = false;
    // The positions, summary and account are valued when next read.
    m_kept.keep(rate, row->symbolCode, chain, m_shared.cache, m_lateValuation);
    return row;
}

void Calculation::valueKeptRates()
{
    CalculationLocker locker(*this, false);
    valueKeptRatesLocked();
}

void Calculation::valueKeptRatesLocked()
{
    ChainState &chain = m_shared.chain;
    if (m_kept.valuing() || chain.inRateChain || m_kept.empty())
        return;
    m_kept.beginValuation();
    // The steps read one pair list, taken here once; each pair's steps run
    // as the chain ran them for its last rate.
    chain.takePairs(m_shared.cache);
    chain.pairsTaken = true;
    m_orders.writeKept();
    for (size_t j = 0; j < m_kept.valuedCount(); ++j) {
        const KeptRates::KeptRate &k = m_kept.valueAt(j);
        chain.record = k.record;
        chain.recordTaken = k.recordTaken;
        m_positions.valueAtRate(k.rate);
        m_summary.valueAtRate(k.rate);
        m_account.value(&k.rate);
    }
    chain.pairsTaken = false;
    chain.recordTaken = false;
    chain.record = nullptr;
    m_kept.endValuation();
    m_shared.cache.valuationDone(m_lateValuation);
}

Calculation::ExecutionBatchResult Calculation::calculatingExecutionBatch(const DealtingNotificationData &execution,
                                                                         const RatePushData *rate)
{
    CalculationLocker locker(*this);
    ExecutionBatchResult result;
    // Settlement rows first, while the settled positions are still stored.
    result.settleDealings = m_executions.dealings(execution.arrayPushOrderDetail, false);
    result.positions = m_executions.positions(execution.arrayPushPositionSetlement);
    result.orders = m_executions.orders(execution.arrayPushOrderDetail);
    if (!execution.arrayPushOrderDetail.isEmpty() || !execution.arrayPushPositionSetlement.isEmpty())
        m_account.value(rate);
    result.openDealings = m_executions.dealings(execution.arrayPushOrderDetail, true);
    return result;
}

// ---- Rate rows and position valuation ----

Calculation::RateRow Calculation::calculatingRatePushForRateData(const RatePushData &rate, RateRow *oldRow)
{
    CalculationLocker locker(*this);
    return m_rates.write(rate, oldRow);
}

void Calculation::calculatingRatePushForPositionList(const RatePushData &rate)
{
    CalculationLocker locker(*this);
    m_positions.valueAtRate(rate);
}

void Calculation::calculatingRatePushForPositionList(const RatePushData &rate, PositionList &positionUpdated)
{
    CalculationLocker locker(*this);
    m_positions.revalue(rate, &positionUpdated);
}

void Calculation::calcualatingNewPosition(PositionSearchDtos &row, const PositionSearchDtos *previous) const
{
    CalculationLocker locker(*this);
    m_positions.valueNew(row, previous);
}

void Calculation::getDistinctSymbolCode()
{
    CalculationLocker locker(*this);
    m_positions.readPairMap();
}

QHash<QString, QString> Calculation::posListDic() const
{
    return m_positions.pairMap();
}

// ---- Position summary ----

void Calculation::calculatingRatePushForPositionSummary(const RatePushData &rate)
{
    CalculationLocker locker(*this);
    m_summary.valueAtRate(rate);
}

void Calculation::calculatingPositionSumFixRate(const QStringList &symbolCodes,
                                                const PositionList &useRelatedPositionList,
                                                SummaryRowList *positionSumUpdate)
{
    CalculationLocker locker(*this);
    m_summary.sumFixedRate(symbolCodes, useRelatedPositionList, positionSumUpdate);
}

void Calculation::calculatingPositionSumFixAmount(const QStringList &symbolCodes)
{
    CalculationLocker locker(*this);
    m_summary.sumFixedAmount(symbolCodes);
}

void Calculation::processPositionSummaryWhenInsert(const PositionSearchDtos &row)
{
    CalculationLocker locker(*this);
    m_summary.insertPosition(row);
}

void Calculation::processPositionSummaryWhenDelete(const PositionSearchDtos &row, QStringList &symbolCodes)
{
    CalculationLocker locker(*this);
    m_summary.deletePosition(row, symbolCodes);
}

void Calculation::reCalculatingPositionSummaryFirstLoad()
{
    CalculationLocker locker(*this);
    m_summary.sumAfresh();
}

// ---- Account figures ----

void Calculation::calculatingRatePushForMargin(const RatePushData *rate)
{
    CalculationLocker locker(*this);
    m_account.value(rate);
}

// ---- Margin of open orders ----

void Calculation::calculatingRatePushForOrderList(const RatePushData &rate)
{
    CalculationLocker locker(*this);
    m_orders.refreshAtRate(rate);
}

void Calculation::calculatingRatePushForOrderListFixedRate(QList<OrderSearchDtos> &orders) const
{
    CalculationLocker locker(*this);
    m_orders.fixedRate(orders);
}

void Calculation::calculatingRatePushForOrderListFixedRate(OrderSearchDtos &first, const OrderSearchDtos *second,
                                                           const OrderSearchDtos *) const
{
    CalculationLocker locker(*this);
    m_orders.fixedRate(first, second);
}

void Calculation::calculatingRatePushForOrderListFixedAmount(OrderSearchDtos &order) const
{
    CalculationLocker locker(*this);
    m_orders.fixedAmount(order);
}

// ---- Pushed executions ----

std::optional<Calculation::PositionList> Calculation::calculatingPosititonList(
    const QList<PushPositionSettlement> &records)
{
    CalculationLocker locker(*this);
    return m_executions.positions(records);
}

std::optional<Calculation::OrderList> Calculation::calculatingOrderList(const QList<PushOrderDetail> &records)
{
    CalculationLocker locker(*this);
    return m_executions.orders(records);
}

std::optional<Calculation::DealingList> Calculation::calculatingDealingList(const QList<PushOrderDetail> &records,
                                                                            bool isOpen) const
{
    CalculationLocker locker(*this);
    return m_executions.dealings(records, isOpen);
}

// ---- Day bars and chart series ----

void Calculation::updateOHCL(const RatePushData &rate)
{
    CalculationLocker locker(*this);
    m_bars.dayBar(rate);
}

void Calculation::proccessChartWithRate(const RateRow &row)
{
    calculatingRatePushForChart(row);
}

void Calculation::calculatingRatePushForChart(const RateRow &row)
{
    CalculationLocker locker(*this);
    m_bars.chartSeries(row);
}
