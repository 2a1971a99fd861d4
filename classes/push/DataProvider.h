#pragma once
// The data cache shared by every screen: rates, pair lists, orders,
// positions, the position summary, the account figures and the market state.
//
// Each data set has its own lock object, a calculating copy (written by the
// loaders and the calculation) and, where the screens read it, a copy for the
// screens. Rows are immutable values shared by pointer: a change makes a new
// row and puts it in place of the old one, so a list handed out earlier keeps
// showing the rows it was taken with. Every getter returns a new list; the
// rows in it are shared with the cache, never copied.
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "platform/Lock.h"

// The user's stored pair record, defined with the settings records. Its
// elements are edited by the pair-selection dialog, so they are held mutable.
class MarketCondition;

class DataProvider
{
public:
    using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;
    using RateList = QList<RateRow>;
    using RateDictionary = QHash<QString, RateRow>;
    using MarketConditionRow = std::shared_ptr<const MarketConditionDtos>;
    using MarketConditionList = QList<MarketConditionRow>;
    using StoredMarketConditionList = QList<std::shared_ptr<MarketCondition>>;
    using OrderRow = std::shared_ptr<const OrderSearchDtos>;
    using OrderList = QList<OrderRow>;
    using PositionRow = std::shared_ptr<const PositionSearchDtos>;
    using PositionList = QList<PositionRow>;
    using OHLCRow = std::shared_ptr<const OHLCData>;
    using OHLCList = QList<OHLCRow>;

    // The empty data cache.
    DataProvider();
    ~DataProvider();
    DataProvider(const DataProvider &) = delete;
    DataProvider &operator=(const DataProvider &) = delete;

    // Rate dictionary: symbol code → the pair's latest price row.
    // The row of a code, looked up under the dictionary's lock; with isCopy a
    // new row holding the same values, otherwise the shared row; null for an
    // unknown code.
    RateRow getRateBySymbolCode(const QString &symbolCode, bool isCopy) const;
    // Puts a row in place of the code's earlier row (a null row removes it).
    void setRateBySymbolCode(const QString &symbolCode, RateRow row);
    // A snapshot of the whole dictionary.
    RateDictionary rateDic() const;
    // Runs f on the dictionary while holding its lock (for a read-modify-write
    // that must not interleave with another writer).
    template <class F>
    auto withRateDic(F &&f)
    {
        platform::Locker locker(m_rateDicLock);
        return f(m_rateDic);
    }

    // Rate list, one row per pair in the rate list's order.
    void setSoftArrRateListForCalculating(const RateList &rows);
    RateList getSoftArrRateListForCalculating() const;
    RateList getSoftArrRateListForUpdatingUI() const;

    // The service's pair list.
    void setSoftArrMarketConditionServerForCalculating(const MarketConditionList &rows);
    MarketConditionList getSoftArrMarketConditionServerForCalculating() const;
    MarketConditionList getSoftArrMarketConditionServerForUpdatingUI() const;

    // The user's stored pair list. A list obtained by the getter may be
    // changed freely and must be stored back with the setter.
    void setSoftArrMarketConditionStoredForCalculating(const StoredMarketConditionList &rows);
    StoredMarketConditionList getSoftArrMarketConditionStoredForCalculating() const;

    // Orders (one row per order leg).
    void setSoftArrOrderListForCalculating(const OrderList &rows);
    OrderList getSoftArrOrderListForCalculating() const;
    OrderList getSoftArrOrderListForUpdatingUI() const;

    // Open positions.
    void setSoftArrPositionListForCalculating(const PositionList &rows);
    PositionList getSoftArrPositionListForCalculating() const;
    PositionList getSoftArrPositionListForUpdatingUI() const;

    // Account margin figures: the calculating record and the screens' copy.
    void setAccountDetailForCalculating(const AccountMarginInfoDto &account);
    std::optional<AccountMarginInfoDto> getAccountDetailForCalculating() const;
    std::optional<AccountMarginInfoDto> getAccountDetailForUpdatingUI() const;

    // Position summary: the calculating record and the screens' copy.
    void setSoftPositionSummaryForCalculating(const PositionSummaryDto &summary);
    std::optional<PositionSummaryDto> getSoftPositionSummaryForCalculating() const;
    std::optional<PositionSummaryDto> getSoftPositionSummaryForUpdatingUI() const;

    // Profit and loss summary of the trading day (nothing clears it).
    void setProfitlossSummary(const std::optional<ProfitLossSummaryResultDto> &summary);
    std::optional<ProfitLossSummaryResultDto> profitlossSummary() const;

    // Today's bar of every pair.
    void setSoftChartOHLCDataForCalculating(const OHLCList &rows);
    OHLCList getSoftChartOHLCDataForCalculating() const;
    OHLCList getSoftChartOHLCDataForUpdatingUI() const;
    void chartOHLCDataForCalculatingRemoveAllObjects();
    void chartOHLCDataForCalculatingAddObject(const OHLCData &bar);

    // Market state.
    void setMarketStatus(const MarketStatus &status);
    std::optional<MarketStatus> marketStatus() const;

private:
    // One data set: its lock, the calculating copy and the screens' copy.
    template <class T>
    struct DataSet
    {
        mutable platform::LockObject lock;
        T calculating{};
        T ui{};

        void set(const T &value)
        {
            platform::Locker locker(lock);
            calculating = value;
            ui = value;
        }
        T getCalculating() const
        {
            platform::Locker locker(lock);
            return calculating;
        }
        T getUi() const
        {
            platform::Locker locker(lock);
            return ui;
        }
    };

    mutable platform::LockObject m_rateDicLock;
    RateDictionary m_rateDic;

    DataSet<RateList> m_rateList;
    DataSet<MarketConditionList> m_marketConditionServer;
    DataSet<StoredMarketConditionList> m_marketConditionStored;
    DataSet<OrderList> m_orderList;
    DataSet<PositionList> m_positionList;
    DataSet<std::optional<AccountMarginInfoDto>> m_account;
    DataSet<std::optional<PositionSummaryDto>> m_positionSummary;
    DataSet<std::optional<ProfitLossSummaryResultDto>> m_profitLossSummary;
    DataSet<OHLCList> m_chartOHLC;
    DataSet<std::optional<MarketStatus>> m_marketStatus;
};

// The process-wide data cache: the one the application delegate installed,
// or an empty cache until then. Never null.
DataProvider *dataProvider();
// Installs the data cache (nullptr restores the empty default). Not owned.
void setDataProvider(DataProvider *provider);
