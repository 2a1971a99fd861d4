#pragma once
// The state of the market.
#include <QJsonObject>
#include "platform/Types.h"

struct MarketStatus
{
    // 2 market open, 3 market closed; 0 when unset.
    int marketStatus = 0;
    // Dotted server date-time text of the last change of state.
    OptionalText marketStatusChangeDateTime;

    // From the top level of the market-status reply.
    static MarketStatus fromJson(const QJsonObject &object);
};
