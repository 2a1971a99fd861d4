#pragma once
// Server date-time, the FX trading day and US summer time. Gregorian
// calendar. The service's clock is Tokyo wall time: everything reckoned on
// server time (the clock difference, the summer-time rule, the trading day,
// the same day) runs in "Asia/Tokyo" whatever the machine's zone; the rest in
// the machine's zone unless said otherwise.
#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <functional>
#include <optional>
#include "platform/Types.h"

// Where maxSelectableDate() finds the server date-time text of the signed-in
// user ("yyyy.MM.dd.HH.mm.ss", captured at login). The service client installs
// it; until then (or with an empty function) there is none.
void setServerDateTimeProvider(std::function<OptionalText()> provider);

// The zone of the service's clock: "Asia/Tokyo" (a fixed UTC+9 where the zone
// database lacks it; Tokyo keeps no summer time).
const QTimeZone &serverTimeZone();
// A server date-time text (as dateFromServerText reads it) as the moment it
// names on the service's clock; nothing when it is missing or unreadable.
std::optional<QDateTime> serverDateTimeFromText(const OptionalText &text);
// The server date-time text of the signed-in user, as the provider gives it
// (nothing when none is installed or it has none).
OptionalText serverDateTimeText();
// Today on the service's clock: the day of the signed-in user's server
// date-time, or, with none, the machine's clock in the service's zone.
QDate serverToday();

// The latest date a date picker may offer: the server date-time plus
// 8,640,000 seconds (100 days); nothing when it is missing or unreadable.
std::optional<QDateTime> maxSelectableDate();
std::optional<QDateTime> maxSelectableDate(const OptionalText &serverDateTime);

// Every Sunday of the month (1-12) at 00:00, in order; empty for a month
// outside 1-12.
QList<QDateTime> sundaysOfMonth(int month, int year);

// true while US summer time is in force on the date's calendar day in Tokyo:
// from the second Sunday of March (the whole day) to the day before the first
// Sunday of November.
bool isSummerTime(const QDateTime &date);
// The same for a calendar day (an invalid day: false).
bool isSummerTimeOnDay(const QDate &day);
bool isSummerTimeNow();

// Both dates fall on the same calendar day in "Asia/Tokyo".
bool isSameDayInTokyo(const QDateTime &a, const QDateTime &b);

enum class CalendarUnit { Year, Month, Day, Hour, Minute, Second };
// The value of one unit of the date (for example the hour, 0-23).
int calendarComponentOfDate(const QDateTime &date, CalendarUnit unit);

// The Tokyo hour the trading day begins: 6 while US summer time is in force,
// else 7.
int tradingDayStartHour(const QDateTime &now);
// The start of the trading day that `now` belongs to: today in Tokyo at the
// start hour, or 86,400 seconds before that when `now`'s Tokyo hour is below
// the start hour. The result is a Tokyo date-time.
QDateTime tradingDayStart(const QDateTime &now);
QDateTime tradingDayStart();

// Where serverNowText finds the signed-in user's server offset in seconds
// (the application installs it while a session lives; 0 otherwise).
void setServerTimeOffsetSource(std::function<double()> source);
// The server's current time as "yy/MM/dd HH:mm:ss", in the service's zone.
QString serverNowText();
