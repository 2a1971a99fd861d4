/*
 * Hands the edit check to atMostCharacters with a limit of 100, ignoring the text before the edit.
 */
#include "ui/formatters/Validate100Character.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision Validate100Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::atMostCharacters(proposed, 100);
}
