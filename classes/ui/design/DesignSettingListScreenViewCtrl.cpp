/*
 * Supplies the fifteen rows of the list screen settings page, each a string key paired with a
 * number, while the base class holds the shared page code.
 */
#include "ui/design/DesignSettingListScreenViewCtrl.h"

DesignSettingListScreenViewCtrl::DesignSettingListScreenViewCtrl(DesignSettingData *designSettingData, QWidget *parent)
    : DesignSettingBase(designSettingData, parent)
{
    // Called here and not in the base constructor, because a virtual call to rows() reaches this
    // override only once the base part is built.
    createRows();
}

QList<DesignSettingRow> DesignSettingListScreenViewCtrl::rows() const
{
    // The numbers run from 19 to 33, following 18 on the streaming order page.
    static const QList<DesignSettingRow> kRows = {
        {"DSS_LS_COMMON_TEXT_COLOR", 19},
        {"DSS_LS_CUURENCY_PAIR_TEXT_COLOR", 20},
        {"DSS_LS_MINUS_VALUE_TEXT_COLOR", 21},
        {"DSS_LS_ZERO_VALUE_TEXT_COLOR", 22},
        {"DSS_LS_PLUS_VALUE_TEXT_COLOR", 23},
        {"DSS_LS_INCREASE_VALUE_BG_COLOR", 24},
        {"DSS_LS_INCREASE_VALUE_TEXT_COLOR", 25},
        {"DSS_LS_DECREASE_VALUE_BG_COLOR", 26},
        {"DSS_LS_DECEASE_VALUE_TEXT_COLOR", 27},
        {"DSS_LS_SELL_ICON_BG_COLOR", 28},
        {"DSS_LS_SELL_ICON_TEXT_COLOR", 29},
        {"DSS_LS_SELL_ICON_BORDER_COLOR", 30},
        {"DSS_LS_BUY_ICON_BG_COLOR", 31},
        {"DSS_LS_BUY_ICON_TEXT_COLOR", 32},
        {"DSS_LS_BUY_ICON_BORDER_COLOR", 33},
    };
    return kRows;
}
