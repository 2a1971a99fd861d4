/*
 * Declares an archived record of one alert method, which holds 0, a value outside Method, until
 * initWithDefault or initWithCoder sets it.
 */
#pragma once
#include "platform/KeyedArchive.h"

// How a triggered chart alert is announced.
class AlertSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(AlertSetting)
public:
    enum Method : qint32 { SoundOnly = 1, SoundAndMessage = 2 };

    static std::shared_ptr<AlertSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    qint32 alertMethod = 0;
};
CVN_REGISTER_ARCHIVED(AlertSetting)
