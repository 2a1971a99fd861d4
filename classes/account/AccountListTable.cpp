#include "account/AccountListTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>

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

void AccountListTable::restoreSizeColumns()
{
    for (int c = 0; c < m_columns.size(); ++c)
        setColumnWidth(c, int(m_columns.at(c).width));
}

void AccountListTable::changeFontSize()
{
    restoreSizeColumns();
    const int points = menuFontPointSize();
    if (points > 0 && points != 12) {
        const QFont font = ApplicationFont::shared().appFontWithSize(points);
        for (int c = 0; c < m_columns.size(); ++c) {
            setColumnDataFont(this, c, font);
            setColumnWidth(c, int(m_columns.at(c).width) + fontSizeExtraWidth());
        }
    }
    installTableHeaderView(this);
    wireHeader();
    applyTheme();
    // No column narrower than its title, in the font its header cell draws
    // with (the menu's text size) and the language in force.
    QFont titleFont = horizontalHeader()->font();
    if (points > 0)
        titleFont.setPointSizeF(points);
    for (int c = 0; c < m_columns.size(); ++c) {
        const QString title = localizedString(m_columns.at(c).headerKey);
        setColumnWidth(c, std::max(columnWidth(c), int(defaultColumnWidth(horizontalHeader(), title, 1, titleFont))));
    }
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(tableRowHeight());
    viewport()->update();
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
