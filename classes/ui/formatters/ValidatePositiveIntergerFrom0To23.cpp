/*
 * Passes 24 to the shared clock rule: the bound is one above the greatest hour.
 */
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveIntergerFrom0To23::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::clockField(proposed, 24);
}
