#pragma once
// The change-order window's page host: the order host of the order-window
// family (OrderPageHost: the pages, the legs, the lent sub-views, the
// window's side of the page protocol) that hosts the change panels and
// answers their change protocol (BaseChangeOrderViewCtrlDelegate). It
// turns the rows of the pending order into the three legs and keeps a copy
// of each as loaded.
//
// Which leg a row fills, by its orderSubId (each row field copied as it
// is; the leg's side is the row's buySellType, its price the orderPrice):
//   1, 4, 13  first: pair, lot, type, side, open/close, expiry, prices,
//             activation price and time, cross order
//   11        first: the same without the activation price and time
//   10        second: type, side, open/close, expiry type, prices, pip distance
//   12        second: type, side, open/close, prices
//   14        second: type, side, open/close, expiry type, price, pip distance
//   15        third: type, side, open/close, trigger and trail prices, pip distance
// A row of any other sub id ends the loading: no copies, no panel. GUI thread.
#include <QList>
#include <memory>

#include "orders/change/BaseChangeOrderViewCtrlDelegate.h"
#include "orders/window/OrderPageHost.h"

struct OrderSearchDtos;

class ChangeOrderPageHost : public OrderPageHost, public BaseChangeOrderViewCtrlDelegate
{
    Q_OBJECT
public:
    using OrderRow = std::shared_ptr<const OrderSearchDtos>;

    explicit ChangeOrderPageHost(OrderWinCtrl &window);
    ~ChangeOrderPageHost() override;

    // The order's rows into fresh legs and their copies; the order type of
    // the panel that shows them (0 normal, 1 OCO, 2 IFD, 3 IFO, 5
    // time-specified), or -1 when no change panel shows the order (no rows,
    // a sub id outside the table, a streaming or unknown type).
    int loadOrderRows(const QList<OrderRow> &rows);
    // The order type of the panel that shows the rows, or -1 (as loadOrderRows).
    static int changePanelOf(const QList<OrderRow> &rows);
    // The order's opening row, wherever it stands among its rows (the rows
    // of one order come in any order): the first of sub id 1, 4, 11 or 13,
    // else the first row; null for no rows.
    static OrderRow openingRowOf(const QList<OrderRow> &rows);
    // The panel of an order by its first leg's sub id and condition: 1 by the
    // condition (1, 2, 3, 9, 14, 15, 17 normal; 10 to 12 time-specified;
    // else -1); 4 IFD, 13 IFO (10 to 12 time-specified); 11 OCO; else 4
    // (streaming, which has no change panel).
    static int convertOrderSubIdToOrderType(const OptionalText &orderSubId, const OptionalText &exeCondition);
    // Whether an order type has a change panel.
    static bool hasChangePanel(int orderType);

    // ---- BaseChangeOrderViewCtrlDelegate ----
    const InputMultiOrderDto &inputOrderDtoFirstForCheck() const override { return m_firstForCheck; }
    const InputMultiOrderDto &inputOrderDtoSecondForCheck() const override { return m_secondForCheck; }
    const InputMultiOrderDto &inputOrderDtoThirdForCheck() const override { return m_thirdForCheck; }

    // ---- The page protocol, as a change answers it ----
    // The expiry's hour and minute from the first leg's time ("h.m").
    void loadHourAndMinute() override;
    // A change has no opening parameters of a new order.
    std::shared_ptr<OpenOrderParam> getOpenOrderParam() override { return nullptr; }

protected:
    // What a host adds to the first leg from the order's opening row, after
    // the fields above (nothing here).
    virtual void copyOpeningRowExtras(InputMultiOrderDto &first, const OrderSearchDtos &row) { (void)first, (void)row; }
    std::unique_ptr<BaseOrderTypeViewCtrl> makePage(int tag) override;
    bool hasPage(int tag) const override { return hasChangePanel(tag); }

private:
    InputMultiOrderDto m_firstForCheck;
    InputMultiOrderDto m_secondForCheck;
    InputMultiOrderDto m_thirdForCheck;
};
