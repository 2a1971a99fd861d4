#pragma once
// Column and sort setting of one list table (order and position lists,
// position summary; embedded in the rate-list and news settings).
#include "core/settings/LocalScreenSetting.h"
#include "core/settings/OrderListTableSettingModel.h"

class OrderListSettingInfo : public LocalScreenSetting
{
    CVN_ARCHIVED(OrderListSettingInfo)
public:
    OrderListSettingInfo() = default;
    // A deep copy: every column record copied, the sort column pointed at the
    // copy of its visible column (none when it is not a visible column).
    OrderListSettingInfo(const OrderListSettingInfo &other);
    OrderListSettingInfo &operator=(const OrderListSettingInfo &) = delete;

    // Empty column lists, one-click column hidden, no sort column, state 2.
    static std::shared_ptr<OrderListSettingInfo> initOrderSetttingInfo();
    static std::shared_ptr<OrderListSettingInfo> initWithDefault() { return initOrderSetttingInfo(); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<OrderListSettingInfo> copyValues() const
    { return std::make_shared<OrderListSettingInfo>(*this); }

    ColumnSettingList arrayVisibleColumn;
    ColumnSettingList arrayInvisibleColumn;
    bool isHiddenCBoxTable = false;
    bool isHideOneClickColumn = false;
    std::shared_ptr<TableColumnData> sortingColumn;
    qint32 sortingState = 0;   // 0 ascending, 1 descending, 2 not sorted
};
CVN_REGISTER_ARCHIVED(OrderListSettingInfo)
