#pragma once
// A pool of workers for blocking requests that a window sends off the GUI
// thread: a thread a task (up to a bound), so that one window's request
// never waits for another's. Each task runs inside a CancelScope of the
// pool's stop token, so the blocking call it makes returns at once, as
// cancelled, when the pool is stopped. Every pool's tasks are the session's
// work (platform/SessionWork.h): its end stops them and waits for them.
//
// stopAll (the pool goes) asks the tasks that run to stop and waits until
// none runs; tasks started later run again under a new token. A task reads
// stopRequested() to know it was cut short, so that it hands nothing on.
#include <QString>
#include <functional>
#include <memory>
#include <stop_token>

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
    // pool's name when it is null); a stop of `alsoStoppedBy` cuts it short
    // as the pool's does (a search that a newer one supersedes). Any thread.
    void start(std::function<void()> task, const QString &threadName = QString(), std::stop_token alsoStoppedBy = {});
    // On a worker: the pool (or the task's own token) was stopped since the
    // task started.
    static bool stopRequested();
    // Cuts the running tasks short and waits until none runs (on the GUI
    // thread it runs meanwhile what a task waits for it to run, a box of the
    // service client's). Any thread but a worker's.
    void stopAll();
    // Waits until no task runs, as stopAll does.
    void waitForIdle();
    int activeCount() const;

private:
    std::shared_ptr<class StoppableWorkersPrivate> d;
};

} // namespace platform
