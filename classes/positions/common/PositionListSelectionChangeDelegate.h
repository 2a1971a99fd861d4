#pragma once
// What the position table tells the order table below it: the selected
// positions (their ids in row order, empty when none is selected), and the
// question whether the orders hold a loss cut of a position.
#include <QString>
#include <QStringList>

class PositionListSelectionChangeDelegate
{
public:
    virtual ~PositionListSelectionChangeDelegate() = default;
    virtual void selectionDidChange(const QStringList &positionIds) = 0;
    virtual bool isHaveAtLeaseOneOrderListHaveOrderTypeIsLossCutInPositionWithID(const QString &positionId)
    {
        (void)positionId;
        return false;
    }
};
