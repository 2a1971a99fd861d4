#pragma once
// The customer's open orders and positions as the service has them now: the
// order search of status "1" (open orders) and the position search, all
// pairs, one page. Read at the initial load and again when an order request
// got no reply, so the lists show whether the order went through.
#include "WebService/NSCustomResult.h"
#include "push/cache/DataProvider.h"

class PushCalculation;
class WebService;

struct OrdersAndPositionsSearch
{
    DataProvider::OrderList orders;
    DataProvider::PositionList positions;
    // Both searches were answered "OK".
    bool complete = false;

    // Blocks the calling thread (never the GUI thread). errorMsg is the
    // envelope of the last search made: a refused order search leaves the
    // position search unmade.
    static OrdersAndPositionsSearch search(WebService &service, NSCustomResult &errorMsg);
    // Searches and, when both were answered "OK", stores both lists as the
    // cache's calculating copies; a list is never replaced by a failed search.
    // While pushes are handled the lists are replaced under the lock of the
    // calculation that handles them, so an execution is never applied to a
    // list that is being replaced (it would add its position twice).
    static bool reload(WebService &service, DataProvider &cache, PushCalculation *calculation);
};
