#include "QuickOrderHandlers.h"

#include "DemoAccount.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

using namespace simutil;

namespace {

bool isStreaming(const QJsonObject &leg)
{
    const QString subId = text(leg, "orderSubId");
    return (subId == u"2" || subId == u"7" || subId == u"8") && text(leg, "orderType") == u"2";
}

// Whether the rate now lies within the allowed slip of the price the order
// names: a buy at an ask no more than the slip above it, a sell at a bid
// no more than the slip below it.
bool withinSlip(const DemoAccount &account, const QJsonObject &leg)
{
    const PairSpec *pair = account.rates().pair(text(leg, "symbolCode"));
    if (!pair)
        return true; // the plain road refuses the unknown pair
    const Quote q = account.rates().quote(pair->code);
    const double price = toDouble(text(leg, "price"));
    const double slip = toDouble(text(leg, "slippagePrice")) * pair->pip();
    if (text(leg, "side") == u"2")
        return q.bid >= price - slip - 1e-9;
    return q.ask <= price + slip + 1e-9;
}

QJsonObject asMarket(QJsonObject leg)
{
    leg.insert(QStringLiteral("orderType"), QStringLiteral("1"));
    return leg;
}

} // namespace

void QuickOrderHandlers::install(ServiceRouter &router)
{
    DemoAccount &account = router.account();

    router.add(QStringLiteral("normalOrderService/executeNormalOrder"), [&account](const ServiceCall &c) {
        QJsonObject leg = c.body.value(QStringLiteral("inputOrderDto")).toObject();
        const bool streaming = isStreaming(leg);
        const bool fills = streaming && withinSlip(account, leg);
        if (fills)
            leg = asMarket(leg);
        QString orderId;
        SimError e;
        if (!account.placeNormal(*c.user, leg, &orderId, &e))
            return ServiceReply::fail(e);
        // Beyond the slip: the order rests at the customer's price no more.
        if (streaming && !fills)
            account.cancel(*c.user, {orderId}, &e);
        return ServiceReply::ok({{QStringLiteral("orderId"), orderId}});
    });

    router.add(QStringLiteral("compositOrderService/executeCompositOrder"), [&account](const ServiceCall &c) {
        QJsonObject first = c.body.value(QStringLiteral("inputOrderDtoOfFirst")).toObject();
        const bool streaming = isStreaming(first);
        const bool fills = streaming && withinSlip(account, first);
        if (fills)
            first = asMarket(first);
        QString orderId;
        SimError e;
        if (!account.placeComposite(*c.user, first, c.body.value(QStringLiteral("inputOrderDtoOfSecond")).toObject(),
                                    c.body.value(QStringLiteral("inputOrderDtoOfThird")).toObject(), &orderId, &e))
            return ServiceReply::fail(e);
        if (streaming && !fills)
            account.cancel(*c.user, {orderId}, &e);
        return ServiceReply::ok({{QStringLiteral("orderId"), orderId}});
    });
}
