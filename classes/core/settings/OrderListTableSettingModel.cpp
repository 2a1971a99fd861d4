#include "core/settings/OrderListTableSettingModel.h"

namespace {
const QString kIsEnabled = QStringLiteral("ORDER_LIST_TABLE_SETTING_MODEL_ISENABLED");
const QString kSelectedColumn = QStringLiteral("ORDER_LIST_TABLE_SETTING_MODEL_SELECTED_COLUMN");
const QString kTitleColumn = QStringLiteral("ORDER_LIST_TABLE_SETTING_MODEL_TITLE_COLUMN");
} // namespace

OrderListTableSettingModel::OrderListTableSettingModel(const OrderListTableSettingModel &other)
    : platform::ArchivedObject(other),
      isEnabled(other.isEnabled),
      columnSelected(other.columnSelected ? std::make_shared<TableColumnData>(*other.columnSelected) : nullptr),
      titleColumn(other.titleColumn)
{
}

std::shared_ptr<OrderListTableSettingModel> OrderListTableSettingModel::initWithColumnSelected(
    std::shared_ptr<TableColumnData> column, const OptionalText &title, bool enabled)
{
    auto record = std::make_shared<OrderListTableSettingModel>();
    record->columnSelected = std::move(column);
    record->titleColumn = title;
    record->isEnabled = enabled;
    return record;
}

void OrderListTableSettingModel::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(isEnabled, kIsEnabled);
    coder.encodeObject(columnSelected.get(), kSelectedColumn);
    coder.encodeString(titleColumn, kTitleColumn);
}

void OrderListTableSettingModel::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    isEnabled = coder.decodeBoolForKey(kIsEnabled);
    columnSelected = coder.decodeObjectForKey<TableColumnData>(kSelectedColumn);
    titleColumn = coder.decodeStringForKey(kTitleColumn);
}

namespace columnsettings {

ColumnSettingList copyColumns(const ColumnSettingList &source,
                              const std::shared_ptr<TableColumnData> &sortingColumn,
                              std::shared_ptr<TableColumnData> *copiedSort)
{
    ColumnSettingList out;
    out.reserve(source.size());
    for (const auto &entry : source) {
        if (!entry) continue;
        auto copy = entry->copyValues();
        if (copiedSort && sortingColumn && entry->columnSelected == sortingColumn && !*copiedSort)
            *copiedSort = copy->columnSelected;
        out.append(copy);
    }
    return out;
}

std::shared_ptr<TableColumnData> repointSortingColumn(const ColumnSettingList &visible,
                                                      std::shared_ptr<TableColumnData> sortingColumn)
{
    if (!sortingColumn) return sortingColumn;
    for (const auto &entry : visible)
        if (entry && entry->columnSelected && entry->columnSelected->identifier == sortingColumn->identifier)
            return entry->columnSelected;
    return sortingColumn;
}

} // namespace columnsettings
