/*
 * Leaves the decision to the shared FormatterRules::positiveDecimal, called with 7 and 1.
 */
#include "ui/ValidatePossitiveDouble7dot1.h"

#include "ui/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble7dot1::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 7, 1);
}
