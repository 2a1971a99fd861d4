/*
 * Applies the shared decimal rule with a limit of 5 on both sides of the point.
 */
#include "ui/formatters/ValidatePossitiveDouble5dot5.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble5dot5::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 5, 5);
}
