/*
 * Plays the broker's side of a demo trading account: it keeps users, sessions, orders, positions
 * and cash in memory and turns them into the JSON rows a client reads. A placed order is
 * validated, appended to the user's list, recorded and tried against the current quote; later
 * ticks try working orders again. A deal opens, settles or nets positions, books profit into cash
 * and activates or cancels linked legs. Changes are noted in touched lists shared by all users,
 * and flush() sends them out, so an operation that changes orders or positions has to end with it.
 */
#include "DemoAccount.h"
#include "SettlementRules.h"

#include "SimUtil.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace simutil;

namespace {

const QString kOk = QStringLiteral("OK");

// Status "3" is an order that can be dealt now; correct() turns it into "23", which behaves the
// same. A status added here also becomes subject to onTick().
bool isWorking(const QString &s)
{
    return s == u"3" || s == u"23";
}

// Follow-on legs wait with "9", or "24" once corrected, until the first leg is dealt. afterFill()
// then moves them to "3" or "23", so a correction stays visible.
bool isWaiting(const QString &s)
{
    return s == u"9" || s == u"24";
}

// Pending orders can be corrected and cancelled, and opening ones tie up margin. The end states
// set in this code are "8" for cancelled, "17" for opened and "18" for settled.
bool isPendingStatus(const QString &s)
{
    return isWorking(s) || isWaiting(s);
}

// Turns a price difference into a profit: a sell gains when the price falls. Anything but "2"
// counts as a buy, an empty side too; validateLeg() refuses sides other than "1" and "2".
double sideSign(const QString &side)
{
    return side == u"2" ? -1.0 : 1.0;
}

QString oppositeSide(const QString &side)
{
    return side == u"2" ? QStringLiteral("1") : QStringLiteral("2");
}

// A stop of either side's rate: the plain stop and the bid/ask stop-loss.
bool isStopType(const QString &baseOrderType)
{
    return baseOrderType == u"3" || baseOrderType == u"17";
}

// A follow-on leg given by its distance in pips from the first leg's price:
// its limit or stop at that distance (a sell's limit above, its stop below).
void placeByPips(SimOrder &o, double entryPrice, const PairSpec &spec, const QString &baseOrderType)
{
    // A distance of zero or less leaves the leg untouched. Example with a pip of 0.01: the first
    // leg dealt at 150.00, the follow-on is a sell 20 pips away, so its limit goes to 150.20 and
    // its stop to 149.80. For a buy both signs turn round.
    const double pips = toDouble(o.pipSpread);
    if (pips <= 0)
        return;
    const bool sell = o.side == u"2";
    if (baseOrderType == u"2")
        o.price = fixed(entryPrice + (sell ? 1 : -1) * pips * spec.pip(), spec.digits);
    else if (isStopType(baseOrderType))
        o.triggerPrice = fixed(entryPrice + (sell ? -1 : 1) * pips * spec.pip(), spec.digits);
}

// Folds the order type variants onto the type whose price rule they follow: "1" at market, "2"
// limit, "3" stop, "9" trailing. Types not listed, such as "13" or "17", come back unchanged, so
// callers must handle them on their own.
QString baseType(const QString &type)
{
    if (type == u"10")
        return QStringLiteral("1");
    if (type == u"14" || type == u"11")
        return QStringLiteral("2");
    if (type == u"15" || type == u"12")
        return QStringLiteral("3");
    if (type == u"16")
        return QStringLiteral("9");
    return type;
}

SimError err(const char *code, const char *message)
{
    // The messages are Japanese literals and have to be read as UTF-8; the codes are plain ASCII.
    return SimError{QString::fromLatin1(code), QString::fromUtf8(message)};
}

} // namespace

DemoAccount::DemoAccount(quint64 seed, QObject *parent)
    : QObject(parent)
    , m_seed(seed)
    , m_rates(seed)
{
    connect(&m_rates, &RateWalk::ticked, this, &DemoAccount::onTick);
    connect(&m_clock, &QTimer::timeout, this, &DemoAccount::onClock);
    m_clock.start(500);
    // Comes after the rates have been constructed, because the seeded positions and the resting
    // order are priced from current quotes.
    seedUsers();
}

// Puts the account back to its seeded start. The rates are reset before the users are seeded,
// since seeding reads quotes, and the counters return to zero so that the same ids are handed out
// again. Sessions are dropped, so users have to log in anew.
void DemoAccount::reset()
{
    // Marks timers started earlier as outdated. Order ids repeat after a reset, so without this
    // number a delayed settlement deal could hit a new order that carries an old id.
    ++m_generation;
    m_settlementDealDelayMs = -1;
    m_rates.reset(m_seed);
    m_sessions.clear();
    m_touchedOrders.clear();
    m_touchedPositions.clear();
    m_cashTouched = false;
    m_nextRounds.clear();
    m_counter = 0;
    m_operation = 0;
    seedUsers();
}

// One counter serves all kinds and the base just shifts the range: a first call for "cashflow"
// gives 900001, a following one for "order" 100002. Numbers of one kind therefore have gaps but do
// not repeat until reset(). A kind not listed falls into the range of the orders.
QString DemoAccount::nextId(const char *kind)
{
    ++m_counter;
    const QString k = QString::fromLatin1(kind);
    qint64 base = 100000;
    if (k == u"position")
        base = 500000;
    else if (k == u"exec")
        base = 700000;
    else if (k == u"cashflow")
        base = 900000;
    else if (k == u"setting")
        base = 300000;
    return QString::number(base + m_counter);
}

// Eight digits of the server date followed by the counter, padded to six digits. The counter runs
// on over a change of day; reset() sets it back.
QString DemoAccount::operationNumber()
{
    return QStringLiteral("%1%2").arg(serverNow().toString(QStringLiteral("yyyyMMdd"))).arg(++m_operation, 6, 10,
                                                                                             QLatin1Char('0'));
}

// ---------------------------------------------------------------- users

void DemoAccount::seedUsers()
{
    m_users.clear();
    // Builds a user with the settings common to the three demo users. The caller adds what differs
    // and then stores a copy in m_users, so changes must be made before the insert.
    auto make = [](const char *id, const char *name, qint64 cash) {
        SimUser u;
        u.userId = QString::fromLatin1(id);
        u.password = QStringLiteral("demo-pass");
        u.customerName = QString::fromUtf8(name);
        u.cash = cash;
        QJsonObject mail;
        mail.insert(QStringLiteral("mailAddress"), u.userId + QStringLiteral("@example.com"));
        mail.insert(QStringLiteral("mobileMailAddress"), QString());
        static const char *kinds[] = {"order", "executeDelivery", "executeDeliveryRange", "cancelOrder", "deposit",
                                      "mailadress", "password", "alarmDelivery", "lossCutDelivery", "cashFlow",
                                      "marginCheckConflict", "marginCallDelivery", "revocationDelivery",
                                      "executeInstSettle", "autoSettlementSetting", "autoSettlement", "swapTransfer"};
        for (const char *k : kinds) {
            // Each kind yields two keys, for instance "orderWebFlg" set to "1" and
            // "orderMobileFlg" set to "0". The spelling of the kinds is part of the keys.
            mail.insert(QString::fromLatin1(k) + QStringLiteral("WebFlg"), QStringLiteral("1"));
            mail.insert(QString::fromLatin1(k) + QStringLiteral("MobileFlg"), QStringLiteral("0"));
        }
        u.mailSetting = mail;
        // Both settlements off ("1" on, "2" off), no repeat.
        u.autoSettlement = QJsonObject{
            {QStringLiteral("autoSettlementFlg"), QStringLiteral("2")},
            {QStringLiteral("autoSettlementCriterion"), QStringLiteral("1")},
            {QStringLiteral("orderDeleteFlg"), QStringLiteral("2")},
            {QStringLiteral("upperBaseAmount"), QString()},
            {QStringLiteral("lowerBaseAmount"), QString()},
            {QStringLiteral("includeLockPositionFlg"), QStringLiteral("1")},
            {QStringLiteral("timeAutoSettlementFlg"), QStringLiteral("2")},
            {QStringLiteral("specifiedSettlementDate"), QString()},
            {QStringLiteral("specifiedSettlementTime"), QString()},
            {QStringLiteral("timeOrderDeleteFlg"), QStringLiteral("2")},
            {QStringLiteral("timeOrderRepeatInterval"), QStringLiteral("0")},
            {QStringLiteral("timeOrderRepeatEndDate"), QString()},
        };
        u.serverSaved = QJsonObject{{QStringLiteral("serverSavedSetting"), QStringLiteral("1")},
                                    {QStringLiteral("straddle"), QStringLiteral("1")},
                                    {QStringLiteral("closeSeq"), QStringLiteral("1")},
                                    {QStringLiteral("closeOption"), QStringLiteral("1")}};
        return u;
    };

    // demo01: a working account with positions, an order and some history.
    SimUser a = make("demo01", "デモ 太郎", 3000000);
    a.serverSavedSettingFlg = QStringLiteral("1");
    // Seeding works on the local user and runs before the insert; what it adds to "a" afterwards
    // would not reach the stored copy.
    seedHistory(a, true);
    m_users.insert(a.userId, a);

    // demo02: documents pending, Later allowed.
    SimUser b = make("demo02", "デモ 花子", 1000000);
    b.deadlineFlag = QStringLiteral("1");
    b.consentDocumentId = QStringLiteral("DOC-2026-001");
    b.documentPath = QStringLiteral("documents/DOC-2026-001");
    b.canAgreementMsg = QStringLiteral("取引約款が改定されました。内容をご確認のうえ同意してください。");
    b.cantAgreementMsg = QStringLiteral("同意いただくまでお取引はできません。");
    // Dates are counted from the moment of seeding, so the deadline lies two weeks ahead whenever
    // the demo is started.
    b.deadlineDate = dottedDate(serverNow().date().addDays(14));
    seedHistory(b, false);
    m_users.insert(b.userId, b);

    // demo03: documents pending, consent required now.
    SimUser c = make("demo03", "デモ 次郎", 500000);
    c.deadlineFlag = QStringLiteral("2");
    c.consentDocumentId = QStringLiteral("DOC-2026-002");
    c.documentPath = QStringLiteral("documents/DOC-2026-002");
    c.canAgreementMsg = QStringLiteral("重要事項説明書に同意してください。");
    c.deadlineDate = dottedDate(serverNow().date());
    seedHistory(c, false);
    m_users.insert(c.userId, c);
    // The seeded state is the start, not a change to tell anyone about.
    m_touchedOrders.clear();
    m_touchedPositions.clear();
    m_cashTouched = false;
}

