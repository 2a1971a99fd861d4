#pragma once
#include "core/settings/QuitSetting.h"
#include "platform/KeyedArchive.h"

// The user's trading preferences. For now it carries the quit setting only;
// the other member records join it with their own coder keys.
class OrderSettings : public platform::ArchivedObject
{
    CVN_ARCHIVED(OrderSettings)
public:
    OrderSettings() = default;
    // Copies hold copies of the member records.
    OrderSettings(const OrderSettings &other);
    OrderSettings &operator=(const OrderSettings &other);

    // A record with a default record for every member.
    static std::shared_ptr<OrderSettings> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    std::shared_ptr<QuitSetting> quitSetting;
};
CVN_REGISTER_ARCHIVED(OrderSettings)
