/*
 * Turns one element of a pushed execution's positions into a record of optional texts, and that
 * record into a position row. One table pairs the members with their JSON keys, and the price is
 * rewritten once the pair is known. Neither the reading nor the row conversion calls
 * refusedFigure, so a caller has to ask it before using the row.
 */
#include "push/records/PushPositionSettlement.h"
#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "push/records/RefusedFigures.h"
#include <array>

namespace {

using Field = JsonFields::TextField<PushPositionSettlement>;

// A new field needs its entry here, the count raised in both array types, and its own assignment
// in getPositionSearchDtos.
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
    // Has to follow readFields, which sets symbolCode. Without a lookup, a code or a matching
    // pair, the price stays as sent. With digits "3", a price of "150.1" becomes "150.100".
    const auto pair =
        pairs && position.symbolCode ? pairs->searchMarketConditionFromCode(*position.symbolCode) : nullptr;
    // (A price that is no finite decimal stays as sent, for refusedFigure to find.)
    if (pair && pair->decimalEffectiveDigit && !pair->decimalEffectiveDigit->isEmpty())
        if (const std::optional<double> price = finiteDecimal(position.execPrice))
            position.execPrice = formatFixed(leadingInt(pair->decimalEffectiveDigit), *price);
    return position;
}

pushfigures::Refused PushPositionSettlement::refusedFigure() const
{
    // A position that is gone has no figure read.
    if (!symbolCode || symbolCode->isEmpty())
        return {};
    using Figure = pushfigures::Figure<PushPositionSettlement>;
    // Absent or empty, each reads as the valuation reads it (a quantity 0, a
    // price without profit); there, each must be a finite decimal.
    static const Figure figures[] = {{&PushPositionSettlement::positionQty, "positionQty"},
                                     {&PushPositionSettlement::exitPossibleQty, "exitPossibleQty"},
                                     {&PushPositionSettlement::execPrice, "execPrice"},
                                     {&PushPositionSettlement::openSwapProfitLoss, "openSwapProfitLoss"}};
    // The table's order decides which figure is reported: when positionQty and execPrice are both
    // unusable, the answer names positionQty.
    return pushfigures::firstRefused(*this, figures);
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
    // The one field converted here: an absent status and a sent "0" both give 0, so the row can't
    // tell them apart.
    row.positionLockStatus = leadingInt(positionLockStatus);
    return row;
}
