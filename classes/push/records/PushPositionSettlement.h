#pragma once
// One position opened, changed or settled by a pushed execution (an element
// of an "ORD" line's "pos"). An empty symbolCode announces that the position
// is gone.
#include <QJsonObject>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "platform/Types.h"
#include "push/records/RefusedFigures.h"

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

    // Reads the keys; execPrice, when a finite decimal, is written with
    // exactly the pair's decimal digits when the pair is known and has
    // digits (any other stays as sent).
    static PushPositionSettlement initWithNSDictionnary(const QJsonObject &element,
                                                        const MarketConditionLookup *pairs = marketConditionLookup());
    // The first figure read of a position that is not usable: positionQty,
    // exitPossibleQty, execPrice or openSwapProfitLoss there (not empty) and
    // no finite decimal; the record is not to be used
    // (push/records/RefusedFigures.h).
    // Nothing when they are all usable, and for a position that is gone
    // (whose figures nothing reads).
    pushfigures::Refused refusedFigure() const;

    // A new position row: entryCiOrderId → entryCiOrderid, the other fields by
    // name, positionLockStatus as the text's leading integer (0 when none).
    PositionSearchDtos getPositionSearchDtos() const;
};
