/*
 * Stands in for the order service, the market and the window, so that a test can drive the order
 * machine without a server or a screen. The test queues replies, lets the machine run, then reads
 * which requests the service wrote down and which lines the window logged. The service's lists are
 * guarded by a mutex and its gates block the calling thread, so requests may come from a thread
 * other than the test's. The market answers from fixed tables. Two helpers at the end edit the
 * shared order settings, and another builds an execution record.
 */
#pragma once
// Fakes of what a quick-order window's order machine asks of the program:
// the service (requests written down, replies as the test gives them, a
// gate that holds a request until the test lets it go, another that holds
// the re-reading after a lost reply), the market (pair
// records and rates of two pairs) and the window (boxes written down and
// answered at once).
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/settings/OrderSettings.h"
#include "push/records/PushOrderDetail.h"
#include "quickorder/QuickOrderCore.h"
#include "support/LostReplyTurns.h"

namespace qotest {

// One request the fake service received.
struct Request
{
    // Tells which of the fields below were filled; the others keep their defaults. "reread" fills
    // none of them.
    QString path;        // "normal", "composite", "settleAll", "settleAllFOK", "positions", "reread"
    InputOrderDto order; // normal
    QuickOrderCore::CompositeLegs legs;
    QuickOrderService::AllSettlementFOK fok;
    QString symbolCode;
    QString buySellType;
    QString screenId;
    SettlementScope scope; // positions
};

// A reply: the envelope's result and message, the order id or ids.
struct Reply
{
    // Result and ids are independent: a reply with another result still hands back order id "1001"
    // unless the test changes orderId as well.
    OptionalText result = QStringLiteral("OK");
    OptionalText message;
    OptionalText orderId = QStringLiteral("1001");
    // No value and an empty list are different answers here; the default is a list of one id.
    std::optional<QStringList> orderIds = QStringList{QStringLiteral("2001")};
    // Read by settlementState() alone, which in turn ignores the other fields of the reply.
    SettlementState settlement = SettlementState::Settled; // settlementState
};

class FakeService : public QuickOrderService
{
public:
    // The next replies, in order; without one the default reply.
    void queueReply(const Reply &reply)
    {
        QMutexLocker l(&m_mutex);
        m_replies.push_back(reply);
    }
    // Forgets the requests and replies and lets go of a hold.
    void reset()
    {
        // finished() is not set back here, so a test that resets midway has to compare it with the
        // value it had before.
        release();
        rereadGate.release();
        QMutexLocker l(&m_mutex);
        m_requests.clear();
        m_replies.clear();
        // Takes out the permits left over from release(). If they stayed, the requests after the
        // next hold() would use them up and run through instead of waiting.
        m_gate.acquire(m_gate.available());
    }
    // The requests whose call has returned.
    int finished() const { return m_finished.load(); }
    // While held, each request waits (after being written down) for release().
    void hold() { m_holding = true; }
    // The flag goes down before the permits are added, so a request arriving from then on passes
    // without using one meant for a request already waiting. Permits nobody takes stay in the
    // semaphore until reset(), so call that before holding again.
    void release()
    {
        m_holding = false;
        m_gate.release(100);
    }
    // Returns a copy made under the lock, so the test can walk through it while further requests
    // come in.
    QList<Request> requests() const
    {
        QMutexLocker l(&m_mutex);
        return m_requests;
    }
    int count(const QString &path) const
    {
        int n = 0;
        // Goes through the copy from requests() without locking here: the mutex is not recursive,
        // and holding it around that call would deadlock.
        for (const Request &r : requests())
            n += r.path == path;
        return n;
    }

