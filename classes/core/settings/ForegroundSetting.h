#pragma once
#include <QString>
#include "platform/KeyedArchive.h"

// The order settings' foreground page was confirmed: the order windows'
// choice, a boolean (true: kept in front) as the object. The order windows
// that follow it observe it.
inline const QString NOTIFICAION_CHANGE_FOREGROUND_ORDER_SETTING =
    QStringLiteral("NOTIFICAION_CHANGE_FOREGROUND_ORDER_SETTING");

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
