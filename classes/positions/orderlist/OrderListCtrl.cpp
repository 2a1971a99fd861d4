/*
 * Combines the last order snapshot and the ids of the selected positions into the rows of the
 * table. A change of either runs the same two steps: buildRowsOfSelectedPositions makes rows of
 * the matching records, then buildDispplayList puts them in position order and notes whether one
 * of them cannot be cancelled. updateButtons uses that note for cancelling everything and the
 * selected rows for the other buttons. The cancel and change rules work on the listed rows.
 */
#include "positions/orderlist/OrderListCtrl.h"

#include <QCheckBox>
#include <QSet>
#include "WebService/dto/OrderSearchDtos.h"
#include "core/NumberText.h"
#include "positions/common/ListTableView.h"
#include "push/cache/DataProvider.h"

namespace {

// The function-local static gives the tables of this class one common pointer. Being a QPointer,
// it reads null once the dialog is destroyed.
QPointer<OrderCancelConfirmDlg> &cancelDialogOfOrderTables()
{
    static QPointer<OrderCancelConfirmDlg> dialog;
    return dialog;
}

} // namespace

OrderListCtrl::OrderListCtrl(QWidget *parent)
    : OrderTableController(QStringLiteral("OrderListCtrl"), -1, &cancelDialogOfOrderTables(), parent)
{
    buildViews();
}

bool OrderListCtrl::checkOrderCancelIsShowing()
{
    const OrderCancelConfirmDlg *dialog = cancelDialogOfOrderTables();
    return dialog && dialog->isVisible();
}

void OrderListCtrl::awakeFromNib()
{
    loadSetting();
    setUpObservers();
    refreshUI();
}

QStringList OrderListCtrl::defaultShownColumns() const
{
    return {QStringLiteral("orderId"),         QStringLiteral("orderStatus"), QStringLiteral("symbolCode"),
            QStringLiteral("orderSubId"),      QStringLiteral("buySellType"), QStringLiteral("orderDiv"),
            QStringLiteral("straddle"),        QStringLiteral("orderType"),   QStringLiteral("orderPrice"),
            QStringLiteral("adjPrice"),        QStringLiteral("orderQty"),    QStringLiteral("orderReceivedDate"),
            QStringLiteral("orderExpireType"), QStringLiteral("startTime"),   QStringLiteral("slippage"),
            QStringLiteral("acceptSpread"),    QStringLiteral("pipSpread")};
}

QStringList OrderListCtrl::defaultHiddenColumns() const
{
    return {QStringLiteral("activateDateTime"), QStringLiteral("activatePrice")};
}

QList<std::pair<QString, bool>> OrderListCtrl::versionUpColumns() const
{
    // The flags agree with the default lists above: acceptSpread is shown, the two activate
    // columns are hidden. Keep them in step when a column moves.
    return {{QStringLiteral("activateDateTime"), false},
            {QStringLiteral("activatePrice"), false},
            {QStringLiteral("acceptSpread"), true}};
}

QStringList OrderListCtrl::withdrawnColumns() const
{
    return {QStringLiteral("triggerSymbolCode"), QStringLiteral("triggerMonitorRate")};
}

// ---- Rows ----

void OrderListCtrl::refreshUI()
{
    refreshWithOrders(dataProvider()->getSoftArrOrderListForUpdatingUI());
}

void OrderListCtrl::refreshWithOrders(const QList<std::shared_ptr<const OrderSearchDtos>> &orders)
{
    // Kept so that a later change of selection can rebuild the rows without fetching a snapshot.
    m_records = orders;
    buildRowsOfSelectedPositions();
    buildDispplayList();
}

void OrderListCtrl::selectionDidChange(const QStringList &positionIds)
{
    listTable()->deselectAll();
    m_arrayPositionIds = positionIds;
    buildRowsOfSelectedPositions();
    buildDispplayList();
}

