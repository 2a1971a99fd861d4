#pragma once
// A pool of workers for blocking requests that a window sends off the GUI
// thread: a thread a task (up to a bound), so that one window's request
// never waits for another's. Each task runs inside a CancelScope of the
// pool's stop token, so the blocking call it makes returns at once, as
// cancelled, when the pool is stopped.
//
// stopAll (the area that owns the pool is taken back at the end of a
// session) asks the tasks that run to stop and waits until none runs;
// tasks started later run again under a new token. A task reads
// stopRequested() to know it was cut short, so that it hands nothing on.
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class StoppableWorkers
{
public:
    // The pool's threads carry `name` (a task may name its own, see start).
    StoppableWorkers(const QString &name, int maxThreads);
    ~StoppableWorkers();
    StoppableWorkers(const StoppableWorkers &) = delete;
    StoppableWorkers &operator=(const StoppableWorkers &) = delete;

    // Runs the task on a worker whose thread is named `threadName` (the
    // pool's name when it is null). Any thread.
    void start(std::function<void()> task, const QString &threadName = QString());
    // On a worker: the pool was stopped since the task started.
    static bool stopRequested();
    // Cuts the running tasks short and waits until none runs. Any thread but
    // a worker's.
    void stopAll();
    // stopAll of every pool there is (a session's end, once its requests
    // have ended). Any thread but a worker's.
    static void stopEveryPool();
    // Waits until no task runs (the workers never wait for the caller).
    void waitForIdle();
    int activeCount() const;

private:
    std::unique_ptr<class StoppableWorkersPrivate> d;
};

} // namespace platform
