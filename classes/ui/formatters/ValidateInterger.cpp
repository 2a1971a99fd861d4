/*
 * Accepts whatever is typed, letters included, so code reading the field can't rely on finding a
 * number.
 */
#include "ui/formatters/ValidateInterger.h"

CustomNSFormatter::Decision ValidateInterger::isPartialStringValid(const QString &, const QString &) const
{
    return Decision::accept();
}
