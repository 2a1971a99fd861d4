#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/JsonFields.h"
#include "WebService/dto/PairDigits.h"

namespace {
using PositionSearchDtos_F = JsonFields::TextField<PositionSearchDtos>;
constexpr PositionSearchDtos_F kFields[] = {
    {&PositionSearchDtos::entryCiOrderid, "entryCiOrderid"},
    {&PositionSearchDtos::positionQty, "positionQty"},
    {&PositionSearchDtos::openSwapProfitLoss, "openSwapProfitLoss"},
    {&PositionSearchDtos::totalProfitLoss, "totalProfitLoss"},
    {&PositionSearchDtos::checkSettlementFlag, "checkSettlementFlag"},
    {&PositionSearchDtos::pipProfitLoss, "pipProfitLoss"},
    {&PositionSearchDtos::positionId, "positionId"},
    {&PositionSearchDtos::version, "version"},
    {&PositionSearchDtos::symbolCode, "symbolCode"},
    {&PositionSearchDtos::side, "side"},
    {&PositionSearchDtos::execDateTime, "execDateTime"},
    {&PositionSearchDtos::exitPossibleQty, "exitPossibleQty"},
    {&PositionSearchDtos::remainLot, "remainLot"},
    {&PositionSearchDtos::execPrice, "execPrice"},
    {&PositionSearchDtos::evaluationPrice, "evaluationPrice"},
    {&PositionSearchDtos::unfixedYenProfitLoss, "unfixedYenProfitLoss"},
};

int compareTexts(const OptionalText &a, const OptionalText &b)
{
    return QString::compare(a.value_or(QString()), b.value_or(QString()), Qt::CaseSensitive);
}
} // namespace

PositionSearchDtos PositionSearchDtos::fromJson(const QJsonObject &object, const MarketConditionLookup *pairs)
{
    PositionSearchDtos r;
    JsonFields::readFields(r, object, kFields);
    r.settleLimit = JsonFields::optionalArray(object, QStringLiteral("settleLimits"));
    r.settleStop = JsonFields::optionalArray(object, QStringLiteral("settleStops"));
    r.settleTrail = JsonFields::optionalArray(object, QStringLiteral("settleTrails"));
    r.positionLockStatus = JsonFields::integer(object, QStringLiteral("positionLockStatus"));
    if (const auto digits = pairDecimalDigits(pairs, r.symbolCode)) {
        rewriteToDecimalDigits(r.evaluationPrice, *digits);
        rewriteToDecimalDigits(r.execPrice, *digits);
    }
    return r;
}

int PositionSearchDtos::compare(const PositionSearchDtos &other) const
{
    const int byPair = compareTexts(symbolCode, other.symbolCode);
    return byPair != 0 ? byPair : compareTexts(side, other.side);
}

PositionSearchConditionDto PositionSearchConditionDto::fromJson(const QJsonObject &object)
{
    PositionSearchConditionDto r;
    if (JsonFields::optionalArray(object, QStringLiteral("positionIds")))
        r.positionIds = JsonFields::texts(object, QStringLiteral("positionIds"));
    r.symbolCode = JsonFields::text(object, QStringLiteral("symbolCode"));
    r.side = JsonFields::text(object, QStringLiteral("side"));
    return r;
}
