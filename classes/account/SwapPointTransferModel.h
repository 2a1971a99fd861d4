#pragma once
// A row of the swap-point transfer: the open position (its own record, as
// the data cache holds it) with the pair's display text, the settleable
// quantity as `remainLot`, the trade date as "yy/MM/dd HH:mm:ss", the
// amount to transfer (starting as the unrealised swap), the tick, and the
// row's amount editor (made by the window, which hosts it in the row).
#include <QPointer>
#include <QString>

#include "WebService/dto/PositionSearchDtos.h"

class SwapTextStepperView;

struct SwapPointTransferModel : PositionSearchDtos
{
    QString currencyText;
    QString transferAmount;
    bool check = false;
    QPointer<SwapTextStepperView> viewCtrl;

    // `currencyText`: the pair's display text.
    static SwapPointTransferModel initWithPositionSearchDtos(const PositionSearchDtos &dto,
                                                             const QString &currencyText);
};

// What the transfer window and its confirmation show of the rows: the
// columns (position, pair, side badge, settleable quantity, unrealised swap,
// amount, trade date; the transfer window puts its tick first and hosts
// the amount's editor), their texts and colours.
#include <QColor>
#include "account/AccountListTable.h"
#include "ui/kit/KeyedTableModel.h"

namespace swappoint {

using RowsModel = KeyedTableModel<SwapPointTransferModel>;

// `withCheck`: the tick column first; `editedAmount`: the amount column
// hosts the editor (no text of its own).
ColumnCatalogue tableColumns(bool withCheck);
RowsModel *newRowsModel(bool withCheck, bool editedAmount, QObject *parent);
// The design's plus, zero or minus colour by the sign of the text.
QColor signedColour(const OptionalText &value);

} // namespace swappoint
