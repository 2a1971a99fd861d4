#pragma once
// The background and the grid of a chart's panes: the vertical lines through
// the bars, the date lines, the cycle lines (day, week, month, year) and the
// horizontal price lines, each with a visibility flag, a colour and a line
// style (0 to 5, see ChartDrawingUtils).
#include "chart/ChartColor.h"
#include "platform/KeyedArchive.h"

// field, archive key
#define CVN_CHART_GENERAL_COLORS(X)                     \
    X(bgColor, "bgColorKey")                            \
    X(verMiniScaleColor, "verMiniScaleColorKey")        \
    X(verScaleColor, "verScaleColorKey")                \
    X(verSubScaleColor, "verSubScaleColorKey")          \
    X(verCycleColor1, "verCycleColor1Key")              \
    X(verCycleColor2, "verCycleColor2Key")              \
    X(verCycleColor3, "verCycleColor3Key")              \
    X(verCycleColor4, "verCycleColor4Key")              \
    X(horMiniScaleColor, "horMiniScaleColorKey")        \
    X(horScaleColor, "horScaleColorKey")

// field, archive key (written as they stand, "Typer" included)
#define CVN_CHART_GENERAL_LINE_TYPES(X)                 \
    X(verMiniScaleLineType, "verMiniScaleLineTypeKey")  \
    X(verScaleLineType, "verScaleLineTypeKey")          \
    X(verSubScaleLineType, "verSubScaleLineTyperKey")   \
    X(verCycleLineType1, "verCycleLineType1Key")        \
    X(verCycleLineType2, "verCycleLineTyper2Key")       \
    X(verCycleLineType3, "verCycleLineType3Key")        \
    X(verCycleLineType4, "verCycleLineType4Key")        \
    X(horMiniScaleLineType, "horMiniScaleLineTypeKey")  \
    X(horScaleLineType, "horScaleLineTypeKey")

// field, archive key, value of init(), taken from the theme
#define CVN_CHART_GENERAL_FLAGS(X)                          \
    X(showVerMiniScale, "showVerMiniKey", false, true)      \
    X(showVerScale, "showVerScaleKey", true, false)         \
    X(showVerSubScale, "showVerSubKey", false, true)        \
    X(showVerCycle1, "showVerCycle1Key", true, false)       \
    X(showVerCycle2, "showVerCycle2Key", true, false)       \
    X(showVerCycle3, "showVerCycle3Key", true, false)       \
    X(showVerCycle4, "showVerCycle4Key", true, false)       \
    X(showHorMiniScale, "showHorMiniKey", false, true)      \
    X(showHorScale, "showHorScaleKey", true, false)

class ChartSettingsGeneral : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingsGeneral)
public:
    // The theme dictionary of the defaults: "Chart.BaseSetting.GeneralSetting".
    static const QString kThemeRecord;

    // Empty: colours empty, flags off, line types 0 (decoding starts here).
    ChartSettingsGeneral() = default;
    // Colours of the "_black" entries, the five fixed flags on, the three
    // theme flags off, line types 0.
    static std::shared_ptr<ChartSettingsGeneral> init();
    // init(), then the three theme flags of the "_black" entries.
    static std::shared_ptr<ChartSettingsGeneral> initWithDefaultBlack();
    // init(), then the ten colours and the three theme flags of "_white".
    static std::shared_ptr<ChartSettingsGeneral> initWithDefaultWhite();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

#define CVN_DECLARE_COLOR(field, key) ChartColor field;
#define CVN_DECLARE_LINE_TYPE(field, key) qint32 field = 0;
#define CVN_DECLARE_FLAG(field, key, def, themed) bool field = false;
    CVN_CHART_GENERAL_COLORS(CVN_DECLARE_COLOR)
    CVN_CHART_GENERAL_LINE_TYPES(CVN_DECLARE_LINE_TYPE)
    CVN_CHART_GENERAL_FLAGS(CVN_DECLARE_FLAG)
#undef CVN_DECLARE_COLOR
#undef CVN_DECLARE_LINE_TYPE
#undef CVN_DECLARE_FLAG

private:
    void takeThemeColors(bool white);
    void takeThemeFlags(bool white);
};
CVN_REGISTER_ARCHIVED(ChartSettingsGeneral)
