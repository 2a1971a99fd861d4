/*
 * Leaves the decision to the shared FormatterRules::positiveDecimal, called with 8 and 2.
 */
#include "ui/ValidatePossitiveDouble8dot2.h"

#include "ui/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble8dot2::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 8, 2);
}
