#pragma once
// Parameters of the directional movement pane: five periods and the lines
// +DI, -DI, ADX and ADXR (the true-range period has no line of its own).
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsDMI : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsDMI)
public:
    static const ChartRecordLayout<ChartSettingsDMI> &layout();

    qint32 tr = 0;   // bars of the average of the true range
    qint32 pdi = 0;  // bars of the average of +DM
    qint32 mdi = 0;  // bars of the average of -DM
    qint32 adx = 0;  // bars of the average of DX
    qint32 adxr = 0; // ADXR: the mean of ADX now and this many bars earlier
    bool showPDI = false;
    bool showMDI = false;
    bool showADX = false;
    bool showADXR = false;
    qint32 pdiLineType = 0;
    qint32 mdiLineType = 0;
    qint32 adxLineType = 0;
    qint32 adxrLineType = 0;
    OptionalColor pdiColor;
    OptionalColor mdiColor;
    OptionalColor adxColor;
    OptionalColor adxrColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingsDMI)
