#pragma once
// Parameters of the simple moving average over the price bars: a short, a
// medium and a long line, each with its period in bars, show flag, line style
// and colour. The same twelve fields make the records of the RSI, the rate
// deviation, the RCI, the ROC, Williams %R and the EMA, which differ only in
// their defaults, theme section and archive keys.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsSMA : public platform::ArchivedObject
{
    CVN_CHART_RECORD(ChartSettingsSMA)
public:
    static const ChartRecordLayout<ChartSettingsSMA> &layout();

    qint32 shortPeriod = 0;
    qint32 mediumPeriod = 0;
    qint32 longPeriod = 0;
    bool showShort = false;
    bool showMedium = false;
    bool showLong = false;
    qint32 shortLineType = 0; // line-style code
    qint32 mediumLineType = 0;
    qint32 longLineType = 0;
    OptionalColor shortColor;
    OptionalColor mediumColor;
    OptionalColor longColor;

protected:
    struct ThreePeriodDefaults
    {
        qint32 shortPeriod, mediumPeriod, longPeriod;
        bool showShort, showMedium, showLong;
        qint32 shortLineType, mediumLineType, longLineType;
    };
    // The fields under the keys "short<infix>ValueKey", "showShort<infix>Key",
    // "short<infix>LineTypeKey", "short<infix>ColorKey" (and medium, long),
    // the colours under "shortColor", "mediumColor" and "longColor" of the section.
    static ChartRecordLayout<ChartSettingsSMA> threePeriodLayout(const char *section, const QString &infix,
                                                                 const ThreePeriodDefaults &defaults);
};
CVN_REGISTER_ARCHIVED(ChartSettingsSMA)
