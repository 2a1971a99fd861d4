/*
 * Shows a table that redraws as few cells as it can and turns clicks on price cells into actions.
 * Model changes pass from dataChanged to reloadCells, which marks areas of the viewport;
 * paintEvent later draws them itself or leaves them to the base class. The mouse handlers share
 * the hover cell, the pressed state and the click count: a press records them, a drag moves the
 * hover cell, and a release clears the pressed state and may run an action. Columns are told apart
 * by the identifier in their header data, so their position does not matter.
 */
#include "rates/TableCustom.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QVarLengthArray>
#include <algorithm>
#include <span>
#include <vector>

#include "rates/CustomTextFieldCell.h"

namespace {
// These have to equal what the model returns as header data for Qt::UserRole; a price column with
// another identifier would take no clicks.
const QString kBid = QStringLiteral("bidRate");
const QString kAsk = QStringLiteral("askRate");
const QString kLot = QStringLiteral("lot");

bool controlHeld(const QMouseEvent &event)
{
    // The Control key.
    return event.modifiers().testFlag(Qt::ControlModifier);
}
} // namespace

TableCustom::TableCustom(QWidget *parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt reports movement without a held button only when tracking is on, and onMouseMoved lives
    // on just those events.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // This policy delivers right-button events to the mouse handlers, where the release runs the
    // context menu action.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSortingEnabled(false);
    setWordWrap(false);
    setShowGrid(false);
    verticalHeader()->hide();
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A table loaded from the window layout: hover tracking starts with the
    // first movement and there is no last click yet.
}

// Both setters keep their target in m_targetClick, so the one set last counts for both actions.
// click() only tests it for null; what runs is the action.
void TableCustom::setTagetClickItem(QObject *target, Action action)
{
    m_targetClick = target;
    m_actionClickItem = std::move(action);
}

void TableCustom::setTagetContextMenu(QObject *target, Action action)
{
    m_targetClick = target;
    m_actionContextMenu = std::move(action);
}

// Gives an empty text for a column out of range, so the -1 of a point beside the columns is
// neither a price nor a lot column.
QString TableCustom::identifierOfColumn(int column) const
{
    if (!model() || column < 0 || column >= model()->columnCount())
        return {};
    return model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
}

int TableCustom::columnWithIdentifier(const QString &identifier) const
{
    if (!model())
        return -1;
    for (int c = 0; c < model()->columnCount(); ++c)
        if (identifierOfColumn(c) == identifier)
            return c;
    return -1;
}

bool TableCustom::isPriceColumn(int column) const
{
    const QString id = identifierOfColumn(column);
    return id == kBid || id == kAsk;
}

bool TableCustom::isLotColumn(int column) const
{
    return identifierOfColumn(column) == kLot;
}

int TableCustom::rowAtPoint(const QPoint &viewportPoint) const
{
    return rowAt(viewportPoint.y());
}

int TableCustom::columnAtPoint(const QPoint &viewportPoint) const
{
    return columnAt(viewportPoint.x());
}

// Only schedules a repaint. An index outside the model has an empty rectangle, so nothing is
// marked for it.
void TableCustom::reloadCell(int row, int column)
{
    if (!model() || row < 0 || column < 0)
        return;
    viewport()->update(visualRect(model()->index(row, column)));
}

void TableCustom::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A single cell has nothing to merge; invalid indexes, another model or another parent are
    // left to the base class as well.
    if (topLeft == bottomRight || !topLeft.isValid() || !bottomRight.isValid() || topLeft.model() != model()
        || topLeft.parent() != bottomRight.parent() || topLeft.parent() != rootIndex()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Only the cells shown are redrawn: rows outside the viewport are drawn
    // as they stand when they scroll in, and the table opens no editor a
    // change would have to refresh (its lot fields are static index
    // widgets). An accessibility client is told of every cell, one at a time
    // as the base class tells it.
    const QModelIndex parent = topLeft.parent();
    if (QAccessible::isActive()) {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
            for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                const QModelIndex index = model()->index(row, column, parent);
                QTableView::dataChanged(index, index, roles);
            }
        return;
    }
    QVarLengthArray<int, 16> columns;
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
        columns.append(column);
    reloadCells(topLeft.row(), bottomRight.row(), columns.constData(), columns.size());
}

void TableCustom::reloadCells(int firstRow, int lastRow, const QList<int> &columns)
{
    reloadCells(firstRow, lastRow, columns.constData(), columns.size());
}

