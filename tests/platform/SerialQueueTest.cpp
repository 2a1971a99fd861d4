#include <gtest/gtest.h>
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "support/Blocking.h"
#include "support/Wait.h"

#include <QThread>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <mutex>
#include <numeric>
#include <pthread.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace platform;
using namespace std::chrono_literals;

namespace {

struct ThreadNames
{
    QString qt;
    QString os;
};

ThreadNames currentThreadNames()
{
    char buffer[64] = {};
    pthread_getname_np(pthread_self(), buffer, sizeof buffer);
    return {QThread::currentThread()->objectName(), QString::fromUtf8(buffer)};
}

using testsupport::Gate;

} // namespace

TEST(SerialQueue, KeepsTheOrderOfEachProducerAndRunsOneTaskAtATime)
{
    SerialQueue queue(QStringLiteral("Test.Order"));
    constexpr int kProducers = 6;
    constexpr int kPerProducer = 2000;
    std::vector<std::pair<int, int>> seen; // touched only by the queue's thread
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> wrongThread{false};

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                queue.async([&, p, i] {
                    if (inside.fetch_add(1) != 0)
                        overlapped = true;
                    if (!queue.isCurrent())
                        wrongThread = true;
                    seen.emplace_back(p, i);
                    inside.fetch_sub(1);
                });
            }
        });
    }
    for (auto &t : producers)
        t.join();
    queue.drain();

    ASSERT_EQ(seen.size(), size_t(kProducers * kPerProducer));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(wrongThread);
    std::vector<int> next(kProducers, 0);
    for (const auto &[p, i] : seen) {
        ASSERT_EQ(i, next[p]) << "producer " << p;
        ++next[p];
    }
}

