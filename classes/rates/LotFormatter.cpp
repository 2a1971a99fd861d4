/*
 * Judges each proposed lot text by a whole-text match: 10 passes, 01 is refused.
 */
#include "rates/LotFormatter.h"

CustomNSFormatter::Decision LotFormatter::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty() || matchesWhole(proposed, QStringLiteral("(?:0|[1-9][0-9]{0,8})")))
        return Decision::accept();
    return Decision::refuse();
}
