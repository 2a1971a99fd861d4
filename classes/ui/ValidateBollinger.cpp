/*
 * Holds typed text to four digits and two decimals, and caps the value: "150" becomes "100", while
 * "12345" is refused.
 */
#include "ui/ValidateBollinger.h"

CustomNSFormatter::Decision ValidateBollinger::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (!matchesWhole(proposed, QStringLiteral(R"([0-9]{0,4}(|(\.{1}[0-9]{0,2})))")))
        return Decision::refuse();
    const double value = leadingDouble(proposed);
    // Refuses "00" but leaves "0" and "0.0" typeable.
    if (proposed.size() >= 2 && value == 0.0 && !proposed.left(6).contains(u'.'))
        return Decision::refuse();
    if (value <= 100.0)
        return Decision::accept();
    return Decision::replaceBy(QStringLiteral("100"));
}
