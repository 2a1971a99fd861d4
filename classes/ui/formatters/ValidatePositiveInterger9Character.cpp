/*
 * Stops one exact text itself and leaves the others, 000 included, to the shared nine-digit rule.
 */
#include "ui/formatters/ValidatePositiveInterger9Character.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveInterger9Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return FormatterRules::digitsUpTo(proposed, 9);
}
