/*
 * Accepts whatever is proposed, empty text included, without reading either argument.
 */
#include "ui/formatters/ValidateTrailValue.h"

CustomNSFormatter::Decision ValidateTrailValue::isPartialStringValid(const QString &, const QString &) const
{
    return Decision::accept();
}
