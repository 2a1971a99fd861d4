/*
 * Builds the past of one demo user as ready-made JSON rows: orders with change snapshots, then
 * dealings, then cash flows. make() draws its random values from a single generator, centres
 * prices on the mid rates of the moment and spreads the records evenly over a span that ends some
 * days before now. The order and dealing loops share the generator, so the dealings depend on how
 * many values the orders drew; the cash flows follow from their index alone. The search handlers
 * filter and sort these rows by key, so a renamed field has to change there too.
 */
#include "HistoryArchive.h"

#include "RateWalk.h"
#include "SimUtil.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace simutil;

namespace {

// Ids of their own ranges, apart from the account's running ids.
QString archiveId(qint64 base, int n)
{
    // n starts at 1, so orders run from 4000001 and the orders behind dealings from 4500001. The
    // bases have to stay further apart than the number of records made, or ids of two kinds would
    // meet.
    return QString::number(base + n);
}

QString price(double value, int digits)
{
    return fixed(value, digits);
}

// One order row in the search's wire form (DemoAccount::orderRow's keys).
QJsonObject orderRow(const QString &orderId, const QString &subId, const PairSpec &pair, const QString &side,
                     const QString &type, qint64 qty, const QString &orderPrice, const QString &status,
                     const QDateTime &received, const QDateTime &done, const QString &execPrice, bool changed,
                     const QString &expireType)
{
    // 17 and 18 are the two dealt outcomes. They alone get an execution date, price and quantity;
    // the other statuses put the same end time into orderCancelDateTime, so a row has exactly one
    // of the two times.
    const bool dealt = status == u"17" || status == u"18";
    QJsonObject r;
    r.insert(QStringLiteral("orderId"), orderId);
    r.insert(QStringLiteral("orderSubId"), subId);
    r.insert(QStringLiteral("version"), changed ? QStringLiteral("3") : QStringLiteral("2"));
    r.insert(QStringLiteral("orderReceivedDate"), dotted(received));
    r.insert(QStringLiteral("executeDate"), dealt ? dotted(done) : QString());
    r.insert(QStringLiteral("symbolCode"), pair.code);
    // Status 18 marks a dealt settlement, so openClose and orderDiv follow from it; every other
    // status is written as a new order.
    r.insert(QStringLiteral("openClose"), status == u"18" ? QStringLiteral("2") : QStringLiteral("1"));
    r.insert(QStringLiteral("buySellType"), side);
    r.insert(QStringLiteral("orderStatus"), status);
    r.insert(QStringLiteral("orderQty"), num(qty));
    r.insert(QStringLiteral("orderType"), type);
    r.insert(QStringLiteral("orderPrice"), orderPrice);
    r.insert(QStringLiteral("orderDiv"), status == u"18" ? QStringLiteral("3") : QStringLiteral("1"));
    // Only type 9 has a trail distance, fixed at 30 pips: with a pip of 0.01 that is 0.3.
    r.insert(QStringLiteral("adjPrice"), type == u"9" ? price(30 * pair.pip(), pair.digits) : QString());
    r.insert(QStringLiteral("activatePrice"), QString());
    r.insert(QStringLiteral("activateDateTime"), QString());
    r.insert(QStringLiteral("slippage"), type == u"1" ? QStringLiteral("3") : QString());
    r.insert(QStringLiteral("orderExpireType"), expireType);
    // Expire type 8 is the one that carries a date, seven days after the order was received.
    r.insert(QStringLiteral("orderExpireDate"),
             expireType == u"8" ? dottedDate(received.date().addDays(7)) : QString());
    r.insert(QStringLiteral("orderExpireTime"), QString());
    // Archived orders are finished, so both flags stay 0 whatever the status.
    r.insert(QStringLiteral("correctableFlag"), QStringLiteral("0"));
    r.insert(QStringLiteral("cancelableFlag"), QStringLiteral("0"));
    r.insert(QStringLiteral("correctDetailFlag"), changed ? QStringLiteral("1") : QStringLiteral("0"));
    r.insert(QStringLiteral("execPrice"), dealt ? execPrice : QString());
    r.insert(QStringLiteral("execQty"), dealt ? num(qty) : QStringLiteral("0"));
    r.insert(QStringLiteral("orderCancelDateTime"), dealt ? QString() : dotted(done));
    r.insert(QStringLiteral("orderRequiredMargin"), QStringLiteral("0"));
    r.insert(QStringLiteral("positionId"), QString());
    r.insert(QStringLiteral("pipSpread"), QString());
    r.insert(QStringLiteral("straddle"), QStringLiteral("1"));
    r.insert(QStringLiteral("triggerPrice"), type == u"3" ? orderPrice : QString());
    r.insert(QStringLiteral("correctionCompleteDateTime"), QString());
    r.insert(QStringLiteral("orderAmount"), num(qty * pair.lotAmount));
    r.insert(QStringLiteral("reservedTime"), QString());
    r.insert(QStringLiteral("closeSeq"), QString());
    r.insert(QStringLiteral("closeOption"), QString());
    r.insert(QStringLiteral("acceptSpread"), type == u"1" ? QStringLiteral("1.0") : QString());
    r.insert(QStringLiteral("activateSymbolCode"), QString());
    r.insert(QStringLiteral("activateTargetRate"), QString());
    r.insert(QStringLiteral("repeatInterval"), QString());
    r.insert(QStringLiteral("repeatEndDate"), QString());
    return r;
}

} // namespace

