/*
 * Draws the activation-price marker with the layers inherited from the order marker, but with the
 * trigger-rate settings in place of those of an order kind. It has its own drawTrigger entry
 * points, so one object can also be drawn as an ordinary order through the inherited draw.
 */
#include "chartmodel/drawn/OrderTriggerShapeObject.h"

#include "chartmodel/common/ChartContext.h"
#include "chartmodel/records/ChartSettingsDisplay.h"

void OrderTriggerShapeObject::drawTrigger(ChartContext &context, bool over, const ChartSettingsDisplay &settings)
{
    if (isPlaced())
        drawTrigger(context, xPos, yPos, xChart, wChart, over, settings);
}

void OrderTriggerShapeObject::drawTrigger(ChartContext &context, double x, double y, double xChartValue,
                                          double wChartValue, bool over, const ChartSettingsDisplay &settings)
{
    ChartContextStateSaver saver(context);
    const QColor lineColor = withAlpha(settings.lineTriggerRateColor);
    if (!isDisableHorizontalLine && settings.showLineTriggerRate) {
        context.setFillColor(lineColor);
        drawMarkerLine(context, y, xChartValue, wChartValue, lineColor, settings.triggerRateLineType);
    }
    if (!settings.showIconTriggerRate)
        return;
    // A missing layer ends the drawing, because the drag text is placed from the rect that a
    // complete icon sets.
    if (!drawTwoLayers(context, QStringLiteral("trigger"), over, settings.iconTriggerRateColor, x, y))
        return;
    if (textInfo)
        drawTextBesideIcon(context, *textInfo, QColor::fromRgbF(1, 0, 0, 1));
}

std::shared_ptr<ShapeObject> OrderTriggerShapeObject::copyWithZone() const
{
    // The inherited version would build a plain OrderShapeObject, which has no drawTrigger.
    auto copy = std::make_shared<OrderTriggerShapeObject>();
    copyOrderInto(*copy);
    return copy;
}
