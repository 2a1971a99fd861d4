/*
 * Accepts text of up to 128 UTF-16 units, empty text included.
 */
#include "ui/Validate128Character.h"

CustomNSFormatter::Decision Validate128Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return proposed.size() <= 128 ? Decision::accept() : Decision::refuse();
}
