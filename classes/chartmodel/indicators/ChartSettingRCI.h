#pragma once
// Parameters of the rank correlation index: the three lines of the
// simple-moving-average record, with their own defaults, theme section and keys.
#include "chartmodel/indicators/ChartSettingsSMA.h"

class ChartSettingRCI : public ChartSettingsSMA
{
    CVN_CHART_RECORD(ChartSettingRCI)
public:
    static const ChartRecordLayout<ChartSettingsSMA> &layout();
};
CVN_REGISTER_ARCHIVED(ChartSettingRCI)
