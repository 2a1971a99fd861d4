/*
 * Shows one model through two table views side by side that share a sort proxy, a selection model
 * and a delegate, so a row has the same number, order and selection in both. The left view keeps
 * the check box and row-view columns in place while the right one scrolls sideways. Both views
 * hold all the model's columns and hide those that belong to the other, and their vertical scroll
 * bars drive each other. Changes to the left columns go through applyLeftColumns, which lays both
 * views out again.
 */
#include "positions/common/ListTableView.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include "positions/common/ListCellDelegate.h"
#include "positions/common/RowButtonPool.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/KeyedTableModel.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/TableCustomForRightClick.h"

namespace {

constexpr int kCheckColumnWidth = 19;

void fillTableBackground(QTableView *table)
{
    // The delegate fills the cells itself, so this colour shows only where there are none, such as
    // below the last row.
    const QColor background = ColorDataBases::colorTableBackground().value_or(QColor(Qt::white));
    QPalette p = table->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Window, background);
    table->setPalette(p);
}

void prepareTable(QTableView *table, QAbstractItemModel *model)
{
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSortingEnabled(false);
    table->setWordWrap(false);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setFrameShape(QFrame::NoFrame);
    cvnHeaderOf(table);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setSectionsClickable(true);
    fillTableBackground(table);
}

} // namespace

// The identifiers must stand in the order of the model's columns: an id's position in the list
// serves as its column number in the model, the proxy and both headers. The proxy does not take
// ownership of the model.
ListTableView::ListTableView(KeyedTableModelBase *model, const QStringList &identifiers, const QStringList &leftColumns,
                             QWidget *parent)
    : QWidget(parent),
      m_identifiers(identifiers),
      m_leftColumns(leftColumns)
{
    m_proxy = new KeyedSortFilterProxy(this);
    m_proxy->setSourceModel(model);

    m_delegate = new ListCellDelegate(this);
    QSet<int> checkColumns;
    if (hasCheckColumn())
        checkColumns.insert(int(identifiers.indexOf(kCheckColumn)));
    m_delegate->setCheckColumns(checkColumns);

    m_contentTable = new TableCustomForRightClick(this);
    m_contentTable->setProperty("tag", kContentTableTag);
    prepareTable(m_contentTable, m_proxy);
    m_contentTable->setItemDelegate(m_delegate);
    m_columns = new ColumnBinding(m_contentTable->horizontalHeader(), identifiers, this);
    m_columns->setSortProxy(m_proxy);
    m_tableSettingsButton = installTableSettingsButton(m_contentTable);
    m_contentTable->setTagetContextMenu(this, [this](QMouseEvent *e) {
        if (!m_contextMenu)
            return;
        // rowAt expects viewport coordinates, so the point goes there by way of its global
        // position. Below the last row the answer is -1 and no menu opens.
        const QPoint global = e->globalPosition().toPoint();
        const int row = m_contentTable->rowAt(m_contentTable->viewport()->mapFromGlobal(global).y());
        if (row < 0)
            return;
        // Sent before the menu is shown, so receivers can still adjust its items.
        emit contextMenuAboutToShow();
        showTableContextMenu(m_contentTable, nullptr, rowCount(), m_contextMenu, global);
    });

    m_checkboxTable = new QTableView(this);
    m_checkboxTable->setProperty("tag", kCheckboxTableTag);
    prepareTable(m_checkboxTable, m_proxy);
    // Qt accepts a shared selection model only for views on the same model, and setModel gives a
    // view a new selection model. So this has to follow both prepareTable calls, and setting a
    // model again later would part the two selections.
    m_checkboxTable->setSelectionModel(m_contentTable->selectionModel());
    m_checkboxTable->setItemDelegate(m_delegate);
    m_checkboxTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_checkboxTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_checkboxTable->horizontalHeader()->setSectionsMovable(false);
    // Fixed stops the user from dragging the widths; resizeSection in applyLeftColumns still
    // works.
    m_checkboxTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The left columns take the widths given them: the style's minimum for
    // a header with texts would make the check column wider than its table,
    // its boxes cut off at the table's edge.
    m_checkboxTable->horizontalHeader()->setMinimumSectionSize(1);
    m_checkboxTable->viewport()->installEventFilter(this);
    m_contentTable->viewport()->installEventFilter(this);
    for (const QString &id : leftColumns)
        m_leftWidths.insert(id, id == kCheckColumn ? kCheckColumnWidth : 60);
    applyLeftColumns();

    // The left table follows the content table's rows, and the other way
    // round (a wheel over the left table).
    connect(m_contentTable->verticalScrollBar(), &QScrollBar::valueChanged, m_checkboxTable->verticalScrollBar(),
            &QScrollBar::setValue);
    // The two connections do not loop: a scroll bar signals only when its value really changes, so
    // the echo ends at the bar that started it.
    connect(m_checkboxTable->verticalScrollBar(), &QScrollBar::valueChanged, m_contentTable->verticalScrollBar(),
            &QScrollBar::setValue);
    // With the same range, a value that is valid in the content table's bar is not clamped in the
    // left one, which would shift the rows against each other.
    connect(m_contentTable->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int min, int max) { m_checkboxTable->verticalScrollBar()->setRange(min, max); });

    m_checkboxAll = new QCheckBox(this);
    m_checkboxAll->setObjectName(QStringLiteral("checkboxAll"));
    m_checkboxAll->setVisible(hasCheckColumn());
    // clicked, not toggled: the setChecked calls made elsewhere in this class must not come back
    // here and change the selection.
    connect(m_checkboxAll, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked && rowCount() > 0)
            selectAllRows();
        else
            deselectAll();
        emit checkboxAllClicked(checked);
    });

    // Where the model keeps no check state, a tick box mirrors the selection, so the left view has
    // to be repainted with it.
    connect(m_contentTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_checkboxTable->viewport()->update();
        emit selectionChanged();
    });
    // The flag tells the two headers apart: true for the content table, false for the left one.
    connect(m_contentTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { emit headerClicked(true); });
    connect(m_checkboxTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { emit headerClicked(false); });
    connect(m_columns, &ColumnBinding::columnsChanged, this, [this] { updateTableScrollers(m_contentTable); });
    // Comes last because it works on both tables, the delegate and the settings button, and it
    // lays out the left columns again with the final font.
    changeFontSize();
}