TEST(SerialQueue, ThreadCarriesTheQueueName)
{
    const struct
    {
        QString name;
        QString osName; // the system keeps 15 bytes
    } cases[] = {
        {QStringLiteral("Order.Place"), QStringLiteral("Order.Place")},
        {QStringLiteral("Corvane.WriteToLocalLogFile"), QStringLiteral("Corvane.WriteTo")},
        {QStringLiteral("Queue.\u00e9\u00e9\u00e9\u00e9\u00e9"), QStringLiteral("Queue.\u00e9\u00e9\u00e9\u00e9")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        SerialQueue queue(c.name);
        ThreadNames names;
        queue.sync([&] { names = currentThreadNames(); });
        EXPECT_EQ(queue.name(), c.name);
        EXPECT_EQ(names.qt, c.name);
        EXPECT_EQ(names.os, c.osName);
    }
}

TEST(SerialQueue, SyncFromInsideTheQueueRunsInline)
{
    SerialQueue queue(QStringLiteral("Test.Nested"));
    std::vector<int> order;
    queue.sync([&] {
        order.push_back(1);
        queue.sync([&] { order.push_back(2); });
        order.push_back(3);
    });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(queue.isCurrent());
}

TEST(SerialQueue, SyncWaitsForEarlierTasksAndReturnsAfterItsOwn)
{
    SerialQueue queue(QStringLiteral("Test.Sync"));
    std::vector<int> order;
    for (int i = 0; i < 50; ++i)
        queue.async([&order, i] {
            std::this_thread::sleep_for(100us);
            order.push_back(i);
        });
    queue.sync([&] { order.push_back(50); });
    ASSERT_EQ(order.size(), 51u);
    for (int i = 0; i <= 50; ++i)
        EXPECT_EQ(order[size_t(i)], i);
}

TEST(SerialQueue, CancelPendingDropsWaitingTasksAndReleasesSyncCallers)
{
    SerialQueue queue(QStringLiteral("Test.Cancel"));
    Gate gate;
    std::atomic<int> ran{0};
    std::atomic<bool> started{false};
    queue.async([&] {
        started = true;
        gate.wait();
        ++ran;
    });
    for (int i = 0; i < 10; ++i)
        queue.async([&] { ++ran; });
    // A caller waiting for a task that gets dropped must not wait for ever.
    std::atomic<bool> syncReturned{false};
    std::thread waiter([&] {
        queue.sync([&] { ran += 100; });
        syncReturned = true;
    });
    // The first task runs (and holds the queue); the ten and the waiter's
    // task wait behind it.
    EXPECT_TRUE(testsupport::waitFor([&] { return started && queue.pendingCount() == 11; }));
    queue.cancelPending();
    EXPECT_EQ(queue.pendingCount(), 0);
    gate.open();
    waiter.join();
    queue.drain();
    EXPECT_TRUE(syncReturned);
    EXPECT_EQ(ran, 1); // only the task that had started

    queue.async([&] { ++ran; });
    queue.drain();
    EXPECT_EQ(ran, 2); // the queue goes on after a cancel
}

TEST(SerialQueue, DrainWaitsForEverythingQueuedBeforeIt)
{
    SerialQueue queue(QStringLiteral("Test.Drain"));
    std::atomic<int> done{0};
    for (int i = 0; i < 20; ++i)
        queue.async([&] {
            std::this_thread::sleep_for(1ms);
            ++done;
        });
    queue.drain();
    EXPECT_EQ(done, 20);
    queue.drain(); // an idle queue returns at once
}

TEST(SerialQueue, DrainFromInsideTheQueueDoesNotWaitForItself)
{
    SerialQueue queue(QStringLiteral("Test.SelfDrain"));
    bool returned = false;
    queue.sync([&] {
        queue.drain();
        returned = true;
    });
    EXPECT_TRUE(returned);
}

TEST(SerialQueue, DestructorRunsWhatIsQueued)
{
    std::atomic<int> done{0};
    {
        SerialQueue queue(QStringLiteral("Test.Dtor"));
        for (int i = 0; i < 30; ++i)
            queue.async([&] {
                std::this_thread::sleep_for(100us);
                ++done;
            });
    }
    EXPECT_EQ(done, 30);
}

TEST(SerialQueue, ExceptionInATaskDoesNotStopTheQueue)
{
    SerialQueue queue(QStringLiteral("Test.Throw"));
    bool after = false;
    queue.async([] { throw std::runtime_error("task failure"); });
    queue.async([] { throw 42; });
    queue.sync([&] { after = true; });
    EXPECT_TRUE(after);
}

// The process's end: shutdownAll runs what the named queues hold, and from
// then on they take no more work, so no queue thread starts again while the
// statics its tasks use are being destroyed (a log line written after the
// shutdown used to start the log queue's thread anew).
TEST(SerialQueue, NamedQueuesAreSharedAndRefuseWorkOnceShutDown)
{
    const QString name = QStringLiteral("Test.Named");
    std::vector<SerialQueue *> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &SerialQueue::named(name); });
    for (auto &t : threads)
        t.join();
    for (auto *q : seen)
        EXPECT_EQ(q, seen.front());
    EXPECT_NE(&SerialQueue::named(QStringLiteral("Test.Named.Other")), seen.front());

    std::atomic<int> done{0};
    std::atomic<int> queuedByATask{0};
    for (int i = 0; i < 10; ++i)
        SerialQueue::named(name).async([&] {
            std::this_thread::sleep_for(1ms);
            ++done;
        });
    // Work a task queues while the shutdown drains is part of the drain.
    SerialQueue::named(name).async([&] { SerialQueue::named(name).async([&] { ++queuedByATask; }); });
    SerialQueue::shutdownAll();
    EXPECT_EQ(done, 10);
    EXPECT_EQ(queuedByATask, 1);

    bool ran = false;
    SerialQueue::named(name).async([&] { ran = true; });
    SerialQueue::named(name).sync([&] { ran = true; }); // returns at once
    SerialQueue::named(QStringLiteral("Test.Named.Other")).sync([&] { ran = true; });
    SerialQueue::named(name).drain();
    EXPECT_FALSE(ran);

    SerialQueue::reopenAllForTesting();
    QString threadName;
    SerialQueue::named(name).sync([&] { threadName = QThread::currentThread()->objectName(); });
    EXPECT_EQ(threadName, name);
    EXPECT_FALSE(ran);
}

