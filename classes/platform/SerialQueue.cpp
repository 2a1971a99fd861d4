#include "platform/SerialQueue.h"

#include "platform/MainThread.h"
#include "platform/SessionWork.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Linux keeps at most 15 bytes of a thread's name; a multi-byte character is
// never cut in half.
QByteArray osThreadName(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= 15)
        return bytes;
    qsizetype cut = 15;
    while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

// Gives the calling thread the queue's name, for Qt and for the system.
void nameCurrentThread(const QString &name)
{
    QThread::currentThread()->setObjectName(name);
    const QByteArray osName = osThreadName(name);
    pthread_setname_np(pthread_self(), osName.constData());
}

void runTask(const std::function<void()> &task, const QString &queueName)
{
    if (!task)
        return;
    try {
        task();
    } catch (const std::exception &e) {
        qWarning("Queue %s: task ended with an exception: %s", qPrintable(queueName), e.what());
    } catch (...) {
        qWarning("Queue %s: task ended with an unknown exception", qPrintable(queueName));
    }
}

// The queue whose task the calling thread is running.
thread_local const void *t_currentQueue = nullptr;

// A queue, serial or not, as a session's end sees it.
class QueueState : public SessionWork::Member
{
public:
    // Its tasks are the session's work (SerialQueue::Tasks).
    std::atomic<bool> sessionWork{false};
};

// Runs a task of the queue, inside the session's work when the queue is
// part of it.
void runQueueTask(const QueueState &queue, const std::function<void()> &task, const QString &queueName)
{
    if (!queue.sessionWork.load(std::memory_order_relaxed)) {
        runTask(task, queueName);
        return;
    }
    const SessionWork::MemberTask work;
    runTask(task, queueName);
}

void joinSessionWork(const std::shared_ptr<QueueState> &state)
{
    if (!state->sessionWork.exchange(true))
        SessionWork::join(state);
}

} // namespace

// ---------------------------------------------------------------------------
// SerialQueue

namespace {

// Shared with the queue's thread, which may outlive the SerialQueue object
// when a queue is destroyed by one of its own tasks.
class SerialQueueState final : public QueueState
{
public:
    struct Item
    {
        quint64 seq;
        std::function<void()> task;
        std::shared_ptr<bool> ran; // given by sync callers; stays false when cancelled
    };

    explicit SerialQueueState(const QString &n) : name(n) {}

    const QString name;
    std::mutex mutex;
    std::condition_variable wake;     // the queue's thread waits here
    std::condition_variable progress; // callers of sync, drain and stop wait here
    std::deque<Item> pending;
    quint64 lastSeq = 0;
    quint64 runningSeq = 0; // 0: idle
    bool stopping = false;
    // Shut down for good: new tasks are dropped unrun.
    bool refusing = false;
    bool threadRunning = false;
    quint64 threadsStarted = 0;
    quint64 threadsEnded = 0;
    std::thread thread;

    // Nothing queued at or before seq is waiting or running.
    bool doneUpTo(quint64 seq) const
    {
        return (runningSeq == 0 || runningSeq > seq) && (pending.empty() || pending.front().seq > seq);
    }

    // Queues a task; with the mutex held. Starts the thread on first use, and
    // again after a stop. 0, and the task left with the caller, once the
    // queue has been shut down.
    quint64 enqueue(const std::shared_ptr<SerialQueueState> &self, std::function<void()> &task,
                    std::shared_ptr<bool> ran)
    {
        if (refusing)
            return 0;
        const quint64 seq = ++lastSeq;
        pending.push_back(Item{seq, std::move(task), std::move(ran)});
        if (!threadRunning) {
            if (thread.joinable())
                thread.join(); // ended by an earlier stop; it has left its loop
            stopping = false;
            threadRunning = true;
            ++threadsStarted;
            thread = std::thread([self] { self->loop(); });
        }
        wake.notify_one();
        return seq;
    }

