/*
 * Accepts up to three digits and five decimals; a leading zero allows one digit more, so "0123"
 * passes and "1234" doesn't.
 */
#include "ui/ValidatePossitiveDouble3dot5.h"

CustomNSFormatter::Decision ValidatePossitiveDouble3dot5::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,3}|[0-9]{0,3})(|(\.{1}[0-9]{0,5})))")) ? Decision::accept() : Decision::refuse();
}
