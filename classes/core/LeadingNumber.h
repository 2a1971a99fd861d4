#pragma once
// The leading integer of a text, read the way stored flags, integers and the
// service's code texts are read: leading blanks skipped, an optional sign,
// then decimal digits up to the first other character ("1.0" reads 1, "12ab"
// 12). A text without a leading number reads 0; values beyond the 32-bit
// range are clamped.
#include <QString>
#include <limits>
#include "platform/Types.h"

inline int leadingIntValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')
                     || text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r')))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        if (value < limit)
            value = value * 10 + (text.at(i).unicode() - '0');
        ++i;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

inline int leadingIntValue(const OptionalText &text)
{
    return text ? leadingIntValue(*text) : 0;
}
