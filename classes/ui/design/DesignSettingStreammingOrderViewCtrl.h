#pragma once
// The design settings page of the streaming order buttons.
#include "ui/design/DesignSettingBase.h"

class DesignSettingStreammingOrderViewCtrl : public DesignSettingBase
{
    Q_OBJECT
public:
    explicit DesignSettingStreammingOrderViewCtrl(DesignSettingData *designSettingData, QWidget *parent = nullptr);
    QList<DesignSettingRow> rows() const override;
};
