/*
 * Executed lots are summed per side and compared with the settleable lots of the opposite side,
 * which tells whether an execution opens a position. An execution has to go through addObject
 * before checkPushOrderIsOpen is asked about it, or its lots are missing from the sum.
 */
#include "push/dispatch/PushOrderPositionData.h"
#include "core/NumberText.h"
#include "push/cache/DataProvider.h"

namespace {
constexpr int Buy = 1;
constexpr int Sell = 2;
} // namespace

PushOrderPositionData::PushOrderPositionData(const QString &symbolCode, const DataProvider *positions)
    : m_symbolCode(symbolCode)
    , m_positions(positions)
{
}

QString PushOrderPositionData::positionTotal(QString &held, int side)
{
    // A total once found, even "0", is kept, so later changes to the position list do not alter
    // it.
    if (!held.isEmpty() || !m_positions)
        return held;
    for (const auto &position : m_positions->getSoftArrPositionListForCalculating()) {
        if (!position || position->symbolCode != m_symbolCode || leadingInt(position->side) != side)
            continue;
        held = QString::number(leadingInt64(held) + leadingInt64(position->exitPossibleQty));
    }
    return held;
}

QString PushOrderPositionData::totalSellLotPosition()
{
    return positionTotal(m_totalSellLotPosition, Sell);
}

QString PushOrderPositionData::totalBuyLotPosition()
{
    return positionTotal(m_totalBuyLotPosition, Buy);
}

void PushOrderPositionData::addObject(const OptionalText &buySellType, const OptionalText &execQty)
{
    const int side = leadingInt(buySellType);
    if (side == Sell)
        m_totalSellLotPushOrder += leadingInt64(execQty);
    else if (side == Buy)
        m_totalBuyLotPushOrder += leadingInt64(execQty);
}

bool PushOrderPositionData::checkPushOrderIsOpen(const OptionalText &buySellType)
{
    const int side = leadingInt(buySellType);
    // With 5 lots of buy positions, sells of 3 and then 4 give 3 > 5, false, then 7 > 5, true;
    // exactly 5 still opens nothing.
    if (side == Sell)
        return m_totalSellLotPushOrder > leadingInt64(totalBuyLotPosition());
    if (side == Buy)
        return m_totalBuyLotPushOrder > leadingInt64(totalSellLotPosition());
    return false;
}
