// The road of one order through the order window: the Order click, the
// confirmation dialog, the service call on the window's queue, the result,
// and the wait for a market order's execution.
#include "orders/OrderWinCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "orders/CurrencyPairAndLotNumberViewCtrl.h"
#include "ui/kit/ExecutionWait.h"
#include "orders/OrderLegs.h"
#include "orders/OrderTypePages.h"
#include "orders/OrderWindowColors.h"
#include "mainwindow/api/SessionServices.h"
#include "orders/OrderWindowAlerts.h"
#include "platform/MainThread.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// With no operation settings stored yet, the answer is false, so a market order then ends without
// announcing its execution.
bool dealAcceptanceNow()
{
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    return op && op->dealAcceptance;
}

// Missing settings read as "not turned off", so the spread alert still shows.
bool spreadAlertOff()
{
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    return op && op->notDisplayAllowableSpreadAlert;
}

} // namespace

// ---------------------------------------------------------------- Order

void OrderWinCtrl::makeLeftViewFlash()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page)
        return;
    // Two clicks in a row must not send two orders. For every page but streaming the flag is
    // tested and set here, so the second click returns before it validates or saves anything. The
    // streaming page has already set the flag, and testing it here would stop its own order.
    if (page->orderType() != OrderTypePages::kStreaming) {
        // The streaming page sets the busy flag itself before it calls.
        m_btnOrder->setFocus();
        if (m_isBusyToOrder)
            return;
        m_isBusyToOrder = true;
    }
    // The busy flag is already set at this point, so a refused input has to leave through
    // endBusy(), or the next click would be ignored.
    if (!page->isValidateInputMultiOrderDto()) {
        endBusy();
        return;
    }
    // Saving comes before the read below: the first leg's order type is taken from the legs as
    // just saved. It is kept because isMarketOrderOfPage() needs it once the reply is in.
    page->saveInputMultiOrderDto();
    m_executionValue1 = leadingInt(m_inputOrderDtoFirst.orderType);
    getInfoOrdConfirmDlg();
}

void OrderWinCtrl::mouseLeftClick()
{
    makeLeftViewFlash();
}

// Without the confirmation box ticked the order goes out at once. With it, the modal call returns
// when the dialog is done, and only a cancel clears the busy flag here; for a confirmed order the
// flag stays set until its result is handled.
void OrderWinCtrl::getInfoOrdConfirmDlg()
{
    if (!m_confirmScreen->isChecked()) {
        orderProcessing();
        return;
    }
    m_orderConfirmDlg = OrderConfirmDlg::withRows(m_currentOrderTypeViewCtrl->returnOrderConfirmDlg());
    OrderConfirmDlg *dlg = m_orderConfirmDlg.get();
    dlg->setOrderConfirmDelegate(this);
    dlg->reLocateWindow(frameGeometry(), dlg->window());
    dlg->showModalWindowWithParentWindow(this);
    // Back, or the dialog closed any other way.
    if (dlg->isCancelClick())
        endBusy();
}

void OrderWinCtrl::clickBackOrderConfirm()
{
    if (m_confirmScreen->isChecked())
        m_btnOrder->resetLastClick();
}

// Gathers all the sending needs into one value on the GUI thread, so the task on the queue reads
// neither the page nor the window's legs, which may change meanwhile.
OrderWinCtrl::OrderRequest OrderWinCtrl::orderRequest() const
{
    OrderRequest r;
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    r.orderType = page ? page->orderType() : OrderTypePages::kNormal;
    r.composite = sendsCompositeOrder();
    r.first = m_inputOrderDtoFirst;
    r.second = m_inputOrderDtoSecond;
    // An OCO or IFD order has two legs: a third an earlier page left is not sent.
    r.third = r.orderType == OrderTypePages::kOco || r.orderType == OrderTypePages::kIfDone ? orderlegs::emptyLeg()
                                                                                          : m_inputOrderDtoThird;
    return r;
}

