#include "platform/StoppableWorkers.h"

#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <stop_token>

#include "platform/Cancellation.h"
#include "platform/MainThread.h"
#include "platform/SessionWork.h"

namespace platform {

namespace {

// The pool whose task the calling thread runs.
thread_local const void *t_currentPool = nullptr;

} // namespace

// Shared with the session's end, which may hold it while the pool goes.
class StoppableWorkersPrivate final : public SessionWork::Member
{
public:
    QString name;
    QThreadPool pool;
    mutable QMutex mutex;
    std::stop_source stop;

    std::stop_token token() const
    {
        QMutexLocker lock(&mutex);
        return stop.get_token();
    }

    void waitForIdle()
    {
        if (!isMainThread()) {
            pool.waitForDone();
            return;
        }
        // A task may wait for the GUI thread before it ends (the service
        // client's box of a failed request): it is served here.
        while (!pool.waitForDone(2))
            runPendingMainThreadWork();
    }

    void cutShort() override
    {
        QMutexLocker lock(&mutex);
        stop.request_stop();
    }
    // Once none runs, later tasks run under a new token.
    void runDry() override
    {
        if (isCurrent())
            return;
        waitForIdle();
        QMutexLocker lock(&mutex);
        if (stop.stop_requested())
            stop = std::stop_source();
    }
    bool idle() override { return pool.activeThreadCount() == 0; }
    bool isCurrent() const override { return t_currentPool == this; }
};

StoppableWorkers::StoppableWorkers(const QString &name, int maxThreads)
    : d(std::make_shared<StoppableWorkersPrivate>())
{
    d->name = name;
    d->pool.setObjectName(name);
    d->pool.setMaxThreadCount(maxThreads);
    d->pool.setExpiryTimeout(10000);
    SessionWork::join(d);
}

StoppableWorkers::~StoppableWorkers()
{
    stopAll();
}

void StoppableWorkers::start(std::function<void()> task, const QString &threadName, std::stop_token alsoStoppedBy)
{
    const QString name = threadName.isNull() ? d->name : threadName;
    d->pool.start(
        [pool = d.get(), token = d->token(), alsoStoppedBy = std::move(alsoStoppedBy), name, task = std::move(task)] {
            QThread::currentThread()->setObjectName(name);
            const EitherStop either(token, alsoStoppedBy);
            const CancelScope scope(either.token());
            const SessionWork::MemberTask work;
            const struct Current
            {
                explicit Current(const void *pool) { t_currentPool = pool; }
                ~Current() { t_currentPool = nullptr; }
            } current(pool);
            task();
        });
}

bool StoppableWorkers::stopRequested()
{
    return currentStopToken().stop_requested();
}

void StoppableWorkers::stopAll()
{
    d->cutShort();
    d->runDry();
}

void StoppableWorkers::waitForIdle()
{
    d->waitForIdle();
}

int StoppableWorkers::activeCount() const
{
    return d->pool.activeThreadCount();
}

} // namespace platform