    OptionalText executeNormalOrder(const InputOrderDto &dto, NSCustomResult &errorMsg,
                                    const QString &screenId) override
    {
        Request r;
        r.path = QStringLiteral("normal");
        r.order = dto;
        r.screenId = screenId;
        const Reply reply = take(r);
        // Written only after take() returns, so the caller's result object stays untouched while
        // the request is held.
        fill(errorMsg, reply);
        return reply.orderId;
    }
    OptionalText executeCompositOrder(const InputMultiOrderDto &first, const InputMultiOrderDto &second,
                                      const InputMultiOrderDto &third, NSCustomResult &errorMsg,
                                      const QString &screenId) override
    {
        Request r;
        r.path = QStringLiteral("composite");
        r.legs = {first, second, third};
        r.screenId = screenId;
        const Reply reply = take(r);
        fill(errorMsg, reply);
        return reply.orderId;
    }
    std::optional<QStringList> executeAllSettlement(const QString &symbolCode, const QString &buySellType,
                                                    NSCustomResult &errorMsg, const QString &screenId) override
    {
        Request r;
        r.path = QStringLiteral("settleAll");
        r.symbolCode = symbolCode;
        r.buySellType = buySellType;
        r.screenId = screenId;
        const Reply reply = take(r);
        fill(errorMsg, reply);
        return reply.orderIds;
    }
    std::optional<QStringList> executeAllSettlementFOK(const AllSettlementFOK &request, NSCustomResult &errorMsg,
                                                       const QString &screenId) override
    {
        Request r;
        r.path = QStringLiteral("settleAllFOK");
        r.fok = request;
        r.screenId = screenId;
        const Reply reply = take(r);
        fill(errorMsg, reply);
        return reply.orderIds;
    }
    SettlementState settlementState(const SettlementScope &scope) override
    {
        Request r;
        r.path = QStringLiteral("positions");
        r.scope = scope;
        // A positions query uses up a queued reply like an order does. With replies A and B
        // queued, a query followed by a normal order gives A to the query and B to the order.
        return take(r).settlement;
    }
    // Written down; takes no reply. Waits at the gate while it is held.
    void reloadOrdersAndPositions() override
    {
        Request r;
        r.path = QStringLiteral("reread");
        {
            // The lock ends before the gate; kept while waiting, it would block requests() and
            // count() for as long as the re-reading is held.
            QMutexLocker l(&m_mutex);
            m_requests.append(r);
        }
        rereadGate.pass();
    }
    testsupport::RereadGate rereadGate;

private:
    // Writes the request down and picks its reply under the lock, then waits outside it. As the
    // reply is chosen before the wait, one queued during a hold goes to a later request, not to
    // the one waiting.
    Reply take(const Request &r)
    {
        Reply reply;
        {
            QMutexLocker l(&m_mutex);
            m_requests.append(r);
            if (!m_replies.empty()) {
                reply = m_replies.front();
                m_replies.pop_front();
            }
        }
        if (m_holding)
            m_gate.acquire();
        // Counted after the gate: a held request already shows in requests() but not yet in
        // finished().
        ++m_finished;
        return reply;
    }
    static void fill(NSCustomResult &e, const Reply &r)
    {
        e.result = r.result;
        e.message = r.message;
    }

    mutable QMutex m_mutex;
    QList<Request> m_requests;
    std::deque<Reply> m_replies;
    std::atomic<bool> m_holding{false};
    std::atomic<int> m_finished{0};
    QSemaphore m_gate;
};

// Two pairs: USD/JPY (code "1", 3 decimals, max 100 lots) and EUR/USD ("9", 5).
class FakeMarket : public QuickOrderMarket
{
public:
    FakeMarket()
    {
        m_pairs.append(pair("1", "USD/JPY", "3", "100", "10000"));
        m_pairs.append(pair("9", "EUR/USD", "5", "100", "10000"));
        // Ask less bid is 0.003 here, 3 steps of the last decimal, and 0.00015 for EUR/USD, 15
        // steps. Tests that depend on the spread rest on these figures.
        m_rates.insert(QStringLiteral("1"), rate("1", "USD/JPY", "110.123", "110.126"));
        m_rates.insert(QStringLiteral("9"), rate("9", "EUR/USD", "1.12345", "1.12360"));
    }
    static std::shared_ptr<const MarketConditionDtos> pair(const char *code, const char *text, const char *digits,
                                                           const char *maxLot, const char *lotAmount)
    {
        auto p = std::make_shared<MarketConditionDtos>();
        p->symbolCode = QString::fromLatin1(code);
        p->symbolText = QString::fromLatin1(text);
        p->decimalEffectiveDigit = QString::fromLatin1(digits);
        p->orderMaxLot = QString::fromLatin1(maxLot);
        p->lotAmount = QString::fromLatin1(lotAmount);
        return p;
    }
    static push::RateRow rate(const char *code, const char *text, const char *bid, const char *ask)
    {
        auto r = std::make_shared<PriceAndQuotationDtos>();
        r->symbolCode = QString::fromLatin1(code);
        r->currpairText = QString::fromLatin1(text);
        r->bidRate = QString::fromLatin1(bid);
        r->askRate = QString::fromLatin1(ask);
        // The same sequence and time in every row built here, so two rows cannot be told apart by
        // them.
        r->seq = QStringLiteral("77");
        r->calcTime = QStringLiteral("2026.01.05.10.00.00");
        return r;
    }
    std::shared_ptr<const MarketConditionDtos> pairOfText(const QString &symbolText) const override
    {
        for (const auto &p : m_pairs)
            if (p->symbolText == symbolText)
                return p;
        return nullptr;
    }
    std::shared_ptr<const MarketConditionDtos> pairOfCode(const QString &symbolCode) const override
    {
        for (const auto &p : m_pairs)
            if (p->symbolCode == symbolCode)
                return p;
        return nullptr;
    }
    push::RateRow liveRate(const QString &symbolCode) const override { return m_rates.value(symbolCode); }
    push::RateRow rateOfText(const QString &symbolText) const override
    {
        const auto p = pairOfText(symbolText);
        // Goes from text to code to rate: "USD/JPY" gives "1", which gives the 110.123 row. An
        // unknown text gives null.
        return p ? m_rates.value(textOrEmpty(p->symbolCode)) : nullptr;
    }
    push::SummaryRowList summaryRows() const override { return summary; }
    QStringList shownPairs() const override { return shown; }
    bool isShownPair(const QString &symbolText) const override { return shown.contains(symbolText); }

