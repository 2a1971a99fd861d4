/*
 * Pins the helpers that turn server texts into dates, numbers and messages, and back into text for
 * display. The tests are mainly tables of input and expected output, in which an absent text, an
 * empty text and a text that cannot be read are kept apart, since the helpers answer them
 * differently. Expected dates are built by local() in the zone of the machine or of a guard. One
 * test runs two threads against the shared formatter, because its pattern changes from call to
 * call.
 */
#include <gtest/gtest.h>
#include <QDate>
#include <QThread>
#include <atomic>
#include <thread>
#include "TimeZoneGuard.h"
#include "core/DateFormaterProvider.h"
#include "core/Utils.h"

namespace {

// Parts left out mean midnight. The value is in local time, as the helpers return it, so the two
// can be compared directly.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

TEST(DateUtils, ServerTextsOfEightTwelveAndFourteenDigitsAreRead)
{
    // Fixes the zone before the table is built, so that the expected dates and the parsed ones are
    // made in the same zone.
    TimeZoneGuard zone("America/New_York");
    struct Case
    {
        OptionalText text;
        std::optional<QDateTime> expected;
    };
    // What counts is the number of digits once the dots are gone: 2020.12.01.10.15 has 12 and is
    // read to the minute. Ten digits are refused, and so are dates the calendar does not have,
    // such as 29 February 2021.
    const Case cases[] = {
        {QStringLiteral("2020.12.01"), local(2020, 12, 1)},
        {QStringLiteral("20201201"), local(2020, 12, 1)},
        {QStringLiteral("2020.12.01.10.15"), local(2020, 12, 1, 10, 15)},
        {QStringLiteral("2020.12.01.10.15.30"), local(2020, 12, 1, 10, 15, 30)},
        {QStringLiteral("20201201101530"), local(2020, 12, 1, 10, 15, 30)},
        {QStringLiteral("2020120110"), std::nullopt},
        {QStringLiteral("2020.13.01"), std::nullopt},
        {QStringLiteral("2021.02.29"), std::nullopt},
        {QStringLiteral("abcdefgh"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text.value_or(QStringLiteral("<none>"))));
        const auto got = dateFromServerText(c.text);
        // An ASSERT, because the comparison below dereferences both optionals once the result has
        // a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.expected);
            EXPECT_EQ(got->timeSpec(), Qt::LocalTime);
        }
        // The two dotted readers must accept and refuse the same texts; only the presence of a
        // value is compared for them.
        EXPECT_EQ(dateFromDottedText(c.text).has_value(), c.expected.has_value());
        EXPECT_EQ(dateFromDottedTickText(c.text).has_value(), c.expected.has_value());
    }
}

TEST(DateUtils, DisplayTextsOfServerDates)
{
    struct Case
    {
        OptionalText text;
        OptionalText format;
        OptionalText expected;
    };
    // Without a format the text is written as yy/MM/dd HH:mm:ss. A text that is present but
    // unreadable, like 2020.12 with its six digits, gives an empty string, while an absent text
    // stays absent.
    const Case cases[] = {
        {QStringLiteral("2020.12.01.10.15.30"), std::nullopt, QStringLiteral("20/12/01 10:15:30")},
        {QStringLiteral("2020.12.01"), QStringLiteral("yyyy/MM/dd"), QStringLiteral("2020/12/01")},
        {QStringLiteral("2020.12.01.10.15"), QStringLiteral("MM/dd HH:mm"), QStringLiteral("12/01 10:15")},
        {QStringLiteral("2020.12"), std::nullopt, QString()},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text.value_or(QStringLiteral("<none>"))));
        EXPECT_EQ(serverDateDisplayText(c.text, c.format), c.expected);
    }
    EXPECT_EQ(dateTextWithFormat(std::nullopt, QStringLiteral("yyyy")), QString());
    EXPECT_EQ(dateTextWithFormat(local(2021, 3, 3, 9, 5, 30), QStringLiteral("yy/MM/dd HH:mm:ss")),
              QStringLiteral("21/03/03 09:05:30"));
    // The quoted T is copied into the output as a letter and is not read as part of the pattern.
    EXPECT_EQ(formatDateWithCustomFormatter(local(2021, 3, 3, 21, 5, 30), QStringLiteral("yyyy-MM-dd'T'HH:mm")),
              QStringLiteral("2021-03-03T21:05"));
    EXPECT_EQ(dateFromTextWithFormat(QStringLiteral("2021/03/03"), QStringLiteral("yyyy/MM/dd")), local(2021, 3, 3));
    EXPECT_FALSE(dateFromTextWithFormat(QStringLiteral("2021-03-03"), QStringLiteral("yyyy/MM/dd")));
}

