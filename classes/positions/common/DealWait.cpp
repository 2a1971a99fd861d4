/*
 * Matches the order ids of a settlement reply with the executions pushed before or after it and
 * hands the outcome to the note handler. The optional id list carries the state: without a value,
 * pushed records are buffered; with one, they are compared or dropped, depending on the waiting
 * flag. beginRequest opens a round, replyArrived or requestFailed ends its buffering, and a match
 * or the timer ends the wait.
 */
#include "positions/common/DealWait.h"

#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "ui/dialogs/AlertDlgCtrl.h"

DealWait::DealWait(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kWaitMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { timeoutWaittingShowPriceDlg(); });
}

void DealWait::beginRequest()
{
    stopWaittingShowPriceDlg();
    m_pushList.clear();
    m_dealtList.reset();
}

void DealWait::replyArrived(const QStringList &orderIds)
{
    // The lookup has to run before the clear below, which empties the list it searches.
    const bool found = processGetPriceFromOrderIds(orderIds);
    // Kept records serve this reply only: once looked at they are dropped,
    // so the buffer never grows while no request is under way.
    m_pushList.clear();
    // Having a value, even after a match, is what ends the buffering.
    m_dealtList = orderIds;
    if (!found)
        startWaittingShowPriceDlg(orderIds);
}

void DealWait::requestFailed()
{
    stopWaittingShowPriceDlg();
    m_pushList.clear();
    // An empty list, not a reset: it has a value, so later pushes are dropped instead of buffered.
    m_dealtList = QStringList();
}

bool DealWait::processGetPriceFromOrderIds(const QStringList &orderIds)
{
    // The order of the reply's ids decides, not that of arrival: with ids A, B and kept records B,
    // A, the note is A's.
    for (const QString &id : orderIds)
        for (const PushOrderDetail &record : std::as_const(m_pushList))
            if (textOrEmpty(record.orderId) == id) {
                report(noteOf(record));
                return true;
            }
    return false;
}

void DealWait::startWaittingShowPriceDlg(const QStringList &orderIds)
{
    stopWaittingShowPriceDlg();
    m_dealtList = orderIds;
    m_timer.start();
    m_isWaittingToShowPriceDlg = true;
    m_isStopChecking = false;
}

void DealWait::stopWaittingShowPriceDlg()
{
    m_timer.stop();
    m_isWaittingToShowPriceDlg = false;
    m_isStopChecking = true;
}

void DealWait::timeoutWaittingShowPriceDlg()
{
    if (m_isStopChecking)
        return;
    m_isWaittingToShowPriceDlg = false;
    m_isStopChecking = true;
    report(timeoutNote());
}

void DealWait::showDealtMessage(const push::OrderDetails &records)
{
    if (records.isEmpty())
        return;
    if (!m_dealtList) {
        m_pushList.append(records);
        return;
    }
    // The id list keeps its value after a match or a time-out, so further executions of the same
    // request end here without a second note.
    if (!m_isWaittingToShowPriceDlg)
        return;
    // One frame reports one execution: the first awaited order found.
    for (const QString &id : std::as_const(*m_dealtList))
        for (const PushOrderDetail &record : records)
            if (textOrEmpty(record.orderId) == id) {
                // Stopped before reporting, so the handler finds the wait over and the timer adds
                // no time-out note.
                stopWaittingShowPriceDlg();
                report(noteOf(record));
                return;
            }
}

DealWait::Note DealWait::noteOf(const PushOrderDetail &record)
{
    Note note;
    note.title = QStringLiteral("ORDER_RESULT_BOX_TITLE");
    if (textOrEmpty(record.execPrice).isEmpty()) {
        note.msg = localizedString(QStringLiteral("RESULT_ORDER_MAKET_NOT_HOLD"));
        note.notHeld = true;
    } else {
        note.msg = platform::format(localizedString(QStringLiteral("ORD_Confirm_message_normal")), *record.execPrice);
        note.orderId = textOrEmpty(record.orderId);
    }
    return note;
}

DealWait::Note DealWait::timeoutNote() const
{
    Note note;
    note.msg =
        platform::format(QStringLiteral("%@%@%@"), localizedString(QStringLiteral("ORD_Confirm_message_not_normal_1")),
                         QStringLiteral("\n"), localizedString(QStringLiteral("ORD_Confirm_message_not_normal_2")));
    note.title = QStringLiteral("ORD_result_order_success_title");
    note.orderId = m_pendingOrderId.value_or(QString());
    note.timedOut = true;
    return note;
}

void DealWait::report(const Note &note)
{
    if (m_handler)
        m_handler(note);
}

void showDealNoteBox(const DealWait::Note &note, QPointer<AlertDlgCtrl> &shown, QWidget *parent)
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    if (!operation || !operation->dealAcceptance)
        return;
    if (shown && shown->isVisible())
        shown->close();
    auto *box = new AlertDlgCtrl(localizedString(note.title), note.msg, QStringLiteral("OK"));
    // Every note tells of an order dealt or accepted: a success.
    box->setImageIcon(AlertDlgCtrl::informationIcon());
    // Closing deletes the box, which empties the caller's QPointer, so the next call does not
    // touch a deleted box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    shown = box;
    box->showAlertWindow(parent);
}
