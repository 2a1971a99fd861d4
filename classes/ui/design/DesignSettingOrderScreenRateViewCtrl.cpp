/*
 * Supplies the five rows of the order-screen rate settings page, string keys paired with the
 * numbers 8 to 12.
 */
#include "ui/design/DesignSettingOrderScreenRateViewCtrl.h"

DesignSettingOrderScreenRateViewCtrl::DesignSettingOrderScreenRateViewCtrl(DesignSettingData *designSettingData,
                                                                           QWidget *parent)
    : DesignSettingBase(designSettingData, parent)
{
    createRows();
}

QList<DesignSettingRow> DesignSettingOrderScreenRateViewCtrl::rows() const
{
    // Built on the first call and then kept; callers get implicitly shared copies, so changing a
    // returned list leaves this one alone.
    static const QList<DesignSettingRow> kRows = {
        {"DSS_OSR_GENERAL_BG_COLOR", 8},
        {"DSS_OSR_GENERAL_TEXT_COLOR", 9},
        {"DSS_OSR_SELL_BUY_ARROR_COLOR", 10},
        {"DSS_OSR_INCREASE_VALUE_ARROW_COLOR", 11},
        {"DSS_OSR_DECREASE_VALUE_ARROW_COLOR", 12},
    };
    return kRows;
}
