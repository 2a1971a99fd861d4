/*
 * Accepts empty text or up to nine digits that don't begin with "00".
 */
#include "ui/ValidateIntFrom0To999999999.h"

CustomNSFormatter::Decision ValidateIntFrom0To999999999::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.startsWith(QLatin1String("00")))
        return Decision::refuse();
    // The first alternative alone would let ten characters through; the size test stops that.
    if (matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,9}|[0-9]{0,9}))")) && proposed.size() < 10)
        return Decision::accept();
    return Decision::refuse();
}
