#include "core/NumberText.h"
#include "core/PlainDecimalScan.h"
#include "platform/Format.h"
#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <iterator>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
} // namespace

std::optional<double> plainDecimal(QStringView text)
{
    if (const std::optional<PlainDecimal> read = numbertext::scanPlainDecimal(text))
        return read->value;
    return std::nullopt;
}

std::optional<PlainDecimal> readPlainDecimal(QStringView text)
{
    return numbertext::scanPlainDecimal(text);
}

namespace {

// The number at the start of the characters (no blanks skipped) as
// leadingDouble reads it: an optional sign, digits with at most one point
// among them, then an exponent when at least one digit follows its "e".
// length: the characters it takes (0 when they begin with no number, the
// value then 0). outOfRange: its value lies past what a double holds
// (either way), the value then the infinity of its sign.
struct LeadingNumber
{
    double value = 0;
    qsizetype length = 0;
    bool outOfRange = false;
};

LeadingNumber readLeadingNumber(const QChar *const chars, const qsizetype size)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (chars[i] == u'+' || chars[i] == u'-')) {
        negative = chars[i] == u'-';
        ++i;
    }
    // The digits as one whole number while it fits (at most 19 digits).
    quint64 mantissa = 0;
    qsizetype digits = 0;
    qsizetype fractionDigits = 0;
    while (i < size && isDigit(chars[i])) {
        if (digits < 19)
            mantissa = mantissa * 10 + (chars[i].unicode() - u'0');
        ++i;
        ++digits;
    }
    if (i < size && chars[i] == u'.') {
        ++i;
        while (i < size && isDigit(chars[i])) {
            if (digits < 19)
                mantissa = mantissa * 10 + (chars[i].unicode() - u'0');
            ++i;
            ++digits;
            ++fractionDigits;
        }
    }
    if (digits == 0)
        return {};
    // An exponent counts only when at least one digit follows it.
    bool exponent = false;
    if (i < size && (chars[i] == u'e' || chars[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < size && (chars[j] == u'+' || chars[j] == u'-'))
            ++j;
        if (j < size && isDigit(chars[j])) {
            while (j < size && isDigit(chars[j]))
                ++j;
            i = j;
            exponent = true;
        }
    }
    // A whole number of at most 2^53 over a power of ten up to 10^22: both
    // are exact doubles, so their quotient is the correctly rounded value of
    // the text, as the readers below give it.
    if (!exponent && digits <= 19 && mantissa <= (quint64(1) << 53) && fractionDigits <= 22) {
        const double value = double(mantissa) / kPowersOfTen[fractionDigits];
        return {negative ? -value : value, i};
    }
    // The number read in the C locale whatever the process locale is; both
    // readers below round correctly, so they give the same value.
    if (i < 64) {
        char latin[64];
        qsizetype n = 0;
        for (qsizetype k = 0; k < i; ++k) {
            if (k == 0 && chars[k] == u'+')
                continue; // from_chars takes no plus sign
            latin[n++] = char(chars[k].unicode());
        }
        if (n > 0 && latin[n - 1] == '.')
            --n;
        double value = 0;
        const auto [end, error] = std::from_chars(latin, latin + n, value);
        if (error == std::errc() && end == latin + n)
            return {value, i};
    }
    QByteArray number = QStringView(chars, i).toLatin1();
    if (number.endsWith('.'))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return {value, i};
    // Out of range: the sign of the text decides the direction.
    return {negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity(), i, true};
}

} // namespace

double leadingDouble(const QString &text)
{
    // A price as the service writes one is read in one pass; it gives what
    // the reading below gives.
    if (const std::optional<double> plain = plainDecimal(text))
        return *plain;
    // (On the characters themselves: this runs for every price of every rate.)
    const QChar *const chars = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    while (start < size && isBlank(chars[start]))
        ++start;
    return readLeadingNumber(chars + start, size - start).value;
}

std::optional<double> finiteDecimal(QStringView text)
{
    if (const std::optional<PlainDecimal> plain = numbertext::scanPlainDecimal(text))
        return plain->value;
    // (No blank is skipped: a text that begins with one takes no number.)
    const LeadingNumber number = readLeadingNumber(text.data(), text.size());
    if (number.length == 0 || number.length != text.size() || number.outOfRange)
        return std::nullopt;
    return number.value;
}

std::optional<double> finiteDecimal(const OptionalText &text)
{
    return text ? finiteDecimal(QStringView(*text)) : std::nullopt;
}

double leadingDouble(const OptionalText &text)
{
    return text ? leadingDouble(*text) : 0.0;
}

TypedAmount typedAmount(const QString &typed)
{
    QString digits = typed;
    digits.remove(u',');
    digits = digits.trimmed();
    TypedAmount amount;
    if (digits.isEmpty())
        return amount;
    qint64 value = 0;
    bool tooLarge = false;
    for (const QChar c : std::as_const(digits)) {
        if (c < u'0' || c > u'9')
            return amount;
        const int digit = c.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            tooLarge = true;
        else if (!tooLarge)
            value = value * 10 + digit;
    }
    if (tooLarge) {
        amount.kind = TypedAmount::TooLarge;
        return amount;
    }
    if (value == 0)
        return amount;
    amount.kind = TypedAmount::Valid;
    amount.value = value;
    amount.text = digits;
    return amount;
}

