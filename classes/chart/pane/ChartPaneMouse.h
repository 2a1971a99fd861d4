#pragma once
// The mouse of a pane: presses, double clicks, drags with the automatic
// scrolling beside the plot, releases, hovering with the cross line and the
// tooltips, right clicks, and the cursor. A press, drag and release on an
// icon go to the icon mouse (ChartIconMouse), those of a trend-line tool to
// the trend lines (ChartPaneTrendLines); what the owner decides (scrolling,
// menus, settings windows) goes to the pane's delegate. It owns the mouse
// state (the last point, the drag, the cursor). GUI thread; pane
// coordinates, y up.
//
//   ChartPaneMouse mouse(pane);
//   mouse.pressEvent(event);        // from the pane's mousePressEvent
//   const double x = mouse.mouseX();
#include <QCursor>
#include <QPointF>
#include <QTimer>
#include <memory>
#include <optional>
#include "chartmodel/series/ChartViewData.h"

class ChartView;
class QEnterEvent;
class QEvent;
class QMouseEvent;

class ChartPaneMouse
{
public:
    explicit ChartPaneMouse(ChartView &pane);

    // ---- Qt's events of the pane ----
    void pressEvent(QMouseEvent *event);
    void doubleClickEvent(QMouseEvent *event);
    void moveEvent(QMouseEvent *event);
    void releaseEvent(QMouseEvent *event);
    void enterEvent(QEnterEvent *event);
    void leaveEvent(QEvent *event);

    // ---- State ----
    double mouseX() const { return m_mouseX; }
    double mouseY() const { return m_mouseY; }
    void setMouseX(double x) { m_mouseX = x; }
    void setMouseY(double y) { m_mouseY = y; }
    QPointF lastMousePoint() const { return m_lastMousePoint; }
    bool isMouseDragged() const { return m_isMouseDragged; }
    bool isAutoMoving() const { return m_autoMoveChartTimer.isActive(); }
    // Where the cross line stands: the mouse, kept as the last point, or
    // that last point while the mouse drags.
    QPointF crossLinePoint();
    // The timer's action: scrolls 4 points towards the held side.
    void autoMoveChart();
    // The pointing hand (or the owner's drag cursor) on, or the plain
    // cursor.
    void showPointingHand(bool on);

private:
    QPointF panePoint(const QPointF &widgetPoint) const;
    void mouseDown(QMouseEvent *event, int clickCount);
    void mouseDragged(QMouseEvent *event);
    void mouseUp(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void rightMouseDown(QMouseEvent *event);
    void singleClickSteps(QMouseEvent *event, const QPointF &p);
    void doubleClickSteps(QMouseEvent *event, const QPointF &p, bool *endPress);
    void tooltipStep(QMouseEvent *event, const QPointF &p);
    void stopAutoMove();
    void updateCursor();

    ChartView &m_pane;
    std::shared_ptr<ChartViewData> d;
    double m_mouseX = ChartViewData::kNaN;
    double m_mouseY = ChartViewData::kNaN;
    QPointF m_lastMousePoint;
    QPointF m_pointAtMouseDown;
    QPointF m_pointAtMouseUp;
    bool m_isMouseDragged = false;
    int m_mouseState = -1;
    QPointF m_lastDragPoint;
    bool m_hasLastDragPoint = false;
    QTimer m_autoMoveChartTimer;
    bool m_mouseAtLeftEdge = false;
    bool m_isPointingHandCursor = false;
    bool m_isDetectedChart = false;
    std::optional<QCursor> m_currentCursor;
};
