/*
 * Runs a dialog in which the user splits currency pairs into a shown and a hidden list and orders
 * the shown one. Two record lists are the model and two list widgets mirror them row for row, so a
 * command reads the selected rows, changes the record lists, rebuilds the widgets and then
 * recomputes the selection flags and button states. The mode flags and, for the rate screen
 * variant, setTempArry must be set before loadWindow, because building the window reads them.
 * Edits stay in the dialog's own records until OK stores them, posts the notification and calls
 * the delegate.
 */
#include "ui/dialogs/MyCurrencyPairSettingDlgCtr.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/AppState.h"
#include "core/LocalizedText.h"
#include "core/Notifications.h"
#include "core/settings/MarketCondition.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/dialogs/ChooserLists.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/kit/ModalWindow.h"

namespace {

using chooserlists::setTextColour;
using chooserlists::themeBackground;
using chooserlists::themeTextColour;

QListWidget *makeTable(QWidget *parent, const char *name)
{
    return chooserlists::makeTable(parent, name, QSize(160, 280));
}

// Auto-default is switched off because a QDialog otherwise lets Enter click an auto-default
// button, so pressing Enter in a table could move pairs or close the dialog.
QPushButton *makeButton(QWidget *parent, const char *name, const char *key)
{
    auto *b = new QPushButton(localizedString(QLatin1String(key)), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// A null record gives null, so a copied list keeps the same length and positions as its source.
PairRecordPtr copyOf(const PairRecordPtr &pair)
{
    return pair ? pair->copyValues() : nullptr;
}

// The sort is stable, so records with equal sequences keep their present order. A null record
// counts as sequence 0 and is not dereferenced.
void sortBySequence(PairRecords &list)
{
    std::stable_sort(list.begin(), list.end(), [](const PairRecordPtr &a, const PairRecordPtr &b) {
        return (a ? a->symbolSequence : 0) < (b ? b->symbolSequence : 0);
    });
}

// Numbers a record with its zero-based position in its list; a null entry is skipped.
void setPlace(const PairRecordPtr &pair, qsizetype place)
{
    if (pair)
        pair->sortIndex = quint64(place);
}

} // namespace

// Builds no controls: the caller still has to set the mode flags, and windowWillLoad is virtual,
// so a call from here would not reach the subclass's override.
MyCurrencyPairSettingDlgCtr::MyCurrencyPairSettingDlgCtr(const QString &windowNibName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(windowNibName);
}

MyCurrencyPairSettingDlgCtr::~MyCurrencyPairSettingDlgCtr() = default;

// The window is loaded first because centring needs its final size, which windowDidLoad sets with
// adjustSize. The parent may be any widget: its top-level window is the one used, and a null
// parent is passed on as null.
void MyCurrencyPairSettingDlgCtr::showModalOver(QWidget *parent)
{
    loadWindow();
    QWidget *window = parent ? parent->window() : nullptr;
    centerWindowOnWindow(this, window);
    showModalWindowAboveParent(this, window);
}

// Covers callers that show the dialog directly, without showModalOver; if the window is already
// loaded, the call does nothing.
void MyCurrencyPairSettingDlgCtr::showEvent(QShowEvent *event)
{
    loadWindow();
    QDialog::showEvent(event);
}

// Each stored record is copied before its fields are set, so the stored list is untouched by later
// edits. Places count separately in each list: stored A (enabled), B (disabled), C (enabled) give
// A place 0 and C place 1 among the shown pairs, and B place 0 among the hidden ones.
void MyCurrencyPairSettingDlgCtr::windowWillLoad()
{
    dataDisplay.clear();
    dataNonDisplay.clear();
    for (const PairRecordPtr &stored : dataProvider()->getSoftArrMarketConditionStoredForUpdatingUI()) {
        if (!stored)
            continue;
        PairRecordPtr pair = MarketCondition::initWithMarketConditionDto(*stored);
        if (stored->enable) {
            pair->enable = true;
            setPlace(pair, dataDisplay.size());
            dataDisplay.append(pair);
        } else {
            pair->enable = false;
            setPlace(pair, dataNonDisplay.size());
            dataNonDisplay.append(pair);
        }
    }
}

void MyCurrencyPairSettingDlgCtr::loadWindow()
{
    if (m_loaded)
        return;
    // Set before the two build steps, so a nested call during the build returns at once instead of
    // creating the controls twice.
    m_loaded = true;
    windowWillLoad();
    windowDidLoad();
}

// Expects both record lists to be filled already, since it ends by copying them into the tables.
// isAffectMarketCondition is read here for the title and the sort, so changing it later does not
// alter a built window.
void MyCurrencyPairSettingDlgCtr::windowDidLoad()
{
    setWindowTitle(localizedString(isAffectMarketCondition ? QStringLiteral("TSS_Title_CurrencyPair")
                                                           : QStringLiteral("TSS_ChangeDisplay_CurrencyPair")));
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_tableNonDisplay = makeTable(m_background, "tableNonDisplay");
    m_tableDisplay = makeTable(m_background, "tableDisplay");
    m_lblTableA = new QLabel(localizedString(QStringLiteral("TSS_Table_Hidden")), m_background);
    m_lblTableB = new QLabel(localizedString(QStringLiteral("TSS_Table_Show")), m_background);
    m_btnMoveToShow = makeButton(m_background, "btnMoveToShow", "TSS_Btn_Show");
    m_btnMoveToShowAll = makeButton(m_background, "btnMoveToShowAll", "TSS_Btn_Show_All");
    m_btnMoveToHide = makeButton(m_background, "btnMoveToHide", "TSS_Btn_Hide");
    m_btnMoveToHideAll = makeButton(m_background, "btnMoveToHideAll", "TSS_Btn_Hide_All");
    m_btnUp = makeButton(m_background, "btnUp", "TSS_Btn_Up");
    m_btnDown = makeButton(m_background, "btnDown", "TSS_Btn_Down");
    m_btnTop = makeButton(m_background, "btnTop", "TSS_Btn_Top");
    m_btnBottom = makeButton(m_background, "btnBottom", "TSS_Btn_Bottom");
    // OK and Cancel are children of the dialog itself, not of the background panel, because they
    // sit in a row below it. OK is created after the buttons that updateButtonStates touches,
    // which lets that method test this one pointer.
    m_btnOk = makeButton(this, "btnOk", "TSS_Btn_Done");
    m_btnCancel = makeButton(this, "btnCancel", "TSS_Btn_Cancel");

    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QPushButton *b : {m_btnMoveToShow, m_btnMoveToShowAll, m_btnMoveToHide, m_btnMoveToHideAll})
        moves->addWidget(b);
    moves->addStretch(1);
    auto *order = new QVBoxLayout;
    order->addStretch(1);
    for (QPushButton *b : {m_btnTop, m_btnUp, m_btnDown, m_btnBottom})
        order->addWidget(b);
    order->addStretch(1);
    // Columns from left to right: hidden pairs, move buttons, shown pairs, order buttons. The
    // labels occupy row 0 above their tables.
    auto *grid = new QGridLayout(m_background);
    grid->addWidget(m_lblTableA, 0, 0);
    grid->addWidget(m_lblTableB, 0, 2);
    grid->addWidget(m_tableNonDisplay, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(m_tableDisplay, 1, 2);
    grid->addLayout(order, 1, 3);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_btnCancel);
    bottom->addWidget(m_btnOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_background, 1);
    layout->addLayout(bottom);

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, themeBackground());
    setPalette(windowPalette);
    setAutoFillBackground(true);
    for (QWidget *w : {static_cast<QWidget *>(m_lblTableA), static_cast<QWidget *>(m_lblTableB)})
        setTextColour(w, themeTextColour());

