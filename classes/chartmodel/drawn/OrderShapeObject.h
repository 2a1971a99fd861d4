#pragma once
// The marker of one leg of a pending order: a two-layer icon (the lower
// layer tinted with the colour of the order's kind) on the order's price
// line, with the order quantity. Opening and settlement orders, each plain or
// still waiting for its activation price, are the four kinds.
#include "WebService/dto/OrderSearchDtos.h"
#include "chartmodel/drawn/ShapeObject.h"

class PositionShapeObject;

class OrderShapeObject : public ShapeObject
{
public:
    using ShapeObject::draw;
    void draw(ChartContext &context, double x, double y, double xChart, double wChart, bool over,
              const ChartSettingsDisplay &displaySettings) override;
    void draw(ChartContext &context, bool over) override;
    // A fresh marker with a copy of the order, the same openType and the
    // same linked leg; no textInfo and no position.
    std::shared_ptr<ShapeObject> copyWithZone() const override;
    // Also the link line drawn and the text beside the icon.
    void takePaneStateOf(const OrderShapeObject &other)
    {
        ShapeObject::takePaneStateOf(other);
        lineLinkDrawed = other.lineLinkDrawed;
        textInfo = other.textInfo;
    }

    // The vertical line joining the two legs of one order, in the context's
    // current width and dash, at full opacity, without antialiasing.
    static void drawLinkLine(ChartContext &context, double x, double yMin, double yMax, bool openType,
                             const ChartSettingsDisplay &displaySettings);

    // A plain order: its activation time is there and not empty, or its
    // activation price is the empty text. Otherwise it waits for its
    // activation price.
    static bool isPlainOrder(const OrderSearchDtos &order);
    // "bid" when buySellType is 2, else "ask".
    static QString sideName(const OrderSearchDtos *order);

    // Non-zero: an order that opens a position; zero: a settlement order.
    signed char openType = 0;
    // The link line to the other leg was drawn in this pass.
    signed char lineLinkDrawed = 0;
    std::shared_ptr<OrderSearchDtos> orderData;
    // The marker of the other leg with the same openType (not owned).
    std::weak_ptr<OrderShapeObject> linkObject;
    // The position marker this settlement order belongs to (not owned).
    std::weak_ptr<PositionShapeObject> relateObject;
    // Shown beside the icon while the marker is dragged: the new price.
    OptionalText textInfo;

protected:
    // Layer a tinted, layer b over it, both centred at (x, y) with the
    // marker's alpha; rect becomes layer b's. False when an image is missing.
    bool drawTwoLayers(ChartContext &context, const QString &stem, bool over, const OptionalColor &tint, double x,
                       double y);
    void copyOrderInto(OrderShapeObject &copy) const;
};
