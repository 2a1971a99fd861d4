/*
 * Checks the shape first, then the value: "250" turns into "100", "007" stays as typed, and "1000"
 * is refused for its fourth character, so the field keeps its previous text.
 */
#include "ui/formatters/ValidateIntFrom0To100.h"

CustomNSFormatter::Decision ValidateIntFrom0To100::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (!matchesWhole(proposed, QStringLiteral("[0-9]*")) || proposed.size() > 3)
        return Decision::refuse();
    if (leadingInteger(proposed) <= 100)
        return Decision::accept();
    return Decision::replaceBy(QStringLiteral("100"));
}
