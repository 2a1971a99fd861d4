#pragma once
// The wait for a market order's execution over the push stream: the awaited
// order id, the buffer of executions that arrived while the order was on
// its way, and the 3.0 s time-out. Each order window and each settlement
// window has one, and the one-click orders share one; they differ only in
// what they show.
//
// States: no order yet (no id: records are ignored) -> an order is on its
// way (id "", records are buffered; the buffer is emptied as the order
// starts and holds at most kBufferLimit records, the oldest going first)
// -> the reply came: the execution is found in the buffer, or the wait
// runs with the order's id until a matching record arrives or the time is
// up -> done (the id stays, later records are ignored until the next order).
// After an order that started no wait, records go on being buffered.
//
// The matching rule: the first record whose order id equals the awaited id,
// skipping the records of an attached settlement order (sub id 10, 14 or
// 15) that were cancelled (status 8). Ids, sub ids and statuses compare by
// their integer values.
//
// GUI thread only (the push adapter and the one-click receiver bring the
// records there).
#include <QList>
#include <QStringList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include "platform/Types.h"
#include "push/records/PushOrderDetail.h"

class ExecutionWait : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWaitMs = 3000;
    static constexpr int kBufferLimit = 512;

    explicit ExecutionWait(QObject *parent = nullptr);

    // The awaited id (see above), the buffer, the flags.
    const OptionalText &pullOrderId() const { return m_pullOrderId; }
    const QList<PushOrderDetail> &pushList() const { return m_pushList; }
    bool isWaittingToShowPriceDlg() const { return m_waiting; }
    bool isStopChecking() const { return m_stopped; }

    // An order is sent: records are buffered from now on (the buffer starts empty).
    void orderSent();
    // A reply came that starts no wait: the id is "" and records stay buffered.
    void replyWithoutWait();

    // The execution of the order in the buffer; the buffer is emptied when
    // it is found. With several orders, the first one (in their order) whose
    // execution the buffer holds.
    std::optional<PushOrderDetail> takeFromBuffer(const QString &orderId);
    std::optional<PushOrderDetail> takeFromBuffer(const QStringList &orderIds);
    // Waits for the order's execution: a matching record goes to onDealt,
    // the end of the time to onTimeout (each at most once, GUI thread).
    // With several orders (a request that placed more than one), the first
    // execution of any of them ends the wait.
    void startWaitting(const QString &orderId, std::function<void(const PushOrderDetail &)> onDealt,
                       std::function<void()> onTimeout);
    void startWaitting(const QStringList &orderIds, std::function<void(const PushOrderDetail &)> onDealt,
                       std::function<void()> onTimeout);
    void stopWaitting();

    // The records of one order push.
    void showDealtMessage(const QList<PushOrderDetail> &records);

    // The matching rule.
    static std::optional<PushOrderDetail> findExecution(const QList<PushOrderDetail> &records, const QString &orderId);
    // "ORD_Confirm_message_normal" with the dealt price, or
    // "RESULT_ORDER_MAKET_NOT_HOLD" without one.
    static QString dealtMessage(const PushOrderDetail &record);
    // "ORD_Confirm_message_not_normal_1" and "_2" on two lines.
    static QString acceptedMessage();
    // The text with its one "%@" (or "%1$@") replaced by the value, and "%%"
    // by "%"; nothing else of the text is read as a format, and nothing of
    // the value at all.
    static QString substitutePlaceholder(const QString &text, const QString &value);

private:
    void timeout();

    OptionalText m_pullOrderId;
    // The other orders awaited with m_pullOrderId.
    QStringList m_otherOrderIds;
    QList<PushOrderDetail> m_pushList;
    bool m_waiting = false;
    bool m_stopped = false;
    QTimer m_timer;
    std::function<void(const PushOrderDetail &)> m_onDealt;
    std::function<void()> m_onTimeout;
};
