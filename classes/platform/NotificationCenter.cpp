/*
 * Delivers named notifications synchronously, on the posting thread, to the handlers registered
 * for that name. Registrations sit in one mutex-guarded list in order of addition; a post copies
 * the matching ones and calls them with the mutex released. Removal takes entries off the list and
 * marks them inactive, so a delivery already under way skips them. An observer's destruction
 * removes its registrations through a direct connection to its destroyed signal.
 */
#include "platform/NotificationCenter.h"

#include <QDebug>
#include <QMutex>
#include <QPointer>
#include <atomic>
#include <exception>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct Observation
{
    // Kept beside the guarded pointer because Qt clears that one before it emits destroyed;
    // removal by address still matches then.
    QObject *key = nullptr;       // identity only; never dereferenced
    QPointer<QObject> observer;   // cleared when the observer goes
    QString name;
    NotificationCenter::Handler handler;
    QMetaObject::Connection destroyedConnection;
    // Atomic because removal writes it under the mutex while a delivery reads it without.
    std::atomic<bool> active{true}; // cleared on removal, also during a delivery
};

} // namespace

struct NotificationCenter::Private
{
    QMutex mutex;
    std::vector<std::shared_ptr<Observation>> observations; // in order of addition

    // With the mutex held. Answers what was taken out, to be let go outside the lock.
    template <class Match>
    std::vector<std::shared_ptr<Observation>> take(Match match)
    {
        std::vector<std::shared_ptr<Observation>> removed;
        // Compacts in place and keeps the order: taking B from A, B, C, D moves C and D one slot
        // forward, and the erase below drops the emptied last slot.
        auto keep = observations.begin();
        for (auto it = observations.begin(); it != observations.end(); ++it) {
            if (match(**it)) {
                (*it)->active = false;
                removed.push_back(std::move(*it));
            } else {
                if (keep != it)
                    *keep = std::move(*it);
                ++keep;
            }
        }
        observations.erase(keep, observations.end());
        // Handed back rather than destroyed here, since letting go of a handler can run
        // destructors of whatever it captured, and one that called the center would block on the
        // held mutex.
        return removed;
    }

    static void release(const std::vector<std::shared_ptr<Observation>> &removed)
    {
        for (const auto &o : removed)
            QObject::disconnect(o->destroyedConnection);
    }
};

NotificationCenter &NotificationCenter::defaultCenter()
{
    // Never destroyed: observers may still go away while the process exits.
    static NotificationCenter *center = new NotificationCenter;
    return *center;
}

NotificationCenter::NotificationCenter() : d(new Private) {}

NotificationCenter::~NotificationCenter()
{
    delete d;
}

void NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler)
{
    // An incomplete registration is refused with a warning, so stored entries have a callable
    // handler.
    if (!observer || name.isEmpty() || !handler) {
        qWarning("NotificationCenter: observer, name and handler are needed; \"%s\" not observed",
                 qPrintable(name));
        return;
    }
    auto observation = std::make_shared<Observation>();
    observation->key = observer;
    observation->observer = observer;
    observation->name = name;
    observation->handler = std::move(handler);

    Private *p = d;
    // Weak, so the connection does not keep a removed registration and its handler alive for as
    // long as the observer lives.
    const std::weak_ptr<Observation> weak = observation;
    // Runs on the thread that destroys the observer, before it is gone.
    observation->destroyedConnection = QObject::connect(
        observer, &QObject::destroyed, observer,
        [p, weak] {
            // Declared outside the locked block so that the entry is let go after the mutex is
            // released.
            std::vector<std::shared_ptr<Observation>> removed;
            {
                QMutexLocker lock(&p->mutex);
                const auto target = weak.lock();
                if (!target)
                    return;
                // Matches this one registration by address; an observer registered under three
                // names has three connections, each taking out its own.
                removed = p->take([&](const Observation &o) { return &o == target.get(); });
            }
        },
        Qt::DirectConnection);

    QMutexLocker lock(&d->mutex);
    // Duplicates are not merged: adding the same observer and name twice means two calls per post,
    // and one removal takes out both.
    d->observations.push_back(std::move(observation));
}

void NotificationCenter::removeObserver(QObject *observer)
{
    if (!observer)
        return;
    std::vector<std::shared_ptr<Observation>> removed;
    {
        QMutexLocker lock(&d->mutex);
        removed = d->take([observer](const Observation &o) { return o.key == observer; });
    }
    Private::release(removed);
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    if (!observer)
        return;
    std::vector<std::shared_ptr<Observation>> removed;
    {
        QMutexLocker lock(&d->mutex);
        removed = d->take([observer, &name](const Observation &o) { return o.key == observer && o.name == name; });
    }
    Private::release(removed);
}

void NotificationCenter::postNotificationName(const QString &name, const QVariant &object,
                                              const QVariantMap &userInfo)
{
    std::vector<std::shared_ptr<Observation>> targets;
    {
        QMutexLocker lock(&d->mutex);
        for (const auto &o : d->observations) {
            // The copied pointers keep each registration alive through the delivery. An observer
            // added by a handler is not in this snapshot and first hears the next post.
            if (o->name == name)
                targets.push_back(o);
        }
    }
    if (targets.empty())
        return;
    const Notification notification{name, object, userInfo};
    // Outside the lock: a handler may add or remove observers, or post again.
    for (const auto &o : targets) {
        // Checked right before each call: if the first handler removes the second observer, the
        // second is skipped although it is in the snapshot.
        if (!o->active || o->observer.isNull())
            continue; // removed, or its observer destroyed, since the snapshot
        // Caught per handler, so one that throws neither stops the remaining observers nor reaches
        // the poster.
        try {
            o->handler(notification);
        } catch (const std::exception &e) {
            qWarning("NotificationCenter: observer of \"%s\" ended with an exception: %s", qPrintable(name),
                     e.what());
        } catch (...) {
            qWarning("NotificationCenter: observer of \"%s\" ended with an unknown exception", qPrintable(name));
        }
    }
}

} // namespace platform
