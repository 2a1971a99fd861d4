#include "account/AccountListTable.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "core/LocalizedText.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/TableHeaderCell.h"
#include "ui/widgets/TableCellDelegate.h"

namespace {

// A cell: the row's background, then its badge (the decoration), or its
// text in its own colour or the design colour of list texts, centred unless
// it says otherwise and cut with an ellipsis when it does not fit.
class AccountCellDelegate : public TableCellDelegate
{
public:
    using TableCellDelegate::TableCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        fillRowBackground(painter, option, index);
        // A badge, centred.
        if (const QVariant picture = index.data(Qt::DecorationRole); picture.canConvert<QPixmap>()) {
            const QPixmap badge = picture.value<QPixmap>();
            const QSizeF size = badge.deviceIndependentSize();
            painter->drawPixmap(QPointF(option.rect.center().x() - size.width() / 2 + 0.5,
                                        option.rect.center().y() - size.height() / 2 + 0.5),
                                badge);
            return;
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        const QFont font = cellFont() ? *cellFont() : option.font;
        const QFontMetrics metrics(font);
        painter->save();
        painter->setFont(font);
        const QVariant own = index.data(Qt::ForegroundRole);
        painter->setPen(own.canConvert<QColor>() ? own.value<QColor>() : textColour(option));
        const QRect room = option.rect.adjusted(3, 0, -3, 0);
        const QVariant align = index.data(Qt::TextAlignmentRole);
        const int flags = (align.isValid() ? align.toInt() : int(Qt::AlignCenter)) | Qt::TextSingleLine;
        painter->drawText(room, flags, metrics.elidedText(text, Qt::ElideRight, room.width()));
        painter->restore();
    }

private:
    static QColor textColour(const QStyleOptionViewItem &option)
    {
        const std::shared_ptr<DesignSettingData> design = DesignSettingData::getDesignSettingData();
        const OptionalColor c = design ? design->list_commonTextColor() : std::nullopt;
        return c ? *c : option.palette.color(QPalette::Text);
    }
};

} // namespace

AccountListTable::AccountListTable(ColumnCatalogue columns, QWidget *parent)
    : QTableView(parent),
      m_columns(std::move(columns))
{
    setItemDelegate(new AccountCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setupTableHeader(this);
    wireHeader();
}

void AccountListTable::setColumnHeadersClickable(bool clickable)
{
    m_headersClickable = clickable;
    wireHeader();
}

void AccountListTable::wireHeader()
{
    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(m_headersClickable);
    header->setHighlightSections(false);
    // One connection a header (a header made anew starts without one).
    connect(header, &QHeaderView::sectionClicked, this, &AccountListTable::columnHeaderClicked, Qt::UniqueConnection);
}

int AccountListTable::columnOf(const QString &id) const
{
    return int(m_columns.identifiers().indexOf(id));
}

double AccountListTable::sizeScale() const
{
    // The widths and heights given are for the table's own font, the one
    // its cells show at the default size; the cells' font at the menu's
    // size is wider by the width of its digits, the bulk of the lists.
    const QString digits = QStringLiteral("0123456789");
    const double given = QFontMetricsF(font()).horizontalAdvance(digits);
    const double shown = QFontMetricsF(columnDataFont(this, 0)).horizontalAdvance(digits);
    return given > 0 ? std::max(1.0, shown / given) : 1.0;
}

QFont AccountListTable::titleFont() const
{
    QFont titles = horizontalHeader()->font();
    if (const int points = menuFontPointSize(); points > 0)
        titles.setPointSizeF(points);
    return titles;
}

void AccountListTable::restoreSizeColumns()
{
    const QFont titles = titleFont();
    const double scale = sizeScale();
    for (int c = 0; c < m_columns.size(); ++c) {
        const QString title = localizedString(m_columns.at(c).headerKey);
        const int titleWidth = int(defaultColumnWidth(horizontalHeader(), title, 1, titles));
        setColumnWidth(c, std::max(int(std::ceil(m_columns.at(c).width * scale)), titleWidth));
    }
}

void AccountListTable::changeFontSize()
{
    const int points = menuFontPointSize();
    if (points > 0 && points != 12) {
        const QFont font = ApplicationFont::shared().appFontWithSize(points);
        for (int c = 0; c < m_columns.size(); ++c)
            setColumnDataFont(this, c, font);
    }
    installTableHeaderView(this);
    // The header at least a line of its titles high (a fallback font for
    // the Japanese titles may be taller than the point size says).
    if (auto *header = qobject_cast<CVNTableHeaderView *>(horizontalHeader()))
        header->setFixedHeaderHeight(std::max(header->sizeHint().height(), QFontMetrics(titleFont()).height() + 4));
    wireHeader();
    applyTheme();
    restoreSizeColumns();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight());
    updateGeometry();
    viewport()->update();
}

int AccountListTable::defaultRowHeight() const
{
    const int given = m_controlRowHeight > 0 ? int(std::ceil(m_controlRowHeight * sizeScale())) : tableRowHeight();
    // Never lower than a line of the cells' font (a fallback font for the
    // Japanese texts may make it taller than its point size says).
    return std::max(given, QFontMetrics(columnDataFont(this, 0)).height() + 4);
}

void AccountListTable::fitRowsToControl(const QWidget *control)
{
    const int needed = control->minimumSizeHint().expandedTo(control->minimumSize()).height();
    if (needed > verticalHeader()->defaultSectionSize())
        verticalHeader()->setDefaultSectionSize(needed);
}

QSize AccountListTable::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_columns.size(); ++c)
        width += columnWidth(c);
    return {width, QTableView::sizeHint().height()};
}

void AccountListTable::applyTheme()
{
    QPalette p = palette();
    if (const OptionalColor background = ColorDataBases::colorTableBackground())
        p.setColor(QPalette::Base, *background);
    setPalette(p);
    applyThemedHeaderCells(this, true);
}

void AccountListTable::setColumnTitle(int column, const QString &title)
{
    if (auto *header = qobject_cast<CVNTableHeaderView *>(horizontalHeader()))
        if (const std::shared_ptr<TableHeaderCell> cell = header->headerCell(column)) {
            cell->title = title;
            header->viewport()->update();
        }
}

int AccountListTable::selectedRow() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void AccountListTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    updateTableScrollers(this);
}
