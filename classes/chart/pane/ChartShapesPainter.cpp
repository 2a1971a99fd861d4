/*
 * Draws the position, order, trigger, comment and alert icons of a price pane, together with the
 * copies of icons being dragged. One call to draw takes the chart's lock, checks that there is
 * something to show, works out the visible bars once and passes that result to the helpers that
 * need it. The helpers turn a saved ratio, or a time and a price, into coordinates and hand them
 * to the shapes, so a pass also changes state in the shared shape objects. They take no lock and
 * dereference the settings unchecked, so they depend on being called from draw.
 */
#include "chart/pane/ChartShapesPainter.h"
#include <QPainter>
#include <cmath>
#include <utility>
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/drawn/AlertShapeObject.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "chartmodel/drawn/OrderShapeObject.h"
#include "chartmodel/drawn/OrderTriggerShapeObject.h"
#include "chartmodel/drawn/PositionShapeObject.h"
#include "chartmodel/series/ChartViewData.h"
#include "core/NumberText.h"

namespace {

QString text(const OptionalText &t)
{
    return t.value_or(QString());
}
// Text that is not a plain number gives 0, and so does empty text: "101.25" becomes 101.25,
// "1,234" becomes 0. A caller that must tell a missing price from a real 0 has to test the text
// first, as drawOrders does.
double number(const OptionalText &t)
{
    return text(t).toDouble();
}
// Two missing ids do not count as equal, so an order without a position id is not taken for one of
// the position under the pointer.
bool same(const OptionalText &a, const OptionalText &b)
{
    return a && b && *a == *b;
}
// Stop orders of these kinds carry no trigger icon.
bool hasNoTrigger(const OrderSearchDtos &order)
{
    // drawTriggers and drawOrderCopies both ask this, so an order without a trigger icon has no
    // dragged trigger copy either.
    const int type = leadingInt(order.orderType);
    return type == 17 || type == 18;
}

} // namespace

ChartShapesPainter::ChartShapesPainter(std::shared_ptr<ChartViewData> data)
    : d(std::move(data))
{
}

// The order of the calls is the stacking order: positions lie lowest, alerts on top.
void ChartShapesPainter::draw(ChartContext &context, const IconDrag &drag, bool dragging) const
{
    // Held until the method returns, because the helpers read bars, range and icon lists that are
    // shared under this lock.
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    // Slot numbers grow with age, so the window's last slot is its oldest. With unitStart 10 and
    // unitCount 100 it is 109, and the array needs at least 110 slots to pass the check below.
    const qsizetype oldestSlot = qsizetype(v.bars().unitStart()) + v.bars().unitCount() - 1;
    // This return comes before painter.save(), which keeps save and restore paired. The two
    // settings tests cover the dereferences here and in the helpers.
    if (v.chartView != ChartViewData::PricePane || v.view().hChart <= 0 || v.bars().candleArr().isEmpty()
        || oldestSlot < 0 || oldestSlot >= v.bars().candleArr().size() || v.bars().validDataCount() <= 0
        || !v.view().displaySettings || !v.view().mainDisplaySettings)
        return;
    const ChartSettingDisplayDlg &show = *v.view().displaySettings;
    QPainter &painter = context.painter();
    painter.save();
    // Intersecting keeps any clip already set in force; replacing it would let icons paint outside
    // that area.
    painter.setClipRect(context.toDevice(QRectF(v.view().xChart, v.view().yChart, v.view().wChart, v.view().hChart)),
                        Qt::IntersectClip);
    ChartContextStateSaver saver(context);
    const Shown s = shown();
    if (show.displayPosition)
        drawPositions(context, s, drag, dragging);
    // Either setting lets the whole group run. The helpers then test each icon's openType against
    // the setting for its own kind.
    if (show.displayOpenOrder || show.displayCloseOrder) {
        drawOrders(context, s, drag);
        drawTriggers(context, s, drag);
        drawOrderCopies(context, s, drag, dragging);
        drawLinkLines(context, s);
    }
    if (show.displayComment)
        drawComments(context, s);
    if (show.displayAlert)
        drawAlerts(context, drag);
    painter.restore();
}

ChartShapesPainter::Shown ChartShapesPainter::shown() const
{
    const ChartViewData &v = *d;
    Shown s;
    s.oldestSlot = qsizetype(v.bars().unitStart()) + v.bars().unitCount() - 1;
    // Slots at the new end of the window may hold no bar. If slots 0 to 2 are blank and 3 holds a
    // bar, newestBar is 3; if none holds one it stays -1, which drawPositions and drawComments
    // test before they look at bars.
    for (qsizetype i = v.bars().unitStart(); i <= s.oldestSlot; ++i) {
        if (v.isBar(i)) {
            s.newestBar = i;
            break;
        }
    }
    // The newest bar gives its end and the oldest its start, so the two times enclose the whole
    // span shown. Without a bar both are 0.
    s.newestTime = s.newestBar >= 0 ? v.bars().candleArr()[s.newestBar]->dateMax : 0;
    s.oldestTime = v.isBar(s.oldestSlot) ? v.bars().candleArr()[s.oldestSlot]->date
                                         : (s.newestBar >= 0 ? v.bars().candleArr()[s.newestBar]->date : 0);
    // Sixteen units inside the right edge: a plot starting at 0 and 600 wide gives 584.
    s.defaultX = v.view().xChart + v.view().wChart - 16;
    return s;
}

