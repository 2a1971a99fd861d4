// Holds workers in the moment before they send a request, as a session's
// end may overtake them there: hold() (on the worker) waits until the test
// opens the gate or the worker's own stop token asks it to stop (the cancel
// scope it runs in, platform/Cancellation.h), and counts the workers held
// and let go.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "platform/Cancellation.h"

namespace testsupport {

class RequestGate
{
public:
    void hold()
    {
        bool stopped = false;
        // Made before the lock is taken: a token stopped already calls it
        // here, and its end waits for a call under way on another thread.
        const std::stop_callback byStop(platform::currentStopToken(), [this, &stopped] {
            std::lock_guard lock(m_mutex);
            stopped = true;
            m_changed.notify_all();
        });
        std::unique_lock lock(m_mutex);
        ++m_held;
        m_changed.notify_all();
        m_changed.wait(lock, [this, &stopped] { return m_open || stopped; });
        ++m_passed;
    }
    // Lets every worker go, now and later.
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int held() const
    {
        std::lock_guard lock(m_mutex);
        return m_held;
    }
    int passed() const
    {
        std::lock_guard lock(m_mutex);
        return m_passed;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_held = 0;
    int m_passed = 0;
};

} // namespace testsupport
