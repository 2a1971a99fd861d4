/*
 * Runs an order table with its button bar, menus, column setting and the commands that cancel or
 * change orders. buildViews has to come before nearly everything else, since the other methods use
 * its widgets unchecked. Records become shared rows in rowsOfRecords and reach the model through
 * showRows, after which the buttons are brought up to date. Commands translate table rows to model
 * rows, then open the cancel dialog or ask orderRequests() for the change window. The hooks
 * legsToCancel, rowForChange, canChange and updateButtons decide which rows a command takes and
 * what is enabled.
 */
#include "positions/orderlist/OrderTableController.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include "WebService/dto/OrderSearchDtos.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/OrderRequests.h"
#include "positions/common/ListTableView.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/TableCustomForRightClick.h"
#include "core/Notifications.h"

namespace {

QFont menuFont()
{
    return UiSettings::appFontWithSize(12);
}

// The room the screen leaves under its list.
constexpr int kSpaceUnderList = 5;

} // namespace

int OrderTableController::heightForOneRow() const
{
    // Before buildViews there is no table to measure, so the height is 0.
    if (!m_table)
        return 0;
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // window around it is not yet shown, and the bar's height would be lost. The spacing matches
    // the one buildViews puts under the list.
    return (m_topView && !m_topView->isHidden() ? m_topView->sizeHint().height() : 0) + m_table->heightForOneRow()
        + kSpaceUnderList;
}

// Creates no widgets. The address of the cancel slot is kept, not a copy of the pointer in it, so
// the slot has to outlive this controller.
OrderTableController::OrderTableController(const QString &nibName, int screenType,
                                           QPointer<OrderCancelConfirmDlg> *cancelSlot, QWidget *parent)
    : NSBaseViewController(screenType, parent),
      m_cancelSlot(cancelSlot)
{
    setObjectName(nibName);
}

OrderTableController::~OrderTableController()
{
    // A cancel dialog still open no longer tells this table.
    if (OrderCancelConfirmDlg *dialog = classCancelDialog())
        if (dialog->orderCancelDelegate() == this)
            dialog->setOrderCancelDelegate(nullptr);
}