// OCO, IFD and IFO orders have several legs by nature. A streaming or time-specified order has
// them only when its page says so, and a page that is no OrderTypePageSending counts as a single
// order.
bool OrderWinCtrl::sendsCompositeOrder() const
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page)
        return false;
    switch (page->orderType()) {
    case OrderTypePages::kOco:
    case OrderTypePages::kIfDone:
    case OrderTypePages::kIfOco: return true;
    case OrderTypePages::kStreaming:
    case OrderTypePages::kTimeSpecify:
        if (auto *sending = dynamic_cast<OrderTypePageSending *>(page))
            return sending->isCompositeOrder();
        return false;
    default: return false;
    }
}

// Runs on the GUI thread up to the queueing. The order of steps matters: the window is put away,
// the execution buffer is started, the time is checked, and only then are the legs copied and
// sent.
void OrderWinCtrl::orderProcessing()
{
    if (m_confirmScreen->isChecked())
        m_btnOrder->resetLastClick();
    if (!m_remainOrder->isChecked()) {
        // Hidden, not closed, while the order is under way.
        if (isChildOfParent())
            attachToParent(false);
        hide();
    }
    // Executions are buffered from now on.
    m_executionWait->orderSent();

    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    // Asked again at the last moment because the chosen time may have passed while the
    // confirmation dialog stood open. On refusal, code 0 shows the reason and brings back a window
    // hidden above, and nothing is queued.
    if (page && page->orderType() == OrderTypePages::kTimeSpecify) {
        QString error;
        auto *sending = dynamic_cast<OrderTypePageSending *>(page);
        if (sending && !sending->isTimeSpecified(error)) {
            orderConfirmResultMsg(0, error);
            endBusy();
            return;
        }
    }
    const OrderRequest request = orderRequest();
    QObject *context = this;
    // The service call runs on the queue so the window keeps responding. Its result goes back to
    // the main thread, because processAfterOrder() works on widgets.
    m_placeOrderQueue.async([request, context] {
        NSCustomResult errorMsg;
        const OptionalText orderId = doExecuteOrder(request, errorMsg);
        // No reply: whether the order went through is unknown. It is never
        // sent again; the lists read the orders and positions once more.
        if (!errorMsg.result)
            sessionServices().reloadOrdersAndPositions();
        platform::runOnMain(context, [context, errorMsg, orderId] {
            static_cast<OrderWinCtrl *>(context)->processAfterOrder(errorMsg, orderId);
        });
    });
}

// Works from the request alone and touches no window state, as it runs on the order queue. Without
// a service client nothing is sent, and errorMsg stays as the caller made it.
OptionalText OrderWinCtrl::doExecuteOrder(const OrderRequest &request, NSCustomResult &errorMsg)
{
    WebService *service = sessionServices().service();
    if (!service)
        return std::nullopt;
    const QString tag = methodTag(QStringLiteral("OrderWinCtrl"), QStringLiteral("doExecuteOrder:"));
    // The page type decides first: normal is always single, and OCO, IFD and IFO are always
    // composite. Other types follow the request's flag, so a time-specified order with composite
    // true sends all three legs, and with false only the first, converted to a plain order.
    const bool composite = request.orderType == OrderTypePages::kNormal ? false
        : request.orderType == OrderTypePages::kOco || request.orderType == OrderTypePages::kIfDone
            || request.orderType == OrderTypePages::kIfOco
        ? true
        : request.composite;
    if (composite)
        return service->executeCompositOrder(request.first, request.second, request.third, errorMsg, tag);
    return service->executeNormalOrder(convertInputMultiOrderDto(request.first), errorMsg, tag);
}

InputOrderDto OrderWinCtrl::convertInputMultiOrderDto(const InputMultiOrderDto &dto)
{
    return orderlegs::orderOf(dto);
}

// ---------------------------------------------------------------- the result

