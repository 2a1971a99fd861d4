#include "ui/widgets/CVNTableHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include "ui/widgets/TableHeaderCell.h"

CVNTableHeaderView::CVNTableHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

void CVNTableHeaderView::setHeaderCell(int logicalIndex, std::shared_ptr<TableHeaderCell> cell)
{
    if (cell)
        m_cells.insert(logicalIndex, std::move(cell));
    else
        m_cells.remove(logicalIndex);
    viewport()->update();
}

void CVNTableHeaderView::setFixedHeaderHeight(int height)
{
    m_fixedHeight = height;
    setFixedHeight(height);
    updateGeometry();
}

QSize CVNTableHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (m_fixedHeight > 0)
        size.setHeight(m_fixedHeight);
    return size;
}

void CVNTableHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const auto cell = m_cells.value(logicalIndex);
    if (!cell) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    const bool highlighted = option.state & (QStyle::State_Sunken | QStyle::State_On);
    painter->save();
    cell->drawWithFrame(painter, QRectF(rect), highlighted, const_cast<CVNTableHeaderView *>(this));
    painter->restore();
}