void OrderTableController::buildViews()
{
    // The model comes first because the table is built on it.
    m_model = ordertable::newModel(this);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_topView = new QWidget(this);
    m_topView->setObjectName(QStringLiteral("topView"));
    m_barLayout = new QHBoxLayout(m_topView);
    m_barLayout->setContentsMargins(4, 3, 4, 3);
    m_barLayout->setSpacing(4);

    m_btnCancelOrder = new QPushButton(m_topView);
    m_btnCancelOrder->setObjectName(QStringLiteral("btn_cancelOrder"));
    m_cboxCancelOrder = new QPushButton(m_topView);
    m_cboxCancelOrder->setObjectName(QStringLiteral("cbox_cancelOrder"));
    m_cboxCancelOrder->setFixedWidth(22);
    m_cboxCancelOrder->setText(QStringLiteral("\u25BE"));
    m_cancelMenu = new QMenu(m_cboxCancelOrder);
    m_cancelMenu->setToolTipsVisible(true);
    m_cancelItem0 = m_cancelMenu->addAction(QString());
    m_cancelMenu->addSeparator();
    m_cancelItem2 = m_cancelMenu->addAction(QString());
    // Opens the menu at the lower left corner of the arrow button.
    connect(m_cboxCancelOrder, &QPushButton::clicked, this,
            [this] { m_cancelMenu->popup(m_cboxCancelOrder->mapToGlobal(QPoint(0, m_cboxCancelOrder->height()))); });
    connect(m_cancelItem0, &QAction::triggered, this, [this] { deleteItemsSelected(); });
    connect(m_cancelItem2, &QAction::triggered, this, [this] { deleteAllTable(); });
    connect(m_btnCancelOrder, &QPushButton::clicked, this, [this] { deleteItemsSelected(); });
    m_btnChangeOrder = new QPushButton(m_topView);
    m_btnChangeOrder->setObjectName(QStringLiteral("btn_changeOrder"));
    connect(m_btnChangeOrder, &QPushButton::clicked, this, [this] { changeOrder(); });
    m_barLayout->addWidget(m_btnCancelOrder);
    m_barLayout->addWidget(m_cboxCancelOrder);
    m_barLayout->addSpacing(6);
    m_barLayout->addWidget(m_btnChangeOrder);
    m_barLayout->addStretch(1);
    root->addWidget(m_topView);

    // The identifiers have to be in the model's column order, which ordertable::identifiers() and
    // newModel keep between them.
    m_table = new ListTableView(m_model, ordertable::identifiers(), {ListTableView::kCheckColumn}, this);
    root->addWidget(m_table, 1);
    root->addSpacing(kSpaceUnderList);
    ordertable::setUpSorting(m_table->proxy());
    ColumnBinding *columns = m_table->columns();
    columns->setTitles(ordertable::titles());
    columns->setFixedColumns(ordertable::mandatoryColumns());
    columns->setDefaultWidth([](const QString &id) { return ordertable::defaultWidth(id); });

    m_myMenu = new QMenu(this);
    m_myMenu->setToolTipsVisible(true);
    m_rightclickItem1 = m_myMenu->addAction(QString());
    m_rightclickItem2 = m_myMenu->addAction(QString());
    connect(m_rightclickItem1, &QAction::triggered, this, [this] { changeOrder(); });
    connect(m_rightclickItem2, &QAction::triggered, this, [this] { deleteItemsSelected(); });
    // The context menu repeats the bar's two commands, so setChangeEnabled and setCancelEnabled
    // switch each button together with its menu item.
    m_table->setContextMenu(m_myMenu);

    connect(m_table, &ListTableView::selectionChanged, this, [this] { updateButtons(); });
    // Only a click reported with contentTable set drops the selection.
    connect(m_table, &ListTableView::headerClicked, this, [this](bool contentTable) {
        if (contentTable)
            deselectAllWhenFilter();
    });
    connect(m_table, &ListTableView::doubleClicked, this, [this](int row) { doubleClickTableView(row); });
    connect(m_table, &ListTableView::checkboxAllClicked, this, [this] { updateButtons(); });
    connect(m_table->tableSettingsButton(), &QPushButton::clicked, this, [this] { btn_openTableChange(); });

    // The texts of the language in force.
    m_btnCancelOrder->setText(localizedString(QStringLiteral("OLS_Btn_CancelOrder")));
    m_btnChangeOrder->setText(localizedString(QStringLiteral("OLS_Btn_ChangeOrder")));
    for (QAction *item : {m_cancelItem0, m_cancelItem2, m_rightclickItem1, m_rightclickItem2})
        item->setFont(menuFont());
    m_cancelItem0->setText(localizedString(QStringLiteral("OLS_CBox_CancelOrder_Item1")));
    m_cancelItem2->setText(localizedString(QStringLiteral("OLS_CBox_CancelOrder_Item2")));
    m_rightclickItem1->setText(localizedString(QStringLiteral("PLS_RightClick_Item1_ChangeOrder")));
    m_rightclickItem2->setText(localizedString(QStringLiteral("PLS_RightClick_Item2_DeleteOrder")));
    // Nothing is selected yet, so the commands on selected rows start disabled. This has to follow
    // the creation of both menus, because the setters also touch the context menu's items.
    m_cancelItem0->setEnabled(false);
    setCancelEnabled(false);
    setChangeEnabled(false);
}

// ---- The column setting ----