    connect(m_btnMoveToShow, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnMoveToShowClick);
    connect(m_btnMoveToShowAll, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnMoveToShowAllClick);
    connect(m_btnMoveToHide, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnMoveToHideClick);
    connect(m_btnMoveToHideAll, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnMoveToHideAllClick);
    connect(m_btnUp, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnUpClick);
    connect(m_btnDown, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnDownClick);
    connect(m_btnTop, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnTopClick);
    connect(m_btnBottom, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnBottomClick);
    connect(m_btnOk, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnOkClick);
    connect(m_btnCancel, &QPushButton::clicked, this, &MyCurrencyPairSettingDlgCtr::btnCancelClick);
    connect(m_tableDisplay, &QListWidget::itemSelectionChanged, this,
            &MyCurrencyPairSettingDlgCtr::tableViewSelectionDidChange);
    connect(m_tableNonDisplay, &QListWidget::itemSelectionChanged, this,
            &MyCurrencyPairSettingDlgCtr::tableViewSelectionDidChange);
    // A press on a row of one table clears the selection of the other, so the mouse leaves a
    // selection in one table at a time.
    connect(m_tableDisplay, &QListWidget::itemPressed, this, &MyCurrencyPairSettingDlgCtr::tableDisplayClick);
    connect(m_tableNonDisplay, &QListWidget::itemPressed, this, &MyCurrencyPairSettingDlgCtr::tableNonDisplayClick);
    connect(m_tableDisplay, &QListWidget::itemDoubleClicked, this,
            &MyCurrencyPairSettingDlgCtr::doubleClickTableDisplay);
    connect(m_tableNonDisplay, &QListWidget::itemDoubleClicked, this,
            &MyCurrencyPairSettingDlgCtr::doubleClickTableNonDisplay);
    // Key presses go to the focused table before the dialog sees them, so Select All has to be
    // caught by a filter on the tables.
    for (QListWidget *t : {m_tableDisplay, m_tableNonDisplay})
        t->installEventFilter(this);

