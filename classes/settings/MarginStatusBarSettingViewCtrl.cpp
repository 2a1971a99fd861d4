/*
 * Edits which items the margin status bar shows and in what order, where its day starts, and its
 * colours. The page works on its own two key lists, m_dataDisplay and m_dataNonDisplay; row i of a
 * list widget stands for entry i of its key list. Each move changes the key lists, rebuilds both
 * widgets with reloadLists and then restores or clears the selection, which also sets the state of
 * the buttons. awakeFromNib loads the lists from the working copy, and updateSettings writes them
 * back. The colours are held in colour wells made in the constructor and go to the shared design
 * settings in updateSettings.
 */
#include "settings/MarginStatusBarSettingViewCtrl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/LocalizedText.h"
#include "core/ServerTime.h"
#include "core/settings/OrderSettings.h"
#include "settings/SettingsPageKit.h"
#include "ui/design/DesignSettingData.h"
#include "ui/design/DesignSettingViewCustom.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settingskit;

namespace {

// Ties a row of the colour table to its title key and its position in the design colour set. The
// loops over kColorRows use the row number for both the table and m_arrColorData, so that constant
// has to match the number of entries.
struct ColorRow
{
    const char *labelKey;
    int designIndex;
};

// The bar's colours in the design colour set (positions 34 to 40).
const ColorRow kColorRowTable[] = {
    {"ORD_STG_MGS_basic_text_color", 34},    {"ORD_STG_MGS_minus_text_color", 35},
    {"ORD_STG_MGS_zero_text_color", 36},     {"ORD_STG_MGS_plus_text_color", 37},
    {"ORD_STG_MGS_below200_text_color", 38}, {"ORD_STG_MGS_above200_text_color", 39},
    {"ORD_STG_MGS_below200_bg_color", 40},
};

// Header sections take whole pixels, so loadView rounds this up to 24.
constexpr double kColorRowHeight = 23.5;

// Makes one of the two item lists. Several rows can be selected at once, which is why the move and
// order buttons work on lists of rows.
QListWidget *itemList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setPageListColours(list, labelColour());
    list->setMinimumWidth(190);
    return list;
}

} // namespace

MarginStatusBarSettingViewCtrl::MarginStatusBarSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                               QWidget *parent)
    : BaseOrderSettingViewCtrl(QStringLiteral("MarginStatusBarSettingViewCtrl"), orderSettings, parent)
{
    // One well is made for each table entry, in table order, and starts with the colour in force.
    // They exist before the view is built, so they stay hidden until initColorSettingTable puts
    // them into their cells.
    const auto design = DesignSettingData::getDesignSettingData();
    for (const ColorRow &row : kColorRowTable) {
        auto *well = new DesignSettingViewCustom(this);
        well->setColor(design->colorAt(row.designIndex));
        well->hide();
        m_arrColorData.append(well);
    }
}

// Looks up the default colour for a row of the table: row 0 reads position 34, row 6 position 40,
// and a row outside the table gives no colour.
OptionalColor MarginStatusBarSettingViewCtrl::resetColor(int row)
{
    if (row < 0 || row >= kColorRows)
        return std::nullopt;
    return DesignSettingData::defaultColorAt(kColorRowTable[row].designIndex);
}

