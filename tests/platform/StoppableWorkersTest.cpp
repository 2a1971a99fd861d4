#include <QThread>
#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <stop_token>

#include "platform/Cancellation.h"
#include "platform/MainThread.h"
#include "platform/StoppableWorkers.h"
#include "support/Blocking.h"

using platform::StoppableWorkers;

using testsupport::waitUntilStopped;

TEST(StoppableWorkers, StopAllCutsTheBlockedTasksAndLaterTasksRunUnstopped)
{
    StoppableWorkers workers(QStringLiteral("Test.Workers"), 4);
    std::atomic<int> cut{0};
    std::atomic<int> started{0};
    for (int i = 0; i < 3; ++i)
        workers.start([&] {
            ++started;
            if (waitUntilStopped())
                ++cut;
        });
    while (started.load() < 3)
        QThread::yieldCurrentThread();
    workers.stopAll();
    EXPECT_EQ(cut.load(), 3);
    EXPECT_EQ(workers.activeCount(), 0);

    std::atomic<bool> stoppedLater{true};
    QString threadName;
    workers.start(
        [&] {
            stoppedLater = StoppableWorkers::stopRequested() || platform::currentStopToken().stop_requested();
            threadName = QThread::currentThread()->objectName();
        },
        QStringLiteral("Test.Named"));
    workers.waitForIdle();
    EXPECT_FALSE(stoppedLater.load());
    EXPECT_EQ(threadName, QStringLiteral("Test.Named"));
}

// A task may wait for the GUI thread before it ends (the service client
// shows the box of a failed request there): a stop on the GUI thread serves
// it while it waits, as a session's end does.
TEST(StoppableWorkers, AStopOnTheGuiThreadServesATaskThatWaitsForIt)
{
    ASSERT_TRUE(platform::isMainThread());
    StoppableWorkers workers(QStringLiteral("Test.Box"), 2);
    std::atomic<bool> asking{false};
    bool served = false;
    workers.start([&] {
        asking = true;
        platform::runOnMainAndWait([&] { served = true; });
    });
    while (!asking.load())
        QThread::yieldCurrentThread();
    workers.stopAll();
    EXPECT_TRUE(served);
    EXPECT_EQ(workers.activeCount(), 0);
}
