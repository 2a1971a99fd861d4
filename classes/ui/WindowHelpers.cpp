/*
 * Blocks mouse input to chosen windows, opens web addresses in the browser, and offers two small
 * helpers for badges and table rows. Locking works through one event filter on the application
 * that looks up each mouse event's window in a shared list. Opening an address first passes it
 * through browserSafeUrl, then hands it to a replaceable opener or, without one, to the desktop on
 * the main thread.
 */
#include "ui/WindowHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include "core/Log.h"
#include "platform/MainThread.h"
#include "ui/ImageSellBuyManager.h"

namespace {

// Swallows mouse input of the locked windows (installed on the application).
class WindowInputLock : public QObject
{
public:
    // Created and installed on first use and kept for the life of the process, so the application
    // object must exist before the first call.
    static WindowInputLock &instance()
    {
        static WindowInputLock *lock = [] {
            auto *l = new WindowInputLock;
            qApp->installEventFilter(l);
            return l;
        }();
        return *lock;
    }

    void setLocked(QWidget *window, bool locked)
    {
        // A destroyed window leaves a null QPointer behind; such entries are dropped on each call.
        m_locked.removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
        if (locked) {
            // Locks aren't counted: a window is listed once, so one unlock undoes several locks.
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
        // Key events pass, which is why lockWindowInput also takes away the button's shortcut.
        default:
            return false;
        }
        if (m_locked.isEmpty() || !watched->isWidgetType())
            return false;
        // Events arrive at child widgets, so the lookup goes by their top-level window. Returning
        // true swallows the event.
        return contains(static_cast<QWidget *>(watched)->window());
    }

private:
    QList<QPointer<QWidget>> m_locked;
};

// Guards g_opener, which can be set and read from different threads.
QMutex g_openerMutex;
std::function<bool(const QUrl &)> g_opener;

} // namespace

void lockWindowInput(QWidget *viewOrButton)
{
    if (!viewOrButton)
        return;
    WindowInputLock::instance().setLocked(viewOrButton->window(), true);
    if (auto *button = qobject_cast<QAbstractButton *>(viewOrButton))
        button->setShortcut(QKeySequence());
}

// Gives the button Escape rather than the shortcut it had before the lock, so pass the button that
// Escape should press.
void unlockWindowInput(QWidget *viewOrButton)
{
    if (!viewOrButton)
        return;
    WindowInputLock::instance().setLocked(viewOrButton->window(), false);
    if (auto *button = qobject_cast<QAbstractButton *>(viewOrButton))
        button->setShortcut(QKeySequence(Qt::Key_Escape));
}

bool isWindowInputLocked(const QWidget *widget)
{
    return widget && WindowInputLock::instance().contains(widget->window());
}

// Returns an address with a host and the https scheme, or nothing. An http address is raised to
// https with the rest unchanged; other schemes, and text without a scheme, are refused.
std::optional<QUrl> browserSafeUrl(const QString &urlText)
{
    QUrl url(urlText.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http"))
        url.setScheme(QStringLiteral("https"));
    else if (scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

bool openURLInBrowserWithBounds(const QString &urlText, double left, double top, double right, double bottom)
{
    Q_UNUSED(left);
    Q_UNUSED(top);
    Q_UNUSED(right);
    Q_UNUSED(bottom);
    const std::optional<QUrl> url = browserSafeUrl(urlText);
    if (!url) {
        // Only the scheme is logged: the address may carry a one-time token.
        writeLog(QStringLiteral("Open URL refused: "),
                 QStringLiteral("scheme \"%1\"").arg(QUrl(urlText.trimmed()).scheme()), true);
        return false;
    }
    // Copied under the lock and called outside it, so an opener that itself sets a new opener
    // doesn't deadlock.
    std::function<bool(const QUrl &)> opener;
    {
        QMutexLocker l(&g_openerMutex);
        opener = g_opener;
    }
    if (opener)
        return opener(*url);
    bool opened = false;
    // The call waits for the main thread, which keeps the reference to the local result valid.
    platform::runOnMainAndWait([&opened, target = *url] { opened = QDesktopServices::openUrl(target); });
    return opened;
}

// An empty function brings back the desktop browser.
void setBrowserOpenerForTesting(std::function<bool(const QUrl &)> opener)
{
    QMutexLocker l(&g_openerMutex);
    g_opener = std::move(opener);
}

// Side 2 takes image type 0, any other side type 1.
QImage sideBadgeImage(int side)
{
    return ImageSellBuyManager::sharedInstance().imageWithType(side == 2 ? 0 : 1);
}

void reloadTableRow(QAbstractItemView *table, int row)
{
    // The null tests must come first, as the row count is read through both pointers.
    if (!table || !table->model() || row < 0 || row >= table->model()->rowCount(table->rootIndex()))
        return;
    QAbstractItemModel *model = table->model();
    const int columns = model->columnCount(table->rootIndex());
    for (int column = 0; column < columns; ++column)
        table->update(model->index(row, column, table->rootIndex()));
}
