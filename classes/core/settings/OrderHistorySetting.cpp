#include "core/settings/OrderHistorySetting.h"

namespace {
const QString kSearchModel = QStringLiteral("ORDER_HISTORY_SETTING_OBJECT_SEARCH_MODEL");
const QString kVisible = QStringLiteral("ORDER_HISTORY_SETTING_ARRAY_VISIBLE_COLUMN");
const QString kInvisible = QStringLiteral("ORDER_HISTORY_SETTING_ARRAY_INVISIBLE_COLUMN");
const QString kSortingColumn = QStringLiteral("ORDER_HISTORY_SETTING_SORTING_COLUMN");
const QString kSortingState = QStringLiteral("ORDER_HISTORY_SETTING_SORTING_STATE");
} // namespace

OrderHistorySetting::OrderHistorySetting(const OrderHistorySetting &other)
    : LocalScreenSetting(other),
      historySearchModel(other.historySearchModel),
      sortingState(other.sortingState)
{
    arrayVisibleColumn = columnsettings::copyColumns(other.arrayVisibleColumn, other.sortingColumn, &sortingColumn);
    arrayInvisibleColumn = columnsettings::copyColumns(other.arrayInvisibleColumn, nullptr, nullptr);
}

std::shared_ptr<OrderHistorySetting> OrderHistorySetting::initOrderHistorySetting()
{
    auto s = std::make_shared<OrderHistorySetting>();
    s->historySearchModel = std::make_shared<HistorySearchModel>();
    s->sortingState = 2;
    return s;
}

void OrderHistorySetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeObject(historySearchModel.get(), kSearchModel);
    coder.encodeArray(arrayVisibleColumn, kVisible);
    coder.encodeArray(arrayInvisibleColumn, kInvisible);
    coder.encodeObject(sortingColumn.get(), kSortingColumn);
    coder.encodeInt32(sortingState, kSortingState);
}

void OrderHistorySetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    historySearchModel = coder.decodeObjectForKey<HistorySearchModel>(kSearchModel);
    arrayVisibleColumn = coder.decodeArrayForKey<OrderListTableSettingModel>(kVisible);
    arrayInvisibleColumn = coder.decodeArrayForKey<OrderListTableSettingModel>(kInvisible);
    if (coder.containsValueForKey(kSortingColumn))
        sortingColumn = columnsettings::repointSortingColumn(
            arrayVisibleColumn, coder.decodeObjectForKey<TableColumnData>(kSortingColumn));
    sortingState = coder.containsValueForKey(kSortingState) ? coder.decodeInt32ForKey(kSortingState) : 2;
}
