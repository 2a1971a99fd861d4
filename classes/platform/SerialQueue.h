#pragma once
// Named serial executors: the tasks of one queue run one after the other,
// in the order queued, on the queue's own thread (or, handed over without
// waking, on the producer's; see addOperationWithoutWaking). The thread
// carries the queue's name (the system's name is set once, when the thread
// starts).
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class SerialQueue
{
public:
    // What a queue's tasks are: SessionWork, the session's work (they send
    // the session's service requests or read what the session holds), which
    // the session's end waits for (platform/SessionWork.h); Other, anything
    // else (they may send no request).
    enum class Tasks { Other, SessionWork };

    explicit SerialQueue(const QString &name, Tasks tasks = Tasks::Other);
    ~SerialQueue();                          // drains, then stops the thread
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    QString name() const;
    void async(std::function<void()> task);  // queue and return
    void sync(std::function<void()> task);   // queue and wait; inline on the queue's own thread
    void cancelPending();                    // drop tasks not yet started
    void drain();                            // wait until every queued task has run
    bool isCurrent() const;                  // called from this queue's thread
    int pendingCount() const;                // tasks queued and not yet started

    // The process-wide queue of that name, created on first use and drained
    // at shutdown (shutdownAll); one asked for with SessionWork is the
    // session's work from then on.
    static SerialQueue &named(const QString &name, Tasks tasks = Tasks::Other);
    // Runs what every named queue holds and ends their threads; from then on
    // they take no more work (a task queued later is dropped unrun, a sync
    // returns at once), so no thread starts again while the process ends.
    // A program calls it before it returns from main, while everything the
    // tasks use still stands; the application object's end does it
    // otherwise. At exit a queue that was never shut down only drops what
    // has not started.
    static void shutdownAll();
    // Tests: the named queues take work again after shutdownAll.
    static void reopenAllForTesting();

private:
    std::unique_ptr<class SerialQueuePrivate> d;
};

// An operation queue with a width: at most maxConcurrent tasks run at once.
// A width of 1 makes it serial. One made with Tasks::SessionWork is the
// session's work.
class OperationQueue
{
public:
    using Tasks = SerialQueue::Tasks;

    OperationQueue(const QString &name, int maxConcurrent, Tasks tasks = Tasks::Other);
    ~OperationQueue();
    OperationQueue(const OperationQueue &) = delete;
    OperationQueue &operator=(const OperationQueue &) = delete;

    QString name() const;
    int maxConcurrentOperationCount() const;
    void addOperation(std::function<void()> task);
    // Queues the task in order like addOperation. Called from an operation
    // of another operation queue (the producer), it leaves this queue's
    // threads asleep until the producer has run every operation waiting on
    // it, or HeldWakeLimit of them. Then, when what the producer handed over
    // is all this queue holds and the queue may start one more operation,
    // the producer's thread runs it itself (in order, one at a time for a
    // serial queue, Qt's name of the thread this queue's meanwhile): a
    // burst handed to the screens' queues wakes no thread. Otherwise the
    // queue's thread is woken once (of a wider queue one thread, for all
    // the burst left there). Hand over only short work that never waits
    // for another thread this way. Adding with addOperation or waiting for
    // the queue wakes it at once too. Elsewhere the same as addOperation.
    void addOperationWithoutWaking(std::function<void()> task);
    static constexpr int HeldWakeLimit = 64;
    // From an operation that does not end for long (a timer's loop): hands
    // on what it has handed over without waking so far, as the end of an
    // operation does (run here, or the queue woken). Elsewhere it does
    // nothing.
    static void handOnHeldOperations();
    void cancelAllOperations();              // drop tasks not yet started
    void waitUntilAllOperationsAreFinished(); // wakes the queue first
    int operationCount() const;              // queued plus running

private:
    std::unique_ptr<class OperationQueuePrivate> d;
};

} // namespace platform
