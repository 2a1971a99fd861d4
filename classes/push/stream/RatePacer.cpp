#include "push/stream/RatePacer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <limits>
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "push/stream/PushService.h"

namespace {

qint64 steadyNs(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

} // namespace

// The pacer's timer, on the GUI thread, gone with the application object.
class RateTickTimer : public QObject
{
public:
    explicit RateTickTimer(RatePacer &pacer)
        : QObject(QCoreApplication::instance()),
          m_pacer(pacer)
    {
        timer.setSingleShot(true);
        timer.setInterval(RatePacer::TickMs);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { m_pacer.tick(); });
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                             [this] { m_pacer.beforeSleep(); });
    }
    ~RateTickTimer() override { m_pacer.timerGone(); }

    QTimer timer;

private:
    RatePacer &m_pacer;
};

RatePacer &RatePacer::shared()
{
    static RatePacer pacer;
    return pacer;
}

void RatePacer::request(std::weak_ptr<RateTickClient> client)
{
    bool post = false;
    {
        QMutexLocker l(&m_requestsMutex);
        m_waiting.push_back(std::move(client));
        post = !m_running && !std::exchange(m_posted, true);
    }
    if (!post)
        return;
    platform::runOnMain([this] {
        {
            QMutexLocker l(&m_requestsMutex);
            m_posted = false;
            if (m_waiting.empty())
                return; // a tick has taken them meanwhile
        }
        start();
    });
}

bool RatePacer::isRunning() const
{
    return (m_timer && m_timer->timer.isActive()) || m_awaitingQueue;
}

void RatePacer::addConnection(PushService *service)
{
    std::lock_guard l(m_servicesMutex);
    m_services.push_back(service);
}

void RatePacer::removeConnection(PushService *service)
{
    std::lock_guard l(m_servicesMutex);
    m_services.erase(std::remove(m_services.begin(), m_services.end(), service), m_services.end());
}

void RatePacer::recordsComing()
{
    CVN_ASSERT(platform::isMainThread(), return );
    ++m_framesHandedOn;
    if (m_flowing)
        start();
}

bool RatePacer::mayHoldRates() const
{
    const qint64 due = m_dueNs.load(std::memory_order_relaxed);
    if (due == 0)
        return false;
    constexpr qint64 LeadNs = qint64(RateHoldLeadMs) * 1000 * 1000;
    return due - steadyNs(now()) > LeadNs;
}

void RatePacer::holdRatesUntil(std::chrono::steady_clock::time_point due)
{
    m_dueNs = std::max<qint64>(1, steadyNs(due));
}

bool RatePacer::handOnHeldRates(std::function<void()> whenHandled)
{
    m_dueNs = 0;
    std::shared_ptr<void> key;
    bool waiting = false;
    std::lock_guard l(m_servicesMutex);
    for (PushService *service : m_services)
        waiting = service->handOnHeldForTick(key, whenHandled) || waiting;
    return waiting;
}

bool RatePacer::ratesInHand() const
{
    std::lock_guard l(m_servicesMutex);
    return std::any_of(m_services.cbegin(), m_services.cend(),
                       [](const PushService *service) { return service->hasRatesInHand(); });
}

void RatePacer::start()
{
    // Unless it runs (or has fired and waits for the receive queue: its
    // delivery takes every client waiting).
    if (isRunning())
        return;
    if (!m_timer)
        m_timer = new RateTickTimer(*this);
    {
        QMutexLocker l(&m_requestsMutex);
        m_running = true;
    }
    // (On a test's clock the timer is only there to say that the tick runs.)
    m_timer->timer.start(m_clockForTesting ? std::numeric_limits<int>::max() : TickMs);
    m_due = now() + std::chrono::milliseconds(TickMs);
    m_heldHandedOn = false;
    holdRatesUntil(m_due);
}

void RatePacer::beforeSleep()
{
    if (!m_timer || !m_timer->timer.isActive())
        return;
    const auto left = m_due - now();
    if (left <= EarlyTickNs && !ratesInHand()) {
        m_timer->timer.stop();
        tick();
    } else if (left <= std::chrono::milliseconds(RateHoldLeadMs) && !m_heldHandedOn) {
        // As a frame read now would: the receive queue has them in time.
        m_heldHandedOn = true;
        handOnHeldRates();
    }
}

void RatePacer::tick()
{
    // The rates held for this tick go to the receive queue; when rates
    // handed on are still to be handled there, the delivery waits for them
    // (a posted call once they are), the tick counting as running meanwhile.
    m_awaitingQueue = true;
    // (The guard is made here, on the GUI thread, where the ticks go.)
    const bool waiting = handOnHeldRates([timer = QPointer<RateTickTimer>(m_timer), this] {
        platform::runOnMain([timer, this] {
            if (timer && m_awaitingQueue)
                deliver();
        });
    });
    if (!waiting)
        deliver();
}

void RatePacer::deliver()
{
    m_awaitingQueue = false;
    std::vector<std::weak_ptr<RateTickClient>> waiting;
    {
        QMutexLocker l(&m_requestsMutex);
        waiting.swap(m_waiting);
        m_running = false;
    }
    // A tick that finds nothing ends the flow: the next rate asks again.
    m_flowing = !waiting.empty();
    for (const std::weak_ptr<RateTickClient> &weak : waiting)
        if (const auto client = weak.lock())
            client->deliverRates(); // drops them when the window has gone
}

std::chrono::steady_clock::time_point RatePacer::now() const
{
    return m_clockForTesting ? m_clockForTesting() : std::chrono::steady_clock::now();
}

void RatePacer::setClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_clockForTesting = std::move(clock);
}

void RatePacer::fireTickForTesting()
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!m_timer || !m_timer->timer.isActive())
        return;
    m_timer->timer.stop();
    tick();
}

void RatePacer::timerGone()
{
    handOnHeldRates(); // nothing stays held
    m_awaitingQueue = false;
    m_flowing = false;
    QMutexLocker l(&m_requestsMutex);
    m_running = false;
}
