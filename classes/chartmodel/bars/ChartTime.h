#pragma once
// The chart model's clock. The trading service writes its times as Tokyo
// wall-clock texts ("yyyy.MM.dd.HH.mm.ss" and the shorter forms), and every
// calendar rule of the bars (whole minutes, weekdays, months, the trading-day
// start) is a rule of that wall clock, whatever the machine's time zone.
// Tokyo keeps UTC+9 all year, so a wall-clock time and a ChartTime convert
// by arithmetic alone.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include "platform/Types.h"
#include "push/chart/CandleData.h"

struct ChartWallClock
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // 1 Sunday ... 7 Saturday.
    int weekday = 5;

    QDate date() const { return QDate(year, month, day); }
};

// The service's date text, dots removed: 8 digits "yyyyMMdd", 12
// "yyyyMMddHHmm" or 14 "yyyyMMddHHmmss", read as Tokyo wall time. Any other
// form, a field out of range, or no text: nothing.
std::optional<ChartTime> chartTimeFromServerText(const OptionalText &text);
std::optional<ChartTime> chartTimeFromServerText(const QString &text);
std::optional<ChartTime> chartTimeFromServerText(QStringView text);

// The Tokyo wall clock of a time (fractions of a second dropped).
ChartWallClock chartWallClock(ChartTime time);
// The Tokyo calendar day of a time as a day count from 1 January 1970: two
// times share a Tokyo day when their numbers are equal.
qint64 chartTokyoDayNumber(ChartTime time);
// The time of a Tokyo wall-clock day and time of day. The hour, minute and
// second may lie outside their ranges and carry into the days, as calendar
// arithmetic does (hour -7 of a day is 17:00 of the day before).
ChartTime chartTimeFromWallClock(const QDate &day, int hour = 0, int minute = 0, int second = 0);

// The time cut to its whole minute.
ChartTime chartTimeToWholeMinute(ChartTime time);

// The same instant as a date-time in Tokyo time, and back.
QDateTime chartDateTime(ChartTime time);
ChartTime chartTimeFromDateTime(const QDateTime &dateTime);

// The hour of the Tokyo day at which the FX trading day of that day begins:
// 6 while US summer time is in force on it, 7 otherwise.
int chartTradingDayStartHour(const QDate &day);
// The trading day (its calendar day) that a time belongs to: the Tokyo day
// of the time less the start hour of that day.
QDate chartTradingDay(ChartTime time);
