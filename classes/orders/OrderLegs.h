#pragma once
// Request legs as the order windows and the one-click orders start them.
#include "WebService/dto/InputOrderDto.h"

namespace orderlegs {

// Every one of the twenty fields the empty text.
InputMultiOrderDto emptyLeg();
// The nineteen order fields of a leg, unchanged (the pip distance is not carried).
InputOrderDto orderOf(const InputMultiOrderDto &leg);

} // namespace orderlegs
