#pragma once
// Parameters of the span model: span A (the average of the turning line and
// the standard line), span B (a longer high-low midpoint), the cloud between
// them and a lagging line of closes.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsSpan : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsSpan)
public:
    static const ChartRecordLayout<ChartSettingsSpan> &layout();

    qint32 spanAPeriod = 0;      // window of the turning line
    qint32 spanBPeriod = 0;      // window of span B
    qint32 spanChikouPeriod = 0; // window of the standard line and lag of the lagging line
    bool showSpanA = false;
    bool showSpanB = false;
    bool showSpanCloud = false;
    bool showSpanChikouLine = false;
    qint32 spanALineType = 0;
    qint32 spanBLineType = 0;
    qint32 spanChikouLineType = 0;
    OptionalColor spanAColor;
    OptionalColor spanBColor;
    OptionalColor spanChikouColor;
    OptionalColor spanCloud1Color; // cloud where span A lies above span B
    OptionalColor spanCloud2Color; // elsewhere
};
CVN_REGISTER_ARCHIVED(ChartSettingsSpan)
