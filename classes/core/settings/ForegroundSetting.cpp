/*
 * Keeps two independent flags and moves each through the archive under its own key.
 */
#include "core/settings/ForegroundSetting.h"

namespace {
const QString kOrderScreen = QStringLiteral("orderScreenKey");
const QString kOtherScreen = QStringLiteral("otherScreenKey");
} // namespace

std::shared_ptr<ForegroundSetting> ForegroundSetting::initWithDefault()
{
    auto s = std::make_shared<ForegroundSetting>();
    // A fresh setting keeps order windows in front and the others not; a plainly constructed one
    // has both flags false until reading fills them.
    s->orderScreen = true;
    s->otherScreen = false;
    return s;
}

void ForegroundSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(orderScreen, kOrderScreen);
    coder.encodeBool(otherScreen, kOtherScreen);
}

void ForegroundSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    orderScreen = coder.decodeBoolForKey(kOrderScreen);
    otherScreen = coder.decodeBoolForKey(kOtherScreen);
}
