/*
 * Presents one page of history rows as a table and applies the saved column layout to it. Each
 * column description becomes a model column: its text comes from cellText, its colours and side
 * code from roleOf, and the cell delegate paints from those roles. The model is set first, then
 * the header and the delegates, then the column binding that works on that header; theme and fonts
 * come last because they reach into all of these. The colours are cached by applyTheme, so a
 * changed design shows only after it has run again.
 */
#include "history/HistoryTableView.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>

#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "history/HistoryRowModels.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/TableCellDelegate.h"

namespace {

// Carries the side code from roleOf to the delegate. It is valid for badge columns only, so its
// mere presence tells paint to draw a badge instead of text.
constexpr int kSideRole = Qt::UserRole + 20;

// Takes the getter as a member pointer so that one function serves all the list colours. The
// fallback covers both cases, no design setting at all and a setting that leaves this colour
// unset.
QColor designColor(const OptionalColor &(DesignSettingData::*getter)() const, const QColor &fallback)
{
    const std::shared_ptr<DesignSettingData> design = DesignSettingData::getDesignSettingData();
    const OptionalColor c = design ? ((*design).*getter)() : std::nullopt;
    return c ? *c : fallback;
}

// The cells of a history list: the row's background (odd and even rows, the
// selected row), the text colour the model gives, the side badge centred.
class HistoryCellDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        fillRowBackground(painter, option, index);
        const QVariant side = index.data(kSideRole);
        // The test is for a valid variant, not for a filled one: a badge column whose side code is
        // empty still comes in here and is drawn with type 0, like every code other than "1".
        if (side.isValid()) {
            const QPixmap badge = ImageSellBuyManager::sharedInstance().pixmapWithType(side.toString() == u"1" ? 1 : 0);
            if (!badge.isNull()) {
                // The size in device-independent units keeps a high-resolution badge centred: 40
                // pixels at a ratio of 2 count as 20. QRect::center() names a whole pixel, and the
                // added half moves to its middle. In a cell 101 wide starting at 0 the centre is
                // 50, so this badge starts at 50 - 10 + 0.5 = 40.5.
                const QSizeF size = badge.deviceIndependentSize();
                const QPointF at(option.rect.center().x() - size.width() / 2 + 0.5,
                                 option.rect.center().y() - size.height() / 2 + 0.5);
                painter->drawPixmap(at, badge);
            }
            return;
        }
        // The text, centred and cut with an ellipsis when it is wider than
        // the cell (drawn here: the style's item painting costs many times
        // more, and a page is a hundred rows of twenty columns).
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        const QFont &font = cellFont() ? *cellFont() : option.font;
        // Building font metrics for each cell would be costly, so they are kept until the font
        // differs. They are mutable because paint is const.
        if (!m_metrics || m_metricsFont != font) {
            m_metricsFont = font;
            m_metrics.emplace(font);
        }
        const QVariant colour = index.data(Qt::ForegroundRole);
        // The view paints its cells with one painter, so the font and pen set here must not leak
        // into the next cell.
        painter->save();
        painter->setFont(font);
        painter->setPen(colour.canConvert<QColor>() ? colour.value<QColor>() : option.palette.color(QPalette::Text));
        const QRect room = option.rect.adjusted(3, 0, -3, 0);
        painter->drawText(room, Qt::AlignCenter | Qt::TextSingleLine,
                          m_metrics->horizontalAdvance(text) > room.width()
                              ? m_metrics->elidedText(text, Qt::ElideRight, room.width())
                              : text);
        painter->restore();
    }

private:
    mutable QFont m_metricsFont;
    mutable std::optional<QFontMetrics> m_metrics;
};

} // namespace

// ---------------------------------------------------------------------------
// Header

void HistoryHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The themed cell is painted first, since it would otherwise cover the triangle.
    CVNTableHeaderView::paintSection(painter, rect, logicalIndex);
    if (!isSortIndicatorShown() || sortIndicatorSection() != logicalIndex)
        return;
    // A small triangle at the right: up ascending, down descending.
    const bool ascending = sortIndicatorOrder() == Qt::AscendingOrder;
    const qreal w = 7, h = 4;
    // With the section's right edge at 99 the centre lies at 91, and the triangle, 7 wide, spans
    // 87.5 to 94.5, clear of the edge.
    const QPointF centre(rect.right() - 8, rect.center().y() + 0.5);
    QPainterPath path;
    if (ascending) {
        path.moveTo(centre.x() - w / 2, centre.y() + h / 2);
        path.lineTo(centre.x() + w / 2, centre.y() + h / 2);
        path.lineTo(centre.x(), centre.y() - h / 2);
    } else {
        path.moveTo(centre.x() - w / 2, centre.y() - h / 2);
        path.lineTo(centre.x() + w / 2, centre.y() - h / 2);
        path.lineTo(centre.x(), centre.y() + h / 2);
    }
    path.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, ColorDataBases::colorString().value_or(palette().color(QPalette::ButtonText)));
    painter->restore();
}

// ---------------------------------------------------------------------------
// Table

namespace {

// Called from the constructor's initialiser list with m_columns, because the constructor's
// parameter has been moved from by then. The header must therefore keep m_columns declared before
// m_catalogue.
ColumnCatalogue catalogueOf(const HistoryColumns &columns)
{
    QList<ColumnSpec> specs;
    for (const HistoryColumn &c : columns)
        specs.append({c.identifier, c.headerKey, double(c.width)});
    return ColumnCatalogue(specs, 100);
}

} // namespace

HistoryTableView::HistoryTableView(HistoryColumns columns, QWidget *parent)
    : QTableView(parent),
      m_columns(std::move(columns)),
      m_catalogue(catalogueOf(m_columns))
{
    Model::Columns modelColumns;
    // Each lambda holds its own copy of the column, so it outlives the loop. The role lambda also
    // goes through this, so it reads m_colours at the time of the call and picks up a new theme
    // without the model being rebuilt.
    for (const HistoryColumn &c : std::as_const(m_columns)) {
        modelColumns.append(Model::Column(
            localizedString(c.headerKey), [c](const HistoryRow &row) -> QVariant { return cellText(row, c); },
            [this, c](const HistoryRow &row, int role) { return roleOf(row, c, role); }));
    }
    m_model = new Model([](const HistoryRow &row) { return row.rowKey(); }, modelColumns, this);
    setModel(m_model);
    setHorizontalHeader(new HistoryHeaderView(this));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A delegate of its own a column: the column's data font lives in it
    // (ui/kit/ListWindowUtils.h, setColumnDataFont).
    for (int c = 0; c < m_model->columnCount(); ++c)
        setItemDelegateForColumn(c, new HistoryCellDelegate(this));

    // The binding is given the header in force, so the header must have been replaced before this.
    // The fixed columns, titles and width function are in place before the first layout, which
    // defaultLayout obtains from the binding itself.
    m_binding = new ColumnBinding(horizontalHeader(), m_catalogue.identifiers(), this);
    QSet<QString> fixed;
    for (const HistoryColumn &c : std::as_const(m_columns))
        if (c.fixed)
            fixed.insert(c.identifier);
    m_binding->setFixedColumns(fixed);
    m_binding->setTitles(titles());
    // A function rather than a table of widths: it reads the menu's font size at each call, so a
    // width asked for after a font change fits the new size.
    m_binding->setDefaultWidth([this](const QString &id) { return defaultWidthOf(id); });
    m_binding->setLayout(defaultLayout());
    m_settingsButton = installTableSettingsButton(this);
    applyTheme();
    applyFonts();
}