// Centre of a slot's column, with the newest slot at the right. For xChart 0, unitStart 10,
// unitCount 100 and unitWidth 6, slot 10 lies at 99.5 * 6 = 597 and slot 109 at 0.5 * 6 = 3.
double ChartShapesPainter::slotX(qsizetype slot) const
{
    return d->view().xChart
        + (d->bars().unitStart() + d->bars().unitCount() - double(slot) - 0.5) * d->view().unitWidth;
}

// A saved placement decides the x if there is one; otherwise the execution time does. The y comes
// from the execution price in both cases, so a placement moves an icon sideways only.
void ChartShapesPainter::drawPositions(ChartContext &context, const Shown &s, const IconDrag &drag, bool dragging) const
{
    const ChartViewData &v = *d;
    const ChartSettingsDisplay &display = *v.view().mainDisplaySettings;
    for (const auto &shape : v.icons().arrPositionShapeObject) {
        shape->rect = QRectF();
        shape->overState =
            shape->posData && drag.positionOverId && same(shape->posData->positionId, drag.positionOverId);
        double x = ChartViewData::kNaN, y = ChartViewData::kNaN;
        const auto placement = v.getPositionDataForPositionShapeObject(*shape);
        // NaN fails both range comparisons below, so a shape without posData does not reach the
        // branch that reads its execution time.
        const double price = shape->posData ? number(shape->posData->execPrice) : ChartViewData::kNaN;
        // A ratioX of -1 marks a placement that holds no position yet, and is treated like no
        // placement at all. A placed icon skips the price range test that the other branch makes.
        if (placement && placement->ratioX != -1) {
            x = ChartOrderData::markerX(placement->ratioX, v.view().xChart, v.view().wChart);
            y = v.yOfValue(price);
        } else if (price >= v.view().min && price <= v.view().max && s.newestBar >= 0) {
            // On the bar whose span holds the execution, at an edge outside.
            const std::optional<ChartTime> when = chartTimeFromServerText(shape->posData->execDateTime);
            if (when) {
                // Executions older than the window are held 16 units inside the left edge, newer
                // ones at the default x on the right.
                if (*when < s.oldestTime) {
                    x = v.view().xChart + 16;
                } else if (*when > s.newestTime) {
                    x = s.defaultX;
                } else {
                    // The search runs from new to old and both ends of a bar count, so a time on a
                    // boundary shared by two bars goes to the newer one. Blank slots are passed
                    // over. A time that falls between bars leaves x as NaN.
                    for (qsizetype i = s.newestBar; i <= s.oldestSlot; ++i) {
                        if (!v.isBar(i))
                            continue;
                        const CandleData &bar = *v.bars().candleArr()[i];
                        if (bar.date <= *when && *when <= bar.dateMax) {
                            x = slotX(i);
                            break;
                        }
                    }
                }
                // x and y are set together or not at all, so the shape does not get a y without an
                // x.
                if (!std::isnan(x))
                    y = v.yOfValue(price);
            }
        }
        shape->setInfoWithX(x, y, v.view().xChart, v.view().wChart);
        shape->draw(context, display);
    }
    // The dragged copy is drawn after the loop and so lies over the other icons. Its y still comes
    // from the execution price; only its ratio follows the drag.
    if (drag.positionShape && drag.positionData && drag.positionShape->posData)
        drag.positionShape->draw(context,
                                 ChartOrderData::markerX(drag.positionData->ratioX, v.view().xChart, v.view().wChart),
                                 v.yOfValue(number(drag.positionShape->posData->execPrice)), v.view().xChart,
                                 v.view().wChart, dragging, display);
}

