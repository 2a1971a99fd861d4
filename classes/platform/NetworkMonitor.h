#pragma once
// Watches whether the general internet connection is reachable and calls a
// handler when that changes: the reachable handler when the connection comes
// back, the unreachable one when it goes away. Handlers run on the monitor's
// own serial queue ("Corvane.NetworkMonitor"), never on the GUI thread, so
// they may wait for the GUI thread.
//
// The system's network information backend is used where one exists. Without
// one the connection counts as reachable for ever and no handler is called;
// a lost connection is then noticed by the connections themselves.
//
// "Disconnected" and "local network only" count as unreachable; every other
// state (including "unknown") as reachable.
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class NetworkMonitor
{
public:
    using Handler = std::function<void()>;

    // A monitor of the general internet connection (not yet notifying).
    static std::unique_ptr<NetworkMonitor> reachabilityForInternetConnection();

    NetworkMonitor();
    // Tests: a monitor that never asks the system (only simulated changes).
    static std::unique_ptr<NetworkMonitor> withoutSystemBackendForTesting();
    ~NetworkMonitor();   // stops notifying
    NetworkMonitor(const NetworkMonitor &) = delete;
    NetworkMonitor &operator=(const NetworkMonitor &) = delete;

    // Set before startNotifier.
    void setReachableHandler(Handler handler);
    void setUnreachableHandler(Handler handler);

    // Starts calling the handlers on changes. Answers whether a system backend
    // watches the connection (false: assumed reachable, never notifies).
    // Any thread.
    bool startNotifier();
    // No handler is called after this returns (one already running finishes).
    // Any thread, also from inside a handler.
    void stopNotifier();

    bool isNotifying() const;
    // The last state known (true without a backend).
    bool isReachable() const;

    // Tests: as though the system reported this state (handlers are called
    // as for a real change, on the monitor's queue, while notifying).
    void simulateReachabilityChange(bool reachable);

    // The name of the serial queue the handlers run on.
    static QString queueName();

private:
    struct Shared;
    std::shared_ptr<Shared> d;
};

} // namespace platform
