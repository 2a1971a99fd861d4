#pragma once
// The column header of the lists: a section with a header cell of its own
// (HeaderTableCellCustom, HeaderTableNoBorder) is drawn by that cell, the
// others as standard sections.
#include <QHash>
#include <QHeaderView>
#include <memory>

class TableHeaderCell;

class CVNTableHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CVNTableHeaderView(QWidget *parent = nullptr);

    // The cell of a logical section (nothing removes it).
    void setHeaderCell(int logicalIndex, std::shared_ptr<TableHeaderCell> cell);
    std::shared_ptr<TableHeaderCell> headerCell(int logicalIndex) const { return m_cells.value(logicalIndex); }
    // A fixed height instead of the style's.
    void setFixedHeaderHeight(int height);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QHash<int, std::shared_ptr<TableHeaderCell>> m_cells;
    int m_fixedHeight = 0;
};
