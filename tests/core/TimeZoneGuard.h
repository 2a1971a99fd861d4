#pragma once
// Sets the machine time zone (TZ) for one test and restores it afterwards.
#include <QByteArray>
#include <ctime>
#include <qglobal.h>

class TimeZoneGuard
{
public:
    explicit TimeZoneGuard(const char *zone)
        : m_hadValue(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard()
    {
        if (m_hadValue)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard &) = delete;
    TimeZoneGuard &operator=(const TimeZoneGuard &) = delete;

private:
    bool m_hadValue;
    QByteArray m_old;
};
