#pragma once
// What a test's task blocks on until the test lets it go: a gate that the
// test opens, or a stop of the thread's cancel scope, as a service request
// blocks until its reply or its stop.
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "platform/Cancellation.h"
#include "platform/StoppableWorkers.h"

namespace testsupport {

// Holds the tasks that wait on it until it is opened.
class Gate
{
public:
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_cv.wait(lock, [this] { return m_open; });
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Blocks until the calling thread's cancel scope asks for a stop; answers
// whether a pool's task was cut short by its pool.
inline bool waitUntilStopped()
{
    std::mutex mutex;
    std::condition_variable woken;
    bool stopped = false;
    const std::stop_callback callback(platform::currentStopToken(), [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
        woken.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    woken.wait(lock, [&] { return stopped; });
    return platform::StoppableWorkers::stopRequested();
}

} // namespace testsupport
