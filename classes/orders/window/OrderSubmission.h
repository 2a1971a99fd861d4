#pragma once
// The road of one order through an order window: the Order click (or the
// streaming page's price click), the page's checks, the confirmation
// dialog, the service call on the window's serial queue "Order.PlaceOrder",
// the result on the GUI thread, and the wait for a market order's execution
// (the window's ExecutionWait).
//
// While an order is under way the window is busy: a second Order and the
// close button are ignored, and it is hidden unless the keep-open box is
// ticked. A window never stays busy: every outcome ends it. An order
// request is never sent twice; one that got no reply makes the lists read
// the orders and positions again, and the window says nothing of its fate
// (the service client has reported the failure).
//
// The window owns one and is the only one to call it. GUI thread, except
// doExecuteOrder (on the queue).
#include <QObject>
#include <QPointer>
#include <memory>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/InputOrderDto.h"
#include "platform/SerialQueue.h"
#include "push/records/PushOrderDetail.h"
#include "ui/dialogs/AlertDlgCtrl.h"

class BaseOrderTypeViewCtrl;
class ExecutionWait;
class OrderConfirmDlg;
class OrderWinCtrl;

class OrderSubmission : public QObject
{
    Q_OBJECT
public:
    explicit OrderSubmission(OrderWinCtrl &window);
    ~OrderSubmission() override;

    // ---- The order ----
    // The Order click (also a flash area's and the streaming page's price click).
    void makeLeftViewFlash();
    void getInfoOrdConfirmDlg();
    // The page's confirmation, modal over the window (with the title given,
    // else its own); its Order tells the window (orderProcessing) before the
    // run ends. True when it ended with Order, false with Back or closed.
    bool runConfirmation(const QString &title);
    // Sends the order (Order in the confirmation dialog, or at once).
    void orderProcessing();
    void clickBackOrderConfirm();

    // What one order sends, taken on the GUI thread when it is queued.
    struct OrderRequest
    {
        int orderType = 0; // the page's
        // The window's class, the first half of the request's screen tag.
        QString screenClass = QStringLiteral("OrderWinCtrl");
        // Three legs with the composite operation, else the first leg alone.
        bool composite = false;
        InputMultiOrderDto first;
        InputMultiOrderDto second;
        InputMultiOrderDto third;
    };
    OrderRequest orderRequest() const;
    // Whether the page's order goes out as a composite order: OCO, IFD and
    // IFO always, the streaming and time-specified pages when their
    // settlement legs are on, the normal page never.
    static bool isCompositeRequest(const BaseOrderTypeViewCtrl *page);
    // Runs on the queue: the service call; fills the envelope and answers the
    // order id (nothing without one).
    static OptionalText doExecuteOrder(const OrderRequest &request, NSCustomResult &errorMsg);
    static InputOrderDto convertInputMultiOrderDto(const InputMultiOrderDto &dto);

    // ---- The result (GUI thread) ----
    void processAfterOrder(const NSCustomResult &errorMsg, const OptionalText &orderId);
    // The result box and the window's fate: 0 and -1 a refusal (the window
    // comes back), 1 a success (the window closes unless kept open).
    void orderConfirmResultMsg(int code, const QString &contentMsg);
    // A refusal's box, after which the window closes (nothing is left to
    // send: the order is gone).
    void refusalThenClose(const QString &contentMsg);
    // The result of the order in its box (run modally over the window; it
    // returns once the box has closed): a success (dealt or accepted) with
    // the information icon, a refusal with the warning icon.
    void showResultBox(const QString &text, bool success);

    // ---- The execution wait ----
    bool processGetPriceFromOrderId(const QString &orderId);
    void showDealOnMainThread(int resultType, const QString &msg);
    // The records of an order push (the window's push adapter brings them).
    void showDealtMessage(const QList<PushOrderDetail> &records);

    // ---- State ----
    ExecutionWait &executionWait() const { return *m_executionWait; }
    OrderConfirmDlg *orderConfirmDlg() const { return m_orderConfirmDlg.get(); }
    AlertDlgCtrl *alertCtrl() const { return m_alertCtrl; }
    // The first leg's condition as a number, taken at the Order click.
    int executionValue1() const { return m_executionValue1; }
    // The deal-acceptance setting, read anew for each result.
    bool dealMsg() const { return m_dealMsg; }
    platform::SerialQueue &placeOrderQueue() { return m_placeOrderQueue; }

private:
    // Ends the busy state and refreshes the header with the latest rate.
    void endBusy();
    // The order waits for its execution (market by page and condition).
    bool isMarketOrderOfPage() const;
    void finishQuietly();

    OrderWinCtrl &m_window;
    std::unique_ptr<OrderConfirmDlg> m_orderConfirmDlg;
    QPointer<AlertDlgCtrl> m_alertCtrl;
    ExecutionWait *m_executionWait = nullptr;
    int m_executionValue1 = 0;
    bool m_dealMsg = false;
    // The queue last: its destructor waits for a running order call, which
    // hands its result over only while the submission is there.
    platform::SerialQueue m_placeOrderQueue{QStringLiteral("Order.PlaceOrder"),
                                            platform::SerialQueue::Tasks::SessionWork};
};
