/*
 * Works out the bounds of a history search as days, as times of day carried on a fixed date, and
 * as dotted texts for the service. The presets take the caller's `now`, so one reading of the
 * clock serves both ends of the period. An explicit period is checked by parsing its two texts
 * back and comparing them.
 */
#include "history/HistoryPeriod.h"

#include "core/Utils.h"
#include "core/settings/HistorySearchModel.h"

namespace historyperiod {

namespace {
std::function<QDateTime()> &clock()
{
    static std::function<QDateTime()> c;
    return c;
}
} // namespace

QDateTime localNow()
{
    const std::function<QDateTime()> &c = clock();
    return c ? c() : QDateTime::currentDateTime();
}

void setClockForTesting(std::function<QDateTime()> c)
{
    clock() = std::move(c);
}

QString periodText(const QDateTime &date, const QDateTime &time)
{
    if (!date.isValid() || !time.isValid())
        return QString();
    const QTime t = time.time();
    return periodText(date, t.hour(), t.minute(), t.second());
}

QString periodText(const QDateTime &date, int hour, int minute, int second)
{
    if (!date.isValid())
        return QString();
    const QDate d = date.date();
    // Padding keeps each part at full width: 5 March 2024 at 7:08:09 gives 2024.03.05.07.08.09.
    return QStringLiteral("%1.%2.%3.%4.%5.%6")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

QDateTime startOfDay(const QDateTime &date)
{
    return date.date().startOfDay();
}

QDateTime timeOfDay(int hour, int minute, int second)
{
    return QDateTime(QDate(2000, 1, 1), QTime(hour, minute, second));
}

QDateTime addition1DayIntoDate(const QDateTime &date)
{
    return date.addDays(1);
}

QDateTime getLastDayOfMonth(const QDateTime &now)
{
    const QDate d = now.date();
    return QDateTime(QDate(d.year(), d.month(), d.daysInMonth()), now.time());
}

double daysBetweenDate(const QDateTime &from, const QDateTime &to)
{
    // Times of day are left out: 23:59 to 00:01 on the next day counts as 1.
    return double(from.date().daysTo(to.date()));
}

PeriodCheck timeIsAvailable(const QDateTime &fromDay, const QDateTime &toDay, const QString &strTimeFrom,
                            const QString &strTimeTo)
{
    const double days = daysBetweenDate(fromDay, toDay);
    if (days < 0)
        return PeriodCheck::Refused;
    const OptionalDate start = dateFromServerText(strTimeFrom);
    const OptionalDate end = dateFromServerText(strTimeTo);
    // The end must be strictly later, so two equal texts are refused, as is a text that does not
    // parse.
    if (!start || !end || !(*start < *end))
        return PeriodCheck::Refused;
    // Exactly 90 days is still Accepted; 91 is LongerThan90.
    return days > 90 ? PeriodCheck::LongerThan90 : PeriodCheck::Accepted;
}

void updateDateTimeCondition(HistorySearchModel &model, const QDateTime &now)
{
    // A missing or other code matches neither branch and leaves the model as it was.
    const QString code = textOrEmpty(model.durationEnum);
    if (code == kToday) {
        model.fromDate = startOfDay(now);
        model.fromTime = timeOfDay(0, 0, 0);
        model.toDate = startOfDay(now);
        model.toTime = timeOfDay(23, 59, 59);
        model.strTimeFrom = periodText(now, 0, 0, 0);
        model.strTimeTo1 = periodText(now, 23, 59, 59);
    } else if (code == kThisMonth) {
        model.fromDate = startOfDay(now);
        model.fromTime = timeOfDay(0, 0, 0);
        model.strTimeFrom = periodText(QDate(now.date().year(), now.date().month(), 1).startOfDay(), 0, 0, 0);
        // With now on 10 February 2024 the texts run from 2024.02.01.00.00.00 to
        // 2024.02.29.23.59.59.
        model.strTimeTo1 = periodText(getLastDayOfMonth(now), 23, 59, 59);
    }
}

} // namespace historyperiod
