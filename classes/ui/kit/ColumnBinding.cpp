#include "ui/kit/ColumnBinding.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/kit/KeyedSortFilterProxy.h"

ColumnBinding::ColumnBinding(QHeaderView *header, QStringList identifiers, QObject *parent)
    : QObject(parent),
      m_identifiers(std::move(identifiers))
{
    // The header shows what it shows until the list gives its layout.
    attach(header);
}

void ColumnBinding::setHeader(QHeaderView *header)
{
    attach(header);
    apply();
}

void ColumnBinding::attach(QHeaderView *header)
{
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_header)
        m_header->removeEventFilter(this);
    m_header = header;
    if (!m_header)
        return;
    m_header->installEventFilter(this);
    m_header->setSectionsMovable(true);
    m_header->setSectionsClickable(m_sortable);
    m_connections.append(connect(m_header, &QHeaderView::sectionMoved, this, [this] { columnMoved(); }));
    m_connections.append(connect(m_header, &QHeaderView::sectionResized, this,
                                 [this](int logical, int, int newSize) { columnResized(logical, newSize); }));
    m_connections.append(
        connect(m_header, &QHeaderView::sectionClicked, this, [this](int logical) { titleClicked(logical); }));
    watchModel();
}

namespace {

// The rows a default-width column is fitted to: enough for a screenful and
// more, few enough for a list of thousands.
constexpr int kFittedRows = 200;

} // namespace

void ColumnBinding::watchModel()
{
    QAbstractItemModel *model = m_header ? m_header->model() : nullptr;
    if (model == m_model)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_model = model;
    if (!model)
        return;
    const auto all = [this] { fitCells(0, kFittedRows - 1, 0, int(m_identifiers.size()) - 1, true); };
    m_modelConnections.append(connect(model, &QAbstractItemModel::modelReset, this, all));
    // Rows scrolled into view widen their columns as the rows that come do.
    if (auto *view = qobject_cast<QAbstractItemView *>(m_header->parentWidget()))
        m_modelConnections.append(connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            fitCells(0, std::numeric_limits<int>::max() - 1, 0, int(m_identifiers.size()) - 1, false);
        }));
    m_modelConnections.append(connect(model, &QAbstractItemModel::layoutChanged, this, all));
    m_modelConnections.append(
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
            if (!parent.isValid())
                fitCells(first, last, 0, int(m_identifiers.size()) - 1, false);
        }));
    m_modelConnections.append(connect(model, &QAbstractItemModel::dataChanged, this,
                                      [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                          if (!topLeft.parent().isValid())
                                              fitCells(topLeft.row(), bottomRight.row(), topLeft.column(),
                                                       bottomRight.column(), false);
                                      }));
}

bool ColumnBinding::isAtDefaultWidth(const QString &identifier) const
{
    const auto entry = m_layout.isShown(identifier) ? m_layout.find(identifier) : nullptr;
    if (!entry || !entry->columnSelected)
        return false;
    const double width = entry->columnSelected->width;
    const double given = m_defaultWidth ? m_defaultWidth(identifier) : 0.0;
    return width <= 0 || (given > 0 && std::abs(width - given) < 0.5);
}

int ColumnBinding::cellsWidth(int logical, int first, int last) const
{
    auto *view = m_header ? qobject_cast<QAbstractItemView *>(m_header->parentWidget()) : nullptr;
    if (!view || !m_model || logical >= m_model->columnCount())
        return 0;
    // The rows in view only: a list makes its rows as they show (a row
    // read is a row made).
    auto *table = qobject_cast<QTableView *>(view);
    if (table) {
        const int top = table->rowAt(0);
        const int bottom = table->rowAt(table->viewport()->height() - 1);
        if (top < 0)
            return 0;
        first = std::max(first, top);
        if (bottom >= 0)
            last = std::min(last, bottom);
    }
    int width = 0;
    last = std::min({last, first + kFittedRows - 1, m_model->rowCount() - 1});
    for (int row = std::max(0, first); row <= last; ++row)
        width = std::max(width, view->sizeHintForIndex(m_model->index(row, logical)).width());
    // A grid line takes a point of the cell.
    if (table && table->showGrid() && width > 0)
        ++width;
    return width;
}

void ColumnBinding::fitCells(int top, int bottom, int firstColumn, int lastColumn, bool anew)
{
    if (!m_header || m_applying)
        return;
    m_applying = true;
    for (int logical = std::max(0, firstColumn); logical <= lastColumn && logical < m_header->count(); ++logical) {
        const QString id = m_identifiers.value(logical);
        if (m_header->isSectionHidden(logical) || !isAtDefaultWidth(id))
            continue;
        const int cells = cellsWidth(logical, top, bottom);
        const int fitted = std::max(int(std::lround(defaultWidthOf(id))), cells);
        if (anew ? fitted != m_header->sectionSize(logical) : fitted > m_header->sectionSize(logical))
            m_header->resizeSection(logical, fitted);
    }
    m_applying = false;
}

// ---- The column set ----

void ColumnBinding::setTitles(const QHash<QString, QString> &titles)
{
    m_titles = titles;
    m_layout.retitle(m_titles);
}

