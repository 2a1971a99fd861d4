#pragma once
// The order family: what the window areas ask of the order windows (the
// orders area answers). The base answers nothing: no window opens, no order
// goes out, none is in flight; a request that would open something is a
// fault there (CVN_UNANSWERED). GUI thread unless a request says otherwise.
#include <QString>
#include "core/OpenOrderParam.h"
#include "mainwindow/api/RequestFamily.h"
#include "platform/Types.h"

class QObject;
class QWidget;
struct OrderSearchDtos;

class OrderRequests
{
public:
    virtual ~OrderRequests() = default;

    // A new-order window with the parameters, over the target; with 3 open,
    // the limit alert over the target instead.
    virtual void showOpenOrder(const OpenOrderParam &param, QWidget *target)
    {
        (void)param, (void)target;
        CVN_UNANSWERED("showOpenOrder");
    }
    // The repeat-order window with the parameters, over the target, and
    // whether there is one (the controls that open it follow it).
    virtual void showRepeatDesignatedOrder(const OpenOrderParam &param, QWidget *target)
    {
        (void)param, (void)target;
        CVN_UNANSWERED("showRepeatDesignatedOrder");
    }
    virtual bool canShowRepeatDesignatedOrder() const { return false; }
    // A one-click market order of the pair (side "1" buy, "2" sell, the
    // lot, the price shown) with the settlement orders of the method (3
    // plain, 4 to 8 with limit, stop loss, trail, limit and stop loss, limit
    // and trail at the pair's pip settings); the outcome shows over the
    // parent window. Ignored while another one-click order is in flight.
    virtual void oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                             const QString &orderQuantity, const OptionalText &rate,
                                             QWidget *parentWindow, int method)
    {
        (void)symbolCode, (void)side, (void)orderQuantity, (void)rate, (void)parentWindow, (void)method;
        CVN_UNANSWERED("oneClickOrderWithSymbolCode");
    }
    // The opening order of a close-and-reverse (method 3333) once the
    // position list has closed the position; the same queue and outcome
    // boxes as a one-click order. The view controller's invokable
    // "doAfterHaveResultOpen" is called on the GUI thread when the order has
    // finished, whatever its outcome.
    virtual void oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                  const QString &orderQuantity, const OptionalText &rate,
                                                  QWidget *parentWindow, QObject *inViewCtrl, int method)
    {
        (void)symbolCode, (void)side, (void)orderQuantity, (void)rate, (void)parentWindow, (void)inViewCtrl,
            (void)method;
        CVN_UNANSWERED("oneClickDotenOrderWithSymbolCode");
    }
    // A one-click order is being sent or awaited. Any thread.
    virtual bool isOneClickOrderInFlight() { return false; }
    // The position list's one-click settlement or close-and-reverse is under
    // way (from the click until it has ended): while it is, the push layer
    // also hands every execution to the one-click path, which reports the
    // reverse order's deal.
    virtual void setOneClickCloseInProgress(bool inProgress) { (void)inProgress; }
    // The change window of a pending order (one row of it, as a list or a
    // chart shows it), over the target: the change-settlement window for a
    // settlement order, the repeat-order change window for a repeat order,
    // the change-order window for the others; refused with the box
    // "ORDER_ISSHOWING_MESSAGE" while a window of a conflicting kind is
    // open. contentChanged: the row carries a change the user made already
    // (an order icon dragged to a new price), so the window counts the order
    // as changed from the start.
    virtual void openChangeOrderDialog(const OrderSearchDtos &order, QWidget *target, bool contentChanged)
    {
        (void)order, (void)target, (void)contentChanged;
        CVN_UNANSWERED("openChangeOrderDialog");
    }
    void openChangeOrderDialogForOrder(const OrderSearchDtos &order, QWidget *target)
    {
        openChangeOrderDialog(order, target, false);
    }
    // There is a change window for the order's kind (the Change controls
    // follow it).
    virtual bool canOpenChangeOrderDialog(const OrderSearchDtos &order) const
    {
        (void)order;
        return false;
    }
};

OrderRequests &orderRequests();
// The orders area's answer (nullptr: the base again). The application
// delegate installs it while the service client lives.
void setOrderRequests(OrderRequests *answer);
