#include "session/NoticePoll.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include "platform/Cancellation.h"

namespace {
std::atomic<int> g_testInterval{0};
}

void NoticePoll::setIntervalForTesting(int intervalMs)
{
    g_testInterval = intervalMs > 0 ? intervalMs : 0;
}

int NoticePoll::intervalMs()
{
    const int test = g_testInterval.load();
    return test > 0 ? test : kIntervalMs;
}

NoticePoll::NoticePoll(std::function<void()> getDataNotify) : m_getDataNotify(std::move(getDataNotify)) {}

NoticePoll::~NoticePoll()
{
    stopTimerGetNotification();
}

void NoticePoll::startTimerGetNotification()
{
    QEventLoop loop;
    QTimer getNotificationTimer;
    getNotificationTimer.setInterval(intervalMs());
    getNotificationTimer.setSingleShot(false);
    QObject::connect(&getNotificationTimer, &QTimer::timeout, &loop, [this] { getDataNotify(); });
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (m_stopped)
            return;
        m_loop = &loop;
    }
    const platform::CancelScope cancelScope(m_stop.get_token());
    getNotificationTimer.start();
    loop.exec();
    getNotificationTimer.stop();
    std::lock_guard<std::mutex> l(m_mutex);
    m_loop = nullptr;
}

void NoticePoll::stopTimerGetNotification()
{
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_stopped = true;
        if (m_loop)
            QMetaObject::invokeMethod(m_loop.data(), "quit", Qt::QueuedConnection);
    }
    // Outside the lock: a fetch being cancelled may be the poll thread's
    // tick, which takes no part of it.
    m_stop.request_stop();
}

bool NoticePoll::isRunning() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_loop != nullptr;
}

void NoticePoll::getDataNotify()
{
    // A tick that was due while the last one waited for the service can
    // still come after the stop, in the same pass of the event loop as the
    // quit: it starts nothing.
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (m_stopped)
            return;
    }
    ++m_ticks;
    if (m_getDataNotify)
        m_getDataNotify();
}