// A user who is not "rich" gets just the opening deposit. Otherwise two further cash flows, two
// positions with their opening contracts and a resting order follow.
void DemoAccount::seedHistory(SimUser &u, bool rich)
{
    const QDateTime now = serverNow();
    auto cashFlow = [&](int daysAgo, const char *division, const char *status, qint64 amount) {
        QJsonObject r;
        const QDateTime t = now.addDays(-daysAgo);
        r.insert(QStringLiteral("cashFlowId"), nextId("cashflow"));
        r.insert(QStringLiteral("cashFlowAcceptDateTime"), dotted(t));
        r.insert(QStringLiteral("valueDate"), dottedDate(t.date()));
        // The sign of the amount picks the type and the column, and the columns hold positive
        // numbers. -500000 becomes type "2" with 500000 in bookDepositAmount and 0 in foundAmount.
        r.insert(QStringLiteral("cashFlowType"), amount >= 0 ? QStringLiteral("1") : QStringLiteral("2"));
        r.insert(QStringLiteral("cashFlowDivision"), QString::fromLatin1(division));
        r.insert(QStringLiteral("cashFlowStatus"), QString::fromLatin1(status));
        r.insert(QStringLiteral("foundAmount"), amount >= 0 ? num(amount) : QStringLiteral("0"));
        r.insert(QStringLiteral("bookDepositAmount"), amount < 0 ? num(-amount) : QStringLiteral("0"));
        r.insert(QStringLiteral("depositAmount"), num(std::abs(amount)));
        u.cashFlows.append(r);
    };
    // The opening deposit equals the starting cash. The two flows below, 500000 in and 500000 out,
    // cancel each other, so the history still adds up to the balance.
    cashFlow(40, "1", "4", u.cash);
    if (!rich)
        return;
    cashFlow(20, "1", "4", 500000);
    cashFlow(10, "2", "4", -500000);
    u.cash += 0; // the seeded deposits add up to the starting balance

    auto seedPosition = [&](const char *code, const char *side, qint64 qty, double offsetPips, qint64 swap,
                            int daysAgo) {
        // The pair is used without a null test, so the codes passed below have to exist in the
        // rates.
        const PairSpec *p = m_rates.pair(QString::fromLatin1(code));
        const Quote q = m_rates.quote(p->code);
        SimPosition pos;
        pos.positionId = nextId("position");
        pos.entryOrderId = nextId("order");
        pos.symbolCode = p->code;
        pos.side = QString::fromLatin1(side);
        pos.qty = qty;
        const double scale = std::pow(10.0, p->digits);
        // Rounds to the digits the pair is quoted in, as a dealt price would be: with 3 digits
        // 150.12345 becomes 150.123.
        pos.execPrice = std::round((q.mid() + offsetPips * p->pip()) * scale) / scale;
        pos.execDateTime = dotted(now.addDays(-daysAgo));
        pos.swap = swap;
        u.positions.append(pos);
        // The opening contract that belongs to the position. It repeats the position and order
        // ids, so the contract history and the list of positions agree.
        QJsonObject c;
        c.insert(QStringLiteral("execId"), nextId("exec"));
        c.insert(QStringLiteral("positionId"), pos.positionId);
        c.insert(QStringLiteral("orderId"), pos.entryOrderId);
        c.insert(QStringLiteral("orderSubId"), QStringLiteral("1"));
        c.insert(QStringLiteral("symbolCode"), pos.symbolCode);
        c.insert(QStringLiteral("settleType"), QStringLiteral("1"));
        c.insert(QStringLiteral("side"), pos.side);
        c.insert(QStringLiteral("execQty"), num(qty));
        c.insert(QStringLiteral("totalProfitLoss"), QStringLiteral("0"));
        c.insert(QStringLiteral("straddle"), QStringLiteral("1"));
        c.insert(QStringLiteral("orderType"), QStringLiteral("1"));
        c.insert(QStringLiteral("rate"), fixed(pos.execPrice, p->digits));
        c.insert(QStringLiteral("newExecDate"), pos.execDateTime);
        c.insert(QStringLiteral("settleExecDate"), QString());
        c.insert(QStringLiteral("newExecRate"), fixed(pos.execPrice, p->digits));
        c.insert(QStringLiteral("settleExecRate"), QString());
        c.insert(QStringLiteral("pipProfitLoss"), QStringLiteral("0"));
        c.insert(QStringLiteral("yenConvertRate"), QString());
        c.insert(QStringLiteral("swapProfitLoss"), QStringLiteral("0"));
        c.insert(QStringLiteral("settleProfitLoss"), QStringLiteral("0"));
        c.insert(QStringLiteral("commission"), QStringLiteral("0"));
        c.insert(QStringLiteral("channel"), QStringLiteral("12"));
        c.insert(QStringLiteral("channelName"), QStringLiteral("PC"));
        c.insert(QStringLiteral("execDateTime"), pos.execDateTime);
        u.contracts.append(c);
    };
    // The offset is in pips from the mid price. A buy 35 pips below it and a sell 22 pips above it
    // both start in profit before the spread and swap.
    seedPosition("1", "1", 2, -35, 480, 3);
    seedPosition("9", "2", 1, 22, -150, 2);

    // One resting limit order well away from the market.
    SimOrder o;
    o.orderId = nextId("order");
    o.orderSubId = QStringLiteral("1");
    o.symbolCode = QStringLiteral("2");
    o.side = QStringLiteral("1");
    o.openClose = QStringLiteral("1");
    o.orderType = QStringLiteral("2");
    o.qty = 1;
    const PairSpec *eurJpy = m_rates.pair(o.symbolCode);
    // A buy limit deals when the ask falls to it; 150 pips under the bid keeps it resting while
    // the rates wander near the start.
    o.price = fixed(m_rates.quote(o.symbolCode).bid - 150 * eurJpy->pip(), eurJpy->digits);
    o.orderExpireType = QStringLiteral("3");
    o.straddle = QStringLiteral("1");
    o.received = dotted(now.addDays(-1));
    u.orders.append(o);
    recordHistory(u, o);
}

// Checks the password and opens a session. An unknown user and a wrong password give the same
// error, so the answer does not tell which of the two was wrong. On failure sessionId is left
// untouched.
bool DemoAccount::login(const QString &userId, const QString &password, QString *sessionId, SimError *error)
{
    auto it = m_users.find(userId);
    if (it == m_users.end() || it->password != password) {
        *error = err("WRMA_LOGIN_0001", "ログインIDまたはパスワードが正しくありません。");
        return false;
    }
    // One session per user: a new login ends the earlier one.
    for (auto s = m_sessions.begin(); s != m_sessions.end();) {
        // erase() returns the next entry, so the iterator moves on just in the other branch.
        // Advancing in both would skip an entry or run past the end.
        if (s.value() == userId)
            s = m_sessions.erase(s);
        else
            ++s;
    }
    // Two random 64-bit numbers in hexadecimal. The padding restores leading zeros that the
    // conversion drops, so the id has 32 characters in any case.
    const QString id = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0')
                       + QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    m_sessions.insert(id, userId);
    *sessionId = id;
    return true;
}

void DemoAccount::logout(const QString &sessionId)
{
    m_sessions.remove(sessionId);
}

// An unknown or ended session gives an empty user id and so a null pointer; callers have to test
// for it.
SimUser *DemoAccount::userForSession(const QString &sessionId)
{
    const QString userId = m_sessions.value(sessionId);
    return userId.isEmpty() ? nullptr : user(userId);
}

// Returns a pointer into m_users, null for an unknown id. Do not keep it: reset() clears the
// container and leaves such pointers dangling. The delayed deals look the user up again for this
// reason.
SimUser *DemoAccount::user(const QString &userId)
{
    auto it = m_users.find(userId);
    return it == m_users.end() ? nullptr : &it.value();
}

// Returns a pointer into the user's list of positions, null if there is none with that id. Opening
// or removing a position can move the elements, so look it up again after a deal instead of
// keeping it.
SimPosition *DemoAccount::position(SimUser &u, const QString &positionId)
{
    for (SimPosition &p : u.positions)
        if (p.positionId == positionId)
            return &p;
    return nullptr;
}

// ---------------------------------------------------------------- figures

double DemoAccount::marginPerLot(const QString &code) const
{
    const PairSpec *p = m_rates.pair(code);
    if (!p)
        return 0;
    // Contract size times the mid price gives the value in the quote currency, yenRate() turns it
    // into yen, and the margin rate gives the share to be deposited. It moves with the market, so
    // required margin is worked out anew at each call. An unknown pair counts as 0.
    return p->lotAmount * m_rates.quote(code).mid() * m_rates.yenRate(p->quote()) * marginRate();
}

// Profit in yen without swap, at the price the position could be closed for: a buy at the bid, a
// sell at the ask. A sell of one lot of 10000 from 150.00 with the ask at 149.80 and a yen rate of
// 1 gives (-0.20) * (-1) * 10000 = 2000. Both output pointers may be null; for an unknown pair
// they are not written, so callers set a start value.
qint64 DemoAccount::unrealised(const SimPosition &p, double *valuation, double *yenRate) const
{
    const PairSpec *spec = m_rates.pair(p.symbolCode);
    if (!spec)
        return 0;
    const Quote q = m_rates.quote(p.symbolCode);
    const double v = p.side == u"2" ? q.ask : q.bid;
    const double yen = m_rates.yenRate(spec->quote());
    if (valuation)
        *valuation = v;
    if (yenRate)
        *yenRate = yen;
    return qint64(std::llround((v - p.execPrice) * sideSign(p.side) * double(p.qty) * double(spec->lotAmount) * yen));
}

qint64 DemoAccount::requiredForPositions(const SimUser &u) const
{
    double sum = 0;
    for (const SimPosition &p : u.positions)
        sum += marginPerLot(p.symbolCode) * double(p.qty);
    // Rounded once over the sum, so the fractions of single positions do not add up to an error.
    // Buys and sells of a pair are both counted in full.
    return qint64(std::llround(sum));
}

qint64 DemoAccount::requiredForOrders(const SimUser &u) const
{
    double sum = 0;
    for (const SimOrder &o : u.orders) {
        if (o.group == u"OCO" && o.leg == 1)
            continue; // only one leg of an OCO pair can open
        // Orders that open ("1") tie up margin while they are pending, waiting ones included;
        // settling and netting orders do not.
        if (isPendingStatus(o.status) && o.openClose == u"1")
            sum += marginPerLot(o.symbolCode) * double(o.qty);
    }
    return qint64(std::llround(sum));
}

