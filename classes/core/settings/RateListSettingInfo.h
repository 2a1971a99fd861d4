#pragma once
// Local setting of the rate list: a column layout for each lot mode, the
// order-type choice of its buttons and the pairs it shows.
#include "core/settings/OrderListSettingInfo.h"

class RateListSettingInfo : public LocalScreenSetting
{
    CVN_ARCHIVED(RateListSettingInfo)
public:
    RateListSettingInfo() = default;
    // Both layouts copied; the pair list is a new list of the same records.
    RateListSettingInfo(const RateListSettingInfo &other);
    RateListSettingInfo &operator=(const RateListSettingInfo &) = delete;

    static std::shared_ptr<RateListSettingInfo> initRateSetttingInfo();
    static std::shared_ptr<RateListSettingInfo> initWithDefault() { return initRateSetttingInfo(); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<RateListSettingInfo> copyValues() const
    { return std::make_shared<RateListSettingInfo>(*this); }

    std::shared_ptr<OrderListSettingInfo> tableSetting;       // lot column shown
    std::shared_ptr<OrderListSettingInfo> tableNoLotSetting;  // lot column hidden
    qint32 lotSelection = 0;                                  // 1: lot column shown
    qint16 orderTypeSelection = 0;
    // The pairs shown, in display order; nullopt: start from the configured pairs.
    std::optional<QList<platform::ObjectPtr>> dataDisplay;
};
CVN_REGISTER_ARCHIVED(RateListSettingInfo)