void OrderTableController::loadSetting()
{
    // A saved setting is adapted to the present columns before use; without one, the default
    // columns apply and the check-box column is left as it is.
    ColumnLayout layout;
    if (m_orderSettingInfo1) {
        layout = ColumnLayout::fromSetting(*m_orderSettingInfo1);
        // Added columns go in before the retitling below, so that they are titled along with the
        // saved ones.
        for (const auto &[id, shown] : versionUpColumns())
            layout.addColumn(ordertable::versionUpEntry(id), shown);
        for (const QString &id : withdrawnColumns())
            layout.removeColumn(id);
        // Titles follow the language in force, not the one saved.
        layout.retitle(ordertable::titles());
        m_table->setCheckColumnHidden(m_orderSettingInfo1->isHiddenCBoxTable);
    } else {
        layout = ordertable::layoutOf(defaultShownColumns(), defaultHiddenColumns());
    }
    // The layout is set as a whole only once it is complete, so the table never shows a
    // half-adapted one.
    m_table->columns()->setLayout(layout);
    changeFontSize();
}

std::shared_ptr<OrderListSettingInfo> OrderTableController::saveLocalSettingInfo()
{
    // The first save creates the setting. Later saves write into the same object, so whoever holds
    // the returned pointer sees them too.
    if (!m_orderSettingInfo1)
        m_orderSettingInfo1 = OrderListSettingInfo::initOrderSetttingInfo();
    m_orderSettingInfo1->isHiddenCBoxTable = m_table->isCheckColumnHidden();
    m_table->columns()->layout().writeTo(*m_orderSettingInfo1);
    return m_orderSettingInfo1;
}

void OrderTableController::btn_openTableChange()
{
    // The dialog lives on the stack, so the modal call below has to last until it is closed. Its
    // outcome arrives through the delegate, in finishSetVisibleCurrPairs.
    DisplayCurrencyPairChangeDlgCtr dialog;
    const ColumnLayout &layout = m_table->columns()->layout();
    // The dialog is given copies of the hidden entries, so editing them there leaves the layout in
    // use alone.
    ColumnSettingList hidden;
    for (const auto &entry : layout.hidden)
        hidden.append(entry->copyValues());
    dialog.setArrayTable(hidden, m_table->columns()->visibleColumns(true));
    dialog.checkbox_isEnable = true;
    // The dialog asks whether the column is shown, the table stores whether it is hidden; hence
    // the negation here and again when the answer comes back.
    dialog.isCheck = !m_table->isCheckColumnHidden();
    dialog.setDelegate(this);
    QWidget *parent = parentWindowForDialogs();
    centerWindowOnWindow(&dialog, parent);
    showModalWindowAboveParent(&dialog, parent);
}

void OrderTableController::finishSetVisibleCurrPairs(const ColumnSettingList &visible,
                                                     const ColumnSettingList &invisible, bool checkBoxAll)
{
    // The new columns are in place before the scrollers and the font are brought up to date, as
    // both work on the table's present columns.
    m_table->columns()->setColumns(visible, invisible);
    m_table->setCheckColumnHidden(!checkBoxAll);
    updateTableScrollers(m_table->contentTable());
    changeFontSize();
}

QWidget *OrderTableController::parentWindowForDialogs() const
{
    // When the frame is in a detached window, dialogs belong above that one; otherwise above the
    // window holding this view.
    if (MDIDelegate *frame = mdiDelegate())
        if (QWidget *detached = frame->detachedWindow())
            return detached;
    return window();
}

// ---- Rows ----

OrderTableController::Rows OrderTableController::dataList() const
{
    // Rows come in the table's order, not the model's: sourceRow maps each table row to its model
    // row.
    Rows rows;
    const int count = m_table->rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.append(m_model->rowAt(m_table->sourceRow(row)));
    return rows;
}

OrderTableController::Rows OrderTableController::selectedRows() const
{
    // Gives shared rows instead of indexes, so the result stays valid when the table is sorted or
    // refilled afterwards.
    Rows rows;
    for (int row : m_table->selectedRows())
        if (const OrderModel::Ptr r = m_model->rowAt(m_table->sourceRow(row)))
            rows.append(r);
    return rows;
}

