/*
 * Decodes text from the server, reads and writes dates, and writes numbers with grouped thousands.
 * Date formatters obtained by reference from DateFormaterProvider are locked while they read or
 * write, whereas enUSDateFormatter returns a separate one for each call, which needs no lock. For
 * decimals, formatDecimal rounds on the digits of the text from shortestFixed, with
 * incrementDigits carrying and groupThousands adding the commas.
 */
#include "core/Utils.h"

#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include "core/DateFormaterProvider.h"
#include "core/NumberText.h"
#include "platform/Format.h"


namespace {

const QString kDateTimeFormat = QStringLiteral("yy/MM/dd HH:mm:ss");

QString withoutDots(const QString &text)
{
    QString copy = text;
    copy.remove(u'.');
    return copy;
}

// Strict UTF-8: any malformed sequence makes the whole text unreadable.
std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call. The conversion to QString does the decoding, so hasError() has to be asked after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

OptionalDate readWith(DateFormatter &formatter, const QString &text)
{
    platform::Locker l(formatter.lock());
    return formatter.dateFromString(text);
}

// Adds one to a text of decimal digits ("199" -> "200", "99" -> "100").
QString incrementDigits(QString digits)
{
    int i = digits.size() - 1;
    while (i >= 0) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
    }
    return QStringLiteral("1") + digits;
}

QString groupThousands(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three:
        // 1234567 gets one before 2 and one before 5.
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits.at(i);
    }
    return out;
}

// Shortest decimal form of |value| that reads back as the same double, in
// plain (not exponent) notation.
QString shortestFixed(double magnitude)
{
    // Fixed notation of a double needs up to about 330 characters here (a tiny value has more than
    // 300 zeros after the point), so 400 are enough.
    char buffer[400];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
    if (res.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, int(res.ptr - buffer));
}

// value written with `minDigits`..`maxDigits` decimals, halves to even.
QString formatDecimal(double value, int minDigits, int maxDigits)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-\u221E") : QStringLiteral("\u221E");

    const bool negative = std::signbit(value);
    const QString plain = shortestFixed(std::fabs(value));
    const qsizetype dot = plain.indexOf(u'.');
    QString intPart = dot < 0 ? plain : plain.left(dot);
    QString fracPart = dot < 0 ? QString() : plain.mid(dot + 1);

    if (fracPart.size() > maxDigits) {
        // Rounding looks at the decimal digits, not the binary value: 2.675 to two decimals counts
        // as a tie and gives 2.68, though the stored double lies slightly below it.
        const QString rest = fracPart.mid(maxDigits);
        fracPart.truncate(maxDigits);
        bool up = false;
        if (rest.at(0) > u'5') {
            up = true;
        } else if (rest.at(0) == u'5') {
            bool beyond = false;
            for (int i = 1; i < rest.size(); ++i)
                beyond = beyond || rest.at(i) != u'0';
            // On an exact tie the last kept digit decides: 2.5 without decimals stays 2, 3.5
            // becomes 4.
            const QChar last = fracPart.isEmpty() ? intPart.back() : fracPart.back();
            up = beyond || ((last.unicode() - u'0') % 2 == 1);
        }
        if (up) {
            // Whole and fraction digits are joined so that a carry can cross the point. 999.9996
            // to three decimals: 999999 becomes 1000000, cut from the right into 1000 and 000.
            const QString joined = incrementDigits(intPart + fracPart);
            intPart = joined.left(joined.size() - fracPart.size());
            fracPart = joined.right(fracPart.size());
        }
    }
    while (fracPart.size() > minDigits && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    while (fracPart.size() < minDigits)
        fracPart += u'0';

    // Tested on the rounded digits rather than on value, so -0.0004 with three decimals counts as
    // zero.
    bool isZero = true;
    for (QChar c : intPart + fracPart)
        isZero = isZero && c == u'0';

    QString out = groupThousands(intPart);
    if (!fracPart.isEmpty())
        out += u'.' + fracPart;
    // A value that rounds to zero is written without a sign.
    if (negative && !isZero)
        out.prepend(u'-');
    return out;
}

} // namespace

QString methodTag(const QString &className, const QString &methodName)
{
    return platform::format(QStringLiteral("%@\\%@"), className, methodName);
}

OptionalText stringFromUTF8Data(const std::optional<QByteArray> &bytes)
{
    // Missing or empty bytes give the empty text; nothing is returned only for malformed UTF-8.
    if (!bytes || bytes->isEmpty())
        return QString();
    QByteArray head = *bytes;
    // The cut at the first zero byte comes before decoding, so bytes behind it cannot make the
    // text unreadable.
    const qsizetype zero = head.indexOf('\0');
    if (zero >= 0)
        head.truncate(zero);
    return strictUtf8(head);
}

OptionalText decodeServerMessage(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    // Bytes are gathered for the whole text before decoding, since one character may span several
    // escapes: %C3%A9 is a single é.
    QByteArray bytes;
    const QString &in = *text;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in.at(i);
        if (c != u'%') {
            // Keep the character as it is (surrogate pairs stay whole).
            qsizetype len = 1;
            if (c.isHighSurrogate() && i + 1 < in.size() && in.at(i + 1).isLowSurrogate())
                len = 2;
            bytes += in.mid(i, len).toUtf8();
            i += len - 1;
            continue;
        }
        // An escape needs two more characters; a cut-off one such as %4 at the end, or one with a
        // non-hex digit, makes the whole message unreadable.
        const int hi = i + 2 < in.size() ? hexValue(in.at(i + 1)) : -1;
        const int lo = i + 2 < in.size() ? hexValue(in.at(i + 2)) : -1;
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const int value = hi * 16 + lo;
        bytes += char(value);
        i += 2;
    }
    std::optional<QString> decoded = strictUtf8(bytes);
    if (!decoded)
        return std::nullopt;
    decoded->replace(u'+', u' ');
    return decoded;
}