void TableCustom::reloadCells(int firstRow, int lastRow, const int *columnList, qsizetype columnCount)
{
    if (!model() || !isVisible() || columnCount == 0)
        return;
    const std::span<const int> columns(columnList, size_t(columnCount));
    // Cuts the range to the rows in view: with rows 5 to 14 shown, a change of rows 0 to 200 marks
    // 5 to 14, and one of rows 20 to 30 ends here. rowAt gives -1 where the rows stop above the
    // lower edge, and then the model's last row is the limit.
    firstRow = std::max(firstRow, std::max(rowAt(0), 0));
    const int lastShown = rowAt(viewport()->height() - 1);
    lastRow = std::min(lastRow, lastShown >= 0 ? lastShown : model()->rowCount(rootIndex()) - 1);
    if (firstRow > lastRow)
        return;
    const QRect shown = viewport()->rect();
    // Once rows have been moved, the first and the last row no longer enclose the ones between, so
    // each cell is marked by itself.
    if (verticalHeader()->sectionsMoved()) {
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column : columns)
                reloadCell(row, column);
        return;
    }
    // The rows stand in their own order (the table never moves them), so
    // the cells of a column are one strip from the first row to the last;
    // strips side by side are one rectangle.
    QVarLengthArray<QRect, 16> strips;
    for (int column : columns) {
        // A column of -1, which columnWithIdentifier returns for an unknown identifier, is
        // skipped.
        if (column < 0 || isColumnHidden(column))
            continue;
        const QRect strip = visualRect(model()->index(firstRow, column, rootIndex()))
                                .united(visualRect(model()->index(lastRow, column, rootIndex())))
                                .intersected(shown);
        if (!strip.isEmpty())
            strips.append(strip);
    }
    // Columns may be given in any order or have been moved, and the merge below compares only
    // neighbours. QRect::right() is the last pixel inside, so strips at 0 to 79 and 80 to 139
    // touch and become one update of 0 to 139.
    std::sort(strips.begin(), strips.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    for (qsizetype i = 0; i < strips.size(); ++i) {
        QRect area = strips.at(i);
        while (i + 1 < strips.size() && strips.at(i + 1).left() == area.right() + 1
               && strips.at(i + 1).top() == area.top() && strips.at(i + 1).bottom() == area.bottom())
            area = area.united(strips.at(++i));
        viewport()->update(area);
    }
}

void TableCustom::paintEvent(QPaintEvent *event)
{
    if (!paintCellsDirectly(event))
        QTableView::paintEvent(event);
}

