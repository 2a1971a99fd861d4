#include "chartmodel/drawn/ChartAlertData.h"

#include "chartmodel/drawn/ChartPlacementList.h"
#include "core/SettingInfo.h"

namespace {
const QString kCode = QStringLiteral("codeKey");
const QString kBid = QStringLiteral("bidKey");
const QString kAsk = QStringLiteral("askKey");
const QString kCheck = QStringLiteral("checkKey");
const QString kIsValid = QStringLiteral("isValidKey");
const QString kAlertVal = QStringLiteral("alertValKey");
const QString kIndex = QStringLiteral("indexKey");
const QString kRatioX = QStringLiteral("ratioXKey");

ChartPlacementList<ChartAlertData> &alertList()
{
    static ChartPlacementList<ChartAlertData> list(kAlertUpdatedNotification);
    return list;
}

ArchivedObjectList storedAlerts()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    return store ? store->getAlertData() : std::nullopt;
}
} // namespace

ChartAlertData::List ChartAlertData::getDataAlert()
{
    return alertList().get(storedAlerts, [] { return List(); });
}

void ChartAlertData::setDataAlert(const List &alerts)
{
    alertList().set(alerts);
}

void ChartAlertData::setDataAlertWithoutRefresh(const List &alerts)
{
    alertList().setQuietly(alerts);
}

void ChartAlertData::resetForTesting()
{
    alertList().reset();
}

std::shared_ptr<ChartAlertData> ChartAlertData::init()
{
    auto a = std::make_shared<ChartAlertData>();
    a->bid = true;
    a->ask = false;
    a->check = true;
    a->isValid = true;
    a->index = 0;
    a->code = QStringLiteral("USD/CAD");
    a->alertVal = 0.0;
    a->ratioX = -1.0;
    return a;
}

void ChartAlertData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(code, kCode);
    coder.encodeBool(bid, kBid);
    coder.encodeBool(ask, kAsk);
    coder.encodeBool(check, kCheck);
    coder.encodeBool(isValid, kIsValid);
    coder.encodeDouble(alertVal, kAlertVal);
    coder.encodeInt32(index, kIndex);
    coder.encodeDouble(ratioX, kRatioX);
}

void ChartAlertData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    code = coder.decodeStringForKey(kCode);
    bid = coder.decodeBoolForKey(kBid);
    ask = coder.decodeBoolForKey(kAsk);
    check = coder.decodeBoolForKey(kCheck);
    isValid = coder.decodeBoolForKey(kIsValid);
    alertVal = coder.decodeDoubleForKey(kAlertVal);
    index = coder.decodeInt32ForKey(kIndex);
    ratioX = coder.decodeDoubleForKey(kRatioX);
}
