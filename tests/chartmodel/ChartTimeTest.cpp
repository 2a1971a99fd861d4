// The chart clock reads the service's Tokyo wall-clock texts, whatever the
// machine's time zone, and keeps the trading-day start of US summer time.
#include <gtest/gtest.h>
#include <QTimeZone>
#include "chartmodel/bars/ChartTime.h"

TEST(ChartTimeTest, ServerTextsAreTokyoWallClock)
{
    const QDateTime utc(QDate(2026, 1, 12), QTime(22, 0, 0), QTimeZone::utc());
    struct Case
    {
        const char *text;
        std::optional<qint64> secondsAfter; // after 2026-01-12 22:00 UTC, or unreadable
    } cases[] = {
        {"2026.01.13.07.00.00", 0},
        {"20260113070000", 0},
        {"2026.01.13.07.00", 0},
        {"2026.01.13", -7 * 3600},
        {"2026.01.13.07.00.59", 59},
        {"2026.01.13.7.00.00", std::nullopt},  // 13 digits
        {"2026.02.30.07.00.00", std::nullopt}, // no such day
        {"2026.01.13.24.00.00", std::nullopt},
        {"2026-01-13 07:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<ChartTime> time = chartTimeFromServerText(QString::fromLatin1(c.text));
        ASSERT_EQ(time.has_value(), c.secondsAfter.has_value()) << c.text;
        if (time) {
            EXPECT_EQ(*time, double(utc.toSecsSinceEpoch() + *c.secondsAfter)) << c.text;
        }
    }
    EXPECT_FALSE(chartTimeFromServerText(OptionalText()));

    const ChartWallClock wall = chartWallClock(double(utc.toSecsSinceEpoch()));
    EXPECT_EQ(wall.date(), QDate(2026, 1, 13));
    EXPECT_EQ(wall.hour, 7);
    EXPECT_EQ(wall.weekday, 3); // Tuesday
    EXPECT_EQ(chartDateTime(double(utc.toSecsSinceEpoch())).toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss")),
              QStringLiteral("2026.01.13.07.00.00"));
    // Calendar arithmetic carries a negative hour into the day before.
    EXPECT_EQ(chartTimeFromWallClock(QDate(2026, 1, 13), -7),
              chartTimeFromServerText(QStringLiteral("2026.01.12.17.00.00")));
}

TEST(ChartTimeTest, TradingDayStartsAtSevenOrSixInUsSummerTime)
{
    struct Case
    {
        const char *time;
        QDate tradingDay;
    } cases[] = {
        {"2026.01.14.06.59.59", QDate(2026, 1, 13)},
        {"2026.01.14.07.00.00", QDate(2026, 1, 14)},
        {"2026.07.15.05.59.59", QDate(2026, 7, 14)},
        {"2026.07.15.06.00.00", QDate(2026, 7, 15)},
        // 8 March 2026 is the second Sunday of March: summer time from that day.
        {"2026.03.09.06.30.00", QDate(2026, 3, 9)},
        {"2026.03.07.06.30.00", QDate(2026, 3, 6)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chartTradingDay(*chartTimeFromServerText(QString::fromLatin1(c.time))), c.tradingDay) << c.time;
}

// The wall clock is worked out by arithmetic; every day from 1600 to 2400
// (leap centuries, 29 February, the days before 1970) and times on both
// sides of Tokyo midnight agree with QDate's calendar, and so does the day
// number of the times.
TEST(ChartTimeTest, WallClockAgreesWithTheCalendarOnEveryDay)
{
    const QDate first(1600, 1, 1), last(2400, 12, 31);
    const qint64 epochDay = QDate(1970, 1, 1).toJulianDay();
    int wrong = 0;
    for (qint64 j = first.toJulianDay(); j <= last.toJulianDay() && wrong < 5; ++j) {
        const QDate day = QDate::fromJulianDay(j);
        for (const int second : {0, 59, 32400 - 1, 32400, 86399}) {
            const ChartTime t = chartTimeFromWallClock(day, 0, 0, second) + (second == 59 ? 0.75 : 0.0);
            const ChartWallClock wall = chartWallClock(t);
            const bool right = wall.date() == day.addDays(second / 86400) && wall.hour == second / 3600
                && wall.minute == second / 60 % 60 && wall.second == second % 60
                && wall.weekday == day.dayOfWeek() % 7 + 1 && chartTokyoDayNumber(t) == j - epochDay;
            if (!right) {
                ++wrong;
                ADD_FAILURE() << day.toString(Qt::ISODate).toStdString() << " second " << second << ": " << wall.year
                              << "-" << wall.month << "-" << wall.day << " weekday " << wall.weekday;
            }
        }
    }
    EXPECT_EQ(chartWallClock(-0.5).date(), QDate(1970, 1, 1)); // 08:59:59 in Tokyo
    EXPECT_EQ(chartWallClock(-32400.5).date(), QDate(1969, 12, 31));
}
