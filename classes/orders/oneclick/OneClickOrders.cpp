// The one-click and close-and-reverse orders of the rate screens and the
// position list, and the path's wait for their executions.
#include "orders/oneclick/OneClickOrders.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "ui/kit/ExecutionWait.h"
#include "WebService/dto/OrderLegs.h"
#include "mainwindow/api/SessionServices.h"
#include "orders/common/OrderWindowAlerts.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "ui/dialogs/AlertDlgCtrl.h"

namespace {

constexpr int kMethodCloseAndReverse = 3333;

// What the push layer asks of the one-click path (push threads).
class OneClickReceiver : public OneClickDealPushReceiver
{
public:
    bool oneClickOrderInProgress() const override;
    bool oneClickCloseInProgress() const override;
    void staticShowDealtMessage(const push::OrderDetails &details) override;
};

// The class-level state. The flags are read on push threads; the rest is
// the GUI thread's.
struct OneClick
{
    std::atomic<bool> inFlight{false};
    std::atomic<bool> closeInProgress{false}; // the position list's own flag
    std::atomic<bool> dotenPending{false};    // a close-and-reverse order is under way
    std::atomic<QObject *> context{nullptr};
    QPointer<ExecutionWait> wait;
    QPointer<QWidget> parentWindow;
    QPointer<AlertDlgCtrl> messageBox; // deletes itself once closed
    QPointer<QObject> waitingViewCtrl;
    std::shared_ptr<OneClickReceiver> receiver = std::make_shared<OneClickReceiver>();
};

OneClick &oneClick()
{
    static OneClick s;
    return s;
}

// The GUI-thread objects of the path, made on first use and gone with the
// application object.
ExecutionWait &classWait()
{
    OneClick &s = oneClick();
    if (!s.wait) {
        auto *context = new QObject(QCoreApplication::instance());
        s.context.store(context);
        s.wait = new ExecutionWait(context);
    }
    return *s.wait;
}

// The receiver is in the registry while the path is in use.
void ensureReceiver()
{
    classWait();
    PushReceiverRegistry &r = PushReceiverRegistry::shared();
    if (r.receiver<OneClickDealPushReceiver>().get() != oneClick().receiver.get())
        r.setReceiver<OneClickDealPushReceiver>(oneClick().receiver);
}

bool OneClickReceiver::oneClickOrderInProgress() const
{
    return oneClick().inFlight.load();
}

bool OneClickReceiver::oneClickCloseInProgress() const
{
    return oneClick().closeInProgress.load() || oneClick().dotenPending.load();
}

void OneClickReceiver::staticShowDealtMessage(const push::OrderDetails &details)
{
    if (QObject *context = oneClick().context.load())
        platform::runOnMain(context, [details] { OneClickOrders::staticShowDealtMessage(details); });
}

// The waiting view controller is told (once) that its order has finished.
void tellWaitingViewCtrl()
{
    OneClick &s = oneClick();
    s.dotenPending = false;
    if (QPointer<QObject> vc = std::exchange(s.waitingViewCtrl, nullptr))
        QMetaObject::invokeMethod(vc.data(), "doAfterHaveResultOpen", Qt::DirectConnection);
}

void tell(QObject *viewCtrl)
{
    OneClick &s = oneClick();
    if (viewCtrl == s.waitingViewCtrl || !viewCtrl) {
        tellWaitingViewCtrl();
        return;
    }
    s.dotenPending = false;
    QMetaObject::invokeMethod(viewCtrl, "doAfterHaveResultOpen", Qt::DirectConnection);
}

// Closes the one-click box on show, if any, and keeps a new one: the box of
// an order dealt or accepted, with the information icon.
AlertDlgCtrl &newMessageBox(const QString &text)
{
    OneClick &s = oneClick();
    if (s.messageBox && s.messageBox->isVisible())
        s.messageBox->close();
    s.messageBox = new AlertDlgCtrl(localizedString(QStringLiteral("ORD_result_order_success_title")), text);
    s.messageBox->setImageIcon(AlertDlgCtrl::informationIcon());
    s.messageBox->setAttribute(Qt::WA_DeleteOnClose);
    return *s.messageBox;
}

// The one-click box shown modally over the parent window, then the order ends.
void showOutcome(const QString &text)
{
    newMessageBox(text).showAlertWindow(oneClick().parentWindow);
    oneClick().inFlight = false;
    tellWaitingViewCtrl();
}

bool spreadAlertOff()
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    return operation && operation->notDisplayAllowableSpreadAlert;
}

