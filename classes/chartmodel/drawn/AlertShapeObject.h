#pragma once
// The marker of a price alert: a bell on a dashed line at the alert rate.
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ShapeObject.h"

class AlertShapeObject : public ShapeObject
{
public:
    using ShapeObject::draw;
    void draw(ChartContext &context, double x, double y, double xChart, double wChart) override;
    // A fresh marker with a copy of the alert.
    std::shared_ptr<ShapeObject> copyWithZone() const override;

    std::shared_ptr<ChartAlertData> alertData;
    // Shown beside the bell while it is dragged: the new alert price.
    OptionalText textInfo;
};
