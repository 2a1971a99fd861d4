// The shape pass of the price pane: position, order and order-trigger icons
// with their drag previews and link lines, then comment and alert icons;
// and the rules of dragging an order icon.
#include <QPainter>
#include <cmath>
#include <utility>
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

namespace {

QString text(const OptionalText &t)
{
    return t.value_or(QString());
}
double number(const OptionalText &t)
{
    return text(t).toDouble();
}
bool same(const OptionalText &a, const OptionalText &b)
{
    return a && b && *a == *b;
}

bool isTimeSpecified(int orderType)
{
    return orderType == 10 || orderType == 11 || orderType == 12;
}
bool isOcoLeg(int subId)
{
    return subId == 11 || subId == 12 || subId == 14 || subId == 15;
}

} // namespace

void ChartView::drawShapeObjectWithContext(ChartContext &context, bool over)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    const qsizetype oldestSlot = qsizetype(v.unitStart) + v.unitCount - 1;
    if (v.chartView != ChartViewData::PricePane || v.hChart <= 0 || v.candleArr.isEmpty() || oldestSlot < 0
        || oldestSlot >= v.candleArr.size() || v.validDataCount <= 0 || !v.displaySettings || !v.mainDisplaySettings)
        return;
    const ChartSettingDisplayDlg &show = *v.displaySettings;
    const ChartSettingsDisplay &display = *v.mainDisplaySettings;
    QPainter &painter = context.painter();
    painter.save();
    painter.setClipRect(context.toDevice(QRectF(v.xChart, v.yChart, v.wChart, v.hChart)), Qt::IntersectClip);
    ChartContextStateSaver saver(context);

    qsizetype startIndex = -1;
    for (qsizetype i = v.unitStart; i <= oldestSlot; ++i) {
        if (v.isBar(i)) {
            startIndex = i;
            break;
        }
    }
    const double newestShown = startIndex >= 0 ? std::as_const(v.candleArr)[startIndex]->dateMax : 0;
    const double oldestShown = v.isBar(oldestSlot)
        ? std::as_const(v.candleArr)[oldestSlot]->date
        : (startIndex >= 0 ? std::as_const(v.candleArr)[startIndex]->date : 0);
    const double defaultX = v.xChart + v.wChart - 16;
    const auto yOf = [&](const OptionalText &price) { return v.yOfValue(number(price)); };
    const auto slotX = [&](qsizetype i) {
        return v.xChart + (v.unitStart + v.unitCount - double(i) - 0.5) * v.unitWidth;
    };

    // Positions.
    if (show.displayPosition) {
        for (const auto &shape : v.arrPositionShapeObject) {
            shape->rect = QRectF();
            shape->overState =
                shape->posData && m_positionMovedOverId && same(shape->posData->positionId, m_positionMovedOverId);
            double x = ChartViewData::kNaN, y = ChartViewData::kNaN;
            const auto placement = v.getPositionDataForPositionShapeObject(*shape);
            const double price = shape->posData ? number(shape->posData->execPrice) : ChartViewData::kNaN;
            if (placement && placement->ratioX != -1) {
                x = ChartOrderData::markerX(placement->ratioX, v.xChart, v.wChart);
                y = v.yOfValue(price);
            } else if (price >= v.min && price <= v.max && startIndex >= 0) {
                const std::optional<ChartTime> when = chartTimeFromServerText(shape->posData->execDateTime);
                if (when) {
                    if (*when < oldestShown) {
                        x = v.xChart + 16;
                    } else if (*when > newestShown) {
                        x = defaultX;
                    } else {
                        for (qsizetype i = startIndex; i <= oldestSlot; ++i) {
                            if (!v.isBar(i))
                                continue;
                            const CandleData &bar = *std::as_const(v.candleArr)[i];
                            if (bar.date <= *when && *when <= bar.dateMax) {
                                x = slotX(i);
                                break;
                            }
                        }
                    }
                    if (!std::isnan(x))
                        y = v.yOfValue(price);
                }
            }
            shape->setInfoWithX(x, y, v.xChart, v.wChart);
            shape->draw(context, display);
        }
        if (m_copyPositionShape && m_copyPositionData && m_copyPositionShape->posData)
            m_copyPositionShape->draw(context, ChartOrderData::markerX(m_copyPositionData->ratioX, v.xChart, v.wChart),
                                      yOf(m_copyPositionShape->posData->execPrice), v.xChart, v.wChart, over, display);
    }

    const bool orders = show.displayOpenOrder || show.displayCloseOrder;
    const auto kindShown = [&](const OrderShapeObject &shape) {
        return (show.displayOpenOrder && shape.openType) || (show.displayCloseOrder && !shape.openType);
    };
    if (orders) {
        for (const auto &shape : v.arrOrderShapeObject) {
            if (!shape->orderData || text(shape->orderData->orderPrice).isEmpty())
                continue;
            shape->rect = QRectF();
            const OrderSearchDtos &order = *shape->orderData;
            if (!shape->openType && m_positionMovedOverId && same(order.positionId, m_positionMovedOverId)) {
                shape->overState = true;
            } else if (m_orderMovedOverId && same(order.orderId, m_orderMovedOverId)) {
                shape->overState = true;
                if (auto related = shape->relateObject.lock())
                    related->overState = true;
            } else if (m_orderTriggerMovedOverId) {
                shape->overState = same(order.orderId, m_orderTriggerMovedOverId);
            } else {
                shape->overState = false;
            }
            double x = ChartViewData::kNaN, y = ChartViewData::kNaN;
            if (kindShown(*shape)) {
                const auto placement = v.getOrderDataForOrderShapeObject(*shape);
                x = placement && placement->ratioX != -1
                    ? ChartOrderData::markerX(placement->ratioX, v.xChart, v.wChart)
                    : defaultX;
                y = yOf(order.orderPrice);
            }
            shape->setInfoWithX(x, y, v.xChart, v.wChart);
            if (auto related = shape->relateObject.lock(); related && related->overState)
                related->draw(context, display);
            shape->draw(context, display);
        }
        for (const auto &shape : v.arrOrderTriggerShapeObject) {
            if (!shape->orderData)
                continue;
            const OrderSearchDtos &order = *shape->orderData;
            const int type = leadingInt(order.orderType);
            if (type == 17 || type == 18)
                continue;
            shape->rect = QRectF();
            if (m_positionMovedOverId && same(order.positionId, m_positionMovedOverId))
                shape->overState = true;
            else if (m_orderTriggerMovedOverId && same(order.orderId, m_orderTriggerMovedOverId))
                shape->overState = true;
            else if (m_orderMovedOverId)
                shape->overState = same(order.orderId, m_orderMovedOverId);
            else
                shape->overState = false;
            double x = ChartViewData::kNaN, y = ChartViewData::kNaN;
            if (kindShown(*shape)) {
                const auto placement = v.getOrderDataForOrderTriggerShapeObject(*shape);
                x = placement && placement->ratioX != -1
                    ? ChartOrderData::markerX(placement->ratioX, v.xChart, v.wChart)
                    : defaultX;
                y = yOf(order.activatePrice);
            }
            shape->setInfoWithX(x, y, v.xChart, v.wChart);
            shape->drawTrigger(context, shape->overState, display);
        }
        if (m_copyOrderShape && m_copyOrderShape->orderData) {
            const double x = m_copyOrderData && m_copyOrderData->ratioX != -1
                ? ChartOrderData::markerX(m_copyOrderData->ratioX, v.xChart, v.wChart)
                : defaultX;
            m_copyOrderShape->draw(context, x, yOf(m_copyOrderShape->orderData->orderPrice), v.xChart, v.wChart, over,
                                   display);
        }
        if (m_copyOrderTriggerShape && m_copyOrderTriggerShape->orderData) {
            const int type = leadingInt(m_copyOrderTriggerShape->orderData->orderType);
            if (type != 17 && type != 18) {
                const double x = m_copyOrderTriggerData && m_copyOrderTriggerData->ratioX != -1
                    ? ChartOrderData::markerX(m_copyOrderTriggerData->ratioX, v.xChart, v.wChart)
                    : defaultX;
                m_copyOrderTriggerShape->drawTrigger(context, x, yOf(m_copyOrderTriggerShape->orderData->activatePrice),
                                                     v.xChart, v.wChart, over, display);
            }
        }
        // Link lines of the legs of one order, at the default x.
        for (qsizetype i = v.arrOrderShapeObject.size() - 1; i >= 0; --i) {
            const auto &shape = v.arrOrderShapeObject[i];
            if (!shape->orderData || text(shape->orderData->orderPrice).isEmpty())
                continue;
            const auto partner = shape->linkObject.lock();
            if (!partner || !partner->orderData || (partner->openType != 0) != (shape->openType != 0))
                continue;
            shape->lineLinkDrawed = 1;
            partner->lineLinkDrawed = 1;
            const double y1 = yOf(shape->orderData->orderPrice);
            const double y2 = yOf(partner->orderData->orderPrice);
            if ((shape->openType && show.displayOpenOrder && display.showLineOpenOrder)
                || (!shape->openType && show.displayCloseOrder && display.showLineCloseOrder))
                OrderShapeObject::drawLinkLine(context, defaultX, std::min(y1, y2), std::max(y1, y2),
                                               shape->openType != 0, display);
        }
    }

    // Comments: on the bar whose span holds the comment's time.
    if (show.displayComment) {
        for (const auto &shape : v.arrCommentShapeObject)
            shape->rect = QRectF();
        QList<std::shared_ptr<CommentShapeObject>> placed(v.arrCommentShapeObject.size());
        if (startIndex >= 0) {
            for (qsizetype i = oldestSlot; i >= startIndex; --i) {
                if (!v.isBar(i))
                    continue;
                const CandleData &bar = *std::as_const(v.candleArr)[i];
                for (qsizetype k = 0; k < v.arrCommentShapeObject.size(); ++k) {
                    const auto &shape = v.arrCommentShapeObject[k];
                    if (!shape->commentData || text(shape->commentData->code) != v.code || !shape->commentData->date)
                        continue;
                    const double when = chartTimeFromDateTime(*shape->commentData->date);
                    if (when >= bar.date && when < bar.dateMax) {
                        shape->setInfoWithX(slotX(i), v.yOfValue(bar.low), v.xChart, v.wChart);
                        placed[k] = shape;
                    }
                }
            }
        }
        for (const auto &shape : placed)
            if (shape)
                shape->draw(context, shape->getXPos(), shape->getYPos(), shape->getXChart(), shape->getWChart());
    }

    // Alerts.
    if (show.displayAlert) {
        for (const auto &shape : v.arrAlertShapeObject) {
            if (!shape->alertData)
                continue;
            const ChartAlertData &alert = *shape->alertData;
            if (alert.alertVal < v.min || alert.alertVal > v.max || !alert.isValid)
                continue;
            shape->draw(context, ChartOrderData::markerX(alert.ratioX == -1 ? 1 : alert.ratioX, v.xChart, v.wChart),
                        v.yOfValue(alert.alertVal), v.xChart, v.wChart);
        }
        if (m_copyAlertObject && m_copyAlertObject->alertData) {
            const ChartAlertData &alert = *m_copyAlertObject->alertData;
            m_copyAlertObject->draw(context,
                                    ChartOrderData::markerX(alert.ratioX == -1 ? 1 : alert.ratioX, v.xChart, v.wChart),
                                    v.yOfValue(alert.alertVal), v.xChart, v.wChart);
        }
    }
    painter.restore();
}

