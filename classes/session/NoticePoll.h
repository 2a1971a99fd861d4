#pragma once
// The notice poll of a session: a repeating timer on the thread that starts
// it, whose action asks the main window to fetch the notices again. The
// thread runs its own event loop while the poll runs and gets back from
// startTimerGetNotification only when the poll is stopped.
//
// The thread polls inside a cancel scope of the poll's stop token
// (platform/Cancellation.h): stopping the poll also releases a fetch that is
// waiting for the service, so the thread returns at once instead of after
// the request's time-out.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <mutex>
#include <stop_token>

class QEventLoop;

class NoticePoll
{
public:
    // The pace of the poll.
    static constexpr int kIntervalMs = 300000;
    // Tests: another interval for polls started later (0 restores the pace).
    static void setIntervalForTesting(int intervalMs);
    static int intervalMs();

    // getDataNotify runs on the polling thread at every tick.
    explicit NoticePoll(std::function<void()> getDataNotify);
    ~NoticePoll();
    NoticePoll(const NoticePoll &) = delete;
    NoticePoll &operator=(const NoticePoll &) = delete;

    // Runs the poll on the calling thread until stopTimerGetNotification. The
    // first tick comes one interval after the start. Returns at once when the
    // poll was stopped already.
    void startTimerGetNotification();
    // Ends the poll; the thread running it returns from the start, a request
    // it is waiting for cancelled. Any thread; the poll cannot be started
    // again afterwards.
    void stopTimerGetNotification();

    bool isRunning() const;
    // Ticks so far.
    int tickCount() const { return m_ticks.load(); }

private:
    void getDataNotify();

    std::function<void()> m_getDataNotify;
    mutable std::mutex m_mutex;
    QPointer<QEventLoop> m_loop;
    bool m_stopped = false;
    std::stop_source m_stop;
    std::atomic<int> m_ticks{0};
};
