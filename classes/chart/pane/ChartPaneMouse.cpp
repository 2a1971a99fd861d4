// The pane's mouse: presses, double clicks, drags with the automatic
// scrolling beside the plot, releases, hovering with the cross line and the
// tooltips, right clicks, and the cursor; a press, drag and release on an
// icon go to the icon mouse (ChartIconMouse).
#include "chart/pane/ChartPaneMouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "chartmodel/drawn/AlertShapeObject.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/records/ChartTexts.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "chartmodel/drawn/OrderShapeObject.h"
#include "chartmodel/drawn/OrderTriggerShapeObject.h"
#include "chartmodel/drawn/PositionShapeObject.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "platform/Format.h"
#include "ui/widgets/ToolTip.h"
#include "core/AppDelegateInterface.h"
#include "chart/pane/LastSelectedChart.h"

namespace {

QString text(const OptionalText &t)
{
    return t.value_or(QString());
}

} // namespace

// The pane is kept by reference and must outlive this object, while the chart data is shared with
// it. The pane is also the context of the timer connection, so Qt drops the lambda when the pane
// is destroyed. A tick every 50 ms at 4 points scrolls up to 80 points a second.
ChartPaneMouse::ChartPaneMouse(ChartView &pane)
    : m_pane(pane),
      d(pane.data())
{
    m_autoMoveChartTimer.setInterval(50);
    QObject::connect(&m_autoMoveChartTimer, &QTimer::timeout, &pane, [this] { autoMoveChart(); });
}

// Not a plain getter: it refreshes the point that lastMousePoint() returns. During a drag m_mouseX
// and m_mouseY keep changing, but the stored point stays, so the cross line does not run along.
// Until the first mouse event both coordinates are still kNaN.
QPointF ChartPaneMouse::crossLinePoint()
{
    if (!m_isMouseDragged)
        m_lastMousePoint = QPointF(m_mouseX, m_mouseY);
    return m_lastMousePoint;
}

void ChartPaneMouse::showPointingHand(bool on)
{
    m_isPointingHandCursor = on;
    updateCursor();
}

// Qt counts y down from the top of the widget, the pane counts it up from the bottom. In a pane
// 400 high, widget y 100 becomes 300.
QPointF ChartPaneMouse::panePoint(const QPointF &widgetPoint) const
{
    return QPointF(widgetPoint.x(), m_pane.height() - widgetPoint.y());
}

// ---- Qt's events into the pane's handlers --------------------------------------------

void ChartPaneMouse::pressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        rightMouseDown(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // Set before mouseDown so that the first drag event has a start for its delta. This point
        // stays in widget coordinates, unlike the points handed to the handlers.
        m_lastDragPoint = event->position();
        m_hasLastDragPoint = true;
        mouseDown(event, 1);
    }
}

void ChartPaneMouse::doubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event and not as a press, so the drag
    // start has to be set here too.
    if (event->button() == Qt::LeftButton) {
        m_lastDragPoint = event->position();
        m_hasLastDragPoint = true;
        mouseDown(event, 2);
    }
}

void ChartPaneMouse::moveEvent(QMouseEvent *event)
{
    const QPointF p = panePoint(event->position());
    // m_mouseState is 0 with the mouse in the plot and 1 outside it; it starts at -1. It changes
    // here only while the left button is up, so a drag that crosses the plot's edge keeps the
    // state it began with.
    const bool inPlot = m_pane.points().getBoundsChart().contains(p);
    if (inPlot && m_mouseState != 0 && !(event->buttons() & Qt::LeftButton))
        m_mouseState = 0;
    else if (!inPlot && m_mouseState == 0 && !(event->buttons() & Qt::LeftButton)) {
        m_mouseState = 1;
        ToolTip::close();
    }
    // A move event carries no button of its own, so the held buttons decide between drag and
    // hover.
    if (event->buttons() & Qt::LeftButton)
        mouseDragged(event);
    else
        mouseMoved(event);
}

void ChartPaneMouse::releaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The drag start is dropped only after the release has been handled. A later drag without
        // a press here then begins with a delta of zero.
        mouseUp(event);
        m_hasLastDragPoint = false;
    }
}

