/*
 * Applies boundedDecimal: "1500" turns into "1000", while "123456" has too many digits and is
 * refused.
 */
#include "ui/formatters/ValidateEnvelop.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidateEnvelop::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::boundedDecimal(proposed, 5, 2, 1000.0, QStringLiteral("1000"));
}
