#pragma once
// Request legs as the order windows, the one-click orders and the package
// orders start them.
#include "WebService/dto/InputOrderDto.h"

namespace orderlegs {

// Every one of the twenty fields the empty text.
InputMultiOrderDto emptyLeg();
// The nineteen order fields of a leg, unchanged (the pip distance is not carried).
InputOrderDto orderOf(const InputMultiOrderDto &leg);
// A market order's leg (sub id "1", order type "1") of the pair, side
// ("1" buy, "2" sell), quantity, new-or-settle code and straddle code;
// every field not named is empty.
InputMultiOrderDto marketLeg(const QString &symbolCode, const QString &side, const QString &quantity,
                             const QString &openClose, const QString &straddle);

} // namespace orderlegs
