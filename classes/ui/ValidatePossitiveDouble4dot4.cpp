/*
 * Accepts up to four digits and four decimals; a leading zero allows one digit more, so "01234"
 * passes and "12345" doesn't.
 */
#include "ui/ValidatePossitiveDouble4dot4.h"

CustomNSFormatter::Decision ValidatePossitiveDouble4dot4::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,4}|[0-9]{0,4})(|(\.{1}[0-9]{0,4})))")) ? Decision::accept() : Decision::refuse();
}
