#pragma once
// The trading rules of one currency pair.
#include <QJsonObject>
#include "platform/Types.h"

struct MarketConditionDtos
{
    OptionalText symbolCode;
    // Base currency, "/", quote currency (for example "USD/JPY").
    OptionalText symbolText;
    // Display order; the key read as an integer (0 when unset).
    int symbolSequence = 0;
    OptionalText lotAmount;
    OptionalText orderMaxLot;
    OptionalText positionMaxLot;
    OptionalText sellMargin;
    OptionalText buyMargin;
    OptionalText marginRate;
    // Number of decimal places of the pair's prices.
    OptionalText decimalEffectiveDigit;
    OptionalText decimalEffectiveDigitBasicPips;
    OptionalText priceQuotation;
    OptionalText yenEvaluationSymbolCode;

    static MarketConditionDtos fromJson(const QJsonObject &object);

    // This pair's sequence minus the other's: negative when this pair comes first.
    int compare(const MarketConditionDtos &other) const;
};
