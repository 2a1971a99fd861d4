#pragma once
// What the screen frames read of the main window: the size of its tab view,
// the menu setting that says whether frames keep their proportions while the
// window is resized, and the window itself (the parent of a detached frame's
// child windows when it attaches again). The main window installs the hooks
// once it is built; a hook left empty answers its default, read from the
// shared main window when there is one.
//
//     FrameHooks hooks;
//     hooks.tabViewSize = [this] { return QSizeF(tabView()->size()); };
//     FrameHooks::setHooks(std::move(hooks));
//
// GUI thread.
#include <QSizeF>
#include <functional>

class MovableViewCtr;
class QWidget;

struct FrameHooks
{
    // The size of the main window's tab view (default: the frame's own tab).
    std::function<QSizeF()> tabViewSize;
    // The menu setting isZooming (default false).
    std::function<bool()> isZooming;
    // The main window (default: the shell family's window()).
    std::function<QWidget *()> mainWindow;

    // Kept until the next call, or until the window mainWindow answers at
    // the call is destroyed (the frames then fall back on the defaults).
    static void setHooks(FrameHooks hooks);
    static const FrameHooks &hooks();

    // The readers, each falling back on its default (for the tab view's
    // size, the asking frame's own tab, read only when nothing else answers).
    static QSizeF mainTabViewSize(const MovableViewCtr &frame);
    static bool menuIsZooming();
    static QWidget *window();
};
