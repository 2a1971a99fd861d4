/*
 * Stores the alert method as one 32-bit integer under a single archive key, and builds a default
 * record that announces with sound and message.
 */
#include "core/settings/AlertSetting.h"

namespace {
const QString kAlertMethod = QStringLiteral("alertMethodKey");
}

std::shared_ptr<AlertSetting> AlertSetting::initWithDefault()
{
    auto s = std::make_shared<AlertSetting>();
    s->alertMethod = SoundAndMessage;
    return s;
}

void AlertSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeInt32(alertMethod, kAlertMethod);
}

void AlertSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    alertMethod = coder.decodeInt32ForKey(kAlertMethod);
}
