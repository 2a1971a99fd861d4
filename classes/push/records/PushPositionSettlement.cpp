#include "push/records/PushPositionSettlement.h"
#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include "WebService/dto/MarketConditionDtos.h"
#include <array>

namespace {

using Field = JsonFields::TextField<PushPositionSettlement>;

const std::array<Field, 11> &fields()
{
    static const std::array<Field, 11> table{{
        {&PushPositionSettlement::positionId, "id"},
        {&PushPositionSettlement::version, "v"},
        {&PushPositionSettlement::symbolCode, "s"},
        {&PushPositionSettlement::side, "bs"},
        {&PushPositionSettlement::entryCiOrderId, "oid"},
        {&PushPositionSettlement::execDateTime, "ed"},
        {&PushPositionSettlement::positionQty, "q"},
        {&PushPositionSettlement::exitPossibleQty, "epq"},
        {&PushPositionSettlement::execPrice, "ep"},
        {&PushPositionSettlement::openSwapProfitLoss, "op"},
        {&PushPositionSettlement::positionLockStatus, "pls"},
    }};
    return table;
}

} // namespace

PushPositionSettlement PushPositionSettlement::initWithNSDictionnary(const QJsonObject &element,
                                                                     const MarketConditionLookup *pairs)
{
    PushPositionSettlement position;
    JsonFields::readFields(position, element, fields());
    const auto pair =
        pairs && position.symbolCode ? pairs->searchMarketConditionFromCode(*position.symbolCode) : nullptr;
    if (pair && pair->decimalEffectiveDigit && !pair->decimalEffectiveDigit->isEmpty() && position.execPrice
        && !position.execPrice->isEmpty())
        position.execPrice = formatFixed(leadingInt(pair->decimalEffectiveDigit), leadingDouble(position.execPrice));
    return position;
}

PositionSearchDtos PushPositionSettlement::getPositionSearchDtos() const
{
    PositionSearchDtos row;
    row.entryCiOrderid = entryCiOrderId;
    row.positionQty = positionQty;
    row.openSwapProfitLoss = openSwapProfitLoss;
    row.positionId = positionId;
    row.version = version;
    row.symbolCode = symbolCode;
    row.side = side;
    row.execDateTime = execDateTime;
    row.exitPossibleQty = exitPossibleQty;
    row.execPrice = execPrice;
    row.positionLockStatus = leadingInt(positionLockStatus);
    return row;
}
