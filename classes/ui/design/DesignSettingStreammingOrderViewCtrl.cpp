/*
 * Supplies the six rows of the streaming order settings page, string keys paired with the numbers
 * 13 to 18.
 */
#include "ui/design/DesignSettingStreammingOrderViewCtrl.h"

DesignSettingStreammingOrderViewCtrl::DesignSettingStreammingOrderViewCtrl(DesignSettingData *designSettingData,
                                                                           QWidget *parent)
    : DesignSettingBase(designSettingData, parent)
{
    createRows();
}

QList<DesignSettingRow> DesignSettingStreammingOrderViewCtrl::rows() const
{
    // A number added here must not run into 19, where the list screen page starts, if the ranges
    // are to stay separate.
    static const QList<DesignSettingRow> kRows = {
        {"DSS_SOB_GENERAL_BG_COLOR", 13},
        {"DSS_SOB_GENERAL_TEXT_COLOR", 14},
        {"DSS_SOB_INCREASE_VALUE_BG_COLOR", 15},
        {"DSS_SOB_INCREASE_BG_COLOR", 16},
        {"DSS_SOB_DECEASE_VALUE_BG_COLOR", 17},
        {"DSS_SOB_DECREASE_VALUE_TEXT_COLOR", 18},
    };
    return kRows;
}
