/*
 * Accepts text of up to 32 UTF-16 units, empty text included.
 */
#include "ui/Validate32Character.h"

CustomNSFormatter::Decision Validate32Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return proposed.size() <= 32 ? Decision::accept() : Decision::refuse();
}
