/*
 * Applies the shared decimal rule: 7 limits the integer digits, 3 the decimals.
 */
#include "ui/formatters/ValidatePossitiveDouble7dot3.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble7dot3::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 7, 3);
}