    push::SummaryRowList summary;
    // Separate from the pair table: a pair taken out of this list is still found by pairOfText()
    // and still has a rate.
    QStringList shown{QStringLiteral("USD/JPY"), QStringLiteral("EUR/USD")};

private:
    QList<std::shared_ptr<const MarketConditionDtos>> m_pairs;
    QHash<QString, push::RateRow> m_rates;
};

// The window: what the machine showed, in order ("error: …", "result: …",
// "alert: title / text", "confirm: title", "spread", "front", "animate bid").
class FakeView : public QuickOrderView
{
public:
    void showOrderError(const QString &message) override { log.append(QStringLiteral("error: ") + message); }
    void showOrderResult(const QString &message, bool) override { log.append(QStringLiteral("result: ") + message); }
    void showAlert(const QString &title, const QString &message, bool) override
    {
        log.append(QStringLiteral("alert: %1 / %2").arg(title, message));
    }
    bool confirm(const QString &title, const QString &) override
    {
        // Only the title is logged; the question's text is dropped. The answer comes from
        // confirmAnswer, to be set before the machine asks.
        log.append(QStringLiteral("confirm: ") + title);
        return confirmAnswer;
    }
    void showAllowableSpreadAlert() override { log.append(QStringLiteral("spread")); }
    void animateAfterOrder(bool bidPane) override { log.append(bidPane ? "animate bid" : "animate ask"); }
    void cancelPaneFlashes() override {}
    void bringToFront() override { log.append(QStringLiteral("front")); }
    bool isWindowVisible() const override { return true; }
    void showRate(const push::RateRow &rate) override { shownRates.append(rate); }

    // Matches the start of a line and keeps the order: "animate" finds both panes, "animate bid"
    // only one.
    QStringList ofKind(const QString &prefix) const
    {
        QStringList out;
        for (const QString &l : log)
            if (l.startsWith(prefix))
                out.append(l);
        return out;
    }

    // Has no lock, unlike the service's lists. Rates go to shownRates instead, and cancelled
    // flashes leave no trace.
    QStringList log;
    QList<push::RateRow> shownRates;
    bool confirmAnswer = true;
};

inline PushOrderDetail execution(const QString &orderId, const QString &price, const QString &subId = "2",
                                 const QString &status = "17")
{
    PushOrderDetail d;
    d.orderId = orderId;
    d.execPrice = price;
    d.orderSubId = subId;
    d.orderStatus = status;
    return d;
}

// Changes the process-wide order settings for the test.
inline void setOperation(const std::function<void(OrderOperationSettings &)> &edit)
{
    auto settings = OrderSettings::getOrderSettings();
    // The edit works on a copy of the current settings, so fields it does not touch keep their
    // values. Nothing here puts the former settings back after the test.
    auto op = std::make_shared<OrderOperationSettings>(*settings->orderOperation());
    edit(*op);
    settings->setOrderOperation(op);
}
inline void setQuick(const std::function<void(QuickOrderSetting &)> &edit)
{
    auto settings = OrderSettings::getOrderSettings();
    auto q = std::make_shared<QuickOrderSetting>(*settings->quickOrderSetting());
    edit(*q);
    settings->setQuickOrderSetting(q);
}

} // namespace qotest
