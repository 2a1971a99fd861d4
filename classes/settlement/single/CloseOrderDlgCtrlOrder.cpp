// The settlement window's order road: the page's check, the confirmation,
// the one synchronous request and its outcome, and the wait for the
// execution of a settlement that deals at once.
#include "core/PullErrorTable.h"
#include "settlement/single/CloseOrderDlgCtrl.h"

#include <QCheckBox>
#include <QPushButton>

#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "push/records/PushOrderDetail.h"
#include "settlement/single/CloseOrderBaseViewCtrl.h"
#include "settlement/views/CloseOrderConfirmCtrl.h"
#include "settlement/single/CloseOrderNormalViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "settlement/single/SettlementRecheck.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/kit/ListWindowUtils.h"
#include "platform/SessionWork.h"

namespace {

// Asks the shared settings at the moment of the call, whereas closeOrder() goes by the window's
// copy. A missing operation record counts as off.
bool liveDealAcceptance()
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    return operation && operation->dealAcceptance;
}

} // namespace

QString CloseOrderDlgCtrl::refusalText(const NSCustomResult &result)
{
    // A missing message and an empty one both end up empty here, so both get the generic text.
    const QString message = textOrEmpty(result.message);
    // A window hidden for a request is never lost: a refusal without a text
    // of its own brings the window back with a generic one.
    return message.isEmpty() ? text("CLO_ERR_ORDER_NOT_ACCEPTED") : message;
}

// The input is checked before the legs are filled, and the legs are filled before either road to
// closeOrder(), which sends exitDto() as it stands. A press while busy does nothing.
void CloseOrderDlgCtrl::clickOrder()
{
    CloseOrderBaseViewCtrl *page = currentCloseViewCtrl();
    if (!page || isBusy())
        return;
    const OptionalText error = page->validateData();
    btnOrder()->setFocus();
    if (error) {
        // The allowable-spread message is the one error that gets no box here; the order stops all
        // the same.
        if (*error != text("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE"))
            showWarningBox(*error, QStringLiteral("ERR_BOX_TITLE"));
        return;
    }
    page->buildParamsForService();
    // Read back from the finished leg, because closeOrder() decides by it: order type "1" gives 1,
    // which leads to the wait for the execution.
    setExcutionConditionValue(leadingInt(exitDto().inputOrderDtoOfFirst.orderType));
    if (!chkDisplayConfirm()->isChecked()) {
        closeOrder();
        return;
    }
    // Busy before the confirmation opens, so another press of Order meanwhile is turned away.
    // closeOrder() does not test the busy state, which lets the confirmed order through.
    setBusy(true);
    const bool normal = dynamic_cast<CloseOrderNormalViewCtrl *>(page) != nullptr;
    CloseOrderConfirmCtrl *confirm =
        makeConfirmation(normal ? textOrEmpty(exitDto().inputOrderDtoOfFirst.activatePrice) : QString(), QString());
    confirm->setDelegate(this);
    confirm->showModalWindowWithParentWindow(shellRequests().window());
    // Back leaves the window as it was.
    if (confirm->buttonResult() != 1 && !isHidden())
        setBusy(false);
}

void CloseOrderDlgCtrl::clickConfirmBtn()
{
    closeOrder();
}

// The streaming page's road: the same check as clickOrder(), but no confirmation. The execution
// condition is not read back, since closeOrder() recognises this case by the page.
void CloseOrderDlgCtrl::closeOrderStreaming()
{
    CloseOrderBaseViewCtrl *page = currentCloseViewCtrl();
    if (!page || isBusy())
        return;
    const OptionalText error = page->validateData();
    if (error) {
        if (*error != text("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE"))
            showWarningBox(*error, QStringLiteral("ERR_BOX_TITLE"));
        return;
    }
    page->buildParamsForService();
    closeOrder();
}

void CloseOrderDlgCtrl::closeOrder()
{
    setBusy(true);
    // The list holds a copy, so later changes to exitDto() do not reach the order being sent.
    m_exitOrderArr = {exitDto()};
    QString message = text("RESULT_ORDER_SUCCESSFUL");
    hideForRequest();
    // Called before the request, because executions can arrive while the reply is still awaited
    // and must be found in the buffer afterwards.
    m_wait->orderSent();
    const bool accepted = executePositionExitOrder();
    // The window can be closed while the request waits in its local loop; no outcome is shown
    // then.
    if (isClosed())
        return;
    if (accepted) {
        setApiStatus(ApiClose);
        const auto operation = m_localOrderSettings ? m_localOrderSettings->orderOperation() : nullptr;
        if (!operation || !operation->dealAcceptance) {
            // Busy is lifted first because closing waits while the window is busy.
            setBusy(false);
            close();
        } else if ((excutionConditionValue() == 1 || orderTypeValue() == CloseOrderBaseViewCtrl::PageStreaming)
                   && !m_arrayIds.isEmpty()) {
            // The execution may have come before the reply, so the buffer is searched first and
            // the wait starts only if nothing is found. Both ways skip showOutcome(): the deal box
            // is the outcome.
            if (!processGetPriceFromOrderIds(m_arrayIds)) {
                QPointer<CloseOrderDlgCtrl> self(this);
                // The first callback brings the dealt price; the second ends a wait without an
                // execution, with the plain success text. Both test the QPointer because the
                // window may be gone by then.
                m_wait->startWaitting(
                    m_arrayIds,
                    [self](const PushOrderDetail &record) {
                        if (self)
                            self->showDealOnMainThread(ExecutionWait::dealtMessage(record));
                    },
                    [self] {
                        if (self)
                            self->showDealOnMainThread(text("RESULT_ORDER_SUCCESSFUL"));
                    });
            }
            return;
        }
    } else if (!m_errorMessage.result) {
        // No reply: whether the service dealt it is unknown.
        recheckAfterLostReply();
        return;
    } else if (isHandledServerError(m_errorMessage.result)) {
        // The application has told the user; the window comes back quietly.
        setApiStatus(ApiNothing);
        setBusy(false);
        reshowWindow();
        return;
    } else {
        setApiStatus(ApiReshow);
        message = refusalText(m_errorMessage);
    }
    showOutcome(message);
}

