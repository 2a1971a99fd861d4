/*
 * Applies the shared decimal rule: 6 limits the integer digits, 2 the decimals.
 */
#include "ui/formatters/ValidatePossitiveDouble6dot2.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble6dot2::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 6, 2);
}
