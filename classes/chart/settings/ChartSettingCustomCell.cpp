/*
 * Links the outline kit's cell to the settings window through ChartSettingOutlineDataSource. For a
 * given row, the model index is resolved to its tree node, and the data source then prepares the
 * cell or gives the height.
 */
#include "chart/settings/ChartSettingCustomCell.h"

#include "chart/settings/ChartSettingCustomCellCtrl.h"
#include "chart/settings/ChartSettingOutlineDataSource.h"
#include "chart/settings/ChartSettingOutlineModel.h"

ChartSettingCustomCell::ChartSettingCustomCell(ChartSettingOutlineDataSource *dataSource, QObject *parent)
    : OutlineRowCell(parent),
      m_dataSource(dataSource)
{
}

void ChartSettingCustomCell::setController(ChartSettingCustomCellCtrl *controller)
{
    OutlineRowCell::setController(controller);
}

ChartSettingCustomCellCtrl *ChartSettingCustomCell::controller() const
{
    // Only this class sets the controller.
    return static_cast<ChartSettingCustomCellCtrl *>(OutlineRowCell::controller());
}

void ChartSettingCustomCell::prepareRow(const QModelIndex &index)
{
    if (const std::shared_ptr<ChartSettingTreeNode> node = ChartSettingOutlineModel::nodeOf(index);
        node && m_dataSource)
        m_dataSource->willDisplayCell(*this, node);
}

double ChartSettingCustomCell::rowHeight(const QModelIndex &index) const
{
    const auto node = ChartSettingOutlineModel::nodeOf(index);
    // The fixed height covers an index that belongs to another model or has no known node, and a
    // cell without a data source.
    return node && m_dataSource ? m_dataSource->heightOfRowByItem(*node) : 17.0;
}
