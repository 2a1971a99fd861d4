#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Work handed to the main thread must never throw into the event loop.
void runGuarded(const std::function<void()> &fn, const char *where)
{
    if (!fn)
        return;
    try {
        fn();
    } catch (const std::exception &e) {
        qWarning("%s: task ended with an exception: %s", where, e.what());
    } catch (...) {
        qWarning("%s: task ended with an unknown exception", where);
    }
}

// Set once the main event loop has been told to quit.
std::atomic<bool> g_quitRequested{false};
std::atomic<QCoreApplication *> g_watchedApp{nullptr};

void watchForQuit(QCoreApplication *app)
{
    QCoreApplication *previous = g_watchedApp.load();
    if (previous == app)
        return;
    if (!g_watchedApp.compare_exchange_strong(previous, app))
        return; // another thread is connecting
    g_quitRequested = false;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { g_quitRequested = true; },
                     Qt::DirectConnection);
}

// One runOnMainAndWait in flight. Whoever moves it from Pending to Running
// (the event loop or a waiting main thread) runs it; the waiter may give it up
// while it is still Pending.
struct MainWait
{
    enum class State { Pending, Running, Done, Abandoned };
    std::function<void()> fn;
    State state = State::Pending;
};

std::mutex g_waitMutex;
std::condition_variable g_waitDone;
std::deque<std::shared_ptr<MainWait>> g_pendingWaits;

void forgetPending(const std::shared_ptr<MainWait> &wait)
{
    for (auto it = g_pendingWaits.begin(); it != g_pendingWaits.end(); ++it) {
        if (*it == wait) {
            g_pendingWaits.erase(it);
            return;
        }
    }
}

void runWait(const std::shared_ptr<MainWait> &wait)
{
    {
        std::lock_guard lock(g_waitMutex);
        if (wait->state != MainWait::State::Pending)
            return;
        wait->state = MainWait::State::Running;
        forgetPending(wait);
    }
    runGuarded(wait->fn, "runOnMainAndWait");
    {
        std::lock_guard lock(g_waitMutex);
        wait->state = MainWait::State::Done;
        wait->fn = nullptr;
    }
    g_waitDone.notify_all();
}

// A hand-off the main thread will never take: the application object is
// going or gone, or the event loop has quit and nobody has picked the work up
// for a while (the main thread may be waiting for this very thread to end).
bool mainThreadIsGone(std::chrono::steady_clock::duration waited)
{
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return true;
    return g_quitRequested && waited > std::chrono::seconds(1);
}

} // namespace

namespace {

// The id of the application object's thread, once a call there has seen it;
// null before, and again once that application object is going (a later one
// may live on another thread).
std::atomic<Qt::HANDLE> g_mainThreadId{nullptr};

void forgetMainThreadId()
{
    g_mainThreadId.store(nullptr, std::memory_order_relaxed);
}

// Before the main thread's id is known: asked of the thread objects, and
// kept when this is the main thread. (Apart, so that the usual answer
// saves no registers.)
[[gnu::noinline]] bool isMainThreadAsked(const QCoreApplication *app, Qt::HANDLE self)
{
    if (QThread::currentThread() != app->thread())
        return false;
    // (Only the main thread stores it, so the routine is added once for
    // each application object: the routines run as it goes, until none is
    // left, so one added by a routine runs as well.)
    if (!g_mainThreadId.exchange(self, std::memory_order_relaxed))
        qAddPostRoutine(forgetMainThreadId);
    return true;
}

} // namespace

bool isMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // The calling thread's id is a register read, where the thread object
    // is a call into thread-local storage: asked on every pushed frame and
    // by every hand-off, so the id is compared once the main one is known.
    const Qt::HANDLE self = QThread::currentThreadId();
    if (const Qt::HANDLE known = g_mainThreadId.load(std::memory_order_relaxed))
        return self == known;
    return isMainThreadAsked(app, self);
}

void runOnMain(std::function<void()> fn)
{
    if (!fn)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        // No event loop to hand it to: nothing else can be running the GUI.
        runGuarded(fn, "runOnMain");
        return;
    }
    QMetaObject::invokeMethod(
        app, [fn = std::move(fn)] { runGuarded(fn, "runOnMain"); }, Qt::QueuedConnection);
}

