#pragma once
// The general display page of the chart design window: how the price series
// is drawn. The border and fill colours of rising and falling candles and
// whether they are filled, the colour of unchanged candles, the colour and
// line style of the line chart and of the BID and ASK lines, the fill of the
// band between them (shown opaque, always kept at opacity 0.3), the colours
// of the turning-point marks and the colour and style of the rate line. It
// edits the chart's primarySettings. GUI thread.
#include "chart/design/ChartDesignLinesPage.h"

class ChartDisplayGenaralSettingViewCtrl : public ChartDesignLinesPage<ChartSettingsPrimary>
{
public:
    ChartDisplayGenaralSettingViewCtrl(std::shared_ptr<ChartSettings> chart, QWidget *parent = nullptr);
};
