/*
 * Applies signedDecimal: "-123.45678" passes, while a fourth integer digit or sixth decimal is
 * refused.
 */
#include "ui/formatters/ValidateDouble3dot5.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidateDouble3dot5::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::signedDecimal(proposed, 3, 5);
}
