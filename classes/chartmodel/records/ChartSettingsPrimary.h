#pragma once
// How the price pane draws the price series: rising, falling and unchanged
// candles and their fills, the line chart, the bid and ask lines with the
// fill between them, the prices at turning points and the current-rate line.
// init() and initWithDefaultBlack() are alike; the white set differs only in
// the twelve colours.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsPrimary : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsPrimary)
public:
    static const ChartRecordLayout<ChartSettingsPrimary> &layout();

    OptionalColor candleUpBorderColor; // outline and wick of a rising candle
    OptionalColor candleUpFillColor;
    OptionalColor candleDownBorderColor;
    OptionalColor candleDownFillColor;
    OptionalColor candleNoChangeColor; // close equal to open, lines only
    OptionalColor lineColor;
    OptionalColor lineBidColor;
    OptionalColor lineAskColor;
    OptionalColor lineFillColor; // between bid and ask, drawn translucent
    OptionalColor turningPointMountainColor;
    OptionalColor turningPointValleyColor;
    OptionalColor lineRateColor;
    bool showUpFill = false;
    bool showDownFill = false;
    bool showLineFill = false;
    qint32 lineType = 0;
    qint32 lineBidType = 0;
    qint32 lineAskType = 0;
    qint32 lineRateType = 0;
};
CVN_REGISTER_ARCHIVED(ChartSettingsPrimary)
