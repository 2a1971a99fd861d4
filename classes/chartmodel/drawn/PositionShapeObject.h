#pragma once
// The marker of an open position: a tag tinted with the position colour on
// the position's price line, with the quantity that can still be settled.
#include <QList>
#include "WebService/dto/PositionSearchDtos.h"
#include "chartmodel/drawn/ShapeObject.h"

class OrderShapeObject;

class PositionShapeObject : public ShapeObject
{
public:
    using ShapeObject::draw;
    void draw(ChartContext &context, double x, double y, double xChart, double wChart, bool over,
              const ChartSettingsDisplay &displaySettings) override;
    void draw(ChartContext &context, bool over) override;
    // A fresh marker with a copy of the position.
    std::shared_ptr<ShapeObject> copyWithZone() const override;

    std::shared_ptr<PositionSearchDtos> posData;
    // The settlement-order markers of this position (not owned).
    QList<std::weak_ptr<OrderShapeObject>> relateObjects;

    // The image: "bid" for side 2, "ask" for any other side; "_select" while over.
    static QString imageName(const OptionalText &side, bool over);
};
