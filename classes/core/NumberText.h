#pragma once
// Reading numbers out of the service's texts, and the few number-to-text and
// rounding helpers every calculation shares.
//
// A text read as a number is read from its start: leading blanks, then an
// optional sign, then the number; reading stops at the first character that
// cannot continue it. An absent text, or one that does not begin with a
// number, reads 0. Integers saturate at the limits of their type instead of
// wrapping.
#include <QString>
#include <QtGlobal>
#include <limits>
#include <optional>
#include "platform/Types.h"

double leadingDouble(const QString &text);
double leadingDouble(const OptionalText &text);
// The value of a text that is a finite decimal and nothing else: the whole
// text is the number leadingDouble reads (an optional sign, digits with at
// most one point among them, an optional exponent), with no blank, and its
// value lies within what a double holds; leadingDouble gives that value.
// Nothing for any other text: absent, empty, "NaN", "inf", hex, "1.2.3",
// or a value past the double's range (1e999, 1e-999).
std::optional<double> finiteDecimal(QStringView text);
inline std::optional<double> finiteDecimal(const QString &text)
{
    return finiteDecimal(QStringView(text));
}
std::optional<double> finiteDecimal(const OptionalText &text);
// The value of a plain decimal: an optional sign, then digits with at most
// one point among them and nothing else (no blanks, no exponent), of at most
// 2^53 as a whole number with at most 22 decimals, read in one pass; it is
// the correctly rounded value every reader here gives. Nothing for any other
// text, which the caller reads the general way.
std::optional<double> plainDecimal(QStringView text);
// The same reading of a plain decimal, with the decimals d for which
// isFixedText(text, d) holds (-1 for none) found in the same pass: one
// scan serves both.
struct PlainDecimal
{
    double value = 0;
    int fixedDecimals = -1;
};
std::optional<PlainDecimal> readPlainDecimal(QStringView text);
// A money amount the user typed for a transfer: every "," removed and the
// white space around it trimmed, what is left must be the digits 0 to 9
// alone (no sign, no point, no other character) of a value from 1 to the
// largest 64-bit integer. `text` is what is left, the digits as typed
// (leading zeros kept): the text a request carries.
struct TypedAmount
{
    enum Kind { Valid, Missing, TooLarge };
    // Missing: empty, zero, or not digits alone; TooLarge: digits alone of a
    // value past the 64-bit range.
    Kind kind = Missing;
    qint64 value = 0;
    QString text;
};
TypedAmount typedAmount(const QString &typed);
qint64 leadingInt64(const QString &text);
qint64 leadingInt64(const OptionalText &text);
// leadingInt of any text (leadingInt reads a single digit itself).
int leadingIntOfAnyText(const QString &text);
inline int leadingInt(const QString &text)
{
    // One digit, as a pair's decimals are (read several times a rate).
    if (text.size() == 1) {
        const unsigned digit = unsigned(text.constData()[0].unicode()) - u'0';
        if (digit < 10)
            return int(digit);
    }
    return leadingIntOfAnyText(text);
}
inline int leadingInt(const OptionalText &text)
{
    return text ? leadingInt(*text) : 0;
}

// Fixed-point text with exactly `digits` decimals, rounded to nearest ("%.*f").
// A negative digit count writes no decimals.
QString formatFixed(int digits, double value);
// The same text written into a buffer of the given size: its length, or -1
// when the value is not finite, the digit count is not 0 to 40, or the text
// does not fit (formatFixed then writes it through the formatter).
qsizetype writeFixed(char *buffer, qsizetype size, int digits, double value);
// True when the text is surely formatFixed(digits, leadingDouble(text)): a
// plain decimal ("-" optional, no leading zero, exactly `digits` decimals)
// of at most 15 digits, which a double carries there and back unchanged.
bool isFixedText(const QString &text, int digits);

// Yen truncation: moves the value 1e-8 away from zero, then cuts toward zero,
// so a product that lands just below a whole number still counts as it.
// NaN gives 0; values beyond the 64-bit range saturate.
qint64 truncYen(double value);

// Cuts toward zero and saturates at the 64-bit limits (NaN gives 0).
qint64 saturatingTrunc(double value);

// The sum, held at the 64-bit limits instead of overflowing.
inline qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// The rate text with exactly that many decimals: shorter fractions are
// padded with zeros (a "." added when there is none), longer ones are cut
// (no rounding); no digits text leaves the rate as it is. With 0 decimals
// the cut also drops the ".". A negative digit count counts as 0. The
// service client's price list and the push dispatch both cut rates so
// (CommonUtils::makeRate).
OptionalText makeRate(const OptionalText &rate, const OptionalText &effectiveDigit);
// The same cut made on the rate itself, with the decimals already read
// (max(0, leadingInt(effectiveDigit))): a rate that has that many decimals
// stays as it is, its text shared as before.
void makeRateInPlace(OptionalText &rate, qsizetype digits);