OrderTableController::Rows OrderTableController::rowsOfRecords(
    const QList<std::shared_ptr<const OrderSearchDtos>> &records)
{
    // Rows are reused by record address: after records A and B, a call with A and C keeps A's row,
    // makes one for C and forgets B's. A changed order therefore has to arrive as a new record
    // object; one altered in place would keep its old texts.
    QHash<const OrderSearchDtos *, OrderModel::Ptr> kept;
    Rows rows;
    rows.reserve(records.size());
    for (const auto &record : records) {
        if (!record)
            continue;
        OrderModel::Ptr row = m_rowOfRecord.value(record.get());
        // A cached row holds its record, so that record's address cannot pass to another one while
        // the row is cached. The comparison confirms the match.
        if (!row || row->orderSearchDTos != record)
            row = OrderModel::initWithDto(record);
        kept.insert(record.get(), row);
        rows.append(row);
    }
    // Replacing the whole map drops the rows of records that are gone, so it does not grow from
    // one refresh to the next.
    m_rowOfRecord = kept;
    return rows;
}

void OrderTableController::showRows(const Rows &rows)
{
    // Rows go in first, because the selection and the buttons are judged on the new content.
    m_model->setRows(rows);
    // With nothing left selected, a tick in the header's check box would be stale.
    if (m_table->selectedRows().isEmpty())
        m_table->checkboxAll()->setChecked(false);
    updateButtons();
}

void OrderTableController::deselectAllWhenFilter()
{
    m_table->deselectAll();
    updateButtons();
}

bool OrderTableController::hasSelectedRowNotCancelable() const
{
    // One such row is enough for true; an empty selection gives false.
    for (const OrderModel::Ptr &row : selectedRows())
        if (row->isNotCancelable())
            return true;
    return false;
}

QAction *OrderTableController::cancelItem(int index) const
{
    // The indexes are places in the menu: 0 is the selected-rows item, 1 the separator, which has
    // no item to return, and 2 the whole-table item.
    return index == 0 ? m_cancelItem0 : index == 2 ? m_cancelItem2 : nullptr;
}

void OrderTableController::setCancelItemsEnabled(bool selectedItem, bool allItem)
{
    m_cancelItem0->setEnabled(selectedItem);
    m_cancelItem2->setEnabled(allItem);
    // The arrow button stays usable while at least one item behind it is.
    m_cboxCancelOrder->setEnabled(selectedItem || allItem);
}

void OrderTableController::setChangeEnabled(bool enabled)
{
    m_btnChangeOrder->setEnabled(enabled);
    m_rightclickItem1->setEnabled(enabled);
}

void OrderTableController::setCancelEnabled(bool enabled)
{
    m_btnCancelOrder->setEnabled(enabled);
    m_rightclickItem2->setEnabled(enabled);
}

// ---- Commands ----

void OrderTableController::openCancelDialog(const Rows &rows)
{
    // No rows, no dialog: an empty selection or an empty table ends here.
    if (rows.isEmpty())
        return;
    auto *dialog = new OrderCancelConfirmDlg;
    dialog->setDataList(rows);
    // The dialog calls back to this table, which is why the destructor clears the delegate if it
    // is still this one.
    dialog->setOrderCancelDelegate(this);
    // Recorded so that the delete commands find a dialog already open and do not start a second
    // one.
    classCancelDialog() = dialog;
    dialog->showWindow(this);
}

void OrderTableController::deleteItemsSelected()
{
    if (const OrderCancelConfirmDlg *open = classCancelDialog(); open && open->isVisible())
        return;
    // legsToCancel may widen the selection, for instance to all legs of an order, before the
    // dialog lists the rows.
    openCancelDialog(legsToCancel(selectedRows()));
}

