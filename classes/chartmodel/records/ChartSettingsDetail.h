#pragma once
// Colours and text sizes of a chart's labels: the price and time axes, the
// boxes of the cross line, the current-rate box, the indicators' information
// lines and the open, high, low and close values at the top left of the
// price pane and in the strip at the bottom left of the chart screen. One
// set of defaults for both backgrounds: each colour from the theme entry of
// its own name, so it follows the theme loaded when the record is made. The
// archive keys are the field names.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsDetail : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsDetail)
public:
    static const ChartRecordLayout<ChartSettingsDetail> &layout();

    OptionalColor priceAxisTextColor;
    qint32 priceAxisTextSize = 0;
    OptionalColor priceAxisAndTimeAxisBackgroundColor;
    OptionalColor borderOfPriceCrosslineColor;
    OptionalColor priceCrosslineBackgroundColor;
    OptionalColor priceCrosslineTextColor;
    qint32 priceCrosslineTextSize = 0;
    OptionalColor borderOfTimeCrosslineColor;
    OptionalColor timeCrosslineBackgroundColor;
    OptionalColor timeCrosslineTextColor;
    qint32 timeCrosslineTextSize = 0;
    OptionalColor timeAxisTextColor;
    qint32 timeAxisTextSize = 0;
    OptionalColor currentRateBorderColor;
    OptionalColor currentRateBackgroundColor;
    OptionalColor currentRateTextColor;
    qint32 currentRateTextSize = 0;
    OptionalColor displayTechnicalDetailBackgroundColor;
    OptionalColor displayTechnicalTextColor;
    qint32 displayTechnicalTextSize = 0;
    OptionalColor topLeft4ValueBackgroundColor;
    OptionalColor topLeft4ValueTextColor;
    qint32 topLeft4ValueTextSize = 0;
    OptionalColor bottomLeft4ValueBackgroundColor;
    OptionalColor bottomLeft4ValueTextColor;
};
CVN_REGISTER_ARCHIVED(ChartSettingsDetail)
