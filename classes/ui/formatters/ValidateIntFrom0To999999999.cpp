/*
 * Applies noDoubleZeroUpTo with a pattern that also matches empty text. The pattern would take ten
 * characters after a leading zero, so the separate length limit of 9 is what refuses "0123456789".
 */
#include "ui/formatters/ValidateIntFrom0To999999999.h"

#include "ui/formatters/FormatterRules.h"

CustomNSFormatter::Decision ValidateIntFrom0To999999999::isPartialStringValid(const QString &proposed, const QString &) const
{
    return FormatterRules::noDoubleZeroUpTo(proposed, QStringLiteral(R"((^0[0-9]{0,9}|[0-9]{0,9}))"), 9);
}
