/*
 * Accepts digits and commas with at most twelve digits.
 */
#include "ui/ValidatePositiveInterger12Character.h"

CustomNSFormatter::Decision ValidatePositiveInterger12Character::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    // Commas don't count towards the limit, so "123,456,789,012" passes with its 15 characters.
    qsizetype digits = 0;
    for (const QChar c : proposed)
        if (c.isDigit())
            ++digits;
    if (digits > 12)
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral(R"([0-9,\,]*)")) ? Decision::accept() : Decision::refuse();
}
