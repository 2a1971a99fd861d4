#pragma once
// The order table of the positions-and-orders screen (the lower half): the
// pending orders of the positions selected in the position table above,
// every leg of each, from which the user cancels the selected orders,
// cancels every listed order, or opens the change window of one order. An
// empty table while no position is selected.
//
// GUI thread (the screen's push hooks arrive there through its adapter).
#include "positions/orderlist/OrderTableController.h"
#include "positions/common/PositionListSelectionChangeDelegate.h"

class OrderListCtrl : public OrderTableController, public PositionListSelectionChangeDelegate
{
    Q_OBJECT
public:
    explicit OrderListCtrl(QWidget *parent = nullptr);

    // The cancel dialog opened from an order table of this kind is on show.
    static bool checkOrderCancelIsShowing();

    // Rebuilds the rows from the data cache's order snapshot.
    void refreshUI() override;
    // From a list of records (tests, the bench).
    void refreshWithOrders(const QList<std::shared_ptr<const OrderSearchDtos>> &orders);

    // ---- PositionListSelectionChangeDelegate ----
    void selectionDidChange(const QStringList &positionIds) override;
    bool isHaveAtLeaseOneOrderListHaveOrderTypeIsLossCutInPositionWithID(const QString &positionId) override;

    const QStringList &arrayPositionIds() const { return m_arrayPositionIds; }
    bool isHasOneOrderNotDeleteable() const { return m_isHasOneOrderNotDeleteable; }

protected:
    void awakeFromNib() override;

    QStringList defaultShownColumns() const override;
    QStringList defaultHiddenColumns() const override;
    QList<std::pair<QString, bool>> versionUpColumns() const override;
    QStringList withdrawnColumns() const override;
    Rows legsToCancel(const Rows &selected) const override;
    bool canChange(const OrderModel &row) const override;
    OrderModel::Ptr rowForChange(const OrderModel::Ptr &row) const override;
    void updateButtons() override;

private:
    void buildRowsOfSelectedPositions();
    void buildDispplayList();
    void disableButtonAllCloseOrders();

    // The last snapshot's records; rows are made of the listed ones alone.
    QList<std::shared_ptr<const OrderSearchDtos>> m_records;
    QStringList m_arrayPositionIds;
    bool m_isHasOneOrderNotDeleteable = false;
};