// ---- Building the icons ------------------------------------------------------------

void ChartView::setOrderList(const ChartViewData::OrderList &orders, const ChartViewData::PositionList &positions,
                             bool needRedraw)
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    bool prune;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        prune = d->needResetPositionData || d->needResetOrderData;
    }
    if (prune) {
        if (platform::isMainThread()) {
            prunePlacementsOnce(orders, positions);
        } else {
            QPointer<ChartView> self(this);
            platform::runOnMain(this, [self, orders, positions] {
                if (self)
                    self->prunePlacementsOnce(orders, positions);
            });
        }
    }
    d->setOrderList(orders, positions);
    if (needRedraw) {
        QPointer<ChartView> self(this);
        platform::runOnMain(this, [self] {
            if (self) {
                self->drawShapeObjLayer(self->m_isMouseDragged);
                self->redraw();
            }
        });
    }
}

void ChartView::prunePlacementsOnce(const ChartViewData::OrderList &orders,
                                    const ChartViewData::PositionList &positions)
{
    ChartPositionData::List positionPlacements;
    ChartOrderData::List orderPlacements, triggerPlacements;
    bool positionsPruned = false, ordersPruned = false;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        const qsizetype positionCount = d->arrPositionData.size();
        const qsizetype orderCount = d->arrOrderData.size() + d->arrOrderTriggerData.size();
        d->resetPositionData(positions);
        d->resetOrderData(orders);
        positionsPruned = d->arrPositionData.size() != positionCount;
        ordersPruned = d->arrOrderData.size() + d->arrOrderTriggerData.size() != orderCount;
        positionPlacements = d->arrPositionData;
        orderPlacements = d->arrOrderData;
        triggerPlacements = d->arrOrderTriggerData;
    }
    // The lists are the shared ones: the pruned entries leave every chart.
    if (positionsPruned)
        ChartPositionData::setPositionData(positionPlacements);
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
    drawShapeObjLayer(m_isMouseDragged);
    redraw();
}

