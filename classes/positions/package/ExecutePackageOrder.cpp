#include "positions/package/ExecutePackageOrder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>
#include "WebService/MarketConditionLookup.h"
#include "WebService/WebService.h"
#include "WebService/dto/OrderLegs.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/PullErrorTable.h"
#include "core/Utils.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "positions/package/PackageOrderSendingNote.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BoxStacking.h"
#include "ui/kit/ExecutionWait.h"

namespace {

using Outcome = ExecutePackageOrder::Outcome;

// What the push layer hands the runner (on "Corvane.PackageOrder.Push"):
// the records go to the GUI thread, where the run's state lives.
class PackageRunReceiver : public PackageOrderDealPushReceiver
{
public:
    void showDealtMessage(const push::OrderDetails &details) override;
};

// One row of a run: what it sends, what became of it, and the wait for its
// execution (from the moment it was sent).
struct RunRow
{
    InputOrderDto request;
    ExecutePackageOrder::RowResult result;
    std::unique_ptr<ExecutionWait> wait;
};

// The state of the process's one run (GUI thread).
struct Run
{
    bool executing = false;
    // The rows of the run; `next` the first one not yet sent.
    std::vector<RunRow> rows;
    size_t next = 0;
    bool sendingDone = false;
    QPointer<QWidget> parentWindow;
    bool dealAcceptance = false;
    // The runs one after another, so that a late timer knows its own.
    int serial = 0;
    // The note that the orders are on their way; once shown and dismissed
    // it does not come back in the run.
    QPointer<PackageOrderSendingNote> note;
    bool noteShown = false;
    QPointer<QObject> context;
    std::shared_ptr<PackageRunReceiver> receiver = std::make_shared<PackageRunReceiver>();
};

Run &run()
{
    static Run r;
    return r;
}

// The GUI-thread object the queue's replies and the receiver's records are
// handed to; it goes with the application object.
QObject *context()
{
    Run &r = run();
    if (!r.context)
        r.context = new QObject(QCoreApplication::instance());
    return r.context;
}

void ensureReceiver()
{
    context();
    PushReceiverRegistry &registry = PushReceiverRegistry::shared();
    if (registry.receiver<PackageOrderDealPushReceiver>().get() != run().receiver.get())
        registry.setReceiver<PackageOrderDealPushReceiver>(run().receiver);
}

void PackageRunReceiver::showDealtMessage(const push::OrderDetails &details)
{
    if (QObject *c = run().context.data())
        platform::runOnMain(c, [details] { ExecutePackageOrder::showDealtMessage(details); });
}

bool dealAcceptanceNow()
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    return operation && operation->dealAcceptancePackageOrder;
}

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

bool isWaiting(const RunRow &row)
{
    return row.result.outcome == Outcome::Waiting || row.result.outcome == Outcome::Sending;
}

enum class Box { Modal, Modeless };

// A box of the run over the window it was started from (the main window when
// that has gone), shown from the event loop, never from inside the step
// that asks for it (a reply, an execution, a time-out), and in turn: after
// any box up (the service client's own box of a lost reply, the deal box of
// the order before). A modal one runs above the window, a modeless one
// floats there and the run does not wait for it. success: the information
// icon, else the warning icon.
void showBox(const QString &title, const QString &message, Box kind, bool success)
{
    QPointer<QWidget> window = run().parentWindow;
    showBoxInTurn(context(), [title, message, kind, success, window] {
        QWidget *parent = window ? window.data() : shellRequests().window();
        auto *box = new AlertDlgCtrl(title, message);
        box->setAttribute(Qt::WA_DeleteOnClose);
        if (success)
            box->setImageIcon(AlertDlgCtrl::informationIcon());
        if (kind == Box::Modal)
            box->showAlertWindow(parent);
        else
            box->showLessModelAlertWindow(parent);
    });
}

