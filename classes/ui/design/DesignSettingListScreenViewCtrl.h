#pragma once
// The design settings page of the list screens and their sell and buy badges.
#include "ui/design/DesignSettingBase.h"

class DesignSettingListScreenViewCtrl : public DesignSettingBase
{
    Q_OBJECT
public:
    explicit DesignSettingListScreenViewCtrl(DesignSettingData *designSettingData, QWidget *parent = nullptr);
    QList<DesignSettingRow> rows() const override;
};
