// Temporary stand-in for the platform notification centre, for the push tests
// only, until the platform implementation is merged (then delete this file).
#include "platform/NotificationCenter.h"
#include <QList>
#include <QMutex>
#include <QPointer>

namespace platform {

// Entries stay in the order they were added, and a post calls the matching handlers in that order.
// The mutex guards the list alone.
struct NotificationCenter::Private
{
    struct Entry
    {
        // Turns null once the QObject is destroyed: a post then skips the entry, and the next
        // removal, for whichever observer, sweeps it out.
        QPointer<QObject> observer;
        QString name;
        Handler handler;
    };
    QMutex mutex;
    QList<Entry> entries;
};

NotificationCenter::NotificationCenter() : d(new Private) {}
NotificationCenter::~NotificationCenter() { delete d; }

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler)
{
    QMutexLocker locker(&d->mutex);
    // Duplicates are kept: an observer added twice under one name has its handler called twice per
    // post.
    d->entries.append({observer, name, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject *observer)
{
    QMutexLocker locker(&d->mutex);
    d->entries.removeIf([observer](const Private::Entry &e) { return e.observer == observer || !e.observer; });
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    QMutexLocker locker(&d->mutex);
    d->entries.removeIf([&](const Private::Entry &e) { return (e.observer == observer && e.name == name) || !e.observer; });
}

void NotificationCenter::postNotificationName(const QString &name, const QVariant &object, const QVariantMap &userInfo)
{
    // Matches are copied under the lock and called after its release, on the posting thread: a
    // handler that adds or removes observers takes the same non-recursive mutex and would deadlock
    // inside it.
    QList<Private::Entry> targets;
    {
        QMutexLocker locker(&d->mutex);
        for (const auto &e : d->entries) {
            if (e.observer && e.name == name)
                targets.append(e);
        }
    }
    const Notification n{name, object, userInfo};
    for (const auto &e : targets)
        e.handler(n);
}

} // namespace platform