void CloseOrderDlgCtrl::recheckAfterLostReply()
{
    const std::shared_ptr<const PositionSearchDtos> shown = positionItem();
    // Hidden and busy until the user has read what the service holds of the
    // position; the lists are read again while the box is up.
    QPointer<CloseOrderDlgCtrl> self(this);
    // The position is read on a queue so the GUI thread stays free. The task holds its own
    // reference to the record, which outlives a change of the window's position.
    platform::SerialQueue::named(QStringLiteral("Corvane.CloseOrder.Recheck"),
                                 platform::SerialQueue::Tasks::SessionWork)
        .async([self, shown] {
            const settlementrecheck::Held held =
                shown ? settlementrecheck::readPositionAgain(*shown) : settlementrecheck::Held::Unread;
            // Back to the GUI thread for the box, and only if the window still exists and is not
            // closed.
            platform::runOnMain(self.data(), [self, held] {
                if (self && !self->isClosed())
                    self->showHeldAfterLostReply(held);
            });
            sessionServices().reloadOrdersAndPositions();
        });
}

void CloseOrderDlgCtrl::showHeldAfterLostReply(settlementrecheck::Held held)
{
    // Offered again only while the position is as it was; the settlement is
    // never sent again on its own.
    const bool open = held == settlementrecheck::Held::Open;
    // Open sets ApiReshow and a refused outcome, Settled sets ApiClose and a succeeded one. Unread
    // also sets ApiClose, but as refused, since nothing is known.
    setApiStatus(open ? ApiReshow : ApiClose);
    showWarningBoxInTurn(localizedString(settlementrecheck::messageKey(held)), QStringLiteral("ORDER_RESULT_BOX_TITLE"),
                         held == settlementrecheck::Held::Settled ? Outcome::Succeeded : Outcome::Refused);
}

void CloseOrderDlgCtrl::showOutcome(const QString &message)
{
    if (apiStatus() == ApiReshow) {
        // This refusal gets no result box: the OK action runs at once, followed by the spread
        // alert unless the shared settings switch it off. Without an operation record the alert is
        // shown.
        if (m_errorMessage.result == QLatin1String("WCDA_ORDER_0084")) {
            actOkClickedOnAlertDlgCtrl();
            const auto live = OrderSettings::getOrderSettings()->orderOperation();
            if (!live || !live->notDisplayAllowableSpreadAlert)
                shellRequests().showAllowableSpreadAlert(this);
            return;
        }
        showWarningBox(message, QStringLiteral("ORDER_RESULT_BOX_TITLE"));
        return;
    }
    if (apiStatus() == ApiClose) {
        // With deal acceptance off in the shared settings, the OK action runs directly, without a
        // box.
        if (liveDealAcceptance())
            showWarningBox(message, QStringLiteral("ORDER_RESULT_BOX_TITLE"), Outcome::Succeeded);
        else
            actOkClickedOnAlertDlgCtrl();
    }
}

bool CloseOrderDlgCtrl::executePositionExitOrder()
{
    // The settlement is sent here and waited for.
    const platform::SessionWork::SynchronousDialog request;
    // m_errorMessage is filled by the call and read by closeOrder() after a failure. Without a
    // value the ids become empty, so none of an earlier order remain.
    m_arrayIds = settlementui::executePositionExitOrder(m_exitOrderArr, QStringLiteral("0"),
                                                        QStringLiteral("CloseOrderDlgCtrl"), m_errorMessage)
                     .value_or(QStringList());
    // The result decides, not the ids: an accepted order without ids counts as accepted but is not
    // waited for.
    return m_errorMessage.isOK();
}

// True means the execution was already buffered and its box is on the way, so the caller must not
// start a wait.
bool CloseOrderDlgCtrl::processGetPriceFromOrderIds(const QStringList &orderIds)
{
    const std::optional<PushOrderDetail> found = m_wait->takeFromBuffer(orderIds);
    if (!found)
        return false;
    m_wait->stopWaitting();
    showDealOnMainThread(ExecutionWait::dealtMessage(*found));
    return true;
}

void CloseOrderDlgCtrl::showDealtMessage(const push::OrderDetails &details)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Goes to the same wait object that closeOrder() prepared with orderSent(), which is how an
    // early execution can be found by its order id.
    m_wait->showDealtMessage(details);
}
