#include "push/CalculationText.h"
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include "push/CalculationSupport.h"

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

// "%lli" of the value, written backwards so that it ends at end: its first
// character (two digits a step, as std::to_chars does).
char16_t *decimalBefore(char16_t *end, qint64 value)
{
    static constexpr char kPairs[] = "00010203040506070809"
                                     "10111213141516171819"
                                     "20212223242526272829"
                                     "30313233343536373839"
                                     "40414243444546474849"
                                     "50515253545556575859"
                                     "60616263646566676869"
                                     "70717273747576777879"
                                     "80818283848586878889"
                                     "90919293949596979899";
    quint64 u = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    while (u > 0xFFFFFFFFu) {
        const unsigned r = unsigned(u % 100) * 2;
        u /= 100;
        *--end = char16_t(kPairs[r + 1]);
        *--end = char16_t(kPairs[r]);
    }
    // The rest in 32 bits (most figures fit): a cheaper division.
    quint32 w = quint32(u);
    while (w >= 100) {
        const unsigned r = (w % 100) * 2;
        w /= 100;
        *--end = char16_t(kPairs[r + 1]);
        *--end = char16_t(kPairs[r]);
    }
    u = w;
    if (u >= 10) {
        const unsigned r = unsigned(u) * 2;
        *--end = char16_t(kPairs[r + 1]);
        *--end = char16_t(kPairs[r]);
    } else {
        *--end = char16_t(u'0' + u);
    }
    if (value < 0)
        *--end = u'-';
    return end;
}

constexpr qsizetype kInt64Chars = 20; // "-9223372036854775808"

// The number of characters of "%lli" of the value.
inline qsizetype decimalSize(qint64 value)
{
    static constexpr quint64 kPowers[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};
    // (Zero has one digit, as one has: no power of ten above one is odd.)
    const quint64 u = (value < 0 ? quint64(0) - quint64(value) : quint64(value)) | 1;
    // About log10 of 2 to the bit width (1233 / 4096): the digits, or one
    // fewer.
    const int low = int((std::bit_width(u) * 1233) >> 12);
    return qsizetype(low) + (u >= kPowers[low] ? 1 : 0) + (value < 0 ? 1 : 0);
}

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
    if (field && field->isDetached() && field->capacity() >= n) {
        // resize keeps the storage while it has room; data() does not copy
        // a text nobody shares.
        if (field->size() != n)
            field->resize(n);
        std::copy_n(begin, n, reinterpret_cast<char16_t *>(field->data()));
        return;
    }
    field = freshText(begin, n);
}

namespace {

// Straight into the field's own characters (no buffer to copy from).
[[gnu::always_inline]] inline bool writeInPlace(OptionalText &field, qint64 value)
{
    const qsizetype n = decimalSize(value);
    if (!field || !field->isDetached() || field->capacity() < n)
        return false;
    if (field->size() != n)
        field->resize(n);
    char16_t *const begin = reinterpret_cast<char16_t *>(field->data());
    decimalBefore(begin + n, value);
    return true;
}

} // namespace

bool writeInt64TextInPlace(OptionalText &field, qint64 value)
{
    return writeInPlace(field, value);
}

void writeInt64Text(OptionalText &field, qint64 value)
{
    if (!writeInPlace(field, value))
        Int64Text(value).writeTo(field);
}

} // namespace calc