bool dealAcceptance()
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    return operation && operation->dealAcceptance;
}

// A successful reply with deal acceptance on and an order id: the execution
// from the buffer, or the wait for it.
void awaitExecution(const QString &orderId, QWidget *parentWindow)
{
    oneClick().parentWindow = parentWindow;
    if (!OneClickOrders::staticProcessGetPriceFromOrderId(orderId))
        OneClickOrders::staticStartWaittingShowPriceDlg(orderId);
}

// Sends on the class-level queue; the result reaches the GUI thread, where
// `done` runs. A request that got no reply makes the lists read the orders
// and positions again, after the result has been handed over, so that the
// outcome is handled at once, not after queries a frozen service may keep
// waiting for their time-out.
template <class Send>
void sendOnQueue(Send send, std::function<void(const NSCustomResult &, const OptionalText &)> done)
{
    QObject *context = oneClick().context.load();
    OneClickOrders::oneClickOrderQueue().async([send, done, context] {
        NSCustomResult errorMsg;
        OptionalText orderId;
        if (WebService *service = sessionServices().service())
            orderId = send(*service, errorMsg);
        platform::runOnMain(context, [done, errorMsg, orderId] { done(errorMsg, orderId); });
        if (!errorMsg.result)
            sessionServices().reloadOrdersAndPositions();
    });
}

// A plain market order on the class-level queue.
void sendMarketOrder(const InputOrderDto &dto, const QString &tag,
                     std::function<void(const NSCustomResult &, const OptionalText &)> done)
{
    // (A broken contract is reported; the service's refusal answers the order.)
    CVN_ASSERT(orderlegs::carriesOrderFields(dto), (void)0);
    sendOnQueue([dto, tag](WebService &s, NSCustomResult &e) { return s.executeNormalOrder(dto, e, tag); },
                std::move(done));
}

// The opening order of a close-and-reverse: a new market order that may
// stand beside opposite positions.
void sendCloseAndReverseOpening(const QString &symbolCode, const QString &side, const QString &quantity,
                                std::function<void(const NSCustomResult &, const OptionalText &)> done)
{
    sendMarketOrder(
        orderlegs::orderOf(orderlegs::marketLeg(symbolCode, side, quantity, QStringLiteral("1"), QStringLiteral("1"))),
        methodTag(QStringLiteral("PositionListCtrl"), QStringLiteral("oneClickOrder:")), std::move(done));
}

} // namespace

platform::SerialQueue &OneClickOrders::oneClickOrderQueue()
{
    return platform::SerialQueue::named(QStringLiteral("OneClickOrder.PlaceOrder"),
                                        platform::SerialQueue::Tasks::SessionWork);
}

const ExecutionWait &OneClickOrders::oneClickExecutionWait()
{
    return classWait();
}

bool OneClickOrders::isOneClickOrderInFlight()
{
    return oneClick().inFlight.load();
}

void OneClickOrders::setOneClickCloseInProgress(bool inProgress)
{
    oneClick().closeInProgress = inProgress;
    if (inProgress)
        platform::runOnMain([] { ensureReceiver(); });
}

bool OneClickOrders::isValidClosePipTrail(const OptionalText &trail, QWidget *parentwin)
{
    if (trail && !trail->isEmpty())
        return true;
    AlertDlgCtrl box(localizedString(QStringLiteral("ORD_OneClick_Trail_Error_title")),
                     localizedString(QStringLiteral("ORD_OneClick_Trail_Error_msg")));
    box.showAlertWindow(parentwin);
    return false;
}

