#pragma once
// Parameters of the Bollinger bands over the price bars: the middle line (the
// moving average of the closes) and bands A, B and C at a multiple of the
// standard deviation above and below it, each optionally filled, and the
// cover mode that also computes the bands into the empty area right of the
// newest bar.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsBoll : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsBoll)
public:
    static const ChartRecordLayout<ChartSettingsBoll> &layout();

    qint32 stdPeriod = 0;  // bars of the average and of the standard deviation
    double PreAPeriod = 0; // band A: this many standard deviations either side
    double PreBPeriod = 0;
    double PreCPeriod = 0;
    bool showStd = false;
    bool showPreA = false;
    bool showPreB = false;
    bool showPreC = false;
    bool showPreAFill = false;
    bool showPreBFill = false;
    bool showPreCFill = false;
    bool showCoverFill = false;
    qint32 stdLineType = 0;
    qint32 preALineType = 0;
    qint32 PreBLineType = 0;
    qint32 PreCLineType = 0;
    OptionalColor stdColor;
    OptionalColor PreAColor; // lines of band A; its fill at 30 % opacity
    OptionalColor PreBColor;
    OptionalColor PreCColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingsBoll)
