/*
 * Applies the shared decimal rule: 9 limits the integer digits, 1 the decimals.
 */
#include "ui/formatters/ValidatePossitiveDouble9dot1.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble9dot1::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 9, 1);
}
