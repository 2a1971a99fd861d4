/*
 * Accepts an optional minus, up to three digits and up to five decimals, so "-12.5" passes and
 * "1234" doesn't.
 */
#include "ui/ValidateDouble3dot5.h"

CustomNSFormatter::Decision ValidateDouble3dot5::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    return matchesWhole(proposed, QStringLiteral(R"(^-?[0-9]{0,3}(|(\.{1}[0-9]{0,5})))")) ? Decision::accept() : Decision::refuse();
}