// Creates the widgets and connects them, but leaves the lists and the colour cells empty.
// awakeFromNib fills them and needs everything made here.
void MarginStatusBarSettingViewCtrl::loadView()
{
    QGroupBox *box = makeGroupBox("ORD_STG_margin_status_bar_header");
    auto *column = new QVBoxLayout(box);

    // The two lists with the move buttons between them and the order
    // buttons beside the shown list.
    auto *lists = new QGridLayout;
    // Grid columns: 0 the hidden items, 1 the move buttons, 2 the shown items, 3 the order
    // buttons.
    lists->addWidget(label("TSS_Table_Hidden", box, "lbl_tableA"), 0, 0);
    lists->addWidget(label("ORD_STG_margin_status_bar_table_show", box, "lbl_tableB"), 0, 2);
    m_tableNonDisplay = itemList(box, "tableNonDisplay");
    m_tableDisplay = itemList(box, "tableDisplay");
    lists->addWidget(m_tableNonDisplay, 1, 0);
    lists->addWidget(m_tableDisplay, 1, 2);
    auto makeButton = [box](const char *key, const char *name) {
        auto *b = new QPushButton(text(key), box);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps these buttons from taking the Enter key of the dialog when they have the focus.
        b->setAutoDefault(false);
        return b;
    };
    auto *moves = new QVBoxLayout;
    m_btnMoveToShow = makeButton("TSS_Btn_Show", "btnMoveToShow");
    m_btnMoveToHide = makeButton("TSS_Btn_Hide", "btnMoveToHide");
    m_btnMoveToHideAll = makeButton("TSS_Btn_Hide_All", "btnMoveToHideAll");
    // Equal stretches above and below keep the buttons centred beside the lists.
    moves->addStretch(1);
    for (QPushButton *b : {m_btnMoveToShow, m_btnMoveToHide, m_btnMoveToHideAll})
        moves->addWidget(b);
    moves->addStretch(1);
    lists->addLayout(moves, 1, 1);
    auto *order = new QVBoxLayout;
    m_btnTop = makeButton("TSS_Btn_Top", "btnTop");
    m_btnUp = makeButton("TSS_Btn_Up", "btnUp");
    m_btnDown = makeButton("TSS_Btn_Down", "btnDown");
    m_btnBottom = makeButton("TSS_Btn_Bottom", "btnBottom");
    order->addStretch(1);
    for (QPushButton *b : {m_btnTop, m_btnUp, m_btnDown, m_btnBottom})
        order->addWidget(b);
    order->addStretch(1);
    lists->addLayout(order, 1, 3);
    m_btnResetListToDefault = makeButton("ORD_STG_pip_btn_defautl", "btnResetListToDefault");
    lists->addWidget(m_btnResetListToDefault, 2, 2, Qt::AlignRight);
    column->addLayout(lists);

    // The start of the day.
    auto *start = new QGridLayout;
    start->addWidget(label("HSC_startTimeSectionTitle", box, "startTimeSectionLabel"), 0, 0, 1, 2);
    start->addWidget(label("HSC_startTimeTitle", box, "startTimeLabel"), 1, 0);
    m_startTimeMatrix = new RadioMatrix(1, 2, box);
    m_startTimeMatrix->setObjectName(QStringLiteral("startTimeMatrix"));
    // Tag 0 is the calendar day and tag 1 the fixed hour; awakeFromNib and updateStartTime depend
    // on these numbers.
    m_startTimeMatrix->setCell(0, 0, 0, text("ORD_STG_MGS_calendar_day"));
    // Only the caption follows summer time, and it is worked out when the page is built. What is
    // stored is the choice between the two cells, not the hour.
    m_startTimeMatrix->setCell(0, 1, 1, isSummerTimeNow() ? QStringLiteral("06:00") : QStringLiteral("07:00"));
    m_startTimeMatrix->setTextColor(labelColour());
    start->addWidget(m_startTimeMatrix, 1, 1, Qt::AlignLeft);
    start->setColumnStretch(2, 1);
    column->addLayout(start);

    // The colours.
    m_colorSettingTable = new QTableWidget(kColorRows, 2, box);
    m_colorSettingTable->setObjectName(QStringLiteral("colorSettingTable"));
    m_colorSettingTable->setHorizontalHeaderLabels({text("DSS_SETTING_ITEM"), text("DSS_COLOR")});
    m_colorSettingTable->verticalHeader()->setVisible(false);
    m_colorSettingTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_colorSettingTable->verticalHeader()->setDefaultSectionSize(int(std::ceil(kColorRowHeight)));
    m_colorSettingTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_colorSettingTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_colorSettingTable->setShowGrid(false);
    column->addWidget(m_colorSettingTable, 1);
    m_btnResetColorToDefault = makeButton("ORD_STG_pip_btn_defautl", "btnResetColorToDefault");
    column->addWidget(m_btnResetColorToDefault, 0, Qt::AlignRight);

    connect(m_tableDisplay, &QListWidget::itemSelectionChanged, this, [this] { tableViewSelectionDidChange(); });
    connect(m_tableNonDisplay, &QListWidget::itemSelectionChanged, this, [this] { tableViewSelectionDidChange(); });
    // Pressing an item in one list clears the selection of the other, so the buttons act on one
    // side at a time.
    connect(m_tableDisplay, &QListWidget::itemPressed, this, [this] { tableDisplayClick(); });
    connect(m_tableNonDisplay, &QListWidget::itemPressed, this, [this] { tableNonDisplayClick(); });
    // The handlers take a row number, because they index the key lists and the item itself is
    // deleted when the lists are rebuilt.
    connect(m_tableDisplay, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { doubleClickTableDisplay(m_tableDisplay->row(item)); });
    connect(m_tableNonDisplay, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { doubleClickTableNonDisplay(m_tableNonDisplay->row(item)); });
    connect(m_btnMoveToShow, &QPushButton::clicked, this, [this] { btnMoveToShowClick(); });
    connect(m_btnMoveToHide, &QPushButton::clicked, this, [this] { btnMoveToHideClick(); });
    connect(m_btnMoveToHideAll, &QPushButton::clicked, this, [this] { btnMoveToHideAll(); });
    connect(m_btnUp, &QPushButton::clicked, this, [this] { btnUpClick(); });
    connect(m_btnDown, &QPushButton::clicked, this, [this] { btnDownClick(); });
    connect(m_btnTop, &QPushButton::clicked, this, [this] { btnTopClick(); });
    connect(m_btnBottom, &QPushButton::clicked, this, [this] { btnBottomClick(); });
    connect(m_btnResetListToDefault, &QPushButton::clicked, this, [this] { btnResetListToDefault(); });
    connect(m_btnResetColorToDefault, &QPushButton::clicked, this, [this] { btnResetColorToDefault(); });
    connect(m_startTimeMatrix, &RadioMatrix::activated, this, [this] { actSelectStartTime(); });
}