bool OrderWinCtrl::isMarketOrderOfPage() const
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page)
        return false;
    // Normal and time-specified pages are judged by the condition cell selected now, where tag 1
    // is market. IFD and IFO go by the first leg's type saved at the click, and streaming is
    // always market. OCO falls to the default and is never treated as market.
    switch (page->orderType()) {
    case OrderTypePages::kNormal:
    case OrderTypePages::kTimeSpecify:
        return page->radioExecutionCondition() && page->radioExecutionCondition()->selectedTag() == 1;
    case OrderTypePages::kIfDone:
    case OrderTypePages::kIfOco: return m_executionValue1 == 1;
    case OrderTypePages::kStreaming: return true;
    default: return false;
    }
}

// Sorts the reply into accepted, unanswered and refused. Accepted orders return from inside the
// first branch; the other two share the endBusy() at the end.
void OrderWinCtrl::processAfterOrder(const NSCustomResult &errorMsg, const OptionalText &orderId)
{
    m_executionWait->replyWithoutWait();
    // Read when the reply arrives, so a setting changed while the order was under way already
    // counts.
    m_dealMsg = dealAcceptanceNow();
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    const bool streaming = page && page->orderType() == OrderTypePages::kStreaming;

    if (errorMsg.isOK()) {
        if (isMarketOrderOfPage()) {
            if (!m_dealMsg) {
                finishQuietly();
            } else if (orderId && !orderId->isEmpty()) {
                // The buffer is searched first, as the execution may have come in before this
                // reply; waiting straight away would miss it. If it is not there, the wait ends in
                // one of two callbacks: the execution's message, or the plain success text when
                // none comes in time.
                if (!processGetPriceFromOrderId(*orderId)) {
                    m_executionWait->startWaitting(
                        *orderId,
                        [this](const PushOrderDetail &record) {
                            showDealOnMainThread(1, ExecutionWait::dealtMessage(record));
                        },
                        [this] { showDealOnMainThread(1, localizedString(QStringLiteral("RESULT_ORDER_SUCCESSFUL"))); });
                }
            } else {
                // Accepted without an order id: no execution can be looked
                // for, so it ends as one that did not come in time.
                showDealOnMainThread(1, localizedString(QStringLiteral("RESULT_ORDER_SUCCESSFUL")));
            }
            // While an execution is awaited the busy flag stays set, so no further order can start
            // from this window. showDealOnMainThread() clears it.
            return;
        }
        // A limit or stop order may execute much later, so its acceptance is reported and no
        // execution is waited for.
        if (m_dealMsg) {
            orderConfirmResultMsg(1, ExecutionWait::acceptedMessage());
            m_isBusyToOrder = false;
        } else {
            finishQuietly();
        }
        return;
    }

    if (!errorMsg.result) {
        // No reply: the service client has shown its error; the window says
        // nothing of the order's fate and comes back.
        const bool wasHidden = streaming || !m_remainOrder->isChecked();
        // Only a window that was put away is reshown, and not when isSDI() holds; the calls below
        // bring it to the front in either case.
        if (wasHidden && !isSDI())
            reshow();
        show();
        raise();
        // For a streaming order this code leads to the spread alert in place of the result box.
        // The window comes back even when the user has turned the alert off.
        activateWindow();
    } else if (streaming && *errorMsg.result == u"WCDA_ORDER_0084") {
        if (!isSDI())
            reshow();
        show();
        raise();
        activateWindow();
        if (!spreadAlertOff())
            orderwindow::showAllowableSpreadAlert(this);
    } else {
        orderConfirmResultMsg(-1, textOrEmpty(errorMsg.message));
    }
    endBusy();
}

// Ends an accepted order with no message. A window that is to remain comes to the front and has
// its rate refreshed; otherwise it closes, and only the flag needs clearing.
void OrderWinCtrl::finishQuietly()
{
    if (m_remainOrder->isChecked()) {
        show();
        raise();
        activateWindow();
        endBusy();
    } else {
        m_isBusyToOrder = false;
        close();
    }
}

// Sends the last rate through updateRate() again, because refreshUI() takes the busy flag as its
// argument and would otherwise learn of the change only at the next rate. Before the first rate
// only the flag changes.
void OrderWinCtrl::endBusy()
{
    m_isBusyToOrder = false;
    updateRate(m_currentRate);
}

