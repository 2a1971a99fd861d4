/*
 * Turns mouse input on a chart's order, trigger, alert, position and comment icons into previews
 * and finished moves. pick() stores the kind, list index and press point; the first drag() steps
 * then settle whether the gesture runs along time or across price, and later ones rebuild a
 * half-transparent copy in m_drag. release() commits that copy: a time move saves a placement
 * ratio, a price move goes to m_owner or into the alert list. Comments have no preview and are
 * edited in place. The chart's lock must be re-entrant, since release() holds it while selected()
 * takes it again.
 */
#include "chart/pane/ChartIconMouse.h"
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/drawn/AlertShapeObject.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "chartmodel/drawn/OrderShapeObject.h"
#include "chartmodel/drawn/OrderTriggerShapeObject.h"
#include "chartmodel/drawn/PositionShapeObject.h"
#include "chartmodel/drawn/ShapeHitTest.h"
#include "chartmodel/records/ChartTexts.h"
#include "chartmodel/series/ChartViewData.h"
#include "core/NumberText.h"

namespace {

// Turns a missing text into an empty one, so callers can trim, compare or convert it without
// testing for a value first.
QString text(const OptionalText &t)
{
    return t.value_or(QString());
}

// A flag sent as text: true for a leading Y, y, T, t or digit 1 to 9.
bool textBoolValue(const OptionalText &t)
{
    const QString s = text(t).trimmed();
    // Missing or blank text counts as false, and leaving here keeps at(0) from being called on an
    // empty string. So " yes" and "1" give true, "0" and "N" give false.
    if (s.isEmpty())
        return false;
    const QChar c = s.at(0);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

// These types count as fixed only in combination: with order div 3, or with a sub id that
// isOcoLeg() accepts. isFixedLeg() and dragTrigger() both apply that pairing.
bool isTimeSpecified(int orderType)
{
    return orderType == 10 || orderType == 11 || orderType == 12;
}
bool isOcoLeg(int subId)
{
    return subId == 11 || subId == 12 || subId == 14 || subId == 15;
}
// A leg whose price the chart never changes.
bool isFixedLeg(const OrderSearchDtos &leg)
{
    // Type 18 is fixed whatever its other fields say. Type 10 is fixed with div 3, or with sub id
    // 11 under another div, but type 10 with div 1 and sub id 13 can still change its price.
    const int type = leadingInt(leg.orderType);
    return type == 18 || (isTimeSpecified(type) && leadingInt(leg.orderDiv) == 3)
        || (isTimeSpecified(type) && isOcoLeg(leadingInt(leg.orderSubId)));
}

// The picked icon of a list (read under the chart's lock), null where the
// pick is of another kind.
template <class Shape>
std::shared_ptr<Shape> selected(const ChartViewData &d, const QList<std::shared_ptr<Shape>> &shapes, int kind,
                                int wanted, int id)
{
    // The index was stored at the press and the list may be shorter by now, hence the range check
    // under the lock. The returned shared pointer keeps the shape alive after the lock is
    // released.
    platform::Locker lock(*d.synchronizedCandleArr);
    return kind == wanted && id >= 0 && id < shapes.size() ? shapes[id] : nullptr;
}

} // namespace

// The pane is held by reference, so it has to outlive this object; the chart data is shared.
ChartIconMouse::ChartIconMouse(std::shared_ptr<ChartViewData> data, QWidget &pane)
    : m_data(std::move(data)),
      m_pane(pane)
{
}

void ChartIconMouse::redraw()
{
    // update() only schedules a repaint, so callers may use it while they hold the chart's lock:
    // the painting happens later, from the event loop.
    m_pane.update();
}

int ChartIconMouse::decimalDigit() const
{
    platform::Locker lock(*m_data->synchronizedCandleArr);
    return m_data->view().decimalDigit;
}

// ---- Press ---------------------------------------------------------------------------

void ChartIconMouse::forgetPick()
{
    // An index of -1 makes selected() return null and keeps drag() from moving a comment. pick()
    // writes only what it hits, so the values of an earlier press stay until they are cleared
    // here.
    m_selectedObjectId = -1;
    m_selectedShapeObject = None;
    m_selectedCommentId = -1;
    m_distanceMouseXAndCommentPoint = 0;
}

// Starts a new gesture: the axis is open again and p becomes the origin from which
// getMoveChangeState() measures. The list index is left to the caller, because an icon may be
// picked without being draggable.
void ChartIconMouse::picked(Kind kind, const QPointF &p)
{
    m_moveChangeState = Undecided;
    m_startMoveChangeX = p.x();
    m_startMoveChangeY = p.y();
    m_selectedShapeObject = kind;
}

// The kinds are tried in turn and a later hit overwrites an earlier one, so where icons overlap a
// position wins over an alert, and an alert over an order or trigger. A comment is stored in its
// own field and can be picked together with one of the others.
void ChartIconMouse::pick(const QPointF &p)
{
    const ChartViewData &d = *data();
    platform::Locker lock(*d.synchronizedCandleArr);
    const auto display = d.view().displaySettings;
    if (!display)
        return;
    if (display->displayOpenOrder || display->displayCloseOrder) {
        const int i = topmostShapeAt(d.icons().arrOrderShapeObject, p.x(), p.y());
        // Opening and closing orders are switched on and off separately. A hit on an order whose
        // kind is off counts as a miss, and the triggers are tried instead.
        const auto shown = [&](const OrderShapeObject &shape) {
            return (shape.openType && display->displayOpenOrder) || (!shape.openType && display->displayCloseOrder);
        };
        if (i >= 0 && shown(*d.icons().arrOrderShapeObject[i])) {
            picked(Order, p);
            // Without the correctable flag the order is picked as a kind, but no index is stored
            // for it, so the pick alone gives the drag nothing to move.
            if (d.icons().arrOrderShapeObject[i]->orderData
                && textBoolValue(d.icons().arrOrderShapeObject[i]->orderData->correctableFlag)) {
                m_selectedObjectId = i;
                // The press height is the zero point for priceChangedBy(); each kind that can be
                // dragged across price stores it along with its index.
                m_selectedY = p.y();
            }
        } else {
            const int t = topmostShapeAt(d.icons().arrOrderTriggerShapeObject, p.x(), p.y());
            if (t >= 0) {
                picked(Trigger, p);
                if (d.icons().arrOrderTriggerShapeObject[t]->orderData
                    && textBoolValue(d.icons().arrOrderTriggerShapeObject[t]->orderData->correctableFlag)) {
                    m_selectedObjectId = t;
                    m_selectedY = p.y();
                }
            }
        }
    }
    if (display->displayAlert) {
        const int i = topmostShapeAt(d.icons().arrAlertShapeObject, p.x(), p.y());
        if (i >= 0) {
            picked(Alert, p);
            m_selectedObjectId = i;
            m_selectedY = p.y();
        }
    }
    if (display->displayComment) {
        const int i = topmostShapeAt(d.icons().arrCommentShapeObject, p.x(), p.y());
        if (i >= 0) {
            m_selectedCommentId = i;
            // Keeps the signed distance from the comment to the press: a press at x 105 on a
            // comment at x 100 stores 5.
            m_distanceMouseXAndCommentPoint = p.x() - d.icons().arrCommentShapeObject[i]->getXPos();
        }
    }
    if (display->displayPosition) {
        const int i = topmostShapeAt(d.icons().arrPositionShapeObject, p.x(), p.y());
        if (i >= 0) {
            picked(Position, p);
            // No press height is stored here, because a position is dragged along time only and
            // its price is never recalculated.
            m_selectedObjectId = i;
        }
    }
}

// ---- Hover ---------------------------------------------------------------------------

void ChartIconMouse::hover(double x, double y)
{
    // All three ids are cleared first and each hit returns at once, so at most one is set
    // afterwards. Positions are tested before orders and orders before triggers.
    m_drag.positionOverId.reset();
    m_drag.orderOverId.reset();
    m_drag.triggerOverId.reset();
    const ChartViewData &d = *data();
    platform::Locker lock(*d.synchronizedCandleArr);
    // Walks from the end, so of overlapping shapes the later one in the list wins. A shape without
    // its record is passed over and the search goes on beneath it.
    for (qsizetype i = d.icons().arrPositionShapeObject.size() - 1; i >= 0; --i) {
        const auto &shape = d.icons().arrPositionShapeObject[i];
        if (shape->contain(x, y) && shape->posData) {
            m_drag.positionOverId = shape->posData->positionId;
            return;
        }
    }
    for (qsizetype i = d.icons().arrOrderShapeObject.size() - 1; i >= 0; --i) {
        const auto &shape = d.icons().arrOrderShapeObject[i];
        if (shape->contain(x, y) && shape->orderData) {
            m_drag.orderOverId = shape->orderData->orderId;
            return;
        }
    }
    for (qsizetype i = d.icons().arrOrderTriggerShapeObject.size() - 1; i >= 0; --i) {
        const auto &shape = d.icons().arrOrderTriggerShapeObject[i];
        if (shape->contain(x, y) && shape->orderData) {
            m_drag.triggerOverId = shape->orderData->orderId;
            return;
        }
    }
}

// ---- Drag ----------------------------------------------------------------------------

double ChartIconMouse::placementRatio(double x) const
{
    double left, right;
    {
        platform::Locker lock(*m_data->synchronizedCandleArr);
        // The usable span leaves 16 units free at each side. With xChart 0 and wChart 432 it runs
        // from 16 to 416, so x 116 gives 100 / 400 = 0.25, and anything left of 16 gives 0.
        left = m_data->view().xChart + 16;
        right = m_data->view().xChart + m_data->view().wChart - 16;
    }
    // A chart 32 units wide or narrower has no span left. Returning 0 avoids a division by zero
    // and a clamp with its bounds reversed, which std::clamp does not allow.
    if (!(right > left))
        return 0;
    return (std::clamp(x, left, right) - left) / (right - left);
}

QString ChartIconMouse::priceChangedBy(const OptionalText &price, double pointerY) const
{
    const ChartViewData &d = *data();
    platform::Locker lock(*d.synchronizedCandleArr);
    // Converts the whole distance since the press into a price difference; the sign of the scale
    // decides which way is up. With scale -100, a press at y 200 and the pointer at y 150, delta
    // is 0.5, so 110.25 becomes 110.75. A missing price counts as 0.
    const double delta = (pointerY - m_selectedY) / d.view().scale;
    const double value = ChartUtils::round(text(price).toDouble() + delta, d.view().decimalDigit);
    return charttexts::fixed(value, d.view().decimalDigit);
}

int ChartIconMouse::getMoveChangeState() const
{
    // Answers only while the axis is still open. Asked again after that, it returns Undecided and
    // not the axis already chosen; the settled value is in m_moveChangeState.
    if (m_moveChangeState != Undecided)
        return Undecided;
    const double dx = m_endMoveChangeX - m_startMoveChangeX;
    const double dy = m_startMoveChangeY - m_endMoveChangeY;
    // The angle from the time axis, between 0 and 90 degrees whatever the direction. A move of 30
    // across and 40 up gives acos(0.6), about 53 degrees, so AcrossPrice; 40 across and 30 up
    // gives about 37 degrees, so AlongTime.
    const double angle = std::acos(std::abs(dx) / std::sqrt(dx * dx + dy * dy));
    // A pointer that has not left the press point gives 0 / 0, which is NaN, and is settled as a
    // move along time.
    if (std::isnan(angle))
        return AlongTime;
    return angle > M_PI / 4 ? AcrossPrice : AlongTime;
}

int ChartIconMouse::getMoveChangeState(const OrderSearchDtos &order) const
{
    const int state = getMoveChangeState();
    if (state != AcrossPrice)
        return state;
    // An order without a change window moves along the time axis only.
    if (m_owner && !m_owner->canChangeOrder(order))
        return Undecided;
    const ChartViewData &d = *data();
    platform::Locker lock(*d.synchronizedCandleArr);
    // Every shown leg with the same order id is examined, not just the grabbed one, so a single
    // fixed leg blocks the price move for the whole order.
    for (const auto &shape : d.icons().arrOrderShapeObject) {
        if (!shape->orderData || text(shape->orderData->orderId) != text(order.orderId))
            continue;
        const OrderSearchDtos &leg = *shape->orderData;
        if (isFixedLeg(leg) || (leadingInt(leg.orderDiv) == 1 && leadingInt(leg.orderType) == 16))
            return Undecided;
    }
    return AcrossPrice;
}

bool ChartIconMouse::canOrderChartIconChangeOrder(const OrderSearchDtos &order) const
{
    // Asks about the order without a gesture, so neither the direction nor m_owner plays a part.
    // Div 1 with type 16 is tested on the order passed in, the fixed legs on the shown shapes with
    // its id; with no such shape the answer is true.
    if (leadingInt(order.orderDiv) == 1 && leadingInt(order.orderType) == 16)
        return false;
    const ChartViewData &d = *data();
    platform::Locker lock(*d.synchronizedCandleArr);
    for (const auto &shape : d.icons().arrOrderShapeObject)
        if (shape->orderData && text(shape->orderData->orderId) == text(order.orderId) && isFixedLeg(*shape->orderData))
            return false;
    return true;
}

// Returns true when this move was spent on choosing the axis, and the caller then stops, so a
// preview appears with the next move at the earliest. If the choice comes out Undecided, as for an
// order that may not change its price, the next move chooses again from the same press point.
bool ChartIconMouse::choosing(const QPointF &p, const OrderSearchDtos *order)
{
    if (m_moveChangeState != Undecided)
        return false;
    m_endMoveChangeX = p.x();
    m_endMoveChangeY = p.y();
    m_moveChangeState = order ? getMoveChangeState(*order) : getMoveChangeState();
    return true;
}

void ChartIconMouse::drag(const QPointF &p)
{
    // Each step checks the picked kind itself, so at most one of the four icon steps acts. The
    // comment step depends on its own index and may run alongside it.
    dragOrder(p);
    dragTrigger(p);
    if (m_selectedCommentId >= 0)
        dragComment();
    dragAlert(p);
    dragPosition(p);
}

void ChartIconMouse::dragOrder(const QPointF &p)
{
    const std::shared_ptr<OrderShapeObject> order =
        selected(*data(), data()->icons().arrOrderShapeObject, m_selectedShapeObject, Order, m_selectedObjectId);
    if (!order || !order->orderData)
        return;
    if (choosing(p, order->orderData.get()))
        return;
    if (m_moveChangeState == AlongTime) {
        // The preview is a new copy on each move, and the time move writes just the order's ids
        // and the placement ratio into its data. The order's price is not touched.
        m_drag.orderShape = std::static_pointer_cast<OrderShapeObject>(order->copyWithZone());
        m_drag.orderShape->alpha = 0.5f;
        m_drag.orderShape->isDisableHorizontalLine = true;
        m_drag.orderData = ChartOrderData::init();
        m_drag.orderData->orderID = m_drag.orderShape->orderData->orderId;
        m_drag.orderData->orderSubID = m_drag.orderShape->orderData->orderSubId;
        m_drag.orderData->ratioX = placementRatio(p.x());
        redraw();
    } else if (m_moveChangeState == AcrossPrice && leadingInt(order->orderData->orderType) != 18) {
        m_drag.orderShape = std::static_pointer_cast<OrderShapeObject>(order->copyWithZone());
        // The copy loses its link for a price move only; the copy made for a time move keeps it.
        m_drag.orderShape->linkObject.reset();
        m_drag.orderShape->alpha = 0.5f;
        // Calculated from the listed order's price and the full distance since the press, so the
        // preceding preview's text, already rounded, is not the starting point.
        const QString price = priceChangedBy(order->orderData->orderPrice, p.y());
        m_drag.orderShape->orderData->orderPrice = price;
        m_drag.orderShape->textInfo = price;
        platform::Locker lock(*data()->synchronizedCandleArr);
        m_drag.orderData = data()->getOrderDataForOrderShapeObject(*m_drag.orderShape);
        redraw();
    }
}

void ChartIconMouse::dragTrigger(const QPointF &p)
{
    const std::shared_ptr<OrderTriggerShapeObject> trigger = selected(
        *data(), data()->icons().arrOrderTriggerShapeObject, m_selectedShapeObject, Trigger, m_selectedObjectId);
    if (!trigger || !trigger->orderData)
        return;
    const OrderSearchDtos &r = *trigger->orderData;
    // No order is passed, so the axis is chosen by direction alone and the refusals follow below.
    // A refused price move therefore stays AcrossPrice, and the trigger does not move until the
    // next press, whereas a refused order can still turn into a time move.
    if (choosing(p, nullptr))
        return;
    if (m_moveChangeState == AlongTime) {
        m_drag.triggerShape = std::static_pointer_cast<OrderTriggerShapeObject>(trigger->copyWithZone());
        m_drag.triggerShape->alpha = 0.5f;
        m_drag.triggerShape->isDisableHorizontalLine = true;
        m_drag.triggerData = ChartOrderData::init();
        m_drag.triggerData->orderID = r.orderId;
        m_drag.triggerData->orderSubID = r.orderSubId;
        m_drag.triggerData->ratioX = placementRatio(p.x());
        redraw();
    } else if (m_moveChangeState == AcrossPrice) {
        const int type = leadingInt(r.orderType);
        const int div = leadingInt(r.orderDiv);
        const bool refused = (div == 1 && type == 16)
            || (isTimeSpecified(type) && (div == 3 || isOcoLeg(leadingInt(r.orderSubId))))
            || (m_owner && !m_owner->canChangeOrder(r));
        if (refused)
            return;
        m_drag.triggerShape = std::static_pointer_cast<OrderTriggerShapeObject>(trigger->copyWithZone());
        m_drag.triggerShape->linkObject.reset();
        m_drag.triggerShape->alpha = 0.5f;
        const QString price = priceChangedBy(r.activatePrice, p.y());
        m_drag.triggerShape->orderData->activatePrice = price;
        m_drag.triggerShape->textInfo = price;
        platform::Locker lock(*data()->synchronizedCandleArr);
        m_drag.triggerData = data()->getOrderDataForOrderTriggerShapeObject(*m_drag.triggerShape);
        redraw();
    }
}

void ChartIconMouse::dragComment()
{
    // The comment follows the bar under the pointer (found as the pane draws).
    ChartViewData &d = *data();
    platform::Locker lock(*d.synchronizedCandleArr);
    // The comment list may have become shorter since the press, so the stored index is checked
    // again under the lock.
    if (m_selectedCommentId >= d.icons().arrCommentShapeObject.size())
        return;
    const qsizetype at = qsizetype(d.curCommentUnitMoving);
    const auto &comment = d.icons().arrCommentShapeObject[m_selectedCommentId];
    if (d.isBar(at) && comment->commentData) {
        // Writes straight into the listed comment, which is why release() has no step for
        // comments. std::as_const selects the read-only access, which on a shared Qt list avoids a
        // detaching copy.
        comment->commentData->date = chartDateTime(std::as_const(d.bars().candleArr())[at]->date);
        redraw();
    }
}

void ChartIconMouse::dragAlert(const QPointF &p)
{
    const std::shared_ptr<AlertShapeObject> alert =
        selected(*data(), data()->icons().arrAlertShapeObject, m_selectedShapeObject, Alert, m_selectedObjectId);
    if (!alert || !alert->alertData)
        return;
    if (choosing(p, nullptr))
        return;
    if (m_moveChangeState == AlongTime) {
        m_drag.alert = std::static_pointer_cast<AlertShapeObject>(alert->copyWithZone());
        // In a time move the listed alert is faded almost out while its copy shows at half
        // strength; a price move leaves the listed alert's alpha alone.
        alert->alpha = 0.1f;
        m_drag.alert->alpha = 0.5f;
        m_drag.alert->alertData->ratioX = placementRatio(p.x());
        m_drag.alert->textInfo = charttexts::fixed(m_drag.alert->alertData->alertVal, decimalDigit());
        redraw();
    } else if (m_moveChangeState == AcrossPrice) {
        m_drag.alert = std::static_pointer_cast<AlertShapeObject>(alert->copyWithZone());
        m_drag.alert->alpha = 0.5f;
        // Seventeen significant digits are enough to carry a double through text and back
        // unchanged, so the detour through priceChangedBy() adds no error beyond its own rounding.
        const QString value = priceChangedBy(QString::number(alert->alertData->alertVal, 'g', 17), p.y());
        m_drag.alert->alertData->alertVal = value.toDouble();
        m_drag.alert->textInfo = value;
        redraw();
    }
}

void ChartIconMouse::dragPosition(const QPointF &p)
{
    const std::shared_ptr<PositionShapeObject> position =
        selected(*data(), data()->icons().arrPositionShapeObject, m_selectedShapeObject, Position, m_selectedObjectId);
    if (!position || !position->posData)
        return;
    if (choosing(p, nullptr))
        return;
    // There is no price branch: a position gesture settled as AcrossPrice creates no preview, and
    // release() then finds nothing to commit.
    if (m_moveChangeState == AlongTime) {
        m_drag.positionShape = std::static_pointer_cast<PositionShapeObject>(position->copyWithZone());
        m_drag.positionShape->alpha = 0.5f;
        m_drag.positionShape->isDisableHorizontalLine = true;
        m_drag.positionData = ChartPositionData::init();
        m_drag.positionData->positionID = m_drag.positionShape->posData->positionId;
        m_drag.positionData->ratioX = placementRatio(p.x());
        redraw();
    }
}

// ---- Release -------------------------------------------------------------------------

void ChartIconMouse::release()
{
    // The listed shape behind the preview, needed to set its alpha back to 1. One kind is picked
    // at a time, so at most one of the three lookups succeeds. The block ends the lock before the
    // release steps, so m_owner is not called under it from here.
    std::shared_ptr<ShapeObject> grabbed;
    {
        const ChartViewData &d = *data();
        platform::Locker lock(*d.synchronizedCandleArr);
        const int id = m_selectedObjectId;
        if (auto order = selected(d, d.icons().arrOrderShapeObject, m_selectedShapeObject, Order, id))
            grabbed = order;
        if (auto trigger = selected(d, d.icons().arrOrderTriggerShapeObject, m_selectedShapeObject, Trigger, id))
            grabbed = trigger;
        if (auto position = selected(d, d.icons().arrPositionShapeObject, m_selectedShapeObject, Position, id))
            grabbed = position;
    }
    if (m_drag.orderShape && m_selectedShapeObject == Order)
        releaseOrder(grabbed);
    if (m_drag.triggerShape && m_selectedShapeObject == Trigger)
        releaseTrigger(grabbed);
    if (m_drag.alert && m_selectedShapeObject == Alert
        && (m_moveChangeState == AlongTime || m_moveChangeState == AcrossPrice))
        releaseAlert();
    if (m_drag.positionShape && m_drag.positionData && m_selectedShapeObject == Position
        && (m_moveChangeState == AlongTime || m_moveChangeState == AcrossPrice))
        releasePosition(grabbed);
}

void ChartIconMouse::releaseOrder(const std::shared_ptr<ShapeObject> &grabbed)
{
    if (m_moveChangeState == AcrossPrice) {
        // The owner receives its own copy of the changed record, so dropping the preview below
        // does not affect it. Without an owner the new price is discarded.
        auto r = std::make_shared<OrderSearchDtos>(*m_drag.orderShape->orderData);
        const int type = leadingInt(r->orderType);
        // For these types the trigger price follows the dragged price, so an order dropped at
        // 110.75 is sent with both prices at 110.75.
        if (type == 3 || type == 12 || type == 15 || type == 17)
            r->triggerPrice = r->orderPrice;
        if (m_owner)
            m_owner->chartOrderChanged(r);
        m_drag.orderShape.reset();
        if (grabbed)
            grabbed->alpha = 1.0f;
        m_moveChangeState = Undecided;
    } else if (m_moveChangeState == AlongTime) {
        m_drag.orderShape.reset();
        if (grabbed)
            grabbed->alpha = 1.0f;
        // A time move ends in the stored placements and does not reach the owner. The data has to
        // be handed over before the reset on the next line empties it.
        ChartOrderData::addOrReplaceWithChartOrderData(m_drag.orderData);
        m_drag.orderData.reset();
        m_moveChangeState = Undecided;
    }
    redraw();
}

void ChartIconMouse::releaseTrigger(const std::shared_ptr<ShapeObject> &grabbed)
{
    if (m_moveChangeState == AcrossPrice) {
        auto r = std::make_shared<OrderSearchDtos>(*m_drag.triggerShape->orderData);
        const int type = leadingInt(r->orderType);
        if (type == 3 || type == 12 || type == 17)
            r->triggerPrice = r->orderPrice;
        if (m_owner)
            m_owner->chartOrderChanged(r);
        m_drag.triggerShape.reset();
        if (grabbed)
            grabbed->alpha = 1.0f;
        m_moveChangeState = Undecided;
    } else if (m_moveChangeState == AlongTime) {
        m_drag.triggerShape.reset();
        if (grabbed)
            grabbed->alpha = 1.0f;
        ChartOrderData::addOrReplaceWithChartOrderTriggerData(m_drag.triggerData);
        m_drag.triggerData.reset();
        m_moveChangeState = Undecided;
    }
    redraw();
}

void ChartIconMouse::releaseAlert()
{
    m_drag.alert->textInfo.reset();
    ChartAlertData::List alerts = ChartAlertData::getDataAlert();
    // The index of a shape need not be the index of its alert, so it is translated first. If the
    // result lies outside the list, no entry is replaced and the list is written back as it was
    // read.
    const int index = data()->getChartAlertDataIdxFromArrAlertShapeObjectIdx(m_selectedObjectId);
    if (index >= 0 && index < alerts.size())
        alerts[index] = m_drag.alert->alertData;
    // Only after the alert's data has been put into the list may the preview be dropped, since the
    // data is reached through it.
    m_drag.alert.reset();
    ChartAlertData::setDataAlert(alerts);
    m_moveChangeState = Undecided;
    redraw();
}

void ChartIconMouse::releasePosition(const std::shared_ptr<ShapeObject> &grabbed)
{
    m_drag.positionShape.reset();
    if (grabbed)
        grabbed->alpha = 1.0f;
    // Stores the new ratio under the position's id, which dragPosition() put into the data; this
    // must come before the reset. The open axis then lets the next gesture choose afresh.
    ChartPositionData::addOrReplaceWithChartPositionData(m_drag.positionData);
    m_drag.positionData.reset();
    m_moveChangeState = Undecided;
    redraw();
}
