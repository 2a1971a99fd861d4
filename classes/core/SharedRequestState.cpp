/*
 * Keeps the cookie cycle and the time-out marks behind one mutex, which each method holds for its
 * whole body. No method calls another of the object, because QMutex is not recursive and a nested
 * lock would hang the thread. A cycle runs from setNeedCacheCookie(true) through cookieForRequest,
 * taken as a request goes out, to finishCookieCycle once it completes.
 */
#include "core/SharedRequestState.h"

bool SharedRequestState::needCacheCookie() const
{
    QMutexLocker l(&m_mutex);
    return m_needCacheCookie;
}

void SharedRequestState::setNeedCacheCookie(bool on)
{
    QMutexLocker l(&m_mutex);
    m_needCacheCookie = on;
}

OptionalText SharedRequestState::cookiePush() const
{
    QMutexLocker l(&m_mutex);
    return m_cookiePush;
}

void SharedRequestState::setCookiePush(const OptionalText &value)
{
    QMutexLocker l(&m_mutex);
    m_cookiePush = value;
}

SharedRequestState::CookieTicket SharedRequestState::cookieForRequest() const
{
    QMutexLocker l(&m_mutex);
    CookieTicket ticket;
    // Flag and cookie are read under one lock, so they belong to the same moment; outside a cycle
    // the cookie stays unset even when one is held.
    ticket.inCycle = m_needCacheCookie;
    if (m_needCacheCookie)
        ticket.cookie = m_cookiePush;
    return ticket;
}

void SharedRequestState::finishCookieCycle(const OptionalText &receivedValue)
{
    QMutexLocker l(&m_mutex);
    m_needCacheCookie = false;
    if (receivedValue)
        m_cookiePush = receivedValue;
}

OptionalText SharedRequestState::timeOutMark(const QString &screenId) const
{
    QMutexLocker l(&m_mutex);
    const auto it = m_timeOutDic.constFind(screenId);
    if (it == m_timeOutDic.cend())
        return std::nullopt;
    return it.value();
}

void SharedRequestState::removeTimeOutMark(const QString &screenId)
{
    QMutexLocker l(&m_mutex);
    m_timeOutDic.remove(screenId);
}

void SharedRequestState::updateTimeOutMark(const QString &screenId, bool timedOut)
{
    QMutexLocker l(&m_mutex);
    m_timeOutDic.remove(screenId);
    if (timedOut)
        m_timeOutDic.insert(screenId, timeOutValue);
}

QHash<QString, QString> SharedRequestState::timeOutDic() const
{
    QMutexLocker l(&m_mutex);
    return m_timeOutDic;
}
