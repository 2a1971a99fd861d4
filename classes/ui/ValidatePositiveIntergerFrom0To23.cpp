/*
 * Leaves the decision to the shared FormatterRules::clockField, called with the argument 24.
 */
#include "ui/ValidatePositiveIntergerFrom0To23.h"

#include "ui/FormatterRules.h"

CustomNSFormatter::Decision ValidatePositiveIntergerFrom0To23::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::clockField(proposed, 24);
}
