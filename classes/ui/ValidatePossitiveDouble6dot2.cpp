/*
 * Leaves the decision to the shared FormatterRules::positiveDecimal, called with 6 and 2.
 */
#include "ui/ValidatePossitiveDouble6dot2.h"

#include "ui/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble6dot2::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 6, 2);
}
