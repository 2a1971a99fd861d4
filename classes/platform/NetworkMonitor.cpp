/*
 * Turns changes in internet reachability into handler calls on a serial queue. Starting hops to
 * the main thread, records the current state as the baseline and connects a receiver object;
 * reports then pass through one function that drops repeats under the mutex and queues the
 * matching handler. The monitor owns the shared state, while the signal connection and queued
 * tasks hold it weakly, so a late one finds nothing and ends.
 */
#include "platform/NetworkMonitor.h"

#include <QCoreApplication>
#include <QMutex>
#include <QNetworkInformation>
#include <QObject>
#include <QPointer>
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "platform/SystemConsole.h"

namespace platform {

namespace {

bool isReachableState(QNetworkInformation::Reachability state)
{
    // Unknown passes as reachable, so a move from Online to Unknown maps to true both times and
    // Shared::changed drops it.
    return state != QNetworkInformation::Reachability::Disconnected &&
           state != QNetworkInformation::Reachability::Local;
}

// Loads the system backend once per process (GUI thread). nullptr: none.
QNetworkInformation *networkInformation()
{
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failed load is neither repeated nor reported again by a
        // later monitor.
        tried = true;
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            writeToSystemConsole(QStringLiteral("Network monitor: no reachability backend; assuming reachable"));
    }
    QNetworkInformation *info = QNetworkInformation::instance();
    // An instance can exist without the reachability feature; it counts as no backend, because its
    // state would say nothing.
    if (info && !info->supports(QNetworkInformation::Feature::Reachability))
        return nullptr;
    return info;
}

} // namespace

struct NetworkMonitor::Shared
{
    mutable QMutex mutex;
    Handler reachable;
    Handler unreachable;
    bool notifying = false;
    // Starts true, so without a backend a first simulated true is a repeat and calls nothing,
    // while a first false counts as a change.
    bool isReachable = true;
    bool useSystemBackend = true;
    // Receives the backend's signal on the GUI thread while notifying.
    QPointer<QObject> receiver;

    // Called on any thread with a new state; queues the handler on change.
    static void changed(const std::shared_ptr<Shared> &self, bool reachable)
    {
        {
            QMutexLocker l(&self->mutex);
            // Only transitions get through: from true, the reports false, false, true queue the
            // unreachable handler once and then the reachable one once.
            if (!self->notifying || self->isReachable == reachable)
                return;
            self->isReachable = reachable;
        }
        SerialQueue::named(queueName(), SerialQueue::Tasks::SessionWork)
            .async([weak = std::weak_ptr<Shared>(self), reachable] {
                const std::shared_ptr<Shared> s = weak.lock();
                if (!s)
                    return;
                Handler handler;
                {
                    QMutexLocker l(&s->mutex);
                    // Asked again because stopNotifier may have run between queueing and this
                    // task.
                    if (!s->notifying)
                        return;
                    // Chosen by the state captured with the change, not the current one, so a
                    // short drop still yields both calls. The handler is copied and then called
                    // without the mutex, which is not recursive, so it may call the monitor
                    // itself.
                    handler = reachable ? s->reachable : s->unreachable;
                }
                if (handler)
                    handler();
            });
    }
};

std::unique_ptr<NetworkMonitor> NetworkMonitor::reachabilityForInternetConnection()
{
    return std::make_unique<NetworkMonitor>();
}

NetworkMonitor::NetworkMonitor() : d(std::make_shared<Shared>()) {}

std::unique_ptr<NetworkMonitor> NetworkMonitor::withoutSystemBackendForTesting()
{
    auto monitor = std::make_unique<NetworkMonitor>();
    monitor->d->useSystemBackend = false;
    return monitor;
}

NetworkMonitor::~NetworkMonitor()
{
    stopNotifier();
}

QString NetworkMonitor::queueName()
{
    return QStringLiteral("Corvane.NetworkMonitor");
}

void NetworkMonitor::setReachableHandler(Handler handler)
{
    QMutexLocker l(&d->mutex);
    d->reachable = std::move(handler);
}

void NetworkMonitor::setUnreachableHandler(Handler handler)
{
    QMutexLocker l(&d->mutex);
    d->unreachable = std::move(handler);
}

bool NetworkMonitor::startNotifier()
{
    {
        QMutexLocker l(&d->mutex);
        // A second start connects no second receiver; it answers whether the first one has one.
        if (d->notifying)
            return d->receiver != nullptr;
        // Set even when no backend is used, since simulated changes are dropped unless the monitor
        // is notifying.
        d->notifying = true;
        if (!d->useSystemBackend)
            return false;
    }
    bool watched = false;
    std::shared_ptr<Shared> shared = d;
    // Capturing watched by reference works because runOnMainAndWait returns only once the task has
    // run or been given up; in the latter case the answer stays false.
    runOnMainAndWait([shared, &watched] {
        QNetworkInformation *info = networkInformation();
        if (!info)
            return;
        // Owned by the information object, so it goes with it at exit even
        // when a queued deletion never ran.
        auto *receiver = new QObject(info);
        {
            QMutexLocker l(&shared->mutex);
            // The baseline is stored before connecting and calls no handler: a monitor started
            // offline just holds false, and its first call is the reachable handler.
            shared->isReachable = isReachableState(info->reachability());
            shared->receiver = receiver;
        }
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, receiver,
                         [weak = std::weak_ptr<Shared>(shared)](QNetworkInformation::Reachability state) {
                             if (const std::shared_ptr<Shared> s = weak.lock())
                                 Shared::changed(s, isReachableState(state));
                         });
        watched = true;
    });
    return watched;
}

void NetworkMonitor::stopNotifier()
{
    QPointer<QObject> receiver;
    {
        QMutexLocker l(&d->mutex);
        d->notifying = false;
        // Taken over under the mutex, so of two concurrent stops just one gets the receiver to
        // delete.
        receiver = d->receiver;
        d->receiver = nullptr;
    }
    if (receiver) {
        if (isMainThread()) {
            delete receiver.data();
            return;
        }
        // Never waits: this may run inside a handler the GUI thread waits for.
        runOnMain([receiver] {
            // The information object may have deleted its child before this queued call runs; the
            // guarded pointer is null then.
            if (receiver)
                delete receiver.data();
        });
    }
}

bool NetworkMonitor::isNotifying() const
{
    QMutexLocker l(&d->mutex);
    return d->notifying;
}

bool NetworkMonitor::isReachable() const
{
    QMutexLocker l(&d->mutex);
    return d->isReachable;
}

void NetworkMonitor::simulateReachabilityChange(bool reachable)
{
    Shared::changed(d, reachable);
}

} // namespace platform
