#include "chartmodel/drawn/ChartAlertData.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include "chartmodel/drawn/ChartPlacementList.h"
#include "core/Log.h"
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

// The list and the fields the check reads of its records.
std::recursive_mutex &listLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// The largest rate the editor takes (one decimal place).
constexpr double kLargestRate = 999999999.9;

const QString kLogPrefix = QStringLiteral("Alert list: ");

bool sameAlert(const ChartAlertData &a, const ChartAlertData::Watched &w)
{
    return a.code.value_or(QString()) == w.code && a.alertVal == w.alertVal && a.bid == w.bid && a.ask == w.ask;
}
} // namespace

ChartAlertData::List ChartAlertData::fromStored(const ArchivedObjectList &objects)
{
    List list;
    if (!objects)
        return list;
    for (const auto &object : *objects) {
        auto alert = std::dynamic_pointer_cast<ChartAlertData>(object);
        if (!alert)
            continue;
        const QString pair = alert->code.value_or(QString());
        if (!std::isfinite(alert->alertVal) || alert->alertVal < 0 || alert->alertVal > kLargestRate) {
            writeLog(kLogPrefix,
                     QStringLiteral("dropped the alert of %1 at rate %2 (out of range)")
                         .arg(pair, QString::number(alert->alertVal)),
                     true);
            continue;
        }
        if (alert->ratioX != -1.0 && !(alert->ratioX >= 0.0 && alert->ratioX <= 1.0)) {
            writeLog(kLogPrefix,
                     QStringLiteral("the bell of %1 at a place out of range (%2) goes to the default place")
                         .arg(pair, QString::number(alert->ratioX)),
                     true);
            alert->ratioX = -1.0;
        }
        list.append(alert);
    }
    return list;
}

ChartAlertData::List ChartAlertData::getDataAlert()
{
    std::lock_guard<std::recursive_mutex> lock(listLock());
    if (!alertList().isLoaded()) {
        SettingInfo *store = SettingInfo::getSettingInfo();
        const ArchivedObjectList stored = store ? store->getAlertData() : std::nullopt;
        if (stored)
            alertList().setQuietly(fromStored(stored));
    }
    return alertList().get([] { return ArchivedObjectList(); }, [] { return List(); });
}

void ChartAlertData::setDataAlert(const List &alerts)
{
    setDataAlertWithoutRefresh(alerts);
    platform::NotificationCenter::defaultCenter().postNotificationName(kAlertUpdatedNotification);
}

void ChartAlertData::setDataAlertWithoutRefresh(const List &alerts)
{
    std::lock_guard<std::recursive_mutex> lock(listLock());
    alertList().setQuietly(alerts);
}

void ChartAlertData::save()
{
    ArchivedObjectList objects;
    {
        std::lock_guard<std::recursive_mutex> lock(listLock());
        objects = alertList().forStore();
    }
    if (SettingInfo *store = SettingInfo::getSettingInfo())
        store->saveAlertData(objects);
}

QList<ChartAlertData::Watched> ChartAlertData::snapshotForCheck()
{
    std::lock_guard<std::recursive_mutex> lock(listLock());
    QList<Watched> watched;
    if (!alertList().isLoaded())
        return watched;
    for (const auto &alert : alertList().get([] { return ArchivedObjectList(); }, [] { return List(); })) {
        if (!alert) {
            watched.append(Watched());
            continue;
        }
        watched.append({alert->code.value_or(QString()), alert->bid, alert->ask, alert->alertVal, alert->isValid});
    }
    return watched;
}

bool ChartAlertData::disarmFired(const QList<Watched> &before, const QList<Watched> &after)
{
    std::lock_guard<std::recursive_mutex> lock(listLock());
    if (!alertList().isLoaded())
        return false;
    const List alerts = alertList().get([] { return ArchivedObjectList(); }, [] { return List(); });
    bool disarmed = false;
    const qsizetype n = std::min({before.size(), after.size(), alerts.size()});
    for (qsizetype i = 0; i < n; ++i) {
        const std::shared_ptr<ChartAlertData> &alert = alerts[i];
        if (!before[i].isValid || after[i].isValid || !alert || !alert->isValid || !sameAlert(*alert, before[i]))
            continue;
        alert->isValid = false;
        disarmed = true;
    }
    return disarmed;
}

void ChartAlertData::withLock(const std::function<void()> &fn)
{
    std::lock_guard<std::recursive_mutex> lock(listLock());
    fn();
}

void ChartAlertData::resetForTesting()
{
    std::lock_guard<std::recursive_mutex> lock(listLock());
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
