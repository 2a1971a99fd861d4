/*
 * Accepts text of up to 100 UTF-16 units, empty text included.
 */
#include "ui/Validate100Character.h"

CustomNSFormatter::Decision Validate100Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    return proposed.size() <= 100 ? Decision::accept() : Decision::refuse();
}