TEST(SerialQueue, MainThreadWaitingForATaskServesItsHandOffToTheMainThread)
{
    ASSERT_TRUE(isMainThread());
    SerialQueue queue(QStringLiteral("Test.MainWait"));
    bool ranOnMain = false;
    queue.async([&] { runOnMainAndWait([&] { ranOnMain = isMainThread(); }); });
    // No event loop runs here: the wait itself must serve the hand-off.
    queue.drain();
    EXPECT_TRUE(ranOnMain);
    queue.sync([&] { runOnMainAndWait([&] { ranOnMain = false; }); });
    EXPECT_FALSE(ranOnMain);
}

TEST(OperationQueue, NeverRunsMoreThanItsWidth)
{
    for (int width : {1, 3}) {
        SCOPED_TRACE(width);
        OperationQueue queue(QStringLiteral("Test.Width"), width);
        EXPECT_EQ(queue.maxConcurrentOperationCount(), width);
        std::atomic<int> running{0};
        std::atomic<int> maxRunning{0};
        std::atomic<int> done{0};
        for (int i = 0; i < 60; ++i) {
            queue.addOperation([&] {
                const int now = running.fetch_add(1) + 1;
                int seen = maxRunning.load();
                while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {
                }
                std::this_thread::sleep_for(2ms);
                running.fetch_sub(1);
                ++done;
            });
        }
        queue.waitUntilAllOperationsAreFinished();
        EXPECT_EQ(done, 60);
        EXPECT_EQ(maxRunning, width); // reached, never exceeded
        EXPECT_EQ(queue.operationCount(), 0);
    }
}

TEST(OperationQueue, CancelAllDropsQueuedOperationsOnly)
{
    OperationQueue queue(QStringLiteral("Test.OpCancel"), 2);
    Gate gate;
    std::atomic<int> started{0};
    std::atomic<int> ran{0};
    for (int i = 0; i < 2; ++i)
        queue.addOperation([&] {
            ++started;
            gate.wait();
            ++ran;
        });
    for (int i = 0; i < 5; ++i)
        queue.addOperation([&] { ++ran; });
    while (started < 2)
        std::this_thread::yield();
    EXPECT_EQ(queue.operationCount(), 7);
    queue.cancelAllOperations();
    EXPECT_EQ(queue.operationCount(), 2);
    gate.open();
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(queue.operationCount(), 0);
}

TEST(OperationQueue, WorkerThreadsCarryTheQueueName)
{
    OperationQueue queue(QStringLiteral("Corvane.OneTimeService"), 1);
    ThreadNames names;
    queue.addOperation([&] { names = currentThreadNames(); });
    queue.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(names.qt, QStringLiteral("Corvane.OneTimeService"));
    EXPECT_EQ(names.os, QStringLiteral("Corvane.OneTime"));
}

