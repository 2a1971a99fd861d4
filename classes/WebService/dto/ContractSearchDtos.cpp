#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
using ContractSearchDtos_F = JsonFields::TextField<ContractSearchDtos>;
constexpr ContractSearchDtos_F kFields[] = {
    {&ContractSearchDtos::execId, "execId"},
    {&ContractSearchDtos::positionId, "positionId"},
    {&ContractSearchDtos::orderId, "orderId"},
    {&ContractSearchDtos::orderSubId, "orderSubId"},
    {&ContractSearchDtos::symbolCode, "symbolCode"},
    {&ContractSearchDtos::settleType, "settleType"},
    {&ContractSearchDtos::side, "side"},
    {&ContractSearchDtos::execQty, "execQty"},
    {&ContractSearchDtos::totalProfitLoss, "totalProfitLoss"},
    {&ContractSearchDtos::straddle, "straddle"},
    {&ContractSearchDtos::orderType, "orderType"},
    {&ContractSearchDtos::rate, "rate"},
    {&ContractSearchDtos::newsExecDate, "newExecDate"},
    {&ContractSearchDtos::settleExecDate, "settleExecDate"},
    {&ContractSearchDtos::newsExecRate, "newExecRate"},
    {&ContractSearchDtos::settleExecRate, "settleExecRate"},
    {&ContractSearchDtos::pipProfitLoss, "pipProfitLoss"},
    {&ContractSearchDtos::yenConvertRate, "yenConvertRate"},
    {&ContractSearchDtos::swapProfitLoss, "swapProfitLoss"},
    {&ContractSearchDtos::settleProfitLoss, "settleProfitLoss"},
    {&ContractSearchDtos::commission, "commission"},
    {&ContractSearchDtos::channel, "channel"},
    {&ContractSearchDtos::channelName, "channelName"},
};
using DealingTotal_F = JsonFields::TextField<DealingTotal>;
constexpr DealingTotal_F kTotalFields[] = {
    {&DealingTotal::totalExecQty, "totalExecQty"},
    {&DealingTotal::totalProfitLoss, "totalProfitLoss"},
    {&DealingTotal::totalPipProfitLoss, "totalPipProfitLoss"},
    {&DealingTotal::totalSwapProfitLoss, "totalSwapProfitLoss"},
    {&DealingTotal::totalSettleProfitLoss, "totalSettleProfitLoss"},
};
} // namespace

ContractSearchDtos ContractSearchDtos::init()
{
    ContractSearchDtos r;
    for (const auto &f : kFields)
        r.*(f.member) = QStringLiteral("");
    return r;
}

ContractSearchDtos ContractSearchDtos::fromJson(const QJsonObject &object)
{
    ContractSearchDtos r;
    JsonFields::readFields(r, object, kFields);
    return r;
}

DealingTotal DealingTotal::fromJson(const QJsonObject &object)
{
    DealingTotal r;
    JsonFields::readFields(r, object, kTotalFields);
    return r;
}
