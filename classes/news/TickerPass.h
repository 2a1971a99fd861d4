#pragma once
// One pass of the news ticker: a position moving linearly from one point to
// another over a whole number of milliseconds, told in whole points. The
// pass wakes once for each point the position moves (at the moment it gets
// there), not at a frame rate, and not at all while its strip is out of
// sight: it keeps its time there and still ends when due.
//
//     TickerPass pass;
//     connect(&pass, &TickerPass::moved, [](int x) { ... });
//     connect(&pass, &TickerPass::finished, ...);
//     pass.start(width, -contentWidth, seconds * 1000);
//
// GUI thread.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <limits>

class TickerPass : public QObject
{
    Q_OBJECT
public:
    explicit TickerPass(QObject *parent = nullptr);

    // A pass begun now: `moved(from)` at once, `moved(to)` and `finished()`
    // after `durationMs`.
    void start(double from, double to, int durationMs);
    // Ends the pass without `finished()`.
    void stop();
    // Holds the pass at its current time until setCurrentTime or start.
    void pause();
    // Moves the pass to a time (milliseconds from its start); a paused pass
    // stays there.
    void setCurrentTime(int ms);
    int currentTime() const;
    int duration() const { return m_durationMs; }
    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    // Whether the points in between are wanted (the strip is on screen).
    void setStepping(bool stepping);
    bool isStepping() const { return m_stepping; }
    bool isTimerActive() const { return m_timer.isActive(); }
    // How often its timer has woken it.
    int wakes() const { return m_wakes; }

    // The whole point the position stands at after `ns` (truncated, as a
    // number of the position is shown).
    int positionAt(qint64 ns) const;

signals:
    void moved(int x);
    void finished();

private:
    qint64 elapsedNs() const;
    // When the shown point next changes after `ns` (the pass's end at the
    // latest).
    qint64 nextChangeNs(qint64 ns) const;
    void step();
    // Takes a step due within a few milliseconds now, before the event loop
    // sleeps.
    void stepEarly();
    void arm();
    void tell(qint64 ns);

    QElapsedTimer m_clock;
    QTimer m_timer;
    double m_from = 0;
    double m_to = 0;
    int m_durationMs = 0;
    qint64 m_startNs = 0;  // the clock's time at the pass's time 0
    qint64 m_pausedNs = 0; // the pass's time while paused
    qint64 m_shownNs = 0;  // the pass's time whose point is shown, when ahead of the clock
    bool m_running = false;
    bool m_paused = false;
    bool m_stepping = true;
    int m_lastX = std::numeric_limits<int>::min();
    int m_wakes = 0;
};
