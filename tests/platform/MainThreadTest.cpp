#include <gtest/gtest.h>
#include "platform/MainThread.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <atomic>
#include <stdexcept>
#include <thread>

using namespace platform;

namespace {

// Serves the event loop until a call of its own, queued now to run after ms,
// has run: a dropped call queued before it, for no later, would have run by then.
void serveUntilAfter(int ms)
{
    QObject probe;
    bool reached = false;
    runOnMainAfter(ms, &probe, [&] { reached = true; });
    EXPECT_TRUE(testsupport::waitFor([&] { return reached; }));
}

} // namespace

TEST(MainThread, RunOnMainAndWaitRunsInlineOnTheMainThread)
{
    ASSERT_TRUE(isMainThread());
    bool ran = false;
    runOnMainAndWait([&] { ran = true; });
    EXPECT_TRUE(ran); // no event loop was served
}

TEST(MainThread, RunOnMainAndWaitFromAWorkerRunsOnTheMainThreadBeforeReturning)
{
    std::atomic<bool> workerDone{false};
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> ranBeforeReturn{false};
    std::thread worker([&] {
        EXPECT_FALSE(isMainThread());
        runOnMainAndWait([&] {
            ranOnMain = isMainThread();
            throw std::runtime_error("handler failure"); // must not escape into the event loop
        });
        ranBeforeReturn = ranOnMain.load();
        workerDone = true;
    });
    EXPECT_TRUE(testsupport::waitFor([&] { return workerDone.load(); }));
    worker.join();
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(ranBeforeReturn);
}

TEST(MainThread, RunOnMainQueuesInOrderAndReturnsAtOnce)
{
    std::vector<int> order;
    runOnMain([&] { order.push_back(1); });
    std::thread worker([&] { runOnMain([&] { order.push_back(2); }); });
    worker.join();
    EXPECT_TRUE(order.empty()); // queued, not run inline
    EXPECT_TRUE(testsupport::waitFor([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(MainThread, RunOnMainAfterWaitsForTheDelay)
{
    QElapsedTimer timer;
    timer.start();
    std::atomic<qint64> ranAt{-1};
    std::atomic<bool> onMain{false};
    std::thread worker([&] {
        runOnMainAfter(80, [&] {
            onMain = isMainThread();
            ranAt = timer.elapsed();
        });
    });
    worker.join();
    EXPECT_TRUE(testsupport::waitFor([&] { return ranAt >= 0; }));
    // Never before the delay, counted here from before the call: the timer
    // of a delay under 2 s is precise (a coarse one may fire early), and a
    // slow machine only makes it later.
    EXPECT_GE(ranAt, 80);
    EXPECT_TRUE(onMain);
}

// The guarded hand-off: a call runs on the main thread while its context
// lives, and never once the context has gone, whether it was queued by the
// main thread or a worker, at once or after a delay, and whatever thread the
// context belongs to.
TEST(MainThread, GuardedCallsRunWhileTheirContextLivesAndNeverAfterItHasGone)
{
    struct Case
    {
        const char *name;
        bool fromWorker;
        int delayMs; // -1: runOnMain
        bool contextOnAnotherThread;
    };
    const Case cases[] = {
        {"main thread, at once", false, -1, false},
        {"worker, at once", true, -1, false},
        {"worker, after a delay", true, 30, false},
        {"main thread, after a delay", false, 30, false},
        {"context of another thread, at once", true, -1, true},
        {"context of another thread, after a delay", true, 30, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QThread other;
        other.start();
        auto queue = [&](QObject *context, std::function<void()> fn) {
            auto hand = [&] {
                if (c.delayMs < 0)
                    runOnMain(context, fn);
                else
                    runOnMainAfter(c.delayMs, context, fn);
            };
            if (c.fromWorker)
                std::thread(hand).join();
            else
                hand();
        };
        auto makeContext = [&] {
            auto *context = new QObject;
            if (c.contextOnAnotherThread)
                context->moveToThread(&other);
            return context;
        };

        QObject *kept = makeContext();
        QObject *gone = makeContext();
        std::atomic<bool> keptRan{false};
        std::atomic<bool> keptOnMain{false};
        std::atomic<int> goneRan{0};
        queue(kept, [&] {
            keptOnMain = isMainThread();
            keptRan = true;
        });
        queue(gone, [&] { ++goneRan; });
        // Gone before the main thread got to the call (for a context of
        // another thread, deleted where it lives).
        if (c.contextOnAnotherThread)
            QMetaObject::invokeMethod(gone, [gone] { delete gone; }, Qt::BlockingQueuedConnection);
        else
            delete gone;

        EXPECT_TRUE(testsupport::waitFor([&] { return keptRan.load(); }));
        EXPECT_TRUE(keptOnMain);
        // A later call of the same kind has run too, so the dropped one would have.
        std::atomic<bool> later{false};
        queue(kept, [&] { later = true; });
        EXPECT_TRUE(testsupport::waitFor([&] { return later.load(); }));
        EXPECT_EQ(goneRan, 0);

        if (c.contextOnAnotherThread)
            QMetaObject::invokeMethod(kept, [kept] { delete kept; }, Qt::BlockingQueuedConnection);
        else
            delete kept;
        other.quit();
        other.wait();
    }
    // No context: nothing is queued.
    bool ran = false;
    runOnMain(nullptr, [&] { ran = true; });
    runOnMainAfter(0, nullptr, [&] { ran = true; });
    serveUntilAfter(0);
    EXPECT_FALSE(ran);
}

// A context for an owner that is not a QObject: its calls stop when the owner
// goes, also when the owner goes on another thread while calls are queued.
TEST(MainThread, MainThreadContextDropsTheCallsOfAnOwnerThatHasGone)
{
    struct Owner
    {
        int value = 7;
        MainThreadContext context;
    };
    std::atomic<int> seen{0};
    std::atomic<int> dropped{0};
    auto *owner = new Owner;
    EXPECT_EQ(owner->context.get()->thread(), QCoreApplication::instance()->thread());
    runOnMain(owner->context.get(), [&, owner] { seen = owner->value; });
    EXPECT_TRUE(testsupport::waitFor([&] { return seen.load() == 7; }));

    // Made and destroyed on a worker, with a call queued for it.
    std::atomic<bool> workerDone{false};
    std::thread worker([&] {
        auto *other = new Owner;
        EXPECT_EQ(other->context.get()->thread(), QCoreApplication::instance()->thread());
        runOnMainAfter(20, other->context.get(), [&, other] { dropped += other->value; });
        delete other; // waits until the main thread has destroyed the context
        workerDone = true;
    });
    EXPECT_TRUE(testsupport::waitFor([&] { return workerDone.load(); }));
    worker.join();
    serveUntilAfter(20);
    EXPECT_EQ(dropped, 0);
    delete owner;
}
