#pragma once
// Order rows and the search condition of the order queries.
#include <QJsonObject>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "platform/Types.h"

// One leg of one order.
struct OrderSearchDtos
{
    // Order number; with orderSubId it names one leg.
    OptionalText orderId;
    // Leg code (wire codes of the order request records).
    OptionalText orderSubId;
    OptionalText version;
    OptionalText orderReceivedDate;
    OptionalText executeDate;
    OptionalText symbolCode;
    OptionalText openClose;
    OptionalText buySellType;
    OptionalText orderStatus;
    OptionalText orderQty;
    OptionalText orderType;
    OptionalText orderPrice;
    OptionalText orderDiv;
    // Rewritten to the pair's decimal places on reading.
    OptionalText adjPrice;
    // Rewritten to the pair's decimal places on reading.
    OptionalText activatePrice;
    OptionalText activateDateTime;
    OptionalText slippage;
    OptionalText orderExpireType;
    OptionalText orderExpireDate;
    OptionalText orderExpireTime;
    OptionalText correctableFlag;
    OptionalText cancelableFlag;
    OptionalText correctDetailFlag;
    OptionalText execPrice;
    OptionalText execQty;
    OptionalText orderCancelDateTime;
    OptionalText orderRequiredMargin;
    OptionalText positionId;
    OptionalText pipSpread;
    OptionalText straddle;
    // Not read from the service: the row models fill it.
    OptionalText startTime;
    OptionalText triggerPrice;
    OptionalText correctionCompleteDateTime;
    OptionalText orderAmount;
    OptionalText reservedTime;
    OptionalText closeSeq;
    OptionalText closeOption;
    OptionalText acceptSpread;
    // Key "activateSymbolCode"; "" when the key is missing.
    OptionalText triggerSymbolCode;
    // Key "activateTargetRate": "1" bid, "2" ask; "" when the key is missing.
    OptionalText triggerMonitorRate;
    // "" when the key is missing.
    OptionalText repeatInterval;
    // "" when the key is missing.
    OptionalText repeatEndDate;

    // Reads one element of a reply's "orderSearchDtos" list. When the pair of
    // symbolCode is known with its decimal places, adjPrice and activatePrice
    // (when present and not empty) are rewritten to that many decimals.
    static OrderSearchDtos fromJson(const QJsonObject &object,
                                    const MarketConditionLookup *pairs = marketConditionLookup());

    // By orderId, then orderSubId, both compared as texts (so "10" sorts
    // before "9"); an unset text compares as "".
    int compare(const OrderSearchDtos &other) const;
};

// The search condition of the order query (sent, never returned).
struct OrderSearchConditionDto
{
    OptionalText orderReceivedDateTimeFrom;
    OptionalText orderReceivedDateTimeTo;
    OptionalText execDateTimeFrom;
    OptionalText execDateTimeTo;
    OptionalText symbolCode;
    OptionalText orderDiv;
    OptionalText side;
    OptionalText orderStatus;
    OptionalText orderSubId;
    // Sent under the key "tableResultConditionDto".
    TableResultConditionDto tableResultCondtionDto;

    // The "orderSearchConditionDto" object of the request, with its paging
    // block of four keys.
    QJsonObject toJson() const;
};
