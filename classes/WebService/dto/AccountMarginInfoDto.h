#pragma once
// The margin figures of the customer's account; every amount is whole yen as text.
#include <QJsonObject>
#include "platform/Types.h"

struct AccountMarginInfoDto
{
    OptionalText receivedMargin;
    OptionalText marginMaintenanceRatio;
    OptionalText cashAmount;
    OptionalText paymentScheduledAmount;
    // Valuation profit and loss including unrealized swap (see fromJson).
    OptionalText positionProfitLoss;
    OptionalText openSwapProfitLoss;
    OptionalText orderRequiredMargin;
    OptionalText onOrderRequirdMargin;
    OptionalText orderCapacity;
    OptionalText paymentPossibleAmount;
    OptionalText alarmBaseAmount;
    OptionalText lossCutBaseAmount;
    OptionalText nowLeverage;
    OptionalText marginCallAmount;
    OptionalText appropriationAmount;
    OptionalText insufficientAmount;
    OptionalText positionProfitLossWithoutLockPosition;
    OptionalText openSwapProfitLossWithoutLockPosition;

    // From the account reply's "accountMarginInfoDto" object. positionProfitLoss
    // becomes the integer text of "positionProfitLoss" plus "openSwapProfitLoss"
    // (each read as a 64-bit integer, unset as 0), so it always has a value.
    static AccountMarginInfoDto fromJson(const QJsonObject &object);
};
