/*
 * Applies boundedDecimal: "0.025" passes, "1.5" turns into "1", and "0.0255" is refused for its
 * fourth decimal.
 */
#include "ui/formatters/ValidateParabolic.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidateParabolic::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::boundedDecimal(proposed, 2, 3, 1.0, QStringLiteral("1"));
}