// ---- Dates ----

OptionalDate dateFromServerText(const OptionalText &text)
{
    return dateFromServerText(text, QTimeZone());
}

OptionalDate dateFromServerText(const OptionalText &text, const QTimeZone &zone)
{
    if (!text)
        return std::nullopt;
    const QString digits = withoutDots(*text);
    DateFormatter *formatter = nullptr;
    // The number of digits picks the pattern: 2024.03.05 becomes 20240305, eight digits, a date
    // alone; 12 adds hours and minutes, 14 seconds too.
    switch (digits.size()) {
    case 8:
        formatter = &DateFormaterProvider::dateFormaterWithyyyyMMddFormat();
        break;
    case 12:
        formatter = &DateFormaterProvider::dateFormaterWithyyyyMMddHHmmFormat();
        break;
    case 14:
        formatter = &DateFormaterProvider::dateFormaterWithyyyyMMddHHmmssFormat();
        break;
    default:
        return std::nullopt;
    }
    // An invalid zone, as passed by the one-argument overload, means that the formatter's own zone
    // applies.
    if (!zone.isValid())
        return readWith(*formatter, digits);
    DateFormatter inZone(*formatter);
    inZone.setTimeZone(zone);
    return inZone.dateFromString(digits);
}

QString dateTextWithFormat(const OptionalDate &date, const QString &format)
{
    if (!date)
        return QString();
    if (format == kDateTimeFormat) {
        DateFormatter &f = DateFormaterProvider::dateFormaterWithDateTimeFormat();
        platform::Locker l(f.lock());
        return f.stringFromDate(*date);
    }
    return formatDateWithCustomFormatter(*date, format);
}

OptionalDate dateFromTextWithFormat(const QString &text, const QString &format)
{
    DateFormatter &f = DateFormaterProvider::dateFormaterWithCustomFormat();
    platform::Locker l(f.lock());
    // The pattern stays on the shared formatter, so setting it and reading the date must happen
    // under one lock; otherwise another thread could change the pattern in between.
    f.setDateFormat(format);
    return f.dateFromString(text);
}

QString formatDateWithCustomFormatter(const QDateTime &date, const QString &format)
{
    DateFormatter &f = DateFormaterProvider::dateFormaterWithCustomFormat();
    platform::Locker l(f.lock());
    f.setDateFormat(format);
    return f.stringFromDate(date);
}

OptionalText serverDateDisplayText(const OptionalText &text, const OptionalText &format)
{
    if (!text)
        return std::nullopt;
    const OptionalDate date = dateFromServerText(withoutDots(*text));
    // No text gives nothing, but a text that cannot be read as a date gives the empty text.
    if (!date)
        return QString();
    return dateTextWithFormat(date, format.value_or(kDateTimeFormat));
}

OptionalText compactTimestampText(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    const QString d = withoutDots(*text);
    if (d.size() < 14)
        return std::nullopt;
    // Positions are copied without checking for a real date: 2024.03.05.14.07.09 gives 24/03/05
    // 14:07:09, and characters after the fourteenth are dropped.
    return platform::format(QStringLiteral("%@/%@/%@ %@:%@:%@"), d.mid(2, 2), d.mid(4, 2), d.mid(6, 2),
                            d.mid(8, 2), d.mid(10, 2), d.mid(12, 2));
}

OptionalDate dateFromDottedText(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    return dateFromServerText(withoutDots(*text));
}

OptionalDate dateFromDottedTickText(const OptionalText &text)
{
    return dateFromDottedText(text);
}

DateFormatter enUSDateFormatter(const OptionalText &format)
{
    DateFormatter formatter;
    formatter.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    if (format && !format->isEmpty())
        formatter.setDateFormat(*format);
    return formatter;
}

QString dateTextEnUS(const OptionalDate &date, const QString &format)
{
    if (!date || !date->isValid())
        return QString();
    return enUSDateFormatter(format).stringFromDate(*date);
}

OptionalText convertDateText(const OptionalText &text, const QString &fromFormat, const QString &toFormat)
{
    if (!text)
        return std::nullopt;
    const OptionalDate date = enUSDateFormatter(fromFormat).dateFromString(*text);
    if (!date)
        return std::nullopt;
    return enUSDateFormatter(toFormat).stringFromDate(*date);
}

// ---- Numbers ----

QString decimalText(const OptionalText &numberText, const OptionalText &fractionDigits)
{
    const double value = numberText ? leadingDouble(*numberText) : 0.0;
    if (fractionDigits) {
        // The formatter takes no negative count and writes at most a few hundred decimals.
        const int digits = qBound(0, leadingInt(*fractionDigits), 340);
        return formatDecimal(value, digits, digits);
    }
    // Without a digit count up to three decimals appear and trailing zeros go: 1234.5 becomes
    // 1,234.5.
    return formatDecimal(value, 0, 3);
}

QString groupedIntegerText(const OptionalText &text)
{
    if (!text || text->trimmed().isEmpty())
        return QString();
    QString copy = *text;
    copy.remove(u',');
    const qint64 value = leadingInt64(copy);
    if (value < 0) {
        // Adding 1 before negating avoids overflow at the smallest 64-bit value, whose magnitude
        // does not fit qint64; for -1234 the sum is 1233 + 1.
        const quint64 magnitude = quint64(-(value + 1)) + 1;
        return u'-' + groupThousands(QString::number(magnitude));
    }
    return groupThousands(QString::number(value));
}