ListTableView::~ListTableView() = default;

QItemSelectionModel *ListTableView::selection() const
{
    return m_contentTable->selectionModel();
}

// ---- Rows and selection ----

int ListTableView::rowCount() const
{
    return m_proxy->rowCount();
}

// Translates a displayed row to the model's row, -1 when there is no such row. If sorting shows
// model row 5 first, sourceRow(0) is 5 and rowOfSourceRow(5) is 0.
int ListTableView::sourceRow(int row) const
{
    const QModelIndex at = m_proxy->index(row, 0);
    return at.isValid() ? m_proxy->mapToSource(at).row() : -1;
}

int ListTableView::rowOfSourceRow(int sourceRow) const
{
    // A model row that the proxy filters out has no index there and gives -1.
    const QModelIndex at = m_proxy->mapFromSource(m_proxy->sourceModel()->index(sourceRow, 0));
    return at.isValid() ? at.row() : -1;
}

QList<int> ListTableView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selection()->selectedRows())
        rows.append(index.row());
    // The selection model lists rows in the order of its ranges, so they are sorted to come from
    // top to bottom; selectedKeys relies on that for its own order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList ListTableView::selectedKeys() const
{
    QStringList keys;
    for (int row : selectedRows())
        keys.append(m_proxy->keyAt(row));
    return keys;
}

