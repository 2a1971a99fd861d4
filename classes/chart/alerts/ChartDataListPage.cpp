/*
 * Keeps the table, the check marks stored in the records and the page's buttons in step. A change
 * of selection or of a tick is first written to the marks; modelToSelection then rebuilds the
 * table from them, selects the marked rows and sets the buttons. m_reloading is raised meanwhile
 * so that these changes are not taken for the user's. The records come through virtual methods,
 * and setUp creates the widgets that the other methods use without a null check.
 */
#include "chart/alerts/ChartDataListPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "ui/kit/ColumnCatalogue.h"
#include "appearance/ColorDataBases.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ThemeUtils.h"

namespace {

QColor colorOr(const OptionalColor &color, const QColor &fallback)
{
    return color ? *color : fallback;
}

} // namespace

ChartDataListPage::ChartDataListPage(int selectedIndex, ChartDataSender *sender, QWidget *parent)
    : QWidget(parent),
      m_selectedIndex(selectedIndex),
      m_chartSender(sender)
{
}

ChartDataListPage::~ChartDataListPage()
{
    // The observer callbacks hold a plain pointer to this page, so they must go before it does.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

QPushButton *ChartDataListPage::makeButton(const char *objectName, const char *titleKey)
{
    auto *button = new QPushButton(localizedString(QLatin1String(titleKey)), this);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// Must run from the derived constructor: it calls the derived page's columns, reloadModels and
// setChecked, which the base constructor could not reach. Extra buttons must already be stored in
// the derived fields, as the first modelToSelection enables or disables them.
void ChartDataListPage::setUp(const QList<QPushButton *> &extraButtons)
{
    m_contentTable = new QTableWidget(this);
    m_contentTable->setObjectName(QStringLiteral("contentTable"));
    m_selectAll = new QCheckBox(this);
    m_selectAll->setObjectName(QStringLiteral("selectAll"));
    m_editButton = makeButton("editButton", "ALV_Button_edit");
    m_deleteButton = makeButton("deleteButton", "ALV_Button_delete");
    m_chartDisplayButton = makeButton("chartDisplayButton", "ALV_Button_displayOnChart");

    setTableColumns(m_contentTable, columns());
    m_contentTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_contentTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_contentTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_contentTable->verticalHeader()->hide();
    m_contentTable->verticalHeader()->setDefaultSectionSize(tableRowHeight());
    m_contentTable->horizontalHeader()->setStretchLastSection(true);
    // The table asks for the width of its columns: the window opens as wide
    // as its dates and comments need (within the screen).
    m_contentTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Selected rows show through their background colour.
    QPalette pal = m_contentTable->palette();
    pal.setColor(QPalette::Base, colorOr(ColorDataBases::colorTableBackground(), pal.color(QPalette::Base)));
    pal.setColor(QPalette::Highlight, Qt::transparent);
    const auto design = DesignSettingData::getDesignSettingData();
    const QColor text =
        colorOr(design ? design->list_commonTextColor() : ColorDataBases::colorString(), pal.color(QPalette::Text));
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::HighlightedText, text);
    m_contentTable->setPalette(pal);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_selectAll);
    buttons->addStretch(1);
    buttons->addWidget(m_editButton);
    buttons->addWidget(m_deleteButton);
    for (QPushButton *extra : extraButtons)
        buttons->addWidget(extra);
    buttons->addWidget(m_chartDisplayButton);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_contentTable, 1);
    top->addLayout(buttons);

    // The marks are cleared at opening; the row to preselect is selected.
    reloadModels();
    // Marks belong to the records, not to the page, so some may still be set from earlier use.
    for (int row = 0; row < recordCount(); ++row)
        setChecked(row, false);
    if (m_selectedIndex >= 0 && m_selectedIndex < recordCount())
        setChecked(m_selectedIndex, true);
    modelToSelection();

    // Connected only after the first fill, so building the table triggers none of these. Unlike
    // toggled, clicked is not emitted by setChecked, so setButtonState can set the box without
    // running selectAllClicked.
    connect(m_selectAll, &QCheckBox::clicked, this, &ChartDataListPage::selectAllClicked);
    connect(m_editButton, &QPushButton::clicked, this, &ChartDataListPage::editButtonClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &ChartDataListPage::deleteButtonClicked);
    connect(m_chartDisplayButton, &QPushButton::clicked, this, &ChartDataListPage::chartDisplayButtonClicked);
    connect(m_contentTable, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!m_reloading)
            selectionToModel();
    });
    connect(m_contentTable, &QTableWidget::cellChanged, this, &ChartDataListPage::checkCellChanged);
    applyTooltips();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { applyTooltips(); });
}

