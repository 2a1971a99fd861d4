#pragma once
// One row of the position summary: the summary record of one pair with the
// pair's display text, the valuation less the swap, and the pips of both
// sides added up. Made whole from the record; a refresh makes a new row.
// The chart reads the average prices of a row made from its pair's record.
//
// Any thread (a plain value).
#include <QString>
#include "WebService/dto/OtcPositionSummaryDtos.h"

struct PositionSumUpModel : OtcPositionSummaryDtos
{
    // The copied fields; the others stay unset.
    static PositionSumUpModel initWithDataFromService(const OtcPositionSummaryDtos &summary);

    OptionalText symbolCodeString;
    // totalPositionProfitLoss − totalOpenSwapProfitLoss ("%f").
    OptionalText positionProfitLoss;
    // sellPipProfitLoss + buyPipProfitLoss ("%ld").
    OptionalText pipProfitLoss;

    // The value of a column by its identifier (the empty text for an unknown one).
    QString text(const QString &identifier) const;
};