double HistoryTableView::defaultWidthOf(const QString &identifier) const
{
    const ColumnSpec *c = m_catalogue.find(identifier);
    if (!c)
        return m_catalogue.defaultWidth(identifier);
    // The column's width at 12 points grows with the font, and never leaves
    // its title cut.
    const int size = menuFontPointSize() > 0 ? menuFontPointSize() : 12;
    const QFontMetrics metrics(UiSettings::appFontWithSize(size));
    const double title = metrics.horizontalAdvance(localizedString(c->headerKey)) + 28;
    // Example: a column of width 100 at 15 points scales to 125; if its title measures 110, the
    // title needs 138 with its margin, and 138 wins.
    return std::max(c->width * size / 12.0, title);
}

// The pointer leads into m_columns and must not outlive the table. It is null for an identifier
// this list does not have, which setColumnLayout uses to recognise foreign columns.
const HistoryColumn *HistoryTableView::column(const QString &identifier) const
{
    for (const HistoryColumn &c : m_columns)
        if (c.identifier == identifier)
            return &c;
    return nullptr;
}

void HistoryTableView::setRows(const QList<HistoryRowPtr> &rows)
{
    m_model->setRows(rows);
}

HistoryRowPtr HistoryTableView::rowAt(int row) const
{
    return m_model->rowAt(row);
}

int HistoryTableView::rowCount() const
{
    return m_model->rowCount();
}

QStringList HistoryTableView::shownIdentifiers() const
{
    return m_binding->visibleIdentifiers();
}

QHash<QString, QString> HistoryTableView::titles() const
{
    return m_catalogue.titles();
}

QString HistoryTableView::titleOf(const QString &identifier) const
{
    const ColumnSpec *c = m_catalogue.find(identifier);
    return c ? localizedString(c->headerKey) : QString();
}

ColumnLayout HistoryTableView::defaultLayout() const
{
    return m_binding->allColumnsLayout();
}

// Settles the layout completely before the binding sees it. The order matters: new columns are
// added first, foreign ones are dropped, and only then can it be judged whether anything is left
// to show; the fixed columns and their flags follow on the final lists.
void HistoryTableView::setColumnLayout(ColumnLayout layout, const QList<QPair<QString, bool>> &added)
{
    for (const auto &[identifier, show] : added) {
        const HistoryColumn *c = column(identifier);
        if (c)
            layout.addColumn(
                ColumnLayout::entry(identifier, defaultWidthOf(identifier), titleOf(identifier), !c->fixed), show);
    }
    // Entries of columns this list does not have stay out of the chooser.
    const auto known = [this](const ColumnSettingList &list) {
        // Null entries and entries without a selected column go too. The loops below rely on this
        // when they use columnSelected and the result of column() without a check.
        ColumnSettingList out;
        for (const auto &e : list)
            if (e && e->columnSelected && column(e->columnSelected->identifier))
                out.append(e);
        return out;
    };
    layout.shown = known(layout.shown);
    layout.hidden = known(layout.hidden);
    // A list whose setting shows nothing shows every column.
    if (layout.shown.isEmpty())
        layout = defaultLayout();
    layout.retitle(titles());
    // The fixed columns stay shown, whatever the setting held.
    for (const HistoryColumn &c : m_columns) {
        if (!c.fixed || layout.isShown(c.identifier))
            continue;
        const auto entry = layout.find(c.identifier);
        // Taken out of the hidden list before it is appended, or the column would stand in both.
        // It goes to the right end of the shown columns, with its saved entry if there is one and
        // a default one otherwise.
        layout.hidden.removeAll(entry);
        layout.shown.append(
            entry ? entry
                  : ColumnLayout::entry(c.identifier, defaultWidthOf(c.identifier), titleOf(c.identifier), false));
    }
    // Done after the move above, so that a fixed column just brought back from the hidden list is
    // disabled as well.
    for (const auto &e : std::as_const(layout.shown))
        e->isEnabled = !column(e->columnSelected->identifier)->fixed;
    for (const auto &e : std::as_const(layout.hidden))
        e->isEnabled = true;
    m_binding->setLayout(std::move(layout));
}