void ChartDataListPage::applyTooltips()
{
    const bool on = TooltipSetting::isShowTooltip();
    const auto tip = [on](QWidget *w, const QString &key) { w->setToolTip(on ? localizedString(key) : QString()); };
    tip(m_selectAll, QStringLiteral("OCDL_tt_headerCheckBox"));
    tip(m_editButton, QStringLiteral("OCDL_tt_editButton"));
    tip(m_deleteButton, deleteTooltipKey());
    tip(m_chartDisplayButton, QStringLiteral("OCDL_tt_displayOnChar"));
}

// The selection model promises no row order, so the rows are sorted ascending; the pages'
// removeRecords relies on that order to delete from the end.
QList<int> ChartDataListPage::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_contentTable->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The highlight follows the record's mark, not the table's selection, so marks must be set before
// the table is filled. Unmarked rows alternate: rows 0 and 2 ask for the colour with true, row 1
// with false. A missing colour leaves the item's default.
void ChartDataListPage::setCell(int row, int column, const QString &text, bool pairColumn)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const bool selected = row < recordCount() && isChecked(row);
    const OptionalColor background =
        selected ? ColorDataBases::colorHightLightOddEvenList() : ColorDataBases::colorRowOddEvenList(row % 2 == 0);
    if (background)
        item->setBackground(*background);
    const auto design = DesignSettingData::getDesignSettingData();
    const OptionalColor textColor = design
        ? (pairColumn ? design->list_currencyPairTextColor() : design->list_commonTextColor())
        : ColorDataBases::colorString();
    if (textColor)
        item->setForeground(*textColor);
    m_contentTable->setItem(row, column, item);
}

void ChartDataListPage::reloadTable()
{
    m_reloading = true;
    // Replacing items would emit cellChanged again and again; the blocker holds back the table's
    // signals until the method returns. The method leaves m_reloading false, even if a caller had
    // raised it.
    const QSignalBlocker block(m_contentTable);
    const int count = recordCount();
    m_contentTable->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        auto *check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        check->setCheckState(isChecked(row) ? Qt::Checked : Qt::Unchecked);
        m_contentTable->setItem(row, 0, check);
        fillRow(row);
    }
    fitColumns();
    m_reloading = false;
}

// Columns only grow here: one that wants 500 pixels gets 360 and tips on its cells, one that wants
// 200 gets 200 unless it is wider already. Column 0 holds only the check box and is left alone.
void ChartDataListPage::fitColumns()
{
    // A long comment ends in an ellipsis at this width rather than widen
    // the window past the screen.
    constexpr int kWidestColumn = 360;
    QHeaderView *header = m_contentTable->horizontalHeader();
    // A cell's text between the margins its delegate keeps, after its icon.
    const int margins =
        2 * (m_contentTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_contentTable) + 1) + 4;
    const int iconRoom = m_contentTable->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_contentTable) + 4;
    const auto cellWidth = [&](const QTableWidgetItem &item) {
        const QVariant font = item.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : m_contentTable->font());
        return metrics.horizontalAdvance(item.text()) + margins + (item.icon().isNull() ? 0 : iconRoom);
    };
    for (int column = 1; column < m_contentTable->columnCount(); ++column) {
        int wanted = header->sectionSizeHint(column);
        for (int row = 0; row < m_contentTable->rowCount(); ++row)
            if (const QTableWidgetItem *item = m_contentTable->item(row, column))
                wanted = std::max(wanted, cellWidth(*item));
        const int width = std::min(wanted, kWidestColumn);
        if (width > m_contentTable->columnWidth(column))
            m_contentTable->setColumnWidth(column, width);
        if (wanted <= kWidestColumn)
            continue;
        for (int row = 0; row < m_contentTable->rowCount(); ++row)
            if (QTableWidgetItem *item = m_contentTable->item(row, column))
                item->setToolTip(item->text());
    }
}

