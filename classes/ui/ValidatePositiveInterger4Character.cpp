/*
 * Leaves the decision to the shared FormatterRules::digitsUpTo, called with a limit of 4.
 */
#include "ui/ValidatePositiveInterger4Character.h"

#include "ui/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveInterger4Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::digitsUpTo(proposed, 4);
}