void ChartPaneMouse::enterEvent(QEnterEvent *event)
{
    // Entering over a margin leaves the state as it was; moveEvent settles it once the mouse
    // reaches the plot.
    if (m_pane.points().getBoundsChart().contains(panePoint(event->position())))
        m_mouseState = 0;
}

void ChartPaneMouse::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    m_mouseState = 1;
    ToolTip::close();
}

// ---- Press --------------------------------------------------------------------------

void ChartPaneMouse::mouseDown(QMouseEvent *event, int clickCount)
{
    // Ctrl with a press acts as a right press, except while a trend line is selected; then the
    // press goes on as a normal one.
    if ((event->modifiers() & Qt::ControlModifier) && !m_pane.trendLines().selectLine()) {
        rightMouseDown(event);
        return;
    }
    const QPointF p = panePoint(event->position());
    // Kept for mouseDragged, which scrolls automatically only if the press began inside the plot.
    m_pointAtMouseDown = p;
    if (m_pane.trendLines().currentAction() != 4)
        m_mouseState = 0;
    // Set when a double click opened an alert or a trend-line tool used up the press. The
    // remaining steps are then skipped and the cursor stays as it is.
    bool endPress = false;
    if (clickCount == 2)
        doubleClickSteps(event, p, &endPress);
    else if (clickCount == 1)
        singleClickSteps(event, p);
    if (endPress)
        return;
    // Read after the click steps, because a single click has just renewed the pick. An icon under
    // the mouse thus wins over a trend-line tool.
    const bool nothingPicked = m_pane.icons().nothingPicked();
    if (m_pane.trendLines().drawingMode() && (m_mouseState == 0 || m_pane.trendLines().currentAction() == 4)
        && event->button() == Qt::LeftButton && nothingPicked && m_pane.trendLines().currentAction() >= 1
        && m_pane.trendLines().currentAction() <= 5) {
        m_pane.trendLines().trendLinePress(p, event, &endPress);
        if (endPress)
            return;
    }
    // mouseUp takes the hand back unless the trend lines end the release first.
    m_isPointingHandCursor = true;
    updateCursor();
}

void ChartPaneMouse::singleClickSteps(QMouseEvent *event, const QPointF &p)
{
    // The old pick goes first, so a press beside all icons leaves nothing picked and the drag can
    // scroll the chart.
    m_pane.icons().forgetPick();
    if (event->button() == Qt::LeftButton)
        m_pane.icons().pick(p);
    QList<ChartTypeInfoRect> titles;
    {
        // The titles are copied under the lock and the delegate is called after it is released, so
        // the lock is not held while a settings window opens.
        platform::Locker lock(*d->synchronizedCandleArr);
        titles = d->arrChartTypeInfoRect;
    }
    // The first title that contains the point wins, so overlapping titles open one window.
    for (const ChartTypeInfoRect &title : titles) {
        if (title.infoRect.contains(p)) {
            if (m_pane.delegate())
                m_pane.delegate()->openChartSettingsDlgWithChartType(title.chartType, &m_pane);
            break;
        }
    }
}

