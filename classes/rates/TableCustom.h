#pragma once
// The rate list's table. It replaces the table's own mouse handling with what
// the rate list needs:
// - a hover cell (the row and column under the pointer, kept while the mouse
//   moves or drags), so the rate list can frame the price under the pointer;
// - a pressed state, so the pressed price cell draws in the select colours;
// - price clicks: a click on a "bidRate" or "askRate" cell goes to the click
//   action, a context click (Control-click or the right button) to the
//   context action; a later click of a multiple click counts only within the
//   system's double-click interval of the last click acted on;
// - row events: presses that are not on a price or lot cell, every drag of
//   the left button and every left release go to the mouse-event delegate
//   (the rate list drags its rows with them).
// The table never selects rows and never shows the standard context menu.
//
// Columns are named by identifiers (the row field they show, given by the
// model's header under Qt::UserRole); the price and lot columns are known
// by theirs. The actions get the mouse event itself and find the row and
// column from its position (rowAtPoint, columnAtPoint).
//
// GUI thread.
#include <QTableView>
#include <functional>

#include "rates/RateOrderMethod.h"

class QMouseEvent;

// Receives the row events of a TableCustom (the rate list).
class TableCustomDelegate
{
public:
    virtual ~TableCustomDelegate() = default;
    // A press that is not on a price or lot cell: the row at the point (-1
    // below the last row) and the point in the table's window coordinates.
    virtual void onMouseDownInRow(int row, const QPoint &windowPoint) = 0;
    // Every drag of the left button.
    virtual void onMouseDragged(const QMouseEvent &event) = 0;
    // Every release of the left button, wherever it is (row -1 outside the rows).
    virtual void onMouseUpInRow(int row, const QPoint &windowPoint) = 0;
};

class TableCustom : public QTableView
{
    Q_OBJECT
public:
    using Action = std::function<void(const QMouseEvent &event)>;

    explicit TableCustom(QWidget *parent = nullptr);

    int mouseOverRow() const { return m_mouseOverRow; }
    int mouseOverCol() const { return m_mouseOverCol; }
    int lastOverRow() const { return m_lastOverRow; }
    int lastOverCol() const { return m_lastOverCol; }
    bool mouseIsPressing() const { return m_mouseIsPressing; }
    void setMouseIsPressing(bool on) { m_mouseIsPressing = on; }
    bool mouseHoverTrackingEnabled() const { return m_mouseHoverTrackingEnabled; }
    void setMouseHoverTrackingEnabled(bool on) { m_mouseHoverTrackingEnabled = on; }

    // Both actions go to one target; the action of an ordinary price click
    // and that of a context click on a price.
    void setTagetClickItem(QObject *target, Action action);
    void setTagetContextMenu(QObject *target, Action action);
    TableCustomDelegate *mouseEventDelegate() const { return m_mouseEventDelegate; }
    void setMouseEventDelegate(TableCustomDelegate *delegate) { m_mouseEventDelegate = delegate; }
    // The timing of multiple clicks (the last click acted on).
    PriceClickTimer &lastClick() { return m_lastClick; }

    // Whether a cell is drawn through the owner's willDisplayCell: hover
    // tracking asks for it (the rate list answers it).
    void setWillDisplayCell(bool answers) { m_answersWillDisplayCell = answers; }

    // Mouse movement over the table (the viewport delivers it; an owner may
    // forward its own).
    void onMouseMoved(const QMouseEvent &event);

    // The column's identifier (model header, Qt::UserRole); empty for none.
    QString identifierOfColumn(int column) const;
    int columnWithIdentifier(const QString &identifier) const;
    bool isPriceColumn(int column) const;
    bool isLotColumn(int column) const;
    // The row and the column at a point of the viewport; -1 outside.
    int rowAtPoint(const QPoint &viewportPoint) const;
    int columnAtPoint(const QPoint &viewportPoint) const;
    // Redraws one cell / one whole row.
    void reloadCell(int row, int column);
    // Redraws the cells of those columns in the rows from the first to the
    // last, of the rows in view only.
    void reloadCells(int firstRow, int lastRow, const QList<int> &columns);
    void reloadRow(int row);
    // Whether the cells of the rate list's delegate are drawn straight by
    // the table (on, the default) or by the base class's paint (tests
    // compare the two; the pixels are the same). The table's own drawing
    // knows no spanned cells: a table that spans cells turns it off.
    void setDirectCellPaint(bool on) { m_directCellPaint = on; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A change of several cells redraws only those cells that are shown (the
    // base class redraws the whole viewport for anything but a single cell,
    // and with it every screen the table lies over).
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    // Draws the cells of the event's region with the table's delegate when
    // the base class would draw nothing else (no grid, no selection, no
    // alternate rows, no drop indicator); false when it leaves the paint to
    // the base class.
    bool paintCellsDirectly(QPaintEvent *event);
    // reloadCells of the columns in that array.
    void reloadCells(int firstRow, int lastRow, const int *columns, qsizetype columnCount);
    void press(QMouseEvent *event, int clickCount);
    void moveHoverCell(int column, int row);
    void click(const QMouseEvent &event, const Action &action);
    void trackDrag(const QPoint &point);
    QPoint windowPoint(const QPoint &viewportPoint) const;

    int m_mouseOverRow = -1;
    int m_mouseOverCol = -1;
    int m_lastOverRow = -1;
    int m_lastOverCol = -1;
    bool m_mouseIsPressing = false;
    bool m_mouseHoverTrackingEnabled = false;
    bool m_answersWillDisplayCell = false;
    int m_pressClickCount = 1;
    QObject *m_targetClick = nullptr;
    Action m_actionClickItem;
    Action m_actionContextMenu;
    TableCustomDelegate *m_mouseEventDelegate = nullptr;
    PriceClickTimer m_lastClick;
    bool m_directCellPaint = true;
};
