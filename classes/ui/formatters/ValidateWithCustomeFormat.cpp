/*
 * Checks text against a pattern that can be replaced between edits; building one with
 * decimalPattern does not install it.
 */
#include "ui/formatters/ValidateWithCustomeFormat.h"

#include "core/OrderRateRules.h"

QString ValidateWithCustomeFormat::decimalPattern(int integerDigits, int decimalDigits)
{
    return OrderRateRules::inputPattern(integerDigits, decimalDigits);
}

CustomNSFormatter::Decision ValidateWithCustomeFormat::isPartialStringValid(const QString &proposed,
                                                                             const QString &) const
{
    // Tested before the pattern, so 005 is refused even when the pattern would allow it, while 0.5
    // goes on.
    if (proposed.startsWith(QLatin1String("00")))
        return Decision::refuse();
    if (!m_numberFormat)
        return Decision::accept();
    return matchesWhole(proposed, *m_numberFormat) ? Decision::accept() : Decision::refuse();
}
