/*
 * Saves and restores a rate panel's settings through a keyed coder, after the base class has
 * handled its own part. The pair list takes a detour: a small root record is archived to bytes of
 * its own, and those are stored as one value, so an unreadable list costs the list and not the
 * codes. A new record derives its order method from the order settings, and restoring replaces it
 * with the stored one.
 */
#include "rates/RatePanelViewCtrSetting.h"

#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateSetting.h"
#include "rates/RateOrderMethod.h"

namespace {
// Writing and reading share these keys; after a rename, values in layouts saved earlier are no
// longer found.
const QString kDisplayMethod = QStringLiteral("corvane.ratepanel.displaymethod");
const QString kAnimateMethod = QStringLiteral("corvane.ratepanel.animatemethod");
const QString kOrderMethod = QStringLiteral("corvane.ratepanel.ordermethod");
const QString kCurrencyPairList = QStringLiteral("corvane.ratepanel.currencypairlist");
const QString kPairs = QStringLiteral("pairs");

// The root record of the pair list's own archive.
class RatePanelPairList : public platform::ArchivedObject
{
    CVN_ARCHIVED(RatePanelPairList)
public:
    void encodeWithCoder(platform::KeyedArchiver &coder) const override { coder.encodeArray(pairs, kPairs); }
    void initWithCoder(const platform::KeyedUnarchiver &coder) override
    { pairs = coder.decodeArrayForKey<MarketCondition>(kPairs); }
    RatePanelViewCtrSetting::PairList pairs;
};
CVN_REGISTER_ARCHIVED(RatePanelPairList)
} // namespace

RatePanelViewCtrSetting::RatePanelViewCtrSetting()
    : orderMethod(getOrderMethodFromOrderSetting())
{
}

// Without order settings or a rate-panel part in them, a default RateSetting decides the method.
qint16 RatePanelViewCtrSetting::getOrderMethodFromOrderSetting()
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<RateSetting> panel = settings ? settings->ratePanelSetting() : nullptr;
    return RateOrderMethod::getOrderMethodFromOrderSetting(panel ? *panel : RateSetting());
}

void RatePanelViewCtrSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    LocalScreenSetting::encodeWithCoder(coder);
    coder.encodeInt32(displayMode, kDisplayMethod);
    coder.encodeInt32(animateMethod, kAnimateMethod);
    coder.encodeInt32(orderMethod, kOrderMethod);
    RatePanelPairList list;
    list.pairs = listOfCurrencyPairs;
    coder.encodeData(platform::KeyedArchiver::archivedDataWithRootObject(list), kCurrencyPairList);
}

void RatePanelViewCtrSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    LocalScreenSetting::initWithCoder(coder);
    displayMode = qint16(coder.decodeInt32ForKey(kDisplayMethod));
    animateMethod = qint16(coder.decodeInt32ForKey(kAnimateMethod));
    orderMethod = qint16(coder.decodeInt32ForKey(kOrderMethod));
    // Cleared first, so that a record used before does not keep its old pairs when the data is
    // missing or cannot be read.
    listOfCurrencyPairs.clear();
    if (const std::optional<QByteArray> data = coder.decodeDataForKey(kCurrencyPairList))
        if (const auto list = platform::KeyedUnarchiver::unarchive<RatePanelPairList>(*data))
            listOfCurrencyPairs = list->pairs;
}
