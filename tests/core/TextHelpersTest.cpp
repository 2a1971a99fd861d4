/*
 * Checks free helper functions for copy names, decimal and two-digit texts, rounding, system
 * versions, dates, close codes and broker flags by comparing their results with literal values.
 * The tests share no fixture or state, so they can run in any order. The two table-driven tests
 * stream the input into the failure message, which identifies the failing row. Null, empty and
 * malformed inputs are checked beside ordinary ones, because the helpers answer them differently.
 */
#include <gtest/gtest.h>
#include <QDate>
#include "core/TextHelpers.h"

namespace {

TEST(TextHelpers, NextCopyNameCountsUpAParenthesisedNumber)
{
    // A number is raised only when it stands in parentheses after a space at the very end.
    // "Chart(2)" lacks the space and "Chart (2) " ends in one, so both get a new " (2)"; in "A (2)
    // (7)" only the last number changes.
    const std::pair<const char *, const char *> cases[] = {
        {"Chart", "Chart (2)"},         {"Chart (2)", "Chart (3)"}, {"Chart (9)", "Chart (10)"},
        {"Chart(2)", "Chart(2) (2)"},   {"", " (2)"},               {"A (2) (7)", "A (2) (8)"},
        {"Chart (x)", "Chart (x) (2)"}, {"Chart (2) ", "Chart (2)  (2)"},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(nextCopyName(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
}

TEST(TextHelpers, SmallTextAndNumberHelpers)
{
    EXPECT_EQ(fixedDecimalText(QStringLiteral("1.5"), 3), QStringLiteral("1.500"));
    EXPECT_EQ(fixedDecimalText(QStringLiteral("110.12345"), 2), QStringLiteral("110.12"));
    // Text that is not a number is formatted as zero, while empty and absent texts below are
    // passed through unchanged.
    EXPECT_EQ(fixedDecimalText(QStringLiteral("abc"), 1), QStringLiteral("0.0"));
    EXPECT_EQ(fixedDecimalText(QString(), 3), QString());
    EXPECT_EQ(fixedDecimalText(std::nullopt, 3), std::nullopt);

    EXPECT_EQ(twoDigitText(QString()), QStringLiteral("00"));
    EXPECT_EQ(twoDigitText(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(twoDigitText(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(twoDigitText(QStringLiteral("123")), QStringLiteral("123"));

    EXPECT_EQ(longText(-42), QStringLiteral("-42"));
    EXPECT_TRUE(isNonEmptyText(QStringLiteral("a")));
    EXPECT_FALSE(isNonEmptyText(QString()));
    EXPECT_FALSE(isNonEmptyText(std::nullopt));
    EXPECT_TRUE(isZeroRect(QRectF()));
    // Zero width alone is not enough: all four values must be 0. QRectF::isEmpty() would already
    // be true for this one.
    EXPECT_FALSE(isZeroRect(QRectF(0, 0, 0, 1)));
}

TEST(TextHelpers, RoundToDigitsRoundsHalvesAwayFromZeroOnTheBinaryValue)
{
    struct Case
    {
        double x;
        int digits;
        double expected;
    };
    const Case cases[] = {
        // The doubles stored: 1.005 as 1.00499999999999989…, just below
        // itself; 2.345 as 2.34500000000000019…, just above itself (times
        // 100: 234.50000000000003); 0.125 exactly.
        {-0.0, 2, 0.0},     {1.005, 2, 1.0}, {2.345, 2, 2.35}, {0.125, 2, 0.13},
        {-0.125, 2, -0.13}, {2.5, 0, 3.0},   {-0.001, 2, 0.0},
    };
    for (const Case &c : cases) {
        const double r = roundToDigits(c.x, c.digits);
        EXPECT_DOUBLE_EQ(r, c.expected) << c.x;
        // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign bit is tested separately.
        // Rounding -0.001 to two digits must give a plain 0.0, otherwise it could be displayed
        // with a minus sign.
        EXPECT_FALSE(std::signbit(r) && r == 0.0) << c.x;
    }
}

TEST(TextHelpers, OSVersionComparesThreePartsOfTheSystemVersion)
{
    const QString system = QStringLiteral("Version 10.15.7 (Build 19H2)");
    // Parts compare as numbers: 9 is below 15, although "10.9" sorts after "10.15" as text.
    EXPECT_TRUE(isOSVersionAtLeast(QStringLiteral("10.9"), system));
    EXPECT_TRUE(isOSVersionAtLeast(QStringLiteral("10.15.7"), system));
    EXPECT_FALSE(isOSVersionAtLeast(QStringLiteral("10.16.1"), system));
    EXPECT_FALSE(isOSVersionAtLeast(QStringLiteral("11"), system));
    // More than three parts is refused outright, even though 10.9.1 is older than the system's
    // 10.15.7.
    EXPECT_FALSE(isOSVersionAtLeast(QStringLiteral("10.9.1.2"), system));
    EXPECT_FALSE(isOSVersionAtLeast(QStringLiteral("10.9"), QStringLiteral("Version")));
    EXPECT_TRUE(isOSVersionAtLeast(QStringLiteral("10.9"), QStringLiteral("Version 11.2 (Build 20D64)")));
}

TEST(TextHelpers, DateTextsInEnUS)
{
    const QDateTime date(QDate(2021, 3, 3), QTime(9, 5, 30), Qt::LocalTime);
    EXPECT_EQ(serverDateTimeDisplayText(QStringLiteral("2021.03.03.09.05.30")), QStringLiteral("21/03/03 09:05:30"));
    EXPECT_EQ(serverDateTimeDisplayText(QString()), QString());
    EXPECT_EQ(serverDateTimeDisplayText(std::nullopt), QString());
    // A date without its time parts gives an empty text, not a partly filled one.
    EXPECT_EQ(serverDateTimeDisplayText(QStringLiteral("2021.03.03")), QString());
    EXPECT_EQ(dottedDateText(date), QStringLiteral("2021.03.03"));
    EXPECT_EQ(dottedDateText(QDateTime()), QString());
    EXPECT_EQ(dateFromTextEnUS(QStringLiteral("Mar 3, 2021"), QStringLiteral("MMM d, yyyy")),
              QDateTime(QDate(2021, 3, 3), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(dateFromTextEnUS(QStringLiteral("2021"), QStringLiteral("MMM d, yyyy")), std::nullopt);
}

TEST(TextHelpers, CloseCodesOutsideTheirTablesHaveNoText)
{
    // Sequence codes have texts from 1 to 4 and option codes up to 2; the numbers just outside
    // give an empty text.
    EXPECT_FALSE(closeSequenceText(1).isEmpty());
    EXPECT_FALSE(closeSequenceText(4).isEmpty());
    EXPECT_TRUE(closeSequenceText(5).isEmpty());
    EXPECT_TRUE(closeSequenceText(0).isEmpty());
    EXPECT_FALSE(closeOptionText(2).isEmpty());
    EXPECT_TRUE(closeOptionText(3).isEmpty());
}

TEST(TextHelpers, ExactlyOneBrokerBuildFlagIsSet)
{
    // Each flag counts as 0 or 1, so a sum of 1 rules out both no broker and two at once.
    EXPECT_EQ(int(isMainBrokerBuild()) + int(isSecondBrokerBuild()) + int(isThirdBrokerBuild()), 1);
}

} // namespace