// Replaces the selection; rows outside the list are skipped, so -1, 2 and 9 in a list of 5 rows
// select row 2 alone. If none remains, the selection is cleared.
void ListTableView::selectRows(const QList<int> &rows)
{
    QItemSelection wanted;
    const int count = rowCount();
    for (int row : rows)
        if (row >= 0 && row < count)
            wanted.select(m_proxy->index(row, 0), m_proxy->index(row, m_proxy->columnCount() - 1));
    // All rows go in with one call, so listeners are not told of each row separately.
    selection()->select(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (wanted.isEmpty())
        m_checkboxAll->setChecked(false);
}

void ListTableView::selectAllRows()
{
    if (rowCount() == 0) {
        m_checkboxAll->setChecked(false);
        return;
    }
    m_contentTable->selectAll();
}

void ListTableView::deselectAll()
{
    selection()->clearSelection();
    m_checkboxAll->setChecked(false);
}

// Only the height counts, so a point beside the columns still finds its row. The point is in the
// content table's viewport coordinates.
int ListTableView::rowAtViewportPoint(const QPoint &point) const
{
    return m_contentTable->rowAt(point.y());
}

// Watches both viewports. Returning true keeps an event from the view; what falls through to the
// end is handled by the view as usual.
bool ListTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_checkboxTable->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A press on a tick box ticks or unticks its row beside the others.
        auto *e = static_cast<QMouseEvent *>(event);
        const QPoint at = e->position().toPoint();
        const int row = m_checkboxTable->rowAt(at.y());
        const int column = m_checkboxTable->columnAt(at.x());
        if (e->button() == Qt::LeftButton && row >= 0 && column >= 0 && m_identifiers.value(column) == kCheckColumn) {
            // Selecting by rows makes the index in column 0 stand for the whole row. The view's
            // own press handling would replace the selection, so the event is kept from it.
            selection()->select(m_proxy->index(row, 0), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            return true;
        }
        if (row < 0 || m_identifiers.value(column) != kCheckColumn)
            return true; // the button columns: the buttons take their own clicks
    }
    // The second press of a fast pair arrives as this event, so a double click on a tick box
    // toggles it once, and doubleClicked is not emitted for the left table.
    if (watched == m_checkboxTable->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return true;
    // The content table's rows took another height (its scroll bar came or
    // went): the left table follows.
    if (watched == m_contentTable->viewport() && event->type() == QEvent::Resize)
        fitLeftTableToRows();
    if (watched == m_contentTable->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton) {
            const int row = m_contentTable->rowAt(e->position().toPoint().y());
            // The row is -1 for a double click below the last row, so receivers have to allow for
            // it.
            emit doubleClicked(row);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The left table ----

void ListTableView::applyLeftColumns()
{
    QHeaderView *header = m_checkboxTable->horizontalHeader();
    for (int c = 0; c < m_identifiers.size(); ++c) {
        const QString &id = m_identifiers.at(c);
        const bool left = m_leftColumns.contains(id);
        const bool shown = left && !m_leftHidden.value(id) && !(id == kCheckColumn && m_checkColumnHidden);
        header->setSectionHidden(c, !shown);
        if (left) {
            // Set for hidden columns too: the header keeps the size and uses it once the section
            // is shown.
            header->resizeSection(c, leftColumnWidth(id));
            // The content table never shows the left table's columns.
            m_contentTable->horizontalHeader()->setSectionHidden(c, true);
        }
    }
    // Left to right as listed.
    for (int i = 0; i < m_leftColumns.size(); ++i) {
        // moveSection counts in visual positions, hidden sections included. Filling places 0, 1, 2
        // in turn leaves those already filled alone: with left columns at logical 4 and 0, the
        // first pass gives 4, 0, 1, 2, 3 and the second finds 0 in its place.
        const int logical = int(m_identifiers.indexOf(m_leftColumns.at(i)));
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), i);
    }
    layOutTables();
}

void ListTableView::setCheckColumnHidden(bool hidden)
{
    if (!hasCheckColumn() || m_checkColumnHidden == hidden)
        return;
    m_checkColumnHidden = hidden;
    m_checkboxAll->setVisible(!hidden);
    applyLeftColumns();
}

bool ListTableView::isCheckColumnHidden() const
{
    // A list without a check column answers as if it were hidden.
    return !hasCheckColumn() || m_checkColumnHidden;
}

void ListTableView::setLeftColumnHidden(const QString &identifier, bool hidden)
{
    if (!m_leftColumns.contains(identifier) || m_leftHidden.value(identifier) == hidden)
        return;
    m_leftHidden.insert(identifier, hidden);
    applyLeftColumns();
    if (RowButtonPool *pool = m_pools.value(identifier))
        pool->relayout();
}

bool ListTableView::isLeftColumnHidden(const QString &identifier) const
{
    if (identifier == kCheckColumn)
        return isCheckColumnHidden();
    return !m_leftColumns.contains(identifier) || m_leftHidden.value(identifier);
}

void ListTableView::setLeftColumnWidth(const QString &identifier, int width)
{
    if (!m_leftColumns.contains(identifier))
        return;
    m_leftWidths.insert(identifier, width);
    applyLeftColumns();
}

int ListTableView::leftColumnWidth(const QString &identifier) const
{
    // A column of row views is never narrower than its views' texts.
    const RowButtonPool *pool = m_pools.value(identifier);
    // The larger width wins: a column set to 60 whose views want 84 gets 84, one set to 100 keeps
    // 100. An id without an entry counts as 0.
    return std::max(m_leftWidths.value(identifier), pool ? pool->wantedWidth() : 0);
}

// Adds up the same widths that applyLeftColumns gives the sections, so the table is as wide as its
// shown columns: 19 for the check column and 60 for another give 79. With all of them hidden it is
// 0, and layOutTables hides the table.
int ListTableView::leftTableWidth() const
{
    int width = 0;
    for (const QString &id : m_leftColumns)
        if (!isLeftColumnHidden(id))
            width += leftColumnWidth(id);
    return width;
}

void ListTableView::setRowViews(const QString &identifier, std::function<QWidget *()> make,
                                std::function<void(QWidget *, int)> bind)
{
    const int column = int(m_identifiers.indexOf(identifier));
    // An id gets its views once; a second call for it, or one for an unknown id, changes nothing.
    if (column < 0 || m_pools.contains(identifier))
        return;
    auto *pool = new RowButtonPool(m_checkboxTable, column, std::move(make), std::move(bind), this);
    // Entered before applyLeftColumns, which asks the pool for the width its views want.
    m_pools.insert(identifier, pool);
    applyLeftColumns();
    pool->relayout();
}

QList<QWidget *> ListTableView::rowViews(const QString &identifier) const
{
    const RowButtonPool *pool = m_pools.value(identifier);
    return pool ? pool->views() : QList<QWidget *>();
}

void ListTableView::rebindRowViews()
{
    for (RowButtonPool *pool : std::as_const(m_pools))
        pool->relayout();
}

// ---- Layout and look ----

void ListTableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutTables();
}