void ChartDataListPage::modelToSelection()
{
    reloadTable();
    // reloadTable has lowered the flag, so it is raised again: clearSelection emits
    // itemSelectionChanged, and selectionToModel would then wipe the very marks this loop reads.
    m_reloading = true;
    m_contentTable->clearSelection();
    for (int row = 0; row < recordCount(); ++row)
        if (isChecked(row))
            m_contentTable->selectionModel()->select(m_contentTable->model()->index(row, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_reloading = false;
    setButtonState();
}

// Marks are set anew from the selection, so a row that is no longer selected loses its mark too.
// The rebuild that follows also repaints the row colours, which setCell takes from the marks.
void ChartDataListPage::selectionToModel()
{
    for (int row = 0; row < recordCount(); ++row)
        setChecked(row, false);
    for (int row : selectedRows())
        if (row < recordCount())
            setChecked(row, true);
    modelToSelection();
}

// cellChanged also reports program changes and other columns; only a tick in column 0 outside a
// reload counts. Just this row's mark changes, then the selection is rebuilt from the marks.
void ChartDataListPage::checkCellChanged(int row, int column)
{
    if (m_reloading || column != 0 || row >= recordCount())
        return;
    setChecked(row, m_contentTable->item(row, 0)->checkState() == Qt::Checked);
    modelToSelection();
}

void ChartDataListPage::setButtonState()
{
    const qsizetype selected = selectedRows().size();
    m_editButton->setEnabled(selected == 1);
    m_deleteButton->setEnabled(selected >= 1);
    setExtraButtonsEnabled(selected >= 1);
    m_chartDisplayButton->setEnabled(selected == 1 && m_chartSender);
    // One selected row is enough to tick the header box: with 1 of 5 rows selected it is on, and
    // the next click turns it off and clears the selection.
    m_selectAll->setChecked(selected > 0);
    // With no rows the header box has nothing to select.
    m_selectAll->setEnabled(recordCount() > 0);
}

void ChartDataListPage::selectAllClicked(bool on)
{
    // The click has already toggled the box, so it is put back when there is nothing to select.
    if (recordCount() == 0) {
        m_selectAll->setChecked(false);
        return;
    }
    for (int row = 0; row < recordCount(); ++row)
        setChecked(row, on);
    modelToSelection();
}

void ChartDataListPage::editButtonClicked()
{
    const QList<int> rows = selectedRows();
    if (rows.size() == 1)
        editRecord(rows.first());
}

void ChartDataListPage::deleteButtonClicked()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    removeRecords(rows);
    // removeRecords changes the shared list, not the page's own, so the list is read again.
    // Clearing the marks leaves no row selected after a delete.
    reloadModels();
    for (int row = 0; row < recordCount(); ++row)
        setChecked(row, false);
    modelToSelection();
}

void ChartDataListPage::chartDisplayButtonClicked()
{
    const QList<int> rows = selectedRows();
    if (rows.size() != 1 || !m_chartSender)
        return;
    displayRecordOnChart(rows.first());
}

// Because the marks sit in the records, a selection follows its record when the list is read
// again, even if its row number has changed.
void ChartDataListPage::refreshTable()
{
    reloadModels();
    modelToSelection();
}
