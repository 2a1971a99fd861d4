/*
 * Accepts a number below 60 and replaces a larger one by the top value.
 */
#include "ui/ValidatePositiveIntergerFrom0To59.h"

CustomNSFormatter::Decision ValidatePositiveIntergerFrom0To59::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.startsWith(QLatin1String("00")))
        return Decision::refuse();
    if (!matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,2})|([0-9]{0,2}))")))
        return Decision::refuse();
    // A leading zero allows a third character and is kept: "75" becomes "59", "075" becomes "059".
    if (leadingInteger(proposed) >= 60)
        return Decision::replaceBy(proposed.startsWith(u'0') ? QStringLiteral("059") : QStringLiteral("59"));
    return Decision::accept();
}