// A badge column has no text here; its content travels through the side role.
QString HistoryTableView::cellText(const HistoryRow &row, const HistoryColumn &column)
{
    switch (column.cell) {
    case HistoryColumn::Cell::SideBadge:
        return QString();
    case HistoryColumn::Cell::GroupedInteger:
    case HistoryColumn::Cell::SignedGroupedInteger:
        return groupedIntegerText(row.valueForKey(column.identifier));
    default:
        return textOrEmpty(row.valueForKey(column.identifier));
    }
}

// Follows the column's csv setting, not its cell setting, so file and screen can differ: a badge
// column can write its side as text, and a grouped column writes the row's own value without the
// grouping added for display. With WithoutCommas, "1,234.5" becomes "1234.5".
QString HistoryTableView::csvText(const HistoryRow &row, const HistoryColumn &column)
{
    switch (column.csv) {
    case HistoryColumn::Csv::SideText:
        return textOrEmpty(columnCellText(row.sideCode(), 7));
    case HistoryColumn::Csv::WithoutCommas:
        return textOrEmpty(historyrows::removeCommaCharacter(row.valueForKey(column.identifier)));
    case HistoryColumn::Csv::Text:
        break;
    }
    return textOrEmpty(row.valueForKey(column.identifier));
}

QVariant HistoryTableView::roleOf(const HistoryRow &row, const HistoryColumn &column, int role) const
{
    switch (role) {
    case Qt::ForegroundRole: {
        switch (column.cell) {
        case HistoryColumn::Cell::PairText:
            return m_colours.pair;
        case HistoryColumn::Cell::SignedText:
        case HistoryColumn::Cell::SignedGroupedInteger: {
            // The sign is judged on a whole number: 1500 takes the plus colour, -20 the minus
            // colour and 0 the zero colour.
            const qint64 value = leadingInt64(row.valueForKey(column.identifier));
            return value >= 1 ? m_colours.plus : value < 0 ? m_colours.minus : m_colours.zero;
        }
        default:
            return m_colours.common;
        }
    }
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case kSideRole:
        if (column.cell == HistoryColumn::Cell::SideBadge)
            return textOrEmpty(row.sideCode());
        return QVariant();
    default:
        return QVariant();
    }
}

// The data font goes to each column's delegate, where paint prefers it to the view's own font, so
// the delegates must be installed before this runs.
void HistoryTableView::applyFonts()
{
    const int size = menuFontPointSize() > 0 ? menuFontPointSize() : 12;
    const QFont font = UiSettings::appFontWithSize(size);
    setFont(font);
    for (int c = 0; c < m_model->columnCount(); ++c)
        setColumnDataFont(this, c, font);
    horizontalHeader()->setFont(font);
    applyThemedHeaderCells(this, true);
    applyListRowHeights(this);
    layoutTableSettingsButton(this);
    viewport()->update();
}

void HistoryTableView::applyTheme()
{
    // Resolved first because the four other colours fall back to it. A design that sets only the
    // common colour thus gives plain, pair and signed figures the same one.
    const QColor common = designColor(&DesignSettingData::list_commonTextColor, palette().color(QPalette::Text));
    m_colours.common = common;
    m_colours.pair = designColor(&DesignSettingData::list_currencyPairTextColor, common);
    m_colours.plus = designColor(&DesignSettingData::list_plusValueTextColor, common);
    m_colours.minus = designColor(&DesignSettingData::list_minusValueTextColor, common);
    m_colours.zero = designColor(&DesignSettingData::list_zeroValueTextColor, common);
    QPalette p = palette();
    // Without a theme background the palette keeps the base colour it had.
    if (const OptionalColor background = ColorDataBases::colorTableBackground())
        p.setColor(QPalette::Base, *background);
    setPalette(p);
    applyThemedHeaderCells(this, true);
    viewport()->update();
}
