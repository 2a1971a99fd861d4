// The char-buffer number texts of the calculation against the QString-based
// forms they replaced, on seeded random tables.
#include <gtest/gtest.h>
#include <QLocale>
#include <QRandomGenerator>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include "core/NumberText.h"
#include "calculation/CalculationSupport.h"

namespace {

// The former floorDecimal, kept as the reference.
QString referenceFloorDecimal(double value, int maxFraction, int minFraction)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    maxFraction = std::max(0, maxFraction);
    minFraction = std::clamp(minFraction, 0, maxFraction);
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    QString whole = text;
    QString fraction;
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) {
        whole = text.left(dot);
        fraction = text.mid(dot + 1);
    }
    bool cutSomething = false;
    if (fraction.size() > maxFraction) {
        for (qsizetype i = maxFraction; i < fraction.size(); ++i)
            cutSomething = cutSomething || fraction.at(i) != u'0';
        fraction.truncate(maxFraction);
    }
    if (negative && cutSomething) {
        QString digits = whole + fraction;
        qsizetype i = digits.size() - 1;
        while (i >= 0) {
            if (digits.at(i) == u'9') {
                digits[i] = u'0';
                --i;
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(u'1');
        whole = digits.left(digits.size() - fraction.size());
        fraction = digits.right(fraction.size());
    }
    while (fraction.size() > minFraction && fraction.endsWith(u'0'))
        fraction.chop(1);
    while (fraction.size() < minFraction)
        fraction.append(u'0');
    QString result = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        result += u'.' + fraction;
    bool zero = true;
    for (const QChar c : result)
        zero = zero && (c == u'0' || c == u'.');
    if (negative && !zero)
        result.prepend(u'-');
    return result;
}

// A value of one of the shapes the figures take, or an awkward one.
double randomValue(QRandomGenerator &random)
{
    const double sign = random.bounded(2) ? -1.0 : 1.0;
    switch (random.bounded(10)) {
    case 0: // a price or a ratio with a few decimals
        return sign * double(random.bounded(10000000)) / std::pow(10.0, random.bounded(8));
    case 1: // runs of nines that carry when cut
        return sign * (std::pow(10.0, random.bounded(6)) - std::pow(10.0, -int(random.bounded(1, 12))));
    case 2: // below the last kept decimal: cuts to zero (or to minus one unit)
        return sign * std::pow(10.0, -int(random.bounded(3, 20))) * random.bounded(1, 10);
    case 3: // huge
        return sign * std::pow(10.0, random.bounded(15, 309)) * (1 + random.generateDouble());
    case 4: // tiny, down to the denormals
        return sign * std::pow(10.0, -int(random.bounded(20, 308))) * (1 + random.generateDouble());
    case 5: { // any finite bit pattern
        double v;
        do {
            const quint64 bits = random.generate64();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        return v;
    }
    case 6: // whole numbers and halves
        return sign * double(random.bounded(1000000)) / 2;
    case 7: // a quotient, as leverages and averages are made
        return sign * double(random.bounded(1, 100000000)) / double(random.bounded(1, 100000));
    case 8: { // a few units of the last place away from a short decimal
        double v = sign * double(random.bounded(100000000)) / std::pow(10.0, random.bounded(9));
        for (int steps = random.bounded(-3, 4); steps != 0; steps += steps > 0 ? -1 : 1)
            v = std::nextafter(v, steps > 0 ? HUGE_VAL : -HUGE_VAL);
        return v;
    }
    default: // zero of either sign, and the smallest values
        switch (random.bounded(4)) {
        case 0:
            return 0.0;
        case 1:
            return -0.0;
        case 2:
            return sign * std::numeric_limits<double>::denorm_min();
        default:
            return sign * std::numeric_limits<double>::max();
        }
    }
}

TEST(NumberTextEquivalence, FloorDecimalWritesWhatTheFormerTextFormWrote)
{
    QRandomGenerator random(20240105);
    int failures = 0;
    for (int n = 0; n < 300000 && failures < 10; ++n) {
        const double value = randomValue(random);
        const int maxFraction = int(random.bounded(-2, 14));
        const int minFraction = int(random.bounded(-2, 16));
        const QString expected = referenceFloorDecimal(value, maxFraction, minFraction);
        const QString actual = calc::floorDecimal(value, maxFraction, minFraction);
        if (actual != expected) {
            ++failures;
            ADD_FAILURE() << "value " << QByteArray::number(value, 'g', 17).constData() << " max " << maxFraction
                          << " min " << minFraction << ": " << actual.toStdString() << " != " << expected.toStdString();
        }
    }
    // Fixed corners: carries through every digit, cuts to zero, no finite value.
    const struct
    {
        double value;
        int maxFraction;
        int minFraction;
    } corners[] = {{-9.999, 2, 0},
                   {-99.9999, 0, 0},
                   {-0.001, 2, 2},
                   {0.001, 2, 2},
                   {-0.0, 3, 3},
                   {-1e-300, 5, 0},
                   {1e300, 2, 2},
                   {-1.5, 0, 0},
                   {123.456, 2, 5},
                   {-123.456, 40, 40},
                   {std::numeric_limits<double>::quiet_NaN(), 2, 2},
                   {-std::numeric_limits<double>::infinity(), 2, 2},
                   {-5e-324, 330, 330},
                   {1.0 / 3, 600, 600}};
    for (const auto &c : corners)
        EXPECT_EQ(calc::floorDecimal(c.value, c.maxFraction, c.minFraction),
                  referenceFloorDecimal(c.value, c.maxFraction, c.minFraction))
            << c.value << " " << c.maxFraction << " " << c.minFraction;
}

// A text taken for the fixed text of its own value must be it; plain
// decimals of a few digits must be taken.
TEST(NumberTextEquivalence, FixedTextsAreKnownBySight)
{
    QRandomGenerator random(424242);
    const char alphabet[] = "0123456789.-+e ";
    int taken = 0;
    for (int n = 0; n < 200000; ++n) {
        QString text;
        const int length = 1 + int(random.bounded(18));
        const bool plain = random.bounded(2) == 0;
        for (int i = 0; i < length; ++i)
            text += QLatin1Char(plain ? (i == length / 2 ? '.' : char('0' + random.bounded(10)))
                                      : alphabet[random.bounded(int(sizeof alphabet) - 1)]);
        if (plain && random.bounded(4) == 0)
            text.prepend(u'-');
        for (int digits = 0; digits <= 6; ++digits) {
            if (!isFixedText(text, digits))
                continue;
            ++taken;
            ASSERT_EQ(formatFixed(digits, leadingDouble(text)), text) << digits;
        }
    }
    EXPECT_GT(taken, 10000);
    for (const char *t : {"150.123", "-0.500", "1.10150", "0.000", "999999999999.999"})
        EXPECT_TRUE(isFixedText(QString::fromLatin1(t), int(std::strlen(t) - std::strcspn(t, ".") - 1))) << t;
    for (const char *t : {"150.12", "0150.123", "+150.123", "150.1234", "1e3", "", "-", ".500", "9999999999999.999"})
        EXPECT_FALSE(isFixedText(QString::fromLatin1(t), 3)) << t;
}

// The price read in one pass gives leadingDouble's value bit for bit, and
// the one count of decimals that isFixedText takes the text at (-1: none).
TEST(NumberTextEquivalence, PriceReadInOnePassIsLeadingDoubleAndIsFixedText)
{
    auto check = [](const QString &text) {
        const calc::NumberAndDecimals read = calc::leadingDoubleAndFixedDecimals(text);
        const double value = leadingDouble(text);
        ASSERT_EQ(std::bit_cast<quint64>(read.value), std::bit_cast<quint64>(value)) << qPrintable(text);
        for (int digits = 0; digits <= 24; ++digits)
            ASSERT_EQ(read.fixedDecimals == digits, isFixedText(text, digits)) << qPrintable(text) << " " << digits;
    };
    // Signs, points and stray characters; leading zeros; digit counts about
    // the limits (15 for a fixed text, 2^53 and 19 digits for the plain read).
    for (const char *t :
         {"", "-", "+", ".", "5.", ".5", "-.5", "-0", "+5", "+5.000", "1.2.3", "--1", " 5", "5 ", "1e3"})
        check(QString::fromLatin1(t));
    for (const char *t : {"0", "0.1", "00.1", "-0.000", "150.123", "0150.123", "-0150.123"})
        check(QString::fromLatin1(t));
    for (const char *t : {"12345678901234.5", "123456789012345.6", "999999999999999", "9999999999999999",
                          "9007199254740992", "9007199254740993", "900719925474099.3", "1234567890123456789"})
        check(QString::fromLatin1(t));
    for (const char *t :
         {"12345678901234567890", "99999999999999999999.5", "0.0000000000000000000001", "0.00000000000000000000001"})
        check(QString::fromLatin1(t));
    check(QString());
    QRandomGenerator random(515151);
    const char alphabet[] = "0123456789.-+e ";
    for (int n = 0; n < 100000; ++n) {
        QString text;
        const int length = 1 + int(random.bounded(24));
        const bool plain = random.bounded(2) == 0;
        for (int i = 0; i < length; ++i)
            text += QLatin1Char(plain ? (i == length / 3 ? '.' : char('0' + random.bounded(10)))
                                      : alphabet[random.bounded(int(sizeof alphabet) - 1)]);
        if (plain && random.bounded(4) == 0)
            text.prepend(random.bounded(2) == 0 ? u'-' : u'+');
        check(text);
    }
}

// The word-wise read of the usual price takes exactly the texts it is made
// for, each as the plain scan reads it, and leaves every other text of its
// lengths to the scan: characters next to the digits and the point in the
// character table, and ones that differ from them only in the high bits of
// a 16-bit character (a lane test that let a carry or the top bit through
// would take them).
TEST(NumberTextEquivalence, UsualPriceReadIsThePlainScanWhereItReads)
{
    auto check = [](const QString &text) {
        const std::optional<PlainDecimal> quick = calc::readUsualPrice(text);
        if (!quick)
            return false;
        const std::optional<PlainDecimal> scan = numbertext::scanPlainDecimal(text);
        EXPECT_TRUE(scan) << qPrintable(text);
        if (!scan)
            return true;
        EXPECT_EQ(std::bit_cast<quint64>(quick->value), std::bit_cast<quint64>(scan->value)) << qPrintable(text);
        EXPECT_EQ(quick->fixedDecimals, scan->fixedDecimals) << qPrintable(text);
        EXPECT_GE(quick->fixedDecimals, 1) << qPrintable(text);
        return true;
    };
    for (const char *t :
         {"150.123", "1.10150", "0.12345", "9.9999", "99999.99", "1.000000", "12345.6", "0.0000", "1.234567", "100.00"})
        EXPECT_TRUE(check(QString::fromLatin1(t))) << t;
    // Other lengths, no point or two, a point first or last, a leading zero
    // before a second whole digit, signs and stray characters.
    for (const char *t : {"1.23", "1.2345678", "12345678", "1234.5.6", ".12345", "12345.", "012.345", "00.1234",
                          "-150.123", "+150.123", "150,123", "150.12e", " 150.123", "150.123 ", "150/123", "150:123"})
        EXPECT_FALSE(check(QString::fromLatin1(t))) << t;
    for (char16_t odd : {u'\u802e', u'\u8030', u'\u0130', u'\u3039', u'\uff10', u'\u012e', u'\u0660', u'\u0000'}) {
        for (qsizetype at = 0; at < 7; ++at) {
            QString text = QStringLiteral("150.123");
            text[at] = QChar(odd);
            EXPECT_FALSE(check(text)) << at << " " << unsigned(odd);
        }
    }
    QRandomGenerator random(606060);
    const char16_t alphabet[] = u"0123456789..../:-+ \u8030\u002e\u0130";
    int taken = 0;
    for (int n = 0; n < 200000; ++n) {
        QString text;
        const int length = 4 + int(random.bounded(6));
        for (int i = 0; i < length; ++i) {
            const bool digit = random.bounded(3) != 0;
            text += QChar(digit ? char16_t(u'0' + random.bounded(10))
                                : alphabet[random.bounded(int(std::size(alphabet)) - 1)]);
        }
        if (check(text))
            ++taken;
        // Every text the scan takes as a fixed text of these lengths the
        // quick read must take too (else the usual price went the slow way).
        const std::optional<PlainDecimal> scan = numbertext::scanPlainDecimal(text);
        if (scan && scan->fixedDecimals > 0 && length >= 5 && length <= 8 && text.count(u'.') == 1
            && text.front() != u'-') {
            EXPECT_TRUE(calc::readUsualPrice(text)) << qPrintable(text);
        }
    }
    EXPECT_GT(taken, 10000);
}

// The calculation's whole-number cuts against the library's, bit for bit.
TEST(NumberTextEquivalence, RoundAndTruncAreTheLibrarys)
{
    QRandomGenerator random(77);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.5,
                                  -1.5,
                                  2.5,
                                  0.49999999999999994,
                                  -0.49999999999999994,
                                  4503599627370495.5,
                                  -4503599627370495.5,
                                  4503599627370496.0,
                                  1e300,
                                  -1e300,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min()};
    for (int n = 0; n < 200000; ++n) {
        const double scale = std::pow(10.0, double(random.bounded(-3, 17)));
        values.push_back((random.generateDouble() * 2 - 1) * scale);
        values.push_back(std::round(values.back()) + (random.bounded(3) - 1) * 0.5);
    }
    auto bits = [](double v) { return std::bit_cast<quint64>(v); };
    for (const double v : values) {
        ASSERT_EQ(bits(calc::truncValue(v)), bits(std::trunc(v))) << v;
        ASSERT_EQ(bits(calc::roundValue(v)), bits(std::round(v))) << v;
    }
}

} // namespace