void ChartShapesPainter::drawOrders(ChartContext &context, const Shown &s, const IconDrag &drag) const
{
    const ChartViewData &v = *d;
    const ChartSettingDisplayDlg &show = *v.view().displaySettings;
    const ChartSettingsDisplay &display = *v.view().mainDisplaySettings;
    for (const auto &shape : v.icons().arrOrderShapeObject) {
        if (!shape->orderData || text(shape->orderData->orderPrice).isEmpty())
            continue;
        shape->rect = QRectF();
        const OrderSearchDtos &order = *shape->orderData;
        // Resting over a position raises its closing orders but not its opening ones. An opening
        // order falls through to the tests on the order and trigger ids.
        if (!shape->openType && drag.positionOverId && same(order.positionId, drag.positionOverId)) {
            shape->overState = true;
        } else if (drag.orderOverId && same(order.orderId, drag.orderOverId)) {
            // The order under the pointer also raises the shape it is related to. The link is
            // weak, so that shape may be gone and has to be locked first.
            shape->overState = true;
            if (auto related = shape->relateObject.lock())
                related->overState = true;
        } else if (drag.triggerOverId) {
            shape->overState = same(order.orderId, drag.triggerOverId);
        } else {
            shape->overState = false;
        }
        double x = ChartViewData::kNaN, y = ChartViewData::kNaN;
        // If the setting for this kind of order is off, the coordinates stay NaN and are handed on
        // that way, replacing those of an earlier pass.
        if ((show.displayOpenOrder && shape->openType) || (show.displayCloseOrder && !shape->openType)) {
            const auto placement = v.getOrderDataForOrderShapeObject(*shape);
            x = placement && placement->ratioX != -1
                ? ChartOrderData::markerX(placement->ratioX, v.view().xChart, v.view().wChart)
                : s.defaultX;
            y = v.yOfValue(number(order.orderPrice));
        }
        shape->setInfoWithX(x, y, v.view().xChart, v.view().wChart);
        // The raised related icon goes first, so that this order's own icon lies over it.
        if (auto related = shape->relateObject.lock(); related && related->overState)
            related->draw(context, display);
        shape->draw(context, display);
    }
}

// Follows drawOrders, with two differences: the height comes from the activation price, and a
// position under the pointer raises the triggers of opening and closing orders alike.
void ChartShapesPainter::drawTriggers(ChartContext &context, const Shown &s, const IconDrag &drag) const
{
    const ChartViewData &v = *d;
    const ChartSettingDisplayDlg &show = *v.view().displaySettings;
    const ChartSettingsDisplay &display = *v.view().mainDisplaySettings;
    for (const auto &shape : v.icons().arrOrderTriggerShapeObject) {
        if (!shape->orderData || hasNoTrigger(*shape->orderData))
            continue;
        const OrderSearchDtos &order = *shape->orderData;
        shape->rect = QRectF();
        // An id match on the trigger is tested before the order id. Since order and trigger icons
        // compare the same orderId, pointing at one of the pair raises the other as well.
        if (drag.positionOverId && same(order.positionId, drag.positionOverId))
            shape->overState = true;
        else if (drag.triggerOverId && same(order.orderId, drag.triggerOverId))
            shape->overState = true;
        else if (drag.orderOverId)
            shape->overState = same(order.orderId, drag.orderOverId);
        else
            shape->overState = false;
        double x = ChartViewData::kNaN, y = ChartViewData::kNaN;
        if ((show.displayOpenOrder && shape->openType) || (show.displayCloseOrder && !shape->openType)) {
            const auto placement = v.getOrderDataForOrderTriggerShapeObject(*shape);
            x = placement && placement->ratioX != -1
                ? ChartOrderData::markerX(placement->ratioX, v.view().xChart, v.view().wChart)
                : s.defaultX;
            y = v.yOfValue(number(order.activatePrice));
        }
        shape->setInfoWithX(x, y, v.view().xChart, v.view().wChart);
        shape->drawTrigger(context, shape->overState, display);
    }
}

void ChartShapesPainter::drawOrderCopies(ChartContext &context, const Shown &s, const IconDrag &drag,
                                         bool dragging) const
{
    const ChartViewData &v = *d;
    const ChartSettingsDisplay &display = *v.view().mainDisplaySettings;
    // A copy with no placement, or with ratio -1, starts at the default x, the same rule the
    // resting icons follow.
    const auto xOf = [&](const std::shared_ptr<ChartOrderData> &placement) {
        return placement && placement->ratioX != -1
            ? ChartOrderData::markerX(placement->ratioX, v.view().xChart, v.view().wChart)
            : s.defaultX;
    };
    if (drag.orderShape && drag.orderShape->orderData)
        drag.orderShape->draw(context, xOf(drag.orderData), v.yOfValue(number(drag.orderShape->orderData->orderPrice)),
                              v.view().xChart, v.view().wChart, dragging, display);
    if (drag.triggerShape && drag.triggerShape->orderData && !hasNoTrigger(*drag.triggerShape->orderData))
        drag.triggerShape->drawTrigger(context, xOf(drag.triggerData),
                                       v.yOfValue(number(drag.triggerShape->orderData->activatePrice)), v.view().xChart,
                                       v.view().wChart, dragging, display);
}