// The box of an execution ("ORD_Confirm_message_normal" with its price, or
// "RESULT_ORDER_MAKET_NOT_HOLD" without one): under the title of the deal
// box when it came during the wait, of the order's result when it had come
// before the reply.
void showDealt(const PushOrderDetail &record, const char *titleKey, Box kind)
{
    showBox(text(titleKey), ExecutionWait::dealtMessage(record), kind, !textOrEmpty(record.execPrice).isEmpty());
}

// The report once no row is sent or awaited any more.
void reportWhenDone()
{
    Run &r = run();
    if (!r.sendingDone)
        return;
    for (const RunRow &row : r.rows)
        if (isWaiting(row))
            return;
    r.executing = false;
    if (r.note)
        r.note->close();
    platform::NotificationCenter::defaultCenter().postNotificationName(ExecutePackageOrder::kRunStateChanged);
    QList<ExecutePackageOrder::RowResult> results;
    for (const RunRow &row : r.rows)
        results.append(row.result);
    const QString report = ExecutePackageOrder::reportText(results);
    if (!report.isEmpty())
        showBox(text("ORD_result_order_success_title"), report, Box::Modal, false);
}

// The row's wait ended with its execution or without one.
void dealt(size_t index, const PushOrderDetail &record)
{
    Run &r = run();
    if (index >= r.rows.size())
        return;
    r.rows[index].result.outcome = Outcome::Dealt;
    r.rows[index].result.detail = textOrEmpty(record.execPrice);
    showDealt(record, "ORDER_RESULT_BOX_TITLE", Box::Modal);
    reportWhenDone();
}

void timedOut(size_t index)
{
    Run &r = run();
    if (index >= r.rows.size())
        return;
    r.rows[index].result.outcome = Outcome::Accepted;
    showBox(text("ORD_result_order_success_title"), ExecutionWait::acceptedMessage(), Box::Modal, true);
    reportWhenDone();
}

// "USD/JPY Buy 2": the pair, the side and the lots of a row.
QString rowText(const ExecutePackageOrder::RowResult &row)
{
    const QString side =
        row.side == u"1" ? text("POS_ChangeInPackageWin_SellBuy_Buy") : text("POS_ChangeInPackageWin_SellBuy_Sell");
    return QStringLiteral("%1 %2 %3").arg(row.symbolText, side, row.lot);
}

// What the note says now: the order that is out, or that the executions
// are awaited.
QString noteText()
{
    const Run &r = run();
    for (size_t i = 0; i < r.rows.size(); ++i)
        if (r.rows[i].result.outcome == Outcome::Sending)
            return text("POVC_Sending").arg(i + 1).arg(r.rows.size()).arg(rowText(r.rows[i].result));
    return text("POVC_Sending_Waiting");
}

void showSendingNote()
{
    Run &r = run();
    if (!r.executing || r.noteShown)
        return;
    r.noteShown = true;
    auto *note = new PackageOrderSendingNote(noteText());
    note->setAttribute(Qt::WA_DeleteOnClose);
    r.note = note;
    note->showOver(r.parentWindow ? r.parentWindow.data() : shellRequests().window());
}

void updateSendingNote()
{
    if (PackageOrderSendingNote *note = run().note.data())
        note->setMessage(noteText());
}

// A refusal is told at once, without waiting for the box; the run goes on.
void showRefusal(const QString &message)
{
    showBox(text("ORD_result_order_success_title"), message, Box::Modeless, false);
}

QString lineOf(const ExecutePackageOrder::RowResult &row)
{
    QString outcome;
    switch (row.outcome) {
    case Outcome::Dealt: {
        PushOrderDetail record;
        record.execPrice = row.detail;
        outcome = ExecutionWait::dealtMessage(record);
        break;
    }
    case Outcome::Placed:
        outcome = text("POVC_Result_Placed");
        break;
    case Outcome::Accepted:
        outcome = text("POVC_Result_Accepted");
        break;
    case Outcome::Refused:
        outcome = ExecutionWait::substitutePlaceholder(text("POVC_Result_Refused"), row.detail);
        break;
    case Outcome::Lost:
        outcome = text("POVC_Result_Lost");
        break;
    case Outcome::NotSent:
    case Outcome::Sending:
    case Outcome::Waiting:
        outcome = text("POVC_Result_NotSent");
        break;
    }
    return QStringLiteral("%1: %2").arg(rowText(row), outcome);
}

} // namespace

