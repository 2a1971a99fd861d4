// Temporary stand-ins for the platform and core services these tests link
// against while their real implementations are built elsewhere. Remove this
// file once those implementations are merged.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <mutex>
#include <vector>

#include "core/LocalizedText.h"
#include "platform/Bundle.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"

// Returns the key itself, so texts in these tests are the untranslated keys.
QString localizedString(const QString &key)
{
    return key;
}

namespace platform {

// False on every thread until the application object exists.
bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Queued even when called on the main thread: fn runs only once the event loop gets to it, never
// before this returns.
void runOnMain(std::function<void()> fn)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void runOnMainAndWait(std::function<void()> fn)
{
    // A blocking queued call to the caller's own thread would deadlock, so the main thread calls
    // fn directly.
    if (isMainThread())
        fn();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::BlockingQueuedConnection);
}

void runOnMainAfter(int delayMs, std::function<void()> fn)
{
    // The timer is started from the main thread, so the delay counts from when the event loop
    // takes up the call, not from the call itself.
    runOnMain([delayMs, fn = std::move(fn)] { QTimer::singleShot(delayMs, QCoreApplication::instance(), fn); });
}

struct NotificationCenter::Private
{
    struct Entry
    {
        // Becomes null when the observer is destroyed, so its entry is passed over from then on
        // without being removed first.
        QPointer<QObject> observer;
        QString name;
        Handler handler;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
};

NotificationCenter::NotificationCenter()
    : d(new Private)
{
}

NotificationCenter::~NotificationCenter()
{
    delete d;
}

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Duplicates are kept: an observer added twice under one name is called twice for each post.
    d->entries.push_back({observer, name, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject *observer)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // Entries of destroyed observers are swept out along the way, whichever observer was asked
    // for.
    std::erase_if(d->entries, [observer](const Private::Entry &e) { return !e.observer || e.observer == observer; });
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::erase_if(d->entries, [&](const Private::Entry &e) {
        return !e.observer || (e.observer == observer && e.name == name);
    });
}

void NotificationCenter::postNotificationName(const QString &name, const QVariant &object, const QVariantMap &userInfo)
{
    // Handlers are copied under the lock and called after it is released. The mutex is not
    // recursive, so a handler that adds or removes an observer, or posts again, would otherwise
    // deadlock. They run on the posting thread, in the order they were added, before this returns.
    std::vector<Handler> handlers;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        for (const auto &e : d->entries)
            if (e.observer && e.name == name)
                handlers.push_back(e.handler);
    }
    const Notification n{name, object, userInfo};
    for (const auto &h : handlers)
        h(n);
}

namespace Bundle {

QString infoValue(const QString &)
{
    return QString();
}

QString resourcePath(const QString &name, const QString &type)
{
    // The name "a" with type "png" gives ":/a.png"; an empty type adds no dot. A resource that
    // does not exist gives an empty string.
    const QString path = QStringLiteral(":/") + name + (type.isEmpty() ? QString() : QStringLiteral(".") + type);
    return QFile::exists(path) ? path : QString();
}

std::optional<QByteArray> readResource(const QString &name, const QString &type)
{
    const QString path = resourcePath(name, type);
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty resource gives an empty array, which differs from the nullopt of one that is absent
    // or cannot be opened.
    return f.readAll();
}

QString executablePath()
{
    return QCoreApplication::applicationFilePath();
}

QString relaunchProgramPath()
{
    return QString();
}

} // namespace Bundle

namespace StandardFolders {
namespace {
// Empty until a test sets it, and the folders then lie under the system's temporary directory.
QString &testRoot()
{
    static QString root;
    return root;
}
} // namespace
QString preferencesFolder()
{
    // Worked out at each call, so a new root counts from the next call on: "/tmp/a" gives
    // "/tmp/a/config", created if absent.
    const QString p = (testRoot().isEmpty() ? QDir::tempPath() : testRoot()) + QStringLiteral("/config");
    QDir().mkpath(p);
    return p;
}
QString documentsFolder()
{
    const QString p = (testRoot().isEmpty() ? QDir::tempPath() : testRoot()) + QStringLiteral("/Documents");
    QDir().mkpath(p);
    return p;
}
void setTestRoot(const QString &root)
{
    testRoot() = root;
}
} // namespace StandardFolders

} // namespace platform
