#pragma once
// Hand-off to the GUI (main) thread.
//
// The guarded forms take a context object: the call is dropped when the
// context has been destroyed before it runs, so work handed over by an object
// never reaches it after it has gone. Use them whenever the work touches an
// object (a window, a controller, a dispatcher); the unguarded forms are for
// work that captures nothing that can go away. The context must be destroyed
// on the main thread (a widget always is; MainThreadContext below gives an
// object that is not a QObject such a context).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class QObject;

namespace platform {

// True when called on the thread that owns the application object.
bool isMainThread();

// Queues fn on the main thread and returns at once.
void runOnMain(std::function<void()> fn);

// Runs fn on the main thread and waits until it has run. Runs inline when
// already on the main thread, so it never deadlocks.
void runOnMainAndWait(std::function<void()> fn);

// Queues fn on the main thread after delayMs milliseconds.
void runOnMainAfter(int delayMs, std::function<void()> fn);

// Queues fn on the main thread; it does not run when context has been
// destroyed by then. A null context queues nothing. Without an application
// object fn runs at once, as runOnMain does.
void runOnMain(const QObject *context, std::function<void()> fn);

// Queues fn on the main thread after delayMs milliseconds; it does not run
// when context has been destroyed by then. A null context queues nothing.
void runOnMainAfter(int delayMs, const QObject *context, std::function<void()> fn);

// A context for the guarded forms, owned by an object that is not a QObject.
// Made on any thread, it belongs to the main thread and is destroyed there:
// off the main thread the destructor waits until the main thread has
// destroyed it (runOnMainAndWait), so no call for it is running once it has
// returned. Declare it after the members the handed-over work uses, so that
// it goes first.
class MainThreadContext
{
public:
    MainThreadContext();
    ~MainThreadContext();
    MainThreadContext(const MainThreadContext &) = delete;
    MainThreadContext &operator=(const MainThreadContext &) = delete;

    const QObject *get() const { return m_object; }

private:
    QObject *m_object;
};

// Runs, on the main thread, the work other threads are waiting for in
// runOnMainAndWait. Called by the main thread while it waits for another
// thread itself (a queue's sync or drain), so that neither waits for the
// other for ever. Answers whether anything ran; does nothing off the main thread.
bool runPendingMainThreadWork();

// Waits on cv, with lock held when called, until done() holds. The main
// thread serves meanwhile the work other threads hand it (it looks every
// 2 ms), so a thread it waits for that waits for it in turn cannot deadlock
// against it; any other thread simply waits.
template <class Done>
void waitServingMainThread(std::unique_lock<std::mutex> &lock, std::condition_variable &cv, Done done)
{
    if (!isMainThread()) {
        cv.wait(lock, done);
        return;
    }
    while (!done()) {
        lock.unlock();
        const bool ran = runPendingMainThreadWork();
        lock.lock();
        if (!ran && !done())
            cv.wait_for(lock, std::chrono::milliseconds(2));
    }
}

} // namespace platform
