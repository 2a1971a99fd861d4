/*
 * Computes where windows go with plain rectangle arithmetic and applies the result to widgets. The
 * placing functions turn a wanted frame into an origin, which the fitting code shifts one axis at
 * a time into a screen's available area. Centring then shows and activates the window, while a
 * watcher object repeats the fit on later show and resize events. Modal runs first tie the dialog
 * to its parent's window, then enter the dialog's own event loop, during which either widget may
 * be destroyed.
 */
#include "ui/kit/ModalWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/kit/BoxStacking.h"

namespace {

// Fits one axis. With an area from 0 to 1920, a length of 400 at origin 1800 is clamped to 1520.
// The oversize test must come before the clamp, whose upper bound would otherwise fall below its
// lower one, which std::clamp does not allow.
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

// Gives a window that was never sized explicitly its content size first. The decoration counts
// only while the window is visible, so a hidden window's result can be smaller than its later
// frame.
QSize frameSizeOf(QWidget *window)
{
    window->ensurePolished();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    return window->isVisible() ? window->frameGeometry().size() : window->size();
}

// The area that holds the largest part of the frame; the first when none
// holds any of it.
QRect areaHoldingMostOf(const QRect &frame, const QList<QRect> &areas)
{
    // The list must not be empty; both callers check that first.
    QRect area = areas.first();
    qint64 most = 0;
    for (const QRect &candidate : areas) {
        const QRect shared = candidate.intersected(frame);
        const qint64 size = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        // The strict comparison lets the earlier area win a tie, which favours the primary screen
        // in the list from screenAreas.
        if (size > most) {
            most = size;
            area = candidate;
        }
    }
    return area;
}

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return areas;
}

// Kept on a window by keepWindowOnScreen: puts it back on a screen after
// each show and each change of its size.
class OnScreenKeeper final : public QObject
{
public:
    // As a child of the window the keeper is deleted with it, so m_window needs no guard, and
    // keepWindowOnScreen can find it among the children.
    explicit OnScreenKeeper(QWidget *window)
        : QObject(window),
          m_window(window)
    {
        window->installEventFilter(this);
    }

    void fit()
    {
        const QRect frame = m_window->frameGeometry();
        const QPoint origin = originOnScreen(frame);
        // A move raises neither of the events the filter reacts to, so this does not call fit
        // again.
        if (origin != frame.topLeft())
            m_window->move(origin);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            fit();
        // The event is only observed; returning true would keep the show or resize from the window
        // itself.
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

QPoint originFittedToAreas(const QRect &frame, const QList<QRect> &availableAreas)
{
    if (frame.isEmpty() || availableAreas.isEmpty())
        return frame.topLeft();
    const QRect area = areaHoldingMostOf(frame, availableAreas);
    if (area.isEmpty())
        return frame.topLeft();
    return QPoint(fitAxis(frame.x(), frame.width(), area.x(), area.width()),
                  fitAxis(frame.y(), frame.height(), area.y(), area.height()));
}

QPoint originOnScreen(const QRect &frame)
{
    return originFittedToAreas(frame, screenAreas());
}

void moveWindowOnScreen(QWidget *window, const QPoint &topLeft)
{
    if (!window)
        return;
    window = window->window();
    window->move(originOnScreen(QRect(topLeft, frameSizeOf(window))));
}

void keepWindowOnScreen(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    for (QObject *child : window->children())
        if (dynamic_cast<OnScreenKeeper *>(child))
            return;
    auto *keeper = new OnScreenKeeper(window);
    // A window already on screen has had its show event, so the first fit is made here.
    if (window->isVisible())
        keeper->fit();
}

QPoint centredWindowOrigin(const QSize &windowSize, const std::optional<QRect> &parentFrame, const QRect &screenArea)
{
    const QRect over = parentFrame ? *parentFrame : screenArea;
    // A window 300 wide over a parent at x 100 and 800 wide starts at 100 + 250 = 350.
    const int x = over.x() + (over.width() - windowSize.width()) / 2;
    const int y = over.y() + (over.height() - windowSize.height()) / 2;
    return QPoint(fitAxis(x, windowSize.width(), screenArea.x(), screenArea.width()),
                  fitAxis(y, windowSize.height(), screenArea.y(), screenArea.height()));
}

QRect frameFittedToAreas(const QRect &frame, const QList<QRect> &availableAreas)
{
    if (frame.isEmpty() || availableAreas.isEmpty())
        return frame;
    const QRect area = areaHoldingMostOf(frame, availableAreas);
    if (area.isEmpty())
        return frame;
    // The size is cut before the origin is fitted: a frame 2500 wide at x 300 on a 1920 wide area
    // starting at 0 becomes 1920 wide at x 0.
    const QSize size(std::min(frame.width(), area.width()), std::min(frame.height(), area.height()));
    return QRect(QPoint(fitAxis(frame.x(), size.width(), area.x(), area.width()),
                        fitAxis(frame.y(), size.height(), area.y(), area.height())),
                 size);
}

QRect frameOnScreen(const QRect &frame)
{
    return frameFittedToAreas(frame, screenAreas());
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

QWidget *windowUserWorksIn(QWidget *fallback)
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible() && !active->isMinimized() && active->windowType() != Qt::Popup
        && active->windowType() != Qt::ToolTip)
        return active;
    return fallback ? fallback->window() : nullptr;
}

void centerWindowOnWindow(QWidget *window, QWidget *parent)
{
    if (!window)
        return;
    keepBoxesAboveTheirWindows();
    window = window->window();
    QWidget *top = parent ? parent->window() : nullptr;
    const QScreen *screen = screenForParent(top);
    const QRect area = screen ? screen->availableGeometry() : QRect();
    std::optional<QRect> parentFrame;
    if (top)
        parentFrame = top->frameGeometry();
    const QSize size = frameSizeOf(window);
    // Placed before it is shown, so that it does not first appear elsewhere.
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
    keepBoxesAboveTheirWindows();
    window = window->window();
    QWidget *top = parent ? parent->window() : nullptr;
    // A window must not become its own transient parent.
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
    // Asking for the id creates the native window, without which windowHandle could be null and
    // the link would be skipped.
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
        // Hidden so that exec shows it again and the new modality takes effect.
        window->hide();
        window->move(pos);
    }
    window->setWindowModality(Qt::ApplicationModal);
    // The parent may close while the dialog runs (a note that goes when
    // its run ends), and the dialog too, with a window that owned it.
    QPointer<QDialog> guard(window);
    // Becomes null if the parent is destroyed during the run, which floatsAboveNormal answers with
    // false.
    const QPointer<QWidget> top(parent ? parent->window() : nullptr);
    const int result = window->exec();
    if (guard && floatsAboveNormal(top))
        guard->hide();
    // A dialog destroyed during its run yields 0, the same value as QDialog::Rejected.
    return guard ? result : 0;
}
