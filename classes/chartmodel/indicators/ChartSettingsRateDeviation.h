#pragma once
// Parameters of the rate deviation (close against its moving average): the three lines of the
// simple-moving-average record, with their own defaults, theme section and keys.
#include "chartmodel/indicators/ChartSettingsSMA.h"

class ChartSettingsRateDeviation : public ChartSettingsSMA
{
    CVN_CHART_RECORD(ChartSettingsRateDeviation)
public:
    static const ChartRecordLayout<ChartSettingsSMA> &layout();
};
CVN_REGISTER_ARCHIVED(ChartSettingsRateDeviation)
