/*
 * Tracks one market order until its execution is known: records that come before the reply are
 * buffered, later ones are matched as they arrive. A send empties the buffer. Once the reply
 * brings the id, the caller needs to try takeFromBuffer() before startWaitting(), because the wait
 * does not search what was buffered earlier. The wait ends in showDealtMessage() or timeout(),
 * whichever comes first, and both leave the flags at stopped. The static functions at the end make
 * the texts to show.
 */
#include "ui/kit/ExecutionWait.h"

#include "core/LocalizedText.h"
#include "core/NumberText.h"

#include <utility>

namespace {

// Ids compare as whole numbers ("0123" is 123); texts that are none compare as texts.
bool sameInteger(const OptionalText &a, const QString &b)
{
    if (!a)
        return false;
    bool okA = false;
    bool okB = false;
    const qint64 x = a->trimmed().toLongLong(&okA);
    const qint64 y = b.trimmed().toLongLong(&okB);
    if (okA && okB)
        return x == y;
    // A number and a text that is none never match: "12" against "12a" gives false.
    return !okA && !okB && a->trimmed() == b.trimmed();
}

} // namespace

ExecutionWait::ExecutionWait(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kWaitMs);
    connect(&m_timer, &QTimer::timeout, this, &ExecutionWait::timeout);
}

void ExecutionWait::orderSent()
{
    stopWaitting();
    // stopWaitting() has just set this flag, so it has to be cleared after that call.
    m_stopped = false;
    m_pullOrderId = QString();
    m_otherOrderIds.clear();
    m_pushList.clear();
}

void ExecutionWait::replyWithoutWait()
{
    m_pullOrderId = QString();
    m_otherOrderIds.clear();
}

std::optional<PushOrderDetail> ExecutionWait::takeFromBuffer(const QString &orderId)
{
    std::optional<PushOrderDetail> found = findExecution(m_pushList, orderId);
    if (found)
        m_pushList.clear();
    return found;
}

std::optional<PushOrderDetail> ExecutionWait::takeFromBuffer(const QStringList &orderIds)
{
    // The caller's order of ids decides, not the order of arrival: with B's execution buffered
    // before A's, the ids A, B give A's.
    for (const QString &id : orderIds)
        if (std::optional<PushOrderDetail> found = takeFromBuffer(id))
            return found;
    return std::nullopt;
}

void ExecutionWait::startWaitting(const QString &orderId, std::function<void(const PushOrderDetail &)> onDealt,
                                  std::function<void()> onTimeout)
{
    startWaitting(QStringList{orderId}, std::move(onDealt), std::move(onTimeout));
}

void ExecutionWait::startWaitting(const QStringList &orderIds, std::function<void(const PushOrderDetail &)> onDealt,
                                  std::function<void()> onTimeout)
{
    stopWaitting();
    // An empty list leaves the id empty, so records go to the buffer and only the time-out can end
    // the wait.
    m_pullOrderId = orderIds.value(0);
    m_otherOrderIds = orderIds.mid(1);
    m_onDealt = std::move(onDealt);
    m_onTimeout = std::move(onTimeout);
    m_timer.start();
    m_waiting = true;
    m_stopped = false;
}

void ExecutionWait::stopWaitting()
{
    m_timer.stop();
    m_waiting = false;
    m_stopped = true;
}

void ExecutionWait::showDealtMessage(const QList<PushOrderDetail> &records)
{
    if (!m_pullOrderId)
        return; // no order yet
    if (m_pullOrderId->isEmpty()) {
        m_pushList.append(records);
        // With 510 records held, 5 more make 515 and the 3 oldest go.
        if (m_pushList.size() > kBufferLimit)
            m_pushList.remove(0, m_pushList.size() - kBufferLimit);
        return;
    }
    if (!m_waiting)
        return;
    std::optional<PushOrderDetail> found = findExecution(records, *m_pullOrderId);
    for (qsizetype i = 0; !found && i < m_otherOrderIds.size(); ++i)
        found = findExecution(records, m_otherOrderIds.at(i));
    if (!found)
        return;
    stopWaitting();
    // Both callbacks leave the members before the call, so a callback that starts a new wait does
    // not lose its new callbacks on return.
    const auto onDealt = std::exchange(m_onDealt, {});
    m_onTimeout = {};
    if (onDealt)
        onDealt(*found);
}

void ExecutionWait::timeout()
{
    if (m_stopped)
        return;
    m_waiting = false;
    m_stopped = true;
    const auto onTimeout = std::exchange(m_onTimeout, {});
    m_onDealt = {};
    if (onTimeout)
        onTimeout();
}

std::optional<PushOrderDetail> ExecutionWait::findExecution(const QList<PushOrderDetail> &records,
                                                           const QString &orderId)
{
    for (const PushOrderDetail &r : records) {
        const int subId = leadingInt(r.orderSubId);
        const bool attached = subId == 10 || subId == 14 || subId == 15;
        // Only the pair is skipped: an attached order with another status still matches, and so
        // does status 8 with another sub id.
        if (attached && leadingInt(r.orderStatus) == 8)
            continue;
        if (sameInteger(r.orderId, orderId))
            return r;
    }
    return std::nullopt;
}

QString ExecutionWait::dealtMessage(const PushOrderDetail &record)
{
    const QString price = textOrEmpty(record.execPrice);
    if (price.isEmpty())
        return localizedString(QStringLiteral("RESULT_ORDER_MAKET_NOT_HOLD"));
    return substitutePlaceholder(localizedString(QStringLiteral("ORD_Confirm_message_normal")), price);
}

QString ExecutionWait::acceptedMessage()
{
    return localizedString(QStringLiteral("ORD_Confirm_message_not_normal_1")) + QLatin1Char('\n')
        + localizedString(QStringLiteral("ORD_Confirm_message_not_normal_2"));
}

QString ExecutionWait::substitutePlaceholder(const QString &text, const QString &value)
{
    QString out;
    out.reserve(text.size() + value.size());
    bool substituted = false;
    // "At %@, 5%%" with the value "1%%" gives "At 1%%, 5%": the value goes straight to the output
    // and is not scanned. A second placeholder or a lone % is copied as it stands.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'%' || i + 1 >= text.size()) {
            out.append(c);
            continue;
        }
        if (text.at(i + 1) == u'%') {
            out.append(u'%');
            ++i;
        } else if (!substituted && text.at(i + 1) == u'@') {
            out.append(value);
            substituted = true;
            ++i;
        } else if (!substituted && text.mid(i + 1, 3) == QLatin1String("1$@")) {
            out.append(value);
            substituted = true;
            i += 3;
        } else {
            out.append(c);
        }
    }
    return out;
}
