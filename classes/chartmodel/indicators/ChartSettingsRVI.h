#pragma once
// Parameters of the relative vigour index pane: the period and how the RVI
// line and its signal line are drawn.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsRVI : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsRVI)
public:
    static const ChartRecordLayout<ChartSettingsRVI> &layout();

    bool showRVI = false;
    bool showSignal = false;
    qint32 offset = 0; // bars summed by the RVI
    qint32 rviLineType = 0;
    qint32 signalLineType = 0;
    OptionalColor rviColor;
    OptionalColor signalColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingsRVI)
