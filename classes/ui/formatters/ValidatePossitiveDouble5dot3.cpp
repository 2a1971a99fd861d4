/*
 * Applies the shared decimal rule: 5 limits the integer digits, 3 the decimals.
 */
#include "ui/formatters/ValidatePossitiveDouble5dot3.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble5dot3::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 5, 3);
}