// Returns false only before the painter is opened, so paintEvent can pass the untouched event on
// to the base class.
bool TableCustom::paintCellsDirectly(QPaintEvent *event)
{
    // The cells of the rate list's own delegate draw their background and
    // text from the cell's rectangle, font and palette alone, so a cell is
    // drawn as the base class draws it without its per-cell copy of the
    // style option and the style's row panel, which paints nothing for a
    // cell that is neither selected nor of an alternate row. Anything else
    // goes the base class's way.
    const auto *const cell = qobject_cast<CustomTextFieldCell *>(itemDelegate());
    if (!m_directCellPaint || !model() || !cell || showGrid() || alternatingRowColors() || isRightToLeft()
        || state() == DraggingState || (selectionModel() && selectionModel()->hasSelection())
        || style()->inherits("QStyleSheetStyle"))
        return false;
    const QHeaderView *columns = horizontalHeader();
    const QHeaderView *rows = verticalHeader();
    if (columns->count() == 0 || rows->count() == 0)
        return false;
    // The header gives -1 where it has no section, so a table narrower than the view ends at its
    // last column. The numbers here are visual, in screen order; delegates and the model need the
    // logical ones.
    const int firstColumn = std::max(columns->visualIndexAt(0), 0);
    int lastColumn = columns->visualIndexAt(columns->width());
    if (lastColumn < 0)
        lastColumn = columns->count() - 1;
    for (int visual = firstColumn; visual <= lastColumn; ++visual)
        if (itemDelegateForColumn(columns->logicalIndex(visual)))
            return false;
    const int firstRow = std::max(rows->visualIndexAt(0), 0);
    int lastRow = rows->visualIndexAt(rows->height());
    if (lastRow < 0)
        lastRow = model()->rowCount(rootIndex()) - 1;
    for (int visual = firstRow; visual <= lastRow; ++visual)
        if (itemDelegateForRow(rows->logicalIndex(visual)))
            return false;

    QStyleOptionViewItem option;
    // Filled once for all cells; in the loop only the rectangle and the colour group change.
    initViewItemOption(&option);
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    const QPalette::ColorGroup widgetGroup = option.palette.currentColorGroup();
    QPainter painter(viewport());
    // The cells share the painter's state: their font, set once, and the
    // pen and brush each cell sets before it draws with them.
    painter.setFont(option.font);
    // The last pixel the cells cover, in viewport coordinates. Columns 300 wide in all and
    // scrolled by 50 end at 249, and a dirty area that lies wholly beyond is skipped.
    const int right = columns->length() - columns->offset() - 1;
    const int bottom = rows->length() - rows->offset() - 1;
    const int columnsShown = lastColumn - firstColumn + 1;
    // One flag for each cell in view, since several dirty rectangles may cut the same cell.
    // Painting is clipped to the whole region, so drawing a cell once fills all its dirty parts.
    // With three columns from 0 and first row 1, the cell in row 2, column 1 has flag (2 - 1) * 3
    // + 1 = 4.
    std::vector<char> drawn(size_t(std::max(0, (lastRow - firstRow + 1) * columnsShown)), 0);
    for (QRect dirty : event->region()) {
        dirty.setBottom(std::min(dirty.bottom(), bottom));
        dirty.setRight(std::min(dirty.right(), right));
        if (!dirty.isValid())
            continue;
        int left = columns->visualIndexAt(dirty.left());
        int last = columns->visualIndexAt(dirty.right());
        if (left < 0)
            left = 0;
        if (last < 0)
            last = columns->count() - 1;
        int lowest = rows->visualIndexAt(dirty.bottom());
        if (lowest < 0)
            lowest = rows->count() - 1;
        const int top = rows->visualIndexAt(dirty.top());
        if (top < 0 || top > lowest)
            continue;
        for (int visualRow = top; visualRow <= lowest; ++visualRow) {
            const int row = rows->logicalIndex(visualRow);
            // Hidden sections keep their visual number, so the loops meet them and have to pass
            // over them.
            if (rows->isSectionHidden(row))
                continue;
            const int y = rowViewportPosition(row);
            const int height = rowHeight(row);
            for (int visualColumn = left; visualColumn <= last; ++visualColumn) {
                const qsizetype bit = qsizetype(visualRow - firstRow) * columnsShown + visualColumn - firstColumn;
                if (bit < 0 || size_t(bit) >= drawn.size() || drawn[size_t(bit)])
                    continue;
                drawn[size_t(bit)] = 1;
                const int column = columns->logicalIndex(visualColumn);
                if (columns->isSectionHidden(column))
                    continue;
                const QModelIndex index = model()->index(row, column, rootIndex());
                if (!index.isValid())
                    continue;
                option.rect = QRect(columnViewportPosition(column), y, columnWidth(column), height);
                // The colour group the base class gives the cell.
                option.palette.setCurrentColorGroup(
                    !enabled
                        ? widgetGroup
                        : (model()->flags(index).testFlag(Qt::ItemIsEnabled) ? QPalette::Normal : QPalette::Disabled));
                cell->drawCell(painter, option, index, true);
            }
        }
    }
    return true;
}

// Marks the full width of the viewport at the row's height. The range test drops the -1 that
// stands for no row.
void TableCustom::reloadRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QRect first = visualRect(model()->index(row, 0));
    viewport()->update(QRect(0, first.top(), viewport()->width(), first.height()));
}

QPoint TableCustom::windowPoint(const QPoint &viewportPoint) const
{
    return viewport()->mapTo(window(), viewportPoint);
}

// Takes the column before the row, unlike reloadCell. The old hover cell moves to the m_last
// fields, so a caller that needs to redraw it must do so, or note it, beforehand.
void TableCustom::moveHoverCell(int column, int row)
{
    m_lastOverCol = m_mouseOverCol;
    m_mouseOverCol = column;
    m_lastOverRow = m_mouseOverRow;
    m_mouseOverRow = row;
}

void TableCustom::onMouseMoved(const QMouseEvent &event)
{
    m_mouseHoverTrackingEnabled = true;
    if (!m_answersWillDisplayCell)
        return;
    const QPoint p = event.position().toPoint();
    m_mouseOverRow = rowAtPoint(p);
    m_mouseOverCol = columnAtPoint(p);
    // Movement inside one cell ends here and redraws nothing. Going from row 2 to row 5 redraws
    // both rows in full, so that the old one loses its hover look.
    if (m_mouseOverRow == m_lastOverRow && m_mouseOverCol == m_lastOverCol)
        return;
    reloadRow(m_lastOverRow);
    reloadRow(m_mouseOverRow);
    m_lastOverRow = m_mouseOverRow;
    m_lastOverCol = m_mouseOverCol;
}

