/*
 * Reads a leading number out of free text in two steps: numberPrefix measures how many characters
 * belong to it, and the two public functions convert just those. Text after the number is ignored,
 * and a length of 0 means there is no number, which gives 0.
 */
#include "core/TypedNumber.h"

#include <climits>

namespace {

// Length of the leading number: white space, a sign, digits and, for a
// decimal, a fraction and an exponent.
qsizetype numberPrefix(const QString &text, bool decimal, qsizetype *start)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    *start = i;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    const auto isAsciiDigit = [&](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    qsizetype digits = 0;
    while (isAsciiDigit(i)) {
        ++i;
        ++digits;
    }
    if (decimal && i < n && text.at(i) == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (isAsciiDigit(j)) {
            ++j;
            ++fraction;
        }
        // A point counts only with a digit on at least one side: .5 and 5. pass, a lone point does
        // not.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (decimal && i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == u'-' || text.at(j) == u'+'))
            ++j;
        // An e without digits after it is left out, so 1.5em yields 1.5.
        if (isAsciiDigit(j)) {
            while (isAsciiDigit(j))
                ++j;
            i = j;
        }
    }
    return i - *start;
}

} // namespace

int typedLeadingInteger(const QString &text)
{
    qsizetype start = 0;
    const qsizetype length = numberPrefix(text, false, &start);
    if (length == 0)
        return 0;
    bool negative = false;
    long long value = 0;
    for (qsizetype i = start; i < start + length; ++i) {
        const QChar c = text.at(i);
        if (c == u'-') {
            negative = true;
            continue;
        }
        if (c == u'+')
            continue;
        if (value <= LLONG_MAX / 10)
            value = value * 10 + (c.unicode() - u'0');
        // Capping at 2147483648, one above INT_MAX, on each step keeps the product from
        // overflowing and still lets -2147483648 come out as INT_MIN.
        if (value > (long long)INT_MAX + 1)
            value = (long long)INT_MAX + 1;
    }
    if (negative)
        return value > (long long)INT_MAX ? INT_MIN : int(-value);
    return value > INT_MAX ? INT_MAX : int(value);
}

double typedLeadingDouble(const QString &text)
{
    qsizetype start = 0;
    const qsizetype length = numberPrefix(text, true, &start);
    if (length == 0)
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, length).toDouble(&ok);
    return ok ? value : 0.0;
}
