#pragma once
// The positions of one pair summed per side.
#include <QJsonObject>
#include "platform/Types.h"

struct OtcPositionSummaryDtos
{
    OptionalText symbolCode;
    OptionalText buyExitPossibleQty;
    OptionalText buyExecPrice;
    OptionalText buyEvaluationPrice;
    OptionalText buyPipProfitLoss;
    OptionalText buyUnfixedYenProfit;
    OptionalText buyOpenSwapProfitLoss;
    OptionalText buyPositionProfitLoss;
    OptionalText buySettlementFlag;
    OptionalText sellExitPossibleQty;
    OptionalText sellExecPrice;
    OptionalText sellEvaluationPrice;
    OptionalText sellPipProfitLoss;
    OptionalText sellUnfixedYenProfit;
    OptionalText sellOpenSwapProfitLoss;
    OptionalText sellPositionProfitLoss;
    OptionalText sellSettlementFlag;
    OptionalText totalUnfixedYenProfit;
    OptionalText totalOpenSwapProfitLoss;
    OptionalText totalPositionProfitLoss;
    OptionalText orderRequiredMargin;
    OptionalText buyExitPossibleQtyWithoutLockPosition;
    OptionalText buyOpenSwapProfitLossWithoutLockPosition;
    OptionalText buyPositionProfitLossWithoutLockPosition;
    OptionalText buyUnfixedYenProfitWithoutLockPosition;
    OptionalText sellExitPossibleQtyWithoutLockPosition;
    OptionalText sellOpenSwapProfitLossWithoutLockPosition;
    OptionalText sellPositionProfitLossWithoutLockPosition;
    OptionalText sellUnfixedYenProfitWithoutLockPosition;
    OptionalText totalOpenSwapProfitLossWithoutLockPosition;
    OptionalText totalPositionProfitLossWithoutLockPosition;
    OptionalText totalUnfixedYenProfitWithoutLockPosition;
    // Not read from the service; "0" after reading. Average opening price and
    // pips of the unlocked positions, filled later by the calculation and the
    // quick-order windows.
    OptionalText buyExecPriceWithoutLock;
    OptionalText buyPipProfitLossWithoutLock;
    OptionalText sellExecPriceWithoutLock;
    OptionalText sellPipProfitLossWithoutLock;

    // Reads one element of "otcPositionSummaryDtos": the 32 service fields,
    // then the four fields ending in "WithoutLock" set to "0".
    static OtcPositionSummaryDtos fromJson(const QJsonObject &object);
};
