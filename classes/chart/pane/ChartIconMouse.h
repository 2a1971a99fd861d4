#pragma once
// The mouse on the icons of the price pane: which icon a point hits (the
// topmost, the one drawn last), the icon a press picks, its drag and
// release, and the icons the pointer rests over. A drag first decides its
// direction: along the time axis it moves the icon's placement, across it
// changes the order's price (where the order allows a change) or the
// alert's value; a release saves the placement or asks the pane's owner to
// change the order. It owns what a drag shows (the half-transparent copy)
// for the shapes painter. GUI thread; it reads the pane's icons under the
// chart's lock.
//
//   ChartIconMouse icons(paneData, paneWidget);
//   icons.setOwner(owner);
//   icons.pick(p);      // press (pane coordinates)
//   icons.drag(p);      // each move with the button held
//   icons.release();    // release
#include <QPointF>
#include <memory>
#include "chart/pane/ChartShapesPainter.h"

class ChartViewDelegate;
class QWidget;
class ChartViewData;
class ShapeObject;
struct OrderSearchDtos;

class ChartIconMouse
{
public:
    // The picked icon's kind (selectedShapeObject()).
    enum Kind : int { None = -1, Order = 0, Alert = 1, Position = 2, Trigger = 3 };
    // The drag's direction (moveChangeState()).
    enum Move : int { Undecided = 1, AlongTime = 2, AcrossPrice = 3 };

    // The pane's data and its widget (repainted as an icon moves).
    ChartIconMouse(std::shared_ptr<ChartViewData> data, QWidget &pane);
    // The pane's owner: it answers whether an order may change, and changes
    // it when a drag ends (none: no change is asked).
    void setOwner(ChartViewDelegate *owner) { m_owner = owner; }

    // A press forgets the last pick; pick() then takes the icon under the
    // point.
    void forgetPick();
    void pick(const QPointF &p);
    void drag(const QPointF &p);
    void release();
    // The position, order or trigger icon under the point, for the icons
    // drawn raised.
    void hover(double x, double y);
    bool nothingPicked() const
    {
        return m_selectedObjectId == -1 && m_selectedShapeObject == None && m_selectedCommentId == -1;
    }
    int selectedObjectId() const { return m_selectedObjectId; }
    int selectedShapeObject() const { return m_selectedShapeObject; }
    int selectedCommentId() const { return m_selectedCommentId; }
    int moveChangeState() const { return m_moveChangeState; }
    // How far right of its comment's point the press took the comment.
    double commentGrabOffset() const { return m_distanceMouseXAndCommentPoint; }
    const ChartShapesPainter::IconDrag &iconDrag() const { return m_drag; }

    // The direction the drag so far shows (Undecided once one is chosen).
    int getMoveChangeState() const;
    // For an order icon: across only where the order may change its price.
    int getMoveChangeState(const OrderSearchDtos &order) const;
    bool canOrderChartIconChangeOrder(const OrderSearchDtos &order) const;

private:
    const std::shared_ptr<ChartViewData> &data() const { return m_data; }
    int decimalDigit() const;
    void redraw();
    void picked(Kind kind, const QPointF &p);
    // The placement of an icon dragged to x, 0 at the left end of its track.
    double placementRatio(double x) const;
    QString priceChangedBy(const OptionalText &price, double pointerY) const;
    // Until the drag has chosen its direction: the pointer so far, the
    // direction it shows (an order's: where it may change), and true.
    bool choosing(const QPointF &p, const OrderSearchDtos *order);
    void dragOrder(const QPointF &p);
    void dragTrigger(const QPointF &p);
    void dragComment();
    void dragAlert(const QPointF &p);
    void dragPosition(const QPointF &p);
    void releaseOrder(const std::shared_ptr<ShapeObject> &grabbed);
    void releaseTrigger(const std::shared_ptr<ShapeObject> &grabbed);
    void releaseAlert();
    void releasePosition(const std::shared_ptr<ShapeObject> &grabbed);

    std::shared_ptr<ChartViewData> m_data;
    QWidget &m_pane;
    ChartViewDelegate *m_owner = nullptr;
    ChartShapesPainter::IconDrag m_drag;
    int m_moveChangeState = Undecided;
    double m_startMoveChangeX = 0, m_startMoveChangeY = 0, m_endMoveChangeX = 0, m_endMoveChangeY = 0;
    int m_selectedObjectId = -1;
    int m_selectedShapeObject = None;
    int m_selectedCommentId = -1;
    double m_selectedY = 0;
    double m_distanceMouseXAndCommentPoint = 0;
};
