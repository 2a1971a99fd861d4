/*
 * Leaves the check to the shared grouped-digits rule, with 12 as its digit limit.
 */
#include "ui/formatters/ValidatePositiveInterger12Character.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveInterger12Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::groupedDigits(proposed, 12);
}
