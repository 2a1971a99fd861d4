#pragma once
// Rewriting a record's prices to the decimal places of its pair.
#include <optional>
#include "platform/Types.h"

class MarketConditionLookup;

// The decimal places of the pair of a symbol code: nothing when the pair is
// unknown or its decimal places are unset or empty.
std::optional<int> pairDecimalDigits(const MarketConditionLookup *pairs, const OptionalText &symbolCode);

// A price present and not empty becomes fixed-point text with exactly
// `digits` decimals, rounded to nearest; an unset or empty price stays as it is.
void rewriteToDecimalDigits(OptionalText &price, int digits);
