#pragma once
// The marker of a pending trigger order's activation price: a two-layer
// icon tinted with the trigger-rate colour on the trigger-rate line.
#include "chartmodel/drawn/OrderShapeObject.h"

class OrderTriggerShapeObject : public OrderShapeObject
{
public:
    using OrderShapeObject::draw;
    // At the stored placement; nothing while unplaced.
    void drawTrigger(ChartContext &context, bool over, const ChartSettingsDisplay &displaySettings);
    void drawTrigger(ChartContext &context, double x, double y, double xChart, double wChart, bool over,
                     const ChartSettingsDisplay &displaySettings);
    std::shared_ptr<ShapeObject> copyWithZone() const override;
};
