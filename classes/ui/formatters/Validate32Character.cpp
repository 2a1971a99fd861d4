/*
 * Hands the edit check to atMostCharacters, so an edit leaving 33 characters is refused whole, not
 * cut.
 */
#include "ui/formatters/Validate32Character.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision Validate32Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::atMostCharacters(proposed, 32);
}