void OneClickOrders::oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                 const QString &orderQuantity, const OptionalText &rate,
                                                 QWidget *parentWindow, int method)
{
    CVN_ASSERT(platform::isMainThread(), return );
    Q_UNUSED(rate)
    OneClick &s = oneClick();
    if (s.inFlight.load())
        return;
    ensureReceiver();
    s.inFlight = true;
    classWait().orderSent();

    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const auto initial = settings->orderInitial();
    const qint32 pipcrossOrder = initial ? initial->pipcrossOrder : 0;
    const QString openClose = pipcrossOrder == 2 ? QStringLiteral("3") : QStringLiteral("1");
    const QString straddle = platform::format(QStringLiteral("%d"), pipcrossOrder);
    const QString reverseSide = side == u"1" ? QStringLiteral("2") : QStringLiteral("1");
    QPointer<QWidget> parent(parentWindow);
    const auto done = [parent](const NSCustomResult &e, const OptionalText &id) {
        staticProcessAfterOrder(e, id, parent);
    };

    if (method == kMethodCloseAndReverse) {
        sendCloseAndReverseOpening(symbolCode, side, orderQuantity, done);
        return;
    }
    if (method == 3) {
        sendMarketOrder(orderlegs::orderOf(orderlegs::marketLeg(symbolCode, side, orderQuantity, openClose, straddle)),
                        methodTag(QStringLiteral("RatePanel"), QStringLiteral("oneClickOrder:")), done);
        return;
    }
    if (method < 4 || method > 8) {
        s.inFlight = false; // no order of this method
        return;
    }

    // The settlement distances of the pair. Every distance the method
    // attaches must be set: an empty one is never sent, and the box names
    // the first one missing (the trail width first).
    const auto pips = settings->getPipSettingsWithCurrencyCode(symbolCode);
    const OptionalText limit = pips ? OptionalText(pips->closePipLimit.value) : std::nullopt;
    const OptionalText stop = pips ? OptionalText(pips->closePipStoploss.value) : std::nullopt;
    const OptionalText trail = pips ? OptionalText(pips->closePipTrail.value) : std::nullopt;
    const bool needsLimit = method == 4 || method == 7 || method == 8;
    const bool needsStop = method == 5 || method == 7;
    const bool needsTrail = method == 6 || method == 8;
    const auto missing = [](const OptionalText &t) { return !t || t->isEmpty(); };
    bool refused = needsTrail && !isValidClosePipTrail(trail, parentWindow);
    if (!refused && ((needsLimit && missing(limit)) || (needsStop && missing(stop)))) {
        const QString key = needsLimit && missing(limit) ? QStringLiteral("ORDER_CloseLimit_Error_blank")
                                                         : QStringLiteral("ORDER_CloseStoploss_Error_blank");
        AlertDlgCtrl box(localizedString(QStringLiteral("ORD_OneClick_Trail_Error_title")), localizedString(key));
        box.showAlertWindow(parentWindow);
        refused = true;
    }
    if (refused) {
        s.inFlight = false;
        return;
    }

    InputMultiOrderDto first = orderlegs::marketLeg(symbolCode, side, orderQuantity, openClose, straddle);
    InputMultiOrderDto second = orderlegs::emptyLeg();
    second.side = reverseSide;
    second.openClose = QStringLiteral("2");
    second.orderExpireType = QStringLiteral("3");
    InputMultiOrderDto third = orderlegs::emptyLeg();
    const bool ifo = method == 7 || method == 8;
    first.orderSubId = ifo ? QStringLiteral("13") : QStringLiteral("4");
    second.orderSubId = ifo ? QStringLiteral("14") : QStringLiteral("10");
    if (method == 6) {
        second.orderType = QStringLiteral("9");
        second.adjPrice = trail;
    } else {
        second.orderType = method == 5 ? QStringLiteral("3") : QStringLiteral("2");
        second.pipSpread = method == 5 ? stop : limit;
    }
    if (ifo) {
        third.side = reverseSide;
        third.openClose = QStringLiteral("2");
        third.orderSubId = QStringLiteral("15");
        if (method == 7) {
            third.orderType = QStringLiteral("3");
            third.pipSpread = stop;
        } else {
            third.orderType = QStringLiteral("9");
            third.adjPrice = trail;
        }
    }
    const QString tag = methodTag(
        QStringLiteral("OrderWinCtrl"),
        QStringLiteral("oneClickOrderWithSymbolCode:andSide:withOrderQuantity:andRate:showInParentWindow:method:"));
    sendOnQueue([first, second, third, tag](
                    WebService &w, NSCustomResult &e) { return w.executeCompositOrder(first, second, third, e, tag); },
                done);
}

