#pragma once
// The request and the reply of the trading-day profit and loss summary.
#include <QJsonObject>
#include "platform/Types.h"

struct ProfitLossSummarySearchConditionDto
{
    // Both "yyyy.MM.dd.HH.mm.ss".
    OptionalText dateTimeFrom;
    OptionalText dateTimeTo;
    OptionalText sumRange;
    OptionalText symbolCode;
    OptionalText cashFlowType;
    OptionalText cashFlowDivision;

    // The request object: the six keys, always all present (unset as "").
    QJsonObject toJson() const;
};

struct ProfitLossSummaryResultDto
{
    OptionalText depositAmount;
    OptionalText withdrawalAmount;
    OptionalText netAmount;
    OptionalText entryExecQty;
    OptionalText exitExecQty;
    OptionalText pipProfitLoss;
    OptionalText swapProfitLoss;
    OptionalText transactionProfitLoss;
    OptionalText totalSettledProfitLoss;

    // From the reply's "searchDto" object.
    static ProfitLossSummaryResultDto fromJson(const QJsonObject &object);
};
