// Order execution of the service client: new, composite, change, settlement,
// settle-all and cancellation.
#include "WebService/WebService.h"
#include "WebService/WebService_p.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"

#include "WebService/CurrentRateProvider.h"
#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include "platform/Format.h"

namespace {

// These sub ids make an order carry the tick's id and calculation time. The whole text is
// compared, so an empty or padded value does not match.
bool isStreamingKind(const QString &orderSubId)
{
    return orderSubId == QLatin1String("2") || orderSubId == QLatin1String("7") || orderSubId == QLatin1String("8");
}

} // namespace

// Which fields are filled depends on both codes. Type "1" with sub id "2" gets price, id and time;
// type "1" with another sub id such as "1" gets price and id; type "2" with sub id "7" gets id and
// time but no price; type "2" with sub id "1" gets none.
WebService::ClientTick WebService::clientTick(const QString &symbolCode, const QString &orderType,
                                              const QString &orderSubId, bool sellPrice)
{
    // The pair's current rate row, shared (a pushed rate replaces the row,
    // never changes it, so the three values come from one state of the rate).
    // Without a row every tick field goes out as the empty text.
    ClientTick tick;
    const RateRow rate = currentRateProvider()->currentRate(symbolCode);
    if (!rate)
        return tick;
    const bool market = orderType == QLatin1String("1");
    const bool streaming = isStreamingKind(orderSubId);
    // A sell is priced at the bid and a buy at the ask, so the caller passes the direction of the
    // deal and not that of a position.
    if (market)
        tick.price = textOrEmpty(sellPrice ? rate->bidRate : rate->askRate);
    if (market || streaming)
        tick.id = textOrEmpty(rate->seq);
    if (streaming)
        tick.calcDateTime = textOrEmpty(rate->calcTime);
    return tick;
}

// Builds the JSON of an order that opens a position, for single orders and for the first leg of
// composite ones. The tick is read while the leg is built, so the leg should be made just before
// it is sent. insert replaces a value already under the same key, so the tick fields from here win
// over those of the DTO.
QJsonObject WebService::newOrderLeg(const InputOrderDto &dto) const
{
    QJsonObject leg = dto.toNewOrderLegJson();
    const ClientTick tick = clientTick(textOrEmpty(dto.symbolCode), textOrEmpty(dto.orderType),
                                       textOrEmpty(dto.orderSubId), dto.side == QLatin1String("2"));
    leg.insert(QStringLiteral("clientTickPrice"), tick.price);
    leg.insert(QStringLiteral("clientTickId"), tick.id);
    leg.insert(QStringLiteral("clientTickCalcDateTime"), tick.calcDateTime);
    if (dto.straddle == QLatin1String("2")) {
        CloseSettingsProvider provider;
        {
            // Only the copy is made under the lock. The provider is outside code: called with the
            // mutex held, it would keep other threads waiting and could deadlock if it came back
            // for the same mutex.
            QMutexLocker locker(&d->m_stateMutex);
            provider = d->m_closeSettings;
        }
        // Read at the moment of sending.
        const std::pair<int, int> close = provider ? provider() : std::pair<int, int>{0, 0};
        // Both numbers go out as text: a pair of 3 and 1 becomes "3" and "1". With no provider
        // set, both are "0".
        leg.insert(QStringLiteral("closeSeq"), platform::format(QStringLiteral("%d"), close.first));
        leg.insert(QStringLiteral("closeOption"), platform::format(QStringLiteral("%d"), close.second));
    }
    return leg;
}

// Shared reading of the replies that list several orders. nullopt stands for no reply or no
// orders, so the callers' users need errorMsg to learn why.
std::optional<QStringList> WebService::orderIdsOf(const ConnectionUtils::Reply &reply)
{
    if (!reply || JsonFields::integer(*reply, QStringLiteral("orderIdsCnt")) < 1)
        return std::nullopt;
    // A count without a list gives an empty list.
    return JsonFields::texts(*reply, QStringLiteral("orderIds"));
}

