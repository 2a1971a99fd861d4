/*
 * Applies the shared decimal rule with a limit of 4 on both sides of the point.
 */
#include "ui/formatters/ValidatePossitiveDouble4dot4.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble4dot4::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 4, 4);
}