// ---------------------------------------------------------------- a run

void ExecutePackageOrder::setArrOrderNeedExecute(const QList<PackageOrderData::Ptr> &rows, QWidget *window,
                                                 bool remainWindow, bool isSDI)
{
    CVN_ASSERT(platform::isMainThread(), return );
    Q_UNUSED(isSDI)
    Run &r = run();
    if (r.executing)
        return;
    ensureReceiver();
    r.executing = true;
    platform::NotificationCenter::defaultCenter().postNotificationName(kRunStateChanged);
    r.sendingDone = false;
    r.next = 0;
    r.parentWindow = remainWindow ? window : nullptr;
    r.dealAcceptance = dealAcceptanceNow();
    const int serial = ++r.serial;
    r.noteShown = false;
    if (r.note)
        r.note->close();
    // A run that is still going after a moment says that it is.
    QTimer::singleShot(kSendingNoteDelayMs, context(), [serial] {
        if (run().serial == serial)
            showSendingNote();
    });
    r.rows.clear();
    for (const PackageOrderData::Ptr &row : rows) {
        if (!row)
            continue;
        RunRow runRow;
        runRow.request = requestOfRow(*row);
        runRow.result.symbolText = row->symbolText;
        runRow.result.side = textOrEmpty(row->side);
        runRow.result.lot = textOrEmpty(row->lot);
        r.rows.push_back(std::move(runRow));
    }
    executeEachNormalOrder();
}

bool ExecutePackageOrder::getIsExecutingPackageOrder()
{
    return run().executing;
}

void ExecutePackageOrder::executeEachNormalOrder()
{
    Run &r = run();
    if (r.next >= r.rows.size()) {
        executeCompleteAll();
        return;
    }
    RunRow &row = r.rows[r.next];
    row.result.outcome = Outcome::Sending;
    updateSendingNote();
    // Executions are kept from now on, so one that comes before the reply
    // is found when the reply comes.
    row.wait = std::make_unique<ExecutionWait>();
    row.wait->orderSent();
    const InputOrderDto request = row.request;
    // (A broken contract is reported; the service's refusal answers the order.)
    CVN_ASSERT(orderlegs::carriesOrderFields(request), (void)0);
    QObject *c = context();
    placePackgeOrderQueue().async([request, c] {
        NSCustomResult errorMsg;
        OptionalText orderId;
        if (WebService *service = sessionServices().service())
            orderId = service->executeNormalOrder(request, errorMsg, screenId());
        platform::runOnMain(c, [errorMsg, orderId] { processAfterPackageOrder(errorMsg, orderId); });
        // No reply: whether the order went through is unknown. It is never
        // sent again; the lists read the orders and positions once more
        // while the report tells so.
        if (!errorMsg.result)
            sessionServices().reloadOrdersAndPositions();
    });
}

void ExecutePackageOrder::executeCompleteOneOrder()
{
    ++run().next;
    executeEachNormalOrder();
}

void ExecutePackageOrder::executeCompleteAll()
{
    Run &r = run();
    r.sendingDone = true;
    r.next = r.rows.size();
    updateSendingNote();
    reportWhenDone();
}