namespace {

// The width of a title in a font, shaped once: a list fits its columns to
// their cells at every change of its rows, and each column's default width
// holds its title's. (The fonts are measured at the primary screen's
// resolution, kept beside the font.)
double titleAdvance(const QFont &font, const QString &title)
{
    // (Headers live on the GUI thread; the titles and fonts are few.)
    static QHash<std::pair<QFont, qreal>, QHash<QString, double>> widths;
    const QScreen *screen = QGuiApplication::primaryScreen();
    QHash<QString, double> &ofFont = widths[{font, screen ? screen->logicalDotsPerInch() : 0.0}];
    const auto it = ofFont.constFind(title);
    if (it != ofFont.constEnd())
        return *it;
    return *ofFont.insert(title, QFontMetricsF(font).horizontalAdvance(title));
}

} // namespace

double defaultColumnWidth(const QHeaderView *header, const QString &title, double given,
                          const std::optional<QFont> &titleFont)
{
    if (given <= 0 || !header)
        return given;
    // The lists' widths are for the default text size.
    constexpr double kDefaultPointSize = 12.0;
    const QFont font = titleFont.value_or(header->font());
    const double scale = font.pointSizeF() > 0 ? std::max(1.0, font.pointSizeF() / kDefaultPointSize) : 1.0;
    QStyleOptionHeader option;
    option.initFrom(header);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    const int indicator = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, header);
    const double titleWidth = title.isEmpty() ? 0.0 : titleAdvance(font, title) + margins + indicator + 4;
    return std::max(std::ceil(given * scale), std::ceil(titleWidth));
}

double ColumnBinding::defaultWidthOf(const QString &identifier) const
{
    return defaultColumnWidth(m_header, m_titles.value(identifier), m_defaultWidth ? m_defaultWidth(identifier) : 0.0);
}

ColumnLayout ColumnBinding::allColumnsLayout() const
{
    return ColumnLayout::allShown(
        m_identifiers, [this](const QString &id) { return m_defaultWidth ? m_defaultWidth(id) : 0.0; }, m_titles,
        m_fixed);
}

double ColumnBinding::shownWidthOf(const TableColumnData &column) const
{
    // A width that is the list's default (none given, or the one the list
    // gave, as a layout made before any setting holds it) is the default at
    // the font and in the language in force; one the user chose holds.
    const double given = m_defaultWidth ? m_defaultWidth(column.identifier) : 0.0;
    if (column.width <= 0 || (given > 0 && std::abs(column.width - given) < 0.5))
        return defaultWidthOf(column.identifier);
    return column.width;
}

bool ColumnBinding::eventFilter(QObject *watched, QEvent *event)
{
    // The event's type first: while the header is destroyed it is no longer
    // a header, and the comparison would read it as one.
    if (event->type() == QEvent::FontChange && !m_applying && watched == m_header) {
        apply();
        // The cells take the new size with the header or just after it (a
        // list sets its cells' font next): they are fitted once it has.
        QTimer::singleShot(0, this, [this] { fitCells(0, kFittedRows - 1, 0, int(m_identifiers.size()) - 1, true); });
    }
    return QObject::eventFilter(watched, event);
}

// ---- The layout ----

void ColumnBinding::setLayout(ColumnLayout layout)
{
    m_layout = std::move(layout);
    apply();
}

void ColumnBinding::setColumns(ColumnSettingList shown, ColumnSettingList hidden)
{
    m_layout.shown = std::move(shown);
    m_layout.hidden = std::move(hidden);
    apply();
}

void ColumnBinding::apply()
{
    if (!m_header)
        return;
    watchModel();
    // Hiding, moving and sizing a section to where it is signals nothing, so
    // showing the same layout again changes nothing on the screen.
    m_applying = true;
    QList<std::pair<int, double>> shown; // logical index, width
    for (const auto &entry : std::as_const(m_layout.shown)) {
        if (!entry || !entry->columnSelected)
            continue;
        const int logical = logicalIndexOf(entry->columnSelected->identifier);
        if (logical < 0 || logical >= m_header->count()
            || std::any_of(shown.cbegin(), shown.cend(), [logical](const auto &s) { return s.first == logical; }))
            continue;
        double width = shownWidthOf(*entry->columnSelected);
        if (isAtDefaultWidth(entry->columnSelected->identifier))
            width = std::max(width, double(cellsWidth(logical, 0, kFittedRows - 1)));
        shown.append({logical, width});
    }
    // The columns that go are hidden first, so that the moves after it lay
    // out the cells' widgets (a lot field of a hidden column) anew.
    for (int logical = 0; logical < m_header->count(); ++logical)
        if (std::none_of(shown.cbegin(), shown.cend(), [logical](const auto &s) { return s.first == logical; }))
            m_header->setSectionHidden(logical, true);
    int visual = 0;
    for (const auto &[logical, width] : std::as_const(shown)) {
        m_header->setSectionHidden(logical, false);
        m_header->moveSection(m_header->visualIndex(logical), visual++);
        if (width > 0)
            m_header->resizeSection(logical, int(std::lround(width)));
    }
    m_applying = false;
    applySort();
}

