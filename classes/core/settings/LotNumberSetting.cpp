/*
 * Supplies the six starting lot presets and stores the list, as texts, under one key.
 */
#include "core/settings/LotNumberSetting.h"

namespace {
const QString kLotNumberArray = QStringLiteral("lotNumberArrayKey");
}

std::shared_ptr<LotNumberSetting> LotNumberSetting::initWithDefault()
{
    auto s = std::make_shared<LotNumberSetting>();
    s->lotNumberArray = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"),
                         QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("500")};
    return s;
}

void LotNumberSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeStringArray(lotNumberArray, kLotNumberArray);
}

void LotNumberSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // The stored list replaces the present one whole, in its stored order; the defaults are not
    // merged in, so presets the user removed stay removed.
    lotNumberArray = coder.decodeStringArrayForKey(kLotNumberArray);
}
