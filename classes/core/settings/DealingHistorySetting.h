#pragma once
// Local setting of the dealing history, and also of today's dealings, the
// margin status, the swap-point list and the trading conditions, each of
// which uses the fields it needs. The swap-point list and the trading
// conditions keep their column widths as texts in the shown-column list.
#include <variant>
#include "core/settings/HistorySearchModel.h"
#include "core/settings/LocalScreenSetting.h"
#include "core/settings/OrderListTableSettingModel.h"

class DealingHistorySetting : public LocalScreenSetting
{
    CVN_ARCHIVED(DealingHistorySetting)
public:
    // A column record, or a width text ("%f").
    using ColumnEntry = std::variant<std::shared_ptr<OrderListTableSettingModel>, QString>;
    using ColumnEntryList = QList<ColumnEntry>;

    DealingHistorySetting() = default;
    // Column records and the search condition copied; texts copied as values.
    DealingHistorySetting(const DealingHistorySetting &other);
    DealingHistorySetting &operator=(const DealingHistorySetting &) = delete;

    // An empty search condition, no columns, state 2, both dates today
    // (the device's local date, "yyyy/MM/dd").
    static std::shared_ptr<DealingHistorySetting> initDealingHistorySetting();
    static std::shared_ptr<DealingHistorySetting> initWithDefault() { return initDealingHistorySetting(); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<DealingHistorySetting> copyValues() const
    { return std::make_shared<DealingHistorySetting>(*this); }

    std::shared_ptr<HistorySearchModel> historySearchModel;
    ColumnEntryList arrayVisibleColumn;
    ColumnEntryList arrayInvisibleColumn;
    std::shared_ptr<TableColumnData> sortingColumn;
    qint32 sortingState = 0;            // 0 ascending, 1 descending, 2 not sorted
    OptionalText lastDateSearch;
    OptionalText currentDate;
    qint32 lastDescriptionSelected = 0; // margin status: 0 none, 1 to 15
    qint32 lastDisplayStatus = 0;       // margin status: 0 or 1
    bool isShowSummary = false;         // today's dealings
};
CVN_REGISTER_ARCHIVED(DealingHistorySetting)
