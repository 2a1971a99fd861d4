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
