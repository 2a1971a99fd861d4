#pragma once
// Parameters of the rate of change: the three lines of the
// simple-moving-average record, with their own defaults, theme section and keys.
#include "chartmodel/indicators/ChartSettingsSMA.h"

class ChartSettingROC : public ChartSettingsSMA
{
    CVN_CHART_RECORD(ChartSettingROC)
public:
    static const ChartRecordLayout<ChartSettingsSMA> &layout();
};
CVN_REGISTER_ARCHIVED(ChartSettingROC)
