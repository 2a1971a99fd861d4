#pragma once
// Parameters of the Ichimoku overlay: the standard, turning and lagging
// lines, the two leading spans shifted into the future area, and the cloud
// between the spans.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsIchimoku : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsIchimoku)
public:
    static const ChartRecordLayout<ChartSettingsIchimoku> &layout();

    qint32 stdLine = 0;          // window of the standard line
    qint32 turnLine = 0;         // window of the turning line
    qint32 delayLine = 0;        // lag of the lagging line
    qint32 precedind1stLine = 0; // forward shift of the leading spans
    qint32 precedind2ndLine = 0; // window of leading span 2
    bool showStdLine = false;
    bool showTurnLine = false;
    bool showDelayLine = false;
    bool showPre1Line = false;
    bool showPre2Line = false;
    bool showFill = false;
    qint32 stdLineType = 0;
    qint32 turnLineType = 0;
    qint32 delayLineType = 0;
    qint32 precedind1stLineType = 0;
    qint32 precedind2ndLineType = 0;
    OptionalColor stdColor;
    OptionalColor turnColor;
    OptionalColor precedind1stLineColor;
    OptionalColor precedind2stLineColor;
    OptionalColor delayColor;
    OptionalColor fillColor1; // cloud where leading span 1 does not lie above span 2
    OptionalColor fillColor2; // cloud where leading span 1 lies above span 2
};
CVN_REGISTER_ARCHIVED(ChartSettingsIchimoku)
