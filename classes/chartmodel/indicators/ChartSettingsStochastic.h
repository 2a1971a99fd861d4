#pragma once
// Parameters of the stochastics pane: %K, %D and Slow%D.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsStochastic : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsStochastic)
public:
    static const ChartRecordLayout<ChartSettingsStochastic> &layout();

    qint32 kPeriod = 0;  // bars of the highest high and lowest low of %K
    qint32 dPeriod = 0;  // bars summed for %D
    qint32 sdPeriod = 0; // bars of the average of %D that gives Slow%D
    bool showK = false;
    bool showD = false;
    bool showSD = false;
    qint32 kLineType = 0;
    qint32 dLineType = 0;
    qint32 sdLineType = 0;
    OptionalColor kColor;
    OptionalColor dColor;
    OptionalColor sdColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingsStochastic)
