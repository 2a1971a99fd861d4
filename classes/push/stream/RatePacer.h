#pragma once
// The pace of the live rates on their way to the screens: one tick on the
// GUI thread hands every screen with rates waiting its rates in one go, so
// the screens of a tab take their rates, and repaint, together once a tick
// instead of each at a moment of its own.
//
// The tick starts from the first rate after a tick (a request posted to the
// GUI thread) or, while rates flow, from the push connection's next frame of
// records, which the GUI thread reads anyway: the rates that frame brings
// then find the tick running and cost the GUI thread no wake of their own.
// While it runs the push connections hold the live rates back from their
// general receive queue and hand them on together before the tick is due (a
// frame read less than RateHoldLeadMs before it, the GUI thread about to
// sleep that near, or the tick itself); a tick that fires while rates handed
// on are still being handled delivers when the queue is done with them, so
// every rate read before the tick fired reaches the screens in it. The GUI
// thread, about to sleep, fires a tick due within EarlyTickNs that would not
// wait for the receive queue, so that neither the hand-on nor the tick needs
// a wake-up of its own.
//
// One pacer for the process (shared()); its timer lives on the GUI thread
// with the application object, and a later application object starts a
// timer of its own.
#include <QMutex>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class PushService;
class RateTickTimer;

// What the tick hands rates to (a screen's or window's push adapter).
class RateTickClient
{
public:
    virtual ~RateTickClient() = default;
    // GUI thread, at the tick: the client takes the rates it gathered.
    virtual void deliverRates() = 0;
};

class RatePacer
{
public:
    // How long the rates of a burst are gathered before the screens get
    // them (at most: one tick serves every client, so a client whose first
    // rate came while the tick ran gets its rates with the others).
    static constexpr int TickMs = 50;
    // A frame read less than this before the tick is due hands its rates on
    // at once: the receive queue has them in time.
    static constexpr int RateHoldLeadMs = 20;
    // A tick this near when the GUI thread is about to sleep fires then,
    // unless it would wait for the receive queue.
    static constexpr std::chrono::nanoseconds EarlyTickNs = std::chrono::milliseconds(4);

    static RatePacer &shared();

    // ---- The clients ----
    // Any thread: the client's first rate of a tick has come. One request
    // to the GUI thread serves every client that asks before the GUI thread
    // has taken it, and none is needed while the tick runs: it takes every
    // client waiting.
    void request(std::weak_ptr<RateTickClient> client);
    // GUI thread: whether the tick runs (or has fired and waits for the
    // receive queue).
    bool isRunning() const;

    // ---- The push connections ----
    // Any thread: the connections whose held rates the tick takes.
    void addConnection(PushService *service);
    void removeConnection(PushService *service);
    // GUI thread: a connection is about to hand a frame's records to its
    // receive queues. While rates flow (the last tick delivered some), the
    // next tick starts now, so the rates the frame brings wait for it.
    void recordsComing();
    // GUI thread: whether the live rates of a frame read now may wait for
    // the tick (it runs and is due later than RateHoldLeadMs).
    bool mayHoldRates() const;
    // The frames whose records were handed on so far (diagnostics and tests).
    int framesHandedOn() const { return m_framesHandedOn.load(); }

    // ---- The hold (GUI thread; the tick calls these, tests may) ----
    // The tick is due then: live rates wait for it.
    void holdRatesUntil(std::chrono::steady_clock::time_point due);
    // Nothing is held from now on and every connection hands its held rates
    // on. True when rates handed on are still to be handled: then
    // whenHandled is called once, on a receive queue's thread or where the
    // last of them is dropped, when they have been.
    bool handOnHeldRates(std::function<void()> whenHandled = {});
    // Whether a connection holds live rates for the tick, or rates handed on
    // are still to be handled: a tick firing now would wait for them.
    bool ratesInHand() const;

    // ---- Tests (GUI thread) ----
    // The pacer's clock (std::chrono::steady_clock's when empty). With a
    // clock of the test's the time is the test's: the tick is due TickMs
    // after it started by that clock, and its timer never fires on its own,
    // so the tick comes only when the GUI thread, about to sleep, finds it
    // due within EarlyTickNs, or when the test fires it (fireTickForTesting).
    void setClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock);
    // The running tick fires now, as its timer would.
    void fireTickForTesting();

private:
    friend class RateTickTimer;
    RatePacer() = default;

    // GUI thread.
    void start();
    void tick();
    void deliver();
    void beforeSleep();
    void timerGone();
    std::chrono::steady_clock::time_point now() const;

    // The clients waiting for the tick, whether the tick runs, and whether
    // a request to start it is on its way to the GUI thread.
    mutable QMutex m_requestsMutex;
    std::vector<std::weak_ptr<RateTickClient>> m_waiting;
    bool m_running = false;
    bool m_posted = false;

    mutable std::mutex m_servicesMutex;
    std::vector<PushService *> m_services;
    // When the tick is due (steady clock, in nanoseconds; 0 while none runs).
    std::atomic<qint64> m_dueNs{0};
    std::atomic<int> m_framesHandedOn{0};

    // GUI thread.
    QPointer<RateTickTimer> m_timer;
    std::chrono::steady_clock::time_point m_due;
    bool m_heldHandedOn = false;
    bool m_flowing = false;
    bool m_awaitingQueue = false;
    std::function<std::chrono::steady_clock::time_point()> m_clockForTesting;
};
