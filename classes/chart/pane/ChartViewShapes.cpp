// The icons of the price pane (drawn by ChartShapesPainter, dragged by
// ChartIconMouse): building them from the orders, positions, alerts and
// comments.
#include <cmath>
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "chartmodel/drawn/AlertShapeObject.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/bars/ChartTime.h"
#include "chart/pane/ChartView.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "chartmodel/drawn/OrderShapeObject.h"
#include "chartmodel/drawn/OrderTriggerShapeObject.h"
#include "chartmodel/drawn/PositionShapeObject.h"
#include "core/NumberText.h"
#include "platform/MainThread.h"
#include "chart/pane/LastSelectedChart.h"

// ---- Building the icons ------------------------------------------------------------

void ChartView::setOrderList(const ChartViewData::OrderList &orders, const ChartViewData::PositionList &positions,
                             bool needRedraw)
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    bool prune;
    {
        // The flags are read under the lock, which is released before pruning because
        // prunePlacementsOnce takes the same lock itself.
        platform::Locker lock(*d->synchronizedCandleArr);
        prune = d->icons().needResetPositionData || d->icons().needResetOrderData;
    }
    if (prune) {
        if (platform::isMainThread()) {
            prunePlacementsOnce(orders, positions);
        } else {
            // The view may be destroyed before the posted call runs, so it is reached through a
            // QPointer, and the lambda holds its own copies of the lists instead of the caller's
            // references.
            QPointer<ChartView> self(this);
            platform::runOnMain(this, [self, orders, positions] {
                if (self)
                    self->prunePlacementsOnce(orders, positions);
            });
        }
    }
    const bool marksChanged = d->setOrderList(orders, positions);
    // The prune flag alone is enough for a redraw, even when the marks did not change and the
    // pruning turns out to drop nothing.
    if (needRedraw && (prune || marksChanged)) {
        QPointer<ChartView> self(this);
        platform::runOnMain(this, [self] {
            if (self) {
                self->redraw();
            }
        });
    }
}

// Runs on the main thread, called directly or posted by setOrderList. It counts the placements
// before and after the resets and writes back to the shared lists only when a count differs.
void ChartView::prunePlacementsOnce(const ChartViewData::OrderList &orders,
                                    const ChartViewData::PositionList &positions)
{
    ChartPositionData::List positionPlacements;
    ChartOrderData::List orderPlacements, triggerPlacements;
    bool positionsPruned = false, ordersPruned = false;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        const qsizetype positionCount = d->icons().arrPositionData.size();
        // Orders and triggers are counted together: 3 orders and 2 triggers give 5, and if one
        // trigger goes the sum is 4, which marks the orders as pruned.
        const qsizetype orderCount = d->icons().arrOrderData.size() + d->icons().arrOrderTriggerData.size();
        d->resetPositionData(positions);
        d->resetOrderData(orders);
        positionsPruned = d->icons().arrPositionData.size() != positionCount;
        ordersPruned = d->icons().arrOrderData.size() + d->icons().arrOrderTriggerData.size() != orderCount;
        // Copies are taken under the lock so that the shared lists can be written after it is
        // released.
        positionPlacements = d->icons().arrPositionData;
        orderPlacements = d->icons().arrOrderData;
        triggerPlacements = d->icons().arrOrderTriggerData;
    }
    // The lists are the shared ones: the pruned entries leave every chart.
    if (positionsPruned)
        ChartPositionData::setPositionData(positionPlacements);
    // The sum does not tell which of the two lists changed, so both are written.
    if (ordersPruned) {
        ChartOrderData::setOrderTriggerData(triggerPlacements);
        ChartOrderData::setOrderData(orderPlacements);
    }
}

void ChartView::updateOrderData()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    d->updateOrderData();
    // Called directly, not posted as in setOrderList, so this method belongs on the main thread.
    redraw();
}

void ChartView::updatePositionData()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    d->updatePositionData();
    redraw();
}

void ChartView::updateAlertShapes()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    // The shapes are rebuilt first, so the redraw finds the new ones.
    d->updateAlertShapes();
    redraw();
}

void ChartView::updateCommentShapes()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    d->updateCommentShapes();
    redraw();
}
