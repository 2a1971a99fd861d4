#pragma once
// Parameters of the relative strength index: the three lines of the
// simple-moving-average record, with their own defaults, theme section and keys.
#include "chartmodel/indicators/ChartSettingsSMA.h"

class ChartSettingsRSI : public ChartSettingsSMA
{
    CVN_CHART_RECORD(ChartSettingsRSI)
public:
    static const ChartRecordLayout<ChartSettingsSMA> &layout();
};
CVN_REGISTER_ARCHIVED(ChartSettingsRSI)
