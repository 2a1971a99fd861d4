/*
 * Supplies the eight rows of the rate panel settings page, string keys paired with the numbers 0
 * to 7.
 */
#include "ui/design/DesignSettingRatePanelViewCtrl.h"

DesignSettingRatePanelViewCtrl::DesignSettingRatePanelViewCtrl(DesignSettingData *designSettingData, QWidget *parent)
    : DesignSettingBase(designSettingData, parent)
{
    createRows();
}

QList<DesignSettingRow> DesignSettingRatePanelViewCtrl::rows() const
{
    // The four pages use separate number ranges: 0 to 7 here, then 8 to 12, 13 to 18 and 19 to 33.
    static const QList<DesignSettingRow> kRows = {
        {"DSS_RP_HEADER_BG_COLOR", 0},
        {"DSS_RP_HEADER_TEXT_COLOR", 1},
        {"DSS_RP_GENERAL_BG_COLOR", 2},
        {"DSS_RP_GENERAL_TEXT_COLOR", 3},
        {"DSS_RP_INCREASE_VALUE_BG_COLOR", 4},
        {"DSS_RP_INCREASE_VALUE_TXT_COLOR", 5},
        {"DSS_RP_DECREASE_VALUE_BG_COLOR", 6},
        {"DSS_RP_DECRASE_VALUE_TEXT_COLOR", 7},
    };
    return kRows;
}
