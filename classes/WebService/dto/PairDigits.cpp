#include "WebService/dto/PairDigits.h"
#include "WebService/MarketConditionLookup.h"
#include "core/NumberText.h"
#include "WebService/dto/MarketConditionDtos.h"

std::optional<int> pairDecimalDigits(const MarketConditionLookup *pairs, const OptionalText &symbolCode)
{
    if (!pairs || !symbolCode)
        return std::nullopt;
    const auto pair = pairs->searchMarketConditionFromCode(*symbolCode);
    if (!pair || !pair->decimalEffectiveDigit || pair->decimalEffectiveDigit->isEmpty())
        return std::nullopt;
    return leadingInt(pair->decimalEffectiveDigit);
}

void rewriteToDecimalDigits(OptionalText &price, int digits)
{
    if (!price || price->isEmpty())
        return;
    price = formatFixed(digits, leadingDouble(price));
}