    // Only the application menu's dialog keeps the order of the user's list.
    if (!isAffectMarketCondition && isNeedSort)
        sortBySequence(dataNonDisplay);
    // Must follow any sort of the hidden list, as the rows have to match the record order. It also
    // sets the first button states.
    reloadBoth();
    // The font comes before adjustSize because it changes the size hints the window is fitted to.
    ApplicationFont::applyAppFont(this);
    adjustSize();
    clearFocus();
}

// Hides QWidget::clearFocus and acts on the child holding the dialog's focus, so that after a
// build or a bulk move no control keeps it.
void MyCurrencyPairSettingDlgCtr::clearFocus()
{
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
}

// Row i of the table must stand for list[i], because the commands use row numbers as list indexes.
// A null record or one without text therefore still gets an empty row. Signals are blocked, so
// callers must refresh the selection state themselves.
void MyCurrencyPairSettingDlgCtr::reloadTable(QListWidget *table, const PairRecords &list)
{
    const QSignalBlocker blocker(table);
    table->clear();
    for (const PairRecordPtr &pair : list)
        new QListWidgetItem(pair ? pair->symbolText.value_or(QString()) : QString(), table);
}

// Rebuilding drops the selection in both tables, and the blocked signals do not report it, hence
// the explicit refresh at the end.
void MyCurrencyPairSettingDlgCtr::reloadBoth()
{
    reloadTable(m_tableNonDisplay, dataNonDisplay);
    reloadTable(m_tableDisplay, dataDisplay);
    tableViewSelectionDidChange();
}