namespace {

// Set once; waited for with a time limit.
class Flag
{
public:
    void set()
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
        m_cv.notify_all();
    }
    bool wait(std::chrono::milliseconds limit = 5000ms)
    {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, limit, [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_set = false;
};

// A queue whose thread has started and waits for work, so that a hand-off
// without waking finds it asleep.
void warmUp(OperationQueue &queue)
{
    queue.addOperation([] {});
    queue.waitUntilAllOperationsAreFinished();
}

} // namespace

// Operations handed over without waking still run, in order: from a thread
// that runs no queue at once, from a producer queue once it has run what was
// waiting on it.
TEST(OperationQueue, HandOffsWithoutWakingRunInOrderOnceTheProducerRunsDry)
{
    OperationQueue target(QStringLiteral("Test.HeldTarget"), 1);
    warmUp(target);
    Flag direct;
    target.addOperationWithoutWaking([&] { direct.set(); });
    EXPECT_TRUE(direct.wait());

    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    Gate gate;
    producer.addOperation([&] { gate.wait(); });
    std::mutex mutex;
    std::vector<int> order;
    Flag last;
    for (int i = 0; i < 10; ++i) {
        producer.addOperation([&, i] {
            target.addOperationWithoutWaking([&, i] {
                std::lock_guard lock(mutex);
                order.push_back(i);
                if (i == 9)
                    last.set();
            });
        });
    }
    gate.open();
    ASSERT_TRUE(last.wait());
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A producer that always has more work waits no longer than HeldWakeLimit of
// its operations before the queues it handed work to are woken.
TEST(OperationQueue, AProducerThatNeverRunsDryWakesItsQueuesAfterTheLimit)
{
    OperationQueue target(QStringLiteral("Test.HeldTarget"), 1);
    warmUp(target);
    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    Gate gate;
    producer.addOperation([&] { gate.wait(); });
    Flag handedOverRan;
    producer.addOperation([&] { target.addOperationWithoutWaking([&] { handedOverRan.set(); }); });
    for (int i = 0; i < OperationQueue::HeldWakeLimit; ++i)
        producer.addOperation([] {});
    // Still one operation after this one waiting: the producer is not dry.
    bool ranWhileBusy = false;
    producer.addOperation([&] { ranWhileBusy = handedOverRan.wait(); });
    producer.addOperation([] {});
    gate.open();
    producer.waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(ranWhileBusy);
}

// Waiting for a queue runs what was handed to it without waking, while its
// producer is still busy.
TEST(OperationQueue, WaitingForAQueueRunsWhatWasHandedOverWithoutWaking)
{
    OperationQueue target(QStringLiteral("Test.HeldTarget"), 1);
    warmUp(target);
    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    Flag handedOver;
    Gate gate;
    std::atomic<bool> ran{false};
    producer.addOperation([&] {
        target.addOperationWithoutWaking([&] { ran = true; });
        handedOver.set();
        gate.wait();
    });
    producer.addOperation([] {});
    ASSERT_TRUE(handedOver.wait());
    target.waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(ran);
    gate.open();
    // The producer's task still returns from the gate's wait: the gate is
    // not to go before it has.
    producer.waitUntilAllOperationsAreFinished();
}

namespace {

// What an operation saw of the thread it ran on.
struct RanOn
{
    std::thread::id thread;
    ThreadNames names;
};

// Counts down to zero; waited for with a time limit.
class Countdown
{
public:
    explicit Countdown(int count)
        : m_count(count)
    {
    }
    void arrive()
    {
        std::lock_guard lock(m_mutex);
        if (--m_count == 0)
            m_cv.notify_all();
    }
    bool wait(std::chrono::milliseconds limit = 5000ms)
    {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, limit, [this] { return m_count <= 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_count;
};

} // namespace

// A producer's burst handed to idle queues, serial and wider, with nothing
// else waiting there, runs on the producer's own thread once it runs dry:
// each operation under its queue's name for Qt (the system's name stays the
// producer's), and no queue's thread is woken for it. Each queue's own
// thread works as before afterwards.
TEST(OperationQueue, ABurstToIdleQueuesRunsOnTheProducersThread)
{
    const QStringList names{QStringLiteral("Corvane.RatePanel.Push"), QStringLiteral("Corvane.RateList.Push"),
                            QStringLiteral("Corvane.Order.Push")};
    const std::vector<int> widths{1, 1, 3};
    std::vector<std::unique_ptr<OperationQueue>> targets;
    for (size_t i = 0; i < widths.size(); ++i) {
        targets.push_back(std::make_unique<OperationQueue>(names.at(qsizetype(i)), widths[i]));
        warmUp(*targets.back());
    }
    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    std::thread::id producerThread;
    ThreadNames producerNames;
    std::vector<RanOn> ran(targets.size() + 1);
    Countdown done(int(ran.size()));
    producer.addOperation([&] {
        producerThread = std::this_thread::get_id();
        producerNames = currentThreadNames();
        for (size_t i = 0; i < targets.size(); ++i)
            targets[i]->addOperationWithoutWaking([&, i] {
                ran[i] = {std::this_thread::get_id(), currentThreadNames()};
                done.arrive();
                // Handed on in turn: run here as well, after this one.
                if (i == 0)
                    targets[1]->addOperationWithoutWaking([&] {
                        ran.back() = {std::this_thread::get_id(), currentThreadNames()};
                        done.arrive();
                    });
            });
    });
    ASSERT_TRUE(done.wait());
    producer.waitUntilAllOperationsAreFinished();
    for (size_t i = 0; i < ran.size(); ++i) {
        SCOPED_TRACE(i);
        const QString name = names.at(i < targets.size() ? qsizetype(i) : 1);
        EXPECT_EQ(ran[i].thread, producerThread);
        EXPECT_EQ(ran[i].names.qt, name);
        EXPECT_EQ(ran[i].names.os, QStringLiteral("Test.HeldProduc"));
    }
    EXPECT_EQ(producerNames.qt, QStringLiteral("Test.HeldProducer"));

    // Afterwards every queue runs on its own thread again, under its name,
    // and the producer's thread under the producer's.
    std::vector<RanOn> own(names.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        targets[i]->addOperation([&, i] { own[i] = {std::this_thread::get_id(), currentThreadNames()}; });
        targets[i]->waitUntilAllOperationsAreFinished();
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(names.at(qsizetype(i)).toStdString());
        EXPECT_NE(own[i].thread, producerThread);
        EXPECT_EQ(own[i].names.qt, names.at(qsizetype(i)));
        EXPECT_EQ(own[i].names.os, names.at(qsizetype(i)).left(15));
    }
    ThreadNames after;
    producer.addOperation([&] { after = currentThreadNames(); });
    producer.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(after.qt, QStringLiteral("Test.HeldProducer"));
}

// What a producer hands over without waking to a queue that is busy stays
// for that queue's own thread: the producer never runs it, nor waits.
TEST(OperationQueue, ABurstToABusyQueueRunsOnThatQueuesThread)
{
    OperationQueue target(QStringLiteral("Test.HeldTarget"), 1);
    Gate gate;
    Flag busy;
    std::thread::id targetThread;
    target.addOperation([&] {
        targetThread = std::this_thread::get_id();
        busy.set();
        gate.wait();
    });
    ASSERT_TRUE(busy.wait());
    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    std::thread::id ranOn;
    producer.addOperation([&] { target.addOperationWithoutWaking([&] { ranOn = std::this_thread::get_id(); }); });
    producer.waitUntilAllOperationsAreFinished();
    gate.open();
    target.waitUntilAllOperationsAreFinished();
    EXPECT_EQ(ranOn, targetThread);
}

// While a producer's thread runs the operations it handed to other queues,
// each of those queues still runs one operation at a time and keeps each
// producer's order, also with work added straight to it from elsewhere at
// the same time; nothing handed over is lost.
TEST(OperationQueue, QueuesRunByTheProducersThreadStaySerialAndInOrder)
{
    constexpr int Bursts = 400;
    struct Target
    {
        std::unique_ptr<OperationQueue> queue;
        std::atomic<int> inside{0};
        std::atomic<bool> overlapped{false};
        std::mutex mutex;
        std::vector<int> fromProducer, fromDirect;
    };
    std::vector<std::unique_ptr<Target>> targets;
    for (int i = 0; i < 3; ++i) {
        targets.push_back(std::make_unique<Target>());
        targets.back()->queue = std::make_unique<OperationQueue>(QStringLiteral("Test.Companion%1").arg(i), 1);
        warmUp(*targets.back()->queue);
    }
    auto record = [](Target &t, std::vector<int> Target::*list, int seq) {
        if (t.inside.fetch_add(1) != 0)
            t.overlapped = true;
        {
            std::lock_guard lock(t.mutex);
            (t.*list).push_back(seq);
        }
        t.inside.fetch_sub(1);
    };
    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    std::thread direct([&] {
        for (int seq = 0; seq < Bursts; ++seq)
            for (size_t i = 1; i < targets.size(); ++i) {
                Target &t = *targets[i];
                t.queue->addOperation([&t, &record, seq] { record(t, &Target::fromDirect, seq); });
            }
    });
    for (int seq = 0; seq < Bursts; ++seq)
        producer.addOperation([&, seq] {
            for (const auto &target : targets) {
                Target &t = *target;
                t.queue->addOperationWithoutWaking([&t, &record, seq] { record(t, &Target::fromProducer, seq); });
            }
        });
    direct.join();
    producer.waitUntilAllOperationsAreFinished();
    std::vector<int> all(Bursts);
    std::iota(all.begin(), all.end(), 0);
    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        Target &t = *targets[i];
        t.queue->waitUntilAllOperationsAreFinished();
        EXPECT_FALSE(t.overlapped);
        std::lock_guard lock(t.mutex);
        EXPECT_EQ(t.fromProducer, all);
        EXPECT_EQ(t.fromDirect, i == 0 ? std::vector<int>() : all);
    }
}

// A queue destroyed while its held operation waits for the producer's
// thread, busy with another queue's, runs that operation before it has gone.
TEST(OperationQueue, AQueueGoingRunsWhatItsProducerHasNotHandedOnYet)
{
    OperationQueue leader(QStringLiteral("Test.Leader"), 1);
    warmUp(leader);
    auto follower = std::make_unique<OperationQueue>(QStringLiteral("Test.Follower"), 1);
    warmUp(*follower);
    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    Gate gate;
    Flag leaderBusy;
    std::atomic<bool> followerRan{false};
    producer.addOperation([&] {
        leader.addOperationWithoutWaking([&] {
            leaderBusy.set();
            gate.wait();
        });
        follower->addOperationWithoutWaking([&] { followerRan = true; });
    });
    ASSERT_TRUE(leaderBusy.wait());
    follower.reset();
    EXPECT_TRUE(followerRan);
    gate.open();
    leader.waitUntilAllOperationsAreFinished();
}

// A burst that left several operations on a wider queue behind another
// producer's, which its producer has not yet handed on, wakes one of the
// queue's threads, which runs them all; the producer runs none of them.
TEST(OperationQueue, ABurstToAWiderQueueWakesOneOfItsThreads)
{
    constexpr int Width = 3;
    OperationQueue target(QStringLiteral("Test.WideTarget"), Width);
    // Every thread of the queue made, then asleep.
    Countdown started(Width);
    Gate gate;
    for (int i = 0; i < Width; ++i)
        target.addOperation([&] {
            started.arrive();
            gate.wait();
        });
    ASSERT_TRUE(started.wait());
    gate.open();
    target.waitUntilAllOperationsAreFinished();

    // Another producer's operation waits there first, held by it.
    OperationQueue other(QStringLiteral("Test.OtherProducer"), 1);
    Gate otherGate;
    Flag otherHeld;
    std::atomic<bool> otherRan{false};
    other.addOperation([&] {
        target.addOperationWithoutWaking([&] { otherRan = true; });
        otherHeld.set();
        otherGate.wait();
    });
    ASSERT_TRUE(otherHeld.wait());

    OperationQueue producer(QStringLiteral("Test.HeldProducer"), 1);
    std::thread::id producerThread;
    std::vector<std::thread::id> ranOn(Width);
    Countdown done(Width);
    producer.addOperation([&] {
        producerThread = std::this_thread::get_id();
        for (int i = 0; i < Width; ++i)
            target.addOperationWithoutWaking([&, i] {
                ranOn[i] = std::this_thread::get_id();
                done.arrive();
            });
    });
    ASSERT_TRUE(done.wait());
    EXPECT_TRUE(otherRan);
    EXPECT_NE(ranOn[0], producerThread);
    EXPECT_EQ(ranOn[1], ranOn[0]);
    EXPECT_EQ(ranOn[2], ranOn[0]);
    otherGate.open();
    other.waitUntilAllOperationsAreFinished();
}
