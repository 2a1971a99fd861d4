#pragma once
// Parameters of the Heikin-Ashi candle pane: the candle colours and whether
// rising and falling bodies are filled.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsHeiken : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsHeiken)
public:
    static const ChartRecordLayout<ChartSettingsHeiken> &layout();

    bool showUpFill = false;
    bool showDownFill = false;
    OptionalColor candleUpFillColor;
    OptionalColor candleDownFillColor;
    OptionalColor candleNoChangeColor; // a candle whose open equals its close
    OptionalColor candleUpBorderColor;
    OptionalColor candleDownBorderColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingsHeiken)
