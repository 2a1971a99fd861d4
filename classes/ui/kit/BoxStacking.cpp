#include "ui/kit/BoxStacking.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

constexpr char kShownProperty[] = "cvnShownSequence";
// How often a box waiting its turn looks whether the box up has gone.
constexpr int kTurnPollMs = 100;
int g_waitingTurns = 0;

// Pop-ups and tool tips place and close themselves.
bool placesItself(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop;
}

QWindow *transientParentOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->transientParent() : nullptr;
}

// True when `window` is `owner` or one of its boxes, however deep.
bool belongsTo(const QWidget *window, const QWidget *owner)
{
    const QWindow *ownerHandle = owner->windowHandle();
    if (!ownerHandle)
        return window == owner;
    for (const QWindow *w = window->windowHandle(); w; w = w->transientParent())
        if (w == ownerHandle)
            return true;
    return window == owner;
}

bool shownBefore(const QWidget *a, const QWidget *b)
{
    return a->property(kShownProperty).toULongLong() < b->property(kShownProperty).toULongLong();
}

class BoxStacker final : public QObject
{
public:
    explicit BoxStacker(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ZOrderChange && type != QEvent::Show) || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || placesItself(window))
            return false;
        if (type == QEvent::Show) {
            window->setProperty(kShownProperty, ++m_sequence);
            // The window is put on the screen once the show is over. A new
            // one goes in front of everything, but one shown again goes
            // back to its old place in the stack (a box hidden and shown
            // again to take its modality, while its window was raised in
            // between, would stay behind that window): it is raised, and
            // its boxes go in front of it.
            QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(window)] {
                if (shown)
                    raiseBoxesOf(shown, true);
            });
        } else if (!m_raising) {
            raiseBoxesOf(window, false);
        }
        return false;
    }

private:
    // The visible boxes of the window, each followed by its own, the ones
    // shown first first.
    static void appendBoxesOf(const QWidget *owner, QList<QWidget *> &out)
    {
        const QWindow *ownerHandle = owner->windowHandle();
        if (!ownerHandle)
            return;
        QList<QWidget *> boxes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != owner && w->isVisible() && !placesItself(w) && transientParentOf(w) == ownerHandle
                && !out.contains(w))
                boxes.append(w);
        std::stable_sort(boxes.begin(), boxes.end(), shownBefore);
        for (QWidget *box : std::as_const(boxes)) {
            if (out.contains(box))
                continue;
            out.append(box);
            appendBoxesOf(box, out);
        }
    }

    // The application-modal boxes that run (one over another when a box
    // raised a box), the first shown first.
    static QList<QWidget *> runningModalBoxes()
    {
        QList<QWidget *> out;
        if (!QApplication::activeModalWidget())
            return out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowModality() == Qt::ApplicationModal && !placesItself(w))
                out.append(w);
        std::stable_sort(out.begin(), out.end(), shownBefore);
        return out;
    }

    // The window's boxes (and the running modal boxes it is not one of),
    // with itself first when `itself`. The modal box that takes the input
    // (the newest), or a box of its own, comes to the front with its boxes
    // alone: a modal box it keeps from the input (a modal window it was
    // opened over, or beside, such as the service client's box over the
    // main window while a modal window runs) stays behind it.
    void raiseBoxesOf(QWidget *window, bool itself)
    {
        if (!window->isVisible())
            return;
        QList<QWidget *> order;
        if (itself)
            order.append(window);
        appendBoxesOf(window, order);
        const QWidget *answered = QApplication::activeModalWidget();
        if (!answered || !belongsTo(window, answered))
            for (QWidget *modal : runningModalBoxes())
                if (!belongsTo(window, modal) && !order.contains(modal)) {
                    order.append(modal);
                    appendBoxesOf(modal, order);
                }
        if (order.isEmpty())
            return;
        // The raises below come back here as z-order changes of their own.
        m_raising = true;
        for (QWidget *w : std::as_const(order))
            w->raise();
        m_raising = false;
    }

    bool m_raising = false;
    qulonglong m_sequence = 0;
};

// A box waiting its turn: shown while `context` lives, over `window` while
// that is open.
struct Turn
{
    QPointer<const QObject> context;
    QPointer<const QWidget> window;
    std::function<void()> show;
};

// No application-modal box runs, or the one that runs (the newest, the one
// that takes the input) is the window that asked or a window it is a box of:
// a box over it takes clicks.
bool isTurnOf(const QWidget *window)
{
    const QWidget *answered = QApplication::activeModalWidget();
    return !answered || (window && window->isVisible() && belongsTo(window->window(), answered));
}

// One look of a box waiting its turn; it counts as waiting until it runs or
// its context has gone.
void takeTurn(const std::shared_ptr<const Turn> &turn)
{
    if (!turn->context) {
        --g_waitingTurns;
        return;
    }
    if (!isTurnOf(turn->window)) {
        QTimer::singleShot(kTurnPollMs, qApp, [turn] { takeTurn(turn); });
        return;
    }
    --g_waitingTurns;
    turn->show();
}

} // namespace

void showBoxInTurn(const QObject *context, std::function<void()> show)
{
    const QWidget *window = context && context->isWidgetType() ? static_cast<const QWidget *>(context) : nullptr;
    showBoxInTurn(context, window, std::move(show));
}

void showBoxInTurn(const QObject *context, const QWidget *window, std::function<void()> show)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!context)
        return;
    ++g_waitingTurns;
    // Posted, so that a box asked for before (the service client's report,
    // queued from the request's thread) runs first.
    auto turn = std::make_shared<const Turn>(Turn{context, window, std::move(show)});
    QMetaObject::invokeMethod(
        qApp, [turn] { takeTurn(turn); }, Qt::QueuedConnection);
}

int boxesWaitingTheirTurn()
{
    return g_waitingTurns;
}

void keepBoxesAboveTheirWindows()
{
    static QPointer<BoxStacker> stacker;
    if (!stacker && qApp)
        stacker = new BoxStacker(qApp);
}
