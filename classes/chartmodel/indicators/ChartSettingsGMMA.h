#pragma once
// Parameters of the GMMA overlay: twelve exponential moving averages of the
// close over the price bars, six short and six long lines, each with its
// period, show flag, line style and colour.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsGMMA : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsGMMA)
public:
    static const ChartRecordLayout<ChartSettingsGMMA> &layout();

    bool showShort1 = false, showShort2 = false, showShort3 = false;
    bool showShort4 = false, showShort5 = false, showShort6 = false;
    bool showLong1 = false, showLong2 = false, showLong3 = false;
    bool showLong4 = false, showLong5 = false, showLong6 = false;
    qint32 short1Period = 0, short2Period = 0, short3Period = 0;
    qint32 short4Period = 0, short5Period = 0, short6Period = 0;
    qint32 long1Period = 0, long2Period = 0, long3Period = 0;
    qint32 long4Period = 0, long5Period = 0, long6Period = 0;
    qint32 short1LineType = 0, short2LineType = 0, short3LineType = 0;
    qint32 short4LineType = 0, short5LineType = 0, short6LineType = 0;
    qint32 long1LineType = 0, long2LineType = 0, long3LineType = 0;
    qint32 long4LineType = 0, long5LineType = 0, long6LineType = 0;
    OptionalColor short1Color, short2Color, short3Color, short4Color, short5Color, short6Color;
    OptionalColor long1Color, long2Color, long3Color, long4Color, long5Color, long6Color;
};
CVN_REGISTER_ARCHIVED(ChartSettingsGMMA)