void ChartView::updatePositionData()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    d->updatePositionData();
    drawShapeObjLayer(m_isMouseDragged);
    redraw();
}

void ChartView::updateAlertShapes()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    d->updateAlertShapes();
    drawShapeObjLayer(m_isMouseDragged);
    redraw();
}

void ChartView::updateCommentShapes()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    d->updateCommentShapes();
    drawShapeObjLayer(m_isMouseDragged);
    redraw();
}

void ChartView::removeAlertShapes(const std::shared_ptr<AlertShapeObject> &shape)
{
    if (!shape || !shape->alertData)
        return;
    shape->alertData->isValid = false;
    ChartAlertData::List alerts = ChartAlertData::getDataAlert();
    for (const auto &alert : alerts) {
        if (alert && alert->code == shape->alertData->code && alert->alertVal == shape->alertData->alertVal
            && alert->bid == shape->alertData->bid && alert->ask == shape->alertData->ask) {
            alert->isValid = false;
            break;
        }
    }
    ChartAlertData::setDataAlertWithoutRefresh(alerts);
}

// ---- Drag rules ----------------------------------------------------------------------

int ChartView::getMoveChangeState() const
{
    if (m_moveChangeState != 1)
        return 1;
    const double dx = m_endMoveChangeX - m_startMoveChangeX;
    const double dy = m_startMoveChangeY - m_endMoveChangeY;
    const double angle = std::acos(std::abs(dx) / std::sqrt(dx * dx + dy * dy));
    if (std::isnan(angle))
        return 2;
    return angle > M_PI / 4 ? 3 : 2;
}