    void loop()
    {
        nameCurrentThread(name);
        t_currentQueue = this;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !pending.empty(); });
            if (pending.empty())
                break; // stopping, and drained
            Item item = std::move(pending.front());
            pending.pop_front();
            runningSeq = item.seq;
            lock.unlock();
            runQueueTask(*this, item.task, name);
            item.task = nullptr; // what the task captured is released outside the lock
            lock.lock();
            if (item.ran)
                *item.ran = true;
            runningSeq = 0;
            progress.notify_all();
        }
        threadRunning = false;
        ++threadsEnded;
        progress.notify_all();
    }

    void cancelPending()
    {
        std::deque<Item> dropped;
        {
            std::lock_guard lock(mutex);
            dropped.swap(pending);
            progress.notify_all(); // sync callers of dropped tasks return
        }
        // The dropped tasks' captured state goes outside the lock.
    }

    void drain()
    {
        std::unique_lock lock(mutex);
        if (t_currentQueue == this) {
            qWarning("Queue %s: drain called from its own task; not waiting for itself", qPrintable(name));
            return;
        }
        const quint64 seq = lastSeq;
        waitServingMainThread(lock, progress, [this, seq] { return doneUpTo(seq); });
    }

    // Drains, then ends the thread. From the queue's own thread the thread
    // cannot be joined: it is left to end by itself once the queue is empty.
    void stop()
    {
        std::unique_lock lock(mutex);
        if (!threadRunning) {
            std::thread ended = std::move(thread);
            lock.unlock();
            if (ended.joinable())
                ended.join();
            return;
        }
        // The thread that runs now; a task queued after it has gone starts another.
        std::thread mine = std::move(thread);
        const quint64 target = threadsStarted;
        stopping = true;
        wake.notify_all();
        if (t_currentQueue == this) {
            mine.detach();
            return;
        }
        waitServingMainThread(lock, progress, [this, target] { return threadsEnded >= target; });
        lock.unlock();
        mine.join();
    }

    // Runs what is queued, then takes no more work: a task queued from now
    // on (also by a task that runs meanwhile) is dropped unrun, so the
    // thread never starts again.
    void shutdown()
    {
        stop();
        {
            std::lock_guard lock(mutex);
            refusing = true;
        }
        stop(); // what came between the two
    }

    // At process exit, when nobody shut the queue down before: it takes no
    // more work and drops what has not started (the statics a task uses may
    // be gone by now); a task that runs is waited for.
    void abandon()
    {
        {
            std::lock_guard lock(mutex);
            refusing = true;
        }
        cancelPending();
        stop();
    }

    void reopen()
    {
        std::lock_guard lock(mutex);
        refusing = false;
    }

    void runDry() override { drain(); }
    bool idle() override
    {
        std::lock_guard lock(mutex);
        return runningSeq == 0 && pending.empty();
    }
    bool isCurrent() const override { return t_currentQueue == this; }
};

} // namespace

class SerialQueuePrivate
{
public:
    std::shared_ptr<SerialQueueState> state;
};

SerialQueue::SerialQueue(const QString &name, Tasks tasks)
    : d(std::make_unique<SerialQueuePrivate>())
{
    d->state = std::make_shared<SerialQueueState>(name);
    if (tasks == Tasks::SessionWork)
        joinSessionWork(d->state);
}

SerialQueue::~SerialQueue()
{
    d->state->stop();
}

QString SerialQueue::name() const
{
    return d->state->name;
}

void SerialQueue::async(std::function<void()> task)
{
    if (!task)
        return;
    auto &s = d->state;
    std::lock_guard lock(s->mutex);
    s->enqueue(s, task, nullptr);
    // A refused task's captures go when the caller's copy does, outside the lock.
}

void SerialQueue::sync(std::function<void()> task)
{
    if (!task)
        return;
    auto &s = d->state;
    if (isCurrent()) {
        runTask(task, s->name);
        return;
    }
    auto ran = std::make_shared<bool>(false);
    std::unique_lock lock(s->mutex);
    const quint64 seq = s->enqueue(s, task, ran);
    if (seq == 0)
        return; // shut down: not run
    waitServingMainThread(lock, s->progress, [&s, seq] { return s->doneUpTo(seq); });
}

void SerialQueue::cancelPending()
{
    d->state->cancelPending();
}

void SerialQueue::drain()
{
    d->state->drain();
}

int SerialQueue::pendingCount() const
{
    std::lock_guard lock(d->state->mutex);
    return int(d->state->pending.size());
}

bool SerialQueue::isCurrent() const
{
    return t_currentQueue == d->state.get();
}