TEST(DateUtils, CompactTimestampCutsDigitsWithoutDateArithmetic)
{
    struct Case
    {
        OptionalText text;
        OptionalText expected;
    };
    // The dots are dropped, the first 14 digits are cut into pairs and the century is left out.
    // Nothing is checked against a calendar, so month 13 and 99:61:61 come through. With fewer
    // than 14 digits, as in 2020.12.01.1015, there is no result; digits after the fourteenth are
    // ignored.
    const Case cases[] = {
        {QStringLiteral("20201201101530"), QStringLiteral("20/12/01 10:15:30")},
        {QStringLiteral("2020.12.01101530"), QStringLiteral("20/12/01 10:15:30")},
        {QStringLiteral("2020.12.01.1015"), std::nullopt},
        {QStringLiteral("20201399996161"), QStringLiteral("20/13/99 99:61:61")},
        {QStringLiteral("2020120110153099"), QStringLiteral("20/12/01 10:15:30")},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text.value_or(QStringLiteral("<none>"))));
        EXPECT_EQ(compactTimestampText(c.text), c.expected);
    }
}

TEST(DateUtils, EnUSFormattersReadAndWriteEnglishNames)
{
    const QDateTime date = local(2021, 3, 3, 21, 5, 30);
    // The hour 21 is written as 09 PM because hh counts to 12.
    EXPECT_EQ(dateTextEnUS(date, QStringLiteral("EEE, dd MMM yyyy hh:mm a")),
              QStringLiteral("Wed, 03 Mar 2021 09:05 PM"));
    EXPECT_EQ(dateTextEnUS(std::nullopt, QStringLiteral("yyyy")), QString());
    // An invalid date is treated like an absent one and gives empty text.
    EXPECT_EQ(dateTextEnUS(QDateTime(), QStringLiteral("yyyy")), QString());
    EXPECT_EQ(convertDateText(QStringLiteral("2021.03.03.09.05.30"), QStringLiteral("yyyy.MM.dd.HH.mm.ss"),
                              QStringLiteral("dd MMMM yyyy HH:mm")),
              QStringLiteral("03 March 2021 09:05"));
    // A text that does not fit the first pattern gives no result at all, where an absent date
    // above gives an empty string.
    EXPECT_EQ(convertDateText(QStringLiteral("garbage"), QStringLiteral("yyyy.MM.dd"), QStringLiteral("yyyy")),
              std::nullopt);
    EXPECT_EQ(enUSDateFormatter(std::nullopt).dateFormat(), QString());
    EXPECT_EQ(enUSDateFormatter(QStringLiteral("yyyy")).dateFormat(), QStringLiteral("yyyy"));
}