QStringList ColumnBinding::visibleIdentifiers() const
{
    QStringList out;
    if (!m_header)
        return out;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (!m_header->isSectionHidden(logical))
            out.append(m_identifiers.value(logical));
    }
    return out;
}

ColumnSettingList ColumnBinding::visibleColumns(bool copies) const
{
    ColumnSettingList out;
    for (const QString &id : visibleIdentifiers()) {
        const auto own = m_layout.isShown(id) ? m_layout.find(id) : nullptr;
        std::shared_ptr<TableColumnData> column = own ? own->columnSelected : nullptr;
        if (!column) {
            column = std::make_shared<TableColumnData>(id);
            column->width = m_header->sectionSize(logicalIndexOf(id));
        }
        if (m_titles.contains(id))
            column->title = m_titles.value(id);
        if (copies)
            column = std::make_shared<TableColumnData>(*column);
        const OptionalText title =
            m_titles.contains(id) ? OptionalText(m_titles.value(id)) : (own ? own->titleColumn : OptionalText());
        out.append(OrderListTableSettingModel::initWithColumnSelected(column, title, !isFixed(id)));
    }
    return out;
}

QHash<QString, int> ColumnBinding::visibleWidths() const
{
    QHash<QString, int> out;
    for (const QString &id : visibleIdentifiers())
        out.insert(id, m_header->sectionSize(logicalIndexOf(id)));
    return out;
}

int ColumnBinding::copyTo(QHeaderView *other) const
{
    if (!other || !m_header)
        return 0;
    for (int c = 0; c < other->count(); ++c)
        other->setSectionHidden(c, true);
    int width = 0;
    int visual = 0;
    for (const QString &id : visibleIdentifiers()) {
        const int logical = logicalIndexOf(id);
        if (logical >= other->count())
            continue;
        other->setSectionHidden(logical, false);
        other->moveSection(other->visualIndex(logical), visual++);
        other->resizeSection(logical, m_header->sectionSize(logical));
        width += m_header->sectionSize(logical);
    }
    return width;
}

void ColumnBinding::columnMoved()
{
    if (m_applying)
        return;
    // The shown list takes the header's order; entries the header does not
    // show (identifiers the model lacks) stay behind them.
    ColumnSettingList ordered;
    for (const QString &id : visibleIdentifiers())
        for (const auto &entry : std::as_const(m_layout.shown))
            if (entry && entry->columnSelected && entry->columnSelected->identifier == id) {
                ordered.append(entry);
                break;
            }
    for (const auto &entry : std::as_const(m_layout.shown))
        if (!ordered.contains(entry))
            ordered.append(entry);
    m_layout.shown = ordered;
    emit columnsChanged();
}

void ColumnBinding::columnResized(int logical, int newSize)
{
    // Hiding a section sizes it to 0: that is no width of the user's.
    if (m_applying || newSize <= 0 || !m_header || m_header->isSectionHidden(logical))
        return;
    const QString id = m_identifiers.value(logical);
    for (const auto &entry : std::as_const(m_layout.shown))
        if (entry && entry->columnSelected && entry->columnSelected->identifier == id)
            entry->columnSelected->width = newSize;
    emit columnsChanged();
}

// ---- Sorting ----

void ColumnBinding::setSortable(bool on)
{
    m_sortable = on;
    if (m_header)
        m_header->setSectionsClickable(on);
    applySort();
}

void ColumnBinding::setSortProxy(KeyedSortFilterProxy *proxy)
{
    m_proxy = proxy;
    applySort();
}

qint32 ColumnBinding::nextSortState(const QString &current, qint32 state, const QString &clicked)
{
    if (clicked != current || state < ColumnLayout::Ascending || state > ColumnLayout::Unsorted)
        return ColumnLayout::Ascending;
    return (state + 1) % 3;
}

void ColumnBinding::sortBy(const QString &identifier, qint32 state)
{
    m_layout.sortColumn = identifier;
    m_layout.sortState = state;
    applySort();
}

void ColumnBinding::titleClicked(int logical)
{
    if (!m_sortable)
        return;
    const QString id = m_identifiers.value(logical);
    if (id.isEmpty())
        return;
    sortBy(id, nextSortState(m_layout.sortColumn, m_layout.sortState, id));
    emit sortChanged(m_layout.sortColumn, m_layout.sortState);
}

void ColumnBinding::applySort()
{
    const int logical = logicalIndexOf(m_layout.sortColumn);
    const bool sorted = m_sortable && logical >= 0 && m_layout.isShown(m_layout.sortColumn)
        && (m_layout.sortState == ColumnLayout::Ascending || m_layout.sortState == ColumnLayout::Descending);
    if (m_header) {
        m_header->setSortIndicatorShown(sorted);
        if (sorted)
            m_header->setSortIndicator(
                logical, m_layout.sortState == ColumnLayout::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    if (m_proxy)
        m_proxy->sortBy(sorted ? logical : -1, sorted ? m_layout.sortState : ColumnLayout::Unsorted);
}