QList<int> MyCurrencyPairSettingDlgCtr::selectedRows(const QListWidget *table)
{
    QList<int> rows;
    if (!table)
        return rows;
    for (const QListWidgetItem *item : table->selectedItems())
        rows.append(table->row(item));
    // selectedItems promises no row order, while the up and down commands depend on ascending
    // rows. A null table gives an empty list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Restores a selection after a table was rebuilt. Rows outside the table yield no item and are
// skipped. scrollToLast picks which end of the selection is brought into view: the last row after
// a downward move, the first after an upward one.
void MyCurrencyPairSettingDlgCtr::selectRows(QListWidget *table, const QList<int> &rows, bool scrollToLast)
{
    {
        const QSignalBlocker blocker(table);
        table->clearSelection();
        for (int r : rows)
            if (QListWidgetItem *item = table->item(r))
                item->setSelected(true);
    }
    if (!rows.isEmpty())
        if (QListWidgetItem *item = table->item(scrollToLast ? rows.last() : rows.first()))
            table->scrollToItem(item);
    // The selection was changed with signals blocked, so the flags and buttons are brought up to
    // date once here instead of once per row.
    tableViewSelectionDidChange();
}

void MyCurrencyPairSettingDlgCtr::tableViewSelectionDidChange()
{
    displaySelected = m_tableDisplay && !m_tableDisplay->selectedItems().isEmpty();
    nonDisplaySelected = m_tableNonDisplay && !m_tableNonDisplay->selectedItems().isEmpty();
    updateButtonStates();
}

// Before windowDidLoad there are no buttons and the call does nothing. Hide and the four order
// buttons need a selected shown pair, Show needs a selected hidden pair, and the two "all" buttons
// need a non-empty source list.
void MyCurrencyPairSettingDlgCtr::updateButtonStates()
{
    if (!m_btnOk)
        return;
    const bool shown = !dataDisplay.isEmpty();
    m_btnOk->setEnabled(shown);
    for (QPushButton *b : {m_btnMoveToHide, m_btnUp, m_btnDown, m_btnTop, m_btnBottom})
        b->setEnabled(shown && displaySelected);
    m_btnMoveToShow->setEnabled(nonDisplaySelected);
    m_btnMoveToHideAll->setEnabled(shown);
    m_btnMoveToShowAll->setEnabled(!dataNonDisplay.isEmpty());
}

// Clearing the hidden table is done with its signals blocked, so the state is recomputed once,
// after both selections are settled.
void MyCurrencyPairSettingDlgCtr::tableDisplayClick()
{
    const QSignalBlocker blocker(m_tableNonDisplay);
    m_tableNonDisplay->clearSelection();
    tableViewSelectionDidChange();
}

void MyCurrencyPairSettingDlgCtr::tableNonDisplayClick()
{
    const QSignalBlocker blocker(m_tableDisplay);
    m_tableDisplay->clearSelection();
    tableViewSelectionDidChange();
}

// Records are collected before the first removal, because each removal shifts the rows behind it.
// Moving rows 1 and 3 of [A, B, C, D] to [X] leaves [A, C] and [X, B, D], with B placed at 1 and D
// at 2. Rows out of range are ignored, and setPlace runs before the append so that to.size() is
// the record's new index.
void MyCurrencyPairSettingDlgCtr::moveRows(PairRecords &from, PairRecords &to, const QList<int> &rows, bool enable)
{
    PairRecords moved;
    for (int r : rows)
        if (r >= 0 && r < from.size())
            moved.append(from.at(r));
    for (const PairRecordPtr &pair : moved) {
        from.removeOne(pair);
        if (pair) {
            pair->enable = enable;
            setPlace(pair, to.size());
        }
        to.append(pair);
    }
}

QList<int> MyCurrencyPairSettingDlgCtr::allRows(const PairRecords &records)
{
    QList<int> rows;
    for (int r = 0; r < records.size(); ++r)
        rows.append(r);
    return rows;
}

// The reload leaves nothing selected, so Show is disabled again until the user picks another row.
void MyCurrencyPairSettingDlgCtr::btnMoveToShowClick()
{
    moveRows(dataNonDisplay, dataDisplay, selectedRows(m_tableNonDisplay), true);
    reloadBoth();
}

void MyCurrencyPairSettingDlgCtr::btnMoveToShowAllClick()
{
    moveRows(dataNonDisplay, dataDisplay, allRows(dataNonDisplay), true);
    reloadBoth();
    clearFocus();
}

void MyCurrencyPairSettingDlgCtr::btnMoveToHideClick()
{
    moveRows(dataDisplay, dataNonDisplay, selectedRows(m_tableDisplay), false);
    reloadBoth();
}

void MyCurrencyPairSettingDlgCtr::btnMoveToHideAllClick()
{
    moveRows(dataDisplay, dataNonDisplay, allRows(dataDisplay), false);
    reloadBoth();
    clearFocus();
}

// Moves a single pair even when several are selected: the current row if it belongs to the
// selection, otherwise the first selected row. With rows 2 and 4 selected and row 4 current, row 4
// is hidden.
void MyCurrencyPairSettingDlgCtr::doubleClickTableDisplay()
{
    const QList<int> rows = selectedRows(m_tableDisplay);
    if (rows.isEmpty())
        return;
    const int row = m_tableDisplay->currentRow() >= 0 && rows.contains(m_tableDisplay->currentRow())
                        ? m_tableDisplay->currentRow()
                        : rows.first();
    moveRows(dataDisplay, dataNonDisplay, {row}, false);
    reloadBoth();
    clearFocus();
}

void MyCurrencyPairSettingDlgCtr::doubleClickTableNonDisplay()
{
    const QList<int> rows = selectedRows(m_tableNonDisplay);
    if (rows.isEmpty())
        return;
    const int row = m_tableNonDisplay->currentRow() >= 0 && rows.contains(m_tableNonDisplay->currentRow())
                        ? m_tableNonDisplay->currentRow()
                        : rows.first();
    moveRows(dataNonDisplay, dataDisplay, {row}, true);
    reloadBoth();
    clearFocus();
}

// If the top selected row is already row 0, nothing moves, including the selected rows further
// down. This also keeps r - 1 from going below zero.
void MyCurrencyPairSettingDlgCtr::btnUpClick()
{
    QList<int> rows = selectedRows(m_tableDisplay);
    if (rows.isEmpty() || rows.first() == 0)
        return;
    // Ascending order keeps a selected block together: rows 1 and 2 of [A, B, C, D] give [B, A, C,
    // D], then [B, C, A, D]. The loop rewrites rows in place, so it ends as 0 and 1, the rows to
    // select again.
    for (int &r : rows) {
        dataDisplay.swapItemsAt(r, r - 1);
        --r;
        setPlace(dataDisplay.at(r), r);
    }
    // Only the shown list changed, so the hidden table is not rebuilt.
    reloadTable(m_tableDisplay, dataDisplay);
    selectRows(m_tableDisplay, rows, false);
}

// Rows are taken from the bottom up, so a block does not swap with itself: rows 1 and 2 of [A, B,
// C, D] give [A, B, D, C], then [A, D, B, C], and rows 2 and 3 are selected.
void MyCurrencyPairSettingDlgCtr::btnDownClick()
{
    QList<int> rows = selectedRows(m_tableDisplay);
    if (rows.isEmpty())
        return;
    QList<int> moved;
    bool stopped = false;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The lowest selected row is tested first, so if it is the last row the whole selection
        // stays: rows 1 and 3 of four remain 1 and 3. The test also keeps *it + 1 inside the list.
        if (stopped || *it >= dataDisplay.size() - 1) {
            // The row about to move is the last: nothing more moves.
            stopped = true;
            // Prepending while walking backwards leaves the rows ascending, as selectRows needs to
            // find the last one.
            moved.prepend(*it);
            continue;
        }
        dataDisplay.swapItemsAt(*it, *it + 1);
        setPlace(dataDisplay.at(*it + 1), *it + 1);
        moved.prepend(*it + 1);
    }
    reloadTable(m_tableDisplay, dataDisplay);
    selectRows(m_tableDisplay, moved, true);
}

