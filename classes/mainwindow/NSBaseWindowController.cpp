/*
 * Owns a top-level window and turns its Qt events into overridable calls. The window is either
 * handed in or made by window() on first use; both ways go through adoptWindow, which installs the
 * event filter that feeds the handlers. The window, the remembered parent and a tab that is a
 * QObject are held by QPointer, so their destruction elsewhere reads as null.
 */
#include "mainwindow/NSBaseWindowController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include "mainwindow/TabContentViewDelegate.h"
#include "ui/kit/ChildWindows.h"

NSBaseWindowController::NSBaseWindowController(QWidget *window, QObject *parent)
    : QObject(parent)
{
    // windowDidLoad is not called for a window handed in, only for one made by loadWindow.
    if (window)
        adoptWindow(window);
}

NSBaseWindowController::~NSBaseWindowController()
{
    if (!m_window)
        return;
    // Taken off first, so events caused by hiding the window below no longer reach the handlers of
    // a controller being destroyed.
    m_window->removeEventFilter(this);
    if (QWidget *parent = ChildWindows::parentWindow(m_window))
        ChildWindows::removeChildWindow(parent, m_window);
    m_window->hide();
    // Later: the controller may go while one of the window's own events is
    // being handled.
    if (QCoreApplication::instance())
        m_window->deleteLater();
    else
        delete m_window.data();
}

QWidget *NSBaseWindowController::window()
{
    if (!m_window) {
        // Adopted before windowDidLoad, so an override that calls window() gets this window
        // instead of making another.
        adoptWindow(loadWindow());
        windowDidLoad();
    }
    return m_window;
}

void NSBaseWindowController::showWindow()
{
    QWidget *w = window();
    w->show();
    w->raise();
    w->activateWindow();
}

void NSBaseWindowController::setStartFrame(const QRectF &frame)
{
    m_startFrame = frame;
    // An empty frame is stored without creating the window; any other frame makes the window if
    // there is none yet.
    if (!frame.isEmpty())
        setWindowFrame(window(), frame);
}

void NSBaseWindowController::windowWillClose()
{
    if (QWidget *parent = ChildWindows::parentWindow(m_window))
        ChildWindows::removeChildWindow(parent, m_window);
}

TabContentViewDelegate *NSBaseWindowController::tabDelegate() const
{
    // The flag separates two cases in which the QPointer is null: a tab that was never a QObject,
    // whose plain pointer is returned, and a watched one that has been destroyed.
    if (m_tabDelegateWatched && !m_tabDelegateObject)
        return nullptr;
    return m_tabDelegate;
}

void NSBaseWindowController::setTabDelegate(TabContentViewDelegate *delegate)
{
    m_tabDelegate = delegate;
    // A cast across to QObject, which gives null when the delegate's class does not derive from
    // it.
    m_tabDelegateObject = dynamic_cast<QObject *>(delegate);
    m_tabDelegateWatched = m_tabDelegateObject != nullptr;
}

void NSBaseWindowController::windowDidBecomeKey()
{
    if (TabContentViewDelegate *tab = tabDelegate())
        tab->windowDidFocused(this);
}

void NSBaseWindowController::windowWillMiniaturize()
{
    // Must be read before the window is removed, since windowDidDeminiaturize has only this
    // pointer to find the parent again.
    m_parentWindow = ChildWindows::parentWindow(m_window);
    if (m_parentWindow)
        ChildWindows::removeChildWindow(m_parentWindow, m_window);
}

void NSBaseWindowController::windowDidDeminiaturize()
{
    // If the parent was destroyed in the meantime the pointer is null and the window stays without
    // one.
    if (m_parentWindow)
        ChildWindows::addChildWindow(m_parentWindow, m_window);
    m_parentWindow = nullptr;
}

QRectF NSBaseWindowController::windowFrame(const QWidget *window)
{
    return window ? QRectF(window->frameGeometry()) : QRectF();
}

void NSBaseWindowController::setWindowFrame(QWidget *window, const QRectF &frame)
{
    if (!window)
        return;
    // The desktop's decoration around the client area (known once the
    // window exists on the desktop; none before).
    window->winId();
    const QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    // Converts an outer frame to the client area Qt expects. A frame at 100,50 of 400 by 300 with
    // margins of 8 left, right and bottom and 30 on top becomes 108,80 of 384 by 262. A frame
    // smaller than its decoration ends at 0, not below.
    window->setGeometry(qRound(frame.x()) + margins.left(), qRound(frame.y()) + margins.top(),
                        std::max(0, qRound(frame.width()) - margins.left() - margins.right()),
                        std::max(0, qRound(frame.height()) - margins.top() - margins.bottom()));
}

QWidget *NSBaseWindowController::loadWindow() { return new QWidget(nullptr, Qt::Window); }

bool NSBaseWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        windowWillClose();
        break;
    case QEvent::WindowActivate:
        windowDidBecomeKey();
        break;
    case QEvent::WindowDeactivate:
        windowDidResignKey();
        break;
    case QEvent::WindowStateChange: {
        // Old and new states are compared so that only a change of the minimised or maximised bit
        // calls a handler. The two tests are independent, and one event can trigger both.
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        const Qt::WindowStates now = m_window->windowState();
        if (!(before & Qt::WindowMinimized) && (now & Qt::WindowMinimized))
            windowWillMiniaturize();
        else if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            windowDidDeminiaturize();
        if (bool(before & Qt::WindowMaximized) != bool(now & Qt::WindowMaximized))
            windowDidZoom(now & Qt::WindowMaximized);
        break;
    }
    default:
        break;
    }
    // Nothing is swallowed: the window still handles each event itself after the handlers have
    // run.
    return false;
}

void NSBaseWindowController::adoptWindow(QWidget *window)
{
    m_window = window;
    window->installEventFilter(this);
}
