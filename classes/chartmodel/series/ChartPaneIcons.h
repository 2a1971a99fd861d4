#pragma once
// The icons the price pane draws over its bars for the account's orders,
// positions, alerts and comments, and the placements of the order and
// position icons the user moved. Part of ChartViewData and guarded by its
// lock like the rest of it; only ChartViewData's icon operations
// (setOrderList, reset…/update…) write here.
#include <QList>
#include <memory>
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"

class AlertShapeObject;
class CommentShapeObject;
class OrderShapeObject;
class OrderTriggerShapeObject;
class PositionShapeObject;

struct ChartPaneIcons
{
    QList<std::shared_ptr<PositionShapeObject>> arrPositionShapeObject;
    QList<std::shared_ptr<OrderShapeObject>> arrOrderShapeObject;
    QList<std::shared_ptr<OrderTriggerShapeObject>> arrOrderTriggerShapeObject;
    QList<std::shared_ptr<CommentShapeObject>> arrCommentShapeObject;
    QList<std::shared_ptr<AlertShapeObject>> arrAlertShapeObject;
    ChartPositionData::List arrPositionData;
    ChartOrderData::List arrOrderData;
    ChartOrderData::List arrOrderTriggerData;
    // The saved placements are pruned of orders and positions gone once,
    // with the first lists that arrive.
    bool needResetPositionData = true;
    bool needResetOrderData = true;
};
