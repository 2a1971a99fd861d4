#pragma once
// Parameters of the HL band: the highest high and the lowest low of the bars
// before each bar, and the middle line halfway between them. One set of theme
// colours serves both chart backgrounds.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsHL : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsHL)
public:
    static const ChartRecordLayout<ChartSettingsHL> &layout();

    qint64 periodHBand = 0; // window of the upper band
    qint64 periodLBand = 0; // window of the lower band
    bool showHBand = false;
    bool showLBand = false;
    bool showIntermedia = false;
    qint32 lineTypeHBand = 0;
    qint32 lineTypeLBand = 0;
    qint32 lineTypeIntermedia = 0;
    OptionalColor colorHBand;
    OptionalColor colorLBand;
    OptionalColor colorIntermedia;
};
CVN_REGISTER_ARCHIVED(ChartSettingsHL)
