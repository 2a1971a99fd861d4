/*
 * Accepts digits and commas with at most ten digits.
 */
#include "ui/ValidatePositiveInterger10Character.h"

CustomNSFormatter::Decision ValidatePositiveInterger10Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    // Commas don't count towards the limit, so "1,234,567,890" passes with its 13 characters.
    qsizetype digits = 0;
    for (const QChar c : proposed)
        if (c.isDigit())
            ++digits;
    if (digits > 10)
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral(R"([0-9,\,]*)")) ? Decision::accept() : Decision::refuse();
}