namespace {

std::mutex g_namedMutex;
// Never destroyed: tasks may still reach their queue while the process exits.
std::map<QString, SerialQueue *> *g_named = nullptr;
// Their states, in the order made.
std::vector<SerialQueueState *> *g_namedStates = nullptr;

std::vector<SerialQueueState *> namedQueueStates()
{
    std::lock_guard lock(g_namedMutex);
    return g_namedStates ? *g_namedStates : std::vector<SerialQueueState *>();
}

void shutdownQueuesWithTheApplication()
{
    SerialQueue::shutdownAll();
}

} // namespace

SerialQueue &SerialQueue::named(const QString &name, Tasks tasks)
{
    std::lock_guard lock(g_namedMutex);
    if (!g_named) {
        g_named = new std::map<QString, SerialQueue *>;
        g_namedStates = new std::vector<SerialQueueState *>;
        // The safety net of a program that does not shut its queues down
        // itself: the application object's end comes before the exit
        // handlers, so the statics the tasks use are all still there.
        qAddPostRoutine(shutdownQueuesWithTheApplication);
    }
    auto it = g_named->find(name);
    if (it == g_named->end()) {
        it = g_named->emplace(name, new SerialQueue(name)).first;
        g_namedStates->push_back(it->second->d->state.get());
    }
    if (tasks == Tasks::SessionWork)
        joinSessionWork(it->second->d->state);
    return *it->second;
}

void SerialQueue::shutdownAll()
{
    for (SerialQueueState *state : namedQueueStates())
        state->shutdown();
}

void SerialQueue::reopenAllForTesting()
{
    for (SerialQueueState *state : namedQueueStates())
        state->reopen();
}

namespace {

// A program that ends without an application object and without shutting
// its queues down (exit() on the way) reaches here last, after the statics
// made since its start have gone: nothing more is run.
void abandonQueuesAtExit()
{
    for (SerialQueueState *state : namedQueueStates())
        state->abandon();
}

} // namespace
Q_DESTRUCTOR_FUNCTION(abandonQueuesAtExit)

// ---------------------------------------------------------------------------
// OperationQueue

namespace {

class OperationQueueState;
// The operation queue whose task the calling thread is running.
thread_local OperationQueueState *t_currentOperationQueue = nullptr;

// On a thread of an operation queue: the queues its operations handed work
// to without waking them, and how many operations it has run since the
// first of those hand-offs. Its address marks the operations it holds.
struct HeldWakes
{
    std::vector<std::shared_ptr<OperationQueueState>> queues;
    int operationsSince = 0;
};
thread_local HeldWakes t_heldWakes;

// While an operation of another queue runs on the calling thread: the
// calling thread counts as that queue's (isCurrent, the queue's hand-offs)
// and Qt's name of the thread is the queue's; the system's name stays the
// thread's own, set once when it started (no system call per operation).
class RunningAs
{
public:
    RunningAs(OperationQueueState *queue, const QString &name)
        : m_queue(t_currentQueue),
          m_operationQueue(t_currentOperationQueue),
          m_name(QThread::currentThread()->objectName())
    {
        QThread::currentThread()->setObjectName(name);
        t_currentQueue = queue;
        t_currentOperationQueue = queue;
    }
    ~RunningAs()
    {
        QThread::currentThread()->setObjectName(m_name);
        t_currentQueue = m_queue;
        t_currentOperationQueue = m_operationQueue;
    }
    RunningAs(const RunningAs &) = delete;
    RunningAs &operator=(const RunningAs &) = delete;

private:
    const void *const m_queue;
    OperationQueueState *const m_operationQueue;
    const QString m_name;
};

class OperationQueueState final : public QueueState
{
public:
    OperationQueueState(const QString &n, int width) : name(n), maxConcurrent(width) {}

    struct Pending
    {
        std::function<void()> task;
        // The thread whose operation handed it over without waking, or null.
        const HeldWakes *heldBy = nullptr;
    };

    const QString name;
    const int maxConcurrent;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable progress;
    std::deque<Pending> pending;
    // Operations under way: on the queue's own threads, or on the thread
    // that handed them over (runHeldHere).
    int running = 0;
    int idleWorkers = 0;
    int startingWorkers = 0; // made, not yet in their loop
    bool stopping = false;
    std::vector<std::thread> workers;

