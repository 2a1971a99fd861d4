#include "core/settings/OrderListSettingInfo.h"

namespace {
const QString kHiddenCBox = QStringLiteral("ORDER_LIST_SETTING_IS_HIDDEN_CBOX_TABLE");
const QString kVisible = QStringLiteral("ORDER_LIST_SETTING_ARRAY_VISIBLE_COLUMN");
const QString kInvisible = QStringLiteral("ORDER_LIST_SETTING_ARRAY_INVISIBLE_COLUMN");
const QString kHideOneClick = QStringLiteral("ORDER_LIST_SETTING_IS_HIDE_ONE_CLICK_COLUMN");
const QString kSortingColumn = QStringLiteral("ORDER_LIST_SETTING_SORTING_COLUMN");
const QString kSortingState = QStringLiteral("ORDER_LIST_SETTING_SORTING_STATE");
} // namespace

OrderListSettingInfo::OrderListSettingInfo(const OrderListSettingInfo &other)
    : LocalScreenSetting(other),
      isHiddenCBoxTable(other.isHiddenCBoxTable),
      isHideOneClickColumn(other.isHideOneClickColumn),
      sortingState(other.sortingState)
{
    arrayVisibleColumn = columnsettings::copyColumns(other.arrayVisibleColumn, other.sortingColumn, &sortingColumn);
    arrayInvisibleColumn = columnsettings::copyColumns(other.arrayInvisibleColumn, nullptr, nullptr);
}

std::shared_ptr<OrderListSettingInfo> OrderListSettingInfo::initOrderSetttingInfo()
{
    auto s = std::make_shared<OrderListSettingInfo>();
    s->isHideOneClickColumn = true;
    s->sortingState = 2;
    return s;
}

void OrderListSettingInfo::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(isHiddenCBoxTable, kHiddenCBox);
    coder.encodeArray(arrayVisibleColumn, kVisible);
    coder.encodeArray(arrayInvisibleColumn, kInvisible);
    coder.encodeBool(isHideOneClickColumn, kHideOneClick);
    coder.encodeObject(sortingColumn.get(), kSortingColumn);
    coder.encodeInt32(sortingState, kSortingState);
}

void OrderListSettingInfo::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    isHiddenCBoxTable = coder.decodeBoolForKey(kHiddenCBox);
    arrayVisibleColumn = coder.decodeArrayForKey<OrderListTableSettingModel>(kVisible);
    arrayInvisibleColumn = coder.decodeArrayForKey<OrderListTableSettingModel>(kInvisible);
    isHideOneClickColumn = coder.containsValueForKey(kHideOneClick) ? coder.decodeBoolForKey(kHideOneClick) : true;
    sortingColumn = columnsettings::repointSortingColumn(
        arrayVisibleColumn, coder.decodeObjectForKey<TableColumnData>(kSortingColumn));
    sortingState = coder.containsValueForKey(kSortingState) ? coder.decodeInt32ForKey(kSortingState) : 2;
}
