#include "platform/StoppableWorkers.h"

#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>
#include <QThreadPool>
#include <stop_token>

#include "platform/Cancellation.h"
#include "platform/MainThread.h"

namespace platform {

class StoppableWorkersPrivate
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
};

namespace {

// Recursive: while every pool stops, the GUI thread serves what their
// tasks wait for, which may make a pool (an area's first use) or end one.
QRecursiveMutex g_poolsMutex;
// Every pool while it lives; never destroyed (a pool may be a static that
// goes at exit).
QList<StoppableWorkers *> *g_pools = nullptr;

} // namespace

StoppableWorkers::StoppableWorkers(const QString &name, int maxThreads)
    : d(std::make_unique<StoppableWorkersPrivate>())
{
    d->name = name;
    d->pool.setObjectName(name);
    d->pool.setMaxThreadCount(maxThreads);
    d->pool.setExpiryTimeout(10000);
    QMutexLocker lock(&g_poolsMutex);
    if (!g_pools)
        g_pools = new QList<StoppableWorkers *>;
    g_pools->append(this);
}

StoppableWorkers::~StoppableWorkers()
{
    {
        QMutexLocker lock(&g_poolsMutex);
        g_pools->removeOne(this);
    }
    stopAll();
}

void StoppableWorkers::stopEveryPool()
{
    // Under the lock: no other thread makes or ends a pool while they stop.
    // What the stopping thread serves meanwhile may, so the pools are those
    // of a copy that are still there when their turn comes.
    QMutexLocker lock(&g_poolsMutex);
    if (!g_pools)
        return;
    const QList<StoppableWorkers *> pools = *g_pools;
    for (StoppableWorkers *pool : pools)
        if (g_pools->contains(pool))
            pool->stopAll();
}

void StoppableWorkers::start(std::function<void()> task, const QString &threadName, std::stop_token alsoStoppedBy)
{
    const QString name = threadName.isNull() ? d->name : threadName;
    d->pool.start([token = d->token(), alsoStoppedBy = std::move(alsoStoppedBy), name, task = std::move(task)] {
        QThread::currentThread()->setObjectName(name);
        const EitherStop either(token, alsoStoppedBy);
        const CancelScope scope(either.token());
        task();
    });
}

bool StoppableWorkers::stopRequested()
{
    return currentStopToken().stop_requested();
}

void StoppableWorkers::stopAll()
{
    {
        QMutexLocker lock(&d->mutex);
        d->stop.request_stop();
    }
    waitForIdle();
    QMutexLocker lock(&d->mutex);
    d->stop = std::stop_source();
}

void StoppableWorkers::waitForIdle()
{
    if (!isMainThread()) {
        d->pool.waitForDone();
        return;
    }
    // A task may wait for the GUI thread before it ends (the service
    // client's box of a failed request): it is served here.
    while (!d->pool.waitForDone(2))
        runPendingMainThreadWork();
}

int StoppableWorkers::activeCount() const
{
    return d->pool.activeThreadCount();
}

} // namespace platform
