#pragma once
// How the price pane draws the price series: rising, falling and unchanged
// candles and their fills, the line chart, the bid and ask lines with the
// fill between them, the prices at turning points and the current-rate line.
#include "chart/ChartColor.h"
#include "platform/KeyedArchive.h"

// field, archive key
#define CVN_CHART_PRIMARY_COLORS(X)                                 \
    X(candleUpBorderColor, "candleUpBorderColorKey")                \
    X(candleUpFillColor, "candleUpFillColorKey")                    \
    X(candleDownBorderColor, "candleDownBorderColorKey")            \
    X(candleDownFillColor, "candleDownFillColorKey")                \
    X(candleNoChangeColor, "candleNoChangeColorKey")                \
    X(lineColor, "lineColorKey")                                    \
    X(lineBidColor, "lineBidColorKey")                              \
    X(lineAskColor, "lineAskColorKey")                              \
    X(lineFillColor, "lineFillColorKey")                            \
    X(turningPointMountainColor, "turningPointMountainColorKey")    \
    X(turningPointValleyColor, "turningPointValleyColorKey")        \
    X(lineRateColor, "lineRateColorKey")

// field, archive key
#define CVN_CHART_PRIMARY_FLAGS(X)          \
    X(showUpFill, "showUpFillKey")          \
    X(showDownFill, "showDownFillKey")      \
    X(showLineFill, "showLineFillKey")

// field, archive key
#define CVN_CHART_PRIMARY_LINE_TYPES(X)     \
    X(lineType, "lineTypeKey")              \
    X(lineBidType, "lineBidTypeKey")        \
    X(lineAskType, "lineAskTypeKey")        \
    X(lineRateType, "lineRateTypeKey")

class ChartSettingsPrimary : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingsPrimary)
public:
    // The theme dictionary of the defaults: "Chart.BaseSetting.ChartPrimarySetting".
    static const QString kThemeRecord;

    // Empty (decoding starts here).
    ChartSettingsPrimary() = default;
    // The twelve colours of the "_black" entries, the three fills on, line types 0.
    static std::shared_ptr<ChartSettingsPrimary> init();
    static std::shared_ptr<ChartSettingsPrimary> initWithDefaultBlack() { return init(); }
    // init(), then the twelve colours of the "_white" entries.
    static std::shared_ptr<ChartSettingsPrimary> initWithDefaultWhite();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

#define CVN_DECLARE_COLOR(field, key) ChartColor field;
#define CVN_DECLARE_FLAG(field, key) bool field = false;
#define CVN_DECLARE_LINE_TYPE(field, key) qint32 field = 0;
    CVN_CHART_PRIMARY_COLORS(CVN_DECLARE_COLOR)
    CVN_CHART_PRIMARY_FLAGS(CVN_DECLARE_FLAG)
    CVN_CHART_PRIMARY_LINE_TYPES(CVN_DECLARE_LINE_TYPE)
#undef CVN_DECLARE_COLOR
#undef CVN_DECLARE_FLAG
#undef CVN_DECLARE_LINE_TYPE

private:
    void takeThemeColors(bool white);
};
CVN_REGISTER_ARCHIVED(ChartSettingsPrimary)