void ExecutePackageOrder::processAfterPackageOrder(const NSCustomResult &errorMsg, const OptionalText &orderId)
{
    CVN_ASSERT(platform::isMainThread(), return );
    Run &r = run();
    if (r.next >= r.rows.size())
        return;
    const size_t index = r.next;
    RunRow &row = r.rows[index];
    row.result.orderId = orderId;
    if (errorMsg.isOK()) {
        if (r.dealAcceptance && orderId && !orderId->isEmpty()) {
            row.result.outcome = Outcome::Waiting;
            if (!processGetPriceFromOrderId(int(index), *orderId))
                row.wait->startWaitting(
                    *orderId, [index](const PushOrderDetail &record) { dealt(index, record); },
                    [index] { timedOut(index); });
        } else {
            row.result.outcome = Outcome::Placed;
            row.wait.reset();
        }
        executeCompleteOneOrder();
        return;
    }
    row.wait.reset();
    if (!errorMsg.result) {
        // No reply: whether it went through is not known, so nothing more
        // is sent (the orders and positions are read again).
        row.result.outcome = Outcome::Lost;
        executeCompleteAll();
        return;
    }
    row.result.outcome = Outcome::Refused;
    row.result.detail = textOrEmpty(errorMsg.message);
    if (isHandledServerError(errorMsg.result)) {
        // The application tells of it and ends the session: nothing more
        // is sent.
        executeCompleteAll();
        return;
    }
    // A refusal is told, and the next row goes out.
    showRefusal(row.result.detail);
    executeCompleteOneOrder();
}

bool ExecutePackageOrder::processGetPriceFromOrderId(int index, const QString &orderId)
{
    Run &r = run();
    if (index < 0 || size_t(index) >= r.rows.size() || !r.rows[size_t(index)].wait)
        return false;
    const std::optional<PushOrderDetail> found = r.rows[size_t(index)].wait->takeFromBuffer(orderId);
    if (!found)
        return false;
    r.rows[size_t(index)].result.outcome = Outcome::Dealt;
    r.rows[size_t(index)].result.detail = textOrEmpty(found->execPrice);
    showDealt(*found, "ORD_result_order_success_title", Box::Modeless);
    return true;
}

void ExecutePackageOrder::showDealtMessage(const QList<PushOrderDetail> &records)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Each row's wait keeps them while its request is out and looks for its
    // execution while it waits; a row's callbacks may end the run.
    Run &r = run();
    for (size_t i = 0; i < r.rows.size(); ++i)
        if (r.rows[i].wait && isWaiting(r.rows[i]))
            r.rows[i].wait->showDealtMessage(records);
}

// ---------------------------------------------------------------- a row's request

InputOrderDto ExecutePackageOrder::requestOfRow(const PackageOrderData &row)
{
    const QString straddle = textOrEmpty(row.straddle);
    const QString openClose = leadingInt(straddle) == 1 ? QStringLiteral("1") : QStringLiteral("3");
    const QString code = marketConditionLookup()->searchSymbolCodeFromText(row.symbolText).value_or(QString());
    return orderlegs::orderOf(
        orderlegs::marketLeg(code, textOrEmpty(row.side), textOrEmpty(row.lot), openClose, straddle));
}

QString ExecutePackageOrder::screenId()
{
    return methodTag(QStringLiteral("PackageOrderViewCtrl"), QStringLiteral("executeOrder:"));
}

platform::SerialQueue &ExecutePackageOrder::placePackgeOrderQueue()
{
    return platform::SerialQueue::named(QStringLiteral("PackageOrder.Place"),
                                        platform::SerialQueue::Tasks::SessionWork);
}

// ---------------------------------------------------------------- the report

QList<ExecutePackageOrder::RowResult> ExecutePackageOrder::rowResults()
{
    QList<RowResult> out;
    for (const RunRow &row : run().rows)
        out.append(row.result);
    return out;
}

PackageOrderSendingNote *ExecutePackageOrder::sendingNote()
{
    return run().note.data();
}

QString ExecutePackageOrder::reportText(const QList<RowResult> &rows)
{
    // Stopped: a reply lost (or the session ending), the rows after it not
    // sent. Each refusal and each execution has had its own box.
    const bool stopped = std::any_of(rows.cbegin(), rows.cend(), [](const RowResult &row) {
        return row.outcome == Outcome::Lost || row.outcome == Outcome::NotSent;
    });
    if (!stopped)
        return QString();
    QStringList lines;
    lines.append(text("POVC_Result_Stopped"));
    for (const RowResult &row : rows)
        lines.append(lineOf(row));
    return lines.join(u'\n');
}
