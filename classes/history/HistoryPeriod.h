#pragma once
// The period of a history search: the texts the service reads
// ("yyyy.MM.dd.HH.mm.ss"), the presets "this month" and "today" worked out
// from the local clock and calendar, and the check of an explicit period.
// The searches recompute the presets before each request, so a screen left
// open over midnight asks for the new day. Pure functions of their
// arguments; any thread.
#include <QDateTime>
#include <QString>
#include <functional>

#include "platform/Types.h"

class HistorySearchModel;

namespace historyperiod {

// The period codes of HistorySearchModel::durationEnum.
inline const QString kRange = QStringLiteral("0");
inline const QString kThisMonth = QStringLiteral("1");
inline const QString kToday = QStringLiteral("2");

// The local clock the dialog and the searches read; tests pin it (an
// empty function lets it run again).
QDateTime localNow();
void setClockForTesting(std::function<QDateTime()> clock);

// The day of `date` and the time of day of `time` as "yyyy.MM.dd.HH.mm.ss"
// (the empty text when either is invalid).
QString periodText(const QDateTime &date, const QDateTime &time);
// The day of `date` at the given time of day.
QString periodText(const QDateTime &date, int hour, int minute, int second);
// Local midnight of the day, and a time of day on 1 January 2000 (what the
// time pickers hold).
QDateTime startOfDay(const QDateTime &date);
QDateTime timeOfDay(int hour, int minute, int second);

// One calendar day later, the time of day kept.
QDateTime addition1DayIntoDate(const QDateTime &date);
// The last day of the month of `now` (at `now`'s time of day).
QDateTime getLastDayOfMonth(const QDateTime &now);
// Calendar days from the start of `from`'s day to the start of `to`'s.
double daysBetweenDate(const QDateTime &from, const QDateTime &to);

// The check of an explicit period on decide.
enum class PeriodCheck {
    Refused, // the to-day before the from-day, or the start not before the end
    Accepted,
    LongerThan90 // accepted too: more than 90 calendar days between the days
};
PeriodCheck timeIsAvailable(const QDateTime &fromDay, const QDateTime &toDay, const QString &strTimeFrom,
                            const QString &strTimeTo);

// The presets, as the dialog decides them and as every search recomputes
// them: "today" sets the four dates and both texts; "this month" sets the
// from-date and time and both texts and leaves the to-date and time; the
// explicit period changes nothing.
void updateDateTimeCondition(HistorySearchModel &model, const QDateTime &now);

} // namespace historyperiod