qint64 leadingInt64(const QString &text)
{
    const QChar *const chars = text.constData();
    const qsizetype size = text.size();
    // One digit, as a pair's decimals are (read at every rate).
    if (size == 1 && isDigit(chars[0]))
        return chars[0].unicode() - u'0';
    qsizetype i = 0;
    while (i < size && isBlank(chars[i]))
        ++i;
    bool negative = false;
    if (i < size && (chars[i] == u'+' || chars[i] == u'-')) {
        negative = chars[i] == u'-';
        ++i;
    }
    // Accumulate toward the negative side, whose range is one larger.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    bool saturated = false;
    while (i < size && isDigit(chars[i])) {
        const int digit = chars[i].unicode() - u'0';
        if (!saturated) {
            if (value < (lowest + digit) / 10)
                saturated = true;
            else
                value = value * 10 - digit;
        }
        ++i;
    }
    if (saturated)
        return negative ? lowest : std::numeric_limits<qint64>::max();
    if (negative)
        return value;
    return value == lowest ? std::numeric_limits<qint64>::max() : -value;
}

qint64 leadingInt64(const OptionalText &text)
{
    return text ? leadingInt64(*text) : 0;
}

int leadingIntOfAnyText(const QString &text)
{
    const qint64 v = leadingInt64(text);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(v);
}

qsizetype writeFixed(char *buffer, qsizetype size, int digits, double value)
{
    if (!std::isfinite(value) || digits < 0 || digits > 40)
        return -1;
    // Few decimals of a value well inside 2^40 units: the value times the
    // power of ten is off the exact product by less than the margin, so
    // where it is not that close to a half unit it rounds as the exact
    // product does.
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (digits < int(std::size(powers)) && size >= 64) {
        const double scaled = std::fabs(value) * powers[digits];
        if (scaled < 0x1p40) {
            const double below = std::floor(scaled);
            const double part = scaled - below;
            const double margin = std::max(1.0, scaled) * 0x1p-48;
            if (std::fabs(part - 0.5) > margin) {
                const quint64 units = quint64(below) + (part > 0.5 ? 1 : 0);
                char figures[24];
                const auto written = std::to_chars(figures, figures + sizeof figures, units);
                int count = int(written.ptr - figures);
                qsizetype length = 0;
                if (std::signbit(value))
                    buffer[length++] = '-';
                // At least one whole digit: leading zeros below one.
                const int whole = count > digits ? count - digits : 1;
                const int zeros = count > digits ? 0 : digits + 1 - count;
                int at = 0;
                for (int i = 0; i < whole; ++i)
                    buffer[length++] = i < zeros ? '0' : figures[at++];
                if (digits > 0) {
                    buffer[length++] = '.';
                    for (int i = whole; i < whole + digits; ++i)
                        buffer[length++] = i < zeros ? '0' : figures[at++];
                }
                return length;
            }
        }
    }
    const auto [end, error] = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, digits);
    return error == std::errc() ? end - buffer : -1;
}

bool isFixedText(const QString &text, int digits)
{
    if (digits < 0 || digits > 15)
        return false;
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    if (p != end && *p == u'-')
        ++p;
    const QChar *const whole = p;
    while (p != end && p->unicode() >= u'0' && p->unicode() <= u'9')
        ++p;
    const qsizetype wholeDigits = p - whole;
    if (wholeDigits == 0 || (wholeDigits > 1 && *whole == u'0'))
        return false;
    if (digits == 0)
        return p == end && wholeDigits <= 15;
    if (p == end || *p != u'.')
        return false;
    ++p;
    if (end - p != digits || wholeDigits + digits > 15)
        return false;
    for (; p != end; ++p) {
        if (p->unicode() < u'0' || p->unicode() > u'9')
            return false;
    }
    return true;
}

QString formatFixed(int digits, double value)
{
    // "%.*f" without going through the formatter: to_chars writes the same
    // correctly rounded digits as printf in the C locale.
    char buffer[400];
    const qsizetype length = writeFixed(buffer, sizeof buffer, digits, value);
    if (length >= 0)
        return QString::fromLatin1(buffer, length);
    return platform::format(QStringLiteral("%.*f"), digits < 0 ? 0 : digits, value);
}

qint64 saturatingTrunc(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(value));
}

qint64 truncYen(double value)
{
    return saturatingTrunc(value >= 0 ? value + 1e-8 : value - 1e-8);
}

OptionalText makeRate(const OptionalText &rate, const OptionalText &effectiveDigit)
{
    if (!rate || !effectiveDigit)
        return rate;
    OptionalText text = rate;
    makeRateInPlace(text, qMax(0, leadingInt(effectiveDigit)));
    return text;
}

void makeRateInPlace(OptionalText &rate, qsizetype digits)
{
    if (!rate)
        return;
    const QChar *chars = rate->constData();
    const qsizetype size = rate->size();
    qsizetype dot = 0;
    while (dot < size && chars[dot] != u'.')
        ++dot;
    const qsizetype fraction = dot == size ? 0 : size - dot - 1;
    if (fraction == digits)
        return;
    QString &text = *rate;
    if (fraction < digits) {
        if (dot == size)
            text.append(u'.');
        text.append(QString(digits - fraction, u'0'));
        return;
    }
    text.chop(fraction - digits);
    if (digits == 0)
        text.chop(1); // the "." itself
}
