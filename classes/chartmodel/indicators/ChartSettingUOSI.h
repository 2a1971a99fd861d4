#pragma once
// Parameters of the ultimate oscillator: its three periods and its line.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingUOSI : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingUOSI)
public:
    static const ChartRecordLayout<ChartSettingUOSI> &layout();

    qint32 uosiValue1 = 0; // shortest period, in bars
    qint32 uosiValue2 = 0;
    qint32 uosiValue3 = 0; // longest period
    bool showUOSI = false;
    qint32 uosiLineType = 0;
    OptionalColor uosiColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingUOSI)
