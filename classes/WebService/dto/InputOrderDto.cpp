#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<InputOrderDto> kNewOrderLeg[] = {
    {&InputOrderDto::orderSubId, "orderSubId"},
    {&InputOrderDto::symbolCode, "symbolCode"},
    {&InputOrderDto::orderQty, "orderQty"},
    {&InputOrderDto::orderType, "orderType"},
    {&InputOrderDto::slippagePrice, "slippagePrice"},
    {&InputOrderDto::side, "side"},
    {&InputOrderDto::openClose, "openClose"},
    {&InputOrderDto::orderExpireType, "orderExpireType"},
    {&InputOrderDto::orderExpireDate, "orderExpireDate"},
    {&InputOrderDto::orderExpireTime, "orderExpireTime"},
    {&InputOrderDto::price, "price"},
    {&InputOrderDto::triggerPrice, "triggerPrice"},
    {&InputOrderDto::adjPrice, "adjPrice"},
    {&InputOrderDto::activatePrice, "activatePrice"},
    {&InputOrderDto::straddle, "straddle"},
    {&InputOrderDto::acceptSpread, "acceptSpread"},
    {&InputOrderDto::repeatInterval, "repeatInterval"},
    {&InputOrderDto::repeatEndDate, "repeatEndDate"},
};
constexpr JsonFields::TextField<InputMultiOrderDto> kFollowOnLeg[] = {
    {&InputMultiOrderDto::orderSubId, "orderSubId"},
    {&InputMultiOrderDto::symbolCode, "symbolCode"},
    {&InputMultiOrderDto::orderQty, "orderQty"},
    {&InputMultiOrderDto::orderType, "orderType"},
    {&InputMultiOrderDto::side, "side"},
    {&InputMultiOrderDto::openClose, "openClose"},
    {&InputMultiOrderDto::orderExpireType, "orderExpireType"},
    {&InputMultiOrderDto::orderExpireDate, "orderExpireDate"},
    {&InputMultiOrderDto::orderExpireTime, "orderExpireTime"},
    {&InputMultiOrderDto::price, "price"},
    {&InputMultiOrderDto::triggerPrice, "triggerPrice"},
    {&InputMultiOrderDto::straddle, "straddle"},
    {&InputMultiOrderDto::adjPrice, "adjPrice"},
    {&InputMultiOrderDto::pipSpread, "pipSpread"},
};
constexpr JsonFields::TextField<CorrectOrderDto> kCorrectFirstLeg[] = {
    {&CorrectOrderDto::orderId, "orderId"},
    {&CorrectOrderDto::orderQty, "orderQty"},
    {&CorrectOrderDto::openClose, "openClose"},
    {&CorrectOrderDto::orderExpireType, "orderExpireType"},
    {&CorrectOrderDto::orderExpireDate, "orderExpireDate"},
    {&CorrectOrderDto::orderExpireTime, "orderExpireTime"},
    {&CorrectOrderDto::orderPrice, "orderPrice"},
    {&CorrectOrderDto::triggerPrice, "triggerPrice"},
    {&CorrectOrderDto::adjPrice, "adjPrice"},
    {&CorrectOrderDto::activatePrice, "activatePrice"},
    {&CorrectOrderDto::repeatEndDate, "repeatEndDate"},
};
constexpr JsonFields::TextField<CorrectOrderDto> kCorrectFollowOnLeg[] = {
    {&CorrectOrderDto::orderId, "orderId"},
    {&CorrectOrderDto::orderQty, "orderQty"},
    {&CorrectOrderDto::openClose, "openClose"},
    {&CorrectOrderDto::orderExpireType, "orderExpireType"},
    {&CorrectOrderDto::orderExpireDate, "orderExpireDate"},
    {&CorrectOrderDto::orderExpireTime, "orderExpireTime"},
    {&CorrectOrderDto::orderPrice, "orderPrice"},
    {&CorrectOrderDto::triggerPrice, "triggerPrice"},
    {&CorrectOrderDto::adjPrice, "adjPrice"},
    {&CorrectOrderDto::pipSpread, "pipSpread"},
};
constexpr JsonFields::TextField<InputCloseOrderDto> kCloseAll[] = {
    {&InputCloseOrderDto::orderSubId, "orderSubId"},
    {&InputCloseOrderDto::orderQty, "orderQty"},
    {&InputCloseOrderDto::orderType, "orderType"},
    {&InputCloseOrderDto::slippagePrice, "slippagePrice"},
    {&InputCloseOrderDto::acceptSpread, "acceptSpread"},
    {&InputCloseOrderDto::orderExpireType, "orderExpireType"},
    {&InputCloseOrderDto::orderExpireDate, "orderExpireDate"},
    {&InputCloseOrderDto::orderExpireTime, "orderExpireTime"},
    {&InputCloseOrderDto::price, "price"},
    {&InputCloseOrderDto::triggerPrice, "triggerPrice"},
    {&InputCloseOrderDto::adjPrice, "adjPrice"},
    {&InputCloseOrderDto::activatePrice, "activatePrice"},
    {&InputCloseOrderDto::symbolCode, "symbolCode"},
    {&InputCloseOrderDto::posSide, "posSide"},
};
constexpr JsonFields::TextField<InputCloseOrderDto> kCloseFirstLeg[] = {
    {&InputCloseOrderDto::orderSubId, "orderSubId"},
    {&InputCloseOrderDto::orderQty, "orderQty"},
    {&InputCloseOrderDto::orderType, "orderType"},
    {&InputCloseOrderDto::slippagePrice, "slippagePrice"},
    {&InputCloseOrderDto::orderExpireType, "orderExpireType"},
    {&InputCloseOrderDto::orderExpireDate, "orderExpireDate"},
    {&InputCloseOrderDto::orderExpireTime, "orderExpireTime"},
    {&InputCloseOrderDto::price, "price"},
    {&InputCloseOrderDto::triggerPrice, "triggerPrice"},
    {&InputCloseOrderDto::adjPrice, "adjPrice"},
    {&InputCloseOrderDto::activatePrice, "activatePrice"},
    {&InputCloseOrderDto::acceptSpread, "acceptSpread"},
};
constexpr JsonFields::TextField<InputCloseOrderDto> kCloseSecondLeg[] = {
    {&InputCloseOrderDto::orderSubId, "orderSubId"},
    {&InputCloseOrderDto::orderQty, "orderQty"},
    {&InputCloseOrderDto::orderType, "orderType"},
    {&InputCloseOrderDto::triggerPrice, "triggerPrice"},
    {&InputCloseOrderDto::adjPrice, "adjPrice"},
};
} // namespace

