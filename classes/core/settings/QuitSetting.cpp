/*
 * Archives the two quit switches and builds the default record with both on.
 */
#include "core/settings/QuitSetting.h"

namespace {
const QString kConfirmQuit = QStringLiteral("confirmQuitKey");
const QString kSaveSetting = QStringLiteral("saveSettingKey");
} // namespace

std::shared_ptr<QuitSetting> QuitSetting::initWithDefault()
{
    auto s = std::make_shared<QuitSetting>();
    // Members start as false, so only records made here begin with both on. Decoding overwrites
    // both and never falls back to these values.
    s->confirmQuit = true;
    s->saveSetting = true;
    return s;
}

void QuitSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(confirmQuit, kConfirmQuit);
    coder.encodeBool(saveSetting, kSaveSetting);
}

void QuitSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Read unconditionally: an archive without a key gives false.
    confirmQuit = coder.decodeBoolForKey(kConfirmQuit);
    saveSetting = coder.decodeBoolForKey(kSaveSetting);
}