void ChartPaneMouse::doubleClickSteps(QMouseEvent *event, const QPointF &p, bool *endPress)
{
    const QRectF plot = m_pane.points().getBoundsChart();
    double marginRight;
    int techType;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        marginRight = d->view().marginRight;
        techType = d->view().techType;
    }
    // The strip right of the plot, as wide as the right margin and as high as the plot. With a
    // plot from x 10 to 510 and a margin of 60, it reaches from 510 to 570.
    if (QRectF(plot.x() + plot.width(), plot.y(), marginRight, plot.height()).contains(p) && m_pane.delegate())
        m_pane.delegate()->resetChartScaleType();
    if (m_pane.drawing().legend().infoAreaRect().contains(p)) {
        const bool hidden = !m_pane.isInfoHidden();
        if (hidden) {
            platform::Locker lock(*d->synchronizedCandleArr);
            // singleClickSteps tests these rectangles, so they must go when the titles are hidden;
            // otherwise a click on the empty place would still open a settings window.
            d->arrChartTypeInfoRect.clear();
        }
        m_pane.setIsInfoHidden(hidden);
        if (m_pane.delegate())
            m_pane.delegate()->saveInfoHiden(&m_pane);
        m_pane.setNeedResizeLayers(true);
        m_pane.redraw();
    } else {
        // A copy of the shared pointer, so the settings stay alive after the lock is released. If
        // it is null, neither alerts nor comments react.
        const auto display = [&] {
            platform::Locker lock(*d->synchronizedCandleArr);
            return d->view().displaySettings;
        }();
        int alertIndex = -1, commentIndex = -1;
        {
            platform::Locker lock(*d->synchronizedCandleArr);
            alertIndex = topmostShapeAt(d->icons().arrAlertShapeObject, p.x(), p.y());
            commentIndex = topmostShapeAt(d->icons().arrCommentShapeObject, p.x(), p.y());
        }
        // Alerts are tried before comments, and only an alert ends the press. The alert's shape
        // index is translated into an index of the alert data, while a comment is passed on by its
        // shape index.
        if (display && display->displayAlert && alertIndex >= 0) {
            if (m_pane.delegate())
                m_pane.delegate()->chartDblClickAlert(event,
                                                      d->getChartAlertDataIdxFromArrAlertShapeObjectIdx(alertIndex));
            *endPress = true;
            return;
        }
        if (display && display->displayComment && commentIndex >= 0) {
            ToolTip::close();
            if (m_pane.delegate())
                m_pane.delegate()->chartDblClickComment(event, commentIndex);
        }
    }
    // In the price pane the double click must hit a line, and 0 means that none was hit. In the
    // other panes any point of the plot opens the settings of the pane's own techType.
    if (d->chartView == ChartViewData::PricePane) {
        const int type = m_pane.dispatch().detectTechLineContainsPoint(p);
        if (type != 0 && m_pane.delegate())
            m_pane.delegate()->openChartSettingsDlgWithChartType(type, &m_pane);
    } else if (plot.contains(p) && m_pane.delegate()) {
        m_pane.delegate()->openChartSettingsDlgWithChartType(techType, &m_pane);
    }
}

// ---- Drag ---------------------------------------------------------------------------

void ChartPaneMouse::mouseDragged(QMouseEvent *event)
{
    // Freezes the point of crossLinePoint() and lets autoMoveChart() work until the release.
    m_isMouseDragged = true;
    // Cleared so that updateCursor() takes the delegate's drag cursor and not the hand that
    // hovering over a line had set.
    m_isDetectedChart = false;
    const QPointF p = panePoint(event->position());
    m_mouseX = p.x();
    m_mouseY = p.y();
    const QPointF widgetNow = event->position();
    // The delta is in widget coordinates, so a positive y means down, opposite to p.
    const QPointF delta = m_hasLastDragPoint ? widgetNow - m_lastDragPoint : QPointF();
    m_lastDragPoint = widgetNow;
    m_hasLastDragPoint = true;
    // Read before the icon mouse handles the drag, so the whole event is judged by the pick it
    // started with.
    const bool nothingPicked = m_pane.icons().nothingPicked();
    if (m_pane.trendLines().drawingMode()) {
        bool endDrag = false;
        // Action 1 receives the drag even with an icon picked; actions 2 and 4 receive it only
        // without one.
        if (m_pane.trendLines().currentAction() == 1
            || ((m_pane.trendLines().currentAction() == 2 || m_pane.trendLines().currentAction() == 4)
                && nothingPicked))
            m_pane.trendLines().trendLineDrag(p, event, &endDrag);
        if (endDrag)
            return;
        m_pane.redraw();
    }
    m_pane.icons().drag(p);
    tooltipStep(event, p);
    // Dragging an icon or working with a drawing tool must not scroll the chart as well.
    if (m_pane.trendLines().drawingMode() || !nothingPicked)
        return;
    const QRectF plot = m_pane.points().getBoundsChart();
    if (plot.contains(p)) {
        // Inside the plot the mouse scrolls the chart directly. The timer has to stop, or both
        // would move it.
        stopAutoMove();
        if (m_pane.delegate()) {
            // The vertical part goes along only from the price pane; the other panes scroll in
            // time alone.
            if (d->chartView == ChartViewData::PricePane)
                m_pane.delegate()->dragChartByDeltaX(delta.x(), delta.y());
            else
                m_pane.delegate()->dragChartByDeltaX(delta.x(), 0);
        }
        m_isPointingHandCursor = true;
        updateCursor();
        return;
    }
    // A drag that began on a margin or scale must not start the automatic scrolling.
    if (!plot.contains(m_pointAtMouseDown))
        return;
    QWidget *screen = LastSelectedChart::screenView();
    if (!screen)
        return;
    // The mouse is compared with the screen view in that view's own coordinates, because a drag
    // can lead out of this pane and out of the view. Outside the view the scrolling stops.
    const QPoint q = screen->mapFromGlobal(event->globalPosition().toPoint());
    if (screen->rect().contains(q)) {
        // Only leaving the plot sideways scrolls; above or below it the timer stops. The side is
        // stored when the timer starts and holds while it runs. With a plot from x 10 to 510, x 5
        // starts it towards the left.
        if (p.x() < plot.x() || p.x() > plot.x() + plot.width()) {
            if (!m_autoMoveChartTimer.isActive()) {
                m_mouseAtLeftEdge = p.x() < plot.x();
                m_autoMoveChartTimer.start();
            }
        } else {
            stopAutoMove();
        }
    } else {
        stopAutoMove();
    }
}