int ChartView::getMoveChangeState(const OrderSearchDtos &order) const
{
    const int state = getMoveChangeState();
    if (state != 3)
        return state;
    // An order without a change window moves along the time axis only.
    if (m_delegate && !m_delegate->canChangeOrder(order))
        return 1;
    platform::Locker lock(*d->synchronizedCandleArr);
    for (const auto &shape : d->arrOrderShapeObject) {
        if (!shape->orderData || text(shape->orderData->orderId) != text(order.orderId))
            continue;
        const OrderSearchDtos &leg = *shape->orderData;
        const int type = leadingInt(leg.orderType);
        const int div = leadingInt(leg.orderDiv);
        const int sub = leadingInt(leg.orderSubId);
        if (type == 18 || (div == 1 && type == 16) || (isTimeSpecified(type) && div == 3)
            || (isTimeSpecified(type) && isOcoLeg(sub)))
            return 1;
    }
    return 3;
}

bool ChartView::canOrderChartIconChangeOrder(const OrderSearchDtos &order) const
{
    if (leadingInt(order.orderDiv) == 1 && leadingInt(order.orderType) == 16)
        return false;
    platform::Locker lock(*d->synchronizedCandleArr);
    for (const auto &shape : d->arrOrderShapeObject) {
        if (!shape->orderData || text(shape->orderData->orderId) != text(order.orderId))
            continue;
        const OrderSearchDtos &leg = *shape->orderData;
        const int type = leadingInt(leg.orderType);
        if (type == 18 || (isTimeSpecified(type) && leadingInt(leg.orderDiv) == 3)
            || (isTimeSpecified(type) && isOcoLeg(leadingInt(leg.orderSubId))))
            return false;
    }
    return true;
}

bool ChartView::isPrimaryChartCurrentIsSelected() const
{
    return d->chartView == ChartViewData::PricePane && LastSelectedChart::primaryChart() == this;
}
