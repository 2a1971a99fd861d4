/*
 * Applies the shared decimal rule; integer digits (4) come before decimals (6) in the call.
 */
#include "ui/formatters/ValidatePossitiveDouble4dot6.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePossitiveDouble4dot6::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::positiveDecimal(proposed, 4, 6);
}
