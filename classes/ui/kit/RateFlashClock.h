#pragma once
// The clock of the rate flashes of one view (a rate list's table, a rate
// panel): every flashing item (a row, a price button) shows one frame of its
// alpha sequence per tick, 0.0625 s apart counted from its own start, and the
// view has one pending tick at a time: a single-shot timer armed for the
// item that is due first. Items due together (the rows of one rate delivery
// start together) share the tick, so a burst of flashes costs one timer
// event and one repaint per 0.0625 s.
//
// A new flash of an item cancels the item's pending frame and starts it over;
// stop() cancels it. The timer is a plain QTimer on the GUI thread, so the
// flashes go on while a menu is open or a modal dialog runs (their event
// loops deliver timers too).
//
//     RateFlashClock clock([this](const QString &key) {
//         // advance the item's AlphaAnimation, redraw it; false when it ended
//         return advance(key);
//     });
//     clock.start(pairCode); // frame 0 is shown now; the next is due in 0.0625 s
//
// GUI thread.
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class RateFlashClock : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kTickNs = 62'500'000; // 0.0625 s

    // frame(key) runs at each tick of a flashing item; it answers whether the
    // item goes on (false ends its flash).
    explicit RateFlashClock(std::function<bool(const QString &key)> frame, QObject *parent = nullptr);
    ~RateFlashClock() override;

    // A new flash of the item: its pending frame (if any) is cancelled and
    // the next one is due one tick from now.
    void start(const QString &key);
    // Cancels the item's pending frame.
    void stop(const QString &key);
    void stopAll();
    // Between the two, starts and stops set the items' times alone and the
    // timer is armed once at the end (a delivery that starts many flashes
    // over). They nest.
    void holdTimer() { ++m_held; }
    void releaseTimer();
    bool isPending(const QString &key) const { return m_items.contains(key); }
    int pendingCount() const { return int(m_items.size()); }
    // The view's one timer (armed while any item is pending).
    bool isTimerActive() const { return m_timer.isActive(); }

    // For the benchmark: told at each tick how late it came, in nanoseconds
    // after the earliest item was due.
    void setLatenessObserver(std::function<void(qint64 lateNs)> observer) { m_lateness = std::move(observer); }
    // Every clock of the process reports to this one as well (null: none).
    static void setGlobalLatenessObserver(std::function<void(qint64 lateNs)> observer);

    // Runs the tick now, as the timer does (tests step the clock by hand).
    void tick();
    // The time the clock reads, in nanoseconds (tests: a clock of their own;
    // null: the steady clock).
    void setNowForTesting(std::function<qint64()> now) { m_now = std::move(now); }
    // When the earliest pending frame is due, on that clock (-1: none).
    qint64 nextDueNs() const;

private:
    struct Item
    {
        qint64 dueNs = 0;
    };
    void arm();
    qint64 nowNs() const { return m_now ? m_now() : m_clock.nsecsElapsed(); }

    std::function<bool(const QString &)> m_frame;
    std::function<void(qint64)> m_lateness;
    std::function<qint64()> m_now;
    QHash<QString, Item> m_items;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_ticking = false;
    int m_held = 0;
};