// The box is shown without blocking and deletes itself on closing, so it must be created on the
// heap.
void OrderWinCtrl::showResultBox(const QString &text, bool success)
{
    auto *box = new AlertDlgCtrl(localizedString(QStringLiteral("ORD_result_order_success_title")), text);
    if (success)
        box->setImageIcon(AlertDlgCtrl::informationIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_alertCtrl = box;
    box->showAlertWindow(this);
}

// Code 1 is success: the window comes to the front, or closes if it is not to remain. Codes 0 and
// -1 are failures: the window returns so the input can be corrected. Any other code only closes an
// earlier box.
void OrderWinCtrl::orderConfirmResultMsg(int code, const QString &contentMsg)
{
    if (m_alertCtrl && m_alertCtrl->isVisible())
        m_alertCtrl->close();
    if (code == 0 || code == -1) {
        showResultBox(contentMsg, false);
        // Matches the hiding in orderProcessing(), which happens only with the remain box
        // unticked.
        if (!m_remainOrder->isChecked() && !isSDI())
            reshow();
        show();
        raise();
        activateWindow();
    } else if (code == 1) {
        showResultBox(contentMsg, true);
        if (m_remainOrder->isChecked()) {
            show();
            raise();
            activateWindow();
        } else {
            close();
        }
    }
}

// Does nothing while an order is under way, so this click cannot close a window that still awaits
// its result.
void OrderWinCtrl::makeRightViewFlash()
{
    if (m_isBusyToOrder)
        return;
    close();
}

void OrderWinCtrl::clickRemainOrder()
{
    m_remainOrder->setFocus();
}

void OrderWinCtrl::clickConfirmOrder()
{
    updateOrderButton();
    m_confirmScreen->setFocus();
}

void OrderWinCtrl::updateOrderButton()
{
    if (!m_btnOrder)
        return;
    orderwindow::paintButton(m_btnOrder, ColorDataBases::darkColorTheme(), ColorDataBases::colorString());
    m_btnOrder->setText(localizedString(m_confirmScreen->isChecked() ? QStringLiteral("Order_Button_In_Confirm_State")
                                                                     : QStringLiteral("ORD_Order")));
    changeToolTip();
}

void OrderWinCtrl::updateRate(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    if (!rate)
        return;
    // Stored before the checks below, so endBusy() has the latest rate to replay even if the page
    // is not ready or shows another pair.
    m_currentRate = rate;
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    CurrencyPairAndLotNumberViewCtrl *pair = page ? page->currencyPairAndLotNumberViewCtrl() : nullptr;
    if (!pair || !pair->popupCurrencyPair() || !m_statisticViewController)
        return;
    // With "USD/JPY" arriving while the list shows "EUR/JPY", the rate is kept but nothing is
    // redrawn.
    if (textOrEmpty(rate->currpairText) == pair->popupCurrencyPair()->currentText())
        m_statisticViewController->refreshUI(m_isBusyToOrder);
}

void OrderWinCtrl::onRateUpdated(const push::RateRow &rate)
{
    updateRate(rate);
}

// ---------------------------------------------------------------- the execution

bool OrderWinCtrl::processGetPriceFromOrderId(const QString &orderId)
{
    // True means the execution was found and shown, so the caller must not start a wait for it.
    const std::optional<PushOrderDetail> found = m_executionWait->takeFromBuffer(orderId);
    if (!found)
        return false;
    showDealOnMainThread(1, ExecutionWait::dealtMessage(*found));
    return true;
}

// Common end of an announced market order, whether the execution was buffered, came during the
// wait or did not come in time. It also releases the busy flag and the button, which the waiting
// path left as they were.
void OrderWinCtrl::showDealOnMainThread(int resultType, const QString &msg)
{
    orderConfirmResultMsg(resultType, msg);
    m_isBusyToOrder = false;
    m_btnOrder->resetStatus();
    updateRate(m_currentRate);
}

void OrderWinCtrl::showDealtMessage(const push::OrderDetails &details)
{
    m_executionWait->showDealtMessage(details);
}