qint64 DemoAccount::paymentPossible(const SimUser &u) const
{
    qint64 pl = 0;
    qint64 swap = 0;
    for (const SimPosition &p : u.positions) {
        pl += unrealised(p);
        swap += p.swap;
    }
    // What is left after the margin of positions and orders. Open profit can cover margin but
    // cannot be paid out, hence the limit to the cash. With cash 1000000, profit 200000 and 300000
    // required, the capacity is 900000; a scheduled payment of 100000 leaves 800000. The result
    // does not go below 0.
    const qint64 capacity = u.cash + pl + swap - requiredForPositions(u) - requiredForOrders(u);
    return std::max<qint64>(0, std::min(u.cash, capacity) - u.paymentScheduled);
}

QJsonObject DemoAccount::accountMargin(const SimUser &u) const
{
    qint64 pl = 0, swap = 0, plUnlocked = 0, swapUnlocked = 0;
    double notional = 0;
    for (const SimPosition &p : u.positions) {
        const qint64 v = unrealised(p);
        pl += v;
        swap += p.swap;
        // Some fields are reported without the locked positions, so a second pair of sums is kept
        // next to the full one.
        if (!p.isLocked()) {
            plUnlocked += v;
            swapUnlocked += p.swap;
        }
        if (const PairSpec *spec = m_rates.pair(p.symbolCode))
            notional += double(p.qty) * spec->lotAmount * m_rates.quote(p.symbolCode).mid()
                        * m_rates.yenRate(spec->quote());
    }
    // Cash plus open profit and swap. The ratio below compares it with the required margin: 500000
    // against 250000 is 200 percent. With no position open the divisor would be 0, so "0" is
    // reported.
    const qint64 received = u.cash + pl + swap;
    const qint64 required = requiredForPositions(u);
    const qint64 onOrder = requiredForOrders(u);
    QJsonObject r;
    r.insert(QStringLiteral("receivedMargin"), num(received));
    r.insert(QStringLiteral("marginMaintenanceRatio"),
             required > 0 ? fixed(double(received) * 100.0 / double(required), 2) : QStringLiteral("0"));
    r.insert(QStringLiteral("cashAmount"), num(u.cash));
    r.insert(QStringLiteral("paymentScheduledAmount"), num(u.paymentScheduled));
    r.insert(QStringLiteral("positionProfitLoss"), num(pl));
    r.insert(QStringLiteral("openSwapProfitLoss"), num(swap));
    r.insert(QStringLiteral("orderRequiredMargin"), num(required));
    r.insert(QStringLiteral("onOrderRequirdMargin"), num(onOrder));
    // The amount a new opening order may use. placeNormal() and placeComposite() read this very
    // field back as their margin limit, so its name and meaning must stay in step with them. It
    // can be negative.
    r.insert(QStringLiteral("orderCapacity"), num(received - required - onOrder));
    r.insert(QStringLiteral("paymentPossibleAmount"), num(paymentPossible(u)));
    r.insert(QStringLiteral("alarmBaseAmount"), num(required));
    // The loss-cut level is half the required margin; insufficientAmount below measures how far
    // the received margin has fallen under that same half.
    r.insert(QStringLiteral("lossCutBaseAmount"), num(required / 2));
    r.insert(QStringLiteral("nowLeverage"), received > 0 ? fixed(notional / double(received), 2) : QStringLiteral("0"));
    r.insert(QStringLiteral("marginCallAmount"), QStringLiteral("0"));
    r.insert(QStringLiteral("appropriationAmount"), QStringLiteral("0"));
    r.insert(QStringLiteral("insufficientAmount"), num(std::max<qint64>(0, required / 2 - received)));
    r.insert(QStringLiteral("positionProfitLossWithoutLockPosition"), num(plUnlocked));
    r.insert(QStringLiteral("openSwapProfitLossWithoutLockPosition"), num(swapUnlocked));
    return r;
}

QJsonObject DemoAccount::marketCondition(const PairSpec &p) const
{
    // Uses the pair's start price and not the live quote, unlike marginPerLot(), so the figure
    // here does not follow the pair's own rate.
    const qint64 margin = qint64(std::llround(p.lotAmount * p.start * m_rates.yenRate(p.quote()) * marginRate()));
    QJsonObject r;
    r.insert(QStringLiteral("symbolCode"), p.code);
    r.insert(QStringLiteral("symbolText"), p.text);
    r.insert(QStringLiteral("symbolSequence"), num(p.sequence));
    r.insert(QStringLiteral("lotAmount"), num(p.lotAmount));
    r.insert(QStringLiteral("orderMaxLot"), num(p.maxLot));
    r.insert(QStringLiteral("positionMaxLot"), num(p.positionMaxLot));
    r.insert(QStringLiteral("sellMargin"), num(margin));
    r.insert(QStringLiteral("buyMargin"), num(margin));
    r.insert(QStringLiteral("marginRate"), fixed(marginRate(), 2));
    r.insert(QStringLiteral("decimalEffectiveDigit"), num(p.digits));
    // One digit less than the quoted price, which is the place a pip stands at.
    r.insert(QStringLiteral("decimalEffectiveDigitBasicPips"), num(p.digits - 1));
    r.insert(QStringLiteral("priceQuotation"), p.quote() == u"JPY" ? QStringLiteral("1") : QStringLiteral("2"));
    const PairSpec *yenPair = m_rates.pairByText(p.quote() + QStringLiteral("/JPY"));
    // Names the pair that converts results into yen: a pair quoted in yen names itself, one quoted
    // in USD names USD/JPY. Without such a pair the code is empty.
    r.insert(QStringLiteral("yenEvaluationSymbolCode"), p.quote() == u"JPY" ? p.code : (yenPair ? yenPair->code : QString()));
    return r;
}

QJsonObject DemoAccount::priceRow(const QString &code) const
{
    const PairSpec *p = m_rates.pair(code);
    const Quote q = m_rates.quote(code);
    // An unknown code is formatted with 3 digits instead of failing.
    const int d = p ? p->digits : 3;
    QJsonObject r;
    r.insert(QStringLiteral("symbolCode"), code);
    r.insert(QStringLiteral("seq"), num(q.seq));
    r.insert(QStringLiteral("bidRate"), fixed(q.bid, d));
    r.insert(QStringLiteral("askRate"), fixed(q.ask, d));
    // Change of the bid against the previous close in percent: 151.5 after 150 gives 1. Without a
    // previous close it is 0, which avoids dividing by zero.
    r.insert(QStringLiteral("changeRatio"), fixed(q.previousClose > 0 ? (q.bid - q.previousClose) / q.previousClose * 100 : 0, 2));
    r.insert(QStringLiteral("openPrice"), fixed(q.open, d));
    r.insert(QStringLiteral("highPrice"), fixed(q.high, d));
    r.insert(QStringLiteral("lowPrice"), fixed(q.low, d));
    r.insert(QStringLiteral("closePrice"), fixed(q.bid, d));
    r.insert(QStringLiteral("highTime"), dotted(q.highTime));
    r.insert(QStringLiteral("lowTime"), dotted(q.lowTime));
    r.insert(QStringLiteral("previousClosePrice"), fixed(q.previousClose, d));
    r.insert(QStringLiteral("calcTime"), dotted(q.calcTime));
    return r;
}

QJsonObject DemoAccount::orderRow(const SimOrder &o) const
{
    const PairSpec *p = m_rates.pair(o.symbolCode);
    // An order reports margin while it is pending and opens a position. Unlike requiredForOrders()
    // this also counts the second leg of an OCO pair, so the rows can add up to more than the
    // account figure.
    const qint64 margin = o.openClose == u"1" && isPendingStatus(o.status)
                              ? qint64(std::llround(marginPerLot(o.symbolCode) * double(o.qty)))
                              : 0;
    QJsonObject r;
    r.insert(QStringLiteral("orderId"), o.orderId);
    r.insert(QStringLiteral("orderSubId"), o.orderSubId);
    r.insert(QStringLiteral("version"), num(o.version));
    r.insert(QStringLiteral("orderReceivedDate"), o.received);
    r.insert(QStringLiteral("executeDate"), o.executeDate);
    r.insert(QStringLiteral("symbolCode"), o.symbolCode);
    r.insert(QStringLiteral("openClose"), o.openClose);
    r.insert(QStringLiteral("buySellType"), o.side);
    r.insert(QStringLiteral("orderStatus"), o.status);
    r.insert(QStringLiteral("orderQty"), num(o.qty));
    r.insert(QStringLiteral("orderType"), o.orderType);
    // Stops may carry their rate in triggerPrice alone; the fallback makes it appear in the price
    // column too.
    r.insert(QStringLiteral("orderPrice"), o.price.isEmpty() ? o.triggerPrice : o.price);
    r.insert(QStringLiteral("orderDiv"), o.orderDiv);
    r.insert(QStringLiteral("adjPrice"), o.adjPrice);
    r.insert(QStringLiteral("activatePrice"), o.activatePrice);
    r.insert(QStringLiteral("activateDateTime"), QString());
    r.insert(QStringLiteral("slippage"), o.slippage);
    r.insert(QStringLiteral("orderExpireType"), o.orderExpireType);
    r.insert(QStringLiteral("orderExpireDate"), o.orderExpireDate);
    r.insert(QStringLiteral("orderExpireTime"), o.orderExpireTime);
    const bool pending = isPendingStatus(o.status);
    // A market order has no price to change, so it can be cancelled but not corrected. correct()
    // refuses type "1" under the same rule.
    r.insert(QStringLiteral("correctableFlag"), pending && o.orderType != u"1" ? QStringLiteral("1") : QStringLiteral("0"));
    r.insert(QStringLiteral("cancelableFlag"), pending ? QStringLiteral("1") : QStringLiteral("0"));
    r.insert(QStringLiteral("correctDetailFlag"), o.version > 1 ? QStringLiteral("1") : QStringLiteral("0"));
    r.insert(QStringLiteral("execPrice"), o.execPrice);
    r.insert(QStringLiteral("execQty"), num(o.execQty));
    r.insert(QStringLiteral("orderCancelDateTime"), o.cancelDate);
    r.insert(QStringLiteral("orderRequiredMargin"), num(margin));
    r.insert(QStringLiteral("positionId"), o.positionId);
    r.insert(QStringLiteral("pipSpread"), o.pipSpread);
    r.insert(QStringLiteral("straddle"), o.straddle);
    r.insert(QStringLiteral("triggerPrice"), o.triggerPrice);
    r.insert(QStringLiteral("correctionCompleteDateTime"), o.correctionDate);
    r.insert(QStringLiteral("orderAmount"),
             p ? num(o.qty * p->lotAmount) : QString());
    r.insert(QStringLiteral("reservedTime"), QString());
    r.insert(QStringLiteral("closeSeq"), o.closeSeq);
    r.insert(QStringLiteral("closeOption"), o.closeOption);
    r.insert(QStringLiteral("acceptSpread"), o.acceptSpread);
    r.insert(QStringLiteral("activateSymbolCode"), QString());
    r.insert(QStringLiteral("activateTargetRate"), QString());
    r.insert(QStringLiteral("repeatInterval"), o.repeatInterval);
    r.insert(QStringLiteral("repeatEndDate"), o.repeatEndDate);
    return r;
}