void OrderListCtrl::buildRowsOfSelectedPositions()
{
    // Rows only for the orders that can be listed: the snapshot's others
    // are not made into rows at every tick.
    const QSet<QString> wanted(m_arrayPositionIds.cbegin(), m_arrayPositionIds.cend());
    QList<std::shared_ptr<const OrderSearchDtos>> listed;
    // With no position selected the list stays empty, and the table is emptied with it. A record
    // without a position id is skipped.
    if (!wanted.isEmpty())
        for (const auto &record : std::as_const(m_records))
            if (record && record->positionId && wanted.contains(*record->positionId))
                listed.append(record);
    m_dataListOrigin = rowsOfRecords(listed);
}

void OrderListCtrl::buildDispplayList()
{
    m_isHasOneOrderNotDeleteable = false;
    Rows rows;
    // Each selected position's orders, in the order of the positions, each
    // position's in snapshot order; the table sorts them.
    QHash<QString, Rows> byPosition;
    for (const OrderModel::Ptr &row : std::as_const(m_dataListOrigin))
        byPosition[row->positionId].append(row);
    // With ids B, A and rows A1, B1, A2 the result is B1, A1, A2. A position without orders adds
    // nothing. The ids are taken to be distinct: a repeated one adds its rows again.
    for (const QString &id : std::as_const(m_arrayPositionIds))
        for (const OrderModel::Ptr &row : byPosition.value(id)) {
            rows.append(row);
            m_isHasOneOrderNotDeleteable = m_isHasOneOrderNotDeleteable || row->isNotCancelable();
        }
    showRows(rows);
}

bool OrderListCtrl::isHaveAtLeaseOneOrderListHaveOrderTypeIsLossCutInPositionWithID(const QString &positionId)
{
    // Searches the whole snapshot, not the rows, so the answer also holds for a position that is
    // not selected.
    for (const auto &record : std::as_const(m_records))
        if (record && record->positionId == positionId && leadingInt(record->orderType) == 13)
            return true;
    return false;
}

// ---- Rules ----

OrderListCtrl::Rows OrderListCtrl::legsToCancel(const Rows &selected) const
{
    return ordertable::gatherLegs(selected, dataList());
}

bool OrderListCtrl::canChange(const OrderModel &row) const
{
    return ordertable::canOrderChange(row, dataList(), false) && hasChangeWindow(row);
}

OrderModel::Ptr OrderListCtrl::rowForChange(const OrderModel::Ptr &row) const
{
    // The last shown leg of the order.
    OrderModel::Ptr last;
    // There is no early exit, as a later match replaces an earlier one: legs 1, 2, 3 listed in
    // that order give 3. Without a match the row passed in is returned.
    for (const OrderModel::Ptr &r : dataList())
        if (r->orderId == row->orderId)
            last = r;
    return last ? last : row;
}

void OrderListCtrl::disableButtonAllCloseOrders()
{
    // Cancel all: rows listed and every one cancellable.
    const bool any = listTable()->rowCount() > 0;
    // The first argument hands back the item's present state, so this call changes the cancel-all
    // item alone.
    setCancelItemsEnabled(cancelItem(0)->isEnabled(), any && !m_isHasOneOrderNotDeleteable);
}

void OrderListCtrl::updateButtons()
{
    const Rows selected = selectedRows();
    // Has to come before the branches: they read the state of cancelItem(2) back and pass it on
    // unchanged.
    disableButtonAllCloseOrders();
    // One row that cannot be cancelled blocks both cancelling and changing for the whole
    // selection; checkboxAll keeps its state.
    if (hasSelectedRowNotCancelable()) {
        setCancelEnabled(false);
        setChangeEnabled(false);
        setCancelItemsEnabled(false, cancelItem(2)->isEnabled());
        return;
    }
    if (selected.isEmpty()) {
        listTable()->checkboxAll()->setChecked(false);
        setCancelEnabled(false);
        setChangeEnabled(false);
        setCancelItemsEnabled(false, cancelItem(2)->isEnabled());
        return;
    }
    listTable()->checkboxAll()->setChecked(true);
    setCancelEnabled(true);
    setCancelItemsEnabled(true, cancelItem(2)->isEnabled());
    if (selected.size() == 1) {
        const OrderModel &row = *selected.first();
        // Here the exact text "0" bars the change, and canChange then applies the rules that look
        // at the order's other legs.
        setChangeEnabled(row.correctableFlag != u"0" && canChange(row));
    } else {
        setChangeEnabled(false);
    }
}
