#pragma once
// Helpers of the standard dialogs: the GUI-thread check and the modeless
// floating show.
#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "ui/kit/ModalWindow.h"

namespace ModalLessShow {

// Widgets live on the GUI thread only; a show asked for elsewhere is refused
// (other threads go through DialogRequests).
inline bool onGuiThread(const QObject *dialog)
{
    const bool ok = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread()
        && dialog->thread() == QThread::currentThread();
    if (!ok)
        qWarning("A dialog was asked to show outside the GUI thread; ignored");
    return ok;
}

// Floats the dialog above normal windows, centred over the parent. While the
// parent is visible the dialog belongs to it (it stays in front of it);
// otherwise it stands alone. Returns at once: no event loop is run here.
inline void showFloating(QWidget *dialog, QWidget *parent)
{
    dialog->setWindowModality(Qt::NonModal);
    if (!(dialog->windowFlags() & Qt::WindowStaysOnTopHint)) {
        const bool wasVisible = dialog->isVisible();
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (wasVisible)
            dialog->show();
    }
    QWidget *top = parent ? parent->window() : nullptr;
    const bool attach = top && top->isVisible() && !top->isMinimized();
    dialog->winId();
    if (QWindow *handle = dialog->windowHandle())
        handle->setTransientParent(attach ? top->windowHandle() : nullptr);
    centerWindowOnWindow(dialog, parent);
}

} // namespace ModalLessShow
