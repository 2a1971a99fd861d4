#pragma once
// Local setting of the order history screen.
#include "core/settings/HistorySearchModel.h"
#include "core/settings/LocalScreenSetting.h"
#include "core/settings/OrderListTableSettingModel.h"

class OrderHistorySetting : public LocalScreenSetting
{
    CVN_ARCHIVED(OrderHistorySetting)
public:
    OrderHistorySetting() = default;
    // Column records copied (sort column re-pointed); the search condition is shared.
    OrderHistorySetting(const OrderHistorySetting &other);
    OrderHistorySetting &operator=(const OrderHistorySetting &) = delete;

    // An empty search condition, no columns, no sort column, state 2.
    static std::shared_ptr<OrderHistorySetting> initOrderHistorySetting();
    static std::shared_ptr<OrderHistorySetting> initWithDefault() { return initOrderHistorySetting(); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<OrderHistorySetting> copyValues() const
    { return std::make_shared<OrderHistorySetting>(*this); }

    std::shared_ptr<HistorySearchModel> historySearchModel;
    ColumnSettingList arrayVisibleColumn;
    ColumnSettingList arrayInvisibleColumn;
    std::shared_ptr<TableColumnData> sortingColumn;
    qint32 sortingState = 0;   // 0 ascending, 1 descending, 2 not sorted
};
CVN_REGISTER_ARCHIVED(OrderHistorySetting)
