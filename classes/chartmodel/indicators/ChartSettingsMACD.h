#pragma once
// Parameters of the MACD pane: the two EMA periods, the signal period, and
// how the MACD line, the signal line and the bars of their difference are drawn.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsMACD : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsMACD)
public:
    static const ChartRecordLayout<ChartSettingsMACD> &layout();

    qint32 shortEMA = 0;
    qint32 longEMA = 0;
    qint32 signal = 0;
    bool showMACD = false;
    bool showSignal = false;
    bool showBar = false;
    qint32 macdLineType = 0;
    qint32 signalLineType = 0;
    OptionalColor macdColor;
    OptionalColor signalColor;
    OptionalColor borderBarUpColor; // outline of a bar of value 0 or more
    OptionalColor fillBarUpColor;
    OptionalColor borderBarDownColor; // outline of a negative bar
    OptionalColor fillBarDownColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingsMACD)