OptionalText WebService::executeNormalOrder(const InputOrderDto &dto, NSCustomResult &errorMsg,
                                            const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    const QJsonObject body = withSession({{QStringLiteral("inputOrderDto"), newOrderLeg(dto)}});
    const ConnectionUtils::Reply reply = postWithInterval(QStringLiteral("normalOrderService/executeNormalOrder"),
                                                          body, "executeNormalOrder:errorMsg:screenId:", screenId,
                                                          errorMsg);
    if (!reply)
        return std::nullopt;
    // The id is returned whatever the result code says; errorMsg holds the verdict on the order.
    return JsonFields::text(*reply, QStringLiteral("orderId"));
}

OptionalText WebService::executeCompositOrder(const InputMultiOrderDto &first, const InputMultiOrderDto &second,
                                              const InputMultiOrderDto &third, NSCustomResult &errorMsg,
                                              const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    // Only the first leg carries the tick and close fields, through newOrderLeg. The other two use
    // the follow-on form, and all three are sent in every case.
    const QJsonObject body = withSession({
        {QStringLiteral("inputOrderDtoOfFirst"), newOrderLeg(first)},
        {QStringLiteral("inputOrderDtoOfSecond"), second.toFollowOnLegJson()},
        {QStringLiteral("inputOrderDtoOfThird"), third.toFollowOnLegJson()},
    });
    const ConnectionUtils::Reply reply =
        postWithInterval(QStringLiteral("compositOrderService/executeCompositOrder"), body,
                         "executeCompositOrder:second:third:errorMsg:screenId:", screenId, errorMsg);
    if (!reply)
        return std::nullopt;
    return JsonFields::text(*reply, QStringLiteral("orderId"));
}

bool WebService::correctOrder(const CorrectOrderDto &first, const CorrectOrderDto &second,
                              const std::optional<CorrectOrderDto> &third, NSCustomResult &errorMsg,
                              const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    QJsonObject body{
        {QStringLiteral("correctOrderDtoOfFirst"), first.toFirstLegJson()},
        {QStringLiteral("correctOrderDtoOfSecond"), second.toFollowOnLegJson()},
    };
    // For a change of two legs the third key is left out altogether, not sent as null or as an
    // empty object.
    if (third)
        body.insert(QStringLiteral("correctOrderDtoOfThird"), third->toFollowOnLegJson());
    postWithInterval(QStringLiteral("orderCorrectService/correctOrder"), withSession(body),
                     "correctOrder:second:third:errorMsg:screenId:", screenId, errorMsg);
    // The reply is not kept; success is read from errorMsg, which postWithInterval was given to
    // fill.
    return errorMsg.isOK();
}

// Settles one or more positions in a single request. dtos is not just input: an order type
// remapped below is written back into the caller's list.
std::optional<QStringList> WebService::executePositionExitOrder(QList<ExitOrderDtos> &dtos, int &orderCount,
                                                                NSCustomResult &errorMsg,
                                                                const QString &cancelOtherOrder,
                                                                const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    QJsonArray items;
    for (ExitOrderDtos &item : dtos) {
        InputCloseOrderDto &firstLeg = item.inputOrderDtoOfFirst;
        // A settlement with an activation price goes out as the trigger form of its type.
        if (firstLeg.activatePrice && !firstLeg.activatePrice->isEmpty()) {
            // Type "2" becomes "14", "3" becomes "15" and "9" becomes "16". The new numbers are
            // not remapped themselves, so sending the same list again leaves "14" as it is. This
            // must come before toFirstLegJson, which reads the type from the same object.
            const int type = leadingInt(firstLeg.orderType);
            const int remapped = type == 2 ? 14 : type == 3 ? 15 : type == 9 ? 16 : type;
            // Types outside the table keep their original text instead of being rewritten from the
            // parsed number.
            if (remapped != type)
                firstLeg.orderType = platform::format(QStringLiteral("%d"), remapped);
        }
        // The tick price follows the position side: a sell position is settled at the ask.
        const ClientTick tick = clientTick(textOrEmpty(firstLeg.symbolCode), textOrEmpty(firstLeg.orderType),
                                           textOrEmpty(firstLeg.orderSubId), firstLeg.posSide != QLatin1String("2"));
        QJsonObject leg = firstLeg.toFirstLegJson();
        leg.insert(QStringLiteral("clientTickPrice"), tick.price);
        leg.insert(QStringLiteral("clientTickId"), tick.id);
        leg.insert(QStringLiteral("clientTickCalcDateTime"), tick.calcDateTime);
        // The leg is passed in ready made because the tick fields are not part of the DTO's own
        // JSON step; toJson places it in the item.
        items.append(item.toJson(leg));
    }
    const QJsonObject body = withSession({
        {QStringLiteral("cancelOtherOrder"), cancelOtherOrder},
        {QStringLiteral("exitOrderDtos"), items},
    });
    const ConnectionUtils::Reply reply =
        postWithInterval(QStringLiteral("positionExitOrderService/executePositionExitOrder"), body,
                         "executePositionExitOrder:orderCount:errorMsg:cancelOtherOrder:screenId:", screenId,
                         errorMsg);
    // Set on every path, to 0 without a reply. It is the server's count, not the list's length: a
    // count of 2 without a list gives orderCount 2 and an empty list.
    orderCount = reply ? JsonFields::integer(*reply, QStringLiteral("orderIdsCnt")) : 0;
    return orderIdsOf(reply);
}