void MarginStatusBarSettingViewCtrl::awakeFromNib()
{
    // initData: the page's own lists, shared with the record from updateSettings on.
    const auto setting = orderSettings()->marginStatusBarSetting();
    // Moves change these members and not the record, so the working copy keeps its old lists until
    // updateSettings.
    m_dataNonDisplay = setting->dataNonDisplay;
    m_dataDisplay = setting->dataDisplay;
    reloadLists();
    m_isCalendarBase = setting->isCalendarBase;
    m_startTimeMatrix->selectCellWithTag(m_isCalendarBase ? 0 : 1);
    // reloadLists fills the widgets with their signals blocked, so the buttons have to be set by a
    // call of their own.
    checkDisplayButton();
    initColorSettingTable();
}

void MarginStatusBarSettingViewCtrl::initColorSettingTable()
{
    disableScrollElasticity(m_colorSettingTable);
    applyCustomHeaderCells(m_colorSettingTable);
    setupTableHeader(m_colorSettingTable);
    // Without a theme colour the table keeps the palette it has.
    if (const OptionalColor bg = ColorDataBases::colorTableBackground()) {
        QPalette p = m_colorSettingTable->palette();
        p.setColor(QPalette::Base, *bg);
        m_colorSettingTable->setPalette(p);
    }
    const auto design = DesignSettingData::getDesignSettingData();
    for (int row = 0; row < kColorRows; ++row) {
        auto *title = new QTableWidgetItem(text(kColorRowTable[row].labelKey));
        if (const OptionalColor c = design->list_commonTextColor())
            title->setForeground(*c);
        // Rows 0, 2, 4 and 6 ask for one stripe colour, the odd rows for the other. The title and
        // the well share it, so the stripe runs across both columns.
        const OptionalColor background = ColorDataBases::colorRowOddEvenList(row % 2 == 0);
        if (background)
            title->setBackground(*background);
        m_colorSettingTable->setItem(row, 0, title);
        DesignSettingViewCustom *well = m_arrColorData[row];
        if (background)
            well->setBackgroundColor(*background);
        // The constructor hid the well explicitly, and a child hidden that way stays hidden when
        // its parent is shown.
        well->show();
        // The table takes ownership of the well here; m_arrColorData goes on pointing to it for
        // reading and resetting the colour.
        m_colorSettingTable->setCellWidget(row, 1, well);
    }
    m_colorSettingTable->horizontalHeader()->setStretchLastSection(true);
    // Measured after the titles are in place; the last column takes the remaining width.
    m_colorSettingTable->resizeColumnToContents(0);
}