// Splits the list in two passes of order-keeping appends, so the selected pairs keep their order
// among themselves: rows 1 and 3 of [A, B, C, D] give [B, D, A, C], with B and D placed at 0 and 1
// and selected.
void MyCurrencyPairSettingDlgCtr::btnTopClick()
{
    const QList<int> rows = selectedRows(m_tableDisplay);
    if (dataDisplay.isEmpty() || rows.isEmpty())
        return;
    PairRecords selected, others;
    for (int r = 0; r < dataDisplay.size(); ++r)
        (rows.contains(r) ? selected : others).append(dataDisplay.at(r));
    dataDisplay = selected + others;
    QList<int> now;
    for (int i = 0; i < selected.size(); ++i) {
        setPlace(dataDisplay.at(i), i);
        now.append(i);
    }
    reloadTable(m_tableDisplay, dataDisplay);
    selectRows(m_tableDisplay, now, false);
}

// Mirrors btnTopClick with the selected pairs behind the others: rows 1 and 3 of [A, B, C, D] give
// [A, C, B, D]. Numbering and selection start at others.size(), here 2, so B and D get 2 and 3.
void MyCurrencyPairSettingDlgCtr::btnBottomClick()
{
    const QList<int> rows = selectedRows(m_tableDisplay);
    if (dataDisplay.isEmpty() || rows.isEmpty())
        return;
    PairRecords selected, others;
    for (int r = 0; r < dataDisplay.size(); ++r)
        (rows.contains(r) ? selected : others).append(dataDisplay.at(r));
    dataDisplay = others + selected;
    QList<int> now;
    for (int i = int(others.size()); i < dataDisplay.size(); ++i) {
        setPlace(dataDisplay.at(i), i);
        now.append(i);
    }
    reloadTable(m_tableDisplay, dataDisplay);
    selectRows(m_tableDisplay, now, true);
}

void MyCurrencyPairSettingDlgCtr::btnOkClick()
{
    // The button is disabled in this state, but the method is public and can be called directly,
    // so an empty shown list is refused here too.
    if (dataDisplay.isEmpty())
        return;
    // Applies even when the table listed the hidden pairs unsorted, so the stored list and the
    // delegate both receive them by sequence.
    sortBySequence(dataNonDisplay);
    if (isAffectMarketCondition) {
        // The user's pair list: the shown pairs, then the others, as they
        // stand (each record's enable says whether it is shown).
        PairRecords stored;
        for (const PairRecordPtr &pair : dataDisplay + dataNonDisplay)
            stored.append(copyOf(pair));
        // Copies are stored, so the cache does not share records with the lists handed to the
        // delegate. The store is rewritten before the notification is posted, so it already holds
        // the new list by then.
        dataProvider()->setSoftArrMarketConditionStoredForCalculating(stored);
    }
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFYCATION_CHANGE_CURRENCY_PAIR);
    // The delegate is a plain pointer the dialog does not own; it must still be alive at this
    // moment. Without one, OK still posts the notification and closes.
    if (m_delegate)
        m_delegate->finishSetVisibleCurrPairs(dataDisplay, dataNonDisplay);
    accept();
}

