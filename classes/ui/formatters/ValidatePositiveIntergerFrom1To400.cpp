/*
 * Checks digits first, then the value, and caps it at 1000: 1000 is accepted, 1001 is replaced.
 */
#include "ui/formatters/ValidatePositiveIntergerFrom1To400.h"

CustomNSFormatter::Decision ValidatePositiveIntergerFrom1To400::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (!matchesWhole(proposed, QStringLiteral("[0-9]*")))
        return Decision::refuse();
    const int value = leadingInteger(proposed);
    // The size test lets a single 0 through while 00 is refused; 05 passes, its value being 5.
    if (proposed.size() >= 2 && value == 0)
        return Decision::refuse();
    if (value <= 1000)
        return Decision::accept();
    return Decision::replaceBy(QStringLiteral("1000"));
}
