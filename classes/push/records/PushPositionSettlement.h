#pragma once
// One position opened, changed or settled by a pushed execution (an element
// of an "ORD" line's "pos"). An empty symbolCode announces that the position
// is gone.
#include <QJsonObject>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "platform/Types.h"

struct PushPositionSettlement
{
    OptionalText positionId;          // "id"
    OptionalText version;             // "v"
    OptionalText symbolCode;          // "s"
    OptionalText side;                // "bs"
    OptionalText entryCiOrderId;      // "oid"
    OptionalText execDateTime;        // "ed"
    OptionalText positionQty;         // "q"
    OptionalText exitPossibleQty;     // "epq"
    OptionalText execPrice;           // "ep"
    OptionalText openSwapProfitLoss;  // "op"
    OptionalText positionLockStatus;  // "pls"

    // Reads the keys; execPrice, when not empty, is written with exactly the
    // pair's decimal digits when the pair is known and has digits.
    static PushPositionSettlement initWithNSDictionnary(const QJsonObject &element,
                                                        const MarketConditionLookup *pairs = marketConditionLookup());

    // A new position row: entryCiOrderId → entryCiOrderid, the other fields by
    // name, positionLockStatus as the text's leading integer (0 when none).
    PositionSearchDtos getPositionSearchDtos() const;
};