// The same seed, rates and time give the same archive. For any other user, or when there are no
// pairs to draw from, the result is empty; the draws below need at least one pair.
HistoryArchive HistoryArchive::make(const QString &userId, const RateWalk &rates, quint64 seed, const QDateTime &now)
{
    HistoryArchive a;
    if (userId != u"demo01" || rates.pairs().isEmpty())
        return a;
    // Each bounded() call advances this one stream, so adding, dropping or moving a draw changes
    // the records made after it.
    QRandomGenerator random(quint32(seed * 2654435761u) ^ 0x48495354u);
    const QList<PairSpec> &pairs = rates.pairs();
    // The archive ends eight days back and reaches four months back: each
    // record a step older than the one after it.
    const QDateTime newest = now.addDays(-kOldestDaysBack);
    // Splits the span into count + 1 equal steps and uses the inner points, so no record falls on
    // either end. For 260 orders over 120 days a step is 10368000 / 261, about 39724 seconds or 11
    // hours: the first order lies one step after the start and the last one step before newest.
    const auto at = [&newest](int index, int count, int spanDays) {
        const qint64 span = qint64(spanDays) * 86400;
        return newest.addSecs(-span + span * (index + 1) / (count + 1));
    };
    const auto mid = [&rates](const PairSpec &p) { return rates.quote(p.code).mid(); };

    // Orders: market, limit, stop and trail orders, dealt, cancelled or
    // expired; every sixth was changed before its end.
    static const char *const kTypes[] = {"1", "1", "2", "3", "9", "2"};
    static const char *const kExpire[] = {"3", "1", "8", "3"};
    for (int i = 0; i < kOrders; ++i) {
        // Orders keep to the first six pairs, or fewer if the list is shorter; the dealings below
        // draw from the whole list.
        const PairSpec &pair = pairs.at(int(random.bounded(quint32(std::min<qsizetype>(pairs.size(), 6)))));
        const QString side = random.bounded(2) ? QStringLiteral("1") : QStringLiteral("2");
        const QString type = QString::fromLatin1(kTypes[i % 6]);
        const qint64 qty = 1 + random.bounded(5);
        // The level lies within 200 pips either side of the mid rate at the time the archive is
        // made, not of a rate from the record's own day.
        const double level = mid(pair) + (random.bounded(401) - 200) * pair.pip();
        const QString orderPrice = type == u"1" ? QString() : price(level, pair.digits);
        const int outcome = int(random.bounded(10));
        // Market orders are always dealt; the others are dealt for outcomes 0 to 5, get 8 for 6 to
        // 8 and 20 for 9. Among dealt orders an odd index gives a settlement and an even one a new
        // order.
        const QString status = type == u"1" || outcome < 6 ? (i % 2 ? QStringLiteral("18") : QStringLiteral("17"))
            : outcome < 9                                  ? QStringLiteral("8")
                                                           : QStringLiteral("20");
        const QDateTime received = at(i, kOrders, 120);
        // An order other than a market order lives at least 600 seconds, which is also the time of
        // the last change snapshot below, so no change comes after the end. The cap keeps late
        // orders from ending past the archive's newest time.
        const QDateTime done = std::min(received.addSecs(type == u"1" ? 1 : 600 + random.bounded(86400)), newest);
        const bool changed = type != u"1" && i % 6 == 3;
        const QString id = archiveId(4000000, i + 1);
        const QString subId = i % 11 == 5 ? QStringLiteral("2") : QStringLiteral("1");
        QJsonObject row = orderRow(id, subId, pair, side, type, qty, orderPrice, status, received, done,
                                   price(level + (random.bounded(7) - 3) * pair.pip(), pair.digits), changed,
                                   QString::fromLatin1(kExpire[i % 4]));
        a.orders.append(row);
        if (changed) {
            // The order as placed, then after each of its two changes.
            QList<QJsonObject> snapshots;
            // The steps sit at -30, -15 and 0 pips from level, so the last snapshot has the price
            // of the finished row. Their change times are 0, 300 and 600 seconds after receipt.
            for (int step = 0; step < 3; ++step) {
                QJsonObject s = row;
                const double moved = level + (step - 2) * 15 * pair.pip();
                s.insert(QStringLiteral("orderPrice"), price(moved, pair.digits));
                s.insert(QStringLiteral("orderStatus"), step == 0 ? QStringLiteral("3") : QStringLiteral("23"));
                s.insert(QStringLiteral("correctionCompleteDateTime"), dotted(received.addSecs(step * 300)));
                snapshots.append(s);
            }
            // The order-change search finds the snapshots by this id; unchanged orders have no
            // entry.
            a.orderChanges.insert(id, snapshots);
        }
    }

    // Dealings: openings and, for every other one, its settlement.
    int made = 0;
    // i counts positions and made counts rows. An even i yields an opening and a settlement, an
    // odd i only an opening, so 240 rows come from 160 positions, 80 of them settled.
    for (int i = 0; made < kContracts; ++i) {
        const PairSpec &pair = pairs.at(int(random.bounded(quint32(pairs.size()))));
        const QString side = random.bounded(2) ? QStringLiteral("1") : QStringLiteral("2");
        const qint64 qty = 1 + random.bounded(5);
        const double open = mid(pair) + (random.bounded(601) - 300) * pair.pip();
        const QDateTime opened = at(made, kContracts, 120);
        const QString positionId = archiveId(6000000, i + 1);
        const QString orderId = archiveId(4500000, made + 1);
        // Appends one row and moves made on. The execution id uses made before the step, so the
        // two rows of a position get different ids while sharing positionId, the opening time and
        // the opening rate.
        const auto row = [&](bool settle, double rate, const QDateTime &t, const QString &order) {
            QJsonObject c;
            c.insert(QStringLiteral("execId"), archiveId(8000000, made + 1));
            c.insert(QStringLiteral("positionId"), positionId);
            c.insert(QStringLiteral("orderId"), order);
            c.insert(QStringLiteral("orderSubId"), QStringLiteral("1"));
            c.insert(QStringLiteral("symbolCode"), pair.code);
            c.insert(QStringLiteral("settleType"), settle ? QStringLiteral("2") : QStringLiteral("1"));
            // A settlement deals the opposite way: the row that closes a buy position has side 2.
            c.insert(QStringLiteral("side"),
                     settle ? (side == u"1" ? QStringLiteral("2") : QStringLiteral("1")) : side);
            c.insert(QStringLiteral("execQty"), num(qty));
            c.insert(QStringLiteral("straddle"), QStringLiteral("1"));
            c.insert(QStringLiteral("orderType"), QStringLiteral("1"));
            c.insert(QStringLiteral("rate"), price(settle ? rate : open, pair.digits));
            c.insert(QStringLiteral("newExecDate"), dotted(opened));
            c.insert(QStringLiteral("newExecRate"), price(open, pair.digits));
            c.insert(QStringLiteral("settleExecDate"), settle ? dotted(t) : QString());
            c.insert(QStringLiteral("settleExecRate"), settle ? price(rate, pair.digits) : QString());
            // The sign turns for a sell position, so a positive value is a gain for both sides. A
            // buy from 150.00 to 150.30 with a pip of 0.01 gives 30 pips; for 20000 units of a JPY
            // pair that is 30 * 0.01 * 20000 = 6000 yen.
            const double pips = settle ? (rate - open) * (side == u"1" ? 1 : -1) / pair.pip() : 0;
            const double yen = pair.quote() == u"JPY" ? 1.0 : 150.0;
            const qint64 pl = settle ? qint64(std::llround(pips * pair.pip() * double(qty * pair.lotAmount) * yen)) : 0;
            // Swap runs from -150 to 250 yen and is drawn for settlements only; openings carry 0
            // in all profit fields.
            const qint64 swap = settle ? qint64(random.bounded(401)) - 150 : 0;
            c.insert(QStringLiteral("pipProfitLoss"), fixed(pips, 1));
            c.insert(QStringLiteral("yenConvertRate"),
                     settle && pair.quote() != u"JPY" ? QStringLiteral("150.5") : QString());
            c.insert(QStringLiteral("totalProfitLoss"), num(pl));
            c.insert(QStringLiteral("swapProfitLoss"), num(swap));
            c.insert(QStringLiteral("settleProfitLoss"), num(pl + swap));
            c.insert(QStringLiteral("commission"), QStringLiteral("0"));
            c.insert(QStringLiteral("channel"), QStringLiteral("12"));
            c.insert(QStringLiteral("channelName"), i % 3 ? QStringLiteral("PC") : QStringLiteral("Smartphone"));
            c.insert(QStringLiteral("execDateTime"), dotted(t));
            a.contracts.append(c);
            ++made;
        };
        row(false, open, opened, orderId);
        // The check on made keeps the total at kContracts even when the last opening fills the
        // list.
        if (made < kContracts && i % 2 == 0) {
            const double close = open + (random.bounded(301) - 150) * pair.pip();
            row(true, close, std::min(opened.addSecs(3600 + random.bounded(3 * 86400)), newest),
                archiveId(4500000, made + 1));
        }
    }
    // A settlement comes an hour to about three days after its opening, so it can be later than
    // openings appended after it. The sort restores oldest first, which the dealing search relies
    // on when it prepends rows; being stable, it keeps rows of equal time in the order they were
    // made.
    std::stable_sort(a.contracts.begin(), a.contracts.end(), [](const QJsonObject &x, const QJsonObject &y) {
        return text(x, "execDateTime") < text(y, "execDateTime");
    });

    // Cash flows: deposits and the withdrawals of the same amounts, some
    // transfers, a few cancelled requests (they leave the balance as it was).
    static const char *const kTypeOfDivision[] = {"", "1", "10", "9", "25", "9", "4"};
    for (int i = 0; i < kCashFlows; ++i) {
        // The tests run from the rarest case: index 9 of each ten gives 6, index 4 gives 3, and
        // the rest alternate between 1 for even and 2 for odd.
        const int division = i % 10 == 9 ? 6 : i % 5 == 4 ? 3 : i % 2 ? 2 : 1;
        // i / 2 gives neighbours the same amount: rows 0 and 1 have 10000, rows 2 and 3 have
        // 20000. After 300000 at rows 58 and 59 it starts again at 10000.
        const qint64 amount = 10000 * qint64(1 + (i / 2) % 30);
        const bool cancelled = division == 2 && i % 7 == 0;
        const QDateTime accepted = at(i, kCashFlows, 200);
        QJsonObject r;
        r.insert(QStringLiteral("cashFlowId"), archiveId(9500000, i + 1));
        r.insert(QStringLiteral("cashFlowAcceptDateTime"), dotted(accepted));
        r.insert(QStringLiteral("valueDate"), dottedDate(accepted.date().addDays(division == 2 ? 2 : 0)));
        r.insert(QStringLiteral("cashFlowType"), QString::fromLatin1(kTypeOfDivision[division]));
        r.insert(QStringLiteral("cashFlowDivision"), num(division));
        r.insert(QStringLiteral("cashFlowStatus"), cancelled ? QStringLiteral("5") : QStringLiteral("4"));
        r.insert(QStringLiteral("foundAmount"), division == 2 ? QStringLiteral("0") : num(amount));
        r.insert(QStringLiteral("bookDepositAmount"), division == 2 ? num(amount) : QStringLiteral("0"));
        // A cancelled request keeps its asked amount in bookDepositAmount but has 0 here, so the
        // search's total leaves it out.
        r.insert(QStringLiteral("depositAmount"), cancelled ? QStringLiteral("0") : num(amount));
        a.cashFlows.append(r);
    }
    return a;
}
