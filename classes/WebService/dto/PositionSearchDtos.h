#pragma once
// Open-position rows and the condition the position query echoes.
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <optional>
#include "WebService/MarketConditionLookup.h"
#include "platform/Types.h"

// One open position.
struct PositionSearchDtos
{
    // The key read as an integer: 1 locked, 2 not locked; 0 when unset.
    int positionLockStatus = 0;
    OptionalText entryCiOrderid;
    OptionalText positionQty;
    OptionalText openSwapProfitLoss;
    OptionalText totalProfitLoss;
    OptionalText checkSettlementFlag;
    // Keys "settleLimits", "settleStops", "settleTrails": carried as received
    // without looking inside; unset when the key holds no list.
    std::optional<QJsonArray> settleLimit;
    std::optional<QJsonArray> settleStop;
    std::optional<QJsonArray> settleTrail;
    OptionalText pipProfitLoss;
    OptionalText positionId;
    OptionalText version;
    OptionalText symbolCode;
    // 1 buy, 2 sell.
    OptionalText side;
    OptionalText execDateTime;
    OptionalText exitPossibleQty;
    OptionalText remainLot;
    // Rewritten to the pair's decimal places on reading.
    OptionalText execPrice;
    OptionalText evaluationPrice;
    OptionalText unfixedYenProfitLoss;
    // Not read from the service: set by the calculation.
    OptionalText yenConvertRate;
    // Not read from the service: profit or loss of one lot in yen, unrounded.
    double profitLossUnit = 0;

    // Reads one element of a reply's "positiontSearchDtos" list. When the pair
    // of symbolCode is known with its decimal places, evaluationPrice and
    // execPrice (when present and not empty) are rewritten to that many decimals.
    static PositionSearchDtos fromJson(const QJsonObject &object,
                                       const MarketConditionLookup *pairs = marketConditionLookup());

    // By symbolCode, then side, both compared as texts; unset compares as "".
    int compare(const PositionSearchDtos &other) const;
};

// The condition of the position query as the reply echoes it.
struct PositionSearchConditionDto
{
    // Unset when the reply has no list under "positionIds".
    std::optional<QStringList> positionIds;
    OptionalText symbolCode;
    OptionalText side;

    static PositionSearchConditionDto fromJson(const QJsonObject &object);
};
