#pragma once
// Parameters of the Williams %R: the three lines of the
// simple-moving-average record, with their own defaults, theme section and keys.
#include "chartmodel/indicators/ChartSettingsSMA.h"

class ChartSettingWillam : public ChartSettingsSMA
{
    CVN_CHART_RECORD(ChartSettingWillam)
public:
    static const ChartRecordLayout<ChartSettingsSMA> &layout();
};
CVN_REGISTER_ARCHIVED(ChartSettingWillam)
