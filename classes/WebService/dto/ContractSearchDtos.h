#pragma once
// Execution (dealing) rows of the dealing history and the totals of a search.
#include <QJsonObject>
#include "platform/Types.h"

struct ContractSearchDtos
{
    OptionalText execId;
    OptionalText positionId;
    OptionalText orderId;
    OptionalText orderSubId;
    OptionalText symbolCode;
    OptionalText settleType;
    OptionalText side;
    OptionalText execQty;
    OptionalText totalProfitLoss;
    OptionalText straddle;
    OptionalText orderType;
    OptionalText rate;
    // Key "newExecDate".
    OptionalText newsExecDate;
    OptionalText settleExecDate;
    // Key "newExecRate".
    OptionalText newsExecRate;
    OptionalText settleExecRate;
    OptionalText pipProfitLoss;
    OptionalText yenConvertRate;
    OptionalText swapProfitLoss;
    OptionalText settleProfitLoss;
    OptionalText commission;
    OptionalText channel;
    OptionalText channelName;

    // Every field "" (rows built from pushed executions start from it).
    static ContractSearchDtos init();
    // One element of a reply's "contractSearchDtos" list.
    static ContractSearchDtos fromJson(const QJsonObject &object);
};

struct DealingTotal
{
    OptionalText totalExecQty;
    OptionalText totalProfitLoss;
    OptionalText totalPipProfitLoss;
    OptionalText totalSwapProfitLoss;
    OptionalText totalSettleProfitLoss;

    // From the five keys at the top level of the dealing-history reply.
    static DealingTotal fromJson(const QJsonObject &object);
};