void MyCurrencyPairSettingDlgCtr::btnCancelClick()
{
    reject();
}

// Adds nothing to QDialog, whose handling of Escape rejects the dialog just as Cancel does.
void MyCurrencyPairSettingDlgCtr::keyPressEvent(QKeyEvent *event)
{
    QDialog::keyPressEvent(event);
}

// Sees the events of both tables before they do. Returning true for Select All stops the table
// from handling the key again; other keys are passed on.
bool MyCurrencyPairSettingDlgCtr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::SelectAll)) {
            // The table with the focus selects every row; the other none.
            QListWidget *focused = watched == m_tableDisplay ? m_tableDisplay : m_tableNonDisplay;
            QListWidget *other = focused == m_tableDisplay ? m_tableNonDisplay : m_tableDisplay;
            {
                const QSignalBlocker a(focused), b(other);
                other->clearSelection();
                focused->selectAll();
            }
            tableViewSelectionDidChange();
            return true;
        }
        const bool handled = QDialog::eventFilter(watched, event);
        // The table has not processed the key yet, so this uses the present selection flags; a
        // selection change caused by the key arrives through itemSelectionChanged.
        updateButtonStates();
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- SettingShowCurrPair ----

SettingShowCurrPair::SettingShowCurrPair(const QString &windowNibName, QWidget *parent)
    : MyCurrencyPairSettingDlgCtr(windowNibName, parent)
{
}

// Call it before loadWindow: it fills both lists but does not refresh a built table. The user's
// list is indexed by code, the screen's pairs are taken out of that index, and what remains
// becomes the hidden list.
void SettingShowCurrPair::setTempArry(const PairRecords &list)
{
    m_tempArry = list;
    // Every pair of the user's list, whatever its enable, by code.
    QHash<QString, PairRecordPtr> lookup;
    QStringList order;
    for (const PairRecordPtr &stored : dataProvider()->getSoftArrMarketConditionStoredForUpdatingUI()) {
        if (!stored || !stored->symbolCode)
            continue;
        // The hash has no order of its own, so the codes are also kept in the sequence they were
        // first met. If a code occurs twice, the later record replaces the earlier one but keeps
        // the first position.
        if (!lookup.contains(*stored->symbolCode))
            order.append(*stored->symbolCode);
        lookup.insert(*stored->symbolCode, MarketCondition::initWithMarketConditionDto(*stored));
    }
    dataDisplay.clear();
    for (const PairRecordPtr &pair : list) {
        // A pair the user's list no longer holds is dropped.
        if (!pair || !pair->symbolCode || !lookup.contains(*pair->symbolCode))
            continue;
        // Removing the code keeps the pair out of the hidden list and drops a second entry of the
        // same code in the screen's list.
        lookup.remove(*pair->symbolCode);
        dataDisplay.append(copyOf(pair));
    }
    PairRecords hidden;
    for (const QString &code : std::as_const(order))
        if (lookup.contains(code))
            hidden.append(lookup.value(code));
    // The pairs new at this login come last, and the others stay unsorted.
    for (const PairRecordPtr &fresh : AppState::getArrNewCurrencyPairIsUpdated()) {
        if (!fresh || !fresh->symbolCode)
            continue;
        for (qsizetype i = 0; i < hidden.size(); ++i) {
            if (hidden.at(i) && hidden.at(i)->symbolCode == fresh->symbolCode) {
                // Moves the new pair to the end: hidden [A, N, B] becomes [A, B, N]. Clearing
                // isNeedSort stops windowDidLoad from sorting it back among the others.
                hidden.append(hidden.takeAt(i));
                isNeedSort = false;
                break;
            }
        }
    }
    // The records come from the user's list, where they may be enabled, so the flag is cleared to
    // match their place in the hidden list.
    for (const PairRecordPtr &pair : hidden)
        pair->enable = false;
    dataNonDisplay = hidden;
}