void ChartPaneMouse::stopAutoMove()
{
    m_autoMoveChartTimer.stop();
}

void ChartPaneMouse::autoMoveChart()
{
    if (!m_isMouseDragged)
        return;
    // The left side sends -4 and the right side 4, with no vertical part in any pane.
    if (m_pane.delegate())
        m_pane.delegate()->dragChartByDeltaX(m_mouseAtLeftEdge ? -4.0 : 4.0, 0);
    // Resting the mouse beside the plot sends no move events, so the tick itself keeps the drag
    // cursor up.
    m_isPointingHandCursor = true;
    updateCursor();
}

// ---- Release ------------------------------------------------------------------------

void ChartPaneMouse::mouseUp(QMouseEvent *event)
{
    m_pointAtMouseDown = QPointF();
    // The timer and the drag flag are reset before the trend lines get the release, since they can
    // end it early and the scrolling would otherwise go on.
    stopAutoMove();
    m_isMouseDragged = false;
    const QPointF p = panePoint(event->position());
    if (m_pane.trendLines().drawingMode()) {
        bool endRelease = false;
        m_pane.trendLines().trendLineRelease(p, event, &endRelease);
        if (endRelease)
            return;
    }
    m_pane.icons().release();
    tooltipStep(event, p);
    m_isPointingHandCursor = false;
    updateCursor();
    // A release at the same point as the last one needs no new drawing from here.
    if (p != m_pointAtMouseUp) {
        m_pointAtMouseUp = p;
        m_pane.redraw();
    }
}

// ---- Hover --------------------------------------------------------------------------

void ChartPaneMouse::mouseMoved(QMouseEvent *event)
{
    // Hovering does nothing under a modal window or while the application is not active, so no
    // tooltip or cross line follows the mouse there.
    if (QApplication::activeModalWidget() || !appDelegate()->appActived())
        return;
    const QPointF p = panePoint(event->position());
    m_mouseX = p.x();
    // The height is rounded up to a whole point, so 120.3 becomes 121. A drag keeps the exact
    // value.
    m_mouseY = std::ceil(p.y());
    if (m_pane.delegate())
        m_pane.delegate()->moveOverChart(&m_pane, m_mouseX);
    // Tools 2 to 5 follow the hovering mouse. Action 4 is left out while its selected line is
    // doubly highlighted.
    if (m_pane.trendLines().drawingMode() && m_pane.trendLines().currentAction() >= 2
        && m_pane.trendLines().currentAction() <= 5
        && !(m_pane.trendLines().currentAction() == 4 && m_pane.trendLines().selectLine()
             && m_pane.trendLines().selectLine()->isDoubleHighlight()))
        m_pane.trendLines().trendLineHover(p);
    // The tooltips test the exact point, the icon mouse below gets the rounded height.
    tooltipStep(event, p);
    m_pane.icons().hover(m_mouseX, m_mouseY);
    // Lines react to hovering only in the primary price pane. The hand is set directly here, since
    // updateCursor() would leave the cursor alone while an icon is picked.
    if (m_pane.chartView() == ChartViewData::PricePane && LastSelectedChart::primaryChart() == &m_pane) {
        if (m_pane.dispatch().detectTechLineContainsPoint(p) != 0) {
            m_isPointingHandCursor = true;
            m_isDetectedChart = true;
            m_pane.setCursor(Qt::PointingHandCursor);
        } else if (!m_pane.trendLines().drawingMode()) {
            // While a drawing tool is active the cursor is not reset, so the tool keeps its own.
            m_isDetectedChart = false;
            m_isPointingHandCursor = false;
            updateCursor();
        }
    }
    // Needed on each hover, as the cross line moves with the mouse.
    m_pane.redraw();
}

