/*
 * Runs the push session and a network monitor as a pair. startService opens the session, then
 * swaps in a new monitor whose handlers lead back into this class: losing the network stops the
 * stream, and its return runs startService again. Handlers and callers may be on different
 * threads, so m_mutex guards the monitor pointer and the two flags are atomic.
 */
#include "session/PushStarter.h"

#include "BuildConfig.h"
#include "WebService/ConnectionUtils.h"
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"
#include "platform/MainThread.h"
#include "platform/NetworkMonitor.h"
#include "platform/SystemConsole.h"
#include "push/cache/DataProvider.h"
#include "push/stream/PushService.h"

PushStarter::PushStarter(WebService *service, PushService *push, DataProvider *cache, Hooks hooks)
    : m_service(service), m_push(push), m_cache(cache), m_hooks(std::move(hooks))
{
}

PushStarter::~PushStarter()
{
    std::unique_ptr<platform::NetworkMonitor> monitor;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        monitor = std::move(m_internetReachable);
    }
    if (monitor)
        monitor->stopNotifier();
}

QStringList PushStarter::serverSymbolCodes(const DataProvider &cache)
{
    QStringList codes;
    // Null entries and pairs without a code are skipped, so the result can be shorter than the
    // cache's list.
    for (const auto &pair : cache.getSoftArrMarketConditionServerForCalculating()) {
        if (pair && pair->symbolCode)
            codes.append(*pair->symbolCode);
    }
    return codes;
}

bool PushStarter::startPushService(NSCustomResult &errorMsg)
{
    const QString appliVer = m_hooks.appliVer ? m_hooks.appliVer() : WebService::applicationVersionCode();
    if (!m_push->connectPush(QStringLiteral("1"), QStringLiteral("12"), appliVer, QString::fromUtf8(BuildConfig::apiKey),
                             &errorMsg))
        return false;
    const std::optional<UserInfoDto> user = m_service->mUserInfo();
    // With no user, or a user without a login id, the login call is still made, with an empty id.
    const QString loginId = user ? user->loginId.value_or(QString()) : QString();
    if (!m_push->loginPush(loginId, &errorMsg))
        return false;
    if (!m_push->filteringPush(serverSymbolCodes(*m_cache), &errorMsg))
        return false;
    PushRecordHandler handler = m_hooks.pushHandler ? m_hooks.pushHandler() : PushRecordHandler();
    const bool started = m_push->startWithHandler(std::move(handler));
    // The UI timers start whatever startWithHandler answered; only a failed control call above
    // keeps them off.
    if (m_hooks.startTimerUpdateUI)
        m_hooks.startTimerUpdateUI();
    return started;
}

bool PushStarter::stopPushService()
{
    if (m_hooks.stopTimerUpdateUI)
        m_hooks.stopTimerUpdateUI();
    m_push->stopService();
    const std::optional<UserInfoDto> user = m_service->mUserInfo();
    // A user whose session id is unset or empty counts as signed out, and no logout is asked for.
    const bool signedIn = user && user->sessionId && !user->sessionId->isEmpty();
    if (signedIn && !m_service->mConnector().isLogedOut() && m_hooks.performLogOut)
        m_hooks.performLogOut();
    return true;
}

bool PushStarter::startService(NSCustomResult &errorMsg)
{
    // Cleared before anything starts, so a later stopService does its work even when the push
    // session failed to start.
    m_stoppedService = false;
    const bool started = startPushService(errorMsg);

    std::unique_ptr<platform::NetworkMonitor> monitor =
        m_hooks.makeMonitor ? m_hooks.makeMonitor() : platform::NetworkMonitor::reachabilityForInternetConnection();
    // Both handlers are set before startNotifier, so the first report already finds them.
    monitor->setReachableHandler([this] { reachable(); });
    monitor->setUnreachableHandler([this] { unreachable(); });
    std::unique_ptr<platform::NetworkMonitor> replaced;
    {
        // The old monitor stops and the new one starts under one lock, so stopService takes either
        // the old or the new one, never a half-finished swap.
        std::lock_guard<std::mutex> l(m_mutex);
        replaced = std::move(m_internetReachable);
        m_internetReachable = std::move(monitor);
        if (replaced)
            replaced->stopNotifier();
        m_internetReachable->startNotifier();
    }
    // The replaced monitor may be the one whose handler runs this; destroying
    // it here is safe because stopping never waits for its queue.
    replaced.reset();
    return started;
}

void PushStarter::reachable()
{
    platform::writeToSystemConsole(QStringLiteral("The internet is working"));
    if (!m_isAllowedStartService)
        return;
    // A restart has no caller to tell, so its error envelope is dropped. startService also
    // replaces the monitor whose handler is running here.
    NSCustomResult ownEnvelope;
    startService(ownEnvelope);
}

void PushStarter::unreachable()
{
    platform::writeToSystemConsole(QStringLiteral("The internet is down"));
    m_push->stopService();
    m_push->stopCheckDisconnected();
    if (m_hooks.showDisconectWarningBox)
        platform::runOnMainAndWait(m_hooks.showDisconectWarningBox);
}

void PushStarter::stopService()
{
    // exchange tests and sets in one step: of two threads stopping at once, only one goes on.
    if (m_stoppedService.exchange(true))
        return;
    if (m_hooks.stopTimerGetNotification)
        m_hooks.stopTimerGetNotification();
    std::unique_ptr<platform::NetworkMonitor> monitor;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        monitor = std::move(m_internetReachable);
    }
    if (monitor)
        monitor->stopNotifier();
    monitor.reset();
    stopPushService();
}

platform::NetworkMonitor *PushStarter::internetReachable() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_internetReachable.get();
}
