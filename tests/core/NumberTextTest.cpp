#include <gtest/gtest.h>
#include "core/NumberText.h"
#include "platform/Format.h"
#include <QRandomGenerator>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct LeadingCase
{
    const char *text;
    double asDouble;
    qint64 asInt64;
};

TEST(NumberText, ReadsTheLeadingNumberOfATextAndZeroWithoutOne)
{
    const LeadingCase cases[] = {
        {"110.5", 110.5, 110},
        {"  -12.9xyz", -12.9, -12},
        {"+7", 7, 7},
        {"123.45", 123.45, 123},
        {"1e3", 1000, 1},
        {"1e", 1, 1}, // an exponent without digits is not read
        {".5", 0.5, 0},
        {"5.", 5, 5},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"- 5", 0, 0},
        {"3", 3, 3}, // one character: a digit, or no number
        {"0", 0, 0},
        {" ", 0, 0},
        {"x", 0, 0},
        {"\xd9\xa3", 0, 0},                                           // an Arabic-Indic three is no digit here
        {"9007199254740993", 9007199254740992.0, 9007199254740993LL}, // 64-bit integers stay exact
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leadingDouble(QString::fromUtf8(c.text)), c.asDouble);
        EXPECT_EQ(leadingInt64(QString::fromUtf8(c.text)), c.asInt64);
        EXPECT_EQ(leadingInt(QString::fromUtf8(c.text)), int(std::clamp<qint64>(c.asInt64, INT_MIN, INT_MAX)));
    }
    EXPECT_EQ(leadingDouble(OptionalText()), 0.0);
    EXPECT_EQ(leadingInt64(OptionalText()), 0);
    EXPECT_EQ(leadingInt(OptionalText()), 0);
}

