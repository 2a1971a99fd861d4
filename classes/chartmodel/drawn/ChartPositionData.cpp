#include "chartmodel/drawn/ChartPositionData.h"

#include "chartmodel/drawn/ChartPlacementList.h"
#include "core/SettingInfo.h"

namespace {
const QString kPositionID = QStringLiteral("positionIDKey");
const QString kRatioX = QStringLiteral("ratioXKey");

ChartPlacementList<ChartPositionData> &positionList()
{
    static ChartPlacementList<ChartPositionData> list(BROADCAST_NOTIFICATION_POSITION_UPDATED);
    return list;
}

ArchivedObjectList storedPositions()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    return store ? store->getPositionData() : std::nullopt;
}
} // namespace

std::shared_ptr<ChartPositionData> ChartPositionData::init()
{
    auto d = std::make_shared<ChartPositionData>();
    d->positionID = QString(QLatin1String(""));
    d->ratioX = -1;
    return d;
}

void ChartPositionData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(positionID, kPositionID);
    coder.encodeDouble(ratioX, kRatioX);
}

void ChartPositionData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    positionID = coder.decodeStringForKey(kPositionID);
    ratioX = coder.decodeDoubleForKey(kRatioX);
}

ChartPositionData::List ChartPositionData::getPositionData()
{
    return positionList().get(storedPositions, [] { return List(); });
}

void ChartPositionData::setPositionData(const std::optional<List> &list)
{
    positionList().set(list);
}

void ChartPositionData::addOrReplaceWithChartPositionData(const std::shared_ptr<ChartPositionData> &record)
{
    positionList().addOrReplace(
        record, [](const ChartPositionData &a, const ChartPositionData &b) { return a.positionID == b.positionID; });
}

void ChartPositionData::save()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (store && positionList().isLoaded())
        store->savePositionData(positionList().forStore());
}

void ChartPositionData::resetForTesting()
{
    positionList().reset();
}
