#pragma once
// The wait of a one-click settlement for its execution (the position list's
// one-click close and close-and-reverse, the position summary's one-click
// settlement): executions that arrive while the request is under way are
// kept, the reply's order ids are looked up among them, and otherwise the
// next executions are awaited for up to 3.0 s. The outcome is a note: the
// dealt price, "dealt without a price", or the time-out.
//
// GUI thread only (the executions reach the screens there through their
// push adapters), so the kept records, the awaited ids and the waiting flag
// are never touched by two threads.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include "push/records/PushOrderDetail.h"
#include "push/records/PushRecords.h"

class AlertDlgCtrl;
class QWidget;

class DealWait : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWaitMs = 3000;

    // What is reported.
    struct Note
    {
        QString msg;
        // The localisation key of the box title.
        QString title;
        // The order id the note belongs to: the dealt order's (a priced
        // deal), the pending one (a time-out); none for a deal without price.
        std::optional<QString> orderId;
        bool timedOut = false;
        bool notHeld = false;
    };
    using NoteHandler = std::function<void(const Note &)>;

    explicit DealWait(QObject *parent = nullptr);

    // Where notes go (on the GUI thread).
    void setNoteHandler(NoteHandler handler) { m_handler = std::move(handler); }
    // The id a time-out note carries (the pending close-and-reverse's); none
    // gives the empty text.
    void setPendingOrderId(const std::optional<QString> &orderId) { m_pendingOrderId = orderId; }

    // A request goes out: executions are kept from now on (dealtList nil).
    void beginRequest();
    // The reply came: the execution of one of its ids from the kept ones
    // (reported at once, true), else the wait for it begins. Either way
    // nothing is kept any more.
    void replyArrived(const QStringList &orderIds);
    // The request failed: nothing is kept any more, nothing awaited.
    void requestFailed();

    bool processGetPriceFromOrderIds(const QStringList &orderIds);
    void startWaittingShowPriceDlg(const QStringList &orderIds);
    void stopWaittingShowPriceDlg();
    void timeoutWaittingShowPriceDlg();
    // Pushed executions of one frame.
    void showDealtMessage(const push::OrderDetails &records);

    bool isBuffering() const { return !m_dealtList.has_value(); }
    bool isWaittingToShowPriceDlg() const { return m_isWaittingToShowPriceDlg; }
    const QList<PushOrderDetail> &pushList() const { return m_pushList; }
    const std::optional<QStringList> &dealtList() const { return m_dealtList; }

    // The note of a found execution.
    static Note noteOf(const PushOrderDetail &record);
    Note timeoutNote() const;

private:
    void report(const Note &note);

    // Nothing is kept until the first request.
    std::optional<QStringList> m_dealtList = QStringList();
    QList<PushOrderDetail> m_pushList;
    bool m_isWaittingToShowPriceDlg = false;
    bool m_isStopChecking = true;
    std::optional<QString> m_pendingOrderId;
    QTimer m_timer;
    NoteHandler m_handler;
};

// The box of a note, shown over `parent` when the deal-acceptance setting is
// on (else nothing): the box `shown` still holds is closed, and `shown`
// holds the new one.
void showDealNoteBox(const DealWait::Note &note, QPointer<AlertDlgCtrl> &shown, QWidget *parent);
