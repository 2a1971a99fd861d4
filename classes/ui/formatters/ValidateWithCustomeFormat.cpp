#include "ui/formatters/ValidateWithCustomeFormat.h"

QString ValidateWithCustomeFormat::decimalPattern(int integerDigits, int decimalDigits)
{
    return QStringLiteral(R"((^0[0-9]{0,%1}|[0-9]{0,%1})(|(\.{1}[0-9]{0,%2})))").arg(integerDigits).arg(decimalDigits);
}

CustomNSFormatter::Decision ValidateWithCustomeFormat::isPartialStringValid(const QString &proposed,
                                                                             const QString &) const
{
    if (proposed.startsWith(QLatin1String("00")))
        return Decision::refuse();
    if (!m_numberFormat)
        return Decision::accept();
    return matchesWhole(proposed, *m_numberFormat) ? Decision::accept() : Decision::refuse();
}
