#pragma once
// The sending of a package order: one market order per ticked row, strictly
// one after another on the process-wide serial queue "PackageOrder.Place"
// (a row goes out once the previous row's reply, or its failure, is back),
// and the one report of the run.
//
// - A refusal is told at once in a box of its own (the service's message)
//   and the run goes on with the next row; a code the application reports
//   itself (the session ends) stops it.
// - A request whose reply is lost (no reply, or none in time) is never sent
//   again: the run stops and the customer's orders and positions are read
//   again from the service while the report is told, so the lists show
//   whether it went through once the service answers.
// - With the deal-acceptance setting for package orders on, each placed
//   order waits up to 3.0 s for its execution over the push stream and
//   has a box of its own: the execution as it arrives (modal), one that
//   came before the reply (found then; the run does not wait for its
//   box), or, when none came in time, that the order was accepted.
// - A run still going after a moment shows a note over the main window
//   that its orders are on their way (which one is out); it goes when the
//   run ends.
// - A run that stopped (a lost reply, the session ending) ends with one
//   box that tells what became of every row: dealt (at which price),
//   placed or accepted, refused (the service's message), lost, or not
//   sent. Every box of a run waits its turn after any box up
//   (showBoxInTurn).
//
// One run at a time, outliving the window that started it. Its state lives
// on the GUI thread: the queue runs the service call alone and hands the
// reply back there, and the pushed executions reach it there through the
// runner's receiver (PackageOrderDealPushReceiver, registered while the
// process runs). Class operations; GUI thread unless one says otherwise.
#include <QList>
#include <QString>
#include "WebService/NSCustomResult.h"
#include "WebService/dto/InputOrderDto.h"
#include "platform/SerialQueue.h"
#include "positions/package/PackageOrderData.h"
#include "push/records/PushOrderDetail.h"
#include "core/Notifications.h"

class PackageOrderSendingNote;
class QWidget;

class ExecutePackageOrder
{
public:
    // What became of one row.
    enum class Outcome {
        NotSent,  // the run stopped before it
        Sending,  // its request is out
        Waiting,  // placed, its execution awaited
        Placed,   // placed (deal acceptance off, or no order id to wait for)
        Dealt,    // its execution came (detail: the price; empty: none)
        Accepted, // placed, no execution within the wait
        Refused,  // the service refused it (detail: its message)
        Lost,     // no reply: not known whether it went through
    };
    struct RowResult
    {
        QString symbolText;
        QString side;
        QString lot;
        Outcome outcome = Outcome::NotSent;
        QString detail;
        OptionalText orderId;
    };

    // Starts a run with the rows (in table order): the report is shown over
    // the window when remainWindow, else over the main window. Ignored while
    // a run is under way.
    static void setArrOrderNeedExecute(const QList<PackageOrderData::Ptr> &rows, QWidget *window, bool remainWindow,
                                       bool isSDI);
    // A run is under way (from its start until its report).
    static bool getIsExecutingPackageOrder();
    // How long a run goes before its note shows, and the note while it is
    // on screen (null otherwise).
    static constexpr int kSendingNoteDelayMs = 600;
    static PackageOrderSendingNote *sendingNote();
    // Posted on the GUI thread when a run starts and when it ends (no object).
    static inline const QString &kRunStateChanged = kPackageOrderRunStateChanged;

    // ---- The steps of a run ----
    // Sends the next row, or ends the run when none is left.
    static void executeEachNormalOrder();
    // The row answered is done: the next one.
    static void executeCompleteOneOrder();
    // No more rows are sent; the report follows once every wait has ended.
    static void executeCompleteAll();
    // The reply of the row being sent.
    static void processAfterPackageOrder(const NSCustomResult &errorMsg, const OptionalText &orderId);
    // The execution of a placed row already pushed: its outcome set and
    // its box shown, true.
    static bool processGetPriceFromOrderId(int row, const QString &orderId);
    // The records of an order push.
    static void showDealtMessage(const QList<PushOrderDetail> &records);

    // ---- What a row sends ----
    // The market order of a row: sub id "1", type "1", the pair's code, the
    // lot, the cross flag, the side, and new-or-settle "1" for a cross row,
    // "3" otherwise.
    static InputOrderDto requestOfRow(const PackageOrderData &row);
    // "PackageOrderViewCtrl\executeOrder:".
    static QString screenId();
    static platform::SerialQueue &placePackgeOrderQueue();

    // ---- The report ----
    // The rows of the run under way, or of the last one.
    static QList<RowResult> rowResults();
    // The report's text of the rows; empty unless the run stopped.
    static QString reportText(const QList<RowResult> &rows);

private:
    ExecutePackageOrder() = delete;
};
