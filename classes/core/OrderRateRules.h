#pragma once
// The number rules shared by the rate inputs of the order and settlement
// windows, all
// following from the pair's decimal digits d: one step (one pip) is
// 10^-d of price, a rate is written "%.<d>f", the largest rate is
// 10^(10 - d) - 10^-d and the largest trail width 10^(7 - d) - 10^-d.
#include <QString>

#include "platform/Types.h"

namespace OrderRateRules {

// A rate text of the service or of this program ("110.253", C form) as a
// number: its leading decimal number, 0 when there is none. Never read in
// the user's locale, where "110.253" could be a grouped 110253.
double rateValue(const OptionalText &text);
// The number of characters after the first "." of a rate text (0 without one).
int decimalsOfRateText(const OptionalText &text);

// "%%.%df" filled with the digits: "%.3f" for 3 digits.
QString rateFormat(int digits);
// The value written with such a format (C locale).
QString formatRate(const QString &format, double value);
double pipStep(int digits);
double rateMaximum(int digits);
double rateTrailMaximum(int digits);
// The input pattern of a rate field: integerDigits and decimalDigits as the
// formatter's pattern "(^0[0-9]{0,i}|[0-9]{0,i})(|(\.{1}[0-9]{0,d}))".
QString inputPattern(int integerDigits, int decimalDigits);
// The spread in pips a pair shows: |bid - ask| x 10^decimal, rounded half
// away from zero to a whole number.
qint64 getDisplaySpread(double bidValue, double askValue, int decimal);

} // namespace OrderRateRules
