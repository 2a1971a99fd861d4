/*
 * Accepts an empty field, then checks length before characters.
 */
#include "ui/formatters/ValidateUserName.h"

CustomNSFormatter::Decision ValidateUserName::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    // The pattern below holds the same limit of 16, so both must change together.
    if (proposed.size() > 16)
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral("[A-Za-z0-9]{0,16}")) ? Decision::accept() : Decision::refuse();
}
