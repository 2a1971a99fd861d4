/*
 * Turns Tokyo wall-clock texts and calendar fields into ChartTime, seconds counted from the epoch,
 * and back. A shift of nine hours gives a local count, which splits into a day number and a second
 * of the day. Parsed text ends in chartTimeFromWallClock, and the trading-day rule is built on
 * chartWallClock.
 */
#include "chartmodel/bars/ChartTime.h"

#include <QTimeZone>
#include <cmath>
#include "core/ServerTime.h"

namespace {

constexpr qint64 kTokyoOffsetSeconds = 9 * 3600;
constexpr qint64 kDaySeconds = 86400;
// QDate's Julian day number of 1 January 1970.
constexpr qint64 kEpochJulianDay = 2440588;

// C++ division cuts toward zero, which would put the last day of 1969 into day 0. Rounding down
// gives floorDiv(-1, 86400) = -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Checks nothing: the caller has already made sure that the range is filled with the digits 0 to
// 9.
int digitsAt(const char16_t *d, int from, int count)
{
    int v = 0;
    for (int i = from; i < from + count; ++i)
        v = v * 10 + (d[i] - u'0');
    return v;
}

} // namespace

std::optional<ChartTime> chartTimeFromServerText(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    return chartTimeFromServerText(QStringView(*text));
}

std::optional<ChartTime> chartTimeFromServerText(const QString &text)
{
    return chartTimeFromServerText(QStringView(text));
}

std::optional<ChartTime> chartTimeFromServerText(QStringView text)
{
    char16_t digits[14];
    int n = 0;
    for (const QChar c : text) {
        if (c == u'.')
            continue;
        // The n == 14 test refuses a fifteenth digit before it could be written past the buffer.
        if (c < u'0' || c > u'9' || n == 14)
            return std::nullopt;
        digits[n++] = c.unicode();
    }
    // An empty text ends here too, with n = 0.
    if (n != 8 && n != 12 && n != 14)
        return std::nullopt;
    const QDate day(digitsAt(digits, 0, 4), digitsAt(digits, 4, 2), digitsAt(digits, 6, 2));
    const int hour = n >= 12 ? digitsAt(digits, 8, 2) : 0;
    const int minute = n >= 12 ? digitsAt(digits, 10, 2) : 0;
    const int second = n == 14 ? digitsAt(digits, 12, 2) : 0;
    // Ranges must be refused here, because chartTimeFromWallClock would carry hour 24 into the
    // next day.
    if (!day.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return chartTimeFromWallClock(day, hour, minute, second);
}

qint64 chartTokyoDayNumber(ChartTime time)
{
    // The floor comes before the cast, which alone would turn -0.5 into 0 instead of -1.
    return floorDiv(qint64(std::floor(time)) + kTokyoOffsetSeconds, kDaySeconds);
}

ChartWallClock chartWallClock(ChartTime time)
{
    const qint64 local = qint64(std::floor(time)) + kTokyoOffsetSeconds;
    const qint64 days = floorDiv(local, kDaySeconds);
    const qint64 secondOfDay = local - days * kDaySeconds;
    ChartWallClock wall;
    // The civil date of a day count by arithmetic (the proleptic Gregorian
    // calendar, eras of 400 years from 1 March 0000): the chart asks for it
    // for every bar it draws, and QDate's conversion costs many times as
    // much. Before the year 1 QDate has no year 0, so it answers there.
    const qint64 z = days + 719468;
    // 719468 days lie between 1 March 0000 and 1 January 1970, and 146097 days make 400 years.
    const qint64 era = floorDiv(z, 146097);
    const qint64 dayOfEra = z - era * 146097;
    // Takes the leap days out so that 365 divides evenly: the era's last day, 146096, gives 145999
    // / 365 = 399, not 400.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153; // 0 March ... 11 February
    const qint64 month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // Years run from March here, so January and February belong to the next civil year. Day 0 has
    // yearOfEra 369 in era 4 and shiftedMonth 10, hence January of 369 + 1600 + 1 = 1970.
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year >= 1 && year <= 999999) {
        wall.year = int(year);
        wall.month = int(month);
        wall.day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    } else {
        const QDate day = QDate::fromJulianDay(days + kEpochJulianDay);
        wall.year = day.year();
        wall.month = day.month();
        wall.day = day.day();
    }
    wall.hour = int(secondOfDay / 3600);
    wall.minute = int(secondOfDay / 60 % 60);
    wall.second = int(secondOfDay % 60);
    // 0 Sunday ... 6 Saturday; 1 January 1970 was a Thursday.
    const qint64 dayOfWeek = days + 4 - floorDiv(days + 4, 7) * 7;
    wall.weekday = int(dayOfWeek) + 1;
    return wall;
}

ChartTime chartTimeFromWallClock(const QDate &day, int hour, int minute, int second)
{
    const qint64 days = day.toJulianDay() - kEpochJulianDay;
    return ChartTime(days * kDaySeconds + qint64(hour) * 3600 + qint64(minute) * 60 + second - kTokyoOffsetSeconds);
}

ChartTime chartTimeToWholeMinute(ChartTime time)
{
    // Tokyo is a whole number of hours from UTC: minutes line up with the epoch's.
    return std::floor(time / 60.0) * 60.0;
}

QDateTime chartDateTime(ChartTime time)
{
    // Built once, on the first call; the fixed offset steps in where the system has no zone data
    // for Tokyo.
    static const QTimeZone tokyo = [] {
        QTimeZone zone(QByteArrayLiteral("Asia/Tokyo"));
        return zone.isValid() ? zone : QTimeZone(int(kTokyoOffsetSeconds));
    }();
    // Rounded, since a product just below a whole millisecond would otherwise lose one.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(time * 1000.0)), tokyo);
}

ChartTime chartTimeFromDateTime(const QDateTime &dateTime)
{
    return ChartTime(dateTime.toMSecsSinceEpoch()) / 1000.0;
}

int chartTradingDayStartHour(const QDate &day)
{
    return isSummerTimeOnDay(day) ? 6 : 7;
}

QDate chartTradingDay(ChartTime time)
{
    const QDate day = chartWallClock(time).date();
    // With a start hour of 6, 05:59 on the 15th moves back to 23:59 on the 14th, while 06:00
    // becomes midnight and stays on the 15th.
    return chartWallClock(time - chartTradingDayStartHour(day) * 3600.0).date();
}
