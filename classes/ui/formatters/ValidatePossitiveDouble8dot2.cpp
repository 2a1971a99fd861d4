/*
 * Applies the shared decimal rule: 8 limits the integer digits, 2 the decimals.
 */
#include "ui/formatters/ValidatePossitiveDouble8dot2.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble8dot2::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 8, 2);
}
