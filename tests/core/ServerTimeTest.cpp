/*
 * Checks the date rules of a service whose days run on Tokyo's clock while the machine's own zone
 * is switched underneath. Most tests install a zone with TimeZoneGuard, build moments through
 * tokyo() and compare the results as moments, so the outcome must not change with the zone. The
 * guard has to come first, because the helpers build machine-local values. Calendar components are
 * the exception, being taken in the machine's zone. The server time provider and the offset source
 * are process-wide hooks, which a test installs and clears again.
 */
#include <gtest/gtest.h>
#include <QDate>
#include <QTimeZone>
#include "TimeZoneGuard.h"
#include "core/ServerTime.h"

namespace {

// The result is bound to the zone in force, so it stands for a Tokyo time only while the machine
// zone is Tokyo.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// A moment named on the service's clock, as the machine's clock holds it.
QDateTime tokyo(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    // Converting to local time keeps the moment but changes its date and hour. On a UTC machine,
    // 07:00 on 15 January in Tokyo becomes 22:00 on the 14th, so code that read the date directly
    // would get the wrong day.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone(QByteArrayLiteral("Asia/Tokyo"))).toLocalTime();
}

// Machine zones on both sides of Tokyo's date line, and Tokyo itself.
const char *const kMachineZones[] = {"UTC", "America/New_York", "Asia/Tokyo"};

TEST(ServerTime, SummerTimeRunsFromTheSecondSundayOfMarchToTheFirstSundayOfNovember)
{
    struct Case
    {
        int y, m, d;
        bool summer;
    };
    const Case cases[] = {
        {2021, 10, 31, true},  {2021, 4, 1, true},   {2021, 3, 31, true},  {2021, 12, 1, false},
        {2021, 1, 15, false},  {2021, 2, 28, false}, {2021, 7, 15, true},
        // March 2020: Sundays 1, 8, ... -> from the 8th.
        {2020, 3, 7, false},   {2020, 3, 8, true},
        // March 2021: Sundays 7, 14, ... -> from the 14th.
        {2021, 3, 13, false},  {2021, 3, 14, true},  {2021, 3, 15, true},
        // November 2021: first Sunday the 7th -> ends the 6th.
        {2021, 11, 6, true},   {2021, 11, 7, false}, {2021, 11, 1, true},
        // November 2020: first Sunday the 1st -> no day of November.
        {2020, 11, 1, false},  {2020, 11, 30, false}, {2020, 10, 31, true},
    };
    // By Tokyo's calendar day only, whatever the machine's zone: the hour
    // does not matter.
    for (const char *machine : kMachineZones) {
        // Set before the moments are built, since tokyo() converts to the zone in force at the
        // call.
        TimeZoneGuard zone(machine);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(machine) + " " + QDate(c.y, c.m, c.d).toString(Qt::ISODate).toStdString());
            // The first and last second of the day must agree. Midnight of 14 March 2021 in Tokyo
            // is 10:00 on the 13th in New York, where a local reading would still say winter.
            EXPECT_EQ(isSummerTime(tokyo(c.y, c.m, c.d, 0, 0, 0)), c.summer);
            EXPECT_EQ(isSummerTime(tokyo(c.y, c.m, c.d, 23, 59, 59)), c.summer);
        }
        // An invalid moment counts as winter time.
        EXPECT_FALSE(isSummerTime(QDateTime()));
    }
}

TEST(ServerTime, SundaysOfEveryMonthAreItsFourOrFiveSundaysAtMidnight)
{
    TimeZoneGuard zone("America/New_York");
    // Leap and common years are both included, so February is tried with 29 and with 28 days.
    for (int year : {2020, 2021, 2024}) {
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(year * 100 + month);
            const QList<QDateTime> sundays = sundaysOfMonth(month, year);
            // Stops here on an empty list, on which first() and last() must not be called.
            ASSERT_TRUE(sundays.size() == 4 || sundays.size() == 5);
            EXPECT_GE(sundays.first().date().day(), 1);
            EXPECT_LE(sundays.first().date().day(), 7);
            for (int i = 0; i < sundays.size(); ++i) {
                EXPECT_EQ(sundays[i].date().dayOfWeek(), 7);
                EXPECT_EQ(sundays[i].date().month(), month);
                EXPECT_EQ(sundays[i].time(), QTime(0, 0));
                if (i > 0) {
                    EXPECT_EQ(sundays[i - 1].date().daysTo(sundays[i].date()), 7);
                }
            }
            // A first Sunday within days 1 to 7, steps of seven days and a last one whose
            // successor leaves the month together prove that none is missing. February 2021 gives
            // 7, 14, 21 and 28, and a week later it is 7 March.
            EXPECT_NE(sundays.last().date().addDays(7).month(), month);
        }
    }
    // Months outside 1 to 12 give an empty list and do not roll over into the next or previous
    // year.
    EXPECT_TRUE(sundaysOfMonth(13, 2021).isEmpty());
    EXPECT_TRUE(sundaysOfMonth(0, 2021).isEmpty());
}

