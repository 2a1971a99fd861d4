// The one-click close and close-and-reverse of a position row: one
// settlement request at market, sent synchronously, the wait for its pushed
// execution (DealWait), the result box, and for a close-and-reverse the
// opening order on the other side through the order family.
//
// A settlement whose reply was lost is never sent again, and no reverse
// order follows it: the user is told at once that the outcome is not known
// (in turn, after the service client's own box), and everything a deal
// changes is read again (lostreply::tellThenReread).
//
// A close-and-reverse never opens a position against one that is still
// open: after a priced execution, or when none came within 3.0 s, the
// position is read again from the service (on a queue of its own, never on
// the GUI thread), and the reverse order goes out only once the service
// reports it gone (WebService/SettlementCheck: a settlement accepted but not
// dealt keeps it open). A position still open, or one whose state cannot be
// read, ends the action with the box that the settlement is not confirmed.
#include <QPointer>
#include <atomic>
#include "WebService/SettlementCheck.h"
#include "WebService/WebService.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/PullErrorTable.h"
#include "core/Utils.h"
#include "mainwindow/api/LostReply.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "platform/SessionWork.h"

namespace {

constexpr int kCloseAndReverseMethod = 3333;

std::atomic<bool> &oneClickBusy()
{
    static std::atomic<bool> busy{false};
    return busy;
}

// The settlement of one whole position at market.
ExitOrderDtos exitOrderOf(const PositionListModel &row)
{
    InputCloseOrderDto first = InputCloseOrderDto::initWithDefaultValue();
    first.orderSubId = QStringLiteral("1");
    first.orderQty = row.exitPossibleQty;
    first.orderType = QStringLiteral("1");
    first.symbolCode = row.symbolCode;
    first.posSide = row.side;
    return ExitOrderDtos::initWithData(row.positionId, first, InputCloseOrderDto::initWithDefaultValue());
}

platform::SerialQueue &confirmationQueue()
{
    return platform::SerialQueue::named(QStringLiteral("Corvane.PositionList.OneClick"),
                                        platform::SerialQueue::Tasks::SessionWork);
}

} // namespace

bool PositionListCtrl::positionListOneClickBusy()
{
    return oneClickBusy().load();
}

void PositionListCtrl::setPositionListOneClickBusy(bool busy)
{
    oneClickBusy().store(busy);
    // The push layer then hands every execution to the one-click path too,
    // which reports the reverse order's deal.
    orderRequests().setOneClickCloseInProgress(busy);
}

PositionListModel::Ptr PositionListCtrl::beginOneClick(int rowNumber)
{
    if (positionListOneClickBusy())
        return nullptr;
    const PositionListModel::Ptr row = rowAt(rowNumber);
    if (!row || row->isLocked())
        return nullptr;
    m_ownsOneClick = true;
    setPositionListOneClickBusy(true);
    return row;
}

void PositionListCtrl::endOneClick()
{
    if (!m_ownsOneClick)
        return;
    m_ownsOneClick = false;
    setPositionListOneClickBusy(false);
}

bool PositionListCtrl::execExitOrder(const PositionListModel::Ptr &row, const QString &selector, QStringList *orderIds,
                                     const QString &lostReplyKey)
{
    WebService *service = sessionServices().service();
    if (!row || !service)
        return false;
    QList<ExitOrderDtos> exitOrderArr{exitOrderOf(*row)};
    m_dealWait->beginRequest();
    NSCustomResult errMsg;
    int count = 0;
    // The one-click settlement is sent here and waited for.
    const platform::SessionWork::SynchronousDialog request;
    const std::optional<QStringList> ids = service->executePositionExitOrder(
        exitOrderArr, count, errMsg, QStringLiteral("0"), methodTag(QStringLiteral("PositionListCtrl"), selector));
    if (errMsg.isOK()) {
        *orderIds = ids.value_or(QStringList());
        return true;
    }
    m_dealWait->requestFailed();
    if (!errMsg.result) {
        // No reply (the service client has told the user): whether the
        // position was settled is not known, and nothing is sent again.
        lostreply::tellThenReread(this, [this, lostReplyKey] {
            showWarningBoxWithoutCond(localizedString(lostReplyKey), QStringLiteral("PLS_alertTitle"));
        });
        return false;
    }
    if (!isHandledServerError(errMsg.result) && !textOrEmpty(errMsg.message).isEmpty())
        showWarningBoxWithoutCond(textOrEmpty(errMsg.message), QStringLiteral("PLS_alertTitle"));
    return false;
}

