#pragma once
// The saved records of the package order window: one row of its table
// (PackageOrderDataForSetting), the last bulk change of cross flag, side and
// lot (ChangeInPackgeObj) and the window's whole state
// (PackageOrderLocalSetting, an order-window record of kind 6 kept by the
// order-dialog memory). Each record reads and writes only its own keys;
// decoding starts from the zero values, so a key that is missing gives
// false, none or 0 and a list that is missing gives no list at all.
//
// Plain data: any thread, one at a time.
#include <QList>
#include <QRectF>
#include <memory>
#include <optional>
#include "core/OrderDialogsSetting.h"
#include "core/settings/OrderListTableSettingModel.h"
#include "core/settings/OrderParamSetting.h"
#include "platform/KeyedArchive.h"

// One row of the package order table as saved: its texts, with the lot as
// a text instead of the row's input.
class PackageOrderDataForSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(PackageOrderDataForSetting)
public:
    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    bool isCheck = false;
    OptionalText symbolText;
    OptionalText bid;
    OptionalText ask;
    OptionalText spread;
    OptionalText lot;
    OptionalText tradeUnit;
    // "1" cross, "2" no cross.
    OptionalText straddle;
    // "1" buy, "2" sell.
    OptionalText side;
};
CVN_REGISTER_ARCHIVED(PackageOrderDataForSetting)

// One bulk change of the package rows (the change window's answer).
class ChangeInPackgeObj : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChangeInPackgeObj)
public:
    ChangeInPackgeObj() = default;
    ChangeInPackgeObj(qint32 straddleValue, qint32 sideValue, qint64 lotValue)
        : straddle(straddleValue),
          side(sideValue),
          lot(lotValue)
    {
    }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // 1 cross, 2 no cross.
    qint32 straddle = 0;
    // 1 buy, 2 sell.
    qint32 side = 0;
    qint64 lot = 0;
};
CVN_REGISTER_ARCHIVED(ChangeInPackgeObj)

using PackageOrderRowSettings = QList<std::shared_ptr<PackageOrderDataForSetting>>;

// The package order window's record. Of the order-window record it uses
// the kind (dialogType, 6), the detached level (windowLevel) and the mode
// (isSDI), under keys of its own; no key of the base is written or read.
class PackageOrderLocalSetting : public OrderParamSetting
{
    CVN_ARCHIVED(PackageOrderLocalSetting)
public:
    // Zero values: kind 0, attached, the zero frame, both boxes off, no
    // ticks, no change, four empty lists.
    PackageOrderLocalSetting();
    // Also of kind 6.
    static std::shared_ptr<PackageOrderLocalSetting> initDefault();
    // An independent copy: the lists are new lists of the same entries.
    std::shared_ptr<PackageOrderLocalSetting> copyValues() const
    {
        return std::make_shared<PackageOrderLocalSetting>(*this);
    }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    QRectF framePackageWin;
    bool checkBoxAll = false;
    bool isConfirm = false;
    // The indexes of the ticked rows; none when not saved.
    std::optional<QList<int>> checkBoxIsSelect;
    // Written, never read back into the table.
    std::shared_ptr<ChangeInPackgeObj> changeObj;
    std::optional<PackageOrderRowSettings> dataList;
    std::optional<PackageOrderRowSettings> oldDataList;
    std::optional<ColumnSettingList> arrayVisibleColumn;
    std::optional<ColumnSettingList> arrayInvisibleColumn;
};
CVN_REGISTER_ARCHIVED(PackageOrderLocalSetting)
