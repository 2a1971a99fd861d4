#pragma once
// Parameters of the exponential moving average over the price bars: the three lines of the
// simple-moving-average record, with their own defaults, theme section and keys.
#include "chartmodel/indicators/ChartSettingsSMA.h"

class ChartSettingsEMA : public ChartSettingsSMA
{
    CVN_CHART_RECORD(ChartSettingsEMA)
public:
    static const ChartRecordLayout<ChartSettingsSMA> &layout();
};
CVN_REGISTER_ARCHIVED(ChartSettingsEMA)
