#pragma once
// Cash-flow history rows, their totals, and the transfer amounts and limits.
#include <QJsonObject>
#include "platform/Types.h"

struct CashFlowHistoryDtos
{
    OptionalText cashFlowId;
    OptionalText cashFlowAcceptDateTime;
    OptionalText valueDate;
    OptionalText cashFlowType;
    // 1 deposit and saving, 2 CCA, 3 transfer, 4 EAM, 5 SAM, 6 campaign, -1 other.
    OptionalText cashFlowDivision;
    // 1 being accepted, 4 established, 5 cancelled, 8 corrected.
    OptionalText cashFlowStatus;
    OptionalText foundAmount;
    OptionalText bookDepositAmount;
    OptionalText depositAmount;

    // One element of the reply list "cashFlowHistoryDtos".
    static CashFlowHistoryDtos fromJson(const QJsonObject &object);
};

struct TransferTotal
{
    OptionalText totalFoundAmount;
    OptionalText totalDepositAmount;
    OptionalText totalNetAmount;

    // From the top level of the cash-flow search reply.
    static TransferTotal fromJson(const QJsonObject &object);
};

struct BondTransferDto
{
    OptionalText paymentPossibleAmount;
    OptionalText transferAmount;
    OptionalText validRatio;
    OptionalText registFinancial;
    OptionalText instantlyLowerLimitAmount;
    OptionalText instantlyUpperLimitAmount;

    // From the reply object "bondTransferDto".
    static BondTransferDto fromJson(const QJsonObject &object);
};
