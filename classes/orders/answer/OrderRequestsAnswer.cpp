// The order area's answer of the order family (OrderWinCtrl::orderRequestsAnswer):
// it opens the new-order, repeat-order and change windows and places the
// one-click orders, so it stands above all of them.
#include <memory>

#include "core/OpenOrderParam.h"
#include "mainwindow/api/OrderRequests.h"
#include "orders/change/ChangeOrderDispatcher.h"
#include "orders/oneclick/OneClickOrders.h"
#include "orders/repeat/RepeatDesignatedOrderWinCtrl.h"
#include "orders/window/OrderWinCtrl.h"

namespace {

// The order windows' answer of the order family.
class OrderWindowsAnswer final : public OrderRequests
{
public:
    void showOpenOrder(const OpenOrderParam &param, QWidget *target) override
    {
        // The caller's param is copied into a new shared object, so the window can hold it after
        // this call returns and the caller may pass a temporary.
        OrderWinCtrl::showOpenOrder(std::make_shared<OpenOrderParam>(param), target);
    }
    void showRepeatDesignatedOrder(const OpenOrderParam &param, QWidget *target) override
    {
        RepeatDesignatedOrderWinCtrl::showOpenOrder(std::make_shared<OpenOrderParam>(param), target);
    }
    bool canShowRepeatDesignatedOrder() const override { return true; }
    void oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side, const QString &orderQuantity,
                                     const OptionalText &rate, QWidget *parentWindow, int method) override
    {
        OneClickOrders::oneClickOrderWithSymbolCode(symbolCode, side, orderQuantity, rate, parentWindow, method);
    }
    void oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side, const QString &orderQuantity,
                                          const OptionalText &rate, QWidget *parentWindow, QObject *inViewCtrl,
                                          int method) override
    {
        OneClickOrders::oneClickDotenOrderWithSymbolCode(symbolCode, side, orderQuantity, rate, parentWindow,
                                                         inViewCtrl, method);
    }
    bool isOneClickOrderInFlight() override { return OneClickOrders::isOneClickOrderInFlight(); }
    void setOneClickCloseInProgress(bool inProgress) override
    {
        OneClickOrders::setOneClickCloseInProgress(inProgress);
    }
    // The leading :: in the body picks the dispatcher's free function; without it the name would
    // find this method, which takes the same arguments, and recurse without end.
    void openChangeOrderDialog(const OrderSearchDtos &order, QWidget *target, bool contentChanged) override
    {
        ::openChangeOrderDialog(order, target, contentChanged);
    }
    bool canOpenChangeOrderDialog(const OrderSearchDtos &order) const override
    {
        // Tests kind and panel, not presence: a settlement row (orderDiv 2) whose order has left
        // the cache still gets true, and opening it then ends in the box saying the order is gone.
        return ::canOpenChangeOrderDialog(order);
    }
};

} // namespace

OrderRequests &OrderWinCtrl::orderRequestsAnswer()
{
    // Both factories are registered before the reference is handed out, so no caller gets it
    // without them. This runs on each call, while the object below is built once.
    registerOrderDialogFactory();
    RepeatDesignatedOrderWinCtrl::registerOrderDialogFactory();
    // Has no fields, so callers sharing the one instance share no state through it.
    static OrderWindowsAnswer answer;
    return answer;
}
