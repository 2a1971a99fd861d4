#pragma once
// The icons and horizontal lines with which the price pane marks the user's
// positions, pending new and settlement orders, orders waiting for their
// activation price, trigger rates and the average contract prices of the
// buy and the sell positions. One set of fixed defaults serves both
// backgrounds; the icons have no line style, only the lines do.
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsDisplay : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingsDisplay)
public:
    static const ChartRecordLayout<ChartSettingsDisplay> &layout();

    // Empty: colours empty, flags off, line types 0 (decoding starts here).
    ChartSettingsDisplay() = default;
    // Every field at its fixed default.
    static std::shared_ptr<ChartSettingsDisplay> init();

    // A copy with every field (colours are values, shared as they stand).
    std::shared_ptr<ChartSettingsDisplay> copyWithZone() const { return std::make_shared<ChartSettingsDisplay>(*this); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // The keys of the average contract price lines came later: archives
    // without them show both lines, solid and thin, in their default
    // colours; every other absent key reads off, 0 or black.
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    OptionalColor iconPositionColor;
    OptionalColor iconOpenOrderColor;
    OptionalColor iconOpenOrderTriggerColor;
    OptionalColor iconCloseOrderColor;
    OptionalColor iconCloseOrderTriggerColor;
    OptionalColor iconTriggerRateColor;
    OptionalColor linePositionColor;
    OptionalColor lineOpenOrderColor;
    OptionalColor lineOpenOrderTriggerColor;
    OptionalColor lineCloseOrderColor;
    OptionalColor lineCloseOrderTriggerColor;
    OptionalColor lineTriggerRateColor;
    OptionalColor lineBuyAverageContractPriceColor;
    OptionalColor lineSellAverageContractPriceColor;
    qint32 positionLineType = 0;
    qint32 openOrderLineType = 0;
    qint32 openOrderTriggerLineType = 0;
    qint32 closeOrderLineType = 0;
    qint32 closeOrderTriggerLineType = 0;
    qint32 triggerRateLineType = 0;
    qint32 buyAverageContractPriceLineType = 0;
    qint32 sellAverageContractPriceLineType = 0;
    bool showIconPosition = false;
    bool showIconOpenOrder = false;
    bool showIconOpenOrderTrigger = false;
    bool showIconCloseOrder = false;
    bool showIconCloseOrderTrigger = false;
    bool showIconTriggerRate = false;
    bool showLinePosition = false;
    bool showLineOpenOrder = false;
    bool showLineOpenOrderTrigger = false;
    bool showLineCloseOrder = false;
    bool showLineCloseOrderTrigger = false;
    bool showLineTriggerRate = false;
    bool showLineBuyAverageContractPrice = false;
    bool showLineSellAverageContractPrice = false;
};
CVN_REGISTER_ARCHIVED(ChartSettingsDisplay)
