#pragma once
// The position summary of the account: one row per pair plus totals.
#include <QJsonObject>
#include <QList>
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "platform/Types.h"

struct PositionSummaryDto
{
    // Key "otcPositionSummaryDtosCnt".
    OptionalText otcPositionDtosCnt;
    // Key "otcPositionSummaryDtos": one row per element, in reply order. The
    // rows are values, so a copy of the summary never shares a row with it.
    QList<OtcPositionSummaryDtos> otcPositionDtos;
    OptionalText otcTotalProfitLoss;
    OptionalText losscutOTCFlg;

    // A missing row list, or a key that holds no list, gives an empty list.
    static PositionSummaryDto fromJson(const QJsonObject &object);
};
