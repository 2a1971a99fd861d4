#pragma once
// One order touched by a pushed execution (an element of an "ORD" line's
// "ord"). Field names are those of the order row.
#include <QJsonObject>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "platform/Types.h"
#include "push/records/RefusedFigures.h"

struct PushOrderDetail
{
    OptionalText orderId;              // "id"
    OptionalText versionId;            // "v"
    OptionalText orderSubId;           // "ids"
    OptionalText orderReceivedDate;    // "od"
    OptionalText executeDate;          // "ed"
    OptionalText symbolCode;           // "s"
    OptionalText orderQty;             // "q"
    OptionalText orderType;            // "t"
    OptionalText orderPrice;           // "p"
    OptionalText orderDiv;             // "dv"
    OptionalText triggerPrice;         // "tr"
    OptionalText buySellType;          // "bs"
    OptionalText openClose;            // "oc"
    OptionalText orderStatus;          // "os"
    OptionalText slippage;             // "sl"
    OptionalText pipSpread;            // "ps"
    OptionalText orderExpireType;      // "ety"
    OptionalText orderExpireDate;      // "eda"
    OptionalText orderExpireTime;      // "eti"
    OptionalText adjPrice;             // "a"
    OptionalText activatePrice;        // "ac"
    OptionalText activateDateTime;     // "ad"
    OptionalText execPrice;            // "ep"
    OptionalText execQty;              // "eq"
    OptionalText positionId;           // "pid"
    OptionalText orderCancelDateTime;  // "cd"
    OptionalText straddle;             // "st"
    OptionalText correctableFlag;      // "co"
    OptionalText cancelableFlag;       // "ca"
    OptionalText closeSeq;             // "cs"
    OptionalText closeOption;          // "cop"
    OptionalText acceptSpread;         // "as"
    OptionalText triggerSymbolCode;    // "asc"
    OptionalText triggerMonitorRate;   // "ar"
    OptionalText repeatInterval;       // "ri"
    OptionalText repeatEndDate;        // "red"

    // Reads the keys, then writes the prices with exactly the pair's decimal
    // digits ("%.*f") when the pair is known and has digits: orderPrice (or,
    // when that is empty, triggerPrice), execPrice, adjPrice, activatePrice;
    // empty prices, and those that are no finite decimal, stay as sent.
    static PushOrderDetail initWithNSDictionnary(const QJsonObject &element,
                                                 const MarketConditionLookup *pairs = marketConditionLookup());
    // The first of the figures read of an order (orderQty, orderPrice,
    // triggerPrice, execPrice, execQty, adjPrice, activatePrice) that is
    // there and no finite decimal: the record is not to be used
    // (push/records/RefusedFigures.h). Each may be absent or empty. Nothing
    // when they are all usable.
    pushfigures::Refused refusedFigure() const;

    // A new order row with every field copied by name (versionId → version).
    OrderSearchDtos getOrderSearchDtos() const;
};
