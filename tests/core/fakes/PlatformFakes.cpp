// Stand-ins for platform and core pieces whose implementations are written
// elsewhere and are not in this tree yet. Only what the core utilities and
// their tests call. Remove each one when the real implementation arrives.
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include "core/LocalizedText.h"
#include "platform/Bundle.h"
#include "platform/SerialQueue.h"

namespace {
// Gives the tests folders that can be moved under a test root, a resource lookup, serial task
// queues and a small text table. A queue is one thread working through a deque: async adds a task
// under the mutex and wakes the thread, which runs the tasks in order with the mutex released, and
// drain waits until nothing is queued or running.
QMutex g_rootMutex;
// Guarded by g_rootMutex. While it is empty the folders are the platform's standard ones.
QString g_testRoot;
} // namespace

namespace platform::StandardFolders {

QString preferencesFolder()
{
    QMutexLocker l(&g_rootMutex);
    const QString path = g_testRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                              : g_testRoot + QStringLiteral("/config");
    QDir().mkpath(path);
    return path;
}

QString documentsFolder()
{
    QMutexLocker l(&g_rootMutex);
    const QString path = g_testRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                              : g_testRoot + QStringLiteral("/Documents");
    QDir().mkpath(path);
    return path;
}

// Affects later calls only; a path already returned keeps the old root.
void setTestRoot(const QString &root)
{
    QMutexLocker l(&g_rootMutex);
    g_testRoot = root;
}

} // namespace platform::StandardFolders

namespace platform::Bundle {

// Name "a" with type "txt" gives ":/a.txt", and with an empty type ":/a". The result is empty when
// no such resource exists.
QString resourcePath(const QString &name, const QString &type)
{
    const QString path = QStringLiteral(":/") + name + (type.isEmpty() ? QString() : u'.' + type);
    return QFile::exists(path) ? path : QString();
}

} // namespace platform::Bundle

namespace platform {

class SerialQueuePrivate
{
public:
    QString name;
    std::mutex mutex;
    std::condition_variable wake;
    // Separate from wake, so that drain's waiters and the worker do not take each other's signals.
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    // Covers the time between taking a task off the deque and finishing it, when an empty deque
    // alone would look idle to drain.
    bool running = false;
    bool stopping = false;
    std::thread thread;
    std::thread::id threadId;

    void loop()
    {
        threadId = std::this_thread::get_id();
        std::unique_lock l(mutex);
        for (;;) {
            wake.wait(l, [this] { return stopping || !tasks.empty(); });
            // Stopping ends the loop only once the deque is empty, so tasks already queued still
            // run.
            if (tasks.empty() && stopping)
                return;
            auto task = std::move(tasks.front());
            tasks.pop_front();
            running = true;
            // Released so that a task can call async on its own queue; the mutex is not recursive.
            l.unlock();
            task();
            l.lock();
            running = false;
            if (tasks.empty())
                idle.notify_all();
        }
    }
};

SerialQueue::SerialQueue(const QString &name) : d(std::make_unique<SerialQueuePrivate>())
{
    d->name = name;
    d->thread = std::thread([p = d.get()] { p->loop(); });
}

// Joins before the private data is freed, as the thread holds a raw pointer to it. Must not run on
// the queue's own thread, which cannot join itself.
SerialQueue::~SerialQueue()
{
    {
        std::lock_guard l(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    d->thread.join();
}

QString SerialQueue::name() const { return d->name; }

void SerialQueue::async(std::function<void()> task)
{
    {
        std::lock_guard l(d->mutex);
        d->tasks.push_back(std::move(task));
    }
    d->wake.notify_all();
}

// Must not be called from a task of this queue: running stays true until that task returns, so the
// wait would not end.
void SerialQueue::drain()
{
    std::unique_lock l(d->mutex);
    d->idle.wait(l, [this] { return d->tasks.empty() && !d->running; });
}

bool SerialQueue::isCurrent() const { return std::this_thread::get_id() == d->threadId; }

SerialQueue &SerialQueue::named(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, SerialQueue *> queues;
    QMutexLocker l(&mutex);
    // A reference into the hash: a new name inserts a null slot, which is filled below while the
    // lock is held.
    SerialQueue *&q = queues[name];
    if (!q)
        q = new SerialQueue(name);
    return *q;
}

} // namespace platform

// Keys as texts: enough for the callers' "the key or nothing" checks.
QString localizedString(const QString &key)
{
    static const QHash<QString, QString> english = {
        {QStringLiteral("FIFO_TEXT"), QStringLiteral("FIFO")},
        {QStringLiteral("LIFO_TEXT"), QStringLiteral("LIFO")},
    };
    return english.value(key, key);
}
