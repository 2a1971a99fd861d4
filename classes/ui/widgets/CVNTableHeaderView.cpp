/*
 * Measures and paints column headers, handing a section with an entry in m_cells to its cell and
 * leaving the others to QHeaderView. Cells are keyed by logical index, so they stay with their
 * column when the user moves it. Once a positive fixed height is requested, the height is worked
 * out again whenever a cell, the request or the font changes.
 */
#include "ui/widgets/CVNTableHeaderView.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include "ui/widgets/TableHeaderCell.h"

CVNTableHeaderView::CVNTableHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Qt reports a section as pressed only in a clickable header; paintSection() relies on that to
    // highlight a cell.
    setSectionsClickable(true);
    setHighlightSections(false);
}

void CVNTableHeaderView::setHeaderCell(int logicalIndex, std::shared_ptr<TableHeaderCell> cell)
{
    if (cell)
        m_cells.insert(logicalIndex, std::move(cell));
    else
        m_cells.remove(logicalIndex);
    applyFixedHeight();
    viewport()->update();
}

void CVNTableHeaderView::setFixedHeaderHeight(int height)
{
    m_fixedHeight = height;
    applyFixedHeight();
}

// The requested height is a lower limit that the tallest cell can raise: 20 requested, with cells
// needing 18 and 24, gives 24.
int CVNTableHeaderView::shownHeight() const
{
    int height = m_fixedHeight;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        if (it.value())
            height = std::max(height, it.value()->neededSize(const_cast<CVNTableHeaderView *>(this)).height());
    return height;
}

void CVNTableHeaderView::applyFixedHeight()
{
    if (m_fixedHeight <= 0)
        return;
    const int height = shownHeight();
    // Both limits already match when the height is unchanged, and a needless layout pass is
    // avoided.
    if (minimumHeight() == height && maximumHeight() == height)
        return;
    setFixedHeight(height);
    updateGeometry();
}

void CVNTableHeaderView::changeEvent(QEvent *event)
{
    QHeaderView::changeEvent(event);
    // The cells without a font of their own draw in the header's.
    if (event->type() == QEvent::FontChange)
        applyFixedHeight();
}

QString CVNTableHeaderView::sectionTitle(int logicalIndex) const
{
    // A cell's title wins even when it is empty; the model is asked only for a section without a
    // cell.
    if (const auto cell = m_cells.value(logicalIndex))
        return cell->title;
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

QFont CVNTableHeaderView::sectionFont(int logicalIndex) const
{
    if (const auto cell = m_cells.value(logicalIndex); cell && cell->font)
        return *cell->font;
    return font();
}

QSize CVNTableHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (const auto cell = m_cells.value(logicalIndex))
        return cell->neededSize(const_cast<CVNTableHeaderView *>(this));
    return QHeaderView::sectionSizeFromContents(logicalIndex);
}

QSize CVNTableHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // Only the height is replaced, the width stays the base class's. This keeps the hint in step
    // with the limits set by applyFixedHeight().
    if (m_fixedHeight > 0)
        size.setHeight(shownHeight());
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
    // The same painter goes on to the next section, so the pen, font or clip a cell sets must not
    // outlast its drawing.
    painter->save();
    cell->drawWithFrame(painter, QRectF(rect), highlighted, const_cast<CVNTableHeaderView *>(this));
    painter->restore();
}
