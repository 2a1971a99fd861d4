#pragma once
// State that every request thread of the process shares, held by the
// application delegate: the push cookie cycle ("bcp") and the time-out marks
// by screen tag. Each read-modify step runs under the one lock of the object.
#include <QHash>
#include <QMutex>
#include <QString>
#include "platform/Types.h"

class SharedRequestState
{
public:
    // Value of a time-out mark.
    static inline const QString timeOutValue = QStringLiteral("TimeOut");

    // true while a push control call is being made; false at start-up.
    bool needCacheCookie() const;
    void setNeedCacheCookie(bool on);
    // The "bcp" cookie last captured during a push control call.
    OptionalText cookiePush() const;
    void setCookiePush(const OptionalText &value);

    // What an outgoing request takes from the cookie cycle: whether it is part
    // of the cycle (the flag was set when it was sent) and the cookie to send.
    struct CookieTicket
    {
        bool inCycle = false;
        OptionalText cookie;
    };
    CookieTicket cookieForRequest() const;
    // A request that was part of the cycle has completed: the flag is cleared
    // and the value received (if any) replaces the held one.
    void finishCookieCycle(const OptionalText &receivedValue);

    // Time-out marks: screen tag -> "TimeOut".
    OptionalText timeOutMark(const QString &screenId) const;
    void removeTimeOutMark(const QString &screenId);
    // One step: the old mark goes; the mark is set again when timedOut.
    void updateTimeOutMark(const QString &screenId, bool timedOut);
    QHash<QString, QString> timeOutDic() const;

private:
    mutable QMutex m_mutex;
    bool m_needCacheCookie = false;
    OptionalText m_cookiePush;
    QHash<QString, QString> m_timeOutDic;
};
