/*
 * Converts between margin texts and 64-bit integers through a small stack buffer. Reading accepts
 * a text only if writing the parsed number gives the same characters back, and leaves value
 * untouched on failure.
 */
#include "push/OrderMarginText.h"
#include <algorithm>
#include <charconv>

namespace calc {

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
        // Checked before narrowing to char, which keeps only the low byte: U+0131 would otherwise
        // become 0x31, the digit "1".
        if (c != u'-' && (c < u'0' || c > u'9'))
            return false;
        chars[i] = char(c);
    }
    qint64 parsed = 0;
    const auto [end, ec] = std::from_chars(chars, chars + n, parsed);
    // Out-of-range numbers such as "9223372036854775808" set ec; a misplaced minus, as in "12-3",
    // stops the parse early and leaves end short of the last character.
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
