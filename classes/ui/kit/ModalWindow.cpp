#include "ui/kit/ModalWindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

int fitAxis(int origin, int length, int areaStart, int areaLength)
{
    if (areaLength <= 0)
        return origin;
    if (length >= areaLength)
        return areaStart;
    return std::clamp(origin, areaStart, areaStart + areaLength - length);
}

bool floatsAboveNormal(const QWidget *w)
{
    return w && (w->windowFlags() & Qt::WindowStaysOnTopHint);
}

QSize frameSizeOf(QWidget *window)
{
    window->ensurePolished();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    return window->isVisible() ? window->frameGeometry().size() : window->size();
}

} // namespace

QPoint centredWindowOrigin(const QSize &windowSize, const std::optional<QRect> &parentFrame, const QRect &screenArea)
{
    const QRect over = parentFrame ? *parentFrame : screenArea;
    const int x = over.x() + (over.width() - windowSize.width()) / 2;
    const int y = over.y() + (over.height() - windowSize.height()) / 2;
    return QPoint(fitAxis(x, windowSize.width(), screenArea.x(), screenArea.width()),
                  fitAxis(y, windowSize.height(), screenArea.y(), screenArea.height()));
}

QRect frameFittedToAreas(const QRect &frame, const QList<QRect> &availableAreas)
{
    if (frame.isEmpty() || availableAreas.isEmpty())
        return frame;
    QRect area = availableAreas.first();
    qint64 most = 0;
    for (const QRect &candidate : availableAreas) {
        const QRect shared = candidate.intersected(frame);
        const qint64 size = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        if (size > most) {
            most = size;
            area = candidate;
        }
    }
    if (area.isEmpty())
        return frame;
    const QSize size(std::min(frame.width(), area.width()), std::min(frame.height(), area.height()));
    return QRect(QPoint(fitAxis(frame.x(), size.width(), area.x(), area.width()),
                        fitAxis(frame.y(), size.height(), area.y(), area.height())),
                 size);
}

QRect frameOnScreen(const QRect &frame)
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return frameFittedToAreas(frame, areas);
}

QScreen *screenForParent(const QWidget *parent)
{
    if (parent) {
        const QWidget *top = parent->window();
        if (QScreen *s = QGuiApplication::screenAt(top->frameGeometry().center()))
            return s;
        if (QScreen *s = top->screen())
            return s;
    }
    return QGuiApplication::primaryScreen();
}

void centerWindowOnWindow(QWidget *window, QWidget *parent)
{
    if (!window)
        return;
    window = window->window();
    QWidget *top = parent ? parent->window() : nullptr;
    const QScreen *screen = screenForParent(top);
    const QRect area = screen ? screen->availableGeometry() : QRect();
    std::optional<QRect> parentFrame;
    if (top)
        parentFrame = top->frameGeometry();
    const QSize size = frameSizeOf(window);
    window->move(centredWindowOrigin(size, parentFrame, area));
    window->show();
    // The window frame is known once the window is on screen.
    if (const QSize framed = window->frameGeometry().size(); framed != size)
        window->move(centredWindowOrigin(framed, parentFrame, area));
    window->raise();
    window->activateWindow();
}

void attachWindowAboveParent(QWidget *window, QWidget *parent)
{
    if (!window)
        return;
    window = window->window();
    QWidget *top = parent ? parent->window() : nullptr;
    if (top == window)
        return;
    const bool floating = floatsAboveNormal(top);
    if (floating && !floatsAboveNormal(window)) {
        const bool wasVisible = window->isVisible();
        const QPoint pos = window->pos();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true); // hides the window
        window->move(pos);
        if (wasVisible)
            window->show();
    }
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setTransientParent(top ? top->windowHandle() : nullptr);
}

int showModalWindowAboveParent(QDialog *window, QWidget *parent)
{
    if (!window)
        return 0;
    attachWindowAboveParent(window, parent);
    if (window->isVisible() && !window->isModal()) {
        // Modality is taken when a window is shown.
        const QPoint pos = window->pos();
        window->hide();
        window->move(pos);
    }
    window->setWindowModality(Qt::ApplicationModal);
    QPointer<QDialog> guard(window);
    const int result = window->exec();
    if (guard && floatsAboveNormal(parent ? parent->window() : nullptr))
        guard->hide();
    return guard ? result : 0;
}
