#include <gtest/gtest.h>
#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <stdexcept>
#include <thread>

using namespace platform;

namespace {

// Serves the main event loop until done() holds or the time is up.
template <class Done>
bool spinUntil(Done done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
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
    EXPECT_TRUE(spinUntil([&] { return workerDone.load(); }));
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
    EXPECT_TRUE(spinUntil([&] { return order.size() == 2; }));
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
    EXPECT_TRUE(spinUntil([&] { return ranAt >= 0; }));
    EXPECT_GE(ranAt, 75);
    EXPECT_TRUE(onMain);
}
