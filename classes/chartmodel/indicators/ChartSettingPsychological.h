#pragma once
// Parameters of the psychological line (the share of rising closes among the
// last PCI bars) and of its two averages, "%PCI" and "Slow%PCI". Stored under
// the keys of a three-line record with the infix PSY: the line takes the
// short keys, its average the medium keys and the average of that the long keys.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingPsychological : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingPsychological)
public:
    static const ChartRecordLayout<ChartSettingPsychological> &layout();

    qint32 PCI = 0;
    qint32 percentPCI = 0;
    qint32 slowPCI = 0;
    bool showPCI = false;
    bool showPercentPCI = false;
    bool showSlowPCI = false;
    qint32 pciLineType = 0;
    qint32 perPCILineType = 0;
    qint32 slowPCILineType = 0;
    OptionalColor pciColor;
    OptionalColor perPCIColor;
    OptionalColor slowPCIColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingPsychological)
