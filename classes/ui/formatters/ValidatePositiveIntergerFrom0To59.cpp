/*
 * Passes 60 to the shared clock rule: the bound is one above the greatest minute.
 */
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveIntergerFrom0To59::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::clockField(proposed, 60);
}
