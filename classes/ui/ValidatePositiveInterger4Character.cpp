#include "ui/ValidatePositiveInterger4Character.h"

CustomNSFormatter::Decision ValidatePositiveInterger4Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (matchesWhole(proposed, QStringLiteral("[0-9]*")) && proposed.size() < 5)
        return Decision::accept();
    return Decision::refuse();
}
