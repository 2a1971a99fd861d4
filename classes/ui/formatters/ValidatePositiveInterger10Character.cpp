/*
 * Leaves the check to the shared grouped-digits rule, with 10 as its digit limit.
 */
#include "ui/formatters/ValidatePositiveInterger10Character.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveInterger10Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::groupedDigits(proposed, 10);
}
