#pragma once
// The saved setting of one list column: the column, its title in the column
// chooser and whether the user may hide it.
#include <QList>
#include <memory>
#include "core/settings/TableColumnData.h"

class OrderListTableSettingModel : public platform::ArchivedObject
{
    CVN_ARCHIVED(OrderListTableSettingModel)
public:
    OrderListTableSettingModel() = default;
    // Copies carry a new column with the same values.
    OrderListTableSettingModel(const OrderListTableSettingModel &other);
    OrderListTableSettingModel &operator=(const OrderListTableSettingModel &) = delete;

    static std::shared_ptr<OrderListTableSettingModel> initWithColumnSelected(
        std::shared_ptr<TableColumnData> column, const OptionalText &title, bool isEnabled);

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<OrderListTableSettingModel> copyValues() const
    { return std::make_shared<OrderListTableSettingModel>(*this); }

    bool isEnabled = false;                         // the user may hide the column
    std::shared_ptr<TableColumnData> columnSelected;
    OptionalText titleColumn;
};
CVN_REGISTER_ARCHIVED(OrderListTableSettingModel)

using ColumnSettingList = QList<std::shared_ptr<OrderListTableSettingModel>>;

namespace columnsettings {

// Copies a list of column records, each with its own copy. When the column
// of a source record is the sorting column itself, *copiedSort becomes the
// column of its copy (untouched otherwise).
ColumnSettingList copyColumns(const ColumnSettingList &source,
                              const std::shared_ptr<TableColumnData> &sortingColumn,
                              std::shared_ptr<TableColumnData> *copiedSort);

// A sort column read from an archive is a column object of its own; the
// stored setting referred to one of its visible columns, so the first visible
// column with the same identifier takes its place. Without a match the read
// column stays.
std::shared_ptr<TableColumnData> repointSortingColumn(const ColumnSettingList &visible,
                                                      std::shared_ptr<TableColumnData> sortingColumn);

} // namespace columnsettings
