/*
 * Accepts up to five digits and three decimals; a leading zero allows one digit more, so "012345"
 * passes and "123456" doesn't.
 */
#include "ui/ValidatePossitiveDouble5dot3.h"

CustomNSFormatter::Decision ValidatePossitiveDouble5dot3::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,5}|[0-9]{0,5})(|(\.{1}[0-9]{0,3})))")) ? Decision::accept() : Decision::refuse();
}
