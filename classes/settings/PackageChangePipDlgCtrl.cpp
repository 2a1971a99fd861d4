/*
 * Supplies the two rows of the pip bulk-change dialog, listed in the order of the Tag enum because
 * tags are row positions.
 */
#include "settings/PackageChangePipDlgCtrl.h"

PackageChangePipDlgCtrl::PackageChangePipDlgCtrl(QWidget *parent)
    : PackageChangeDialogBase(QStringLiteral("PackageChangePipDlgCtrl"),
                              {{"ORD_STG_pip_limit_header", "lblClosePipLimit", "tfClosePipLimit", 999999999},
                               {"ORD_STG_pip_stoploss_header", "lblClosePipStoploss", "tfClosePipStoploss", 999999999}},
                              parent)
{
}
