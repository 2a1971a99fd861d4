#pragma once
// Parameters of the parabolic stop-and-reverse overlay: the three factors of
// the calculation and how the buy-phase and sell-phase points are drawn.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsParabolic : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsParabolic)
public:
    static const ChartRecordLayout<ChartSettingsParabolic> &layout();

    bool showBuy = false;
    bool showSell = false;
    qint32 buyLineType = 0;
    qint32 sellLineType = 0;
    OptionalColor buyColor;
    OptionalColor sellColor;
    double initPeriod = 0;         // starting acceleration factor
    double maxPeriod = 0;          // largest acceleration factor
    double accelerationPeriod = 0; // step of the factor
};
CVN_REGISTER_ARCHIVED(ChartSettingsParabolic)
