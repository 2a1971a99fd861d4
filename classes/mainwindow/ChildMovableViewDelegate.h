#pragma once
// How the parts of a frame's view (root view, title bar, edges, corners,
// content area) report the mouse to the frame that owns them. MovableViewCtr
// answers it; every operation is optional. GUI thread.
class QMouseEvent;

class ChildMovableViewDelegate
{
public:
    virtual ~ChildMovableViewDelegate() = default;

    // A press on the title bar, an edge or a corner: the grab point is kept
    // and the frame becomes the active one.
    virtual void onMouseDown(QMouseEvent *event) { (void)event; }
    // The title bar is dragged / released / double-clicked.
    virtual void letMoving(QMouseEvent *event) { (void)event; }
    virtual void finishMoving() {}
    virtual void doubleClick(QMouseEvent *event) { (void)event; }
    // An edge (0 top, 1 left, 2 right, 3 bottom) or a corner (0 upper left,
    // 1 lower left, 2 upper right, 3 lower right) is dragged; either is
    // released.
    virtual void resizeByBorder(int borderType, QMouseEvent *event) { (void)borderType, (void)event; }
    virtual void resizeByCorner(int cornerType, QMouseEvent *event) { (void)cornerType, (void)event; }
    virtual void finishResizeBorder() {}
    // The root view became or stopped being the active frame's.
    virtual void makeViewToSelected(bool selected) { (void)selected; }
    virtual void makeFocus() {}
    virtual void mainViewResizing() {}
    virtual void didMoveToSuperview() {}
};
