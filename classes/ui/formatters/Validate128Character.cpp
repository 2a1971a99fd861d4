/*
 * Hands the edit check to atMostCharacters, so an edit leaving 129 characters is refused whole,
 * not cut.
 */
#include "ui/formatters/Validate128Character.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision Validate128Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::atMostCharacters(proposed, 128);
}
