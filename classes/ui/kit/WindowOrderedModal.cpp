/*
 * Restacks up to three windows whenever the dialog is activated. The event override lets QDialog
 * finish first, then raises the main window, the opener and the dialog in turn, so the last one
 * raised ends on top. The main window and the way of raising come from two replaceable functions
 * shared by all dialogs.
 */
#include "ui/kit/WindowOrderedModal.h"

#include <QEvent>

namespace {

WindowOrderedModal::MainWindowProvider &mainWindowProvider()
{
    static WindowOrderedModal::MainWindowProvider provider;
    return provider;
}

WindowOrderedModal::Raiser &raiser()
{
    static WindowOrderedModal::Raiser r;
    return r;
}

void raiseWindow(QWidget *w)
{
    if (!w || !w->isVisible())
        return;
    if (const auto &r = raiser())
        r(w);
    else
        w->raise();
}

bool floats(const QWidget *w)
{
    return w->windowFlags() & Qt::WindowStaysOnTopHint;
}

} // namespace

void WindowOrderedModal::setMainWindowProvider(MainWindowProvider provider)
{
    mainWindowProvider() = std::move(provider);
}

void WindowOrderedModal::setRaiser(Raiser r)
{
    raiser() = std::move(r);
}

WindowOrderedModal::WindowOrderedModal(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

bool WindowOrderedModal::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        notificationWindowDidBecomeKey();
    return handled;
}

void WindowOrderedModal::notificationWindowDidBecomeKey()
{
    // The opener may be a widget inside a window, so its window is taken; a destroyed opener reads
    // as null.
    QWidget *below = m_belowWindow ? m_belowWindow->window() : nullptr;
    if (!below)
        return;
    QWidget *main = mainWindowProvider() ? mainWindowProvider()() : nullptr;
    if (main && main != this)
        raiseWindow(main->window());
    // A floating opener is left out.
    if (below != this && !floats(below))
        raiseWindow(below);
    raiseWindow(this);
}
