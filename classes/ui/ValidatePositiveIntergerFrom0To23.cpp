#include "ui/ValidatePositiveIntergerFrom0To23.h"

CustomNSFormatter::Decision ValidatePositiveIntergerFrom0To23::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.startsWith(QLatin1String("00")))
        return Decision::refuse();
    if (!matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,2}|[0-9]{0,2}))")))
        return Decision::refuse();
    if (leadingInteger(proposed) >= 24)
        return Decision::replaceBy(proposed.startsWith(u'0') ? QStringLiteral("023") : QStringLiteral("23"));
    return Decision::accept();
}
