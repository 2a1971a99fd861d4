#pragma once
// A matrix of radio cells: rows and columns of radio buttons of which one is
// selected, each cell with a tag and a title. A click by the user selects the
// cell and sends activated(); selecting from code sends nothing. A cell can
// be made transparent (not drawn, its place kept) and disabled. The first
// cell is selected from creation, as a radio matrix of a layout is.
#include <QList>
#include <QWidget>
#include "appearance/ColorCorvane.h"

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class RadioMatrix : public QWidget
{
    Q_OBJECT
public:
    RadioMatrix(int rows, int columns, QWidget *parent = nullptr);

    int numberOfRows() const { return m_rows; }
    int numberOfColumns() const { return m_columns; }

    QRadioButton *cellAtRow(int row, int column) const;
    // The first cell with the tag, or null.
    QRadioButton *cellWithTag(int tag) const;
    int tagOfCell(const QRadioButton *cell) const;
    void setTagOfCell(QRadioButton *cell, int tag);
    // Tag and title of a cell at once.
    void setCell(int row, int column, int tag, const QString &title);

    // The selected cell's tag; -1 when no cell is selected.
    int selectedTag() const;
    QRadioButton *selectedCell() const;
    // Selects the cell with the tag; false (selection unchanged) when none has it.
    bool selectCellWithTag(int tag);
    void selectCell(QRadioButton *cell);

    // Not drawn and not clickable, its place kept.
    void setCellTransparent(QRadioButton *cell, bool transparent);
    bool isCellTransparent(const QRadioButton *cell) const;
    // A collapsed row takes no room: its hidden cells give up their place.
    void setRowCollapsed(int row, bool collapsed);

    // Every cell's title in the colour.
    void setTextColor(const OptionalColor &colour);

    // The grid of the cells, for a host that puts a caption beside a cell.
    QGridLayout *gridLayout() const { return m_grid; }

    // What a user's click on a cell does (tests and keyboard commands).
    void clickCell(QRadioButton *cell);

signals:
    void activated();

private:
    int m_rows;
    int m_columns;
    QList<QRadioButton *> m_cells;
    QList<int> m_tags;
    QButtonGroup *m_group = nullptr;
    QGridLayout *m_grid = nullptr;
};
