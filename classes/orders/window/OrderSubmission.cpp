// The road of one order through the order window: the Order click, the
// confirmation dialog, the service call on the window's queue, the result,
// and the wait for a market order's execution.
#include "orders/window/OrderSubmission.h"

#include <QCheckBox>
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "ui/kit/ExecutionWait.h"
#include "WebService/dto/OrderLegs.h"
#include "orders/window/OrderPageHost.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/window/OrderWinCtrl.h"
#include "orders/common/OrderWindowAlerts.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "orders/pages/TimedOrderTypeViewCtrl.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

bool dealAcceptanceNow()
{
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    return op && op->dealAcceptance;
}

bool spreadAlertOff()
{
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    return op && op->notDisplayAllowableSpreadAlert;
}

} // namespace

OrderSubmission::OrderSubmission(OrderWinCtrl &window)
    : m_window(window)
{
    m_executionWait = new ExecutionWait(this);
}

OrderSubmission::~OrderSubmission() = default;

// ---------------------------------------------------------------- Order

void OrderSubmission::makeLeftViewFlash()
{
    BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    if (!page)
        return;
    if (page->orderType() != OrderTypePages::kStreaming) {
        // The streaming page sets the busy flag itself before it calls.
        m_window.controls().btnOrder->setFocus();
        if (m_window.isBusyToOrder())
            return;
        m_window.setIsBusyToOrder(true);
    }
    if (!page->isValidateInputMultiOrderDto()) {
        endBusy();
        return;
    }
    page->saveInputMultiOrderDto();
    m_executionValue1 = leadingInt(m_window.pageHost().inputOrderDtoFirst().orderType);
    getInfoOrdConfirmDlg();
}

void OrderSubmission::getInfoOrdConfirmDlg()
{
    if (!m_window.controls().confirmScreen->isChecked()) {
        orderProcessing();
        return;
    }
    // Back, or the dialog closed any other way.
    if (!runConfirmation(QString()))
        endBusy();
}

bool OrderSubmission::runConfirmation(const QString &title)
{
    m_orderConfirmDlg = OrderConfirmDlg::withRows(m_window.currentOrderTypeViewCtrl()->returnOrderConfirmDlg());
    OrderConfirmDlg *dlg = m_orderConfirmDlg.get();
    dlg->setOrderConfirmDelegate(&m_window);
    if (!title.isEmpty())
        dlg->window()->setWindowTitle(title);
    dlg->reLocateWindow(m_window.frameGeometry(), dlg->window());
    dlg->showModalWindowWithParentWindow(&m_window);
    return !dlg->isCancelClick();
}

void OrderSubmission::clickBackOrderConfirm()
{
    if (m_window.controls().confirmScreen->isChecked())
        m_window.controls().btnOrder->resetLastClick();
}

OrderSubmission::OrderRequest OrderSubmission::orderRequest() const
{
    OrderRequest r;
    BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    OrderPageHost &host = m_window.pageHost();
    r.orderType = page ? page->orderType() : OrderTypePages::kNormal;
    r.screenClass = QString::fromLatin1(m_window.metaObject()->className());
    r.composite = isCompositeRequest(page);
    r.first = host.inputOrderDtoFirst();
    r.second = host.inputOrderDtoSecond();
    // An OCO or IFD order has two legs: a third an earlier page left is not sent.
    r.third = r.orderType == OrderTypePages::kOco || r.orderType == OrderTypePages::kIfDone ? orderlegs::emptyLeg()
                                                                                            : host.inputOrderDtoThird();
    return r;
}

