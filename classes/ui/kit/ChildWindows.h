#pragma once
// Windows attached to a parent window: a dialog over a detached screen, an
// order window over the main window. An attached (child) window moves with
// its parent by the parent's every move, stays in front of it (the desktop
// is told the parent, and the children are raised again whenever the parent
// comes to the front) and floats when its parent floats. The child keeps its
// own owner and lifetime; a child or parent that is destroyed leaves the
// link by itself.
//
// Window levels: 0 is the level of normal windows; a window of a higher
// level (3 the floating alerts, 7 the screens kept in front) floats in front
// of them.
//
// Top-level widgets only (a widget is taken as its window). GUI thread.
#include <QList>

class QWidget;

namespace ChildWindows {

// Attaches the child above the parent; a child of another parent leaves
// that one first; adding it again raises it again. Null, or a window given
// as its own parent: nothing.
void addChildWindow(QWidget *parent, QWidget *child);
// The child no longer follows the parent (and the desktop no longer keeps
// it in front of it). A window that is no child of the parent: nothing.
void removeChildWindow(QWidget *parent, QWidget *child);
// The parent's children in the order they were added.
QList<QWidget *> childWindows(const QWidget *parent);
// The parent a window is attached to, or null.
QWidget *parentWindow(const QWidget *child);

// The window's level (0 unless one was set).
qint64 windowLevel(const QWidget *window);
// Sets the level: above 0 the window floats in front of normal windows. A
// visible window stays visible where it was.
void setWindowLevel(QWidget *window, qint64 level);

} // namespace ChildWindows
