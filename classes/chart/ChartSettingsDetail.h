#pragma once
// Colours and text sizes of a chart's labels: the price and time axes, the
// boxes of the cross line, the current-rate box, the indicators' information
// lines and the open, high, low and close values at the top left of the
// price pane and in the strip at the bottom left of the chart screen. One
// set of defaults for both backgrounds; the archive keys are the field names.
#include "chart/ChartColor.h"
#include "platform/KeyedArchive.h"

// field (also its archive key and theme entry)
#define CVN_CHART_DETAIL_COLORS(X)                  \
    X(priceAxisTextColor)                           \
    X(priceAxisAndTimeAxisBackgroundColor)          \
    X(borderOfPriceCrosslineColor)                  \
    X(priceCrosslineBackgroundColor)                \
    X(priceCrosslineTextColor)                      \
    X(borderOfTimeCrosslineColor)                   \
    X(timeCrosslineBackgroundColor)                 \
    X(timeCrosslineTextColor)                       \
    X(timeAxisTextColor)                            \
    X(currentRateBorderColor)                       \
    X(currentRateBackgroundColor)                   \
    X(currentRateTextColor)                         \
    X(displayTechnicalDetailBackgroundColor)        \
    X(displayTechnicalTextColor)                    \
    X(topLeft4ValueBackgroundColor)                 \
    X(topLeft4ValueTextColor)                       \
    X(bottomLeft4ValueBackgroundColor)              \
    X(bottomLeft4ValueTextColor)

// field (also its archive key), default, read only when the key is present
#define CVN_CHART_DETAIL_TEXT_SIZES(X)              \
    X(priceAxisTextSize, 11, false)                 \
    X(priceCrosslineTextSize, 11, true)             \
    X(timeCrosslineTextSize, 11, true)              \
    X(timeAxisTextSize, 12, false)                  \
    X(currentRateTextSize, 11, true)                \
    X(displayTechnicalTextSize, 11, false)          \
    X(topLeft4ValueTextSize, 11, false)

class ChartSettingsDetail : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingsDetail)
public:
    // The theme dictionary of the colours: "Chart.BaseSetting.DetailSetting".
    static const QString kThemeRecord;

    // Empty (decoding starts here).
    ChartSettingsDetail() = default;
    // The colours of the theme entries named as the fields (the theme loaded
    // now) and the text sizes of the table.
    static std::shared_ptr<ChartSettingsDetail> init();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

#define CVN_DECLARE_COLOR(field) ChartColor field;
#define CVN_DECLARE_SIZE(field, def, guarded) qint32 field = 0;
    CVN_CHART_DETAIL_COLORS(CVN_DECLARE_COLOR)
    CVN_CHART_DETAIL_TEXT_SIZES(CVN_DECLARE_SIZE)
#undef CVN_DECLARE_COLOR
#undef CVN_DECLARE_SIZE
};
CVN_REGISTER_ARCHIVED(ChartSettingsDetail)
