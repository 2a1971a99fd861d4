/*
 * Accepts an empty field at once and refuses, without trimming, an edit that reaches 14
 * characters.
 */
#include "ui/formatters/ValidatePassword.h"

CustomNSFormatter::Decision ValidatePassword::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    return matchesWhole(proposed, QStringLiteral("[A-Za-z0-9]{0,13}")) ? Decision::accept() : Decision::refuse();
}