bool OrderSubmission::isCompositeRequest(const BaseOrderTypeViewCtrl *page)
{
    if (!page)
        return false;
    switch (page->orderType()) {
    case OrderTypePages::kOco:
    case OrderTypePages::kIfDone:
    case OrderTypePages::kIfOco:
        return true;
    case OrderTypePages::kStreaming:
        if (const auto *streaming = dynamic_cast<const StreamingOrderTypeViewCtrl *>(page))
            return streaming->isCompositeOrder();
        return false;
    case OrderTypePages::kTimeSpecify:
        if (const auto *timed = dynamic_cast<const TimeSpecifyOrderTypeViewCtrl *>(page))
            return timed->isCompositOrder();
        return false;
    default:
        return false;
    }
}

void OrderSubmission::orderProcessing()
{
    const OrderWinCtrl::Controls &ui = m_window.controls();
    if (ui.confirmScreen->isChecked())
        ui.btnOrder->resetLastClick();
    // Hidden, not closed, while the order is under way.
    if (!ui.remainOrder->isChecked())
        m_window.orderOut();
    // Executions are buffered from now on.
    m_executionWait->orderSent();

    BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    if (auto *timed = dynamic_cast<TimeSpecifyOrderTypeViewCtrl *>(page)) {
        QString error;
        if (!timed->isTimeSpecified(error)) {
            orderConfirmResultMsg(0, error);
            endBusy();
            return;
        }
    }
    const OrderRequest request = orderRequest();
    // The page has checked its input and filled the legs. (A broken contract
    // is reported; the service's refusal answers the order.)
    CVN_ASSERT(orderlegs::carriesOrderFields(orderlegs::orderOf(request.first)), (void)0);
    // The answer is handled on the main thread while the submission is
    // there (it is the call's context: gone, the call does not run).
    OrderSubmission *const submission = this;
    m_placeOrderQueue.async([request, submission] {
        NSCustomResult errorMsg;
        const OptionalText orderId = doExecuteOrder(request, errorMsg);
        platform::runOnMain(submission,
                            [submission, errorMsg, orderId] { submission->processAfterOrder(errorMsg, orderId); });
        // No reply: whether the order went through is unknown. It is never
        // sent again; the window comes back at once, and the lists read the
        // orders and positions once more after it.
        if (!errorMsg.result)
            sessionServices().reloadOrdersAndPositions();
    });
}

OptionalText OrderSubmission::doExecuteOrder(const OrderRequest &request, NSCustomResult &errorMsg)
{
    WebService *service = sessionServices().service();
    if (!service)
        return std::nullopt;
    const QString tag = methodTag(request.screenClass, QStringLiteral("doExecuteOrder:"));
    if (request.composite)
        return service->executeCompositOrder(request.first, request.second, request.third, errorMsg, tag);
    return service->executeNormalOrder(convertInputMultiOrderDto(request.first), errorMsg, tag);
}

InputOrderDto OrderSubmission::convertInputMultiOrderDto(const InputMultiOrderDto &dto)
{
    return orderlegs::orderOf(dto);
}

// ---------------------------------------------------------------- the result

bool OrderSubmission::isMarketOrderOfPage() const
{
    BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    if (!page)
        return false;
    switch (page->orderType()) {
    case OrderTypePages::kNormal:
    case OrderTypePages::kTimeSpecify:
        return page->radioExecutionCondition() && page->radioExecutionCondition()->selectedTag() == 1;
    case OrderTypePages::kIfDone:
    case OrderTypePages::kIfOco:
        return m_executionValue1 == 1;
    case OrderTypePages::kStreaming:
        return true;
    default:
        return false;
    }
}