void ChartShapesPainter::drawLinkLines(ChartContext &context, const Shown &s) const
{
    // The legs of one order joined at the default x.
    const ChartViewData &v = *d;
    const ChartSettingDisplayDlg &show = *v.view().displaySettings;
    const ChartSettingsDisplay &display = *v.view().mainDisplaySettings;
    // Only legs of the same kind are joined. openType is compared as zero or non-zero, so the
    // values 1 and 2 would count as the same kind.
    for (qsizetype i = v.icons().arrOrderShapeObject.size() - 1; i >= 0; --i) {
        const auto &shape = v.icons().arrOrderShapeObject[i];
        if (!shape->orderData || text(shape->orderData->orderPrice).isEmpty())
            continue;
        const auto partner = shape->linkObject.lock();
        if (!partner || !partner->orderData || (partner->openType != 0) != (shape->openType != 0))
            continue;
        shape->lineLinkDrawed = 1;
        partner->lineLinkDrawed = 1;
        const double y1 = v.yOfValue(number(shape->orderData->orderPrice));
        const double y2 = v.yOfValue(number(partner->orderData->orderPrice));
        // The line needs two settings at once, the one showing this kind of order and the one for
        // its line. The ends are passed in ascending y whichever leg the loop meets: legs at 120
        // and 80 give 80, 120.
        if ((shape->openType && show.displayOpenOrder && display.showLineOpenOrder)
            || (!shape->openType && show.displayCloseOrder && display.showLineCloseOrder))
            OrderShapeObject::drawLinkLine(context, s.defaultX, std::min(y1, y2), std::max(y1, y2),
                                           shape->openType != 0, display);
    }
}

void ChartShapesPainter::drawComments(ChartContext &context, const Shown &s) const
{
    // On the bar whose span holds the comment's time; the oldest bar that
    // holds it last.
    const ChartViewData &v = *d;
    for (const auto &shape : v.icons().arrCommentShapeObject)
        shape->rect = QRectF();
    // Has one entry for each comment, null until a bar is found for it. Drawing from it keeps the
    // order of the comment list rather than that of the bars.
    QList<std::shared_ptr<CommentShapeObject>> placed(v.icons().arrCommentShapeObject.size());
    // Without comments no bar is looked at (a pass over every bar shown).
    if (s.newestBar >= 0 && !v.icons().arrCommentShapeObject.isEmpty()) {
        // Runs from old to new without stopping at a match, so if two spans held the same time,
        // the newer bar's position would remain.
        for (qsizetype i = s.oldestSlot; i >= s.newestBar; --i) {
            if (!v.isBar(i))
                continue;
            const CandleData &bar = *v.bars().candleArr()[i];
            for (qsizetype k = 0; k < v.icons().arrCommentShapeObject.size(); ++k) {
                const auto &shape = v.icons().arrCommentShapeObject[k];
                // Comments written for another code, or without a date, get no place and are not
                // drawn.
                if (!shape->commentData || text(shape->commentData->code) != v.view().code || !shape->commentData->date)
                    continue;
                const double when = chartTimeFromDateTime(*shape->commentData->date);
                // The end is exclusive here, unlike in drawPositions: a time equal to dateMax does
                // not belong to this bar. The icon hangs at the bar's low.
                if (when >= bar.date && when < bar.dateMax) {
                    shape->setInfoWithX(slotX(i), v.yOfValue(bar.low), v.view().xChart, v.view().wChart);
                    placed[k] = shape;
                }
            }
        }
    }
    for (const auto &shape : placed)
        if (shape)
            shape->draw(context, shape->getXPos(), shape->getYPos(), shape->getXChart(), shape->getWChart());
}

void ChartShapesPainter::drawAlerts(ChartContext &context, const IconDrag &drag) const
{
    const ChartViewData &v = *d;
    // Shared by resting alerts and the dragged copy. An alert without a saved ratio is placed as
    // if its ratio were 1.
    const auto drawAt = [&](AlertShapeObject &shape, const ChartAlertData &alert) {
        shape.draw(context,
                   ChartOrderData::markerX(alert.ratioX == -1 ? 1 : alert.ratioX, v.view().xChart, v.view().wChart),
                   v.yOfValue(alert.alertVal), v.view().xChart, v.view().wChart);
    };
    for (const auto &shape : v.icons().arrAlertShapeObject) {
        if (!shape->alertData)
            continue;
        const ChartAlertData &alert = *shape->alertData;
        // Values equal to either end of the range are still drawn.
        if (alert.alertVal < v.view().min || alert.alertVal > v.view().max || !alert.isValid)
            continue;
        drawAt(*shape, alert);
    }
    // The dragged copy skips the range and validity tests, so it is drawn whatever its value.
    if (drag.alert && drag.alert->alertData)
        drawAt(*drag.alert, *drag.alert->alertData);
}
