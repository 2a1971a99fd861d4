/*
 * Applies signedDecimal after turning away the exact text "00", which the digit pattern alone
 * would accept; "0" and "0.5" pass.
 */
#include "ui/formatters/ValidateDouble5dot3.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidateDouble5dot3::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return FormatterRules::signedDecimal(proposed, 5, 3);
}
