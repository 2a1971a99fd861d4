/*
 * Turns the service's date-time texts and the machine's clock into moments, calendar days and
 * trading-day starts on Tokyo time. Two sources installed from outside feed it: a provider of the
 * server date-time text and a source of the clock offset in seconds. The summer-time rule is
 * reckoned from the Sundays of March and November, and its answer picks the hour at which
 * tradingDayStart begins the day. With no source installed the machine's clock is used unshifted.
 */
#include "core/ServerTime.h"

#include <QDate>
#include <QLocale>
#include <QMutex>
#include <QTime>
#include <QTimeZone>
#include <cmath>
#include "core/Utils.h"

namespace {

// 100 days of 86,400 seconds.
constexpr qint64 kHundredDaysSeconds = 8640000;
constexpr qint64 kDaySeconds = 86400;

QMutex &providerMutex()
{
    // Made at the first call, so a provider can be installed before this file's other statics are
    // set up.
    static QMutex mutex;
    return mutex;
}

std::function<OptionalText()> &providerSlot()
{
    static std::function<OptionalText()> provider;
    return provider;
}

// Midnight of a day in the machine's time zone; where the clock skips
// midnight, the first moment of the day that exists.
QDateTime startOfLocalDay(const QDate &day)
{
    return day.startOfDay(Qt::LocalTime);
}

} // namespace

const QTimeZone &serverTimeZone()
{
    // Made once, also when several threads ask at once. Tokyo keeps UTC+9 all
    // year, which stands in when the zone database lacks the zone.
    static const QTimeZone zone = [] {
        QTimeZone z(QByteArrayLiteral("Asia/Tokyo"));
        return z.isValid() ? z : QTimeZone(9 * 3600);
    }();
    return zone;
}

std::optional<QDateTime> serverDateTimeFromText(const OptionalText &text)
{
    return dateFromServerText(text, serverTimeZone());
}

void setServerDateTimeProvider(std::function<OptionalText()> provider)
{
    QMutexLocker l(&providerMutex());
    providerSlot() = std::move(provider);
}

QDate serverToday()
{
    // A text that is missing and one that cannot be read both fall through to the machine's clock.
    if (const std::optional<QDateTime> stated = serverDateTimeFromText(serverDateTimeText()))
        return stated->date();
    return QDateTime::currentDateTimeUtc().toTimeZone(serverTimeZone()).date();
}

OptionalText serverDateTimeText()
{
    // The provider is copied under the lock and called after it is released, so a provider that is
    // slow, or that installs another one, does not block on providerMutex.
    std::function<OptionalText()> provider;
    {
        QMutexLocker l(&providerMutex());
        provider = providerSlot();
    }
    return provider ? provider() : std::nullopt;
}

std::optional<QDateTime> maxSelectableDate()
{
    return maxSelectableDate(serverDateTimeText());
}

std::optional<QDateTime> maxSelectableDate(const OptionalText &serverDateTime)
{
    const std::optional<QDateTime> date = dateFromServerText(serverDateTime);
    if (!date)
        return std::nullopt;
    return date->addSecs(kHundredDaysSeconds);
}

QList<QDateTime> sundaysOfMonth(int month, int year)
{
    QList<QDateTime> sundays;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return sundays;
    // Qt numbers weekdays Monday 1 ... Sunday 7.
    QDate day = first.addDays((7 - first.dayOfWeek()) % 7);
    // With the 1st on a Wednesday (3), (7 - 3) % 7 = 4 leads to the 5th; with the 1st on a Sunday
    // the remainder is 0 and the 1st itself counts. Steps of seven days then run until the month
    // changes.
    while (day.month() == month) {
        sundays.append(startOfLocalDay(day));
        day = day.addDays(7);
    }
    return sundays;
}

bool isSummerTime(const QDateTime &date)
{
    if (!date.isValid())
        return false;
    // The day is taken in Tokyo first, since the same moment can fall on another date in the
    // machine's zone.
    return isSummerTimeOnDay(date.toTimeZone(serverTimeZone()).date());
}

bool isSummerTimeOnDay(const QDate &day)
{
    if (!day.isValid())
        return false;
    const int month = day.month();
    if (month >= 4 && month <= 10)
        return true;
    if (month == 3) {
        const QList<QDateTime> sundays = sundaysOfMonth(3, day.year());
        if (sundays.size() < 2)
            return false;
        // If 1 March is a Friday, the Sundays are the 3rd, 10th and so on: the 9th gives false,
        // the 10th true.
        return day.day() >= sundays.at(1).date().day();
    }
    if (month == 11) {
        const QList<QDateTime> sundays = sundaysOfMonth(11, day.year());
        if (sundays.size() < 2)
            return false;
        // If 1 November is a Friday, the first Sunday is the 3rd: the 2nd still gives true, the
        // 3rd false.
        return day.day() < sundays.at(0).date().day();
    }
    return false;
}

bool isSummerTimeNow()
{
    return isSummerTime(QDateTime::currentDateTime());
}

bool isSameDayInTokyo(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    return a.toTimeZone(serverTimeZone()).date() == b.toTimeZone(serverTimeZone()).date();
}

int calendarComponentOfDate(const QDateTime &date, CalendarUnit unit)
{
    const QDateTime local = date.toLocalTime();
    switch (unit) {
    case CalendarUnit::Year:
        return local.date().year();
    case CalendarUnit::Month:
        return local.date().month();
    case CalendarUnit::Day:
        return local.date().day();
    case CalendarUnit::Hour:
        return local.time().hour();
    case CalendarUnit::Minute:
        return local.time().minute();
    case CalendarUnit::Second:
        return local.time().second();
    }
    return 0;
}

int tradingDayStartHour(const QDateTime &now)
{
    return isSummerTime(now) ? 6 : 7;
}

QDateTime tradingDayStart(const QDateTime &now)
{
    const int startHour = tradingDayStartHour(now);
    const QDateTime tokyo = now.toTimeZone(serverTimeZone());
    QDateTime start(tokyo.date(), QTime(startHour, 0, 0), serverTimeZone());
    // With a start hour of 6, 05:59 belongs to the day that began at 06:00 yesterday and 06:00
    // opens a new one. Tokyo has no clock changes, so 86,400 seconds back is the same wall hour.
    if (tokyo.time().hour() < startHour)
        start = start.addSecs(-kDaySeconds);
    return start;
}

QDateTime tradingDayStart()
{
    return tradingDayStart(QDateTime::currentDateTime());
}

namespace {

std::function<double()> &offsetSource()
{
    static std::function<double()> source;
    return source;
}

} // namespace

void setServerTimeOffsetSource(std::function<double()> source)
{
    offsetSource() = std::move(source);
}

QString serverNowText()
{
    const double delta = offsetSource() ? offsetSource()() : 0.0;
    // Whole seconds, cut toward zero: 2.9 gives 2 and -2.9 gives -2. NaN or infinity counts as no
    // offset, as neither can be converted to an integer.
    const qint64 seconds = std::isfinite(delta) ? qint64(std::trunc(delta)) : 0;
    // On the service's clock, as the times of the lists beside it read,
    // whatever the machine's zone.
    const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(seconds).toTimeZone(serverTimeZone());
    return QLocale::c().toString(now, QStringLiteral("yy/MM/dd HH:mm:ss"));
}
