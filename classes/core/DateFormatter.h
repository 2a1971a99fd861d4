#pragma once
// A date formatter with a pattern of the usual date-pattern letters
// (yyyy yy y MM M MMM MMMM dd d HH H hh h mm m ss s SSS a EEE EEEE, quoted
// literals), a locale and a time zone. Dates are QDateTime values; parsing a
// text that does not match the pattern gives nothing.
//
// Every method takes the formatter's own lock, and the lock is recursive, so a
// caller that must set the pattern and convert in one step holds lock() around
// both.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <optional>
#include "platform/Lock.h"
#include "platform/Types.h"

class DateFormatter
{
public:
    // The neutral locale (C) and the machine's time zone, no pattern.
    DateFormatter();
    explicit DateFormatter(const QString &pattern, const QLocale &locale = QLocale::c());
    DateFormatter(const DateFormatter &other);
    DateFormatter &operator=(const DateFormatter &other);

    platform::LockObject &lock() const { return m_lock; }

    QString dateFormat() const;
    void setDateFormat(const QString &pattern);
    QLocale locale() const;
    void setLocale(const QLocale &locale);
    // An invalid zone (the default) means the machine's current time zone.
    void setTimeZone(const QTimeZone &zone);

    // The empty text for an invalid date or when no pattern is set.
    QString stringFromDate(const QDateTime &date) const;
    std::optional<QDateTime> dateFromString(const QString &text) const;

    // The Qt form of a date pattern (exposed for tests).
    static QString qtPattern(const QString &pattern);

private:
    mutable platform::LockObject m_lock;
    QString m_pattern;
    QString m_qtPattern;
    bool m_hasTwoDigitYear = false;
    QLocale m_locale;
    QTimeZone m_zone;
};
