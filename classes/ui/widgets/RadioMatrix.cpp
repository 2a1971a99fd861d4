/*
 * Builds a grid of radio buttons in one exclusive group and keeps their tags in a list parallel to
 * the cells. Both lists are filled row by row, and the lookups by place and by tag rely on equal
 * positions in them. User clicks reach activated() through the group, while the select methods
 * only set the checked state. Hiding and collapsing work together: setCellTransparent hides a
 * cell, and setRowCollapsed decides whether a hidden cell still keeps its place.
 */
#include "ui/widgets/RadioMatrix.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPalette>
#include <QRadioButton>

#include "appearance/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

// At least one row and one column are made, so 0 by 3 becomes 1 by 3 and there is always a first
// cell to select.
RadioMatrix::RadioMatrix(int rows, int columns, QWidget *parent)
    : QWidget(parent), m_rows(qMax(1, rows)), m_columns(qMax(1, columns))
{
    auto *grid = new QGridLayout(this);
    m_grid = grid;
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            auto *cell = new QRadioButton(this);
            QSizePolicy policy = cell->sizePolicy();
            // Keeps the place of a hidden cell, so the other cells do not move when one is made
            // transparent.
            policy.setRetainSizeWhenHidden(true);
            cell->setSizePolicy(policy);
            grid->addWidget(cell, row, column);
            m_group->addButton(cell);
            m_cells.append(cell);
            // Until tags are set, each cell has tag 0 and a search for 0 finds the first one.
            m_tags.append(0);
        }
    }
    // In an exclusive group a click can move the selection but not clear it, so one cell stays
    // selected from here on.
    m_cells.first()->setChecked(true);
    // buttonClicked is not sent by setChecked, which is why selecting from code stays silent.
    connect(m_group, &QButtonGroup::buttonClicked, this, [this] { emit activated(); });
}

QRadioButton *RadioMatrix::cellAtRow(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    // The cells lie row by row: with 3 columns, row 1 and column 2 give index 5.
    return m_cells.at(row * m_columns + column);
}

QRadioButton *RadioMatrix::cellWithTag(int tag) const
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_tags.at(i) == tag)
            return m_cells.at(i);
    }
    return nullptr;
}

int RadioMatrix::tagOfCell(const QRadioButton *cell) const
{
    // The cast only lets the pointers be compared; a button that is not in this matrix gives -1.
    const qsizetype i = m_cells.indexOf(const_cast<QRadioButton *>(cell));
    return i < 0 ? -1 : m_tags.at(i);
}

void RadioMatrix::setTagOfCell(QRadioButton *cell, int tag)
{
    const qsizetype i = m_cells.indexOf(cell);
    if (i >= 0)
        m_tags[i] = tag;
}

void RadioMatrix::setCell(int row, int column, int tag, const QString &title)
{
    if (QRadioButton *cell = cellAtRow(row, column)) {
        setTagOfCell(cell, tag);
        cell->setText(title);
    }
}

int RadioMatrix::selectedTag() const
{
    const QRadioButton *cell = selectedCell();
    return cell ? tagOfCell(cell) : -1;
}

QRadioButton *RadioMatrix::selectedCell() const
{
    return qobject_cast<QRadioButton *>(m_group->checkedButton());
}

bool RadioMatrix::selectCellWithTag(int tag)
{
    QRadioButton *cell = cellWithTag(tag);
    if (!cell)
        return false;
    selectCell(cell);
    return true;
}

void RadioMatrix::selectCell(QRadioButton *cell)
{
    // Null and buttons of another matrix are ignored.
    if (cell && m_cells.contains(cell))
        cell->setChecked(true);
}

void RadioMatrix::setCellTransparent(QRadioButton *cell, bool transparent)
{
    if (cell && m_cells.contains(cell))
        cell->setVisible(!transparent);
}

bool RadioMatrix::isCellTransparent(const QRadioButton *cell) const
{
    // Asks for the cell's own hidden state and not for visibility, so cells are not taken for
    // transparent just because the window is not shown yet.
    return cell && cell->isHidden();
}

// Changes only the size policy, so a cell that is still shown keeps its room even in a collapsed
// row. A row outside the matrix has no cells to change.
void RadioMatrix::setRowCollapsed(int row, bool collapsed)
{
    for (int column = 0; column < m_columns; ++column) {
        if (QRadioButton *cell = cellAtRow(row, column)) {
            QSizePolicy policy = cell->sizePolicy();
            policy.setRetainSizeWhenHidden(!collapsed);
            cell->setSizePolicy(policy);
        }
    }
    updateGeometry();
}

void RadioMatrix::setTextColor(const OptionalColor &colour)
{
    // The title in the colour; the indicator in the theme's field colours
    // (the style draws the chosen cell's dot in the text colour on the
    // field colour).
    if (!colour)
        return;
    for (QRadioButton *cell : std::as_const(m_cells)) {
        QPalette palette = cell->palette();
        // The disabled group is left out, as it gets its own colour below when the theme has one.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, *colour);
            palette.setColor(group, QPalette::ButtonText, *colour);
        }
        // A cell that cannot be chosen reads dimmed on either theme.
        if (const OptionalColor dimmed = ColorDataBases::textColorDisableButton()) {
            palette.setColor(QPalette::Disabled, QPalette::WindowText, *dimmed);
            palette.setColor(QPalette::Disabled, QPalette::ButtonText, *dimmed);
        }
        cell->setPalette(palette);
        setIndicatorColours(cell);
    }
}

void RadioMatrix::clickCell(QRadioButton *cell)
{
    if (!cell || !m_cells.contains(cell) || !cell->isEnabled() || cell->isHidden())
        return;
    // setChecked does not trigger the group's buttonClicked, so activated() is sent by hand, also
    // when the cell was selected already.
    cell->setChecked(true);
    emit activated();
}
