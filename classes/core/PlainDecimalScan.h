#pragma once
// The one scan of a plain decimal behind plainDecimal and readPlainDecimal
// (core/NumberText.h), inline for the readers that run at every pushed
// price.
#include <QStringView>
#include <iterator>
#include <optional>
#include "core/NumberText.h"

namespace numbertext {

inline constexpr double kPlainPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                               1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};

[[gnu::always_inline]] inline std::optional<PlainDecimal> scanPlainDecimal(QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    const bool hasSign = p != end && (*p == u'-' || *p == u'+');
    const bool negative = hasSign && *p == u'-';
    if (hasSign)
        ++p;
    const char16_t *const whole = p;
    quint64 mantissa = 0;
    for (; p != end && unsigned(*p - u'0') < 10; ++p)
        mantissa = mantissa * 10 + unsigned(*p - u'0');
    const qsizetype wholeDigits = p - whole;
    qsizetype decimals = 0;
    const bool dot = p != end && *p == u'.';
    if (dot) {
        const char16_t *const first = ++p;
        for (; p != end && unsigned(*p - u'0') < 10; ++p)
            mantissa = mantissa * 10 + unsigned(*p - u'0');
        decimals = p - first;
    }
    // One to 19 digits (past 19 the whole number may have wrapped), so at
    // most 19 decimals as well: a whole number of at most 2^53 over a power
    // of ten up to 10^19, both exact doubles, whose quotient is the
    // correctly rounded value.
    const qsizetype digits = wholeDigits + decimals;
    static_assert(std::size(kPlainPowersOfTen) > 19);
    if (p != end || digits == 0 || digits > 19 || mantissa > (quint64(1) << 53))
        return std::nullopt;
    const double value = double(mantissa) / kPlainPowersOfTen[decimals];
    PlainDecimal read{negative ? -value : value, -1};
    // isFixedText: no "+", a whole digit, no leading zero, at most 15
    // digits, and a "." only before at least one decimal.
    if ((!hasSign || negative) && wholeDigits > 0 && (wholeDigits == 1 || *whole != u'0') && digits <= 15
        && (!dot || decimals > 0))
        read.fixedDecimals = int(decimals);
    return read;
}

} // namespace numbertext
