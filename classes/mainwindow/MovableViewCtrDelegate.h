#pragma once
// What a screen frame (MovableViewCtr) asks of the tab that holds it. The
// tab content area (TabContentView) answers; the frame passes itself.
// GUI thread only.
#include <QList>

class MovableViewCtr;

class MovableViewCtrDelegate
{
public:
    virtual ~MovableViewCtrDelegate() = default;

    // The tab's minimised frames, in the order they were first minimised
    // (a minimised bar looks for its free place among them).
    virtual void addViewToMinimizeList(MovableViewCtr *frame) = 0;
    virtual void removeViewOutMinimizeList(MovableViewCtr *frame) = 0;
    virtual QList<MovableViewCtr *> getListMinimizeView() = 0;
    // The frames of the tab's attached screens, bottom-most first (the
    // magnet snaps to them).
    virtual QList<MovableViewCtr *> getAllMDIView() = 0;
    // Whether frames snap to each other and to the tab's edges (the menu
    // setting).
    virtual bool isEnableMagnet() = 0;
    // The frame has put its view on top of the tab.
    virtual void updateScreenToTop(MovableViewCtr *frame) = 0;
    // The frame has closed: its screen has had viewWillDisappear and
    // viewWillClose and its view has left the tab.
    virtual void closeView(MovableViewCtr *frame) = 0;
    // The frame's view comes back into the tab (attached again): added on
    // top and brought to the top. A null frame is ignored.
    virtual void reshowView(MovableViewCtr *frame) = 0;
    // The frame was detached (false) or attached again (true).
    virtual void updateMDI(bool isMDI, MovableViewCtr *object) = 0;
};
