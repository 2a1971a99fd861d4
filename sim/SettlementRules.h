#pragma once
// The rules of a streaming settlement (a settlement leg with sub-id 2: a
// limit at the rate the client streamed, with an allowed slippage and an
// optional accepted spread). The service fills it at once at the current
// rate of the closing side, or refuses it: WCDA_ORDER_0084 when the spread
// is wider than the accepted one, WCDA_ORDER_0086 when the rate moved
// against the client by more than the allowed slippage since the click.
#include "DemoRecords.h"
#include "RateWalk.h"

namespace settlementrules {

// False (with the refusal) or true with the leg priced at the current rate
// of its side, so that it deals when it is placed.
bool prepareStreamingLeg(const RateWalk &rates, SimOrder &leg, SimError *error);

// A request that would settle the position (a settlement order placed or
// changed for it): false with the refusal (WCDA_ORDER_0022) while the
// position is locked, and the request then changes nothing.
bool checkNotLocked(const SimPosition &position, SimError *error);

} // namespace settlementrules
