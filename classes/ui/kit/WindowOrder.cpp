/*
 * Keeps a list of the application's windows by most recent use and answers which one is in front.
 * Show and activation events, caught by a filter on the application object, move a window to the
 * head of the list, and hide events take it out. Queries leave that list alone: they copy its
 * visible windows, sort the copy by level and then pull children ahead of their owners. Callers
 * reach the order through windowOrder(), which prefers an installed one.
 */
#include "ui/kit/WindowOrder.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include "ui/kit/ChildWindows.h"

namespace {

// A plain pointer used until setWindowOrder replaces it, so the installed order must live at least
// that long.
WindowOrder *g_installed = nullptr;

// The windows the order is about: the application's own windows and
// dialogs, not its menus, tooltips or splash screens.
bool isOrderedWindow(const QWidget *widget)
{
    if (!widget || !widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

// The window a window belongs to: its attached parent, else the window of
// its parent widget.
QWidget *ownerOf(const QWidget *window)
{
    if (QWidget *parent = ChildWindows::parentWindow(window))
        return parent;
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

} // namespace

int WindowOrder::orderedIndex(const QWidget *window) const
{
    if (!window)
        return -1;
    return int(orderedWindows().indexOf(const_cast<QWidget *>(window->window())));
}

ActivationOrderList::ActivationOrderList(QObject *parent)
    : QObject(parent)
{
    if (QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (isOrderedWindow(w) && w->isVisible())
                m_windows.append(w);
        if (QWidget *active = QApplication::activeWindow())
            toFront(active);
        app->installEventFilter(this);
    }
}

ActivationOrderList::~ActivationOrderList() = default;

QList<QWidget *> ActivationOrderList::orderedWindows() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &w : m_windows)
        if (w && w->isVisible())
            windows.append(w);
    // The sort must be stable, as equal levels keep their activation order: A, B, C with levels 0,
    // 3, 0 become B, A, C.
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget *a, const QWidget *b) {
        return ChildWindows::windowLevel(a) > ChildWindows::windowLevel(b);
    });
    // A child stays in front of its owner: one that fell behind it moves to
    // just before it (a pass per window at most, as owners form no cycle).
    for (int pass = 0; pass < windows.size(); ++pass) {
        bool moved = false;
        for (int i = 0; i < windows.size(); ++i) {
            // A window without a listed owner gets -1 and stays put. With equal levels, P, X, C
            // where P owns C becomes C, P, X. The level test leaves a child of a lower level
            // behind its owner, since moving it would undo the sort.
            const int owner = int(windows.indexOf(ownerOf(windows[i])));
            if (owner >= 0 && owner < i
                && ChildWindows::windowLevel(windows[i]) >= ChildWindows::windowLevel(windows[owner])) {
                windows.move(i, owner);
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return windows;
}

bool ActivationOrderList::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::Show && type != QEvent::Hide)
        return false;
    QWidget *widget = qobject_cast<QWidget *>(watched);
    // Qt also sends these events to widgets inside a window and to menus, which must not enter the
    // list.
    if (!isOrderedWindow(widget))
        return false;
    if (type == QEvent::Hide)
        forget(widget);
    else
        toFront(widget);
    return false;
}

void ActivationOrderList::toFront(QWidget *window)
{
    // Removing the old entry first keeps each window listed once; entries of destroyed windows go
    // with it.
    forget(window);
    m_windows.prepend(window);
}

void ActivationOrderList::forget(QWidget *window)
{
    m_windows.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
}

WindowOrder *windowOrder()
{
    if (g_installed)
        return g_installed;
    // The list is a child of the application object and dies with it; the QPointer then turns null
    // instead of dangling.
    static QPointer<ActivationOrderList> list;
    if (!list)
        list = new ActivationOrderList(QCoreApplication::instance());
    return list;
}

void setWindowOrder(WindowOrder *order) { g_installed = order; }
