/*
 * Applies boundedDecimal: "150" turns into "100", while "12345" has too many digits and is
 * refused.
 */
#include "ui/formatters/ValidateBollinger.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidateBollinger::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::boundedDecimal(proposed, 4, 2, 100.0, QStringLiteral("100"));
}