std::optional<QStringList> WebService::executeAllSettlement(const QString &symbolCode, const QString &buySellType,
                                                            NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    const QJsonObject body = withSession({
        {QStringLiteral("symbolCode"), symbolCode},
        {QStringLiteral("buySellType"), buySellType},
    });
    const ConnectionUtils::Reply reply =
        postWithInterval(QStringLiteral("allSettlementService/executeAllSettlement"), body,
                         "executeAllSettlement:buySellType:errorMsg:screenId:", screenId, errorMsg);
    return orderIdsOf(reply);
}

// Unlike newOrderLeg this does not read the current rate. Price, tick id and calculation time come
// from the caller, who must take them from one and the same rate. The fixed sub id "2" and type
// "2" match what clientTick gives for that pair: id and time, but no tick price.
std::optional<QStringList> WebService::executeAllSettlementFOK(
    const QString &symbolCode, const QString &buySellType, const QString &checkQtyFlg,
    const QString &allSettlementQty, const QString &price, const QString &slippagePrice, const QString &acceptSpread,
    const QString &clientTickId, const QString &clientTickCalcDateTime, NSCustomResult &errorMsg,
    const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    const QJsonObject body = withSession({
        {QStringLiteral("symbolCode"), symbolCode},
        {QStringLiteral("buySellType"), buySellType},
        {QStringLiteral("checkQtyFlg"), checkQtyFlg},
        {QStringLiteral("allSettlementQty"), allSettlementQty},
        {QStringLiteral("price"), price},
        {QStringLiteral("slippagePrice"), slippagePrice},
        {QStringLiteral("acceptSpread"), acceptSpread},
        {QStringLiteral("clientTickId"), clientTickId},
        {QStringLiteral("clientTickCalcDateTime"), clientTickCalcDateTime},
        {QStringLiteral("orderSubId"), QStringLiteral("2")},
        {QStringLiteral("orderType"), QStringLiteral("2")},
    });
    const ConnectionUtils::Reply reply = postWithInterval(
        QStringLiteral("allSettlementService/executeAllSettlementFOK"), body,
        "executeAllSettlementFOK:buySellType:checkQtyFlg:allSettlementQty:price:slippagePrice:acceptSpread:"
        "clientTickId:clientTickCalcDateTime:errorMsg:screenId:",
        screenId, errorMsg);
    return orderIdsOf(reply);
}

// Cancels all the ids in one request with one result for the lot, so false does not say which
// order was refused. It posts through the connector directly, without postWithInterval, and
// therefore fills errorMsg itself; with no reply errorMsg is left as it was.
bool WebService::executeOrderDelete(const QStringList &orderIds, NSCustomResult &errorMsg,
                                    const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    const QJsonObject body = withSession({{QStringLiteral("orderIds"), QJsonArray::fromStringList(orderIds)}});
    const ConnectionUtils::Reply reply =
        d->m_connector->post(serviceUrl(QStringLiteral("orderDeleteService/executeOrderDelete")), body,
                          tag("executeOrderDelete:errorMsg:screenId:"), screenId);
    if (!reply)
        return false;
    errorMsg = NSCustomResult::fromReply(reply, NSCustomResult::MessageForm::asReceived);
    return errorMsg.isOK();
}
