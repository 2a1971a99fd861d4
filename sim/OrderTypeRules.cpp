// The order types beyond the plain ones, for the demo account: streaming
// orders (the first leg's sub id 2, 7 or 8) fill at once at the current
// rate when it lies within the allowed slip of the clicked price and the
// spread within the accepted spread (both in steps of the pair's last
// digit), else they are refused; time-specified
// orders (types 10, 11, 12) wait, working, until the Tokyo moment of their
// expiry date and time, then a market one fills and a limit or stop works
// as the plain type. Their follow-on legs (IFD, IFO) wait for the first as
// with every composite order. A repeat order (a time-specified first leg
// with repeat interval "1") places its next round, the same legs a day
// later, as a round fills, until its end date; its first leg comes as type
// "10" and is kept as a limit (11) when it carries a price, as a stop (12)
// when it carries a trigger price.
#include "DemoAccount.h"

#include "SimUtil.h"

#include <QTimeZone>

#include <cmath>

using namespace simutil;

namespace {

bool isStreamingLeg(const SimOrder &o)
{
    return o.leg == 0 && (o.orderSubId == u"2" || o.orderSubId == u"7" || o.orderSubId == u"8");
}

bool isTimeSpecified(const SimOrder &o)
{
    return o.orderType == u"10" || o.orderType == u"11" || o.orderType == u"12";
}

// The moment of a time-specified order: its date "yyyy.MM.dd" and time
// "H.M" (no leading zeros), Tokyo time.
std::optional<QDateTime> momentOf(const SimOrder &o)
{
    const QDate date = QDate::fromString(o.orderExpireDate, QStringLiteral("yyyy.MM.dd"));
    const QStringList parts = o.orderExpireTime.split(u'.');
    if (!date.isValid() || parts.size() != 2)
        return std::nullopt;
    bool hourOk = false, minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    const QTime time(hour, minute);
    if (!hourOk || !minuteOk || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, QTimeZone("Asia/Tokyo"));
}

SimError refusal(const char *code, const char *message)
{
    return SimError{QString::fromLatin1(code), QString::fromUtf8(message)};
}

} // namespace

bool DemoAccount::checkOrderTypeRules(const SimOrder &o, SimError *e) const
{
    if (isTimeSpecified(o) && o.leg == 0 && !momentOf(o)) {
        *e = refusal("WCDA_ORDER_0006", "指定日時が正しくありません。");
        return false;
    }
    if (!isStreamingLeg(o))
        return true;
    const PairSpec *p = m_rates.pair(o.symbolCode);
    if (!p)
        return true; // the pair check reports it
    // The client's streaming page counts the slip and the spread in steps of
    // the pair's last digit (10^-digits of price), as it shows them.
    const double step = std::pow(10.0, -p->digits);
    const Quote q = m_rates.quote(o.symbolCode);
    // The client sees the prices to the pair's digits, and its spread from them.
    const double bid = toDouble(fixed(q.bid, p->digits));
    const double ask = toDouble(fixed(q.ask, p->digits));
    if (!o.acceptSpread.isEmpty() && (ask - bid) / step > toDouble(o.acceptSpread) + 1e-6) {
        *e = refusal("WCDA_ORDER_0084", "スプレッドが許容スプレッドを超えたため、注文は受け付けられませんでした。");
        return false;
    }
    const double now = o.side == u"2" ? bid : ask;
    const double slip = std::abs(now - toDouble(o.price)) / step;
    if (toDouble(o.price) <= 0 || slip > toDouble(o.slippage) + 1e-6) {
        *e = refusal("WCDA_ORDER_0085", "価格が許容スリップを超えて変動したため、注文は受け付けられませんでした。");
        return false;
    }
    return true;
}

void DemoAccount::typeRepeatFirstLeg(SimOrder &o)
{
    if (o.repeatInterval != u"1" || o.orderType != u"10")
        return;
    if (toDouble(o.price) > 0)
        o.orderType = QStringLiteral("11");
    else if (toDouble(o.triggerPrice) > 0)
        o.orderType = QStringLiteral("12");
}

bool DemoAccount::isInEffect(const SimOrder &o) const
{
    if (!isTimeSpecified(o))
        return true;
    const std::optional<QDateTime> moment = momentOf(o);
    return moment && serverNow() >= *moment;
}

bool DemoAccount::fillsAtOnce(const SimOrder &o) const
{
    return isStreamingLeg(o);
}

void DemoAccount::queueNextRound(const SimUser &u, const SimOrder &filled)
{
    if (filled.repeatInterval != u"1" || !isTimeSpecified(filled))
        return;
    const QDate day = QDate::fromString(filled.orderExpireDate, QStringLiteral("yyyy.MM.dd")).addDays(1);
    const QDate end = QDate::fromString(filled.repeatEndDate, QStringLiteral("yyyy.MM.dd"));
    if (!day.isValid() || !end.isValid() || day > end)
        return;
    const QString id = nextId("order");
    for (const SimOrder &leg : u.orders) {
        if (leg.orderId != filled.orderId)
            continue;
        // The leg as it was placed (or last changed): working or waiting,
        // nothing dealt, a settlement leg not priced yet.
        SimOrder next = leg.leg == 0 ? filled : leg;
        next.orderId = id;
        next.status = next.leg == 0 ? QStringLiteral("3") : QStringLiteral("9");
        next.version = 1;
        next.received = nowText();
        next.executeDate.clear();
        next.execPrice.clear();
        next.execQty = 0;
        next.cancelDate.clear();
        next.correctionDate.clear();
        next.positionId.clear();
        next.trailBest = 0;
        if (next.leg == 0) {
            next.orderExpireDate = day.toString(QStringLiteral("yyyy.MM.dd"));
        } else if (!next.pipSpread.isEmpty()) {
            // Priced from the next round's fill.
            next.price.clear();
            next.triggerPrice.clear();
        }
        m_nextRounds.append({u.userId, next});
    }
}

void DemoAccount::appendNextRounds(SimUser &u)
{
    for (qsizetype i = 0; i < m_nextRounds.size();) {
        if (m_nextRounds.at(i).first != u.userId) {
            ++i;
            continue;
        }
        const SimOrder leg = m_nextRounds.takeAt(i).second;
        u.orders.append(leg);
        recordHistory(u, u.orders.last());
    }
}

void DemoAccount::onClock()
{
    for (SimUser &u : m_users) {
        bool changed = false;
        for (int i = 0; i < u.orders.size(); ++i)
            if (isTimeSpecified(u.orders[i]) && (u.orders[i].status == u"3" || u.orders[i].status == u"23"))
                changed = tryExecute(u, u.orders[i]) || changed;
        if (changed)
            flush(u);
    }
}