TEST(NumberText, IntegersSaturateInsteadOfWrapping)
{
    EXPECT_EQ(leadingInt64(QStringLiteral("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(leadingInt64(QStringLiteral("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(leadingInt64(QStringLiteral("99999999999999999999")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(leadingInt64(QStringLiteral("-99999999999999999999")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(leadingInt(QStringLiteral("3000000000")), std::numeric_limits<int>::max());
    EXPECT_EQ(leadingInt(QStringLiteral("-3000000000")), std::numeric_limits<int>::min());
    EXPECT_EQ(leadingInt(QStringLiteral("5000000000")), std::numeric_limits<int>::max());
    // Lots and yen amounts beyond 32 bits are read whole.
    EXPECT_EQ(leadingInt64(QStringLiteral("5000000000")), 5000000000LL);
}

TEST(NumberText, YenTruncationAbsorbsRoundingErrorsAndCutsTowardZero)
{
    EXPECT_EQ(truncYen((110.5 - 110.2) * 1000), 300);
    EXPECT_EQ(truncYen(299.999999999), 300);
    EXPECT_EQ(truncYen(299.9), 299);
    EXPECT_EQ(truncYen(-333.333), -333);
    EXPECT_EQ(truncYen(-299.999999999), -300);
    EXPECT_EQ(truncYen(0.0), 0);
    EXPECT_EQ(truncYen(std::nan("")), 0);
    EXPECT_EQ(truncYen(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(truncYen(-1e300), std::numeric_limits<qint64>::min());
}

TEST(NumberText, FixedTextHasExactlyTheGivenDecimals)
{
    EXPECT_EQ(formatFixed(3, 110.5), QStringLiteral("110.500"));
    EXPECT_EQ(formatFixed(3, 0.1), QStringLiteral("0.100"));
    EXPECT_EQ(formatFixed(2, 1.005 + 1e-9), QStringLiteral("1.01"));
    EXPECT_EQ(formatFixed(0, 110.4), QStringLiteral("110"));
    EXPECT_EQ(formatFixed(-1, 110.4), QStringLiteral("110"));
}

// The fast paths must give exactly what the C library gives: the figures
// of every rate are written and read through them.
TEST(NumberText, FixedTextAndReadingAgreeWithTheCLibraryOnRandomValues)
{
    QRandomGenerator random(20261221);
    const double specials[] = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 1e-9, -1e-9, 9.0e15, 1e300, -1e300, 123456.0005};
    auto check = [](double value, int digits) {
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.*f", digits, value);
        const QString text = formatFixed(digits, value);
        ASSERT_EQ(text, QString::fromLatin1(expected)) << digits;
        ASSERT_EQ(leadingDouble(text), std::strtod(expected, nullptr)) << expected;
    };
    for (const double value : specials) {
        for (int digits = 0; digits <= 12; ++digits)
            check(value, digits);
    }
    for (int n = 0; n < 20000; ++n) {
        const double magnitude = std::pow(10.0, random.bounded(-6, 9));
        const double value = (random.generateDouble() - 0.5) * magnitude;
        check(value, random.bounded(0, 11));
    }
    for (const char *text : {"+1.25", "-0.000", "007.50", "1.7976931348623157e308", "4.9e-324", "1e999", "-1e999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(leadingDouble(QString::fromLatin1(text)), std::strtod(text, nullptr));
    }
    EXPECT_EQ(formatFixed(2, std::numeric_limits<double>::infinity()),
              platform::format(QStringLiteral("%.*f"), 2, std::numeric_limits<double>::infinity()));
}

// A plain decimal is read in one pass to what the general reading gives;
// anything else is left to the caller's own reading.
TEST(NumberText, APlainDecimalReadsAsTheGeneralReadingAndNothingElseReads)
{
    for (const char *text :
         {"150.123", "-0.25", "+12", "5.", ".5", "-0", "007.50", "9007199254740992", "0.000000000000000001"}) {
        SCOPED_TRACE(text);
        const std::optional<double> read = plainDecimal(QString::fromLatin1(text));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, std::strtod(text, nullptr));
        EXPECT_EQ(std::signbit(*read), std::signbit(std::strtod(text, nullptr)));
    }
    for (const char *text : {"", ".", "-", "+", " 1.5", "1.5 ", "1.2.3", "1e5", "--1", "1,5", "abc", "9007199254740993",
                             "12345678901234567890", "0.00000000000000000000001"})
        EXPECT_FALSE(plainDecimal(QString::fromLatin1(text))) << text;
}

// A finite decimal is a text that is wholly the number leadingDouble reads,
// of a value a double holds: it reads as leadingDouble reads it; any other
// text, the faults a pushed figure may carry among them, reads as nothing.
TEST(NumberText, AFiniteDecimalIsWhollyANumberWithinTheRangeOfADouble)
{
    QStringList finite{QString(308, u'9'), QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("5e400")};
    for (const char *text : {"150.123", "-0.25", "+12", "5.", ".5", "-0", "007.50", "1e3", "-2.5E-3",
                             "12345678901234567890", "9007199254740993", "1.7976931348623157e308"})
        finite.append(QString::fromLatin1(text));
    for (const QString &text : std::as_const(finite)) {
        SCOPED_TRACE(text.left(40).toStdString());
        const std::optional<double> value = finiteDecimal(text);
        ASSERT_TRUE(value);
        EXPECT_TRUE(std::isfinite(*value));
        EXPECT_EQ(*value, leadingDouble(text));
    }
    QStringList refused{QString(), QString(309, u'9'), QString::fromUtf8("\xd9\xa1\xd9\xa2")}; // Arabic-Indic digits
    for (const char *text : {"",      " ",      "NaN",    "nan",     "-nan",  "inf",   "-inf", "+inf", "Infinity",
                             "1e999", "-1e999", "1e-999", "1.8e308", "1.2.3", "0x1p3", "0x10", " 1.5", "1.5 ",
                             "1,5",   "1e",     "1e+",    "-",       "+",     ".",     "--1",  "1-"})
        refused.append(QString::fromLatin1(text));
    for (const QString &text : std::as_const(refused)) {
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_FALSE(finiteDecimal(text));
    }
    EXPECT_FALSE(finiteDecimal(OptionalText()));
    EXPECT_EQ(finiteDecimal(OptionalText(QStringLiteral("2.5"))), 2.5);
}

// The one scan behind plainDecimal and the price reading: which texts it
// reads, to what value (the C library's), and the decimals at which the text
// is the fixed text of that value; plainDecimal reads what it reads.
TEST(NumberText, APlainDecimalIsReadWithTheDecimalsOfItsFixedText)
{
    struct Case
    {
        const char *text;
        bool read;
        int fixedDecimals;
    };
    const Case cases[] = {
        // Signs: a "+" reads but is never a fixed text.
        {"150.123", true, 3},
        {"-150.123", true, 3},
        {"+150.123", true, -1},
        {"-0", true, 0},
        {"-0.000", true, 3},
        {"+0", true, -1},
        {"-", false, -1},
        {"+", false, -1},
        {"--1", false, -1},
        {"+-1", false, -1},
        // Leading zeros and bare points.
        {"0", true, 0},
        {"0.5", true, 1},
        {"00.5", true, -1},
        {"007.50", true, -1},
        {"5.", true, -1},
        {".5", true, -1},
        {"-.5", true, -1},
        {".", false, -1},
        {"-.", false, -1},
        // Exponents, blanks and other characters are not plain.
        {"1e5", false, -1},
        {"1.5E3", false, -1},
        {" 1.5", false, -1},
        {"1.5 ", false, -1},
        {"1.2.3", false, -1},
        {"1,5", false, -1},
        {"abc", false, -1},
        {"1.5x", false, -1},
        {"", false, -1},
        // Digit counts: 15 for a fixed text, 2^53 and 19 digits for the read.
        {"999999999999.999", true, 3},
        {"1234567890123.456", true, -1},
        {"9999999999999.999", false, -1},
        {"123456789012345", true, 0},
        {"1234567890123456", true, -1},
        {"9007199254740992", true, -1},
        {"9007199254740993", false, -1},
        {"0.000000000000000001", true, -1},
        {"0.0000000000000000001", false, -1},
        {"1234567890123456789", false, -1},
        {"12345678901234567890", false, -1},
        {"99999999999999999999.5", false, -1},
        {"0.00000000000000000000001", false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<PlainDecimal> read = readPlainDecimal(text);
        ASSERT_EQ(read.has_value(), c.read);
        EXPECT_EQ(plainDecimal(text).has_value(), c.read);
        if (!read)
            continue;
        const double expected = std::strtod(c.text, nullptr);
        EXPECT_EQ(read->value, expected);
        EXPECT_EQ(std::signbit(read->value), std::signbit(expected));
        EXPECT_EQ(*plainDecimal(text), read->value);
        EXPECT_EQ(read->fixedDecimals, c.fixedDecimals);
    }
    // Characters outside ASCII that look like digits or points are not ones.
    for (const char16_t *text : {u"1\uFF15", u"\u0661.5", u"1\u00B75", u"1\u2024"})
        EXPECT_FALSE(readPlainDecimal(QStringView(text))) << QString::fromUtf16(text).toStdString();
}

// Every short text over characters that matter to the scan (digits, the
// point, signs, a blank, an exponent, and characters past ASCII that are a
// digit or a point in their low seven bits or their low byte) reads as a
// plain decimal exactly when it is one, to the C library's value and with
// the decimals isFixedText gives.
TEST(NumberText, EveryShortTextReadsAsPlainDecimalExactlyWhenItIsOne)
{
    auto check = [](const std::u16string &text) {
        // A plain decimal: a sign, then digits with at most one point, at
        // least one digit, of at most 19 digits and at most 2^53 whole.
        size_t at = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
        int digits = 0;
        int points = 0;
        bool plain = true;
        unsigned long long whole = 0;
        for (; at < text.size() && plain; ++at) {
            if (text[at] == u'.') {
                plain = ++points == 1;
            } else if (text[at] >= u'0' && text[at] <= u'9') {
                ++digits;
                whole = digits <= 19 ? whole * 10 + unsigned(text[at] - u'0') : whole;
            } else {
                plain = false;
            }
        }
        plain = plain && digits > 0 && digits <= 19 && whole <= (1ull << 53);
        const QStringView view(text.data(), qsizetype(text.size()));
        const std::optional<PlainDecimal> read = readPlainDecimal(view);
        const std::string latin1 = QStringView(view).toString().toStdString();
        ASSERT_EQ(read.has_value(), plain) << latin1;
        if (!read)
            return;
        ASSERT_EQ(read->value, std::strtod(latin1.c_str(), nullptr)) << latin1;
        int fixed = -1;
        for (int d = 0; d <= 15 && fixed < 0; ++d)
            fixed = isFixedText(QString::fromStdString(latin1), d) ? d : -1;
        ASSERT_EQ(read->fixedDecimals, fixed) << latin1;
    };
    auto every = [&](std::u16string_view alphabet, size_t fromLength, size_t toLength) {
        for (size_t length = fromLength; length <= toLength; ++length) {
            std::vector<size_t> pick(length, 0);
            std::u16string text(length, alphabet[0]);
            for (;;) {
                check(text);
                size_t k = 0;
                while (k < length && ++pick[k] == alphabet.size()) {
                    pick[k] = 0;
                    text[k] = alphabet[0];
                    ++k;
                }
                if (k == length)
                    break;
                text[k] = alphabet[pick[k]];
            }
        }
    };
    every(u"05.9-+ e\u00B0\u00FF\u0130\u022E", 0, 5);
    every(u"07.\u0130", 6, 9);
    every(u"5.\u00FF", 6, 9);
    // Every point place in texts of many digits (leading zeros among them).
    QRandomGenerator random(7351);
    for (int n = 0; n < 20000; ++n) {
        const int length = random.bounded(1, 10);
        std::u16string text;
        for (int k = 0; k < length; ++k)
            text += char16_t(u'0' + (random.bounded(3) == 0 ? 0 : random.bounded(10)));
        text.insert(size_t(random.bounded(0, length + 1)), 1, u'.');
        check(text);
    }
}

// Plain decimal texts of every length around the limits of the exact
// quotient (19 digits, 2^53, 22 decimals) read as the C library reads them.
TEST(NumberText, ReadingPlainDecimalsAgreesWithTheCLibraryAtEveryLength)
{
    QRandomGenerator random(20240105);
    for (int n = 0; n < 50000; ++n) {
        const int length = random.bounded(1, 26);
        std::string text = random.bounded(3) == 0 ? "-" : "";
        const int point = random.bounded(0, length + 1);
        for (int k = 0; k < length; ++k) {
            if (k == point && k > 0)
                text += '.';
            // Mostly nines and zeros near the top of the range, else any digit.
            text += char('0' + (random.bounded(4) == 0 ? (random.bounded(2) ? 9 : 0) : random.bounded(10)));
        }
        if (random.bounded(8) == 0)
            text += "e";
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(leadingDouble(QString::fromStdString(text)), expected) << text;
    }
    for (const char *text : {"9007199254740992", "9007199254740993", "9007199254740993.0", "0.9007199254740993",
                             "1234567890123456789", "12345678901234567890", "0.0000000000000000000001",
                             "0.00000000000000000000001", "-0", "-0.0", "5e", "5e+", "1.5E3"}) {
        SCOPED_TRACE(text);
        const double expected = std::strtod(text, nullptr);
        const double actual = leadingDouble(QString::fromLatin1(text));
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(std::signbit(actual), std::signbit(expected));
    }
}

// Values at and next to a half of the last written decimal, where the
// rounding of the scaled value decides the text.
TEST(NumberText, FixedTextNextToHalvesAgreesWithTheCLibrary)
{
    QRandomGenerator random(5150);
    for (int n = 0; n < 100000; ++n) {
        const int digits = random.bounded(0, 13);
        const double units = double(random.bounded(0, 2000000000)) * (random.bounded(2) ? 1 : 1000);
        double value = (units + 0.5) / std::pow(10.0, digits);
        for (int steps = random.bounded(-2, 3); steps != 0; steps += steps > 0 ? -1 : 1)
            value = std::nextafter(value, steps > 0 ? HUGE_VAL : -HUGE_VAL);
        if (random.bounded(2))
            value = -value;
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.*f", digits, value);
        ASSERT_EQ(formatFixed(digits, value), QString::fromLatin1(expected)) << expected << " " << digits;
    }
}

} // namespace

// The transfer amounts a user types: grouping goes, the rest must be digits
// alone of a value from 1 to 2^63 - 1, sent as the digits typed.
TEST(NumberText, ATypedTransferAmountIsDigitsAloneOfAPositive64BitValue)
{
    using K = TypedAmount;
    struct Case
    {
        const char *typed;
        TypedAmount::Kind kind;
        const char *text;
    } const cases[] = {
        {"1,000,000", K::Valid, "1000000"},
        {"  500\t", K::Valid, "500"},
        {"0500", K::Valid, "0500"}, // the zeros typed stay
        {" 0,500 ", K::Valid, "0500"},
        {",1,", K::Valid, "1"},
        {"2147483648", K::Valid, "2147483648"},                   // 2^31 is no limit
        {"9223372036854775807", K::Valid, "9223372036854775807"}, // 2^63 - 1
        {"9,223,372,036,854,775,808", K::TooLarge, ""},           // 2^63
        {"99999999999999999999999", K::TooLarge, ""},
        {"", K::Missing, ""},
        {"   ", K::Missing, ""},
        {"0", K::Missing, ""},
        {"000", K::Missing, ""},
        {"-100", K::Missing, ""},
        {"+100", K::Missing, ""},
        {"100.5", K::Missing, ""},
        {"100.0", K::Missing, ""},
        {"1 000", K::Missing, ""},
        {"1e3", K::Missing, ""},
        {"12\x01"
         "3",
         K::Missing, ""},
        {"\xef\xbc\x91\xef\xbc\x92", K::Missing, ""}, // full-width digits
        {"١٢", K::Missing, ""},                       // other scripts' digits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedAmount amount = typedAmount(QString::fromUtf8(c.typed));
        EXPECT_EQ(amount.kind, c.kind);
        EXPECT_EQ(amount.text, QString::fromLatin1(c.text));
        EXPECT_EQ(amount.value, amount.kind == K::Valid ? QString::fromLatin1(c.text).toLongLong() : 0);
    }
}
