/*
 * Converts rates between text and number and derives steps, limits, input patterns and spreads
 * from a pair's decimals, each function working from its arguments alone.
 */
#include "core/OrderRateRules.h"

#include <cmath>
#include "platform/Format.h"
#include "core/TypedNumber.h"

namespace OrderRateRules {

double rateValue(const OptionalText &text)
{
    return typedLeadingDouble(textOrEmpty(text));
}

int decimalsOfRateText(const OptionalText &text)
{
    const QString value = textOrEmpty(text);
    const qsizetype dot = value.indexOf(u'.');
    // "110.253" has 7 characters with the point at index 3, giving 7 - 3 - 1 = 3; "110." gives 0.
    return dot < 0 ? 0 : int(value.size() - dot - 1);
}

QString rateFormat(int digits)
{
    return platform::format(QStringLiteral("%%.%df"), digits);
}

QString formatRate(const QString &format, double value)
{
    return platform::format(format, value);
}

double pipStep(int digits)
{
    return std::pow(10.0, -digits);
}

double rateMaximum(int digits)
{
    // For 3 digits: 10^7 - 0.001 = 9999999.999, ten digits in all.
    return std::pow(10.0, 10 - digits) - pipStep(digits);
}

double rateTrailMaximum(int digits)
{
    // For 3 digits: 10^4 - 0.001 = 9999.999, seven digits in all.
    return std::pow(10.0, 7 - digits) - pipStep(digits);
}

QString inputPattern(int integerDigits, int decimalDigits)
{
    return QStringLiteral(R"((^0[0-9]{0,%1}|[0-9]{0,%1})(|(\.{1}[0-9]{0,%2})))").arg(integerDigits).arg(decimalDigits);
}

qint64 getDisplaySpread(double bidValue, double askValue, int decimal)
{
    // The nudge keeps a spread of 2.5 pips written as 0.025 from reading 2.4999.
    return qint64(std::llround(std::abs(bidValue - askValue) * std::pow(10.0, decimal) + 1e-8));
}

} // namespace OrderRateRules
