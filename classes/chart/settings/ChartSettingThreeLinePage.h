#pragma once
// The pages of the records built on the moving-average record's three lines
// (SMA, EMA; RSI, rate deviation, RCI, ROC, Williams %R): a short, a medium
// and a long line, each a check box titled as on the moving-average pages,
// a period, a line type and a colour. Only the outlet names and the
// record's layout differ.
//
// GUI thread.
#include "chart/settings/ChartSettingPage.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"

class ChartSettingThreeLinePage : public ChartSettingPage<ChartSettingsSMA>
{
public:
    // The outlets of one line: check box, period field, line-type pop-up, well.
    struct LineNames
    {
        const char *check;
        const char *period;
        const char *lineType;
        const char *colour;
    };

    ChartSettingThreeLinePage(const Layout &layout, const char *pageName, const char *boxName, const char *titleKey,
                              const LineNames &shortLine, const LineNames &mediumLine, const LineNames &longLine,
                              QWidget *parent)
        : ChartSettingPage(layout, QLatin1String(pageName), QLatin1String(boxName), QLatin1String(titleKey), parent)
    {
        using S = ChartSettingsSMA;
        addColumnTitles();
        QCheckBox *first = check(&S::showShort, shortLine.check, "CSCD_SMAShort");
        addRow(first, period(&S::shortPeriod, shortLine.period), lineType(&S::shortLineType, shortLine.lineType),
               colour(&S::shortColor, shortLine.colour));
        addRow(check(&S::showMedium, mediumLine.check, "CSCD_SMAMedium"), period(&S::mediumPeriod, mediumLine.period),
               lineType(&S::mediumLineType, mediumLine.lineType), colour(&S::mediumColor, mediumLine.colour));
        QComboBox *last = lineType(&S::longLineType, longLine.lineType);
        addRow(check(&S::showLong, longLine.check, "CSCD_SMALong"), period(&S::longPeriod, longLine.period), last,
               colour(&S::longColor, longLine.colour));
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};