    // An operation may start on one of the queue's threads; with the mutex held.
    bool canTake() const { return !pending.empty() && running < maxConcurrent; }

    void add(const std::shared_ptr<OperationQueueState> &self, std::function<void()> task, bool wakeNow)
    {
        // Only an operation queue's thread releases held wakes.
        const bool hold = !wakeNow && t_currentOperationQueue && t_currentOperationQueue != this;
        bool waiting = false;
        {
            std::lock_guard lock(mutex);
            pending.push_back(Pending{std::move(task), hold ? &t_heldWakes : nullptr});
            // A thread more only when those idle or starting cannot take it.
            if (int(pending.size()) > idleWorkers + startingWorkers && int(workers.size()) < maxConcurrent) {
                ++startingWorkers;
                workers.emplace_back([self] { self->loop(); });
            }
            waiting = idleWorkers > 0;
        }
        // Woken after the lock is given back: a thread woken while it is
        // held would only wait again, for the lock.
        if (hold) {
            auto &held = t_heldWakes.queues;
            if (std::find(held.cbegin(), held.cend(), self) == held.cend())
                held.push_back(self);
        } else if (waiting) {
            wake.notify_one();
        }
    }

    // How many idle threads the waiting operations can wake; with the mutex held.
    size_t toWake() const { return std::min(pending.size(), size_t(std::max(0, idleWorkers))); }
    void wakeWaiting()
    {
        for (size_t n = toWake(); n > 0; --n)
            wake.notify_one();
    }

    // Runs on the calling thread, the one that handed them over, the
    // operations it left here without waking, when they are all the queue
    // holds and the queue may start one more: a hand-off of a burst then
    // wakes no thread at all. The queue counts as running meanwhile, so
    // none of its own threads starts another operation; what others queue
    // meanwhile is left to its own thread, woken for it. False when the
    // queue's own thread has to run them (something else waits there, the
    // queue is busy or stopping).
    bool runHeldHere()
    {
        const HeldWakes *const mine = &t_heldWakes;
        std::unique_lock lock(mutex);
        if (pending.empty())
            return true;
        if (stopping || running >= maxConcurrent
            || !std::all_of(pending.cbegin(), pending.cend(), [mine](const Pending &p) { return p.heldBy == mine; }))
            return false;
        ++running;
        lock.unlock();
        {
            // (Named outside the lock: a name's change is a Qt signal.)
            const RunningAs as(this, name);
            lock.lock();
            while (!pending.empty() && pending.front().heldBy == mine) {
                std::function<void()> task = std::move(pending.front().task);
                pending.pop_front();
                lock.unlock();
                runQueueTask(*this, task, name);
                task = nullptr;
                lock.lock();
                progress.notify_all();
            }
            lock.unlock();
        }
        lock.lock();
        --running;
        progress.notify_all();
        const bool more = !pending.empty();
        lock.unlock();
        if (more)
            wake.notify_one();
        return true;
    }

    // Wakes the queues the calling thread's operations handed work to
    // without waking them; of a queue wider than one, one thread, which
    // runs one waiting operation after the other, as the burst's are short.
    static void wakeHeld(const std::vector<std::shared_ptr<OperationQueueState>> &queues)
    {
        const HeldWakes *const mine = &t_heldWakes;
        for (const auto &queue : queues) {
            size_t n;
            {
                std::lock_guard lock(queue->mutex);
                // Handed on: no longer this thread's to run.
                for (Pending &p : queue->pending)
                    if (p.heldBy == mine)
                        p.heldBy = nullptr;
                n = std::min<size_t>(queue->toWake(), 1);
            }
            for (; n > 0; --n)
                queue->wake.notify_one();
        }
    }