TEST(DateUtils, TwoDigitYearsReadIntoTheCenturyAroundToday)
{
    const int thisYear = QDate::currentDate().year();
    const auto read = dateFromTextWithFormat(QStringLiteral("21/03/03 09:05:30"), QStringLiteral("yy/MM/dd HH:mm:ss"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->date().year() % 100, 21);
    // The bounds move with today's date, so the test does not go stale. If this year is 2030, the
    // years 1950 to 2050 are allowed, and of those only 2021 ends in 21.
    EXPECT_GT(read->date().year(), thisYear - 81);
    EXPECT_LT(read->date().year(), thisYear + 21);
}

TEST(DateUtils, PatternsBecomeQtPatternsWithLiteralsQuoted)
{
    struct Case
    {
        const char *pattern;
        const char *qt;
    };
    // Some letters mean something else to Qt: the day name EEE becomes ddd, the day-half mark a
    // becomes AP, and a single y becomes yyyy. Without an a in the pattern hh turns into HH. A
    // blank directly before a quoted literal is drawn into its quotes, and a doubled quote inside
    // it stays doubled.
    const Case cases[] = {
        {"yyyyMMddHHmmss", "yyyyMMddHHmmss"},
        {"yy/MM/dd HH:mm:ss", "yy/MM/dd HH:mm:ss"},
        {"yyyy'T'HH", "yyyy'T'HH"},
        {"EEE h:mm a", "ddd h:mm AP"},
        {"HH 'o''clock'", "HH' o''clock'"},
        {"hh:mm", "HH:mm"},
        {"y-M-d", "yyyy-M-d"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateFormatter::qtPattern(QString::fromLatin1(c.pattern)), QString::fromLatin1(c.qt)) << c.pattern;
}

TEST(DateUtils, SharedCustomFormatterKeepsEachCallersPatternUnderConcurrentUse)
{
    const QDateTime date = local(2021, 3, 3, 9, 5, 30);
    // Atomic because both threads add to it; the check itself waits until both have been joined.
    std::atomic<int> wrong{0};
    auto worker = [&](const QString &format, const QString &expected) {
        for (int i = 0; i < 2000; ++i) {
            // Setting the pattern and formatting must act as one step. If the other thread could
            // change the pattern in between, this call would return a time where a date is
            // expected, or the reverse.
            if (formatDateWithCustomFormatter(date, format) != expected)
                ++wrong;
        }
    };
    std::thread a(worker, QStringLiteral("yyyyMMdd"), QStringLiteral("20210303"));
    std::thread b(worker, QStringLiteral("HH:mm:ss"), QStringLiteral("09:05:30"));
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(NumberTexts, DecimalTextGroupsThousandsAndRoundsHalvesToEven)
{
    struct Case
    {
        OptionalText number;
        OptionalText digits;
        const char *expected;
    };
    // A tie goes to the even neighbour, judged on the decimal digits: 2.345 gives 2.34 and 2.355
    // gives 2.36. Without a digit count at most three decimals are kept, so 1234567.8915 ends in
    // .892. Rounding can add a group, as 999.995 becomes 1,000.00, and a result of zero loses its
    // minus sign. Of 12abc and 2x the leading number is used; an absent number counts as 0.
    const Case cases[] = {
        {QStringLiteral("1234567.891"), QStringLiteral("2"), "1,234,567.89"},
        {QStringLiteral("1234567.891"), std::nullopt, "1,234,567.891"},
        {QStringLiteral("1234567.8915"), std::nullopt, "1,234,567.892"},
        {QStringLiteral("0.5"), QStringLiteral("0"), "0"},
        {QStringLiteral("1.5"), QStringLiteral("0"), "2"},
        {QStringLiteral("2.5"), QStringLiteral("0"), "2"},
        {QStringLiteral("2.345"), QStringLiteral("2"), "2.34"},
        {QStringLiteral("2.355"), QStringLiteral("2"), "2.36"},
        {QStringLiteral("999.995"), QStringLiteral("2"), "1,000.00"},
        {QStringLiteral("100"), std::nullopt, "100"},
        {QStringLiteral("100"), QStringLiteral("3"), "100.000"},
        {QStringLiteral("-1234.5"), QStringLiteral("1"), "-1,234.5"},
        {QStringLiteral("-0.4"), QStringLiteral("0"), "0"},
        {QStringLiteral("12abc"), QStringLiteral("2x"), "12.00"},
        {QStringLiteral("abc"), std::nullopt, "0"},
        {std::nullopt, QStringLiteral("2"), "0.00"},
        {QStringLiteral("1e21"), std::nullopt, "1,000,000,000,000,000,000,000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.number.value_or(QStringLiteral("<none>"))));
        EXPECT_EQ(decimalText(c.number, c.digits), QString::fromLatin1(c.expected));
    }
}

TEST(NumberTexts, GroupedIntegerTextDropsCommasAndFraction)
{
    struct Case
    {
        OptionalText text;
        const char *expected;
    };
    // The fraction is cut, not rounded: 1,234,567.89 gives 1,234,567. Blank text stays empty, but
    // text that is no number gives 0. The last row is the lowest signed 64-bit value, which has no
    // positive counterpart in that type, so its sign cannot simply be turned before grouping.
    const Case cases[] = {
        {QStringLiteral(" 1,234,567.89"), "1,234,567"},
        {QStringLiteral("   "), ""},
        {QString(), ""},
        {std::nullopt, ""},
        {QStringLiteral("-1234"), "-1,234"},
        {QStringLiteral("999"), "999"},
        {QStringLiteral("abc"), "0"},
        {QStringLiteral("-9223372036854775808"), "-9,223,372,036,854,775,808"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text.value_or(QStringLiteral("<none>"))));
        EXPECT_EQ(groupedIntegerText(c.text), QString::fromLatin1(c.expected));
    }
}

TEST(TextUtils, ServerMessagesArePercentDecodedThenPlusBecomesBlank)
{
    struct Case
    {
        OptionalText text;
        OptionalText expected;
    };
    // Decoding comes first, so %2B becomes a plus and then a blank; in the other order a%2Bb would
    // end as a+b. One bad escape refuses the whole text: a percent sign without two hex digits, a
    // character cut short as in %E6%B3, or a byte that UTF-8 does not have.
    const Case cases[] = {
        {QStringLiteral("a%2Bb"), QStringLiteral("a b")},
        {QStringLiteral("a+b"), QStringLiteral("a b")},
        {QStringLiteral("%E6%B3%A8%E6%96%87"), QString::fromUtf8("注文")},
        {QString::fromUtf8("注文%20OK"), QString::fromUtf8("注文 OK")},
        {QStringLiteral("100%"), std::nullopt},
        {QStringLiteral("%zz"), std::nullopt},
        {QStringLiteral("%E6%B3"), std::nullopt},
        {QStringLiteral("%FF"), std::nullopt},
        {QString(), QString()},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.text.value_or(QStringLiteral("<none>"))));
        EXPECT_EQ(decodeServerMessage(c.text), c.expected);
    }
}

TEST(TextUtils, BytesAreReadAsUtf8UpToTheFirstZeroByte)
{
    // The length is passed because QByteArray would otherwise end the literal at its zero byte,
    // and the part to be ignored would never be there.
    EXPECT_EQ(stringFromUTF8Data(QByteArray("abc\0def", 7)), QStringLiteral("abc"));
    EXPECT_EQ(stringFromUTF8Data(QByteArray("\xe6\xb3\xa8")), QString::fromUtf8("注"));
    EXPECT_EQ(stringFromUTF8Data(QByteArray()), QString());
    // Absent data reads as empty text; no result is returned only for bytes that are not valid
    // UTF-8, even if valid ones come before them.
    EXPECT_EQ(stringFromUTF8Data(std::nullopt), QString());
    EXPECT_EQ(stringFromUTF8Data(QByteArray("ok\xff")), std::nullopt);
    EXPECT_EQ(stringFromUTF8Data(QByteArray("\xc0\xaf")), std::nullopt); // overlong "/"
    EXPECT_EQ(stringFromUTF8Data(QByteArray("\xed\xa0\x80")), std::nullopt); // a surrogate
    // The bytes after a zero byte are not looked at.
    EXPECT_EQ(stringFromUTF8Data(QByteArray("ok\0\xff", 4)), QStringLiteral("ok"));
}

TEST(TextUtils, MethodTagJoinsWithOneBackslash)
{
    // The doubled backslash in the literal stands for a single one in the text.
    EXPECT_EQ(methodTag(QStringLiteral("SettingInfo"), QStringLiteral("init")), QStringLiteral("SettingInfo\\init"));
}

} // namespace
