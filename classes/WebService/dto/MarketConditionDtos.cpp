#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
using F = JsonFields::TextField<MarketConditionDtos>;
constexpr F kFields[] = {
    {&MarketConditionDtos::symbolCode, "symbolCode"},
    {&MarketConditionDtos::symbolText, "symbolText"},
    {&MarketConditionDtos::lotAmount, "lotAmount"},
    {&MarketConditionDtos::orderMaxLot, "orderMaxLot"},
    {&MarketConditionDtos::positionMaxLot, "positionMaxLot"},
    {&MarketConditionDtos::sellMargin, "sellMargin"},
    {&MarketConditionDtos::buyMargin, "buyMargin"},
    {&MarketConditionDtos::marginRate, "marginRate"},
    {&MarketConditionDtos::decimalEffectiveDigit, "decimalEffectiveDigit"},
    {&MarketConditionDtos::decimalEffectiveDigitBasicPips, "decimalEffectiveDigitBasicPips"},
    {&MarketConditionDtos::priceQuotation, "priceQuotation"},
    {&MarketConditionDtos::yenEvaluationSymbolCode, "yenEvaluationSymbolCode"},
};
} // namespace

MarketConditionDtos MarketConditionDtos::fromJson(const QJsonObject &object)
{
    MarketConditionDtos r;
    JsonFields::readFields(r, object, kFields);
    r.symbolSequence = JsonFields::integer(object, QStringLiteral("symbolSequence"));
    return r;
}

int MarketConditionDtos::compare(const MarketConditionDtos &other) const
{
    // Compared without the subtraction overflowing for extreme sequences.
    if (symbolSequence < other.symbolSequence)
        return -1;
    return symbolSequence > other.symbolSequence ? 1 : 0;
}
