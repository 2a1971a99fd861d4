#pragma once
// The icons and horizontal lines with which the price pane marks the user's
// positions, pending new and settlement orders, orders waiting for their
// activation price, trigger rates and the average contract prices of the
// buy and the sell positions. One set of defaults serves both backgrounds.
#include "chart/ChartColor.h"
#include "platform/KeyedArchive.h"

// field, archive key, default RRGGBB, read only when the key is present
#define CVN_CHART_DISPLAY_COLORS(X)                                                                 \
    X(iconPositionColor, "iconPositionColorKey", 0xE8E800, false)                                   \
    X(iconOpenOrderColor, "iconOpenOrderColorKey", 0x00BF00, false)                                 \
    X(iconOpenOrderTriggerColor, "iconOpenOrderTriggerColorKey", 0xCBFEC2, false)                   \
    X(iconCloseOrderColor, "iconCloseOrderColorKey", 0x00B7B7, false)                               \
    X(iconCloseOrderTriggerColor, "iconCloseOrderTriggerColorKey", 0xC0E3FE, false)                 \
    X(iconTriggerRateColor, "iconTriggerRateColorKey", 0xFF0000, false)                             \
    X(linePositionColor, "linePositionColorKey", 0xE8E800, false)                                   \
    X(lineOpenOrderColor, "lineOpenOrderColorKey", 0x00BF00, false)                                 \
    X(lineOpenOrderTriggerColor, "lineOpenOrderTriggerColorKey", 0xCBFEC2, false)                   \
    X(lineCloseOrderColor, "lineCloseOrderColorKey", 0x00B7B7, false)                               \
    X(lineCloseOrderTriggerColor, "lineCloseOrderTriggerColorKey", 0xC0E3FE, false)                 \
    X(lineTriggerRateColor, "lineTriggerRateColorKey", 0xFF0000, false)                             \
    X(lineBuyAverageContractPriceColor, "lineBuyAverageContractPriceColorKey", 0xFF1F1F, true)      \
    X(lineSellAverageContractPriceColor, "lineSellAverageContractPriceColorKey", 0x3E3EDE, true)

// field, archive key, default, read only when the key is present
#define CVN_CHART_DISPLAY_LINE_TYPES(X)                                                         \
    X(positionLineType, "positionLineTypeKey", 0, false)                                        \
    X(openOrderLineType, "openOrderLineTypeKey", 1, false)                                      \
    X(openOrderTriggerLineType, "openOrderTriggerLineTypeKey", 1, false)                        \
    X(closeOrderLineType, "closeOrderLineTypeKey", 1, false)                                    \
    X(closeOrderTriggerLineType, "closeOrderTriggerLineTypeKey", 1, false)                      \
    X(triggerRateLineType, "triggerRateLineTypeKey", 1, false)                                  \
    X(buyAverageContractPriceLineType, "buyAverageContractPriceLineTypeKey", 0, true)           \
    X(sellAverageContractPriceLineType, "sellAverageContractPriceLineTypeKey", 0, true)

// field, archive key, default, read only when the key is present
#define CVN_CHART_DISPLAY_FLAGS(X)                                                              \
    X(showIconPosition, "showIconPositionKey", true, false)                                     \
    X(showIconOpenOrder, "showIconOpenOrderKey", true, false)                                   \
    X(showIconOpenOrderTrigger, "showIconOpenOrderTriggerKey", true, false)                     \
    X(showIconCloseOrder, "showIconCloseOrderKey", true, false)                                 \
    X(showIconCloseOrderTrigger, "showIconCloseOrderTriggerKey", true, false)                   \
    X(showIconTriggerRate, "showIconTriggerRateKey", true, false)                               \
    X(showLinePosition, "showLinePositionKey", true, false)                                     \
    X(showLineOpenOrder, "showLineOpenOrderKey", true, false)                                   \
    X(showLineOpenOrderTrigger, "showLineOpenOrderTriggerKey", true, false)                     \
    X(showLineCloseOrder, "showLineCloseOrderKey", true, false)                                 \
    X(showLineCloseOrderTrigger, "showLineCloseOrderTriggerKey", true, false)                   \
    X(showLineTriggerRate, "showLineTriggerRateKey", true, false)                               \
    X(showLineBuyAverageContractPrice, "showLineBuyAverageContractPriceKey", true, true)        \
    X(showLineSellAverageContractPrice, "showLineSellAverageContractPriceKey", true, true)

class ChartSettingsDisplay : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingsDisplay)
public:
    // Empty: colours empty, flags off, line types 0 (decoding starts here).
    ChartSettingsDisplay() = default;
    // Every field at the fixed default of its table.
    static std::shared_ptr<ChartSettingsDisplay> init();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Keys added later (the average contract price lines) take their
    // defaults when absent; every other absent key reads off, 0 or black.
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

#define CVN_DECLARE_COLOR(field, key, def, guarded) ChartColor field;
#define CVN_DECLARE_LINE_TYPE(field, key, def, guarded) qint32 field = 0;
#define CVN_DECLARE_FLAG(field, key, def, guarded) bool field = false;
    CVN_CHART_DISPLAY_COLORS(CVN_DECLARE_COLOR)
    CVN_CHART_DISPLAY_LINE_TYPES(CVN_DECLARE_LINE_TYPE)
    CVN_CHART_DISPLAY_FLAGS(CVN_DECLARE_FLAG)
#undef CVN_DECLARE_COLOR
#undef CVN_DECLARE_LINE_TYPE
#undef CVN_DECLARE_FLAG
};
CVN_REGISTER_ARCHIVED(ChartSettingsDisplay)