void PositionListCtrl::onButtonClick(int rowNumber)
{
    const PositionListModel::Ptr row = beginOneClick(rowNumber);
    if (!row)
        return;
    QStringList ids;
    if (!execExitOrder(row, QStringLiteral("execExitOrder:"), &ids, QStringLiteral("CLO_NO_REPLY_LISTS_READ_AGAIN"))) {
        endOneClick();
        return;
    }
    m_dealWait->setPendingOrderId(std::nullopt);
    m_dealWait->replyArrived(ids);
}

void PositionListCtrl::onButtonOneClickDotenOrderClick(int rowNumber)
{
    if (m_orderIDNeedOpenAfterClose && m_positionNeedOpenAfterClose)
        return;
    const PositionListModel::Ptr row = beginOneClick(rowNumber);
    if (!row)
        return;
    QStringList ids;
    const bool sent = execExitOrder(row, QStringLiteral("onButtonOneClickDotenOrderClick:"), &ids,
                                    QStringLiteral("PLS_Doten_No_Reply"));
    if (!sent) {
        m_orderIDNeedOpenAfterClose.reset();
        m_positionNeedOpenAfterClose.reset();
        endOneClick();
        return;
    }
    m_orderIDNeedOpenAfterClose = ids.isEmpty() ? std::nullopt : std::optional<QString>(ids.first());
    m_positionNeedOpenAfterClose = row;
    m_dealWait->setPendingOrderId(m_orderIDNeedOpenAfterClose);
    m_dealWait->replyArrived(ids);
}

void PositionListCtrl::showDealtMessage(const push::OrderDetails &details)
{
    m_dealWait->showDealtMessage(details);
}

void PositionListCtrl::showDealOnMainThread(const DealWait::Note &note)
{
    const bool forPending = m_positionNeedOpenAfterClose && m_orderIDNeedOpenAfterClose && note.orderId
        && *note.orderId == *m_orderIDNeedOpenAfterClose;
    if (forPending)
        doAfterOneClickDotenOrder(note);
    else
        doAfterOneClickClose(note);
}

void PositionListCtrl::doAfterOneClickClose(const DealWait::Note &note)
{
    showWarningBox(note);
    m_orderIDNeedOpenAfterClose.reset();
    m_positionNeedOpenAfterClose.reset();
    endOneClick();
}

void PositionListCtrl::doAfterOneClickDotenOrder(const DealWait::Note &note)
{
    if (!m_positionNeedOpenAfterClose)
        return;
    confirmSettlementBeforeReverse(note);
}

void PositionListCtrl::confirmSettlementBeforeReverse(const DealWait::Note &note)
{
    const PositionListModel &row = *m_positionNeedOpenAfterClose;
    // The lots that other pending settlement orders of the position held
    // stay with it; the settlement takes the rest.
    const SettlementScope scope =
        SettlementScope::position(row.positionId, leadingInt64(row.positionQty) - leadingInt64(row.exitPossibleQty));
    QPointer<PositionListCtrl> self(this);
    confirmationQueue().async([self, scope, note] {
        WebService *service = sessionServices().service();
        const bool settled = service && readSettlementState(*service, scope) == SettlementState::Settled;
        platform::runOnMain(self.data(), [self, note, settled] {
            if (!self)
                return;
            if (settled) {
                self->placeReverseOrder(note);
                return;
            }
            self->m_orderIDNeedOpenAfterClose.reset();
            self->m_positionNeedOpenAfterClose.reset();
            // Told whatever the deal-acceptance setting: no order follows.
            if (self->m_warningBox && self->m_warningBox->isVisible())
                self->m_warningBox->close();
            auto *box = new AlertDlgCtrl(localizedString(QStringLiteral("PLS_alertTitle")),
                                         localizedString(QStringLiteral("PLS_Doten_Settlement_Not_Confirmed")));
            box->setAttribute(Qt::WA_DeleteOnClose);
            self->m_warningBox = box;
            self->endOneClick();
            box->showAlertWindow(self->dialogParent());
        });
    });
}

void PositionListCtrl::placeReverseOrder(const DealWait::Note &note)
{
    const PositionListModel::Ptr row = m_positionNeedOpenAfterClose;
    if (!row)
        return;
    const QString side = row->side == u"2" ? QStringLiteral("1") : QStringLiteral("2");
    orderRequests().oneClickDotenOrderWithSymbolCode(row->symbolCode, side, row->exitPossibleQty, QString(),
                                                     dialogParent(), this, kCloseAndReverseMethod);
    showWarningBox(note);
}

void PositionListCtrl::doAfterHaveResultOpen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_orderIDNeedOpenAfterClose.reset();
    m_positionNeedOpenAfterClose.reset();
    endOneClick();
}

void PositionListCtrl::showWarningBox(const DealWait::Note &note)
{
    showDealNoteBox(note, m_warningBox, dialogParent());
}
