/*
 * Accepts empty text or up to nine digits.
 */
#include "ui/ValidatePositiveInterger9Character.h"

CustomNSFormatter::Decision ValidatePositiveInterger9Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    // A second zero typed after the first is refused here, while "0" and "05" pass.
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    if (matchesWhole(proposed, QStringLiteral("[0-9]*")) && proposed.size() < 10)
        return Decision::accept();
    return Decision::refuse();
}
