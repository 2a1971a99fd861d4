#include "calculation/CalculationText.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include "calculation/CalculationSupport.h"

namespace calc {

namespace {

// The text of the characters, made anew (for a field whose text somebody
// else holds: detaching it would copy the old characters first).
QString freshText(const char16_t *chars, qsizetype size)
{
    return QString(reinterpret_cast<const QChar *>(chars), size);
}

// The field set to the characters (UTF-16, or Latin-1 bytes): written over
// the old ones from the first difference on when nobody else holds the
// text and it has room, else a new text.
template <class Char>
bool setChars(OptionalText &field, const Char *chars, qsizetype size)
{
    auto unit = [](Char c) {
        if constexpr (sizeof(Char) == 1)
            return char16_t(uchar(c));
        else
            return char16_t(c);
    };
    qsizetype i = 0;
    if (field && field->size() == size) {
        const char16_t *old = reinterpret_cast<const char16_t *>(field->constData());
        while (i < size && old[i] == unit(chars[i]))
            ++i;
        if (i == size)
            return false;
    }
    if (!field || !field->isDetached() || field->capacity() < size) {
        if constexpr (sizeof(Char) == 1)
            field = QString::fromLatin1(chars, size);
        else
            field = freshText(chars, size);
        return true;
    }
    QString &text = *field;
    if (text.size() != size)
        text.resize(size); // within its room: no new storage
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (; i < size; ++i)
        out[i] = unit(chars[i]);
    return true;
}

// The UTF-16 characters of the 100 two-digit numbers, two by two.
struct DigitPairs
{
    char16_t chars[200];
    constexpr DigitPairs()
        : chars()
    {
        for (int i = 0; i < 100; ++i) {
            chars[2 * i] = char16_t(u'0' + i / 10);
            chars[2 * i + 1] = char16_t(u'0' + i % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// The two characters of r (below 100) put just before end, in one store.
inline char16_t *pairBefore(char16_t *end, unsigned r)
{
    end -= 2;
    std::memcpy(end, kDigitPairs.chars + 2 * r, 2 * sizeof(char16_t));
    return end;
}

// "%lli" of the value, written backwards so that it ends at end: its first
// character (two digits a step, as std::to_chars does).
char16_t *decimalBefore(char16_t *end, qint64 value)
{
    quint64 u = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    while (u > 0xFFFFFFFFu) {
        const unsigned r = unsigned(u % 100);
        u /= 100;
        end = pairBefore(end, r);
    }
    // The rest in 32 bits (most figures fit): a cheaper division, by 10,000
    // for four digits at a time (two independent pairs).
    quint32 w = quint32(u);
    while (w >= 10000) {
        const quint32 q = w / 10000;
        const unsigned r = w - q * 10000;
        const unsigned high = r / 100;
        end = pairBefore(end, r - high * 100);
        end = pairBefore(end, high);
        w = q;
    }
    if (w >= 100) {
        const unsigned high = w / 100;
        end = pairBefore(end, w - high * 100);
        w = high;
    }
    if (w >= 10)
        end = pairBefore(end, w);
    else
        *--end = char16_t(u'0' + w);
    if (value < 0)
        *--end = u'-';
    return end;
}

constexpr qsizetype kInt64Chars = 20; // "-9223372036854775808"

} // namespace

bool setLatin1Text(OptionalText &field, const char *chars, qsizetype size)
{
    return setChars(field, chars, size);
}

bool setText(OptionalText &field, const QString &text)
{
    if (field && (field->isSharedWith(text) || *field == text))
        return false;
    field = text;
    return true;
}

bool setInt64Text(OptionalText &field, qint64 value)
{
    char16_t buffer[kInt64Chars];
    char16_t *const end = buffer + kInt64Chars;
    const char16_t *const begin = decimalBefore(end, value);
    return setChars(field, begin, end - begin);
}

bool setWholeText(OptionalText &field, double value)
{
    if (value == 0)
        return std::signbit(value) ? setChars(field, "-0", 2) : setChars(field, "0", 1);
    if (std::fabs(value) < 9.0e15)
        return setInt64Text(field, qint64(value));
    return setText(field, wholeText(value));
}

bool setFloorDecimalText(OptionalText &field, double value, int maxFraction, int minFraction)
{
    return setText(field, floorDecimal(value, maxFraction, minFraction));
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

Int64Text::Int64Text(qint64 value)
    : m_begin(decimalBefore(m_chars + Size, value) - m_chars)
{
}

bool Int64Text::heldBy(const OptionalText &field) const
{
    const qsizetype n = Size - m_begin;
    if (!field || field->size() != n)
        return false;
    // A few characters, compared inline from the last (the digit a moved
    // figure most likely changed).
    const char16_t *const begin = m_chars + m_begin;
    const char16_t *const held = reinterpret_cast<const char16_t *>(field->constData());
    for (qsizetype i = n; i-- > 0;) {
        if (held[i] != begin[i])
            return false;
    }
    return true;
}

void Int64Text::writeTo(OptionalText &field) const
{
    const char16_t *const begin = m_chars + m_begin;
    const qsizetype n = Size - m_begin;
    if (!putCharsInPlace(field, begin, n))
        field = freshText(begin, n);
}

// (The digits are made in a buffer and moved at once: cheaper than counting
// them first to write them in place.)
bool writeInt64TextInPlace(OptionalText &field, qint64 value)
{
    char16_t buffer[kInt64Chars];
    char16_t *const end = buffer + kInt64Chars;
    const char16_t *const begin = decimalBefore(end, value);
    return putCharsInPlace(field, begin, end - begin);
}

void writeInt64Text(OptionalText &field, qint64 value)
{
    char16_t buffer[kInt64Chars];
    char16_t *const end = buffer + kInt64Chars;
    const char16_t *const begin = decimalBefore(end, value);
    if (!putCharsInPlace(field, begin, end - begin))
        field = freshText(begin, end - begin);
}

} // namespace calc
