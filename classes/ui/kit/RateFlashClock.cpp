#include "ui/kit/RateFlashClock.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <limits>

namespace {

// Items due this close to the earliest one are served by the same tick: a
// frame shown a fraction of a millisecond early is not seen, a second timer
// event is.
constexpr qint64 kShareNs = 1'500'000;

struct GlobalObserver
{
    QMutex mutex;
    std::function<void(qint64)> observer;
};

GlobalObserver &globalObserver()
{
    static GlobalObserver g;
    return g;
}

} // namespace

RateFlashClock::RateFlashClock(std::function<bool(const QString &)> frame, QObject *parent)
    : QObject(parent),
      m_frame(std::move(frame))
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RateFlashClock::tick);
}

RateFlashClock::~RateFlashClock() = default;

void RateFlashClock::setGlobalLatenessObserver(std::function<void(qint64)> observer)
{
    GlobalObserver &g = globalObserver();
    QMutexLocker locker(&g.mutex);
    g.observer = std::move(observer);
}

void RateFlashClock::start(const QString &key)
{
    m_items[key].dueNs = nowNs() + kTickNs;
    if (!m_ticking && m_held == 0)
        arm();
}

void RateFlashClock::stop(const QString &key)
{
    if (m_items.remove(key) && !m_ticking && m_held == 0)
        arm();
}

void RateFlashClock::releaseTimer()
{
    if (m_held > 0 && --m_held == 0 && !m_ticking)
        arm();
}

void RateFlashClock::stopAll()
{
    m_items.clear();
    m_timer.stop();
}

qint64 RateFlashClock::nextDueNs() const
{
    if (m_items.isEmpty())
        return -1;
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const Item &item : std::as_const(m_items))
        earliest = std::min(earliest, item.dueNs);
    return earliest;
}

void RateFlashClock::arm()
{
    if (m_items.isEmpty()) {
        m_timer.stop();
        return;
    }
    const qint64 earliest = nextDueNs();
    const qint64 waitNs = std::max<qint64>(0, earliest - nowNs());
    // Rounded up: a timer never fires before the frame is due.
    m_timer.start(int((waitNs + 999'999) / 1'000'000));
}

void RateFlashClock::tick()
{
    if (m_items.isEmpty())
        return;
    const qint64 now = nowNs();
    const qint64 earliest = nextDueNs();
    if (earliest > now + kShareNs) {
        // Woken early (or by hand with nothing due): wait on.
        arm();
        return;
    }
    const qint64 late = std::max<qint64>(0, now - earliest);
    if (m_lateness)
        m_lateness(late);
    {
        GlobalObserver &g = globalObserver();
        QMutexLocker locker(&g.mutex);
        if (g.observer)
            g.observer(late);
    }

    // The items due now; the frame callback may start or stop items (a
    // redraw never does, but a new flash may come from it), so the keys are
    // taken first and each is looked up again.
    QList<QString> due;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it->dueNs <= now + kShareNs)
            due.append(it.key());
    m_ticking = true;
    for (const QString &key : std::as_const(due)) {
        auto it = m_items.find(key);
        if (it == m_items.end())
            continue;
        const qint64 servedDue = it->dueNs;
        if (!m_frame || !m_frame(key)) {
            m_items.remove(key);
            continue;
        }
        it = m_items.find(key);
        // Counted from the frame that was due, so the ticks keep their
        // spacing after a late one; an item restarted meanwhile keeps its
        // new time.
        if (it != m_items.end() && it->dueNs == servedDue)
            it->dueNs = servedDue + kTickNs;
    }
    m_ticking = false;
    arm();
}
