/*
 * Saves and restores the package order window through a keyed archive, together with the table
 * rows and the bulk change nested inside it. Each encode has a matching decode that uses the same
 * key constants and value types, so a field has to be added to or changed in both. The lists and
 * the ticked indexes are optionals: encoding skips a key for a member that is not set, and
 * decoding turns the lack of that key back into an unset member, which keeps "never set" apart
 * from "empty".
 */
#include "core/settings/PackageOrderSetting.h"

#include <QVariantList>

namespace {

using platform::KeyedArchiver;
using platform::KeyedUnarchiver;

// PackageOrderDataForSetting
const QString kRowIsCheck = QStringLiteral("PackageOrderDataForSetting_isCheck");
// The key texts are part of the stored format. Changing one makes values saved earlier look
// missing, although the code still compiles.
const QString kRowSymbolText = QStringLiteral("PackageOrderDataForSetting_symbolText");
const QString kRowBid = QStringLiteral("PackageOrderDataForSetting_bid");
const QString kRowAsk = QStringLiteral("PackageOrderDataForSetting_ask");
const QString kRowSpread = QStringLiteral("PackageOrderDataForSetting_spread");
const QString kRowLot = QStringLiteral("PackageOrderDataForSetting_lot");
const QString kRowTradeUnit = QStringLiteral("PackageOrderDataForSetting_tradeUnit");
const QString kRowStraddle = QStringLiteral("PackageOrderDataForSetting_straddle");
const QString kRowSide = QStringLiteral("PackageOrderDataForSetting_side");

// ChangeInPackgeObj
const QString kChangeStraddle = QStringLiteral("ChangeObj_Straddle");
const QString kChangeSide = QStringLiteral("ChangeObj_Side");
const QString kChangeLot = QStringLiteral("ChangeObj_Lot");

// PackageOrderLocalSetting
const QString kFrame = QStringLiteral("PackageOrderLocalSetting_framePackageWinCtrl");
const QString kIsSDI = QStringLiteral("PackageOrderLocalSetting_isSDI");
const QString kWindowLevel = QStringLiteral("PackageOrderLocalSetting_windowLevel");
const QString kDialogType = QStringLiteral("PackageOrderLocalSetting_dialogType");
const QString kCheckBoxAll = QStringLiteral("PackageOrderLocalSetting_checkBoxAll");
const QString kIsConfirm = QStringLiteral("PackageOrderLocalSetting_isConfirm");
const QString kCheckBoxIsSelect = QStringLiteral("PackageOrderLocalSetting_checkBoxIsSelect");
const QString kChangeObj = QStringLiteral("PackageOrderLocalSetting_changeObj");
const QString kDataList = QStringLiteral("PackageOrderLocalSetting_dataList");
const QString kOldDataList = QStringLiteral("PackageOrderLocalSetting_oldDataList");
const QString kVisibleColumns = QStringLiteral("PackageOrderLocalSetting_arrVisibleColumn");
const QString kInvisibleColumns = QStringLiteral("PackageOrderLocalSetting_arrInvisibleColumn");

// A list is written even when empty; a list that was never set is not.
template <class T>
void putList(KeyedArchiver &coder, const std::optional<QList<std::shared_ptr<T>>> &list, const QString &key)
{
    // Tests whether the optional is set, not whether the list has entries, so a set list of no
    // rows still gets its key.
    if (list)
        coder.encodeArray(*list, key);
}

// The counterpart of putList. A value stored under the key with a type other than a list is
// treated like a missing key and gives no list, while a stored empty list passes the test and is
// decoded.
template <class T>
std::optional<QList<std::shared_ptr<T>>> getList(const KeyedUnarchiver &coder, const QString &key)
{
    if (!coder.containsValueForKey(key) || coder.decodeVariantForKey(key).typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return coder.decodeArrayForKey<T>(key);
}

} // namespace

// ---------------------------------------------------------------- a row

void PackageOrderDataForSetting::encodeWithCoder(KeyedArchiver &coder) const
{
    // The lot goes out as text here, unlike the whole number that ChangeInPackgeObj stores, so the
    // two need different coder calls.
    coder.encodeBool(isCheck, kRowIsCheck);
    coder.encodeString(symbolText, kRowSymbolText);
    coder.encodeString(bid, kRowBid);
    coder.encodeString(ask, kRowAsk);
    coder.encodeString(spread, kRowSpread);
    coder.encodeString(lot, kRowLot);
    coder.encodeString(tradeUnit, kRowTradeUnit);
    coder.encodeString(straddle, kRowStraddle);
    coder.encodeString(side, kRowSide);
}

// Overwrites every field without a condition, so nothing the row held before the call survives,
// even for keys the archive lacks.
void PackageOrderDataForSetting::initWithCoder(const KeyedUnarchiver &coder)
{
    isCheck = coder.decodeBoolForKey(kRowIsCheck);
    symbolText = coder.decodeStringForKey(kRowSymbolText);
    bid = coder.decodeStringForKey(kRowBid);
    ask = coder.decodeStringForKey(kRowAsk);
    spread = coder.decodeStringForKey(kRowSpread);
    lot = coder.decodeStringForKey(kRowLot);
    tradeUnit = coder.decodeStringForKey(kRowTradeUnit);
    straddle = coder.decodeStringForKey(kRowStraddle);
    side = coder.decodeStringForKey(kRowSide);
}

// ---------------------------------------------------------------- a change

void ChangeInPackgeObj::encodeWithCoder(KeyedArchiver &coder) const
{
    coder.encodeInt32(straddle, kChangeStraddle);
    coder.encodeInt32(side, kChangeSide);
    // The lot is 64 bits wide and uses the wider coder call on both sides. A lot of 3000000000
    // fits here but would not fit the 32-bit call used for the other two fields.
    coder.encodeInteger(lot, kChangeLot);
}

void ChangeInPackgeObj::initWithCoder(const KeyedUnarchiver &coder)
{
    straddle = coder.decodeInt32ForKey(kChangeStraddle);
    side = coder.decodeInt32ForKey(kChangeSide);
    lot = coder.decodeIntegerForKey(kChangeLot);
}

// ---------------------------------------------------------------- the window

PackageOrderLocalSetting::PackageOrderLocalSetting()
    : dataList(PackageOrderRowSettings()),
      oldDataList(PackageOrderRowSettings()),
      arrayVisibleColumn(ColumnSettingList()),
      arrayInvisibleColumn(ColumnSettingList())
{
}

// Builds on the constructor, so the four lists are set but empty and the ticks are unset. Saving
// such a record at once writes four list keys and no key for the ticks.
std::shared_ptr<PackageOrderLocalSetting> PackageOrderLocalSetting::initDefault()
{
    auto s = std::make_shared<PackageOrderLocalSetting>();
    s->dialogType = OrderDialogKind::PackageOrder;
    return s;
}

void PackageOrderLocalSetting::encodeWithCoder(KeyedArchiver &coder) const
{
    coder.encodeRect(framePackageWin, kFrame);
    coder.encodeBool(isSDI, kIsSDI);
    coder.encodeInt32(windowLevel, kWindowLevel);
    coder.encodeInt32(dialogType, kDialogType);
    coder.encodeBool(checkBoxAll, kCheckBoxAll);
    coder.encodeBool(isConfirm, kIsConfirm);
    // An empty set of ticks is still written, as an empty list. Only an unset one leaves the key
    // out.
    if (checkBoxIsSelect) {
        // The indexes are plain numbers rather than archived objects, so putList cannot take them
        // and they are wrapped as variants.
        QVariantList indexes;
        for (int i : *checkBoxIsSelect)
            indexes.append(i);
        coder.encodeVariant(indexes, kCheckBoxIsSelect);
    }
    // The coder gets a borrowed pointer, which is null when there has been no change. The record
    // keeps ownership.
    coder.encodeObject(changeObj.get(), kChangeObj);
    putList(coder, dataList, kDataList);
    putList(coder, oldDataList, kOldDataList);
    putList(coder, arrayVisibleColumn, kVisibleColumns);
    putList(coder, arrayInvisibleColumn, kInvisibleColumns);
}

void PackageOrderLocalSetting::initWithCoder(const KeyedUnarchiver &coder)
{
    framePackageWin = coder.decodeRectForKey(kFrame);
    isSDI = coder.decodeBoolForKey(kIsSDI);
    windowLevel = coder.decodeInt32ForKey(kWindowLevel);
    // Replaces the kind even on a record made by initDefault, so an archive without this key
    // leaves kind 0 there.
    dialogType = coder.decodeInt32ForKey(kDialogType);
    checkBoxAll = coder.decodeBoolForKey(kCheckBoxAll);
    isConfirm = coder.decodeBoolForKey(kIsConfirm);
    // Cleared first because the assignment below runs only for a stored list. Without this,
    // decoding into a used record would keep its old ticks.
    checkBoxIsSelect.reset();
    const QVariant indexes = coder.decodeVariantForKey(kCheckBoxIsSelect);
    if (indexes.typeId() == QMetaType::QVariantList) {
        QList<int> rows;
        for (const QVariant &v : indexes.toList()) {
            bool ok = false;
            const int row = v.toInt(&ok);
            // An entry that is not a number is dropped instead of being taken as 0, which would
            // tick the first row. A stored list of 0, "x" and 4 gives the indexes 0 and 4.
            if (ok)
                rows.append(row);
        }
        checkBoxIsSelect = rows;
    }
    changeObj = coder.decodeObjectForKey<ChangeInPackgeObj>(kChangeObj);
    // These assignments also replace the empty lists set by the constructor. Code that works on a
    // decoded record therefore has to test each optional before using it, although a newly
    // constructed record has all four.
    dataList = getList<PackageOrderDataForSetting>(coder, kDataList);
    oldDataList = getList<PackageOrderDataForSetting>(coder, kOldDataList);
    arrayVisibleColumn = getList<OrderListTableSettingModel>(coder, kVisibleColumns);
    arrayInvisibleColumn = getList<OrderListTableSettingModel>(coder, kInvisibleColumns);
}
