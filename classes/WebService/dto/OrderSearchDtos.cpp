#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/JsonFields.h"
#include "WebService/dto/PairDigits.h"

namespace {
using F = JsonFields::TextField<OrderSearchDtos>;
// Read first, in this order.
constexpr F kFields[] = {
    {&OrderSearchDtos::orderId, "orderId"},
    {&OrderSearchDtos::orderSubId, "orderSubId"},
    {&OrderSearchDtos::version, "version"},
    {&OrderSearchDtos::orderReceivedDate, "orderReceivedDate"},
    {&OrderSearchDtos::executeDate, "executeDate"},
    {&OrderSearchDtos::symbolCode, "symbolCode"},
    {&OrderSearchDtos::openClose, "openClose"},
    {&OrderSearchDtos::buySellType, "buySellType"},
    {&OrderSearchDtos::orderStatus, "orderStatus"},
    {&OrderSearchDtos::orderQty, "orderQty"},
    {&OrderSearchDtos::orderType, "orderType"},
    {&OrderSearchDtos::orderPrice, "orderPrice"},
    {&OrderSearchDtos::orderDiv, "orderDiv"},
    {&OrderSearchDtos::adjPrice, "adjPrice"},
    {&OrderSearchDtos::activatePrice, "activatePrice"},
    {&OrderSearchDtos::activateDateTime, "activateDateTime"},
    {&OrderSearchDtos::slippage, "slippage"},
    {&OrderSearchDtos::orderExpireType, "orderExpireType"},
    {&OrderSearchDtos::orderExpireDate, "orderExpireDate"},
    {&OrderSearchDtos::orderExpireTime, "orderExpireTime"},
    {&OrderSearchDtos::correctableFlag, "correctableFlag"},
    {&OrderSearchDtos::cancelableFlag, "cancelableFlag"},
    {&OrderSearchDtos::correctDetailFlag, "correctDetailFlag"},
    {&OrderSearchDtos::execPrice, "execPrice"},
    {&OrderSearchDtos::execQty, "execQty"},
    {&OrderSearchDtos::orderCancelDateTime, "orderCancelDateTime"},
    {&OrderSearchDtos::orderRequiredMargin, "orderRequiredMargin"},
    {&OrderSearchDtos::positionId, "positionId"},
    {&OrderSearchDtos::pipSpread, "pipSpread"},
    {&OrderSearchDtos::straddle, "straddle"},
    {&OrderSearchDtos::triggerPrice, "triggerPrice"},
    {&OrderSearchDtos::correctionCompleteDateTime, "correctionCompleteDateTime"},
    {&OrderSearchDtos::orderAmount, "orderAmount"},
    {&OrderSearchDtos::reservedTime, "reservedTime"},
    {&OrderSearchDtos::closeSeq, "closeSeq"},
    {&OrderSearchDtos::closeOption, "closeOption"},
};
// Read after the prices are rewritten; "" when missing.
constexpr F kLateFields[] = {
    {&OrderSearchDtos::triggerSymbolCode, "activateSymbolCode"},
    {&OrderSearchDtos::triggerMonitorRate, "activateTargetRate"},
    {&OrderSearchDtos::repeatInterval, "repeatInterval"},
    {&OrderSearchDtos::repeatEndDate, "repeatEndDate"},
};

using C = JsonFields::TextField<OrderSearchConditionDto>;
constexpr C kConditionFields[] = {
    {&OrderSearchConditionDto::orderReceivedDateTimeFrom, "orderReceivedDateTimeFrom"},
    {&OrderSearchConditionDto::orderReceivedDateTimeTo, "orderReceivedDateTimeTo"},
    {&OrderSearchConditionDto::execDateTimeFrom, "execDateTimeFrom"},
    {&OrderSearchConditionDto::execDateTimeTo, "execDateTimeTo"},
    {&OrderSearchConditionDto::symbolCode, "symbolCode"},
    {&OrderSearchConditionDto::orderDiv, "orderDiv"},
    {&OrderSearchConditionDto::side, "side"},
    {&OrderSearchConditionDto::orderStatus, "orderStatus"},
    {&OrderSearchConditionDto::orderSubId, "orderSubId"},
};

int compareTexts(const OptionalText &a, const OptionalText &b)
{
    return QString::compare(a.value_or(QString()), b.value_or(QString()), Qt::CaseSensitive);
}
} // namespace

OrderSearchDtos OrderSearchDtos::fromJson(const QJsonObject &object, const MarketConditionLookup *pairs)
{
    OrderSearchDtos r;
    JsonFields::readFields(r, object, kFields);
    if (const auto digits = pairDecimalDigits(pairs, r.symbolCode)) {
        rewriteToDecimalDigits(r.adjPrice, *digits);
        rewriteToDecimalDigits(r.activatePrice, *digits);
    }
    r.acceptSpread = JsonFields::text(object, QStringLiteral("acceptSpread"));
    for (const auto &f : kLateFields)
        r.*(f.member) = JsonFields::textOrEmpty(object, QLatin1String(f.key));
    return r;
}

int OrderSearchDtos::compare(const OrderSearchDtos &other) const
{
    const int byId = compareTexts(orderId, other.orderId);
    return byId != 0 ? byId : compareTexts(orderSubId, other.orderSubId);
}

QJsonObject OrderSearchConditionDto::toJson() const
{
    QJsonObject o = JsonFields::writeFields(*this, kConditionFields);
    o.insert(QStringLiteral("tableResultConditionDto"), tableResultCondtionDto.toJson(true));
    return o;
}
