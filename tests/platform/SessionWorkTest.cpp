// The session's work: what runs as it, and the end that waits for it.
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/Cancellation.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "platform/SessionWork.h"
#include "platform/StoppableWorkers.h"
#include "support/Blocking.h"
#include "support/Wait.h"

using namespace platform;

using testsupport::Gate;
using testsupport::waitUntilStopped;

// Where a request may be sent from: the tasks of the queues made for the
// session's work (also run on the thread of a producer that handed them
// over), every pool's tasks, a scope, a dialog's synchronous request; not a
// thread of its own, a queue of other work or the GUI thread as such. The
// mark is the task's alone: the thread is not the session's work after it.
TEST(SessionWork, OnlyItsOwnTasksAndScopesRunIt)
{
    ASSERT_TRUE(isMainThread());
    const auto onThread = [](const std::function<bool()> &ask) {
        bool answer = false;
        std::thread([&] { answer = ask(); }).join();
        return answer;
    };
    SerialQueue plainQueue(QStringLiteral("Test.Work.Plain"));
    SerialQueue workQueue(QStringLiteral("Test.Work.Serial"), SerialQueue::Tasks::SessionWork);
    SerialQueue &namedWork = SerialQueue::named(QStringLiteral("Test.Work.Named"), SerialQueue::Tasks::SessionWork);
    OperationQueue plainProducer(QStringLiteral("Test.Work.Producer"), 1);
    OperationQueue workOperations(QStringLiteral("Test.Work.Operations"), 2, OperationQueue::Tasks::SessionWork);
    StoppableWorkers pool(QStringLiteral("Test.Work.Pool"), 1);
    const auto inQueue = [](SerialQueue &queue) {
        bool answer = false;
        queue.sync([&] { answer = SessionWork::isRunningHere(); });
        return answer;
    };
    const auto inOperation = [](OperationQueue &queue) {
        std::atomic<bool> answer{false};
        queue.addOperation([&] { answer = SessionWork::isRunningHere(); });
        queue.waitUntilAllOperationsAreFinished();
        return answer.load();
    };
    // Handed over without waking from another queue's operation: run on the
    // producer's thread, as the session's work while it runs there.
    std::atomic<bool> handedOver{false};
    std::atomic<bool> producerBefore{true};
    std::atomic<bool> producerAfter{true};
    plainProducer.addOperation([&] {
        producerBefore = SessionWork::isRunningHere();
        workOperations.addOperationWithoutWaking([&] { handedOver = SessionWork::isRunningHere(); });
    });
    plainProducer.waitUntilAllOperationsAreFinished();
    workOperations.waitUntilAllOperationsAreFinished();
    plainProducer.addOperation([&] { producerAfter = SessionWork::isRunningHere(); });
    plainProducer.waitUntilAllOperationsAreFinished();
    std::atomic<bool> inPool{false};
    pool.start([&] { inPool = SessionWork::isRunningHere(); });
    pool.waitForIdle();
    bool inDialog = false;
    bool afterDialog = true;
    {
        const SessionWork::SynchronousDialog dialog;
        inDialog = SessionWork::isRunningHere();
        {
            const SessionWork::Scope nested;
        }
        afterDialog = !SessionWork::isRunningHere();
    }
    afterDialog = afterDialog || SessionWork::isRunningHere();

    struct Case
    {
        const char *where;
        bool runsIt;
        bool expected;
    };
    const Case cases[] = {
        {"a thread of its own", onThread([] { return SessionWork::isRunningHere(); }), false},
        {"a scope on a thread of its own", onThread([] {
             const SessionWork::Scope work;
             return SessionWork::isRunningHere();
         }),
         true},
        {"after the scope on that thread", onThread([] {
             {
                 const SessionWork::Scope work;
             }
             return SessionWork::isRunningHere();
         }),
         false},
        {"the GUI thread", SessionWork::isRunningHere(), false},
        {"a queue of other work", inQueue(plainQueue), false},
        {"a queue of the session's work", inQueue(workQueue), true},
        {"a named queue of the session's work", inQueue(namedWork), true},
        {"an operation queue of the session's work", inOperation(workOperations), true},
        {"an operation queue of other work", inOperation(plainProducer), false},
        {"handed over to it, on the producer's thread", handedOver.load(), true},
        {"the producer before the hand-over", producerBefore.load(), false},
        {"the producer after the hand-over", producerAfter.load(), false},
        {"a pool's task", inPool.load(), true},
        {"a dialog's synchronous request, a scope nested in it", inDialog, true},
        {"after the dialog", afterDialog, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.runsIt, c.expected) << c.where;
}

// The end: every queue of the session's work, named or owned, runs what it
// holds and what its tasks queue meanwhile on such queues (here each task
// needs the GUI thread first, so that none can have run before the wait); a
// queue of other work is not waited for, nor the queue whose task calls the
// end; all take work afterwards.
TEST(SessionWork, ItsQueuesRunDryWhileOthersAreLeftAlone)
{
    ASSERT_TRUE(isMainThread());
    SerialQueue owned(QStringLiteral("Test.Requests.Owned"), SerialQueue::Tasks::SessionWork);
    SerialQueue &named = SerialQueue::named(QStringLiteral("Test.Requests.Named"), SerialQueue::Tasks::SessionWork);
    SerialQueue other(QStringLiteral("Test.Requests.Other"));
    std::atomic<int> ownedRan{0};
    std::atomic<bool> handedOnRan{false};
    for (int i = 0; i < 3; ++i)
        owned.async([&] { runOnMainAndWait([&] { ++ownedRan; }); });
    owned.async([&] {
        runOnMainAndWait([] {});
        named.async([&] { runOnMainAndWait([&] { handedOnRan = true; }); });
    });
    Gate gate;
    other.async([&] { gate.wait(); });
    SessionWork::end();
    EXPECT_EQ(ownedRan.load(), 3);
    EXPECT_TRUE(handedOnRan.load()) << "what a task handed on to another queue of the session's work";

    // Named later as one: from then on it is waited for too.
    SerialQueue &late = SerialQueue::named(QStringLiteral("Test.Requests.Late"));
    std::atomic<bool> lateRan{false};
    late.async([&] { runOnMainAndWait([&] { lateRan = true; }); });
    SerialQueue::named(QStringLiteral("Test.Requests.Late"), SerialQueue::Tasks::SessionWork);
    SessionWork::end();
    EXPECT_TRUE(lateRan.load());

    bool fromATask = false;
    owned.sync([&] {
        SessionWork::end();
        fromATask = true;
    });
    EXPECT_TRUE(fromATask);
    gate.open();
    other.drain();
}

// An operation queue of the session's work runs dry at the end as a serial
// one does, with what its tasks hand on to another such queue (each task
// needs the GUI thread first, as above); one of other work is not waited
// for, nor, from one of its tasks, the queue itself.
TEST(SessionWork, ItsOperationQueuesRunDryAsTheSerialOnesDo)
{
    ASSERT_TRUE(isMainThread());
    OperationQueue requests(QStringLiteral("Test.Requests.Wide"), 3, OperationQueue::Tasks::SessionWork);
    SerialQueue after(QStringLiteral("Test.Requests.After"), SerialQueue::Tasks::SessionWork);
    OperationQueue other(QStringLiteral("Test.Requests.OtherWide"), 1);
    std::atomic<int> ran{0};
    std::atomic<bool> handedOnRan{false};
    for (int i = 0; i < 5; ++i)
        requests.addOperation([&] { runOnMainAndWait([&] { ++ran; }); });
    requests.addOperation([&] {
        runOnMainAndWait([] {});
        after.async([&] { runOnMainAndWait([&] { handedOnRan = true; }); });
    });
    Gate gate;
    other.addOperation([&] { gate.wait(); });
    SessionWork::end();
    EXPECT_EQ(ran.load(), 5);
    EXPECT_TRUE(handedOnRan.load()) << "what a task handed on to another queue of the session's work";
    EXPECT_EQ(requests.operationCount(), 0);
    EXPECT_EQ(other.operationCount(), 1);

    std::atomic<bool> fromATask{false};
    requests.addOperation([&] {
        SessionWork::end();
        fromATask = true;
    });
    requests.waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(fromATask.load());
    gate.open();
    other.waitUntilAllOperationsAreFinished();
}

// The end stops every pool there is: the blocked task of each is cut, and
// each takes work again afterwards.
TEST(SessionWork, TheEndCutsTheTasksOfEveryPool)
{
    StoppableWorkers first(QStringLiteral("Test.First"), 2);
    StoppableWorkers second(QStringLiteral("Test.Second"), 2);
    std::atomic<int> started{0};
    std::atomic<int> cut{0};
    for (StoppableWorkers *pool : {&first, &second})
        pool->start([&] {
            ++started;
            if (waitUntilStopped())
                ++cut;
        });
    while (started.load() < 2)
        QThread::yieldCurrentThread();
    SessionWork::end();
    EXPECT_EQ(cut.load(), 2);
    for (StoppableWorkers *pool : {&first, &second}) {
        std::atomic<bool> stopped{true};
        pool->start([&] { stopped = StoppableWorkers::stopRequested(); });
        pool->waitForIdle();
        EXPECT_FALSE(stopped.load());
    }
}

// What the GUI thread serves while the end waits may make a pool of its own
// (the first use of an area's pool) or let one go: neither waits for the
// end that serves it.
TEST(SessionWork, WorkTheGuiThreadServesDuringTheEndMayMakeAndEndAPool)
{
    ASSERT_TRUE(isMainThread());
    StoppableWorkers workers(QStringLiteral("Test.Asker"), 2);
    std::atomic<bool> asking{false};
    bool made = false;
    workers.start([&] {
        asking = true;
        runOnMainAndWait([&] {
            StoppableWorkers another(QStringLiteral("Test.MadeWhileStopping"), 1);
            made = true;
        });
    });
    while (!asking.load())
        QThread::yieldCurrentThread();
    SessionWork::end();
    EXPECT_TRUE(made);
    EXPECT_EQ(workers.activeCount(), 0);
}

// A worker of a pool may make and end a pool or a queue of its own while
// the end waits for it (the end waits for their work without holding the
// registry), and the end waits for what the worker started on them.
TEST(SessionWork, AWorkerMayMakeAndEndAPoolOrAQueueWhileTheEndWaitsForIt)
{
    ASSERT_TRUE(isMainThread());
    StoppableWorkers workers(QStringLiteral("Test.Maker"), 2);
    std::atomic<bool> asking{false};
    std::atomic<bool> made{false};
    std::atomic<int> ranOnTheNewOnes{0};
    workers.start([&] {
        asking = true;
        // Until the end cuts this task short: then the end runs.
        waitUntilStopped();
        {
            StoppableWorkers another(QStringLiteral("Test.MadeDuringTheEnd"), 1);
            SerialQueue queue(QStringLiteral("Test.MadeDuringTheEnd.Queue"), SerialQueue::Tasks::SessionWork);
            another.start([&] { ++ranOnTheNewOnes; });
            queue.async([&] { ++ranOnTheNewOnes; });
            another.waitForIdle();
        }
        static std::optional<StoppableWorkers> kept;
        kept.emplace(QStringLiteral("Test.KeptAfterTheEnd"), 1);
        kept->start([&] { ++ranOnTheNewOnes; });
        made = true;
    });
    ASSERT_TRUE(testsupport::waitFor([&] { return asking.load(); }));
    SessionWork::end();
    EXPECT_TRUE(made.load());
    EXPECT_EQ(ranOnTheNewOnes.load(), 3) << "the end waits for what the worker started";
    EXPECT_EQ(workers.activeCount(), 0);
}

// The end waits for a scope on another thread to close, serving what that
// thread waits for on the GUI thread meanwhile; not for a scope of its own
// thread.
TEST(SessionWork, TheEndWaitsForTheScopesOfOtherThreadsNotForItsOwn)
{
    ASSERT_TRUE(isMainThread());
    Gate gate;
    std::atomic<bool> inside{false};
    std::atomic<bool> leaving{false};
    bool served = false;
    std::thread worker([&] {
        const SessionWork::Scope work;
        inside = true;
        gate.wait();
        runOnMainAndWait([&] { served = true; });
        // The last thing before the scope closes.
        leaving = true;
    });
    ASSERT_TRUE(testsupport::waitFor([&] { return inside.load(); }));
    SerialQueue opener(QStringLiteral("Test.Scope.Opener"));
    opener.async([&] { gate.open(); });
    {
        const SessionWork::SynchronousDialog own;
        SessionWork::end();
    }
    const bool leftBeforeTheEnd = leaving.load();
    const bool servedByTheEnd = served;
    // (However the end went, the worker is let finish.)
    EXPECT_TRUE(testsupport::waitFor([&] { return leaving.load(); }));
    worker.join();
    opener.drain();
    EXPECT_TRUE(leftBeforeTheEnd) << "the end returned while another thread's scope stood";
    EXPECT_TRUE(servedByTheEnd);
}
