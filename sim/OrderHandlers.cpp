/*
 * Registers five order operations on the router, each turning a request body into a call on the
 * one DemoAccount and the outcome into a ServiceReply. The account applies the change or refuses
 * it by filling a SimError, which goes back as the failure. The three settling operations add an
 * order id list to their reply, empty on failure; correcting and cancelling answer without one.
 * Only the FOK settlement tests conditions of its own before it calls the account.
 */
#include "OrderHandlers.h"

#include "DemoAccount.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QJsonArray>

using namespace simutil;

namespace {

// The count is taken from the list itself, so the two cannot disagree. Failed settlements pass an
// empty list, which keeps both fields in the reply.
QJsonObject idsReply(const QStringList &ids)
{
    return {{QStringLiteral("orderIdsCnt"), num(ids.size())}, {QStringLiteral("orderIds"), textList(ids)}};
}

} // namespace

void OrderHandlers::install(ServiceRouter &router)
{
    // The handlers capture this reference and run after install() has returned, so the account
    // must live as long as the router can call them.
    DemoAccount &account = router.account();

    router.add(QStringLiteral("orderCorrectService/correctOrder"), [&account](const ServiceCall &c) {
        // The first two legs are always passed, as empty objects when the body lacks them; the
        // third is added only when its key is present. The account therefore gets two or three
        // entries.
        QList<QJsonObject> legs{c.body.value(QStringLiteral("correctOrderDtoOfFirst")).toObject(),
                                c.body.value(QStringLiteral("correctOrderDtoOfSecond")).toObject()};
        if (c.body.contains(QStringLiteral("correctOrderDtoOfThird")))
            legs.append(c.body.value(QStringLiteral("correctOrderDtoOfThird")).toObject());
        SimError e;
        if (!account.correct(*c.user, legs, &e))
            return ServiceReply::fail(e);
        return ServiceReply::ok();
    });

    router.add(QStringLiteral("positionExitOrderService/executePositionExitOrder"), [&account](const ServiceCall &c) {
        QStringList ids;
        SimError e;
        const bool cancelOther = text(c.body, "cancelOtherOrder") == u"1";
        // A missing or non-array "exitOrderDtos" reaches the account as an empty array.
        if (!account.exitPositions(*c.user, c.body.value(QStringLiteral("exitOrderDtos")).toArray(), cancelOther, &ids, &e))
            return ServiceReply::fail(e, idsReply({}));
        return ServiceReply::ok(idsReply(ids));
    });

    router.add(QStringLiteral("allSettlementService/executeAllSettlement"), [&account](const ServiceCall &c) {
        QStringList ids;
        SimError e;
        if (!account.settleAll(*c.user, text(c.body, "symbolCode"), text(c.body, "buySellType"), &ids, &e))
            return ServiceReply::fail(e, idsReply({}));
        return ServiceReply::ok(idsReply(ids));
    });

    // Both checks come before settleAll(), so a refusal by either leaves the positions untouched.
    // The quantity is checked first: a request that fails both gets WCDA_ORDER_0042.
    router.add(QStringLiteral("allSettlementService/executeAllSettlementFOK"), [&account](const ServiceCall &c) {
        const QString code = text(c.body, "symbolCode");
        const QString side = text(c.body, "buySellType");
        if (text(c.body, "checkQtyFlg") == u"1") {
            // The lots the all-settlement settles: those of the unlocked
            // positions of the pair and side.
            qint64 held = 0;
            // An empty side counts both sides. With unlocked positions of 3 and 2 lots and a
            // locked one of 4, held is 5: a request for 5 passes, one for 4 or 6 is refused.
            for (const SimPosition &p : std::as_const(c.user->positions))
                if (p.symbolCode == code && (side.isEmpty() || p.side == side) && !p.isLocked())
                    held += p.exitPossible();
            if (held != toInt(text(c.body, "allSettlementQty")))
                return ServiceReply::fail({QStringLiteral("WCDA_ORDER_0042"),
                                           QStringLiteral("決済数量が建玉数量と一致しないため、注文は受け付けられませんでした。")},
                                          idsReply({}));
        }
        const QString spread = text(c.body, "acceptSpread");
        if (const PairSpec *p = account.rates().pair(code); p && !spread.isEmpty()) {
            const Quote q = account.rates().quote(code);
            // Counted in pip() units, not in steps of the last digit as for streaming orders. With
            // a pip of 0.01, bid 150.000 and ask 150.003 give 0.3: an accepted 0.3 passes, 0.2
            // does not. The small tolerance keeps rounding noise from refusing an equal spread.
            if ((q.ask - q.bid) / p->pip() > toDouble(spread) + 1e-9)
                return ServiceReply::fail({QStringLiteral("WCDA_ORDER_0084"),
                                           QStringLiteral("スプレッドが許容スプレッドを超えたため、注文は受け付けられませんでした。")},
                                          idsReply({}));
        }
        QStringList ids;
        SimError e;
        if (!account.settleAll(*c.user, code, side, &ids, &e))
            return ServiceReply::fail(e, idsReply({}));
        return ServiceReply::ok(idsReply(ids));
    });

    // Its message goes out encoded, as every other operation's does (the
    // client's envelope keeps it as received).
    router.add(QStringLiteral("orderDeleteService/executeOrderDelete"), [&account](const ServiceCall &c) {
        QStringList ids;
        for (const QJsonValue &v : c.body.value(QStringLiteral("orderIds")).toArray())
            ids.append(text(v));
        SimError e;
        if (!account.cancel(*c.user, ids, &e))
            return ServiceReply::fail(e);
        return ServiceReply::ok();
    });
}
