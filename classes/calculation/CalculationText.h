#pragma once
// Number texts written straight into the text fields of rows the calculation
// changes in place: the figure is formatted into a small buffer and compared
// with the stored text; only a text that differs is written, over the old
// characters when the string is not shared and has room (a shared string is
// copied first, so nobody else's text changes).
#include <QString>
#include <array>
#include <cstring>
#include "core/NumberText.h"
#include "platform/Types.h"

namespace calc {

// Each returns true when the field changed.

// The field set to the text (shared, not copied).
bool setText(OptionalText &field, const QString &text);
// The field set to the Latin-1 characters (written over the old ones).
bool setLatin1Text(OptionalText &field, const char *chars, qsizetype size);
// "%lli" of the value.
bool setInt64Text(OptionalText &field, qint64 value);
// What wholeText(value) gives.
bool setWholeText(OptionalText &field, double value);

// True when the text is exactly what QString::number writes for a 64-bit
// integer (no sign other than a leading "-", no leading zero, no "-0");
// value is then that integer.
bool readInt64Text(const OptionalText &text, qint64 &value);
// Stores "%lli" of the value in the field without comparing first (for a
// figure known to differ): written into the field's own characters when its
// text is not shared with anybody, else a new text.
void writeInt64Text(OptionalText &field, qint64 value);
// The same write when the field's own characters can take it (a text nobody
// shares, with room): true; else false, and the field stays as it is.
bool writeInt64TextInPlace(OptionalText &field, qint64 value);
// "%lli" of a value, made once: compared with a field, then written into it
// as writeInt64Text writes.
class Int64Text
{
public:
    explicit Int64Text(qint64 value);
    // The field holds exactly this text.
    bool heldBy(const OptionalText &field) const;
    void writeTo(OptionalText &field) const;

private:
    static constexpr qsizetype Size = 20; // "-9223372036854775808"
    char16_t m_chars[Size];
    qsizetype m_begin;
};

// The field set to floorDecimal(value, maxFraction, minFraction).
bool setFloorDecimalText(OptionalText &field, double value, int maxFraction, int minFraction);

// The number's "%.*f" text (formatFixed) in a buffer.
struct FixedText
{
    char buffer[400];
    qsizetype size = -1; // -1: the text is formatFixed's own
    FixedText(int digits, double value)
        : size(writeFixed(buffer, sizeof buffer, digits, value))
    {
    }
    bool is(const OptionalText &text) const { return text && is(*text); }
    bool is(const QString &text) const
    {
        if (size < 0 || text.size() != size)
            return false;
        const QChar *p = text.constData();
        for (qsizetype i = 0; i < size; ++i) {
            if (p[i].unicode() != char16_t(uchar(buffer[i])))
                return false;
        }
        return true;
    }
};

} // namespace calc

namespace calc {
// Copies n characters between texts apart in memory, reading and writing
// only those: up to sixteen by two (overlapping) moves of a width each way
// rather than a call.
inline void copyChars(char16_t *to, const char16_t *from, qsizetype n)
{
    auto move = [&](auto word, qsizetype count) {
        // (count characters fill word; n is at least count and at most twice it.)
        std::memcpy(&word, from, sizeof word);
        decltype(word) last;
        std::memcpy(&last, from + n - count, sizeof last);
        std::memcpy(to, &word, sizeof word);
        std::memcpy(to + n - count, &last, sizeof last);
    };
    if (n >= 4 && n <= 8)
        move(quint64(), 4);
    else if (n >= 2 && n < 4)
        move(quint32(), 2);
    else if (n == 1)
        to[0] = from[0];
    else if (n > 8 && n <= 16)
        move(std::array<quint64, 2>(), 8);
    else
        std::memcpy(to, from, size_t(n) * sizeof(char16_t));
}

// The field's own characters set to the n characters when nobody else holds
// them and they have room: true; else false, and the field stays as it is.
[[gnu::always_inline]] inline bool putCharsInPlace(OptionalText &field, const char16_t *chars, qsizetype n)
{
    if (!field || !field->isDetached() || field->capacity() < n)
        return false;
    // resize keeps the storage while it has room; the storage is nobody
    // else's, so it is written without a detach.
    if (field->size() != n)
        field->resize(n);
    copyChars(field->data_ptr().data(), chars, n);
    return true;
}

// The same double, bit for bit (a cached figure is reused only for exactly
// the same input: -0 and 0 differ, a NaN equals itself).
inline bool sameBits(double a, double b)
{
    quint64 x, y;
    static_assert(sizeof x == sizeof a);
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
} // namespace calc
