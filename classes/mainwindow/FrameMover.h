#pragma once
// Moving a screen frame by its title bar, resizing it by its edges and
// corners, the corner cursors and the magnet that snaps frames to one
// another and to the tab's edges. One of the frame's collaborators
// (MovableViewCtr::mover()), made with the frame and living as long as it;
// it keeps the drag's own state (the grab point, whether the frame may move,
// the focus put aside while a chart is resized) and reaches the frame
// through its public face.
//
// Geometry in tab coordinates, as MovableViewCtr.h says. GUI thread.
#include <QCursor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <optional>

class MovableViewCtr;
class QMouseEvent;
class QWidget;

class FrameMover final
{
public:
    explicit FrameMover(MovableViewCtr &frame)
        : m_frame(frame)
    {
    }
    FrameMover(const FrameMover &) = delete;
    FrameMover &operator=(const FrameMover &) = delete;

    // ---- Moving ----
    // A press on the title bar: the grab point, and the frame takes focus.
    void onMouseDown(QMouseEvent *event);
    void letMoving(QMouseEvent *event);
    // The frame may be dragged (not while maximised, detached or resized
    // by a corner).
    bool canMoving() const { return m_canMoving; }
    void setCanMoving(bool value) { m_canMoving = value; }
    // The pointer's offset from the frame's top-left corner at the press.
    QPointF dragNormal() const { return m_dragNormal; }

    // ---- Resizing ----
    void resizeByBorder(int borderType, QMouseEvent *event);
    void resizeByCorner(int cornerType, QMouseEvent *event);
    void finishResizeBorder();

    // ---- Cursors and the magnet ----
    void updateCursorWithRect(const QRectF &rect);
    // The current cursor of a corner (nothing for another number).
    std::optional<QCursor> getCursorFromCorner(int cornerType) const;
    // The snap of a rectangle against the tab's attached frames and the tab:
    // width the x offset, height the y offset (0 for no snap).
    QSizeF magnetProccess(const QRectF &rect, bool top, bool bottom, bool left, bool right);
    static float getHorizonOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                  const QPointF &point4, float magnetLen);
    static float getVerticalOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                   const QPointF &point4, float magnetLen);

private:
    QPointF pointerInTab(const QMouseEvent *event) const;
    void doMoving(const QPointF &pointer);
    void applyResizedRect(const QRectF &rect, bool needChangeY);
    void putResponderAside();

    MovableViewCtr &m_frame;
    QPointF m_dragNormal;
    bool m_canMoving = true;
    QPointer<QWidget> m_lastResponder;
    bool m_respondersPutAside = false;
};
