#include "ui/ValidatePossitiveDouble6dot2.h"

CustomNSFormatter::Decision ValidatePossitiveDouble6dot2::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,6}|[0-9]{0,6})(|(\.{1}[0-9]{0,2})))")) ? Decision::accept() : Decision::refuse();
}
