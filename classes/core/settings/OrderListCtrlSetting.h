#pragma once
// Local setting of the positions-and-orders screen: the layouts of its two
// lists and the divider between them.
#include "core/settings/OrderListSettingInfo.h"

class OrderListCtrlSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(OrderListCtrlSetting)
public:
    OrderListCtrlSetting() = default;
    // Both layouts copied.
    OrderListCtrlSetting(const OrderListCtrlSetting &other);
    OrderListCtrlSetting &operator=(const OrderListCtrlSetting &) = delete;

    static std::shared_ptr<OrderListCtrlSetting> initPositionList(
        std::shared_ptr<OrderListSettingInfo> positionList, std::shared_ptr<OrderListSettingInfo> orderList);

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<OrderListCtrlSetting> copyValues() const
    { return std::make_shared<OrderListCtrlSetting>(*this); }

    std::shared_ptr<OrderListSettingInfo> orderlistTableSetting;
    std::shared_ptr<OrderListSettingInfo> positionlistTableSetting;
    double heightSplitView = 0.0;   // -1.0: no saved value
    double heightRatio = 0.0;       // -1.0: no saved value
};
CVN_REGISTER_ARCHIVED(OrderListCtrlSetting)
