#pragma once
// A row of the settlement position tables: a position record with a tick
// (taken into a package settlement), the row's lot stepper (its text is the
// lot to settle; the list that shows the row owns it) and the expected
// profit or loss of settling that lot. The settlement windows of one
// position keep the pair's display text in symbolCode; the package
// settlement's rows carry no pair (initFromService). GUI thread.
#include <QPointer>
#include <QString>
#include "WebService/dto/PositionSearchDtos.h"
#include "platform/Types.h"

class TextStepperView;

struct PackagePosListModel : PositionSearchDtos
{
    bool check = false;
    QPointer<TextStepperView> viewCtrl;
    QString expectedProfitLoss;

    // A row of a position record: its id, quantity, dealt price, profit and
    // swap figures, its dealt time as "yy/MM/dd HH:mm:ss", its side; both
    // remainLot and exitPossibleQty are the record's settleable lots
    // (exitPossibleQty, not its remainLot); no pair, not ticked, no stepper.
    static PackagePosListModel initFromService(const PositionSearchDtos &record);
};

// The expected profit or loss of settling closeLot of remainLot lots whose
// profit is total: closeLot / remainLot * total moved 1e-8 away from zero
// and cut toward zero, as "%.0f" (so -0.4 gives "-0"). No lots to settle
// from (remainLot 0) gives "0".
QString getExpectedProfitLossWithCloseLot(const OptionalText &closeLot, const OptionalText &remainLot,
                                          const OptionalText &totalProfitLoss);
