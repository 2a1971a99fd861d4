/*
 * Keeps the shared data sets in memory, each under its own lock. A setter writes the calculating
 * copy and the screens' copy in one hold of that lock, so the two never differ between calls, and
 * the getters return one or the other. No lock spans two sets, so rates and positions read one
 * after the other may belong to different moments. Callers reach the cache in use through
 * dataProvider().
 */
#include "push/DataProvider.h"
#include <atomic>

DataProvider::DataProvider() = default;
DataProvider::~DataProvider() = default;

DataProvider::RateRow DataProvider::getRateBySymbolCode(const QString &symbolCode, bool isCopy) const
{
    platform::Locker locker(m_rateDicLock);
    const RateRow row = m_rateDic.value(symbolCode);
    if (!row || !isCopy)
        return row;
    return std::make_shared<const PriceAndQuotationDtos>(*row);
}

void DataProvider::setRateBySymbolCode(const QString &symbolCode, RateRow row)
{
    platform::Locker locker(m_rateDicLock);
    // This setter turns a null row into a removal, so it never stores one. Rows handed out earlier
    // live on, since their holders share ownership.
    if (row)
        m_rateDic.insert(symbolCode, std::move(row));
    else
        m_rateDic.remove(symbolCode);
}

DataProvider::RateDictionary DataProvider::rateDic() const
{
    platform::Locker locker(m_rateDicLock);
    // QHash is implicitly shared: returning it costs a reference count, and the next write
    // detaches the dictionary, leaving this snapshot unchanged.
    return m_rateDic;
}

void DataProvider::setSoftArrRateListForCalculating(const RateList &rows) { m_rateList.set(rows); }
DataProvider::RateList DataProvider::getSoftArrRateListForCalculating() const { return m_rateList.getCalculating(); }
DataProvider::RateList DataProvider::getSoftArrRateListForUpdatingUI() const { return m_rateList.getUi(); }

void DataProvider::setSoftArrMarketConditionServerForCalculating(const MarketConditionList &rows)
{
    m_marketConditionServer.set(rows);
}

DataProvider::MarketConditionList DataProvider::getSoftArrMarketConditionServerForCalculating() const
{
    return m_marketConditionServer.getCalculating();
}

DataProvider::MarketConditionList DataProvider::getSoftArrMarketConditionServerForUpdatingUI() const
{
    return m_marketConditionServer.getUi();
}

void DataProvider::setSoftArrMarketConditionStoredForCalculating(const StoredMarketConditionList &rows)
{
    m_marketConditionStored.set(rows);
}

// The returned list is a copy, but its elements are the cache's own mutable records: an edit to a
// record shows at once to every holder, an added or removed entry only after the setter.
DataProvider::StoredMarketConditionList DataProvider::getSoftArrMarketConditionStoredForCalculating() const
{
    return m_marketConditionStored.getCalculating();
}

void DataProvider::setSoftArrOrderListForCalculating(const OrderList &rows) { m_orderList.set(rows); }
DataProvider::OrderList DataProvider::getSoftArrOrderListForCalculating() const { return m_orderList.getCalculating(); }
DataProvider::OrderList DataProvider::getSoftArrOrderListForUpdatingUI() const { return m_orderList.getUi(); }

void DataProvider::setSoftArrPositionListForCalculating(const PositionList &rows) { m_positionList.set(rows); }
DataProvider::PositionList DataProvider::getSoftArrPositionListForCalculating() const { return m_positionList.getCalculating(); }
DataProvider::PositionList DataProvider::getSoftArrPositionListForUpdatingUI() const { return m_positionList.getUi(); }

void DataProvider::setAccountDetailForCalculating(const AccountMarginInfoDto &account) { m_account.set(account); }
std::optional<AccountMarginInfoDto> DataProvider::getAccountDetailForCalculating() const { return m_account.getCalculating(); }
std::optional<AccountMarginInfoDto> DataProvider::getAccountDetailForUpdatingUI() const { return m_account.getUi(); }

void DataProvider::setSoftPositionSummaryForCalculating(const PositionSummaryDto &summary) { m_positionSummary.set(summary); }

std::optional<PositionSummaryDto> DataProvider::getSoftPositionSummaryForCalculating() const
{
    return m_positionSummary.getCalculating();
}

std::optional<PositionSummaryDto> DataProvider::getSoftPositionSummaryForUpdatingUI() const
{
    return m_positionSummary.getUi();
}

void DataProvider::setProfitlossSummary(const std::optional<ProfitLossSummaryResultDto> &summary)
{
    m_profitLossSummary.set(summary);
}

std::optional<ProfitLossSummaryResultDto> DataProvider::profitlossSummary() const
{
    return m_profitLossSummary.getCalculating();
}

void DataProvider::setSoftChartOHLCDataForCalculating(const OHLCList &rows) { m_chartOHLC.set(rows); }
DataProvider::OHLCList DataProvider::getSoftChartOHLCDataForCalculating() const { return m_chartOHLC.getCalculating(); }
DataProvider::OHLCList DataProvider::getSoftChartOHLCDataForUpdatingUI() const { return m_chartOHLC.getUi(); }

void DataProvider::chartOHLCDataForCalculatingRemoveAllObjects()
{
    platform::Locker locker(m_chartOHLC.lock);
    m_chartOHLC.calculating.clear();
    m_chartOHLC.ui = m_chartOHLC.calculating;
}

void DataProvider::chartOHLCDataForCalculatingAddObject(const OHLCData &bar)
{
    // One hold of the lock covers both copies; a getter followed by the setter could lose a bar
    // added by another thread in between.
    platform::Locker locker(m_chartOHLC.lock);
    // The screens' copy shares this list's storage, so each append first copies the row pointers,
    // not the bars: adding 30 bars to an empty list copies 0 + 1 + ... + 29 = 435 pointers.
    m_chartOHLC.calculating.append(std::make_shared<const OHLCData>(bar));
    m_chartOHLC.ui = m_chartOHLC.calculating;
}

void DataProvider::setMarketStatus(const MarketStatus &status) { m_marketStatus.set(status); }
std::optional<MarketStatus> DataProvider::marketStatus() const { return m_marketStatus.getCalculating(); }

namespace {
std::atomic<DataProvider *> g_provider{nullptr};

DataProvider &emptyProvider()
{
    // Built on first use. Whatever is stored here before a cache is installed stays here and is
    // not carried over.
    static DataProvider provider;
    return provider;
}
} // namespace

DataProvider *dataProvider()
{
    DataProvider *provider = g_provider.load(std::memory_order_acquire);
    return provider ? provider : &emptyProvider();
}

void setDataProvider(DataProvider *provider)
{
    // Release pairs with the acquire in dataProvider(), so a thread that sees the pointer also
    // sees the finished object. The earlier cache is not deleted and must outlive callers still
    // holding it.
    g_provider.store(provider, std::memory_order_release);
}
