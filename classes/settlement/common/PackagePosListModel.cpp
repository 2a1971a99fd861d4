/*
 * Copies a position record into a table row and works out the share of its profit that falls to
 * the lots being settled.
 */
#include "settlement/common/PackagePosListModel.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Utils.h"

PackagePosListModel PackagePosListModel::initFromService(const PositionSearchDtos &record)
{
    PackagePosListModel row;
    row.positionId = record.positionId;
    row.positionQty = record.positionQty;
    row.execPrice = record.execPrice;
    row.remainLot = record.exitPossibleQty;
    row.exitPossibleQty = record.exitPossibleQty;
    row.execDateTime = serverDateDisplayText(record.execDateTime, QStringLiteral("yy/MM/dd HH:mm:ss"));
    row.totalProfitLoss = record.totalProfitLoss;
    row.profitLossUnit = record.profitLossUnit;
    row.openSwapProfitLoss = record.openSwapProfitLoss;
    row.unfixedYenProfitLoss = record.unfixedYenProfitLoss;
    row.side = record.side;
    return row;
}

QString getExpectedProfitLossWithCloseLot(const OptionalText &closeLot, const OptionalText &remainLot,
                                          const OptionalText &totalProfitLoss)
{
    const double remain = leadingDouble(remainLot);
    // Also catches a text that reads as 0, so the division below always has a divisor.
    if (remain == 0)
        return QStringLiteral("0");
    const double x = leadingDouble(closeLot) / remain * leadingDouble(totalProfitLoss);
    if (!std::isfinite(x))
        return QStringLiteral("0");
    // The small shift repairs binary fractions before the cut: 29 of 100 lots with a total of 100
    // gives 28.999999999999996, which would be cut to 28 but becomes 29.
    return formatFixed(0, std::trunc(x >= 0 ? x + 1e-8 : x - 1e-8));
}