void ListTableView::layOutTables()
{
    const int left = leftTableWidth();
    m_checkboxTable->setVisible(left > 0);
    // The content table is placed first because fitLeftTableToRows reads its viewport. When the
    // widget is narrower than the left columns, say 50 against 79, the width is 0 and not -29.
    m_contentTable->setGeometry(left, 0, std::max(0, width() - left), height());
    fitLeftTableToRows();
    placeCheckboxAll();
    updateTableScrollers(m_contentTable);
}

void ListTableView::fitLeftTableToRows()
{
    // The left table ends where the content table's rows end, above its
    // horizontal scroll bar: a row's tick box and buttons show only where
    // the row itself does.
    const QRect rows = m_contentTable->viewport()->geometry();
    // The viewport's top is the header's height: with a header of 24 and rows 260 high, the left
    // table ends at 284, which in a widget 300 high leaves the 16 of the scroll bar free.
    const int bottom = std::clamp(m_contentTable->y() + rows.y() + rows.height(), 0, height());
    m_checkboxTable->setGeometry(0, 0, leftTableWidth(), bottom);
}

void ListTableView::placeCheckboxAll()
{
    // The constructor lays the tables out once before it creates the box, hence the null check.
    if (!hasCheckColumn() || !m_checkboxAll)
        return;
    const int logical = int(m_identifiers.indexOf(kCheckColumn));
    QHeaderView *header = m_checkboxTable->horizontalHeader();
    const QSize box = m_checkboxAll->sizeHint();
    // Centres the box in its header section: a box 15 wide in a section of 19 at 0 gets x 2.
    // Header coordinates serve as the widget's own because the left table sits at its top left
    // corner.
    const int x = header->sectionViewportPosition(logical) + (header->sectionSize(logical) - box.width()) / 2;
    const int y = (header->height() - box.height()) / 2;
    m_checkboxAll->setGeometry(std::max(1, x), std::max(0, y), box.width(), box.height());
    // The box and the left table are siblings, so it has to be on top to be seen and clicked.
    m_checkboxAll->raise();
}