void OneClickOrders::oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                      const QString &orderQuantity, const OptionalText &rate,
                                                      QWidget *parentWindow, QObject *inViewCtrl, int method)
{
    CVN_ASSERT(platform::isMainThread(), return );
    Q_UNUSED(rate)
    ensureReceiver();
    OneClick &s = oneClick();
    s.waitingViewCtrl = inViewCtrl;
    classWait().orderSent();
    if (method != kMethodCloseAndReverse)
        return;
    s.dotenPending = true;
    QPointer<QWidget> parent(parentWindow);
    QPointer<QObject> viewCtrl(inViewCtrl);
    sendCloseAndReverseOpening(symbolCode, side, orderQuantity,
                               [parent, viewCtrl](const NSCustomResult &e, const OptionalText &id) {
                                   staticProcessAfterOrderDoten(e, id, parent, viewCtrl);
                               });
}

void OneClickOrders::staticProcessAfterOrder(const NSCustomResult &errorMsg, const OptionalText &orderId,
                                             QWidget *parentWindow)
{
    OneClick &s = oneClick();
    const bool deal = dealAcceptance();
    if (errorMsg.isOK()) {
        if (deal && orderId && !orderId->isEmpty())
            awaitExecution(*orderId, parentWindow);
        else
            s.inFlight = false; // nothing to show
        return;
    }
    if (!errorMsg.result) {
        s.inFlight = false; // no reply: the service client has told the user
        return;
    }
    if (*errorMsg.result == u"WCDA_ORDER_0084") {
        s.inFlight = false;
        if (!spreadAlertOff())
            orderwindow::showAllowableSpreadAlert(parentWindow);
        return;
    }
    AlertDlgCtrl box(localizedString(QStringLiteral("ORD_result_order_success_title")), textOrEmpty(errorMsg.message));
    box.showAlertWindow(parentWindow);
    s.inFlight = false;
}

void OneClickOrders::staticProcessAfterOrderDoten(const NSCustomResult &errorMsg, const OptionalText &orderId,
                                                  QWidget *parentWindow, QObject *inViewCtrl)
{
    if (errorMsg.isOK()) {
        if (dealAcceptance() && orderId && !orderId->isEmpty())
            awaitExecution(*orderId, parentWindow);
        else
            tellWaitingViewCtrl();
        return;
    }
    if (errorMsg.result && *errorMsg.result == u"WCDA_ORDER_0084") {
        tell(inViewCtrl);
        if (!spreadAlertOff())
            orderwindow::showAllowableSpreadAlert(parentWindow);
        return;
    }
    if (errorMsg.result) {
        AlertDlgCtrl box(localizedString(QStringLiteral("ORD_result_order_success_title")),
                         textOrEmpty(errorMsg.message));
        box.showAlertWindow(parentWindow);
    }
    tell(inViewCtrl);
}

bool OneClickOrders::staticProcessGetPriceFromOrderId(const QString &orderId)
{
    const std::optional<PushOrderDetail> found = classWait().takeFromBuffer(orderId);
    if (!found)
        return false;
    showOutcome(ExecutionWait::dealtMessage(*found));
    return true;
}

void OneClickOrders::staticStartWaittingShowPriceDlg(const QString &orderId)
{
    classWait().startWaitting(
        orderId, [](const PushOrderDetail &record) { showOutcome(ExecutionWait::dealtMessage(record)); },
        [] { staticTimeoutWaittingShowPriceDlg(); });
}

void OneClickOrders::staticStopWaittingShowPriceDlg()
{
    classWait().stopWaitting();
}

void OneClickOrders::staticTimeoutWaittingShowPriceDlg()
{
    // The box shows without holding up the end of the order.
    AlertDlgCtrl &box = newMessageBox(ExecutionWait::acceptedMessage());
    QPointer<AlertDlgCtrl> guard(&box);
    QPointer<QWidget> parent = oneClick().parentWindow;
    platform::runOnMain(oneClick().context.load(), [guard, parent] {
        if (guard)
            guard->showAlertWindow(parent);
    });
    tellWaitingViewCtrl();
    oneClick().inFlight = false;
}

void OneClickOrders::staticShowDealtMessage(const QList<PushOrderDetail> &records)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The one-click box shows the deal (the wait runs the outcome itself).
    classWait().showDealtMessage(records);
}
