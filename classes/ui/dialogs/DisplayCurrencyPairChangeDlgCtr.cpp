/*
 * Splits entries between a hidden list (table A) and a shown, ordered list (table B) and hands
 * both to a delegate. The two data arrays hold the state and the tables mirror them: row r of a
 * table is index r of its array. The Show, Hide, Up and Down handlers read the selected rows, edit
 * the arrays, reload the tables and set the selection with signals blocked, then call
 * tableViewSelectionDidChange themselves to refresh the buttons. The widgets are built once, at
 * the first show, from the arrays and flags set by then. Accepting and rejecting both end in done,
 * which drops the tooltip observer.
 */
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/dialogs/ChooserLists.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/kit/TooltipSetting.h"

namespace {

using chooserlists::setTextColour;
using chooserlists::themeBackground;
using chooserlists::themeTextColour;

QListWidget *makeTable(QWidget *parent, const char *name)
{
    return chooserlists::makeTable(parent, name, QSize(180, 260));
}

} // namespace

DisplayCurrencyPairChangeDlgCtr::DisplayCurrencyPairChangeDlgCtr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DisplayCurrencyPairChangeDlgCtr"));
}

DisplayCurrencyPairChangeDlgCtr::~DisplayCurrencyPairChangeDlgCtr()
{
    // The observer's callback captures this, so no registration may outlive the dialog; this also
    // covers a dialog that was loaded but never closed through done.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Replaces the arrays only. The tables are filled from them in loadWindow, so call this before the
// window is first shown.
void DisplayCurrencyPairChangeDlgCtr::setArrayTable(const ColumnSettingList &invisible,
                                                    const ColumnSettingList &visible)
{
    dataArrayInvisible = invisible;
    dataArrayVisible = visible;
}

void DisplayCurrencyPairChangeDlgCtr::showEvent(QShowEvent *event)
{
    // Building must come before the base handler, which otherwise would work on a dialog without
    // contents; on later shows the call returns at once.
    loadWindow();
    QDialog::showEvent(event);
}

void DisplayCurrencyPairChangeDlgCtr::loadWindow()
{
    if (m_loaded)
        return;
    m_loaded = true;

    setWindowTitle(localizedString(QStringLiteral("TSS_Title")));
    m_box = new QGroupBox(localizedString(QStringLiteral("TSS_Box_DisplayColumnSetting")), this);
    m_tableA = makeTable(m_box, "tableA");
    m_tableB = makeTable(m_box, "tableB");
    m_lblTableA = new QLabel(localizedString(QStringLiteral("TSS_Table_Hidden")), m_box);
    m_lblTableB = new QLabel(localizedString(QStringLiteral("TSS_Table_Show")), m_box);
    m_btnSend = new QPushButton(localizedString(QStringLiteral("TSS_Btn_Show")), m_box);
    m_btnReceive = new QPushButton(localizedString(QStringLiteral("TSS_Btn_Hide")), m_box);
    m_btnUp = new QPushButton(localizedString(QStringLiteral("TSS_Btn_Up")), m_box);
    m_btnDown = new QPushButton(localizedString(QStringLiteral("TSS_Btn_Down")), m_box);
    m_btnOk = new QPushButton(localizedString(QStringLiteral("TSS_Btn_Done")), this);
    m_btnCancel = new QPushButton(localizedString(QStringLiteral("TSS_Btn_Cancel")), this);
    m_checkboxAll = new QCheckBox(this);
    m_lblCheckboxAll = new QLabel(localizedString(QStringLiteral("TSS_Checkbox")), this);
    m_btnSend->setObjectName(QStringLiteral("btn_send"));
    m_btnReceive->setObjectName(QStringLiteral("btn_receive"));
    m_btnUp->setObjectName(QStringLiteral("btn_up"));
    m_btnDown->setObjectName(QStringLiteral("btn_down"));
    m_btnOk->setObjectName(QStringLiteral("btn_ok"));
    m_btnCancel->setObjectName(QStringLiteral("btn_cancel"));
    m_checkboxAll->setObjectName(QStringLiteral("checkbox_all"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them, for example while a table has the focus.
    for (QPushButton *b : {m_btnSend, m_btnReceive, m_btnUp, m_btnDown, m_btnOk, m_btnCancel})
        b->setAutoDefault(false);

    auto *middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(m_btnSend);
    middle->addWidget(m_btnReceive);
    middle->addSpacing(16);
    middle->addWidget(m_btnUp);
    middle->addWidget(m_btnDown);
    middle->addStretch(1);
    auto *grid = new QGridLayout(m_box);
    grid->addWidget(m_lblTableA, 0, 0);
    grid->addWidget(m_lblTableB, 0, 2);
    grid->addWidget(m_tableA, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_tableB, 1, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_checkboxAll);
    bottom->addWidget(m_lblCheckboxAll);
    bottom->addStretch(1);
    bottom->addWidget(m_btnCancel);
    bottom->addWidget(m_btnOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_box, 1);
    layout->addLayout(bottom);

    // 1. The check box.
    m_checkboxAll->setEnabled(checkbox_isEnable);
    m_lblCheckboxAll->setEnabled(checkbox_isEnable);
    const OptionalColor labelColour =
        checkbox_isEnable ? ColorDataBases::colorString() : ColorDataBases::colorStringDisable();
    setTextColour(m_lblCheckboxAll, labelColour.value_or(themeTextColour()));
    // The state is set even when the box is disabled, and OK reads it back from the widget, so a
    // disabled box returns the caller's isCheck unchanged.
    m_checkboxAll->setChecked(isCheck);

    // 2. Tables and buttons.
    reloadTable(m_tableA, dataArrayInvisible, false);
    reloadTable(m_tableB, dataArrayVisible, true);
    // Nothing is selected in freshly filled tables and the selection signals are not connected
    // yet, so the four moving buttons are put in their idle state by hand.
    m_btnSend->setEnabled(false);
    m_btnReceive->setEnabled(false);
    m_btnUp->setEnabled(false);
    m_btnDown->setEnabled(false);
    updateOkButton();

    // 4. Theme colours.
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, themeBackground());
    setPalette(windowPalette);
    setAutoFillBackground(true);
    for (QWidget *w : {static_cast<QWidget *>(m_box), static_cast<QWidget *>(m_lblTableA),
                       static_cast<QWidget *>(m_lblTableB)})
        setTextColour(w, themeTextColour());

    connect(m_btnSend, &QPushButton::clicked, this, &DisplayCurrencyPairChangeDlgCtr::btn_send_action);
    connect(m_btnReceive, &QPushButton::clicked, this, &DisplayCurrencyPairChangeDlgCtr::btn_received_action);
    connect(m_btnUp, &QPushButton::clicked, this, &DisplayCurrencyPairChangeDlgCtr::btn_up_action);
    connect(m_btnDown, &QPushButton::clicked, this, &DisplayCurrencyPairChangeDlgCtr::btn_down_action);
    connect(m_btnOk, &QPushButton::clicked, this, &DisplayCurrencyPairChangeDlgCtr::btn_ok_action);
    connect(m_btnCancel, &QPushButton::clicked, this, &DisplayCurrencyPairChangeDlgCtr::btn_cancel_action);
    connect(m_tableA, &QListWidget::itemSelectionChanged, this,
            &DisplayCurrencyPairChangeDlgCtr::tableViewSelectionDidChange);
    connect(m_tableB, &QListWidget::itemSelectionChanged, this,
            &DisplayCurrencyPairChangeDlgCtr::tableViewSelectionDidChange);
    // Key presses arrive at the list widget and mouse events at its viewport, so eventFilter has
    // to be installed on both.
    for (QListWidget *t : {m_tableA, m_tableB}) {
        t->installEventFilter(this);
        t->viewport()->installEventFilter(this);
    }

    // 5. Tooltip of the check box.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    changeToolTip();

    ApplicationFont::applyAppFont(this);
    adjustSize();
}

// Rebuilds the rows from the list and selects the same row numbers again, not the same entries:
// with rows 1 and 4 selected and three rows left, only row 1 stays selected. Callers whose entries
// have shifted must set the selection afterwards.
void DisplayCurrencyPairChangeDlgCtr::reloadTable(QListWidget *table, const ColumnSettingList &list,
                                                  bool greyFixedItems)
{
    const QList<int> kept = selectedRows(table);
    {
        // Clearing a table with a selection would emit itemSelectionChanged, and the handler would
        // then judge the buttons by a half-built table.
        const QSignalBlocker blocker(table);
        table->clear();
        for (const auto &item : list) {
            // A null entry still gets a row, with empty text, so that row numbers and array
            // indexes stay equal. Passing the table to the constructor appends the item and makes
            // the table its owner.
            auto *row = new QListWidgetItem(item ? textOrEmpty(item->titleColumn) : QString(), table);
            // Fixed items stay selectable (a selection may mix them with
            // others) but look disabled.
            if (greyFixedItems && item && !item->isEnabled)
                row->setForeground(QColor(Qt::gray));
        }
        QList<int> still;
        for (int r : kept)
            if (r < table->count())
                still.append(r);
        selectRows(table, still);
    }
}

QList<int> DisplayCurrencyPairChangeDlgCtr::selectedRows(const QListWidget *table)
{
    QList<int> rows;
    if (!table)
        return rows;
    for (int i = 0; i < table->count(); ++i)
        if (table->item(i)->isSelected())
            rows.append(i);
    return rows;
}

// Replaces the whole selection; an empty list clears it and rows that don't exist are skipped. No
// selection signal gets out, so a caller that needs the buttons updated must call
// tableViewSelectionDidChange.
void DisplayCurrencyPairChangeDlgCtr::selectRows(QListWidget *table, const QList<int> &rows)
{
    const QSignalBlocker blocker(table);
    table->clearSelection();
    for (int r : rows)
        if (QListWidgetItem *item = table->item(r))
            item->setSelected(true);
}

// Unlike selectRows, this leaves signals on, so deselecting a row also runs
// tableViewSelectionDidChange and updates the buttons.
void DisplayCurrencyPairChangeDlgCtr::deselectAllRow(QListWidget *table, const ColumnSettingList &dataList)
{
    for (int i = 0; i < dataList.size(); ++i)
        if (QListWidgetItem *item = table->item(i))
            item->setSelected(false);
}

void DisplayCurrencyPairChangeDlgCtr::updateOkButton() { m_btnOk->setEnabled(!dataArrayVisible.isEmpty()); }

void DisplayCurrencyPairChangeDlgCtr::tableViewSelectionDidChange()
{
    m_btnSend->setEnabled(!selectedRows(m_tableA).isEmpty());
    const QList<int> shownSelection = selectedRows(m_tableB);
    if (!shownSelection.isEmpty()) {
        // One movable entry is enough to enable Hide: with a fixed row 0 and a movable row 2
        // selected it is enabled, and btn_received_action then moves row 2 only. A null entry
        // counts as fixed.
        const bool anyMovable = std::any_of(shownSelection.begin(), shownSelection.end(), [this](int r) {
            return r < dataArrayVisible.size() && dataArrayVisible[r] && dataArrayVisible[r]->isEnabled;
        });
        m_btnReceive->setEnabled(anyMovable);
        // Up and Down ignore isEnabled: fixed entries may change their place, they just can't be
        // hidden.
        m_btnUp->setEnabled(true);
        m_btnDown->setEnabled(true);
    } else {
        m_btnReceive->setEnabled(false);
        m_btnUp->setEnabled(false);
        m_btnDown->setEnabled(false);
    }
    updateOkButton();
}

// Keeps the selection on one side: a click in the hidden table clears the shown one, and
// tableB_click_action does the reverse. Neither does anything while no entry is shown.
void DisplayCurrencyPairChangeDlgCtr::tableA_click_action()
{
    if (dataArrayVisible.isEmpty())
        return;
    deselectAllRow(m_tableB, dataArrayVisible);
    m_btnOk->setEnabled(true);
}

void DisplayCurrencyPairChangeDlgCtr::tableB_click_action()
{
    if (dataArrayVisible.isEmpty())
        return;
    deselectAllRow(m_tableA, dataArrayInvisible);
    m_btnOk->setEnabled(true);
}

void DisplayCurrencyPairChangeDlgCtr::btn_send_action()
{
    const QList<int> rows = selectedRows(m_tableA);
    if (rows.isEmpty())
        return;
    ColumnSettingList moved;
    for (int r : rows)
        if (r < dataArrayInvisible.size())
            moved.append(dataArrayInvisible[r]);
    // Removing from the highest row down keeps the remaining row numbers valid. With A, B, C
    // hidden and rows 0 and 2 selected, C goes first, then A, leaving B; A and C have already been
    // copied in their order and join the end of the shown list.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        if (*it < dataArrayInvisible.size())
            dataArrayInvisible.removeAt(*it);
    dataArrayVisible.append(moved);
    reloadTable(m_tableA, dataArrayInvisible, false);
    reloadTable(m_tableB, dataArrayVisible, true);
    // reloadTable has reselected the old row numbers, which now stand for other entries, so the
    // selection is cleared.
    selectRows(m_tableA, {});
    tableViewSelectionDidChange();
    m_btnSend->setEnabled(false);
}

void DisplayCurrencyPairChangeDlgCtr::btn_received_action()
{
    // Fixed and null entries are filtered out here, whatever else is selected with them, which
    // keeps them in the shown list.
    const QList<int> rows = selectedRows(m_tableB);
    QList<int> movable;
    for (int r : rows)
        if (r < dataArrayVisible.size() && dataArrayVisible[r] && dataArrayVisible[r]->isEnabled)
            movable.append(r);
    if (movable.isEmpty())
        return;
    for (int r : movable)
        dataArrayInvisible.append(dataArrayVisible[r]);
    // Runs from the highest row down for the same reason as in btn_send_action; the entries were
    // appended to the hidden list before, while their indexes still held.
    for (auto it = movable.crbegin(); it != movable.crend(); ++it)
        dataArrayVisible.removeAt(*it);
    reloadTable(m_tableA, dataArrayInvisible, false);
    reloadTable(m_tableB, dataArrayVisible, true);
    selectRows(m_tableB, {});
    tableViewSelectionDidChange();
}

void DisplayCurrencyPairChangeDlgCtr::btn_up_action()
{
    const QList<int> rows = selectedRows(m_tableB);
    if (rows.isEmpty())
        return;
    QList<int> selection;
    // The selected rows move as a block or not at all: once row 0 is among them nothing moves, and
    // the selection stays as it was.
    if (rows.first() != 0) {
        // Ascending order lets each entry step into the place just freed. Rows 1 and 2 of A, B, C,
        // D give B, A, C, D and then B, C, A, D, with rows 0 and 1 selected afterwards.
        for (int r : rows) {
            if (r >= dataArrayVisible.size())
                continue;
            dataArrayVisible.move(r, r - 1);
            selection.append(r - 1);
        }
    }
    reloadTable(m_tableB, dataArrayVisible, true);
    selectRows(m_tableB, selection.isEmpty() ? rows : selection);
    tableViewSelectionDidChange();
    if (QListWidgetItem *first = m_tableB->item((selection.isEmpty() ? rows : selection).first()))
        m_tableB->scrollToItem(first);
}

void DisplayCurrencyPairChangeDlgCtr::btn_down_action()
{
    const QList<int> rows = selectedRows(m_tableB);
    if (rows.isEmpty())
        return;
    QList<int> selection;
    if (rows.last() != dataArrayVisible.size() - 1) {
        // Mirrors btn_up_action from the bottom: rows 0 and 1 of A, B, C give A, C, B and then C,
        // A, B. Going upwards from row 0 would push the same entry down twice.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
            const int r = *it;
            if (r + 1 >= dataArrayVisible.size())
                continue;
            dataArrayVisible.move(r, r + 1);
            // Prepending turns the descending walk back into ascending rows, so first() below is
            // the topmost selected row.
            selection.prepend(r + 1);
        }
    }
    reloadTable(m_tableB, dataArrayVisible, true);
    selectRows(m_tableB, selection.isEmpty() ? rows : selection);
    tableViewSelectionDidChange();
    if (QListWidgetItem *first = m_tableB->item((selection.isEmpty() ? rows : selection).first()))
        m_tableB->scrollToItem(first);
}

void DisplayCurrencyPairChangeDlgCtr::btn_ok_action()
{
    // OK needs a shown item, whatever state the button is in.
    if (dataArrayVisible.isEmpty())
        return;
    // The delegate is told before accept, so it runs while the dialog is still open. Without a
    // delegate the dialog just closes as accepted.
    if (m_delegate)
        m_delegate->finishSetVisibleCurrPairs(dataArrayVisible, dataArrayInvisible, m_checkboxAll->isChecked());
    accept();
}

void DisplayCurrencyPairChangeDlgCtr::btn_cancel_action() { reject(); }

void DisplayCurrencyPairChangeDlgCtr::changeToolTip()
{
    // The check box doesn't exist until loadWindow has run.
    if (!m_checkboxAll)
        return;
    m_checkboxAll->setToolTip(TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("TSS_Checkbox_ToolTip"))
                                                              : QString());
}

bool DisplayCurrencyPairChangeDlgCtr::eventFilter(QObject *watched, QEvent *event)
{
    if (m_loaded && event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_tableA->viewport())
            tableA_click_action();
        else if (watched == m_tableB->viewport())
            tableB_click_action();
    } else if (m_loaded && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
        // Select All takes every row of the focused table and clears the other one. Both changes
        // are silent, hence the explicit button update, and returning true keeps the table from
        // handling the key again.
        QListWidget *own = watched == m_tableA ? m_tableA : watched == m_tableB ? m_tableB : nullptr;
        if (own) {
            QListWidget *other = own == m_tableA ? m_tableB : m_tableA;
            QList<int> all;
            for (int i = 0; i < own->count(); ++i)
                all.append(i);
            selectRows(other, {});
            selectRows(own, all);
            tableViewSelectionDidChange();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DisplayCurrencyPairChangeDlgCtr::done(int r)
{
    // Stops tooltip updates before the base class hides the dialog and reports the result.
    platform::NotificationCenter::defaultCenter().removeObserver(this, TooltipSetting::kChangeTooltipNotification);
    QDialog::done(r);
}