TEST(ServerTime, TradingDayStartsAtSevenInWinterAndSixInSummerInTokyo)
{
    struct Case
    {
        QDateTime now;
        QDateTime start;
    };
    for (const char *machine : kMachineZones) {
        TimeZoneGuard zone(machine);
        // Built anew for each zone, because the moments are converted to machine time as they are
        // made.
        const Case cases[] = {
            {tokyo(2021, 1, 15, 6, 59, 59), tokyo(2021, 1, 14, 7)},
            {tokyo(2021, 1, 15, 7, 0, 0), tokyo(2021, 1, 15, 7)},
            {tokyo(2021, 1, 15, 10, 0), tokyo(2021, 1, 15, 7)},
            {tokyo(2021, 1, 15, 23, 59), tokyo(2021, 1, 15, 7)},
            {tokyo(2021, 1, 15, 0, 0), tokyo(2021, 1, 14, 7)},
            {tokyo(2021, 7, 15, 5, 59, 59), tokyo(2021, 7, 14, 6)},
            {tokyo(2021, 7, 15, 6, 0, 0), tokyo(2021, 7, 15, 6)},
            {tokyo(2021, 7, 15, 6, 30), tokyo(2021, 7, 15, 6)},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(machine) + " " + c.now.toString(Qt::ISODate).toStdString());
            // The start hour itself belongs to the new day: 06:59:59 on 15 January still counts
            // from 07:00 on the 14th, and 07:00:00 starts the 15th.
            EXPECT_EQ(tradingDayStart(c.now), c.start);
        }
        EXPECT_EQ(tradingDayStartHour(tokyo(2021, 1, 15)), 7);
        EXPECT_EQ(tradingDayStartHour(tokyo(2021, 7, 15)), 6);
    }
}

TEST(ServerTime, ServerTextsNameMomentsOnTheTokyoClock)
{
    for (const char *machine : kMachineZones) {
        TimeZoneGuard zone(machine);
        SCOPED_TRACE(machine);
        // New York's clocks skip from 02:00 to 03:00 on this date, so 02:30 does not exist there.
        // Reading the text as machine time first would shift it.
        EXPECT_EQ(serverDateTimeFromText(QStringLiteral("2021.03.14.02.30.00")), tokyo(2021, 3, 14, 2, 30));
        EXPECT_EQ(serverDateTimeFromText(QStringLiteral("202107151005")), tokyo(2021, 7, 15, 10, 5));
        // A date alone means midnight in Tokyo, but an hour without minutes, as in the next case,
        // is refused.
        EXPECT_EQ(serverDateTimeFromText(QStringLiteral("2021.01.15")), tokyo(2021, 1, 15));
        EXPECT_EQ(serverDateTimeFromText(QStringLiteral("2021.01.15.10")), std::nullopt);
        EXPECT_EQ(serverDateTimeFromText(std::nullopt), std::nullopt);
    }
}

TEST(ServerTime, CalendarComponentsAreTakenInTheMachineZone)
{
    TimeZoneGuard zone("Europe/London");
    const QDateTime utc(QDate(2021, 7, 15), QTime(23, 30, 15), Qt::UTC); // 00:30:15 BST on the 16th
    EXPECT_EQ(calendarComponentOfDate(utc, CalendarUnit::Year), 2021);
    EXPECT_EQ(calendarComponentOfDate(utc, CalendarUnit::Month), 7);
    EXPECT_EQ(calendarComponentOfDate(utc, CalendarUnit::Day), 16);
    // Read in UTC the hour would be 23 and the day the 15th; the London summer hour moves both.
    EXPECT_EQ(calendarComponentOfDate(utc, CalendarUnit::Hour), 0);
    EXPECT_EQ(calendarComponentOfDate(utc, CalendarUnit::Minute), 30);
    EXPECT_EQ(calendarComponentOfDate(utc, CalendarUnit::Second), 15);
}

