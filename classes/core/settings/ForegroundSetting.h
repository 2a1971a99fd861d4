#pragma once
#include <QString>
#include "platform/KeyedArchive.h"
#include "core/Notifications.h"

// Whether order windows and other detached screens stay in front.
class ForegroundSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(ForegroundSetting)
public:
    static std::shared_ptr<ForegroundSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    bool orderScreen = false;
    bool otherScreen = false;
};
CVN_REGISTER_ARCHIVED(ForegroundSetting)