void OrderTableController::deleteAllTable()
{
    if (const OrderCancelConfirmDlg *open = classCancelDialog(); open && open->isVisible())
        return;
    // Takes the table's rows as they are, without legsToCancel.
    openCancelDialog(dataList());
}

bool OrderTableController::hasChangeWindow(const OrderModel &row)
{
    // A row without a record has no change window.
    return row.orderSearchDTos && orderRequests().canOpenChangeOrderDialog(*row.orderSearchDTos);
}

void OrderTableController::changeOrder()
{
    const Rows selected = selectedRows();
    if (selected.isEmpty())
        return;
    // Only the first selected row counts, and rowForChange may put another row in its place or
    // none, in which case nothing opens.
    const OrderModel::Ptr row = rowForChange(selected.first());
    if (row && row->orderSearchDTos)
        orderRequests().openChangeOrderDialogForOrder(*row->orderSearchDTos, parentWindowForDialogs());
}

void OrderTableController::doubleClickTableView(int row)
{
    const Rows selected = selectedRows();
    // Only the text "0" forbids the change; an empty flag passes on to canChange.
    const auto mayChange = [this](const OrderModel &r) { return r.correctableFlag != u"0" && canChange(r); };
    // With exactly one row selected, that row decides and the clicked index is not looked at.
    if (selected.size() == 1) {
        if (mayChange(*selected.first()))
            changeOrder();
        return;
    }
    // With none or several selected, the clicked row is used instead. The index is checked first,
    // as a double click may fall outside the rows.
    if (row < 0 || row >= m_table->rowCount())
        return;
    const OrderModel::Ptr clicked = m_model->rowAt(m_table->sourceRow(row));
    if (!clicked || clicked->correctableFlag == u"0")
        return;
    // The flag is tested on the clicked row, but canChange on the row that would really be opened.
    const OrderModel::Ptr target = rowForChange(clicked);
    if (target && canChange(*target) && target->orderSearchDTos)
        orderRequests().openChangeOrderDialogForOrder(*target->orderSearchDTos, parentWindowForDialogs());
}

// ---- Look ----

void OrderTableController::setUpObservers()
{
    observe(kChangeFontNotification, [this] { changeFontSize(); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeToolTip(); });
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { changeDesignSetting(); });
    // The notifications only tell of later changes, so the present tooltip setting is applied once
    // here. The widgets must exist by now.
    changeToolTip();
}

void OrderTableController::changeFontSize()
{
    m_table->changeFontSize();
}

void OrderTableController::changeDesignSetting()
{
    m_table->changeDesignSetting();
}

void OrderTableController::changeToolTip()
{
    const bool on = TooltipSetting::isShowTooltip();
    // With tooltips off every text is empty, which clears those set earlier.
    const auto text = [on](const char *key) { return on ? localizedString(QLatin1String(key)) : QString(); };
    m_btnCancelOrder->setToolTip(text("OLS_CancelOrder_Tooltip"));
    m_cboxCancelOrder->setToolTip(text("OLS_CancelOrder_ComboxBoxTooltip"));
    m_btnChangeOrder->setToolTip(text("OLS_ChangeOrder_Tooltip"));
    m_table->setTooltips(text("OLS_HeaderCheckbox_Tooltip"), text("PLS_BtnTableSettings_ToolTip"));
    m_cancelItem0->setToolTip(text("PLS_BtnDeleteOrder_Item1_SelectedItem_ToolTip"));
    m_cancelItem2->setToolTip(text("PLS_BtnDeleteOrder_Item2_DeleteAllTable_ToolTip"));
    m_rightclickItem1->setToolTip(text("PLS_RightClick_Item1_ChangeOrder_ToolTip"));
    m_rightclickItem2->setToolTip(text("PLS_RightClick_Item2_DeleteOrder_ToolTip"));
}

QImage OrderTableController::getCaptureImage() const
{
    return m_table->captureImage();
}