int ListTableView::heightForOneRow() const
{
    return tableHeightForOneRow(m_contentTable);
}

void ListTableView::changeFontSize()
{
    const int size = menuFontPointSize();
    const QFont font = UiSettings::appFontWithSize(size > 0 ? size : 12);
    // Both tables take the same font and row heights; otherwise a tick box would no longer stand
    // beside its row.
    for (QTableView *table : {static_cast<QTableView *>(m_contentTable), m_checkboxTable}) {
        table->setFont(font);
        table->horizontalHeader()->setFont(font);
        applyThemedHeaderCells(table, true);
        applyListRowHeights(table);
        table->viewport()->update();
    }
    m_delegate->setCellFont(font);
    layoutTableSettingsButton(m_contentTable);
    // The row views' texts take the new font: their columns follow.
    applyLeftColumns();
    rebindRowViews();
}

// The palettes and header cells hold colours set earlier and need them set anew, while the
// delegate asks for its colours at each paint, so a repaint is enough for the cells.
void ListTableView::changeDesignSetting()
{
    fillTableBackground(m_contentTable);
    fillTableBackground(m_checkboxTable);
    applyThemedHeaderCells(m_contentTable, true);
    applyThemedHeaderCells(m_checkboxTable, true);
    m_contentTable->viewport()->update();
    m_checkboxTable->viewport()->update();
}

void ListTableView::setTooltips(const QString &checkboxAll, const QString &settingsButton)
{
    m_checkboxAll->setToolTip(checkboxAll);
    if (m_tableSettingsButton)
        m_tableSettingsButton->setToolTip(settingsButton);
}

// ---- Printing ----

QRectF ListTableView::captureRect() const
{
    QHeaderView *header = m_contentTable->horizontalHeader();
    // The rectangles are mapped to this widget's coordinates, in which captureImage grabs.
    const QRectF headerRect(header->mapTo(this, QPoint(0, 0)), header->size());
    QRectF lastCell;
    const int rows = rowCount();
    int lastColumn = -1;
    // Searched from the right in visual order, because the last column on screen need not be the
    // last in the model: with the order 2, 0, 1 and column 1 hidden, it is column 0.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) {
            lastColumn = logical;
            break;
        }
    }
    if (rows > 0 && lastColumn >= 0) {
        const QRect cell = m_contentTable->visualRect(m_proxy->index(rows - 1, lastColumn));
        lastCell = QRectF(m_contentTable->viewport()->mapTo(this, cell.topLeft()), cell.size());
    } else {
        // Without a row or a shown column there is no last cell, and the whole content table
        // stands in for it.
        lastCell = QRectF(m_contentTable->geometry());
    }
    QWidget *viewport = m_contentTable->viewport();
    QRectF visible(viewport->mapTo(this, QPoint(0, 0)), viewport->size());
    // The viewport begins below the header, so its top is raised by the header's height to take
    // the titles in: 24 less 24 gives 0.
    visible.setTop(visible.top() - header->height());
    return printRectForTable(headerRect, lastCell, visible);
}

QImage ListTableView::captureImage() const
{
    // Rounds outwards, so fractions cut nothing off at the edges.
    const QRect rect = captureRect().toAlignedRect();
    // Caught here because grab reads a negative size as reaching to the widget's edge; the caller
    // gets a null image instead.
    if (rect.isEmpty())
        return QImage();
    return const_cast<ListTableView *>(this)->grab(rect).toImage();
}
