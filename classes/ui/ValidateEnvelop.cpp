/*
 * Holds typed text to five digits and two decimals, and caps the value: "1500" becomes "1000",
 * while "123456" is refused.
 */
#include "ui/ValidateEnvelop.h"

CustomNSFormatter::Decision ValidateEnvelop::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (!matchesWhole(proposed, QStringLiteral(R"([0-9]{0,5}(|(\.{1}[0-9]{0,2})))")))
        return Decision::refuse();
    const double value = leadingDouble(proposed);
    // Refuses "00" but leaves "0" and "0.0" typeable.
    if (proposed.size() >= 2 && value == 0.0 && !proposed.left(7).contains(u'.'))
        return Decision::refuse();
    if (value <= 1000.0)
        return Decision::accept();
    return Decision::replaceBy(QStringLiteral("1000"));
}
