#include "push/CalculationText.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include "push/CalculationSupport.h"

namespace calc {

namespace {

// The field set to the Latin-1 characters.
bool setChars(OptionalText &field, const char *chars, qsizetype size)
{
    if (!field) {
        field.emplace(QString::fromLatin1(chars, size));
        return true;
    }
    QString &text = *field;
    qsizetype i = 0;
    if (text.size() == size) {
        // Only the characters from the first difference on are written.
        const char16_t *old = reinterpret_cast<const char16_t *>(text.constData());
        while (i < size && old[i] == char16_t(uchar(chars[i])))
            ++i;
        if (i == size)
            return false;
    } else {
        text.resize(size);
    }
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (; i < size; ++i)
        out[i] = char16_t(uchar(chars[i]));
    return true;
}

} // namespace

bool setText(OptionalText &field, const QString &text)
{
    if (field && (field->isSharedWith(text) || *field == text))
        return false;
    field = text;
    return true;
}

bool setInt64Text(OptionalText &field, qint64 value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return setChars(field, buffer, end - buffer);
}

bool setWholeText(OptionalText &field, double value)
{
    if (value == 0)
        return std::signbit(value) ? setChars(field, "-0", 2) : setChars(field, "0", 1);
    if (std::fabs(value) < 9.0e15)
        return setInt64Text(field, qint64(value));
    return setText(field, wholeText(value));
}

namespace {

// floorDecimal's steps on the shortest fixed text of the value; size of the
// result written to out (room for 400 characters), or -1 when the value is
// left to floorDecimal.
qsizetype floorDecimalChars(double value, int maxFraction, int minFraction, char *out)
{
    // Below 2^53 the shortest fixed text is the one of the shortest digits.
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e15)
        return -1;
    maxFraction = std::max(0, maxFraction);
    minFraction = std::clamp(minFraction, 0, maxFraction);
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return -1;
    const char *begin = text;
    const char *end = result.ptr;
    const bool negative = *begin == '-';
    if (negative)
        ++begin;
    const char *dot = std::find(begin, end, '.');
    // Digits: the whole part, then the kept decimals.
    char digits[400];
    qsizetype wholeSize = dot - begin;
    std::copy(begin, dot, digits);
    const char *fraction = dot < end ? dot + 1 : end;
    qsizetype fractionSize = end - fraction;
    bool cutSomething = false;
    if (fractionSize > maxFraction) {
        for (const char *c = fraction + maxFraction; c < end; ++c)
            cutSomething = cutSomething || *c != '0';
        fractionSize = maxFraction;
    }
    std::copy(fraction, fraction + fractionSize, digits + wholeSize);
    qsizetype size = wholeSize + fractionSize;
    qsizetype start = 1; // digits[0] left free for a carried 1
    std::move_backward(digits, digits + size, digits + size + 1);
    if (negative && cutSomething) {
        qsizetype i = size;
        while (i >= 1) {
            if (digits[i] == '9') {
                digits[i] = '0';
                --i;
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 1) {
            digits[0] = '1';
            start = 0;
            ++wholeSize;
        }
    }
    const char *whole = digits + start;
    const char *kept = whole + wholeSize;
    while (fractionSize > minFraction && kept[fractionSize - 1] == '0')
        --fractionSize;
    qsizetype n = 0;
    bool zero = true;
    auto put = [&](char c) {
        zero = zero && (c == '0' || c == '.');
        out[n++] = c;
    };
    // Room for a leading minus.
    out[n++] = '-';
    if (wholeSize == 0)
        put('0');
    for (qsizetype i = 0; i < wholeSize; ++i)
        put(whole[i]);
    if (fractionSize > 0 || minFraction > 0) {
        put('.');
        for (qsizetype i = 0; i < fractionSize; ++i)
            put(kept[i]);
        for (qsizetype i = fractionSize; i < minFraction; ++i)
            put('0');
    }
    if (negative && !zero)
        return n;
    std::move(out + 1, out + n, out);
    return n - 1;
}

} // namespace

QString floorDecimalText(double value, int maxFraction, int minFraction)
{
    char out[420];
    const qsizetype size = floorDecimalChars(value, maxFraction, minFraction, out);
    return size < 0 ? floorDecimal(value, maxFraction, minFraction) : QString::fromLatin1(out, size);
}

bool setFloorDecimalText(OptionalText &field, double value, int maxFraction, int minFraction)
{
    char out[420];
    const qsizetype size = floorDecimalChars(value, maxFraction, minFraction, out);
    if (size < 0)
        return setText(field, floorDecimal(value, maxFraction, minFraction));
    return setChars(field, out, size);
}

namespace {

constexpr qsizetype kMaxDigits = 20; // "-9223372036854775808"

} // namespace

bool readInt64Text(const OptionalText &text, qint64 &value)
{
    if (!text)
        return false;
    const qsizetype n = text->size();
    if (n == 0 || n > kMaxDigits)
        return false;
    char chars[kMaxDigits];
    const QChar *source = text->constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = source[i].unicode();
        if (c != u'-' && (c < u'0' || c > u'9'))
            return false;
        chars[i] = char(c);
    }
    qint64 parsed = 0;
    const auto [end, ec] = std::from_chars(chars, chars + n, parsed);
    if (ec != std::errc() || end != chars + n)
        return false;
    // Only the text the integer is written as (no "007", no "-0").
    char again[kMaxDigits];
    const auto written = std::to_chars(again, again + kMaxDigits, parsed);
    if (written.ptr - again != n || !std::equal(chars, chars + n, again))
        return false;
    value = parsed;
    return true;
}

void writeInt64Text(OptionalText &field, qint64 value)
{
    char chars[kMaxDigits];
    const auto written = std::to_chars(chars, chars + kMaxDigits, value);
    const qsizetype n = written.ptr - chars;
    if (field && field->isDetached()) {
        // resize keeps the storage while it has room; data() does not copy
        // a text nobody shares.
        if (field->size() != n)
            field->resize(n);
        QChar *target = field->data();
        for (qsizetype i = 0; i < n; ++i)
            target[i] = QChar(char16_t(chars[i]));
        return;
    }
    field = QString::fromLatin1(chars, n);
}

} // namespace calc
