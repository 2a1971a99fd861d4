#include "ui/ValidatePossitiveDouble7dot1.h"

CustomNSFormatter::Decision ValidatePossitiveDouble7dot1::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,7}|[0-9]{0,7})(|(\.{1}[0-9]{0,1})))")) ? Decision::accept() : Decision::refuse();
}
