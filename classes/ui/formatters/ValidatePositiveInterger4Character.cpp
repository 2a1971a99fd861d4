/*
 * Hands the proposed text to the shared digit rule with a limit of 4.
 */
#include "ui/formatters/ValidatePositiveInterger4Character.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveInterger4Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::digitsUpTo(proposed, 4);
}
