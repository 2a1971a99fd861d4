#pragma once
// The rules the Validate… formatters are made of, each parameterised by its
// limits; a formatter class names one rule with its limits.
#include <QString>

#include "ui/formatters/CustomNSFormatter.h"

namespace FormatterRules {
using Decision = CustomNSFormatter::Decision;

// At most maxLength characters.
Decision atMostCharacters(const QString &proposed, qsizetype maxLength);

// Digits and grouping commas, at most maxDigits digits; empty is accepted.
Decision groupedDigits(const QString &proposed, qsizetype maxDigits);

// Digits only, shorter than maxLength + 1 characters; empty is accepted.
Decision digitsUpTo(const QString &proposed, qsizetype maxLength);

// A non-negative decimal of up to integerDigits digits (a leading zero may
// come first) and up to decimalDigits decimals; empty is accepted, "00" is
// refused.
Decision positiveDecimal(const QString &proposed, int integerDigits, int decimalDigits);

// A decimal with an optional minus sign, up to integerDigits digits and
// decimalDigits decimals; empty is accepted.
Decision signedDecimal(const QString &proposed, int integerDigits, int decimalDigits);

// A decimal of up to integerDigits digits and decimalDigits decimals that is
// not a run of zeros (a zero with a point is let through while typed); above
// maxValue it is replaced by maxText. Empty is accepted.
Decision boundedDecimal(const QString &proposed, int integerDigits, int decimalDigits, double maxValue,
                        const QString &maxText);

// Not beginning with two zeros, matching pattern, shorter than
// maxLength + 1 characters.
Decision noDoubleZeroUpTo(const QString &proposed, const QString &pattern, qsizetype maxLength);

// An hour or minute field (0 up to limit - 1, a leading zero allowed); at
// limit or above it is replaced by limit - 1 (with the leading zero typed).
Decision clockField(const QString &proposed, int limit);
} // namespace FormatterRules