void runOnMainAndWait(std::function<void()> fn)
{
    if (!fn)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || isMainThread()) {
        runGuarded(fn, "runOnMainAndWait");
        return;
    }
    watchForQuit(app);

    auto wait = std::make_shared<MainWait>();
    wait->fn = std::move(fn);
    {
        std::lock_guard lock(g_waitMutex);
        g_pendingWaits.push_back(wait);
    }
    const bool posted = QMetaObject::invokeMethod(app, [wait] { runWait(wait); }, Qt::QueuedConnection);

    const auto start = std::chrono::steady_clock::now();
    std::unique_lock lock(g_waitMutex);
    if (!posted && wait->state == MainWait::State::Pending) {
        wait->state = MainWait::State::Abandoned;
        forgetPending(wait);
        qWarning("runOnMainAndWait: the main thread cannot be reached; the task was not run");
        return;
    }
    while (wait->state == MainWait::State::Pending || wait->state == MainWait::State::Running) {
        g_waitDone.wait_for(lock, std::chrono::milliseconds(50));
        if (wait->state == MainWait::State::Pending
            && mainThreadIsGone(std::chrono::steady_clock::now() - start)) {
            wait->state = MainWait::State::Abandoned;
            wait->fn = nullptr;
            forgetPending(wait);
            qWarning("runOnMainAndWait: the application is shutting down; the task was not run");
            return;
        }
    }
}

void runOnMainAfter(int delayMs, std::function<void()> fn)
{
    if (!fn)
        return;
    if (!QCoreApplication::instance()) {
        qWarning("runOnMainAfter: no application object; the task was not run");
        return;
    }
    // The timer is started on the main thread so that it belongs to its event loop.
    runOnMain([delayMs = qMax(0, delayMs), fn = std::move(fn)]() mutable {
        QTimer::singleShot(delayMs, QCoreApplication::instance(),
                           [fn = std::move(fn)] { runGuarded(fn, "runOnMainAfter"); });
    });
}

namespace {

// Where a guarded call is queued: the context itself when it lives on the
// main thread (Qt drops the call when it is destroyed), otherwise the
// application object, with a check of the context when the call runs.
void queueGuarded(QCoreApplication *app, const QObject *context, std::function<void()> fn, const char *where)
{
    if (context->thread() == app->thread()) {
        QMetaObject::invokeMethod(
            const_cast<QObject *>(context), [fn = std::move(fn), where] { runGuarded(fn, where); },
            Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [guard = QPointer<const QObject>(context), fn = std::move(fn), where] {
            if (guard)
                runGuarded(fn, where);
        },
        Qt::QueuedConnection);
}

} // namespace

void runOnMain(const QObject *context, std::function<void()> fn)
{
    if (!fn || !context)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        runGuarded(fn, "runOnMain");
        return;
    }
    queueGuarded(app, context, std::move(fn), "runOnMain");
}

void runOnMainAfter(int delayMs, const QObject *context, std::function<void()> fn)
{
    if (!fn || !context)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        qWarning("runOnMainAfter: no application object; the task was not run");
        return;
    }
    // The timer is started on the main thread, once the context is known to
    // be still there, and it belongs to the context when the context lives on
    // the main thread.
    QPointer<const QObject> guard(context);
    queueGuarded(app, context, [delayMs = qMax(0, delayMs), guard, fn = std::move(fn)]() mutable {
        QCoreApplication *a = QCoreApplication::instance();
        if (!guard || !a)
            return;
        const QObject *owner = guard->thread() == a->thread() ? guard.data() : a;
        QTimer::singleShot(delayMs, owner, [guard, fn = std::move(fn)] {
            if (guard)
                runGuarded(fn, "runOnMainAfter");
        });
    }, "runOnMainAfter");
}

MainThreadContext::MainThreadContext() : m_object(new QObject)
{
    m_object->setObjectName(QStringLiteral("MainThreadContext"));
    if (QCoreApplication *app = QCoreApplication::instance(); app && m_object->thread() != app->thread())
        m_object->moveToThread(app->thread());
}

MainThreadContext::~MainThreadContext()
{
    QObject *object = m_object;
    if (!QCoreApplication::instance() || isMainThread() || object->thread() != QCoreApplication::instance()->thread()) {
        delete object;
        return;
    }
    // Destroyed where its calls run, so none is running while it goes. A main
    // thread that no longer takes work runs none of them either.
    bool deleted = false;
    runOnMainAndWait([object, &deleted] {
        delete object;
        deleted = true;
    });
    if (!deleted)
        delete object;
}

bool runPendingMainThreadWork()
{
    if (!isMainThread())
        return false;
    bool ran = false;
    for (;;) {
        std::shared_ptr<MainWait> next;
        {
            std::lock_guard lock(g_waitMutex);
            if (g_pendingWaits.empty())
                break;
            next = g_pendingWaits.front();
        }
        runWait(next);
        ran = true;
    }
    return ran;
}

} // namespace platform