// ---- Right press --------------------------------------------------------------------

void ChartPaneMouse::rightMouseDown(QMouseEvent *event)
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    const QPointF p = panePoint(event->position());
    const QRectF plot = m_pane.points().getBoundsChart();
    if (p.x() < plot.x() || p.x() > plot.x() + plot.width() || p.y() < plot.y() || p.y() > plot.y() + plot.height())
        return;
    double y = p.y();
    // With the cross line on, the price is taken from the rounded height, so it fits the place
    // where the line is drawn.
    if (m_pane.crosslineEnable()) {
        m_mouseX = p.x();
        m_mouseY = std::ceil(p.y());
        m_pane.redraw();
        y = m_mouseY;
    }
    // Empty when no bar lies under the mouse; the chart's right press then gets an empty slot.
    const ChartSlot bar = m_pane.points().getUnitAt(p.x());
    double price;
    std::shared_ptr<PositionSearchDtos> position;
    std::shared_ptr<OrderSearchDtos> order;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        // The height above the plot's bottom, divided by the points per price unit, plus the
        // lowest price. With y 120, yChart 20, scale 50 and min 1, this is 100 / 50 + 1 = 3. The
        // result is rounded to the chart's decimals.
        price = ChartUtils::round((y - d->view().yChart) / d->view().scale + d->view().min, d->view().decimalDigit);
        // Positions come before orders and orders before order triggers. The records are copied as
        // shared pointers, so they outlive the lock and the delegate is called without it.
        const int pi = topmostShapeAt(d->icons().arrPositionShapeObject, p.x(), y);
        if (pi >= 0) {
            position = d->icons().arrPositionShapeObject[pi]->posData;
        } else {
            const int oi = topmostShapeAt(d->icons().arrOrderShapeObject, p.x(), y);
            if (oi >= 0) {
                order = d->icons().arrOrderShapeObject[oi]->orderData;
            } else {
                const int ti = topmostShapeAt(d->icons().arrOrderTriggerShapeObject, p.x(), y);
                if (ti >= 0)
                    order = d->icons().arrOrderTriggerShapeObject[ti]->orderData;
            }
        }
    }
    if (!m_pane.delegate())
        return;
    // One call goes out for each press. A shape without a record counts as the bare chart.
    if (position)
        m_pane.delegate()->positionShapeRightMouseDown(event, position);
    else if (order)
        m_pane.delegate()->orderShapeRightMouseDown(event, order);
    else
        m_pane.delegate()->chartRightMouseDown(event, price, bar);
}

// ---- Tooltips -----------------------------------------------------------------------

