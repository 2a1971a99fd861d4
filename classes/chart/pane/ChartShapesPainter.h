#pragma once
// The icons of the price pane: position, order and order-trigger icons with
// the link lines between the legs of one order, comment icons on their
// bars and alert icons, then the half-transparent copy an icon drag shows.
// It places each icon from its saved placement or its time and price and
// draws it on one drawing context a pass; the icons keep where they were
// drawn (the mouse finds them there). GUI thread; it reads the pane's data
// under the chart's lock.
//
//   ChartShapesPainter shapes(paneData);
//   shapes.draw(context, iconDrag, dragging);  // in paintEvent, after the series
#include <memory>
#include "platform/Types.h"

class AlertShapeObject;
class ChartContext;
class ChartOrderData;
class ChartPositionData;
class ChartViewData;
class OrderShapeObject;
class OrderTriggerShapeObject;
class PositionShapeObject;

class ChartShapesPainter
{
public:
    // What an icon drag shows: the dragged copies with their placements,
    // and the position or order the pointer rests over (its icons and
    // those of its legs are drawn raised).
    struct IconDrag
    {
        std::shared_ptr<AlertShapeObject> alert;
        std::shared_ptr<PositionShapeObject> positionShape;
        std::shared_ptr<ChartPositionData> positionData;
        std::shared_ptr<OrderShapeObject> orderShape;
        std::shared_ptr<ChartOrderData> orderData;
        std::shared_ptr<OrderTriggerShapeObject> triggerShape;
        std::shared_ptr<ChartOrderData> triggerData;
        OptionalText positionOverId, orderOverId, triggerOverId;
    };

    explicit ChartShapesPainter(std::shared_ptr<ChartViewData> data);

    // One pass over the plot (nothing on a technical pane or without bars);
    // `dragging`: the copies are drawn as a drag shows them.
    void draw(ChartContext &context, const IconDrag &drag, bool dragging) const;

private:
    // The bars the plot shows this pass.
    struct Shown
    {
        qsizetype newestBar = -1; // the first slot holding a bar; -1: none
        qsizetype oldestSlot = 0;
        double newestTime = 0;
        double oldestTime = 0;
        double defaultX = 0; // the x of an icon without a placement
    };
    Shown shown() const;
    double slotX(qsizetype slot) const;
    void drawPositions(ChartContext &context, const Shown &s, const IconDrag &drag, bool dragging) const;
    void drawOrders(ChartContext &context, const Shown &s, const IconDrag &drag) const;
    void drawTriggers(ChartContext &context, const Shown &s, const IconDrag &drag) const;
    void drawOrderCopies(ChartContext &context, const Shown &s, const IconDrag &drag, bool dragging) const;
    void drawLinkLines(ChartContext &context, const Shown &s) const;
    void drawComments(ChartContext &context, const Shown &s) const;
    void drawAlerts(ChartContext &context, const IconDrag &drag) const;

    std::shared_ptr<ChartViewData> d;
};
