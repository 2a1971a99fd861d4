#pragma once
// The column header of the lists: a section with a header cell of its own
// (HeaderTableCellCustom, HeaderTableNoBorder) is drawn by that cell, the
// others as standard sections. A header of fixed height is never lower
// than its cells' titles need where the cells draw them (a larger list font
// makes it higher).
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
    // A fixed height instead of the style's: at least the given one, and as
    // high as the sections' titles need.
    void setFixedHeaderHeight(int height);
    // The height given to setFixedHeaderHeight (0: none).
    int requestedHeaderHeight() const { return m_fixedHeight; }

    // The title a section shows and its font: its cell's, else the model's
    // title in the header's font.
    Q_INVOKABLE QString sectionTitle(int logicalIndex) const;
    Q_INVOKABLE QFont sectionFont(int logicalIndex) const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    // A section with a cell: what the cell needs to draw its title whole.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent *event) override;

private:
    void applyFixedHeight();
    int shownHeight() const;

    QHash<int, std::shared_ptr<TableHeaderCell>> m_cells;
    int m_fixedHeight = 0;
};
