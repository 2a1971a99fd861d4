#pragma once
// The design settings page of the rate panels.
#include "ui/design/DesignSettingBase.h"

class DesignSettingRatePanelViewCtrl : public DesignSettingBase
{
    Q_OBJECT
public:
    explicit DesignSettingRatePanelViewCtrl(DesignSettingData *designSettingData, QWidget *parent = nullptr);
    QList<DesignSettingRow> rows() const override;
};