    // Hands on what the calling thread's operations left without waking:
    // run here where nothing else waits (runHeldHere), else the queue's
    // thread woken. What the operations run here leave in turn is handled
    // the same way, a few rounds deep, then only woken. Without any lock held.
    static void releaseHeldWakes()
    {
        constexpr int RoundsRunHere = 4;
        for (int round = 0; !t_heldWakes.queues.empty(); ++round) {
            std::vector<std::shared_ptr<OperationQueueState>> held;
            held.swap(t_heldWakes.queues);
            t_heldWakes.operationsSince = 0;
            if (round < RoundsRunHere)
                held.erase(std::remove_if(held.begin(), held.end(), [](const auto &q) { return q->runHeldHere(); }),
                           held.end());
            wakeHeld(held);
            // The room goes back for the next hand-offs (the receive queue
            // hands on after every batch: a batch allocates nothing here).
            held.clear();
            if (t_heldWakes.queues.empty() && t_heldWakes.queues.capacity() == 0)
                t_heldWakes.queues.swap(held);
        }
    }

    void loop()
    {
        nameCurrentThread(name);
        t_currentQueue = this;
        t_currentOperationQueue = this;
        std::unique_lock lock(mutex);
        --startingWorkers;
        for (;;) {
            ++idleWorkers;
            wake.wait(lock, [this] { return stopping || canTake(); });
            --idleWorkers;
            if (!canTake())
                break; // stopping
            std::function<void()> task = std::move(pending.front().task);
            pending.pop_front();
            ++running;
            lock.unlock();
            runQueueTask(*this, task, name);
            task = nullptr;
            lock.lock();
            --running;
            progress.notify_all();
            if (!t_heldWakes.queues.empty()
                && (pending.empty() || ++t_heldWakes.operationsSince >= OperationQueue::HeldWakeLimit)) {
                lock.unlock();
                releaseHeldWakes();
                lock.lock();
            }
        }
        lock.unlock();
        releaseHeldWakes();
    }

    void cancelAll()
    {
        std::deque<Pending> dropped;
        std::lock_guard lock(mutex);
        dropped.swap(pending);
        progress.notify_all();
    }

    void waitAll()
    {
        std::unique_lock lock(mutex);
        if (t_currentQueue == this) {
            qWarning("Queue %s: waiting for all operations from one of them; not waiting for itself",
                     qPrintable(name));
            return;
        }
        wakeWaiting(); // operations queued without waking run now
        waitServingMainThread(lock, progress, [this] { return pending.empty() && running == 0; });
    }

    void runDry() override { waitAll(); }
    bool idle() override
    {
        std::lock_guard lock(mutex);
        return pending.empty() && running == 0;
    }
    bool isCurrent() const override { return t_currentQueue == this; }

    void stop()
    {
        waitAll();
        std::vector<std::thread> finished;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            wake.notify_all();
            finished.swap(workers);
        }
        for (auto &worker : finished) {
            if (worker.get_id() == std::this_thread::get_id())
                worker.detach(); // destroyed by one of its own operations
            else
                worker.join();
        }
    }
};

} // namespace

class OperationQueuePrivate
{
public:
    std::shared_ptr<OperationQueueState> state;
};

OperationQueue::OperationQueue(const QString &name, int maxConcurrent, Tasks tasks)
    : d(std::make_unique<OperationQueuePrivate>())
{
    // No positive width: as many at once as the machine has cores.
    const int width = maxConcurrent > 0 ? maxConcurrent : qMax(1, QThread::idealThreadCount());
    d->state = std::make_shared<OperationQueueState>(name, width);
    if (tasks == Tasks::SessionWork)
        joinSessionWork(d->state);
}

OperationQueue::~OperationQueue()
{
    d->state->stop();
}

QString OperationQueue::name() const
{
    return d->state->name;
}

int OperationQueue::maxConcurrentOperationCount() const
{
    return d->state->maxConcurrent;
}

void OperationQueue::addOperation(std::function<void()> task)
{
    if (!task)
        return;
    d->state->add(d->state, std::move(task), true);
}

void OperationQueue::addOperationWithoutWaking(std::function<void()> task)
{
    if (!task)
        return;
    d->state->add(d->state, std::move(task), false);
}

void OperationQueue::handOnHeldOperations()
{
    if (t_currentOperationQueue)
        OperationQueueState::releaseHeldWakes();
}

void OperationQueue::cancelAllOperations()
{
    d->state->cancelAll();
}

void OperationQueue::waitUntilAllOperationsAreFinished()
{
    d->state->waitAll();
}

int OperationQueue::operationCount() const
{
    std::lock_guard lock(d->state->mutex);
    return int(d->state->pending.size()) + d->state->running;
}

} // namespace platform
