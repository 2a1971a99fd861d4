/*
 * Converts order rate text to numbers and back, and derives a rate field's step, limits and input
 * pattern from its digit counts.
 */
#include "ui/kit/OrderRateRules.h"

#include <cmath>
#include "platform/Format.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"

namespace OrderRateRules {

double rateValue(const OptionalText &text)
{
    return CustomNSFormatter::leadingDouble(textOrEmpty(text));
}

int decimalsOfRateText(const OptionalText &text)
{
    // Trailing zeros count: "1.250" gives 3, and a text without a dot, the empty one included,
    // gives 0.
    const QString value = textOrEmpty(text);
    const qsizetype dot = value.indexOf(u'.');
    return dot < 0 ? 0 : int(value.size() - dot - 1);
}

QString rateFormat(int digits)
{
    // The doubled percent sign comes out as one, so 3 digits give "%.3f".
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
    // With 3 digits: 10^7 - 0.001 = 9999999.999.
    return std::pow(10.0, 10 - digits) - pipStep(digits);
}

double rateTrailMaximum(int digits)
{
    // With 3 digits: 10^4 - 0.001 = 9999.999.
    return std::pow(10.0, 7 - digits) - pipStep(digits);
}

QString inputPattern(int integerDigits, int decimalDigits)
{
    return ValidateWithCustomeFormat::decimalPattern(integerDigits, decimalDigits);
}

} // namespace OrderRateRules
