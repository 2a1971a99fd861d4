/*
 * Applies the shared decimal rule; the arguments are integer digits (3), then decimals (5).
 */
#include "ui/formatters/ValidatePossitiveDouble3dot5.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble3dot5::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 3, 5);
}
