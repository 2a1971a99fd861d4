#pragma once
// What a deal changes, read from the service into the data cache's
// calculating copies: the open orders and the positions, the position
// summary (recomputed for the positions the cache holds, as at the end of
// the initial load), the account's figures and the day's profit and loss
// summary. The initial load reads each in its step; an order request that
// got no reply reads them all again (rereadAll), so that every figure shows
// whether the deal went through. Each blocks the calling thread (never the
// GUI thread).
#include <optional>
#include "WebService/NSCustomResult.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"

class Calculation;
class DataProvider;
class WebService;

namespace dealfigures {

// The account (its own envelope); false when the service gave none, and the
// cache keeps what it held.
bool readAccount(WebService &service, DataProvider &cache);

// The position summary, stored when the query was not refused (errorMsg its
// envelope), then recomputed by the calculation for the cache's positions and
// the calculation's pair codes collected again; false when refused.
bool readPositionSummary(WebService &service, DataProvider &cache, Calculation &calculation, NSCustomResult &errorMsg);

// The day's profit and loss summary on the calendar or the business-day
// base, as the margin status bar's setting says (errorMsg its envelope).
ProfitLossSummaryResultDto profitLossSummary(WebService &service, NSCustomResult &errorMsg);

// Everything above, again: the orders and positions as
// OrdersAndPositionsSearch::reload replaces them, then the summary (stored
// when answered "OK") recomputed for them under the calculation's lock
// (without a calculation it is stored as the service gives it), the account
// and the profit and loss summary (each kept when not answered). Answers
// whether every query was answered.
bool rereadAll(WebService &service, DataProvider &cache, Calculation *calculation);

} // namespace dealfigures
