#include "news/TickerPass.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cmath>

namespace {

// How early a step may be taken when the event loop is awake anyway: a
// point shown this much before its time cannot be told from one shown on
// time (a step is 20 ms at the ticker's speed), and the thread is spared a
// wake-up of its own for it.
constexpr qint64 EarlyStepNs = 4'000'000;

} // namespace

TickerPass::TickerPass(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_wakes;
        step();
    });
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TickerPass::stepEarly);
}

void TickerPass::start(double from, double to, int durationMs)
{
    m_from = from;
    m_to = to;
    m_durationMs = std::max(0, durationMs);
    m_startNs = m_clock.nsecsElapsed();
    m_running = true;
    m_paused = false;
    m_lastX = std::numeric_limits<int>::min();
    m_shownNs = 0;
    tell(0);
    step();
}

void TickerPass::stop()
{
    m_running = false;
    m_paused = false;
    m_timer.stop();
}

void TickerPass::pause()
{
    if (!m_running || m_paused)
        return;
    m_pausedNs = elapsedNs();
    m_paused = true;
    m_timer.stop();
}

void TickerPass::setCurrentTime(int ms)
{
    if (!m_running)
        return;
    const qint64 ns = std::clamp<qint64>(qint64(ms) * 1'000'000, 0, qint64(m_durationMs) * 1'000'000);
    if (m_paused) {
        m_pausedNs = ns;
        tell(ns);
        return;
    }
    m_startNs = m_clock.nsecsElapsed() - ns;
    m_shownNs = 0;
    step();
}

int TickerPass::currentTime() const
{
    return m_running ? int(elapsedNs() / 1'000'000) : 0;
}

void TickerPass::setStepping(bool stepping)
{
    if (m_stepping == stepping)
        return;
    m_stepping = stepping;
    if (m_running && !m_paused)
        step(); // back in sight: at the point of now at once
}

qint64 TickerPass::elapsedNs() const
{
    const qint64 ns = m_paused ? m_pausedNs : m_clock.nsecsElapsed() - m_startNs;
    return std::clamp<qint64>(ns, 0, qint64(m_durationMs) * 1'000'000);
}

int TickerPass::positionAt(qint64 ns) const
{
    const double total = double(m_durationMs) * 1e6;
    if (total <= 0 || double(ns) >= total)
        return int(m_to);
    return int(m_from + (m_to - m_from) * (double(std::max<qint64>(0, ns)) / total));
}

qint64 TickerPass::nextChangeNs(qint64 ns) const
{
    const qint64 end = qint64(m_durationMs) * 1'000'000;
    if (m_to == m_from || ns >= end)
        return end;
    const double total = double(end);
    const double value = m_from + (m_to - m_from) * (double(ns) / total);
    // The value at which the truncated point changes next, in the direction
    // of travel (a number truncated towards zero: moving left it
    // drops just below each whole number above zero, and reaches each one
    // below).
    double target;
    if (m_to < m_from)
        target = value > 0 ? std::floor(value) : std::ceil(value) - 1;
    else
        target = value >= 0 ? std::floor(value) + 1 : std::ceil(value);
    if (m_to < m_from ? target < m_to : target > m_to)
        return end;
    const double at = (target - m_from) / (m_to - m_from) * total;
    return std::clamp<qint64>(qint64(std::ceil(at)), ns + 1, end);
}

void TickerPass::tell(qint64 ns)
{
    const int x = positionAt(ns);
    if (x == m_lastX)
        return;
    m_lastX = x;
    emit moved(x);
}

void TickerPass::step()
{
    if (!m_running || m_paused)
        return;
    const qint64 ns = elapsedNs();
    // (a point shown early stays until its time has come)
    if ((m_stepping && ns >= m_shownNs) || ns >= qint64(m_durationMs) * 1'000'000)
        tell(ns);
    if (ns >= qint64(m_durationMs) * 1'000'000) {
        m_running = false;
        m_timer.stop();
        emit finished();
        return;
    }
    arm();
}

void TickerPass::stepEarly()
{
    if (!m_running || m_paused || !m_stepping || !m_timer.isActive())
        return;
    const qint64 now = elapsedNs();
    const qint64 due = nextChangeNs(std::max(now, m_shownNs));
    if (due >= qint64(m_durationMs) * 1'000'000 || due - now > EarlyStepNs)
        return; // the end of a pass is left to its timer
    m_shownNs = due;
    tell(due);
    arm();
}

void TickerPass::arm()
{
    const qint64 now = elapsedNs();
    // A point already shown early is not waited for again.
    const qint64 from = std::max(now, m_shownNs);
    const qint64 due = m_stepping ? nextChangeNs(from) : qint64(m_durationMs) * 1'000'000;
    // Rounded up: the timer never fires before the point is reached.
    m_timer.start(int((std::max<qint64>(0, due - now) + 999'999) / 1'000'000));
}