InputOrderDto InputOrderDto::initWithData(
    const QString &orderSubId,
    const QString &symbolCode,
    const QString &orderQty,
    const QString &orderType,
    const QString &slippagePrice,
    const QString &acceptSpread,
    const QString &side,
    const QString &openClose,
    const QString &expireType,
    const QString &expireDate,
    const QString &expireTime,
    const QString &price,
    const QString &triggerPrice,
    const QString &activatePrice,
    const QString &activateDateTime,
    const QString &straddle,
    const QString &adjPrice,
    const QString &repeatInterval,
    const QString &repeatEndDate)
{
    InputOrderDto r;
    r.orderSubId = orderSubId;
    r.symbolCode = symbolCode;
    r.orderQty = orderQty;
    r.orderType = orderType;
    r.slippagePrice = slippagePrice;
    r.acceptSpread = acceptSpread;
    r.side = side;
    r.openClose = openClose;
    r.orderExpireType = expireType;
    r.orderExpireDate = expireDate;
    r.orderExpireTime = expireTime;
    r.price = price;
    r.triggerPrice = triggerPrice;
    r.activatePrice = activatePrice;
    r.activateDateTime = activateDateTime;
    r.straddle = straddle;
    r.adjPrice = adjPrice;
    r.repeatInterval = repeatInterval;
    r.repeatEndDate = repeatEndDate;
    return r;
}

QJsonObject InputOrderDto::toNewOrderLegJson() const
{
    return JsonFields::writeFields(*this, kNewOrderLeg);
}

