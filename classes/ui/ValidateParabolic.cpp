/*
 * Holds typed text to two digits and three decimals, and caps the value: "1.5" becomes "1", while
 * "123" is refused.
 */
#include "ui/ValidateParabolic.h"

CustomNSFormatter::Decision ValidateParabolic::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (!matchesWhole(proposed, QStringLiteral(R"([0-9]{0,2}(|(\.{1}[0-9]{0,3})))")))
        return Decision::refuse();
    const double value = leadingDouble(proposed);
    // Refuses "00" but leaves "0" and "0.02" typeable.
    if (proposed.size() >= 2 && value == 0.0 && !proposed.left(4).contains(u'.'))
        return Decision::refuse();
    if (value <= 1.0)
        return Decision::accept();
    return Decision::replaceBy(QStringLiteral("1"));
}