QJsonObject DemoAccount::positionRow(const SimUser &, const SimPosition &p) const
{
    const PairSpec *spec = m_rates.pair(p.symbolCode);
    const int d = spec ? spec->digits : 3;
    double valuation = 0;
    double yen = 0;
    // Fills valuation and yen as a side effect. The valuation is needed for the pips and the
    // evaluation price below, so this call has to come first.
    const qint64 pl = unrealised(p, &valuation, &yen);
    // The sign makes a gain positive for both sides. Pips are in price terms for one unit,
    // independent of the number of lots.
    const double pips = spec ? (valuation - p.execPrice) * sideSign(p.side) / spec->pip() : 0;
    QJsonObject r;
    r.insert(QStringLiteral("positionLockStatus"), num(p.lock));
    r.insert(QStringLiteral("entryCiOrderid"), p.entryOrderId);
    r.insert(QStringLiteral("positionQty"), num(p.qty));
    r.insert(QStringLiteral("openSwapProfitLoss"), num(p.swap));
    r.insert(QStringLiteral("totalProfitLoss"), num(pl + p.swap));
    r.insert(QStringLiteral("checkSettlementFlag"), p.reserved > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    r.insert(QStringLiteral("settleLimits"), QJsonArray());
    r.insert(QStringLiteral("settleStops"), QJsonArray());
    r.insert(QStringLiteral("settleTrails"), QJsonArray());
    r.insert(QStringLiteral("pipProfitLoss"), fixed(pips, 1));
    r.insert(QStringLiteral("positionId"), p.positionId);
    r.insert(QStringLiteral("version"), num(p.version));
    r.insert(QStringLiteral("symbolCode"), p.symbolCode);
    r.insert(QStringLiteral("side"), p.side);
    r.insert(QStringLiteral("execDateTime"), p.execDateTime);
    r.insert(QStringLiteral("exitPossibleQty"), num(p.exitPossible()));
    r.insert(QStringLiteral("remainLot"), num(p.exitPossible()));
    r.insert(QStringLiteral("execPrice"), fixed(p.execPrice, d));
    r.insert(QStringLiteral("evaluationPrice"), fixed(valuation, d));
    r.insert(QStringLiteral("unfixedYenProfitLoss"), num(pl));
    return r;
}

// Adds the positions of each pair up by side. An empty symbolCode means all pairs; pairs without a
// position get no row. Open profit and swap are summed twice, with and without locked positions.
QJsonObject DemoAccount::positionSummary(const SimUser &u, const QString &symbolCode) const
{
    QJsonArray rows;
    qint64 grand = 0;
    for (const PairSpec &spec : m_rates.pairs()) {
        if (!symbolCode.isEmpty() && spec.code != symbolCode)
            continue;
        struct Side {
            qint64 qty = 0, qtyUnlocked = 0, pl = 0, plUnlocked = 0, swap = 0, swapUnlocked = 0;
            double cost = 0;
            double valuation = 0;
            bool reserved = false;
        } sides[2];
        bool any = false;
        for (const SimPosition &p : u.positions) {
            if (p.symbolCode != spec.code)
                continue;
            any = true;
            // Index 0 is the buy side, 1 the sell side; the order of names[] below has to match.
            Side &s = sides[p.side == u"2" ? 1 : 0];
            double v = 0;
            const qint64 pl = unrealised(p, &v, nullptr);
            s.qty += p.exitPossible();
            s.pl += pl;
            s.swap += p.swap;
            // The cost is weighted by the full quantity of the position, while s.qty counts just
            // the lots that can still be settled.
            s.cost += p.execPrice * double(p.qty);
            s.valuation = v;
            s.reserved = s.reserved || p.reserved > 0;
            if (!p.isLocked()) {
                s.qtyUnlocked += p.exitPossible();
                s.plUnlocked += pl;
                s.swapUnlocked += p.swap;
            }
        }
        if (!any)
            continue;
        QJsonObject r;
        r.insert(QStringLiteral("symbolCode"), spec.code);
        const char *names[2] = {"buy", "sell"};
        qint64 totalPl = 0, totalSwap = 0, totalPlU = 0, totalSwapU = 0;
        qint64 lots = 0;
        for (int i = 0; i < 2; ++i) {
            const Side &s = sides[i];
            const QString n = QString::fromLatin1(names[i]);
            qint64 held = 0;
            // Counts the full lots again, because s.qty leaves out reserved ones. Dividing the
            // cost by s.qty would give a wrong average as soon as a settlement order is pending.
            for (const SimPosition &p : u.positions)
                if (p.symbolCode == spec.code && (p.side == u"2") == (i == 1))
                    held += p.qty;
            lots += held;
            // The weighted average entry price. One lot at 150.00 and three at 151.00 give 603 / 4
            // = 150.75; it is shown with one digit more than a quote since an average seldom falls
            // on a quoted step.
            const double avg = held > 0 ? s.cost / double(held) : 0;
            const double pips = held > 0 ? (s.valuation - avg) * (i == 0 ? 1 : -1) / spec.pip() : 0;
            r.insert(n + QStringLiteral("ExitPossibleQty"), num(s.qty));
            r.insert(n + QStringLiteral("ExecPrice"), held > 0 ? fixed(avg, spec.digits + 1) : QString());
            r.insert(n + QStringLiteral("EvaluationPrice"), held > 0 ? fixed(s.valuation, spec.digits) : QString());
            r.insert(n + QStringLiteral("PipProfitLoss"), fixed(pips, 1));
            r.insert(n + QStringLiteral("UnfixedYenProfit"), num(s.pl));
            r.insert(n + QStringLiteral("OpenSwapProfitLoss"), num(s.swap));
            r.insert(n + QStringLiteral("PositionProfitLoss"), num(s.pl + s.swap));
            r.insert(n + QStringLiteral("SettlementFlag"), s.reserved ? QStringLiteral("1") : QStringLiteral("0"));
            r.insert(n + QStringLiteral("ExitPossibleQtyWithoutLockPosition"), num(s.qtyUnlocked));
            r.insert(n + QStringLiteral("OpenSwapProfitLossWithoutLockPosition"), num(s.swapUnlocked));
            r.insert(n + QStringLiteral("PositionProfitLossWithoutLockPosition"), num(s.plUnlocked + s.swapUnlocked));
            r.insert(n + QStringLiteral("UnfixedYenProfitWithoutLockPosition"), num(s.plUnlocked));
            totalPl += s.pl;
            totalSwap += s.swap;
            totalPlU += s.plUnlocked;
            totalSwapU += s.swapUnlocked;
        }
        r.insert(QStringLiteral("totalUnfixedYenProfit"), num(totalPl));
        r.insert(QStringLiteral("totalOpenSwapProfitLoss"), num(totalSwap));
        r.insert(QStringLiteral("totalPositionProfitLoss"), num(totalPl + totalSwap));
        // Margin for the lots of both sides together, in line with requiredForPositions().
        r.insert(QStringLiteral("orderRequiredMargin"), num(qint64(std::llround(marginPerLot(spec.code) * double(lots)))));
        r.insert(QStringLiteral("totalOpenSwapProfitLossWithoutLockPosition"), num(totalSwapU));
        r.insert(QStringLiteral("totalPositionProfitLossWithoutLockPosition"), num(totalPlU + totalSwapU));
        r.insert(QStringLiteral("totalUnfixedYenProfitWithoutLockPosition"), num(totalPlU));
        grand += totalPl + totalSwap;
        rows.append(r);
    }
    QJsonObject s;
    s.insert(QStringLiteral("otcPositionSummaryDtosCnt"), num(rows.size()));
    s.insert(QStringLiteral("otcPositionSummaryDtos"), rows);
    s.insert(QStringLiteral("otcTotalProfitLoss"), num(grand));
    s.insert(QStringLiteral("losscutOTCFlg"), QStringLiteral("0"));
    return s;
}

// ---------------------------------------------------------------- orders

namespace {

// Tells whether an order is the one that books lots as reserved on its position. The two
// alternative legs of an OCO pair, or legs 1 and 2 of an IFO, settle the same lots, so just the
// first of them counts. Reserving, releasing and counting free lots must all go through this test,
// or a pair would be counted twice.
bool holdsReservation(const SimOrder &o)
{
    if (o.positionId.isEmpty())
        return false;
    if (o.group == u"OCO" && o.leg == 1)
        return false;
    if (o.group == u"IFO" && o.leg == 2)
        return false;
    return true;
}

// Builds the history row of one deal. For an opening deal the new date and rate are those of the
// deal itself; for a settlement they come from the position, and the settle fields hold the deal.
// The side is taken from the order.
QJsonObject contractRow(const QString &execId, const SimOrder &o, const SimPosition &p, bool settle, qint64 qty,
                        double price, int digits, qint64 pl, qint64 swap, double yenRate, double pips)
{
    const QString now = nowText();
    QJsonObject c;
    c.insert(QStringLiteral("execId"), execId);
    c.insert(QStringLiteral("positionId"), p.positionId);
    c.insert(QStringLiteral("orderId"), o.orderId);
    c.insert(QStringLiteral("orderSubId"), o.orderSubId);
    c.insert(QStringLiteral("symbolCode"), o.symbolCode);
    c.insert(QStringLiteral("settleType"), settle ? QStringLiteral("2") : QStringLiteral("1"));
    c.insert(QStringLiteral("side"), o.side);
    c.insert(QStringLiteral("execQty"), num(qty));
    // The trading profit alone; the settlement profit adds the swap.
    c.insert(QStringLiteral("totalProfitLoss"), num(pl));
    c.insert(QStringLiteral("straddle"), o.straddle.isEmpty() ? QStringLiteral("1") : o.straddle);
    c.insert(QStringLiteral("orderType"), o.orderType);
    c.insert(QStringLiteral("rate"), fixed(price, digits));
    c.insert(QStringLiteral("newExecDate"), settle ? p.execDateTime : now);
    c.insert(QStringLiteral("settleExecDate"), settle ? now : QString());
    c.insert(QStringLiteral("newExecRate"), fixed(settle ? p.execPrice : price, digits));
    c.insert(QStringLiteral("settleExecRate"), settle ? fixed(price, digits) : QString());
    c.insert(QStringLiteral("pipProfitLoss"), fixed(pips, 1));
    c.insert(QStringLiteral("yenConvertRate"), settle ? fixed(yenRate, 3) : QString());
    c.insert(QStringLiteral("swapProfitLoss"), num(swap));
    c.insert(QStringLiteral("settleProfitLoss"), num(pl + swap));
    c.insert(QStringLiteral("commission"), QStringLiteral("0"));
    c.insert(QStringLiteral("channel"), QStringLiteral("12"));
    c.insert(QStringLiteral("channelName"), QStringLiteral("PC"));
    c.insert(QStringLiteral("execDateTime"), now); // for searching; the client ignores it
    return c;
}

} // namespace

// Reads one leg of a request into an order without judging it. Fields the request lacks are left
// for validateLeg() to refuse or for the callers to fill in. Order id, group and leg number are
// set by the callers.
SimOrder DemoAccount::legFrom(const QJsonObject &leg) const
{
    SimOrder o;
    o.orderSubId = text(leg, "orderSubId");
    o.symbolCode = text(leg, "symbolCode");
    o.side = text(leg, "side");
    o.openClose = text(leg, "openClose");
    o.orderType = text(leg, "orderType");
    o.qty = toInt(text(leg, "orderQty"));
    o.price = text(leg, "price");
    o.triggerPrice = text(leg, "triggerPrice");
    o.adjPrice = text(leg, "adjPrice");
    o.activatePrice = text(leg, "activatePrice");
    o.orderExpireType = text(leg, "orderExpireType");
    o.orderExpireDate = text(leg, "orderExpireDate");
    o.orderExpireTime = text(leg, "orderExpireTime");
    o.straddle = text(leg, "straddle");
    o.slippage = text(leg, "slippagePrice");
    o.acceptSpread = text(leg, "acceptSpread");
    o.repeatInterval = text(leg, "repeatInterval");
    o.repeatEndDate = text(leg, "repeatEndDate");
    o.pipSpread = text(leg, "pipSpread");
    o.closeSeq = text(leg, "closeSeq");
    o.closeOption = text(leg, "closeOption");
    o.received = nowText();
    // Runs last because it works on the order as read so far.
    typeRepeatFirstLeg(o);
    return o;
}

// Checks one leg and stops at the first violation, leaving the reason in *e. The pair is tested
// first because later checks use its limits and pip size. Callers that inherit values from another
// leg or a position must do so beforehand.
bool DemoAccount::validateLeg(const SimUser &, const SimOrder &o, SimError *e) const
{
    static const QStringList types = {"1", "2", "3", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18"};
    const PairSpec *p = m_rates.pair(o.symbolCode);
    if (!p) {
        *e = err("WCDA_ORDER_0001", "指定された通貨ペアはお取引いただけません。");
        return false;
    }
    if (o.qty <= 0 || o.qty > p->maxLot) {
        *e = err("WCDA_ORDER_0002", "注文数量が正しくありません。");
        return false;
    }
    if (o.side != u"1" && o.side != u"2") {
        *e = err("WCDA_ORDER_0003", "売買区分が正しくありません。");
        return false;
    }
    if (!types.contains(o.orderType)) {
        *e = err("WCDA_ORDER_0004", "注文方法が正しくありません。");
        return false;
    }
    const QString t = baseType(o.orderType);
    // A leg given by its distance in pips has no price yet: afterFill() works it out once the
    // first leg is dealt. A positive distance therefore stands in for the price.
    const bool viaPips = toDouble(o.pipSpread) > 0;
    bool priceOk = true;
    if (t == u"2")
        priceOk = toDouble(o.price) > 0 || viaPips;
    else if (t == u"3")
        priceOk = toDouble(o.triggerPrice) > 0 || toDouble(o.price) > 0 || viaPips;
    else if (t == u"9")
        priceOk = toDouble(o.adjPrice) > 0;
    if (!priceOk) {
        *e = err("WCDA_ORDER_0005", "注文価格が正しくありません。");
        return false;
    }
    // These two expiry types need a date.
    if ((o.orderExpireType == u"6" || o.orderExpireType == u"8") && o.orderExpireDate.isEmpty()) {
        *e = err("WCDA_ORDER_0006", "有効期限が正しくありません。");
        return false;
    }
    if (!checkOrderTypeRules(o, e))
        return false;
    if (t == u"1" && !o.acceptSpread.isEmpty()) {
        const Quote q = m_rates.quote(o.symbolCode);
        const double spread = (q.ask - q.bid) / p->pip();
        // Applies to market orders that state the widest spread they accept, in pips. With bid
        // 150.000, ask 150.005 and a pip of 0.01 the spread is 0.5, and a limit of 0.5 still
        // passes; the small addend absorbs rounding in the division.
        if (spread > toDouble(o.acceptSpread) + 1e-9) {
            *e = err("WCDA_ORDER_0084", "スプレッドが許容スプレッドを超えたため、注文は受け付けられませんでした。");
            return false;
        }
    }
    return true;
}

// Appends the order's present state to its history and marks the leg for the next flush(). Call it
// after the fields have been changed, since the row is a snapshot. A leg touched twice is sent
// once, with its latest state, but keeps both history rows.
void DemoAccount::recordHistory(SimUser &u, const SimOrder &o)
{
    u.orderHistory[o.orderId].append(orderRow(o));
    const QPair<QString, int> key{o.orderId, o.leg};
    if (!m_touchedOrders.contains(key))
        m_touchedOrders.append(key);
}

// Sends out what has changed since the last call. The touched lists hold ids, which are resolved
// here, so receivers get the final state of a chain of deals. Since the lists are shared by all
// users, flush a user before changing the next one, or the ids would be looked up in the wrong
// account.
void DemoAccount::flush(SimUser &u)
{
    // Done first so that orders touched by it still go out with this signal.
    appendNextRounds(u);
    QList<SimOrder> orders;
    for (const auto &[id, leg] : std::as_const(m_touchedOrders))
        for (const SimOrder &o : std::as_const(u.orders))
            if (o.orderId == id && o.leg == leg)
                orders.append(o);
    QList<SimPosition> positions;
    QStringList gone;
    for (const QString &id : std::as_const(m_touchedPositions)) {
        // A touched id that no longer has a position was settled completely; it is reported as
        // gone so that receivers can drop it.
        if (const SimPosition *p = position(u, id))
            positions.append(*p);
        else
            gone.append(id);
    }
    const bool cash = m_cashTouched;
    // Cleared before the signal is sent, so a receiver that calls back into the account starts
    // with empty lists.
    m_touchedOrders.clear();
    m_touchedPositions.clear();
    m_cashTouched = false;
    // The cash flag travels with the signal but does not cause one by itself.
    if (!orders.isEmpty() || !positions.isEmpty() || !gone.isEmpty())
        emit ordersPushed(u.userId, orders, positions, gone, cash);
}

// Gives the lots of a settlement order back to its position. Orders that hold none, such as the
// second leg of an OCO pair, pass without effect, so callers may use it on any order that ends.
void DemoAccount::releaseReservation(SimUser &u, const SimOrder &o)
{
    if (!holdsReservation(o))
        return;
    if (SimPosition *p = position(u, o.positionId)) {
        p->reserved = std::max<qint64>(0, p->reserved - o.qty);
        touch(*p);
    }
}

// Places a single order. Nothing is stored before the checks have passed; then the order is
// appended, recorded and tried at once, so a market order is normally dealt before this returns.
bool DemoAccount::placeNormal(SimUser &u, const QJsonObject &leg, QString *orderId, SimError *e)
{
    SimOrder o = legFrom(leg);
    if (!validateLeg(u, o, e))
        return false;
    if (o.openClose == u"2")
        o.openClose = QStringLiteral("3"); // a new-order leg names no position: settle FIFO
    // Netting orders may reduce exposure, so they skip the margin test; an order that is sure to
    // open needs room within orderCapacity.
    if (o.openClose != u"3" && o.straddle != u"2") {
        const qint64 capacity = toInt(text(accountMargin(u), "orderCapacity"));
        if (marginPerLot(o.symbolCode) * double(o.qty) > double(capacity)) {
            *e = err("WCDA_ORDER_0010", "証拠金が不足しているため、注文を受け付けられませんでした。");
            return false;
        }
    }
    o.orderId = nextId("order");
    o.orderDiv = o.openClose == u"1" ? QStringLiteral("1") : QStringLiteral("3");
    const Quote q = m_rates.quote(o.symbolCode);
    // Trailing orders measure from the best rate seen, starting with the rate the order would deal
    // at now.
    o.trailBest = o.side == u"2" ? q.bid : q.ask;
    u.orders.append(o);
    recordHistory(u, o);
    // Tries the stored element and not the local "o", because a deal changes the order's status
    // and price.
    tryExecute(u, u.orders.last());
    *orderId = o.orderId;
    flush(u);
    return true;
}

bool DemoAccount::placeComposite(SimUser &u, const QJsonObject &first, const QJsonObject &second,
                                 const QJsonObject &third, QString *orderId, SimError *e)
{
    // The legs are prepared in a local list, so a refusal at any point leaves the user's orders as
    // they were.
    QList<SimOrder> legs{legFrom(first), legFrom(second)};
    QString group;
    // The sub ids decide the kind: IFD is a first order with one follow-on, OCO two alternatives,
    // IFO a first order followed by two alternatives. Just IFO reads the third leg.
    if (legs[1].orderSubId == u"10")
        group = QStringLiteral("IFD");
    else if (legs[0].orderSubId == u"11" || legs[1].orderSubId == u"12")
        group = QStringLiteral("OCO");
    else if (legs[1].orderSubId == u"14") {
        group = QStringLiteral("IFO");
        legs.append(legFrom(third));
    } else {
        *e = err("WCDA_ORDER_0007", "注文の組み合わせが正しくありません。");
        return false;
    }
    // Shared by all legs; the leg number tells them apart. The number is used up even if a check
    // below refuses the order.
    const QString id = nextId("order");
    for (int i = 0; i < legs.size(); ++i) {
        SimOrder &o = legs[i];
        o.orderId = id;
        o.group = group;
        o.leg = i;
        if (i > 0) {
            // Follow-on legs inherit what they leave empty from the first.
            if (o.symbolCode.isEmpty())
                o.symbolCode = legs[0].symbolCode;
            if (o.qty <= 0)
                o.qty = legs[0].qty;
            if (group != u"OCO") {
                // Follow-on legs close what the first opens, hence the opposite side, the settling
                // openClose and the waiting status "9". An OCO's second leg is an equal of the
                // first and keeps its own values.
                if (o.side.isEmpty())
                    o.side = oppositeSide(legs[0].side);
                o.openClose = QStringLiteral("2");
                o.status = QStringLiteral("9");
            }
        }
        if (o.straddle.isEmpty())
            o.straddle = legs[0].straddle;
        // Comes after the inheriting above, since a follow-on leg may arrive without pair,
        // quantity or side and would be refused.
        if (!validateLeg(u, o, e))
            return false;
        o.orderDiv = o.openClose == u"1" ? QStringLiteral("1") : QStringLiteral("3");
        const Quote q = m_rates.quote(o.symbolCode);
        o.trailBest = o.side == u"2" ? q.bid : q.ask;
    }
    if (legs[0].openClose == u"1") {
        const qint64 capacity = toInt(text(accountMargin(u), "orderCapacity"));
        // Just the first leg is tested: follow-on legs settle, and of an OCO pair one leg at most
        // can open.
        if (marginPerLot(legs[0].symbolCode) * double(legs[0].qty) > double(capacity)) {
            *e = err("WCDA_ORDER_0010", "証拠金が不足しているため、注文を受け付けられませんでした。");
            return false;
        }
    }
    // An index and not a reference, because appending can move the list's elements.
    const int firstIndex = int(u.orders.size());
    for (const SimOrder &o : std::as_const(legs)) {
        u.orders.append(o);
        recordHistory(u, o);
    }
    // The first leg goes first. An OCO's second leg is tried if the first was not dealt; had it
    // been, afterFill() would have cancelled the second. Follow-on legs of IFD and IFO are tried
    // from afterFill().
    if (!tryExecute(u, u.orders[firstIndex]) && group == u"OCO")
        tryExecute(u, u.orders[firstIndex + 1]);
    *orderId = id;
    flush(u);
    return true;
}

// Deals the order if the current rate allows it and tells whether it did. It is safe to call
// repeatedly: an order that is held, not working or not in effect is left alone. The order must be
// an element of u.orders, since a deal updates it and its linked legs there.
bool DemoAccount::tryExecute(SimUser &u, SimOrder &o)
{
    if (o.dealHeld || !isWorking(o.status) || !isInEffect(o))
        return false;
    const Quote q = m_rates.quote(o.symbolCode);
    const bool buy = o.side != u"2";
    // A buy deals at the ask, a sell at the bid.
    const double rate = buy ? q.ask : q.bid;
    const QString t = baseType(o.orderType);
    bool go = false;
    if (t == u"1" || t == u"13" || fillsAtOnce(o)) {
        go = true;
    } else if (t == u"2") {
        const double limit = toDouble(o.price);
        // A buy limit deals at or below its price, a sell limit at or above. The tiny tolerance
        // lets a rate equal to the limit count in spite of floating-point rounding. A missing
        // price reads as 0 and does not deal.
        go = limit > 0 && (buy ? rate <= limit + 1e-12 : rate >= limit - 1e-12);
    } else if (t == u"3") {
        const double stop = toDouble(o.triggerPrice.isEmpty() ? o.price : o.triggerPrice);
        // The reverse of a limit: a buy stop deals once the rate has risen to it, a sell stop once
        // it has fallen to it.
        go = stop > 0 && (buy ? rate >= stop - 1e-12 : rate <= stop + 1e-12);
    } else if (t == u"9") {
        const double width = toDouble(o.adjPrice);
        if (buy) {
            // The best rate is kept on the order from tick to tick: the lowest for a buy, the
            // highest for a sell. It deals when the rate has turned back by the width. A sell with
            // width 0.30 that has seen 150.50 deals at 150.20 or below.
            o.trailBest = o.trailBest > 0 ? std::min(o.trailBest, rate) : rate;
            go = rate >= o.trailBest + width - 1e-12;
        } else {
            o.trailBest = std::max(o.trailBest, rate);
            go = rate <= o.trailBest - width + 1e-12;
        }
    }
    if (!go)
        return false;
    // A settlement order waits while its position is locked.
    if (const SimPosition *p = o.positionId.isEmpty() ? nullptr : position(u, o.positionId); p && p->isLocked())
        return false;
    // Dealt at the market rate, not at the order's price: a buy limit at 150.00 with the ask at
    // 149.98 gets 149.98.
    fill(u, o, rate);
    return true;
}

// Adds a new position and its opening contract and returns the position's id, which follow-on legs
// need to know what they settle. The append can move the positions, so pointers taken before this
// call must not be used after it.
QString DemoAccount::openPosition(SimUser &u, const SimOrder &o, qint64 qty, double price)
{
    const PairSpec *spec = m_rates.pair(o.symbolCode);
    SimPosition p;
    p.positionId = nextId("position");
    p.entryOrderId = o.orderId;
    p.symbolCode = o.symbolCode;
    p.side = o.side;
    p.qty = qty;
    p.execPrice = price;
    p.execDateTime = nowText();
    u.positions.append(p);
    touch(p);
    const QJsonObject c = contractRow(nextId("exec"), o, p, false, qty, price, spec ? spec->digits : 3, 0, 0, 0, 0);
    u.contracts.append(c);
    return p.positionId;
}

// Closes up to qty lots, books the result into cash and returns the lots really closed. It does
// not remove an emptied position, because callers may be walking the list; fill() does that
// afterwards.
qint64 DemoAccount::settlePosition(SimUser &u, SimPosition &p, qint64 qty, double price, const SimOrder &o)
{
    const PairSpec *spec = m_rates.pair(p.symbolCode);
    qty = std::min(qty, p.qty);
    if (!spec || qty <= 0)
        return 0;
    const double yen = m_rates.yenRate(spec->quote());
    const qint64 pl = qint64(std::llround((price - p.execPrice) * sideSign(p.side) * double(qty)
                                          * double(spec->lotAmount) * yen));
    // The swap is paid out in proportion to the lots. The integer division drops a remainder,
    // which stays with the position and comes out at the end: swap 481 on two lots gives 240 for
    // the first and 241 for the last.
    const qint64 swapPart = p.qty > 0 ? p.swap * qty / p.qty : 0;
    const double pips = (price - p.execPrice) * sideSign(p.side) / spec->pip();
    u.cash += pl + swapPart;
    p.swap -= swapPart;
    SimOrder settling = o;
    // The contract row takes its side from the order, and a settlement's side is opposite to the
    // position's; the copy leaves the order itself unchanged.
    settling.side = oppositeSide(p.side);
    const QJsonObject c = contractRow(nextId("exec"), settling, p, true, qty, price, spec->digits, pl, swapPart, yen, pips);
    u.contracts.append(c);
    p.qty -= qty;
    // Reserved lots can be no more than the lots left, or the settleable quantity would turn
    // negative.
    p.reserved = std::min(p.reserved, p.qty);
    ++p.version;
    touch(p);
    m_cashTouched = true;
    return qty;
}

// Carries out a deal at the given price in a fixed order: adjust the positions, remove emptied
// ones, record the order, then handle its linked legs. No step may append to u.orders while "o"
// refers into it; further rounds are therefore queued here and appended by flush().
void DemoAccount::fill(SimUser &u, SimOrder &o, double price)
{
    const PairSpec *spec = m_rates.pair(o.symbolCode);
    const int digits = spec ? spec->digits : 3;
    o.execPrice = fixed(price, digits);
    o.execQty = o.qty;
    o.executeDate = nowText();
    ++o.version;
    QString opened;
    if (!o.positionId.isEmpty()) {
        // Released before settling. With 3 lots, 1 reserved by this order and 2 by another,
        // releasing leaves 2 and settling keeps 2. The other way round, the cap in
        // settlePosition() makes it 2 first and the release then 1, freeing a lot the other order
        // needs.
        releaseReservation(u, o);
        if (SimPosition *p = position(u, o.positionId))
            settlePosition(u, *p, o.qty, price, o);
        o.status = QStringLiteral("18");
    } else if (o.openClose == u"3" || o.straddle == u"2") {
        // Net against the opposite positions, oldest first; the rest opens.
        qint64 left = o.qty;
        const QString opposite = oppositeSide(o.side);
        for (SimPosition &p : u.positions) {
            if (left <= 0)
                break;
            if (p.symbolCode != o.symbolCode || p.side != opposite || p.isLocked())
                continue;
            left -= settlePosition(u, p, std::min(left, p.exitPossible()), price, o);
        }
        // Status "18" if at least one lot was settled, "17" if all of it opened. A buy of 3
        // against two sells of 1 lot settles both, opens the third lot and ends with "18".
        o.status = left < o.qty ? QStringLiteral("18") : QStringLiteral("17");
        if (left > 0)
            opened = openPosition(u, o, left, price);
    } else {
        opened = openPosition(u, o, o.qty, price);
        o.status = QStringLiteral("17");
    }
    // Settled positions with nothing left go, with their pending settlement orders.
    for (int i = int(u.positions.size()) - 1; i >= 0; --i) {
        if (u.positions[i].qty > 0)
            continue;
        const QString gone = u.positions[i].positionId;
        for (SimOrder &other : u.orders) {
            // The order being dealt already has its end status, so it is not cancelled here with
            // the others.
            if (other.positionId == gone && isPendingStatus(other.status)) {
                other.status = QStringLiteral("8");
                other.cancelDate = nowText();
                ++other.version;
                recordHistory(u, other);
            }
        }
        u.positions.removeAt(i);
    }
    // Recorded after the status is final, so the snapshot shows the finished deal.
    recordHistory(u, o);
    if (o.leg == 0)
        queueNextRound(u, o);
    // Comes last: it can deal a follow-on leg at once, which runs through fill() again and may
    // remove the position just opened.
    afterFill(u, o, opened, price);
}

void DemoAccount::afterFill(SimUser &u, const SimOrder &filled, const QString &positionId, double price)
{
    if (filled.group.isEmpty())
        return;
    const bool ocoSide = filled.group == u"OCO" || (filled.group == u"IFO" && filled.leg > 0);
    if (ocoSide) {
        // One of two alternatives was dealt, so the other is cancelled. Its reservation is
        // released too: when an OCO's second leg deals, the lots are still booked on the first,
        // and this is where they are given back.
        for (SimOrder &o : u.orders) {
            if (o.orderId != filled.orderId || o.leg == filled.leg || !isPendingStatus(o.status))
                continue;
            if (filled.group == u"IFO" && o.leg == 0)
                continue;
            releaseReservation(u, o);
            o.status = QStringLiteral("8");
            o.cancelDate = nowText();
            ++o.version;
            recordHistory(u, o);
        }
        return;
    }
    if (filled.leg != 0)
        return;
    // IFD / IFO: the first leg is done; its follow-on legs become valid.
    const PairSpec *spec = m_rates.pair(filled.symbolCode);
    QList<int> activated;
    // Legs are changed in place and collected by index. They are tried after the loop, so both
    // alternatives of an IFO are in place before one of them can deal.
    for (int i = 0; i < u.orders.size(); ++i) {
        SimOrder &o = u.orders[i];
        if (o.orderId != filled.orderId || o.leg == 0 || !isWaiting(o.status))
            continue;
        o.status = o.status == u"24" ? QStringLiteral("23") : QStringLiteral("3");
        o.positionId = positionId;
        // The distance in pips counts from the price the first leg was really dealt at. A leg with
        // a price of its own keeps it.
        if (spec && o.price.isEmpty() && o.triggerPrice.isEmpty())
            placeByPips(o, price, *spec, baseType(o.orderType));
        if (holdsReservation(o))
            if (SimPosition *p = position(u, positionId)) {
                // Limited to the lots of the position, which may be fewer than ordered if part of
                // the first leg was netted.
                p->reserved = std::min(p->qty, p->reserved + o.qty);
                touch(*p);
            }
        ++o.version;
        recordHistory(u, o);
        activated.append(i);
    }
    for (int i : std::as_const(activated))
        if (tryExecute(u, u.orders[i]))
            break;
}

// Changes pending orders in two passes: the first checks every leg on a copy, the second stores
// the copies, so a refused leg leaves all of them unchanged. The place of an entry in the list is
// its leg number; entries without an order id are skipped, and a list with none at all is refused.
bool DemoAccount::correct(SimUser &u, const QList<QJsonObject> &legs, SimError *e)
{
    const SimError refused = err("WCDA_ORDER_0030", "訂正できない注文です。");
    QList<QPair<int, SimOrder>> changes;
    for (int leg = 0; leg < legs.size(); ++leg) {
        const QJsonObject &c = legs[leg];
        const QString id = text(c, "orderId");
        if (id.isEmpty())
            continue;
        int index = -1;
        for (int i = 0; i < u.orders.size(); ++i)
            if (u.orders[i].orderId == id && u.orders[i].leg == leg)
                index = i;
        // Orders that are done and market orders cannot be corrected.
        if (index < 0 || !isPendingStatus(u.orders[index].status) || u.orders[index].orderType == u"1") {
            *e = refused;
            return false;
        }
        if (const SimPosition *p = position(u, u.orders[index].positionId);
            p && !settlementrules::checkNotLocked(*p, e))
            return false;
        SimOrder o = u.orders[index];
        if (!text(c, "orderQty").isEmpty())
            o.qty = toInt(text(c, "orderQty"));
        o.orderExpireType = text(c, "orderExpireType").isEmpty() ? o.orderExpireType : text(c, "orderExpireType");
        // An empty expiry type keeps the old one, but date and time are replaced even by empty
        // text, so a change to a type without a date does not keep a stale one.
        o.orderExpireDate = text(c, "orderExpireDate");
        o.orderExpireTime = text(c, "orderExpireTime");
        const QString t = baseType(o.orderType);
        const QString orderPrice = text(c, "orderPrice");
        const QString trigger = text(c, "triggerPrice");
        if (t == u"2" && !orderPrice.isEmpty())
            o.price = orderPrice;
        if (isStopType(t)) {
            // A new stop rate may come in either field; it is stored as the trigger, which
            // tryExecute() looks at first.
            if (!trigger.isEmpty())
                o.triggerPrice = trigger;
            else if (!orderPrice.isEmpty())
                o.triggerPrice = orderPrice;
        }
        if (!text(c, "adjPrice").isEmpty())
            o.adjPrice = text(c, "adjPrice");
        // Tests for presence and not for content, so a request can clear these fields with an
        // empty value. The quantity and the trailing width above cannot be cleared.
        if (c.contains(QStringLiteral("activatePrice")))
            o.activatePrice = text(c, "activatePrice");
        if (c.contains(QStringLiteral("pipSpread")))
            o.pipSpread = text(c, "pipSpread");
        if (c.contains(QStringLiteral("repeatEndDate")))
            o.repeatEndDate = text(c, "repeatEndDate");
        if (!validateLeg(u, o, e))
            return false;
        if (holdsReservation(o)) {
            const SimPosition *p = position(u, o.positionId);
            // The order's own old lots are part of the reservation, so they are added back. With 5
            // lots, 3 of them held by this order, 2 are free and the order may grow to 5.
            const qint64 free = p ? p->exitPossible() + u.orders[index].qty : 0;
            if (o.qty > free) {
                *e = err("WCDA_ORDER_0021", "決済可能数量を超えています。");
                return false;
            }
        }
        changes.append({index, o});
    }
    if (changes.isEmpty()) {
        *e = refused;
        return false;
    }
    for (auto &[index, o] : changes) {
        if (holdsReservation(o))
            if (SimPosition *p = position(u, o.positionId)) {
                // Moves the reservation by the difference between new and old quantity; the stored
                // order still has the old one, so this must come before it is overwritten.
                p->reserved += o.qty - u.orders[index].qty;
                touch(*p);
            }
        o.version = u.orders[index].version + 1;
        o.correctionDate = nowText();
        // "23" and "24" are the corrected forms of working and waiting. An order corrected before
        // keeps its status.
        if (o.status == u"3")
            o.status = QStringLiteral("23");
        else if (o.status == u"9")
            o.status = QStringLiteral("24");
        u.orders[index] = o;
        recordHistory(u, o);
    }
    // A new price may be within the market already. The orders are tried after all are stored, so
    // linked legs see each other's corrected values.
    for (auto &change : changes)
        tryExecute(u, u.orders[change.first]);
    flush(u);
    return true;
}

// Cancels whole orders: legs share the order id, so the pending ones among them go together. If
// one id has nothing pending the request is refused before anything changes.
bool DemoAccount::cancel(SimUser &u, const QStringList &orderIds, SimError *e)
{
    if (orderIds.isEmpty()) {
        *e = err("WCDA_ORDER_0031", "取消できない注文です。");
        return false;
    }
    for (const QString &id : orderIds) {
        bool any = false;
        for (const SimOrder &o : std::as_const(u.orders))
            any = any || (o.orderId == id && isPendingStatus(o.status));
        if (!any) {
            *e = err("WCDA_ORDER_0031", "取消できない注文です。");
            return false;
        }
    }
    for (SimOrder &o : u.orders) {
        if (!orderIds.contains(o.orderId) || !isPendingStatus(o.status))
            continue;
        // Released while the order's quantity and position are still as they were when the lots
        // were booked.
        releaseReservation(u, o);
        o.status = QStringLiteral("8");
        o.cancelDate = nowText();
        ++o.version;
        recordHistory(u, o);
    }
    flush(u);
    return true;
}

// Settles given positions, each with one order or an OCO pair. Planning checks every item and
// keeps the orders in a local list; then competing orders are cancelled if asked for, and the
// planned ones are placed and tried. Ids of placed orders are appended to orderIds.
bool DemoAccount::exitPositions(SimUser &u, const QJsonArray &items, bool cancelOther, QStringList *orderIds,
                                SimError *e)
{
    if (items.isEmpty()) {
        *e = err("WCDA_ORDER_0020", "決済する建玉が指定されていません。");
        return false;
    }
    // Check every item before anything changes.
    QList<QPair<SimOrder, SimOrder>> planned;
    // Lots asked for by position over the whole request. With 5 free lots, two items of 3 for one
    // position would pass one by one, but together they make 6 and are refused.
    QHash<QString, qint64> asked;
    for (const QJsonValue &v : items) {
        const QJsonObject item = v.toObject();
        const QString positionId = text(item, "positionId");
        const SimPosition *p = position(u, positionId);
        if (!p) {
            *e = err("WCDA_ORDER_0020", "指定された建玉はありません。");
            return false;
        }
        if (!settlementrules::checkNotLocked(*p, e))
            return false;
        SimOrder first = legFrom(item.value(QStringLiteral("inputOrderDtoOfFirst")).toObject());
        SimOrder second = legFrom(item.value(QStringLiteral("inputOrderDtoOfSecond")).toObject());
        for (SimOrder *o : {&first, &second}) {
            // Taken from the position, whatever the request says, so a settlement cannot name
            // another pair or the wrong side.
            o->symbolCode = p->symbolCode;
            o->side = oppositeSide(p->side);
            o->openClose = QStringLiteral("2");
            o->orderDiv = QStringLiteral("2");
            o->positionId = positionId;
            o->straddle = QStringLiteral("1");
        }
        if (first.orderSubId.isEmpty())
            first.orderSubId = QStringLiteral("1");
        // Runs before validateLeg(), which then checks the leg as it stands afterwards.
        if (first.orderSubId == u"2" && !settlementrules::prepareStreamingLeg(m_rates, first, e))
            return false;
        if (!validateLeg(u, first, e))
            return false;
        // The second leg is optional; an empty order type means there is none.
        const bool oco = !second.orderType.isEmpty();
        if (oco) {
            if (second.qty <= 0)
                second.qty = first.qty;
            if (!validateLeg(u, second, e))
                return false;
        }
        qint64 free = p->exitPossible();
        if (cancelOther)
            for (const SimOrder &o : std::as_const(u.orders))
                if (holdsReservation(o) && o.positionId == positionId && isPendingStatus(o.status))
                    free += o.qty;
        asked[positionId] += first.qty;
        if (asked[positionId] > free) {
            *e = err("WCDA_ORDER_0021", "決済可能数量を超えています。");
            return false;
        }
        if (oco) {
            first.group = second.group = QStringLiteral("OCO");
            second.leg = 1;
        }
        planned.append({first, second});
    }
    if (cancelOther) {
        QStringList others;
        for (const auto &pl : std::as_const(planned))
            for (const SimOrder &o : std::as_const(u.orders))
                if (o.positionId == pl.first.positionId && isPendingStatus(o.status) && !others.contains(o.orderId))
                    others.append(o.orderId);
        SimError ignored;
        // cancel() flushes on its own, so the cancellations go out before the new orders appear.
        if (!others.isEmpty())
            cancel(u, others, &ignored);
    }
    for (auto &[first, second] : planned) {
        const QString id = nextId("order");
        first.orderId = second.orderId = id;
        // Looked up again: deals of earlier items may have removed or moved positions since the
        // planning pass.
        SimPosition *p = position(u, first.positionId);
        if (!p)
            continue; // settled by an earlier item of the same request
        // Booked once for the item, also for an OCO pair, as both legs settle the same lots.
        p->reserved += first.qty;
        touch(*p);
        const bool atMarket = baseType(first.orderType) == u"1" || first.orderSubId == u"2";
        // In hold mode a settlement at market is accepted but not dealt. With a delay above 0 a
        // timer deals it; with 0 it waits for releaseSettlementDeals().
        first.dealHeld = atMarket && m_settlementDealDelayMs >= 0;
        if (first.dealHeld && m_settlementDealDelayMs > 0) {
            QTimer::singleShot(m_settlementDealDelayMs, this,
                               [this, userId = u.userId, orderId = id, generation = m_generation] {
                                   SimUser *owner = user(userId);
                                   // The order belongs to a state from before a reset, or its user
                                   // is gone.
                                   if (generation != m_generation || !owner)
                                       return;
                                   for (SimOrder &o : owner->orders)
                                       if (o.orderId == orderId && o.leg == 0 && dealHeldSettlement(*owner, o)) {
                                           flush(*owner);
                                           return;
                                       }
                               });
        }
        const Quote q = m_rates.quote(first.symbolCode);
        first.trailBest = first.side == u"2" ? q.bid : q.ask;
        second.trailBest = first.trailBest;
        u.orders.append(first);
        recordHistory(u, first);
        const int firstIndex = int(u.orders.size()) - 1;
        if (!second.orderType.isEmpty()) {
            u.orders.append(second);
            recordHistory(u, second);
        }
        // Tried by index, since the appends above can have moved the elements. The second leg is
        // tried if the first was not dealt.
        if (!tryExecute(u, u.orders[firstIndex]) && !second.orderType.isEmpty())
            tryExecute(u, u.orders[firstIndex + 1]);
        // A held settlement's record goes out with its deal; its position's
        // bound lots now.
        if (first.dealHeld)
            m_touchedOrders.removeAll(QPair<QString, int>{id, 0});
        orderIds->append(id);
    }
    flush(u);
    return true;
}

bool DemoAccount::settleAll(SimUser &u, const QString &symbolCode, const QString &side, QStringList *orderIds,
                            SimError *e)
{
    // No pair names every pair, no side both sides (the settle-all window).
    // A locked position stays open until it is unlocked, as the client
    // tells the user.
    QStringList targets;
    // Collects ids first, as settling changes the list. Locked positions have to be left out here:
    // exitPositions() would refuse the whole request because of one.
    for (const SimPosition &p : std::as_const(u.positions))
        if ((symbolCode.isEmpty() || p.symbolCode == symbolCode) && (side.isEmpty() || p.side == side) && !p.isLocked())
            targets.append(p.positionId);
    if (targets.isEmpty()) {
        *e = err("WCDA_ORDER_0041", "決済対象の建玉がありません。");
        return false;
    }
    QJsonArray items;
    for (const QString &id : std::as_const(targets)) {
        const SimPosition *p = position(u, id);
        QJsonObject first{{QStringLiteral("orderSubId"), QStringLiteral("1")},
                          {QStringLiteral("orderQty"), num(p->qty)},
                          {QStringLiteral("orderType"), QStringLiteral("1")}};
        items.append(QJsonObject{{QStringLiteral("positionId"), id},
                                 {QStringLiteral("inputOrderDtoOfFirst"), first},
                                 {QStringLiteral("inputOrderDtoOfSecond"), QJsonObject()}});
    }
    return exitPositions(u, items, true, orderIds, e);
}

// Sets the lock state of several positions. The first pass refuses unknown positions and states
// other than "1" and "2", so the second can use the pointer untested and no request is applied in
// part.
bool DemoAccount::lockPositions(SimUser &u, const QJsonArray &items, SimError *e)
{
    for (const QJsonValue &v : items) {
        const QString status = text(v.toObject(), "positionLockStatus");
        if (!position(u, text(v.toObject(), "positionId")) || (status != u"1" && status != u"2")) {
            *e = err("WCDA_POSITION_0001", "指定された建玉はありません。");
            return false;
        }
    }
    for (const QJsonValue &v : items) {
        SimPosition *p = position(u, text(v.toObject(), "positionId"));
        p->lock = int(toInt(text(v.toObject(), "positionLockStatus")));
        ++p->version;
        touch(*p);
    }
    flush(u);
    return true;
}

bool DemoAccount::transferSwap(SimUser &u, const QJsonArray &items, SimError *e)
{
    for (const QJsonValue &v : items) {
        const SimPosition *p = position(u, text(v.toObject(), "positionId"));
        bool ok = false;
        const qint64 amount = toInt(text(v.toObject(), "swapTransferAmount"), &ok);
        // An amount of the swap's sign, at most the swap (a negative swap
        // is transferred as a negative amount).
        const bool withinSwap = p && (p->swap >= 0 ? amount > 0 && amount <= p->swap : amount < 0 && amount >= p->swap);
        if (!p || !ok || !withinSwap) {
            *e = err("WCDA_SWAP_0001", "振替できるスワップポイントを超えています。");
            return false;
        }
    }
    if (items.isEmpty()) {
        *e = err("WCDA_SWAP_0002", "振替する建玉が指定されていません。");
        return false;
    }
    for (const QJsonValue &v : items) {
        SimPosition *p = position(u, text(v.toObject(), "positionId"));
        const qint64 amount = toInt(text(v.toObject(), "swapTransferAmount"));
        // The amount moves from the open swap to the cash, so the received margin, which contains
        // both, stays the same. A negative amount lowers the cash.
        p->swap -= amount;
        u.cash += amount;
        ++p->version;
        touch(*p);
        m_cashTouched = true;
    }
    flush(u);
    return true;
}

// Books a withdrawal request with status "1" and returns its id. The cash is not touched yet: the
// amount is added to paymentScheduled, which paymentPossible() subtracts. The amount is not
// compared with that limit here.
QString DemoAccount::requestTransfer(SimUser &u, qint64 amount, const QString &cashFlowType)
{
    QJsonObject r;
    const QString id = nextId("cashflow");
    const QDateTime now = serverNow();
    r.insert(QStringLiteral("cashFlowId"), id);
    r.insert(QStringLiteral("cashFlowAcceptDateTime"), dotted(now));
    r.insert(QStringLiteral("valueDate"), dottedDate(now.date().addDays(1)));
    r.insert(QStringLiteral("cashFlowType"), cashFlowType.isEmpty() ? QStringLiteral("2") : cashFlowType);
    // A request, ordinary or real-time, takes money out: a withdrawal.
    r.insert(QStringLiteral("cashFlowDivision"), QStringLiteral("2"));
    r.insert(QStringLiteral("cashFlowStatus"), QStringLiteral("1"));
    r.insert(QStringLiteral("foundAmount"), QStringLiteral("0"));
    r.insert(QStringLiteral("bookDepositAmount"), num(amount));
    r.insert(QStringLiteral("depositAmount"), QStringLiteral("0"));
    u.cashFlows.append(r);
    u.paymentScheduled += amount;
    accountChanged(u);
    return id;
}

bool DemoAccount::cancelPayment(SimUser &u, const QString &cashFlowId, SimError *e)
{
    for (QJsonObject &r : u.cashFlows) {
        if (text(r, "cashFlowId") != cashFlowId)
            continue;
        // A request that is no longer open ends the search and gets the same error as an unknown
        // id.
        if (text(r, "cashFlowStatus") != u"1")
            break;
        r.insert(QStringLiteral("cashFlowStatus"), QStringLiteral("5"));
        // Takes back what requestTransfer() had added, read from the field it was stored in, and
        // not below 0.
        u.paymentScheduled = std::max<qint64>(0, u.paymentScheduled - toInt(text(r, "bookDepositAmount")));
        accountChanged(u);
        return true;
    }
    *e = err("WCDA_PAYMENT_0002", "取消できる出金依頼がありません。");
    return false;
}

// Sets how settlements at market are dealt: negative for at once, 0 for holding them until
// released, above 0 for a delay in milliseconds. Negative values are stored as -1. Orders already
// held are not affected.
void DemoAccount::holdSettlementDeals(qint64 delayMs)
{
    m_settlementDealDelayMs = delayMs < 0 ? -1 : delayMs;
}

// Lifts the hold and tries the order. True means that it was held and still working, not that it
// was dealt: a locked position can keep it waiting as an ordinary working order. The caller has to
// flush.
bool DemoAccount::dealHeldSettlement(SimUser &u, SimOrder &o)
{
    const bool held = o.dealHeld && isWorking(o.status);
    // Cleared before trying, because tryExecute() passes over held orders. It is also cleared on
    // an order cancelled meanwhile.
    o.dealHeld = false;
    if (!held)
        return false;
    // At the rate of the moment it is dealt; a position gone meanwhile
    // leaves the order to the rules it has.
    tryExecute(u, o);
    return true;
}

// Lifts the hold on the waiting settlements of all users, those with a running timer too; that
// timer then finds nothing held. Returns how many holds were lifted.
int DemoAccount::releaseSettlementDeals()
{
    int dealt = 0;
    for (SimUser &u : m_users) {
        bool any = false;
        for (int i = 0; i < u.orders.size(); ++i)
            if (dealHeldSettlement(u, u.orders[i])) {
                any = true;
                ++dealt;
            }
        // Flushed before the next user's orders are tried, because the touched lists are shared.
        if (any)
            flush(u);
    }
    return dealt;
}

QJsonObject DemoAccount::settlementDealState() const
{
    int held = 0;
    for (const SimUser &u : m_users)
        for (const SimOrder &o : u.orders)
            held += o.dealHeld && isWorking(o.status) ? 1 : 0;
    // The mode reads "hold" for a delay of 0 or more; dealAfterMs is 0 both when live and when
    // waiting for a release.
    return {{QStringLiteral("mode"), m_settlementDealDelayMs < 0 ? QStringLiteral("live") : QStringLiteral("hold")},
            {QStringLiteral("dealAfterMs"), double(std::max<qint64>(0, m_settlementDealDelayMs))},
            {QStringLiteral("held"), held}};
}

// Tries the working orders of the pair whose rate has moved. The status is read anew for each
// order, so a leg cancelled by a deal earlier in the same tick is passed over.
void DemoAccount::onTick(const QString &code)
{
    for (SimUser &u : m_users) {
        bool changed = false;
        for (int i = 0; i < u.orders.size(); ++i)
            if (u.orders[i].symbolCode == code && isWorking(u.orders[i].status))
                changed = tryExecute(u, u.orders[i]) || changed;
        if (changed)
            flush(u);
    }
}
