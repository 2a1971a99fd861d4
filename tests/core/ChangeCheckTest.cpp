// What the change windows compare: each value as the value it is (a count,
// a price at the pair's digits, a date, an hour and a minute), a loaded
// text that is not one counting as changed, and a time text never read past
// its end.
#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

#include "core/ChangeCheck.h"

namespace {

TEST(ChangeCheck, NumbersAreComparedAsTheValuesTheyAre)
{
    struct Case
    {
        const char *name;
        bool differs;
    };
    // Each entry pairs the expected answer with the real one, which is computed while the list is
    // built; the loop below only compares. Text that is no number counts as changed and is not
    // read as 0, hence 0 against an empty text or "abc". At 5 digits 1.123451 equals 1.12345,
    // while at 3 digits 110.124 and 110.123 differ by one step. NaN differs even from itself.
    const QList<std::pair<Case, bool>> cases = {
        {{"the same count", false}, changecheck::countDiffers(2, QStringLiteral("2"))},
        {{"a count with blanks", false}, changecheck::countDiffers(2, QStringLiteral(" 2 "))},
        {{"another count", true}, changecheck::countDiffers(2, QStringLiteral("3"))},
        {{"no count loaded", true}, changecheck::countDiffers(2, std::nullopt)},
        {{"an empty count", true}, changecheck::countDiffers(0, QStringLiteral(""))},
        {{"the same price", false}, changecheck::priceDiffers(110.123, QStringLiteral("110.123"), 3)},
        {{"a price stepped back and forth", false},
         changecheck::priceDiffers(110.123 + 0.001 - 0.001, QStringLiteral("110.1230"), 3)},
        {{"a price one step away", true}, changecheck::priceDiffers(110.124, QStringLiteral("110.123"), 3)},
        {{"a price below the digits shown", false}, changecheck::priceDiffers(1.123451, QStringLiteral("1.12345"), 5)},
        {{"a loaded text that is no price", true}, changecheck::priceDiffers(0, QStringLiteral("abc"), 3)},
        {{"a price not a number", true}, changecheck::priceDiffers(std::nan(""), QStringLiteral("1.000"), 3)},
        {{"pips as whole numbers", false}, changecheck::priceDiffers(40, QStringLiteral("40"), 0)},
        {{"NaN against itself", true}, changecheck::differs(std::nan(""), std::nan(""))},
    };
    for (const auto &[c, differs] : cases)
        EXPECT_EQ(differs, c.differs) << c.name;
}

TEST(ChangeCheck, DatesAndTimesOfDay)
{
    // Only the calendar day counts: 13:04 on 6 May still matches the loaded 2024.05.06. A missing
    // date or an empty loaded text is a difference.
    const QDateTime day(QDate(2024, 5, 6), QTime(0, 0));
    EXPECT_FALSE(changecheck::dateDiffers(day, QStringLiteral("2024.05.06")));
    EXPECT_FALSE(changecheck::dateDiffers(QDateTime(QDate(2024, 5, 6), QTime(13, 4)), QStringLiteral("2024.05.06")));
    EXPECT_TRUE(changecheck::dateDiffers(day, QStringLiteral("2024.05.07")));
    EXPECT_TRUE(changecheck::dateDiffers(std::nullopt, QStringLiteral("2024.05.06")));
    EXPECT_TRUE(changecheck::dateDiffers(day, QStringLiteral("")));

    // The arguments are the hour, the minute and the loaded text, whose two parts are separated by
    // a dot. A blank hour counts as changed and is not taken for 0.
    EXPECT_FALSE(changecheck::timeDiffers(QStringLiteral("9"), QStringLiteral("5"), QStringLiteral("9.5")));
    EXPECT_FALSE(changecheck::timeDiffers(QStringLiteral("09"), QStringLiteral("05"), QStringLiteral("9.5")))
        << "an hour and a minute are whole numbers";
    EXPECT_TRUE(changecheck::timeDiffers(QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("9.5")));
    EXPECT_TRUE(changecheck::timeDiffers(QStringLiteral("9"), QStringLiteral("6"), QStringLiteral("9.5")));
    EXPECT_TRUE(changecheck::timeDiffers(QStringLiteral(" "), QStringLiteral("5"), QStringLiteral("9.5")));
    EXPECT_TRUE(changecheck::timeDiffers(QStringLiteral("9"), QStringLiteral("5"), QStringLiteral("9")))
        << "a loaded time without its minute cannot be compared";
}

TEST(ChangeCheck, ATimeTextIsNeverReadPastItsEnd)
{
    // The result is the hour and an optional minute, so a text without a dot can be told from one
    // that ends in a dot.
    const auto parts = [](const OptionalText &t) { return changecheck::splitTimeText(t); };
    EXPECT_EQ(parts(QStringLiteral("9.5")),
              std::make_pair(QStringLiteral("9"), std::optional<QString>(QStringLiteral("5"))));
    EXPECT_EQ(parts(QStringLiteral("23.59")).second, QStringLiteral("59"));
    EXPECT_EQ(parts(QStringLiteral("9")), std::make_pair(QStringLiteral("9"), std::optional<QString>()));
    // An optional equals a plain QString only if it holds a value, so this expects a minute that
    // is present but empty, unlike "9" above, which has none.
    EXPECT_EQ(parts(QStringLiteral("9.")).second, QString());
    // Absent text gives an empty hour and no minute, so a caller need not test for it before
    // splitting.
    EXPECT_EQ(parts(std::nullopt), std::make_pair(QString(), std::optional<QString>()));
}

} // namespace
