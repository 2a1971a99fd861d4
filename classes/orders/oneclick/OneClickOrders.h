#pragma once
// The one-click and close-and-reverse orders of the rate screens and the
// position list: market orders that open no window. They go one at a time
// through the process-wide queue "OneClickOrder.PlaceOrder" and report over
// the calling screen's window; with deal acceptance on, the path's one
// execution wait (shared by both kinds) looks for the execution.
//
// One object for the process, made on first use: its flags (read on push
// threads through its receiver, OneClickDealPushReceiver, registered on
// first use), its wait and its boxes (GUI thread). The operations are class
// operations, run on the GUI thread unless one says otherwise.
#include <QList>
#include <QObject>

#include "WebService/NSCustomResult.h"
#include "platform/SerialQueue.h"
#include "platform/Types.h"
#include "push/records/PushOrderDetail.h"

class ExecutionWait;
class QWidget;

class OneClickOrders
{
public:
    // A market order of the pair (side "1" buy, "2" sell) by one click on a
    // rate screen, with the settlement orders of the method attached at the
    // pair's pip settings: 3 none, 4 limit, 5 stop, 6 trail, 7 limit and
    // stop, 8 limit and trail. Ignored while another one-click order is in
    // flight; the rate is not used. The outcome shows over the parent window.
    static void oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                            const QString &orderQuantity, const OptionalText &rate,
                                            QWidget *parentWindow, int method);
    // The opening order of a close-and-reverse (method 3333) after the
    // position list has closed the position. The view controller is told
    // when the order has finished, whatever its outcome: its invokable
    // "doAfterHaveResultOpen" is called on the GUI thread.
    static void oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                 const QString &orderQuantity, const OptionalText &rate,
                                                 QWidget *parentWindow, QObject *inViewCtrl, int method);
    // True when the text is present and not empty; otherwise the trail error
    // box over the window.
    static bool isValidClosePipTrail(const OptionalText &trail, QWidget *parentwin);
    // Results on the GUI thread.
    static void staticProcessAfterOrder(const NSCustomResult &errorMsg, const OptionalText &orderId,
                                        QWidget *parentWindow);
    static void staticProcessAfterOrderDoten(const NSCustomResult &errorMsg, const OptionalText &orderId,
                                             QWidget *parentWindow, QObject *inViewCtrl);
    // The path's execution wait.
    static bool staticProcessGetPriceFromOrderId(const QString &orderId);
    static void staticStartWaittingShowPriceDlg(const QString &orderId);
    static void staticStopWaittingShowPriceDlg();
    static void staticTimeoutWaittingShowPriceDlg();
    // The records of an order push while a one-click order is in flight (GUI thread).
    static void staticShowDealtMessage(const QList<PushOrderDetail> &records);
    // A one-click order is being sent or awaited. Any thread.
    static bool isOneClickOrderInFlight();
    // The position list's own one-click flag (its one-click settlement):
    // executions reach the path's wait while it is set. Any thread.
    static void setOneClickCloseInProgress(bool inProgress);
    // The queue and the wait (tests and diagnostics look at them).
    static platform::SerialQueue &oneClickOrderQueue();
    static const ExecutionWait &oneClickExecutionWait();

private:
    OneClickOrders() = delete;
};
