#include "chart/settings/ChartSettingCustomCell.h"

#include <QPainter>
#include "chart/settings/ChartSettingCustomCellCtrl.h"
#include "chart/settings/ChartSettingOutlineDataSource.h"
#include "chart/settings/ChartSettingOutlineModel.h"

ChartSettingCustomCell::ChartSettingCustomCell(ChartSettingOutlineDataSource *dataSource, QObject *parent)
    : QStyledItemDelegate(parent),
      m_dataSource(dataSource)
{
}

void ChartSettingCustomCell::setBackgroundColor(const QColor &color)
{
    if (m_controller)
        m_controller->setBackgroundColor(color);
}

void ChartSettingCustomCell::setTextColor(const QColor &color)
{
    if (m_controller)
        m_controller->setTextColor(color);
}

void ChartSettingCustomCell::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const std::shared_ptr<ChartSettingTreeNode> node = ChartSettingOutlineModel::nodeOf(index);
    if (!node || !m_dataSource)
        return;
    // The window sets the controller and the colours of this row.
    auto *self = const_cast<ChartSettingCustomCell *>(this);
    m_dataSource->willDisplayCell(*self, node);
    if (m_controller)
        m_controller->showViews(painter, option.rect, option.state.testFlag(QStyle::State_Selected), option.widget);
}

QSize ChartSettingCustomCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const auto node = ChartSettingOutlineModel::nodeOf(index); node && m_dataSource)
        size.setHeight(qRound(m_dataSource->heightOfRowByItem(*node)));
    return size;
}
