// The notice poll on a thread of its own: a stop that comes while a tick is
// still busy (a fetch waiting for the service) ends the poll after that
// tick, even when the next tick fell due meanwhile.
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

#include "session/NoticePoll.h"
#include "support/Wait.h"

using testsupport::waitFor;

TEST(NoticePoll, AStopDuringABusyTickStartsNoFurtherTick)
{
    constexpr int kInterval = 20;
    NoticePoll::setIntervalForTesting(kInterval);
    std::mutex mutex;
    std::condition_variable changed;
    bool inTick = false;
    bool stopped = false;
    std::atomic<int> ticks{0};
    NoticePoll poll([&] {
        ++ticks;
        std::unique_lock l(mutex);
        inTick = true;
        changed.notify_all();
        // Busy until the poll has been stopped and the next tick is overdue,
        // as a fetch the service does not answer keeps it.
        QElapsedTimer busy;
        busy.start();
        changed.wait(l, [&] { return stopped; });
        while (busy.elapsed() < 5 * kInterval)
            changed.wait_for(l, std::chrono::milliseconds(kInterval));
    });
    QThread *thread = QThread::create([&poll] { poll.startTimerGetNotification(); });
    thread->start();
    {
        std::unique_lock l(mutex);
        ASSERT_TRUE(changed.wait_for(l, std::chrono::seconds(20), [&] { return inTick; })) << "no first tick";
    }
    poll.stopTimerGetNotification();
    {
        std::lock_guard l(mutex);
        stopped = true;
    }
    changed.notify_all();
    EXPECT_TRUE(waitFor([&] { return thread->isFinished(); })) << "the poll ended";
    thread->wait();
    delete thread;
    NoticePoll::setIntervalForTesting(0);
    EXPECT_EQ(ticks.load(), 1);
    EXPECT_EQ(poll.tickCount(), 1);
}
