/*
 * Supplies the seven rows of the currency-pair bulk-change dialog and can hide the
 * allowable-spread row; the fields and buttons themselves come from the base class.
 */
#include "settings/PackageChangeDlgCtrl.h"

#include <QLabel>

#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

// The order of the rows must match the Tag enum, because a tag is a row's position from 1: the
// third row answers to AllowableSpread (3).
PackageChangeDlgCtrl::PackageChangeDlgCtrl(QWidget *parent)
    : PackageChangeDialogBase(
        QStringLiteral("PackageChangeDlgView"),
        {{"ORD_STG_currency_lotnum_header", "lblLotNum", "tfLotNum", 999999999},
         {"ORD_STG_currency_slip_header", "lblAllowedSlip", "tfAllowedSlip", 999},
         {"ORD_Allowable_Spread", "lblAllowableSpread", "tfAllowableSpread", 999, true},
         {"ORD_STG_currency_limit_header", "lblLimitMargin", "tfLimitMargin", 999999999},
         {"ORD_STG_currency_stoploss_header", "lblStopLossmargin", "tfStopLossMargin", 999999999},
         {"ORD_STG_currency_closeLimit_header", "lblCloseLimitMargin", "tfCloseLimitMargin", 999999999},
         {"ORD_STG_currency_closeStoploss_header", "lblCloseStopLossMargin", "tfCloseStopLossMargin", 999999999}},
        parent)
{
}

void PackageChangeDlgCtrl::hideAllowableSpread()
{
    // Hiding leaves the row in the list, so Limit keeps tag 4.
    labelOf(AllowableSpread)->hide();
    fieldOf(AllowableSpread)->hide();
    stepperOf(AllowableSpread)->hide();
}
