/*
 * Limits the length by comparing with the text before the edit as well: cutting 12 characters to
 * 11 passes, but swapping one of the 12 for another is refused.
 */
#include "ui/formatters/Validate8Character.h"

CustomNSFormatter::Decision Validate8Character::isPartialStringValid(const QString &proposed, const QString &original) const
{
    if (proposed.size() <= 8)
        return Decision::accept();
    return proposed.size() < original.size() ? Decision::accept() : Decision::refuse();
}
