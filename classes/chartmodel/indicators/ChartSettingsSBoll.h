#pragma once
// Parameters of the super Bollinger overlay: the middle line (TP), the lines
// at one, two and three standard deviations above and below it, a lagging
// line of closes, and six fills between neighbouring lines.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsSBoll : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsSBoll)
public:
    static const ChartRecordLayout<ChartSettingsSBoll> &layout();

    qint32 sbollTPPeriod = 0;         // bars of the middle line and the standard deviation
    qint32 sbollChikouLinePeriod = 0; // period of the lagging line
    bool showSBollPlus3 = false;
    bool showSBollPlus2 = false;
    bool showSBollPlus1 = false;
    bool showSBollTP = false;
    bool showSBollMinus1 = false;
    bool showSBollMinus2 = false;
    bool showSBollMinus3 = false;
    bool showSBollChikouLine = false;
    bool showSBollFillPlus3 = false; // between +3 and +2 sigma
    bool showSBollFillPlus2 = false;
    bool showSBollFillPlus1 = false; // between +1 sigma and the middle line
    bool showSBollFillMinus1 = false;
    bool showSBollFillMinus2 = false;
    bool showSBollFillMinus3 = false;
    qint32 sbollPlus3LineType = 0;
    qint32 sbollPlus2LineType = 0;
    qint32 sbollPlus1LineType = 0;
    qint32 sbollTPLineType = 0;
    qint32 sbollMinus1LineType = 0;
    qint32 sbollMinus2LineType = 0;
    qint32 sbollMinus3LineType = 0;
    qint32 sbollChikouLineType = 0;
    OptionalColor sbollPlus3Color;
    OptionalColor sbollPlus2Color;
    OptionalColor sbollPlus1Color;
    OptionalColor sbollTPColor;
    OptionalColor sbollMinus1Color;
    OptionalColor sbollMinus2Color;
    OptionalColor sbollMinus3Color;
    OptionalColor sbollChikouLineColor;
    OptionalColor sbollFillPlus3Color;
    OptionalColor sbollFillPlus2Color;
    OptionalColor sbollFillPlus1Color;
    OptionalColor sbollFillMinus1Color;
    OptionalColor sbollFillMinus2Color;
    OptionalColor sbollFillMinus3Color;
};
CVN_REGISTER_ARCHIVED(ChartSettingsSBoll)
