/*
 * Counts only the digits 0 to 9, so "1,234,567,890" passes with its ten digits and three commas,
 * and an eleventh digit is refused.
 */
#include "ui/formatters/ValidateAmount10Char.h"

CustomNSFormatter::Decision ValidateAmount10Char::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    qsizetype digits = 0;
    for (const QChar c : proposed)
        if (c >= u'0' && c <= u'9')
            ++digits;
    return digits < 11 ? Decision::accept() : Decision::refuse();
}