void OrderSubmission::processAfterOrder(const NSCustomResult &errorMsg, const OptionalText &orderId)
{
    m_executionWait->replyWithoutWait();
    m_dealMsg = dealAcceptanceNow();
    BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    const bool streaming = page && page->orderType() == OrderTypePages::kStreaming;

    if (errorMsg.isOK()) {
        if (isMarketOrderOfPage()) {
            if (!m_dealMsg) {
                finishQuietly();
            } else if (orderId && !orderId->isEmpty()) {
                if (!processGetPriceFromOrderId(*orderId)) {
                    m_executionWait->startWaitting(
                        *orderId,
                        [this](const PushOrderDetail &record) {
                            showDealOnMainThread(1, ExecutionWait::dealtMessage(record));
                        },
                        [this] {
                            showDealOnMainThread(1, localizedString(QStringLiteral("RESULT_ORDER_SUCCESSFUL")));
                        });
                }
            } else {
                // Accepted without an order id: no execution can be looked
                // for, so it ends as one that did not come in time.
                showDealOnMainThread(1, localizedString(QStringLiteral("RESULT_ORDER_SUCCESSFUL")));
            }
            return;
        }
        if (m_dealMsg) {
            orderConfirmResultMsg(1, m_window.orderAcceptedMessage());
            m_window.setIsBusyToOrder(false);
        } else {
            finishQuietly();
        }
        return;
    }

    if (!errorMsg.result) {
        // No reply: the service client has shown its error; the window says
        // nothing of the order's fate and comes back.
        const bool wasHidden = streaming || !m_window.controls().remainOrder->isChecked();
        m_window.bringToFront(wasHidden);
    } else if (streaming && *errorMsg.result == u"WCDA_ORDER_0084" && !spreadAlertOff()) {
        // The allowable spread was exceeded: its own alert. With that alert
        // turned off the refusal is told like any other, so that a refused
        // order never passes unnoticed.
        m_window.bringToFront(true);
        orderwindow::showAllowableSpreadAlert(&m_window);
    } else {
        orderConfirmResultMsg(-1, textOrEmpty(errorMsg.message));
    }
    endBusy();
}

void OrderSubmission::finishQuietly()
{
    if (m_window.controls().remainOrder->isChecked()) {
        m_window.bringToFront(false);
        endBusy();
    } else {
        m_window.setIsBusyToOrder(false);
        m_window.close();
    }
}

void OrderSubmission::endBusy()
{
    m_window.setIsBusyToOrder(false);
    m_window.updateRate(m_window.currentRate());
}

void OrderSubmission::showResultBox(const QString &text, bool success)
{
    auto *box = new AlertDlgCtrl(localizedString(QStringLiteral("ORD_result_order_success_title")), text);
    if (success)
        box->setImageIcon(AlertDlgCtrl::informationIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_alertCtrl = box;
    box->showAlertWindow(&m_window);
}

void OrderSubmission::refusalThenClose(const QString &contentMsg)
{
    if (m_alertCtrl && m_alertCtrl->isVisible())
        m_alertCtrl->close();
    showResultBox(contentMsg, false);
    m_window.close();
}

void OrderSubmission::orderConfirmResultMsg(int code, const QString &contentMsg)
{
    if (m_alertCtrl && m_alertCtrl->isVisible())
        m_alertCtrl->close();
    const bool remain = m_window.controls().remainOrder->isChecked();
    if (code == 0 || code == -1) {
        showResultBox(contentMsg, false);
        m_window.bringToFront(!remain);
    } else if (code == 1) {
        showResultBox(contentMsg, true);
        if (remain)
            m_window.bringToFront(false);
        else
            m_window.close();
    }
}

// ---------------------------------------------------------------- the execution

bool OrderSubmission::processGetPriceFromOrderId(const QString &orderId)
{
    const std::optional<PushOrderDetail> found = m_executionWait->takeFromBuffer(orderId);
    if (!found)
        return false;
    showDealOnMainThread(1, ExecutionWait::dealtMessage(*found));
    return true;
}

void OrderSubmission::showDealOnMainThread(int resultType, const QString &msg)
{
    orderConfirmResultMsg(resultType, msg);
    m_window.setIsBusyToOrder(false);
    m_window.controls().btnOrder->resetStatus();
    m_window.updateRate(m_window.currentRate());
}

void OrderSubmission::showDealtMessage(const QList<PushOrderDetail> &records)
{
    m_executionWait->showDealtMessage(records);
}