// Rebuilds both widgets from the key lists, which drops every selection. The signals are blocked,
// so the selection flags and the buttons are out of date afterwards and the caller has to refresh
// them, mostly through selectRows.
void MarginStatusBarSettingViewCtrl::reloadLists()
{
    auto fill = [](QListWidget *list, const QStringList &keys) {
        const QSignalBlocker block(list);
        list->clear();
        for (const QString &key : keys) {
            auto *item = new QListWidgetItem(localizedString(key), list);
            // The visible text is localised, so the untranslated key is kept with the item.
            item->setData(Qt::UserRole, key);
        }
    };
    fill(m_tableNonDisplay, m_dataNonDisplay);
    fill(m_tableDisplay, m_dataDisplay);
}

// selectedItems promises no row order. The rows are sorted upwards because callers test the first
// and last one and remove from the back.
QList<int> MarginStatusBarSettingViewCtrl::selectedRows(const QListWidget *list)
{
    QList<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows.append(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection with the given rows; an empty list just clears it. The signals are
// blocked so that the buttons are updated once at the end and not for each row. Rows that do not
// exist are skipped.
void MarginStatusBarSettingViewCtrl::selectRows(QListWidget *list, const QList<int> &rows, bool scrollToLast)
{
    {
        const QSignalBlocker block(list);
        list->clearSelection();
        for (int row : rows)
            if (QListWidgetItem *item = list->item(row))
                item->setSelected(true);
    }
    // Brings the leading edge of a move into view: the first row when moving up, the last when
    // moving down.
    if (!rows.isEmpty())
        if (QListWidgetItem *item = list->item(scrollToLast ? rows.last() : rows.first()))
            list->scrollToItem(item);
    tableViewSelectionDidChange();
}

void MarginStatusBarSettingViewCtrl::tableViewSelectionDidChange()
{
    const qsizetype hiddenSelected = selectedRows(m_tableNonDisplay).size();
    // The selected hidden items must fit as a whole, with six shown at most: with four shown, two
    // selected items give 6 and may move, three give 7 and may not.
    m_nonDisplaySelected = hiddenSelected > 0 && m_dataDisplay.size() + hiddenSelected < 7;
    m_displaySelected = !selectedRows(m_tableDisplay).isEmpty();
    checkDisplayButton();
}

// Sets the buttons from the key lists and the two selection flags, so the flags must be current
// when it is called. Hiding all needs no selection, only something shown.
void MarginStatusBarSettingViewCtrl::checkDisplayButton()
{
    const bool anyShown = !m_dataDisplay.isEmpty();
    for (QPushButton *b : {m_btnMoveToHide, m_btnUp, m_btnDown, m_btnTop, m_btnBottom})
        b->setEnabled(anyShown && m_displaySelected);
    m_btnMoveToShow->setEnabled(m_nonDisplaySelected && m_dataDisplay.size() <= 5);
    m_btnMoveToHideAll->setEnabled(anyShown);
}

void MarginStatusBarSettingViewCtrl::tableNonDisplayClick()
{
    selectRows(m_tableDisplay, {}, false);
}

void MarginStatusBarSettingViewCtrl::tableDisplayClick()
{
    selectRows(m_tableNonDisplay, {}, false);
}

// Moves one shown item to the end of the hidden list and clears both selections, since the rows
// behind it have moved up.
void MarginStatusBarSettingViewCtrl::doubleClickTableDisplay(int row)
{
    if (selectedRows(m_tableDisplay).isEmpty() || row < 0 || row >= m_dataDisplay.size())
        return;
    m_dataNonDisplay.append(m_dataDisplay.takeAt(row));
    reloadLists();
    selectRows(m_tableDisplay, {}, false);
    selectRows(m_tableNonDisplay, {}, false);
}

void MarginStatusBarSettingViewCtrl::doubleClickTableNonDisplay(int row)
{
    // A double click does not pass through the Show button, so the limit is checked here as well;
    // when the bar is full nothing moves.
    if (selectedRows(m_tableNonDisplay).isEmpty() || row < 0 || row >= m_dataNonDisplay.size()
        || m_dataDisplay.size() >= MarginStatusBarSetting::kMaxShown)
        return;
    m_dataDisplay.append(m_dataNonDisplay.takeAt(row));
    reloadLists();
    selectRows(m_tableDisplay, {}, false);
    selectRows(m_tableNonDisplay, {}, false);
}

// Moves the selected hidden items to the end of the shown list, all of them or, if they would
// exceed the limit, none.
void MarginStatusBarSettingViewCtrl::btnMoveToShowClick()
{
    const QList<int> rows = selectedRows(m_tableNonDisplay);
    if (rows.isEmpty() || m_dataDisplay.size() + rows.size() > MarginStatusBarSetting::kMaxShown)
        return;
    for (int row : rows)
        m_dataDisplay.append(m_dataNonDisplay.at(row));
    // Removal runs from the highest row down so that the remaining row numbers stay valid. With A
    // B C D and rows 1 and 3, D goes before B and A C remain; removing B first would put D at row
    // 2.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_dataNonDisplay.removeAt(*it);
    reloadLists();
    selectRows(m_tableNonDisplay, {}, false);
}

// The reverse of btnMoveToShowClick without a limit, since the hidden list may hold any number of
// items.
void MarginStatusBarSettingViewCtrl::btnMoveToHideClick()
{
    const QList<int> rows = selectedRows(m_tableDisplay);
    if (rows.isEmpty())
        return;
    for (int row : rows)
        m_dataNonDisplay.append(m_dataDisplay.at(row));
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_dataDisplay.removeAt(*it);
    reloadLists();
    selectRows(m_tableDisplay, {}, false);
}

void MarginStatusBarSettingViewCtrl::btnMoveToHideAll()
{
    // The shown items keep their order behind those already hidden.
    m_dataNonDisplay.append(m_dataDisplay);
    m_dataDisplay.clear();
    reloadLists();
    selectRows(m_tableDisplay, {}, false);
}

void MarginStatusBarSettingViewCtrl::btnUpClick()
{
    QList<int> rows = selectedRows(m_tableDisplay);
    // When the first selected row is already at the top, the whole selection stays, so the items
    // keep their distances; it is only selected again and scrolled into view.
    if (rows.isEmpty() || rows.first() == 0) {
        selectRows(m_tableDisplay, rows, false);
        return;
    }
    // Going upwards through the rows keeps neighbours together: in A B C with rows 1 and 2, the
    // swaps give B A C and then B C A, and rows 0 and 1 are selected afterwards.
    for (int &row : rows) {
        m_dataDisplay.swapItemsAt(row, row - 1);
        --row;
    }
    reloadLists();
    selectRows(m_tableDisplay, rows, false);
}

void MarginStatusBarSettingViewCtrl::btnDownClick()
{
    QList<int> rows = selectedRows(m_tableDisplay);
    // The counterpart of the test in btnUpClick: a selection that touches the last row does not
    // move.
    if (rows.isEmpty() || rows.last() == m_dataDisplay.size() - 1) {
        selectRows(m_tableDisplay, rows, true);
        return;
    }
    // Runs from the last row back, so that no selected item is swapped with another: in A B C with
    // rows 0 and 1, the result is A C B and then C A B.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        m_dataDisplay.swapItemsAt(*it, *it + 1);
        ++*it;
    }
    reloadLists();
    selectRows(m_tableDisplay, rows, true);
}

// Gathers the selected items at the head in their present order: A B C D with rows 1 and 3 becomes
// B D A C, with rows 0 and 1 selected.
void MarginStatusBarSettingViewCtrl::btnTopClick()
{
    const QList<int> rows = selectedRows(m_tableDisplay);
    if (rows.isEmpty())
        return;
    QStringList moved;
    for (int row : rows)
        moved.append(m_dataDisplay.at(row));
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_dataDisplay.removeAt(*it);
    m_dataDisplay = moved + m_dataDisplay;
    reloadLists();
    QList<int> now;
    for (int i = 0; i < moved.size(); ++i)
        now.append(i);
    selectRows(m_tableDisplay, now, false);
}

void MarginStatusBarSettingViewCtrl::btnBottomClick()
{
    const QList<int> rows = selectedRows(m_tableDisplay);
    if (rows.isEmpty())
        return;
    QStringList moved;
    for (int row : rows)
        moved.append(m_dataDisplay.at(row));
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_dataDisplay.removeAt(*it);
    // Taken after the removal, this is the row where the moved block will start: from A B C D with
    // rows 0 and 2, B D remain, so A C land on rows 2 and 3.
    const int first = int(m_dataDisplay.size());
    m_dataDisplay.append(moved);
    reloadLists();
    QList<int> now;
    for (int i = 0; i < moved.size(); ++i)
        now.append(first + i);
    selectRows(m_tableDisplay, now, true);
}

// Replaces only the page's own lists; the start of the day and the colours stay as they are.
void MarginStatusBarSettingViewCtrl::btnResetListToDefault()
{
    const auto defaults = MarginStatusBarSetting::initWithDefault();
    m_dataDisplay = defaults->dataDisplay;
    m_dataNonDisplay = defaults->dataNonDisplay;
    reloadLists();
    // reloadLists has already cleared both selections, so only the flags and buttons remain to be
    // refreshed.
    tableViewSelectionDidChange();
}

// Changes the wells only. The design settings get the default colours when updateSettings runs.
void MarginStatusBarSettingViewCtrl::btnResetColorToDefault()
{
    for (int row = 0; row < kColorRows; ++row)
        m_arrColorData[row]->setColor(resetColor(row));
}

void MarginStatusBarSettingViewCtrl::actSelectStartTime()
{
    updateStartTime();
}

void MarginStatusBarSettingViewCtrl::actResetStartTime()
{
    btnResetColorToDefault();
    m_startTimeMatrix->selectCellWithTag(0);
    updateStartTime();
}

// Holds the choice in the member; the record gets it from updateSettings.
void MarginStatusBarSettingViewCtrl::updateStartTime()
{
    m_isCalendarBase = m_startTimeMatrix->selectedTag() == 0;
}

void MarginStatusBarSettingViewCtrl::updateSettings()
{
    // The lists are filled in awakeFromNib, so a page that was never loaded would overwrite the
    // record with empty ones.
    if (!isViewLoaded())
        return;
    const auto setting = orderSettings()->marginStatusBarSetting();
    setting->dataNonDisplay = m_dataNonDisplay;
    setting->dataDisplay = m_dataDisplay;
    // The lists and the start of the day go into the working copy, but the colours go straight
    // into the shared design settings, ahead of any OK.
    const auto design = DesignSettingData::getDesignSettingData();
    for (int row = 0; row < kColorRows; ++row)
        design->setColorAt(kColorRowTable[row].designIndex, m_arrColorData[row]->getColor());
    setting->isCalendarBase = m_isCalendarBase;
}
