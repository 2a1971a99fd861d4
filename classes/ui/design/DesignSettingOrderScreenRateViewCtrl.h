#pragma once
// The design settings page of the rate display of the order windows.
#include "ui/design/DesignSettingBase.h"

class DesignSettingOrderScreenRateViewCtrl : public DesignSettingBase
{
    Q_OBJECT
public:
    explicit DesignSettingOrderScreenRateViewCtrl(DesignSettingData *designSettingData, QWidget *parent = nullptr);
    QList<DesignSettingRow> rows() const override;
};
