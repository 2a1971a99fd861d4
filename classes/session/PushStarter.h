#pragma once
// Starting and stopping the push session of a login, with the network
// monitor that watches the connection while it runs.
//
// startService: opens the push session (connect, login and filtering control
// calls, then the stream), and starts a fresh network monitor. When the
// network goes away the push stream is stopped and the disconnection dialog
// shown (the monitor keeps watching); when it comes back, and restarts are
// allowed, the push session is started again.
// stopService: stops the notice poll, the monitor and the push session, once
// per start.
//
// What the push layer does with the records, the UI timers, the logout and
// the dialog belong to other parts of the program; each is handed in as a
// function. Unset functions do nothing.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include "push/records/PushRecordHandler.h"

class DataProvider;
class PushService;
class WebService;
struct NSCustomResult;
namespace platform {
class NetworkMonitor;
}

class PushStarter
{
public:
    struct Hooks
    {
        // The push manager's handler of every record (records and the
        // held-back flag). Read at each start of the stream.
        std::function<PushRecordHandler()> pushHandler;
        // The push manager's UI refresh timers.
        std::function<void()> startTimerUpdateUI;
        std::function<void()> stopTimerUpdateUI;
        // The main window logs the session out at the service.
        std::function<void()> performLogOut;
        // The disconnection dialog; called on the GUI thread, the monitor's
        // queue waits until it returns.
        std::function<void()> showDisconectWarningBox;
        // Stops the notice poll.
        std::function<void()> stopTimerGetNotification;
        // The application version sent with the push connect (by default the
        // application's version code).
        std::function<QString()> appliVer;
        // Makes the network monitor (tests give one they control).
        std::function<std::unique_ptr<platform::NetworkMonitor>()> makeMonitor;
    };

    // None owned; all outlive this object.
    PushStarter(WebService *service, PushService *push, DataProvider *cache, Hooks hooks);
    ~PushStarter();
    PushStarter(const PushStarter &) = delete;
    PushStarter &operator=(const PushStarter &) = delete;

    // Starts the push session and the monitor; answers whether the push
    // session started (its envelope tells why not). The monitor is started
    // in either case. Not on the GUI thread (the control calls block).
    bool startService(NSCustomResult &errorMsg);
    // Once per start; later calls do nothing. Any thread.
    void stopService();

    // The push session alone (no monitor): the three control calls with the
    // service's pair codes, then the stream with the push handler and the UI
    // timers. False at the first control call that fails.
    bool startPushService(NSCustomResult &errorMsg);
    // Stops the UI timers and the stream; asks the main window to log out
    // when a session is signed in and no logout was sent yet. Always true.
    bool stopPushService();

    // Cleared by the session-ending dialogs while they are up: the monitor's
    // reachable handler does not restart the push session meanwhile.
    void setIsAllowedStartService(bool allowed) { m_isAllowedStartService = allowed; }
    bool isAllowedStartService() const { return m_isAllowedStartService; }
    bool stoppedService() const { return m_stoppedService; }
    // The monitor of the running session (nullptr when stopped).
    platform::NetworkMonitor *internetReachable() const;

    // The pair codes of the service's pair list, in its order.
    static QStringList serverSymbolCodes(const DataProvider &cache);

private:
    void reachable();
    void unreachable();

    WebService *m_service;
    PushService *m_push;
    DataProvider *m_cache;
    Hooks m_hooks;

    mutable std::mutex m_mutex;
    std::unique_ptr<platform::NetworkMonitor> m_internetReachable;
    std::atomic<bool> m_stoppedService{false};
    std::atomic<bool> m_isAllowedStartService{true};
};