void ChartPaneMouse::tooltipStep(QMouseEvent *event, const QPointF &p)
{
    std::shared_ptr<CommentShapeObject> comment;
    std::shared_ptr<PositionShapeObject> position;
    std::shared_ptr<OrderShapeObject> order;
    std::shared_ptr<OrderTriggerShapeObject> trigger;
    std::shared_ptr<ChartSettingDisplayDlg> display;
    int digits;
    {
        // All hits are taken under one lock, so they belong to the same state of the icons. The
        // shared pointers keep the shapes alive while the texts are built without the lock.
        platform::Locker lock(*d->synchronizedCandleArr);
        display = d->view().displaySettings;
        digits = d->view().decimalDigit;
        const int ci = topmostShapeAt(d->icons().arrCommentShapeObject, p.x(), p.y());
        if (ci >= 0)
            comment = d->icons().arrCommentShapeObject[ci];
        const int pi = topmostShapeAt(d->icons().arrPositionShapeObject, p.x(), p.y());
        if (pi >= 0)
            position = d->icons().arrPositionShapeObject[pi];
        const int oi = topmostShapeAt(d->icons().arrOrderShapeObject, p.x(), p.y());
        if (oi >= 0)
            order = d->icons().arrOrderShapeObject[oi];
        const int ti = topmostShapeAt(d->icons().arrOrderTriggerShapeObject, p.x(), p.y());
        if (ti >= 0)
            trigger = d->icons().arrOrderTriggerShapeObject[ti];
    }
    // A comment comes first and does not ask the display settings; its own displayMethod must be
    // above 0.
    if (comment && comment->commentData && comment->commentData->displayMethod > 0) {
        ToolTip::setString(text(comment->commentData->strComment), event);
        return;
    }
    if (display && display->displayPosition && position && position->posData) {
        const PositionSearchDtos &r = *position->posData;
        // The price gets the chart's number of decimals: with 3 digits, 150.2 is shown as 150.200.
        ToolTip::setString(platform::format(QStringLiteral("%@ %@ %.*f %@%@"), sideText(r.side),
                                            localizedString(QStringLiteral("CMW_CHART_POSITION_ICON_TOOLTIP_002")),
                                            digits, text(r.execPrice).toDouble(),
                                            localizedString(QStringLiteral("CMW_CHART_POSITION_ICON_TOOLTIP_004")),
                                            r.exitPossibleQty),
                           event);
        return;
    }
    if (display && (display->displayOpenOrder || display->displayCloseOrder)) {
        // Opening and closing orders are switched on separately, so the shape's openType chooses
        // which switch counts.
        const auto shown = [&](const OrderShapeObject &shape) {
            return (display->displayOpenOrder && shape.openType) || (display->displayCloseOrder && !shape.openType);
        };
        if (order && order->orderData) {
            if (shown(*order)) {
                const OrderSearchDtos &r = *order->orderData;
                // Type 9 shows adjPrice under a label of its own; the other types show orderPrice
                // under the text of their type.
                if (leadingInt(r.orderType) == 9)
                    ToolTip::setString(
                        platform::format(QStringLiteral("%@ %@ %.*f Lot%@%@"), sideText(r.buySellType),
                                         localizedString(QStringLiteral("CMW_CHART_ORDER_ICON_TOOLTIP_TRAIL")), digits,
                                         text(r.adjPrice).toDouble(),
                                         localizedString(QStringLiteral("CMW_CHART_ORDER_ICON_TOOLTIP_004")),
                                         r.orderQty),
                        event);
                else
                    ToolTip::setString(
                        platform::format(QStringLiteral("%@ %@ %.*f Lot%@%@"), sideText(r.buySellType),
                                         chartOrderTypeText(r.orderType), digits, text(r.orderPrice).toDouble(),
                                         localizedString(QStringLiteral("CMW_CHART_ORDER_ICON_TOOLTIP_004")),
                                         r.orderQty),
                        event);
            } else {
                // A hidden order still ends the search, so a trigger under the same point shows no
                // tooltip.
                ToolTip::close();
            }
            return;
        }
        if (trigger && trigger->orderData) {
            if (shown(*trigger))
                ToolTip::setString(charttexts::fixed(text(trigger->orderData->activatePrice).toDouble(), digits),
                                   event);
            else
                ToolTip::close();
            return;
        }
    }
    // Reached when nothing under the mouse has a text; it removes the tooltip of the shape just
    // left.
    ToolTip::close();
}

// ---- Cursor -------------------------------------------------------------------------

void ChartPaneMouse::updateCursor()
{
    if (!m_isPointingHandCursor) {
        // Forgetting the stored cursor makes the next drag ask the delegate again.
        m_currentCursor.reset();
        m_pane.unsetCursor();
        return;
    }
    if (m_pane.trendLines().drawingMode()) {
        if (m_pane.trendLines().currentAction() >= 2 && m_pane.trendLines().currentAction() <= 5)
            m_pane.setCursor(Qt::PointingHandCursor);
        else
            m_pane.unsetCursor();
        return;
    }
    // With an icon picked the cursor stays as it is; without a delegate there is nobody to ask for
    // the drag cursor.
    if (!m_pane.delegate() || !m_pane.icons().nothingPicked())
        return;
    if (m_isDetectedChart) {
        m_pane.setCursor(Qt::PointingHandCursor);
        return;
    }
    // Drag moves and timer ticks come through here again and again, so the delegate is asked once
    // and its answer is kept until the plain cursor returns.
    if (!m_currentCursor)
        m_currentCursor = m_pane.delegate()->chartStateDragged();
    m_pane.setCursor(*m_currentCursor);
}
