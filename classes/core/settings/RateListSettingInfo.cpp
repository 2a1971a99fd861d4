/*
 * Copies, creates and archives the rate list's settings, which hold one table layout for each lot
 * mode. Decoding also accepts archives with a single layout, assigning it by the stored lot
 * selection and giving the other mode a new one.
 */
#include "core/settings/RateListSettingInfo.h"

namespace {
const QString kTableSetting = QStringLiteral("rateListTableSetting");
const QString kTableNoLotSetting = QStringLiteral("rateListTableNoLotSetting");
const QString kLotSelection = QStringLiteral("rateListLotSelectionKey");
const QString kOrderTypeSelection = QStringLiteral("orderTypeSelectionKey");
const QString kDataDisplay = QStringLiteral("currencyPairDisplayList");
} // namespace

// Each layout is duplicated, and a null one stays null. The display list is a new list whose
// entries still point to the same pair objects.
RateListSettingInfo::RateListSettingInfo(const RateListSettingInfo &other)
    : LocalScreenSetting(other),
      tableSetting(other.tableSetting ? other.tableSetting->copyValues() : nullptr),
      tableNoLotSetting(other.tableNoLotSetting ? other.tableNoLotSetting->copyValues() : nullptr),
      lotSelection(other.lotSelection),
      orderTypeSelection(other.orderTypeSelection),
      dataDisplay(other.dataDisplay)
{
}

std::shared_ptr<RateListSettingInfo> RateListSettingInfo::initRateSetttingInfo()
{
    auto s = std::make_shared<RateListSettingInfo>();
    // Two separate objects, so changing one mode's layout leaves the other alone.
    s->tableSetting = OrderListSettingInfo::initOrderSetttingInfo();
    s->tableNoLotSetting = OrderListSettingInfo::initOrderSetttingInfo();
    return s;
}

void RateListSettingInfo::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeObject(tableSetting.get(), kTableSetting);
    coder.encodeObject(tableNoLotSetting.get(), kTableNoLotSetting);
    coder.encodeInt32(lotSelection, kLotSelection);
    coder.encodeInt32(orderTypeSelection, kOrderTypeSelection);
    if (dataDisplay) {
        // Borrowed pointers for the length of the call; dataDisplay remains the owner.
        QList<const platform::ArchivedObject *> raw;
        for (const auto &pair : *dataDisplay) raw.append(pair.get());
        coder.encodeObjectArray(raw, kDataDisplay);
    }
}

void RateListSettingInfo::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    tableSetting = coder.decodeObjectForKey<OrderListSettingInfo>(kTableSetting);
    // Has to be read before the layout test below, which branches on it.
    lotSelection = coder.decodeInt32ForKey(kLotSelection);
    if (coder.containsValueForKey(kTableNoLotSetting)) {
        tableNoLotSetting = coder.decodeObjectForKey<OrderListSettingInfo>(kTableNoLotSetting);
    } else if (lotSelection == 1) {
        // Archives of one layout only: it belongs to the lot mode in force.
        tableNoLotSetting = OrderListSettingInfo::initOrderSetttingInfo();
    } else {
        // With a lot selection of 0, for example, the single layout moves here and tableSetting
        // gets a new one. The move must come first, or the stored layout would be lost.
        tableNoLotSetting = tableSetting;
        tableSetting = OrderListSettingInfo::initOrderSetttingInfo();
    }
    // Narrowed to 16 bits, so a stored 65537 would become 1.
    orderTypeSelection = qint16(coder.decodeInt32ForKey(kOrderTypeSelection));
    // Without the key the member keeps the value it had before decoding.
    if (coder.containsValueForKey(kDataDisplay))
        dataDisplay = coder.decodeObjectArrayForKey(kDataDisplay);
}