// The click count is kept for click(), which runs on release. Control with the left button counts
// as a context click and acts at once, on the press.
void TableCustom::press(QMouseEvent *event, int clickCount)
{
    m_pressClickCount = clickCount;
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && controlHeld(*event)) {
        click(*event, m_actionContextMenu);
        return;
    }
    const int row = rowAtPoint(p);
    const int column = columnAtPoint(p);
    if (row >= 0 && column >= 0) {
        m_mouseIsPressing = true;
        if (isPriceColumn(column)) {
            moveHoverCell(column, row);
            reloadCell(row, column);
        }
    }
    if (event->button() != Qt::LeftButton)
        return; // the right press: the pressed state only
    // While the hover cell is in a price or lot column, the delegate is not told of the press. The
    // release is still reported, so onMouseUpInRow can come without an onMouseDownInRow before it.
    if (m_mouseOverCol >= 0 && (isPriceColumn(m_mouseOverCol) || isLotColumn(m_mouseOverCol)))
        return;
    if (m_mouseEventDelegate)
        m_mouseEventDelegate->onMouseDownInRow(row, windowPoint(p));
}

void TableCustom::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        press(event, 1);
    event->accept();
}

// Qt sends this event in place of the second press, so the count normally goes from 1 to 2; a
// further press arrives as a plain one and starts again at 1.
void TableCustom::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a multiple click.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        press(event, m_pressClickCount + 1);
    event->accept();
}

void TableCustom::mouseMoveEvent(QMouseEvent *event)
{
    const Qt::MouseButtons buttons = event->buttons();
    // With both buttons held the left one wins. A drag with the right button moves the hover cell
    // but is not passed to the delegate.
    if (buttons.testFlag(Qt::LeftButton)) {
        trackDrag(event->position().toPoint());
        if (m_mouseEventDelegate)
            m_mouseEventDelegate->onMouseDragged(*event);
    } else if (buttons.testFlag(Qt::RightButton)) {
        trackDrag(event->position().toPoint());
    } else {
        onMouseMoved(*event);
    }
    event->accept();
}

void TableCustom::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        click(*event, m_actionContextMenu);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // With Control held, the press has already run the context menu action; a click here would add
    // the other action to it.
    if (!controlHeld(*event))
        click(*event, m_actionClickItem);
    if (m_mouseEventDelegate)
        m_mouseEventDelegate->onMouseUpInRow(rowAtPoint(p), windowPoint(p));
    event->accept();
}

void TableCustom::contextMenuEvent(QContextMenuEvent *event)
{
    // The standard context menu of the table is never shown.
    event->accept();
}

// Ends the pressed state whatever lies under the pointer, but runs the action only on a price
// cell. The state is cleared before the redraw is asked for, so the cell is painted without it.
void TableCustom::click(const QMouseEvent &event, const Action &action)
{
    m_mouseIsPressing = false;
    m_mouseHoverTrackingEnabled = false;
    const QPoint p = event.position().toPoint();
    const int row = rowAtPoint(p);
    const int column = columnAtPoint(p);
    if (row < 0 || column < 0 || !isPriceColumn(column)) {
        // Whatever was drawn pressed draws plain again.
        reloadCell(m_mouseOverRow, m_mouseOverCol);
        return;
    }
    moveHoverCell(column, row);
    reloadCell(row, column);
    // Asked only for price cells, so clicks elsewhere do not reach m_lastClick. The cell is
    // redrawn even when the answer is no.
    if (!m_lastClick.shouldAct(m_pressClickCount))
        return;
    if (m_targetClick && action)
        action(event);
}

void TableCustom::trackDrag(const QPoint &point)
{
    const int row = rowAtPoint(point);
    const int column = columnAtPoint(point);
    // Outside the cells the hover cell becomes -1 in the missing direction; the price cell just
    // left is redrawn first, while its place is still known.
    if (row < 0 || column < 0) {
        if (m_mouseOverRow >= 0 && m_mouseOverCol >= 0 && isPriceColumn(m_mouseOverCol))
            reloadCell(m_mouseOverRow, m_mouseOverCol);
        moveHoverCell(column, row);
        return;
    }
    if (row == m_mouseOverRow && column == m_mouseOverCol) {
        moveHoverCell(column, row);
        return;
    }
    // Gathers the old and the new cell before moveHoverCell overwrites the old one. Going from row
    // 2, column 1 to row 3, column 4, both price columns, marks the four cells where these rows
    // and columns cross. Between columns without prices the list stays empty and nothing is
    // redrawn.
    QList<int> rows;
    QList<int> columns;
    if (m_mouseOverRow >= 0)
        rows.append(m_mouseOverRow);
    rows.append(row);
    if (isPriceColumn(column))
        columns.append(column);
    if (m_mouseOverRow >= 0 && m_mouseOverCol >= 0 && isPriceColumn(m_mouseOverCol))
        columns.append(m_mouseOverCol);
    moveHoverCell(column, row);
    for (int r : rows)
        for (int c : columns)
            reloadCell(r, c);
}
