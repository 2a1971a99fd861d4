#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
using OtcPositionSummaryDtos_F = JsonFields::TextField<OtcPositionSummaryDtos>;
constexpr OtcPositionSummaryDtos_F kFields[] = {
    {&OtcPositionSummaryDtos::symbolCode, "symbolCode"},
    {&OtcPositionSummaryDtos::buyExitPossibleQty, "buyExitPossibleQty"},
    {&OtcPositionSummaryDtos::buyExecPrice, "buyExecPrice"},
    {&OtcPositionSummaryDtos::buyEvaluationPrice, "buyEvaluationPrice"},
    {&OtcPositionSummaryDtos::buyPipProfitLoss, "buyPipProfitLoss"},
    {&OtcPositionSummaryDtos::buyUnfixedYenProfit, "buyUnfixedYenProfit"},
    {&OtcPositionSummaryDtos::buyOpenSwapProfitLoss, "buyOpenSwapProfitLoss"},
    {&OtcPositionSummaryDtos::buyPositionProfitLoss, "buyPositionProfitLoss"},
    {&OtcPositionSummaryDtos::buySettlementFlag, "buySettlementFlag"},
    {&OtcPositionSummaryDtos::sellExitPossibleQty, "sellExitPossibleQty"},
    {&OtcPositionSummaryDtos::sellExecPrice, "sellExecPrice"},
    {&OtcPositionSummaryDtos::sellEvaluationPrice, "sellEvaluationPrice"},
    {&OtcPositionSummaryDtos::sellPipProfitLoss, "sellPipProfitLoss"},
    {&OtcPositionSummaryDtos::sellUnfixedYenProfit, "sellUnfixedYenProfit"},
    {&OtcPositionSummaryDtos::sellOpenSwapProfitLoss, "sellOpenSwapProfitLoss"},
    {&OtcPositionSummaryDtos::sellPositionProfitLoss, "sellPositionProfitLoss"},
    {&OtcPositionSummaryDtos::sellSettlementFlag, "sellSettlementFlag"},
    {&OtcPositionSummaryDtos::totalUnfixedYenProfit, "totalUnfixedYenProfit"},
    {&OtcPositionSummaryDtos::totalOpenSwapProfitLoss, "totalOpenSwapProfitLoss"},
    {&OtcPositionSummaryDtos::totalPositionProfitLoss, "totalPositionProfitLoss"},
    {&OtcPositionSummaryDtos::orderRequiredMargin, "orderRequiredMargin"},
    {&OtcPositionSummaryDtos::buyExitPossibleQtyWithoutLockPosition, "buyExitPossibleQtyWithoutLockPosition"},
    {&OtcPositionSummaryDtos::buyOpenSwapProfitLossWithoutLockPosition, "buyOpenSwapProfitLossWithoutLockPosition"},
    {&OtcPositionSummaryDtos::buyPositionProfitLossWithoutLockPosition, "buyPositionProfitLossWithoutLockPosition"},
    {&OtcPositionSummaryDtos::buyUnfixedYenProfitWithoutLockPosition, "buyUnfixedYenProfitWithoutLockPosition"},
    {&OtcPositionSummaryDtos::sellExitPossibleQtyWithoutLockPosition, "sellExitPossibleQtyWithoutLockPosition"},
    {&OtcPositionSummaryDtos::sellOpenSwapProfitLossWithoutLockPosition, "sellOpenSwapProfitLossWithoutLockPosition"},
    {&OtcPositionSummaryDtos::sellPositionProfitLossWithoutLockPosition, "sellPositionProfitLossWithoutLockPosition"},
    {&OtcPositionSummaryDtos::sellUnfixedYenProfitWithoutLockPosition, "sellUnfixedYenProfitWithoutLockPosition"},
    {&OtcPositionSummaryDtos::totalOpenSwapProfitLossWithoutLockPosition, "totalOpenSwapProfitLossWithoutLockPosition"},
    {&OtcPositionSummaryDtos::totalPositionProfitLossWithoutLockPosition, "totalPositionProfitLossWithoutLockPosition"},
    {&OtcPositionSummaryDtos::totalUnfixedYenProfitWithoutLockPosition, "totalUnfixedYenProfitWithoutLockPosition"},
};
} // namespace

OtcPositionSummaryDtos OtcPositionSummaryDtos::fromJson(const QJsonObject &object)
{
    OtcPositionSummaryDtos r;
    JsonFields::readFields(r, object, kFields);
    r.buyExecPriceWithoutLock = QStringLiteral("0");
    r.buyPipProfitLossWithoutLock = QStringLiteral("0");
    r.sellExecPriceWithoutLock = QStringLiteral("0");
    r.sellPipProfitLossWithoutLock = QStringLiteral("0");
    return r;
}
