/*
 * Judges the text by its characters alone: no length or value limit, so 007 passes.
 */
#include "ui/formatters/ValidatePositiveInterger.h"

CustomNSFormatter::Decision ValidatePositiveInterger::isPartialStringValid(const QString &proposed, const QString &) const
{
    if (proposed.isEmpty())
        return Decision::accept();
    return matchesWhole(proposed, QStringLiteral("[0-9]*")) ? Decision::accept() : Decision::refuse();
}
