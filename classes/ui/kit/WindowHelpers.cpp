/*
 * Helpers for windows and tables: some pass on to the browser and image code, others work on Qt
 * widgets directly. The input lock has state: one application-wide event filter keeps a list of
 * locked top-level windows, which lockWindowInput and unlockWindowInput change and
 * isWindowInputLocked reads. These three turn the given widget into its window first, so any
 * widget inside names the same lock.
 */
#include "ui/kit/WindowHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include "ui/kit/BrowserUrl.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/theme/SideImage.h"

namespace {

// Swallows mouse input of the locked windows (installed on the application).
class WindowInputLock : public QObject
{
public:
    static WindowInputLock &instance()
    {
        // Made at first use, which needs a living qApp, and never deleted, so the filter stays for
        // the rest of the run.
        static WindowInputLock *lock = [] {
            auto *l = new WindowInputLock;
            qApp->installEventFilter(l);
            return l;
        }();
        return *lock;
    }

    void setLocked(QWidget *window, bool locked)
    {
        // Windows destroyed while locked leave null pointers behind; they are dropped at each
        // change.
        m_locked.removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
        if (locked) {
            // Locks are not counted: after two locks, one unlock frees the window.
            if (!contains(window))
                m_locked.append(window);
        } else {
            m_locked.removeIf([window](const QPointer<QWidget> &w) { return w == window; });
        }
    }
    bool contains(const QWidget *window) const
    {
        for (const QPointer<QWidget> &w : m_locked)
            if (w == window)
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        if (m_locked.isEmpty() || !watched->isWidgetType())
            return false;
        // True stops the event before the widget sees it. A dialog opened from a locked window is
        // its own window() and is not covered by that lock.
        return contains(static_cast<QWidget *>(watched)->window());
    }

private:
    QList<QPointer<QWidget>> m_locked;
};

} // namespace

void lockWindowInput(QWidget *viewOrButton)
{
    if (!viewOrButton)
        return;
    WindowInputLock::instance().setLocked(viewOrButton->window(), true);
    // Key events pass the filter, so a shortcut would still click the button; it is taken off.
    if (auto *button = qobject_cast<QAbstractButton *>(viewOrButton))
        button->setShortcut(QKeySequence());
}

void unlockWindowInput(QWidget *viewOrButton)
{
    if (!viewOrButton)
        return;
    WindowInputLock::instance().setLocked(viewOrButton->window(), false);
    // Escape is set whatever shortcut the button had before the lock.
    if (auto *button = qobject_cast<QAbstractButton *>(viewOrButton))
        button->setShortcut(QKeySequence(Qt::Key_Escape));
}

bool isWindowInputLocked(const QWidget *widget)
{
    return widget && WindowInputLock::instance().contains(widget->window());
}

std::optional<QUrl> browserSafeUrl(const QString &urlText)
{
    return BrowserUrl::allowedUrl(urlText);
}

bool openURLInBrowserWithBounds(const QString &urlText, double left, double top, double right, double bottom)
{
    // The desktop gives no portable way to place another program's window.
    Q_UNUSED(left);
    Q_UNUSED(top);
    Q_UNUSED(right);
    Q_UNUSED(bottom);
    return BrowserUrl::openInBrowser(urlText);
}

void setBrowserOpenerForTesting(std::function<bool(const QUrl &)> opener)
{
    BrowserUrl::setOpenerForTesting(std::move(opener));
}

QImage sideBadgeImage(int side)
{
    // Every side but 2 counts as the other one: 0 or 3 gives "1" as well.
    return sideImage(side == 2 ? QStringLiteral("2") : QStringLiteral("1"));
}

QImage confirmationSideBadgeImage(int side)
{
    return ImageSellBuyManager::sharedInstance().imageWithType(side == 2 ? 2 : 3);
}

void reloadTableRow(QAbstractItemView *table, int row)
{
    if (!table || !table->model() || row < 0 || row >= table->model()->rowCount(table->rootIndex()))
        return;
    QAbstractItemModel *model = table->model();
    const int columns = model->columnCount(table->rootIndex());
    // Only schedules repaints of this view's cells; no model signal is sent, so other views are
    // untouched.
    for (int column = 0; column < columns; ++column)
        table->update(model->index(row, column, table->rootIndex()));
}

double heightOfTitleBar(const QWidget *window)
{
    if (!window)
        return 0.0;
    const QWidget *top = window->window();
    if (const QWindow *handle = top->windowHandle())
        return std::max(0, handle->frameMargins().top());
    // No native window yet: a content top of 128 and a frame top of 100 give 28, and the result is
    // never below 0.
    return std::max(0, top->geometry().top() - top->frameGeometry().top());
}