InputMultiOrderDto InputMultiOrderDto::initWithData(
    const QString &orderSubId,
    const QString &symbolCode,
    const QString &orderQty,
    const QString &orderType,
    const QString &slippagePrice,
    const QString &acceptSpread,
    const QString &side,
    const QString &openClose,
    const QString &expireType,
    const QString &expireDate,
    const QString &expireTime,
    const QString &price,
    const QString &triggerPrice,
    const QString &straddle,
    const QString &adjPrice,
    const QString &activatePrice,
    const QString &activateDateTime,
    const QString &pipSpread,
    const QString &repeatInterval,
    const QString &repeatEndDate)
{
    InputMultiOrderDto r;
    r.orderSubId = orderSubId;
    r.symbolCode = symbolCode;
    r.orderQty = orderQty;
    r.orderType = orderType;
    r.slippagePrice = slippagePrice;
    r.acceptSpread = acceptSpread;
    r.side = side;
    r.openClose = openClose;
    r.orderExpireType = expireType;
    r.orderExpireDate = expireDate;
    r.orderExpireTime = expireTime;
    r.price = price;
    r.triggerPrice = triggerPrice;
    r.straddle = straddle;
    r.adjPrice = adjPrice;
    r.activatePrice = activatePrice;
    r.activateDateTime = activateDateTime;
    r.pipSpread = pipSpread;
    r.repeatInterval = repeatInterval;
    r.repeatEndDate = repeatEndDate;
    return r;
}

QJsonObject InputMultiOrderDto::toFollowOnLegJson() const
{
    return JsonFields::writeFields(*this, kFollowOnLeg);
}

CorrectOrderDto CorrectOrderDto::initWithData(
    const QString &orderId,
    const QString &orderQty,
    const QString &openClose,
    const QString &orderExpireType,
    const QString &expireDate,
    const QString &expireTime,
    const QString &orderPrice,
    const QString &triggerPrice,
    const QString &adjPrice,
    const QString &pipSpread,
    const QString &activatePrice,
    const QString &activateDateTime,
    const QString &repeatInterval,
    const QString &repeatEndDate)
{
    CorrectOrderDto r;
    r.orderId = orderId;
    r.orderQty = orderQty;
    r.openClose = openClose;
    r.orderExpireType = orderExpireType;
    r.orderExpireDate = expireDate;
    r.orderExpireTime = expireTime;
    r.orderPrice = orderPrice;
    r.triggerPrice = triggerPrice;
    r.adjPrice = adjPrice;
    r.pipSpread = pipSpread;
    r.activatePrice = activatePrice;
    r.activateDateTime = activateDateTime;
    r.repeatInterval = repeatInterval;
    r.repeatEndDate = repeatEndDate;
    return r;
}

QJsonObject CorrectOrderDto::toFirstLegJson() const
{
    return JsonFields::writeFields(*this, kCorrectFirstLeg);
}

QJsonObject CorrectOrderDto::toFollowOnLegJson() const
{
    return JsonFields::writeFields(*this, kCorrectFollowOnLeg);
}

InputCloseOrderDto InputCloseOrderDto::initWithDefaultValue()
{
    InputCloseOrderDto r;
    for (const auto &f : kCloseAll)
        r.*(f.member) = QStringLiteral("");
    return r;
}

QJsonObject InputCloseOrderDto::toFirstLegJson() const
{
    return JsonFields::writeFields(*this, kCloseFirstLeg);
}

QJsonObject InputCloseOrderDto::toSecondLegJson() const
{
    return JsonFields::writeFields(*this, kCloseSecondLeg);
}

ExitOrderDtos ExitOrderDtos::initWithData(const QString &positionId, const InputCloseOrderDto &firstDto,
                                          const InputCloseOrderDto &secondDto)
{
    ExitOrderDtos r;
    r.positionId = positionId;
    r.inputOrderDtoOfFirst = firstDto;
    r.inputOrderDtoOfSecond = secondDto;
    return r;
}

QJsonObject ExitOrderDtos::toJson(const QJsonObject &firstLeg) const
{
    return QJsonObject{
        {QStringLiteral("positionId"), JsonFields::wire(positionId)},
        {QStringLiteral("inputOrderDtoOfFirst"), firstLeg},
        {QStringLiteral("inputOrderDtoOfSecond"), inputOrderDtoOfSecond.toSecondLegJson()},
    };
}

SwapTransferPositionDto SwapTransferPositionDto::initWithData(const QString &positionId, const QString &swapPointAmount)
{
    SwapTransferPositionDto r;
    r.positionId = positionId;
    r.swapPointAmount = swapPointAmount;
    return r;
}

QJsonObject SwapTransferPositionDto::toJson() const
{
    return QJsonObject{
        {QStringLiteral("positionId"), JsonFields::wire(positionId)},
        {QStringLiteral("swapTransferAmount"), JsonFields::wire(swapPointAmount)},
    };
}
