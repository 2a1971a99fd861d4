/*
 * Builds a two-column colour table and moves colours between its row views and a DesignSettingData
 * set. The constructor makes only the empty table; createRows() then fills it from the derived
 * page's rows(), with a title item and a colour view for each entry. Table row i, m_arrData[i] and
 * rows()[i] belong together, and the last gives the colour's position in the set.
 * setDefaultValue() writes the page's defaults to a set and then updates the views, while
 * applyColor() carries the views' colours back into a set.
 */
#include "ui/design/DesignSettingBase.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "appearance/ColorDataBases.h"
#include "ui/widgets/CustomViewCell.h"
#include "ui/widgets/CustomColorWell.h"
#include "ui/design/DesignSettingData.h"
#include "ui/design/DesignSettingViewCustom.h"
#include "ui/kit/ListWindowUtils.h"

namespace {

constexpr int kTitleColumn = 0;
constexpr int kContentColumn = 1;

} // namespace

DesignSettingBase::DesignSettingBase(DesignSettingData *designSettingData, QWidget *parent)
    : QWidget(parent), m_tmpDesignSettingData(designSettingData)
{
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels(
        {localizedString(QStringLiteral("DSS_SETTING_ITEM")), localizedString(QStringLiteral("DSS_COLOR"))});
    m_table->horizontalHeaderItem(kTitleColumn)->setData(Qt::UserRole, QStringLiteral("title"));
    m_table->horizontalHeaderItem(kContentColumn)->setData(Qt::UserRole, QStringLiteral("content"));
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(kTitleColumn, QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(kTitleColumn, 240);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    disableScrollElasticity(m_table);
    // The colour rows are hosted by the "content" column's cell, which moves
    // them into the list when they are first drawn.
    auto *content = new CustomViewCell(m_table);
    // One delegate serves the whole column, so the hosted view and the background are set anew for
    // each cell about to be drawn. A row outside m_arrData gets no view.
    content->setWillDisplayCell([this](TableCellDelegate *cell, const QModelIndex &index) {
        auto *host = static_cast<CustomViewCell *>(cell);
        const int row = index.row();
        host->extView = row >= 0 && row < m_arrData.size() ? m_arrData[row] : nullptr;
        host->bgColor = ColorDataBases::colorRowOddEvenList(row % 2 == 0);
    });
    m_table->setItemDelegateForColumn(kContentColumn, content);
    applyCustomHeaderCells(m_table);
    setupTableHeader(m_table);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int, int, int) { updateTableScrollers(m_table); });
    if (const OptionalColor bg = ColorDataBases::colorTableBackground()) {
        QPalette p = m_table->palette();
        p.setColor(QPalette::Base, *bg);
        m_table->setPalette(p);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}

// A row view that has a parent is deleted by that parent, so only those without one are deleted
// here; deleting a row in both places must not happen.
DesignSettingBase::~DesignSettingBase()
{
    // Rows never drawn are not in the list yet.
    for (DesignSettingViewCustom *row : std::as_const(m_arrData))
        if (!row->parentWidget())
            delete row;
}

// Calls the virtual rows(), which the base constructor cannot do because the derived part does not
// exist yet. Run it once per page: a second call would append another batch of views to m_arrData.
void DesignSettingBase::createRows()
{
    const int count = numberOfRowsInTableView();
    // setItem() needs an existing row, so the count is set before the loop.
    m_table->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        auto *row = new DesignSettingViewCustom;
        row->setObjectName(QStringLiteral("row%1").arg(i));
        row->setColor(getColor(i));
        m_arrData.append(row);
        auto *title = new QTableWidgetItem;
        title->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(i, kTitleColumn, title);
    }
    reloadData();
}

OptionalText DesignSettingBase::titleForRow(int row) const
{
    const QList<DesignSettingRow> all = rows();
    if (row < 0 || row >= all.size())
        return std::nullopt;
    return localizedString(QLatin1String(all[row].textKey));
}

OptionalColor DesignSettingBase::getColor(int row) const
{
    const QList<DesignSettingRow> all = rows();
    if (row < 0 || row >= all.size() || !m_tmpDesignSettingData)
        return std::nullopt;
    return m_tmpDesignSettingData->colorAt(all[row].colorIndex);
}

void DesignSettingBase::reloadData()
{
    // The title colour comes from the process-wide set, not from the working copy, so an edit to
    // it shows here only once it is installed.
    const OptionalColor text = DesignSettingData::getDesignSettingData()->list_commonTextColor();
    for (int i = 0; i < m_arrData.size(); ++i) {
        // Rows 0, 2 and 4 pass true, rows 1 and 3 false, as in the content cell's handler, so both
        // columns of a row match.
        const OptionalColor rowColour = ColorDataBases::colorRowOddEvenList(i % 2 == 0);
        if (QTableWidgetItem *item = m_table->item(i, kTitleColumn)) {
            item->setText(textOrEmpty(titleForRow(i)));
            if (text)
                item->setForeground(*text);
            if (rowColour)
                item->setBackground(*rowColour);
        }
        // The colour rows themselves stay transparent: their cell paints the
        // row colour beneath them. An opaque row would keep its cell from
        // being redrawn, and the row would no longer follow the cell.
    }
}

void DesignSettingBase::setDefaultValue(DesignSettingData *set)
{
    if (!set)
        return;
    const QMap<QString, QColor> defaults = ColorDataBases::designDatabaseDefault();
    const QList<DesignSettingRow> all = rows();
    for (const DesignSettingRow &row : all) {
        const auto it = defaults.constFind(DesignSettingData::defaultsKeyAt(row.colorIndex));
        if (it != defaults.cend())
            set->setColorAt(row.colorIndex, *it);
    }
    // The views are filled from the set, not from the defaults table, so a colour without a
    // default shows the value that stayed in the set.
    for (int i = 0; i < m_arrData.size() && i < all.size(); ++i)
        m_arrData[i]->setColor(set->colorAt(all[i].colorIndex));
}

void DesignSettingBase::applyColor(DesignSettingData *set)
{
    // The table is refreshed even when set is null; only the writing below needs a set.
    reloadData();
    if (!set)
        return;
    const QList<DesignSettingRow> all = rows();
    for (int i = 0; i < m_arrData.size() && i < all.size(); ++i) {
        // A row that never had a colour leaves the set's value alone.
        if (m_arrData[i]->colorWell()->hasColor())
            set->setColorAt(all[i].colorIndex, m_arrData[i]->getColor());
    }
}

void DesignSettingBase::viewDidResize() { updateTableScrollers(m_table); }
