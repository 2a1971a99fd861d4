/*
 * Builds the default rate-click setting and carries its four fields to and from a keyed archive,
 * each under one key that writer and reader share.
 */
#include "core/settings/RateSetting.h"

namespace {
const QString kLimitPip = QStringLiteral("limitPipKey");
const QString kStopLossPip = QStringLiteral("stopLossPipKey");
const QString kTrailPip = QStringLiteral("trailPipKey");
const QString kOrderMethod = QStringLiteral("orderMethodKey");
} // namespace

std::shared_ptr<RateSetting> RateSetting::initWithDefault()
{
    auto s = std::make_shared<RateSetting>();
    // A record made without this function keeps orderMethod at 0, which matches no OrderMethod
    // value; here it becomes 1, with the three pip flags left false.
    s->orderMethod = NewOrderWindow;
    return s;
}

void RateSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(limitPip, kLimitPip);
    coder.encodeBool(stopLossPip, kStopLossPip);
    coder.encodeBool(trailPip, kTrailPip);
    coder.encodeInt32(orderMethod, kOrderMethod);
}

void RateSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    limitPip = coder.decodeBoolForKey(kLimitPip);
    stopLossPip = coder.decodeBoolForKey(kStopLossPip);
    trailPip = coder.decodeBoolForKey(kTrailPip);
    orderMethod = coder.decodeInt32ForKey(kOrderMethod);
}