TEST(ServerTime, SameDayInTokyoIsJudgedInTokyoWhateverTheMachineZone)
{
    // This local zone hides the helper function of the same name inside this test.
    const QTimeZone tokyo(QByteArrayLiteral("Asia/Tokyo"));
    const QDateTime lateEvening(QDate(2021, 3, 3), QTime(23, 30), tokyo);
    const QDateTime nextMorning(QDate(2021, 3, 4), QTime(0, 30), tokyo);
    const QDateTime sameEveningEarlier(QDate(2021, 3, 3), QTime(0, 0), tokyo);
    for (const char *machine : {"America/Los_Angeles", "Europe/London", "Asia/Tokyo"}) {
        TimeZoneGuard zone(machine);
        SCOPED_TRACE(machine);
        // In Los Angeles and London both moments fall on the same local day.
        EXPECT_FALSE(isSameDayInTokyo(lateEvening, nextMorning));
        EXPECT_FALSE(isSameDayInTokyo(lateEvening.toLocalTime(), nextMorning.toLocalTime()));
        // One argument is in machine time and the other in UTC, so the form in which a moment is
        // held must not matter.
        EXPECT_TRUE(isSameDayInTokyo(lateEvening.toLocalTime(), sameEveningEarlier.toUTC()));
    }
}

TEST(ServerTime, MaxSelectableDateIsHundredDaysAfterTheServerDateTime)
{
    TimeZoneGuard zone("Asia/Tokyo");
    // From 3 March, 28 days are left in March, April adds 30 and May 31, which makes 89; 11 more
    // reach 11 June. The time of day is kept.
    EXPECT_EQ(maxSelectableDate(QStringLiteral("2021.03.03.09.05.30")), local(2021, 6, 11, 9, 5, 30));
    EXPECT_EQ(maxSelectableDate(QStringLiteral("2021.03.03")), local(2021, 6, 11));
    EXPECT_EQ(maxSelectableDate(std::nullopt), std::nullopt);
    EXPECT_EQ(maxSelectableDate(QStringLiteral("2021.03.03.09")), std::nullopt);
    EXPECT_EQ(maxSelectableDate(QStringLiteral("")), std::nullopt);

    EXPECT_EQ(maxSelectableDate(), std::nullopt); // nothing installed
    // The call without an argument takes its text from this provider, and clearing it brings back
    // the empty result.
    setServerDateTimeProvider([] { return OptionalText(QStringLiteral("2021.03.03.09.05.30")); });
    EXPECT_EQ(maxSelectableDate(), local(2021, 6, 11, 9, 5, 30));
    setServerDateTimeProvider({});
    EXPECT_EQ(maxSelectableDate(), std::nullopt);
}

} // namespace

TEST(ServerTime, ServerTimeTextAddsTheWholeSecondsOfTheOffset)
{
    // The fraction is cut, not rounded: 3600.9 must shift the text by 3600 seconds, not 3601.
    setServerTimeOffsetSource([] { return 3600.9; });
    // The text is of a moment between these two, however long the machine
    // takes over it.
    QDateTime before = QDateTime::currentDateTime();
    const QString text = serverNowText();
    const QDateTime after = QDateTime::currentDateTime();
    setServerTimeOffsetSource({});
    // Read as the service's wall time, whatever the machine's zone.
    QDateTime read = QDateTime::fromString(text, QStringLiteral("yy/MM/dd HH:mm:ss")).addYears(100);
    // Qt reads a two-digit year as 19yy, so "24" first gives 1924, and the hundred years added
    // above make it 2024.
    ASSERT_TRUE(read.isValid()) << text.toStdString();
    // Keeps the date and time as written and only attaches the service's zone; a conversion would
    // move the hour.
    read = QDateTime(read.date(), read.time(), serverTimeZone());
    // Whole seconds: the text drops the moment's milliseconds.
    before = before.addMSecs(-before.time().msec());
    // If the call began at 10:00:00.700, the text could say 11:00:00, which is earlier than
    // 11:00:00.700. Without the cut above, this bound would fail.
    EXPECT_GE(read, before.addSecs(3600)) << text.toStdString();
    EXPECT_LE(read, after.addSecs(3600)) << text.toStdString();
}
