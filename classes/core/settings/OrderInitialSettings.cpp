#include "core/settings/OrderInitialSettings.h"

namespace {
const QString kCrossOrder = QStringLiteral("crossOrderKey");
const QString kExpiration = QStringLiteral("expirationKey");
const QString kOpenType = QStringLiteral("openTypeKey");
const QString kCloseType = QStringLiteral("closeTypeKey");
const QString kIfDoneOCOCrossOrder = QStringLiteral("ifDoneOCOCrossOrderKey");
const QString kPipcrossOrder = QStringLiteral("pipcrossOrderKey");
const QString kOpenMethod = QStringLiteral("openMethodKey");
const QString kCloseMethod = QStringLiteral("closeMethodKey");
} // namespace

std::shared_ptr<OrderInitialSettings> OrderInitialSettings::initWithDefault()
{
    auto s = std::make_shared<OrderInitialSettings>();
    s->crossOrder = 2;
    s->expiration = 3;
    s->openExeType = 1;
    s->closeExeType = 1;
    s->ifDoneOCOCrossOrder = 1;
    s->pipcrossOrder = 2;
    s->openMethod = 0;
    s->closeMethod = 0;
    return s;
}

void OrderInitialSettings::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeInt32(crossOrder, kCrossOrder);
    coder.encodeInt32(expiration, kExpiration);
    coder.encodeInt32(openExeType, kOpenType);
    coder.encodeInt32(closeExeType, kCloseType);
    coder.encodeInt32(ifDoneOCOCrossOrder, kIfDoneOCOCrossOrder);
    coder.encodeInt32(pipcrossOrder, kPipcrossOrder);
    coder.encodeInt32(openMethod, kOpenMethod);
    coder.encodeInt32(closeMethod, kCloseMethod);
}

void OrderInitialSettings::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    crossOrder = coder.decodeInt32ForKey(kCrossOrder);
    expiration = coder.decodeInt32ForKey(kExpiration);
    openExeType = coder.decodeInt32ForKey(kOpenType);
    closeExeType = coder.decodeInt32ForKey(kCloseType);
    ifDoneOCOCrossOrder = coder.decodeInt32ForKey(kIfDoneOCOCrossOrder);
    pipcrossOrder = coder.decodeInt32ForKey(kPipcrossOrder);
    openMethod = coder.decodeInt32ForKey(kOpenMethod);
    closeMethod = coder.decodeInt32ForKey(kCloseMethod);
}
