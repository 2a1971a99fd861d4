/*
 * Holds stateless checks that judge the whole proposed text and return accept, refuse or, in
 * boundedDecimal and clockField, a replacement. Those two test the shape before the value, so text
 * that does not fit the pattern is refused and not replaced by the limit.
 */
#include "ui/formatters/FormatterRules.h"

#include "ui/formatters/ValidateWithCustomeFormat.h"

namespace FormatterRules {

namespace {
Decision acceptIf(bool ok)
{
    return ok ? Decision::accept() : Decision::refuse();
}
} // namespace

// Length is counted in UTF-16 units, so a character outside the basic plane, such as most emoji,
// counts as two.
Decision atMostCharacters(const QString &proposed, qsizetype maxLength)
{
    return acceptIf(proposed.size() <= maxLength);
}

// Commas don't count towards the limit and their positions are not checked: with maxDigits 7,
// "1,234,567" and "12,34567" pass, while "12,345,678" is refused.
Decision groupedDigits(const QString &proposed, qsizetype maxDigits)
{
    if (proposed.isEmpty())
        return Decision::accept();
    qsizetype digits = 0;
    for (const QChar c : proposed)
        if (c.isDigit())
            ++digits;
    if (digits > maxDigits)
        return Decision::refuse();
    // isDigit() also counts digits of other scripts; this pattern then refuses them, as it takes
    // only 0 to 9 and commas.
    return acceptIf(CustomNSFormatter::matchesWhole(proposed, QStringLiteral(R"([0-9,\,]*)")));
}

Decision digitsUpTo(const QString &proposed, qsizetype maxLength)
{
    if (proposed.isEmpty())
        return Decision::accept();
    return acceptIf(CustomNSFormatter::matchesWhole(proposed, QStringLiteral("[0-9]*")) && proposed.size() <= maxLength);
}

Decision positiveDecimal(const QString &proposed, int integerDigits, int decimalDigits)
{
    if (proposed.isEmpty())
        return Decision::accept();
    if (proposed == QLatin1String("00"))
        return Decision::refuse();
    return acceptIf(CustomNSFormatter::matchesWhole(
        proposed, ValidateWithCustomeFormat::decimalPattern(integerDigits, decimalDigits)));
}

Decision signedDecimal(const QString &proposed, int integerDigits, int decimalDigits)
{
    if (proposed.isEmpty())
        return Decision::accept();
    // Half-typed numbers have to match, or they could never be completed: with 3 and 5 this takes
    // "-", "-12." and ".5", but not "1234" or "1.234567".
    const QString pattern = QStringLiteral(R"(^-?[0-9]{0,%1}(|(\.{1}[0-9]{0,%2})))").arg(integerDigits).arg(decimalDigits);
    return acceptIf(CustomNSFormatter::matchesWhole(proposed, pattern));
}

Decision boundedDecimal(const QString &proposed, int integerDigits, int decimalDigits, double maxValue,
                        const QString &maxText)
{
    if (proposed.isEmpty())
        return Decision::accept();
    const QString pattern = QStringLiteral(R"([0-9]{0,%1}(|(\.{1}[0-9]{0,%2})))").arg(integerDigits).arg(decimalDigits);
    if (!CustomNSFormatter::matchesWhole(proposed, pattern))
        return Decision::refuse();
    const double value = CustomNSFormatter::leadingDouble(proposed);
    // A zero is refused unless a point follows within the integer digits and
    // the two places after them.
    if (proposed.size() >= 2 && value == 0.0 && !proposed.left(integerDigits + 2).contains(u'.'))
        return Decision::refuse();
    if (value <= maxValue)
        return Decision::accept();
    // With a limit of 100, "150" becomes "100", while "-5" has already failed the pattern.
    return Decision::replaceBy(maxText);
}

// Empty text gets no early accept here, so the caller's pattern decides about it.
Decision noDoubleZeroUpTo(const QString &proposed, const QString &pattern, qsizetype maxLength)
{
    if (proposed.startsWith(QLatin1String("00")))
        return Decision::refuse();
    return acceptIf(CustomNSFormatter::matchesWhole(proposed, pattern) && proposed.size() <= maxLength);
}

Decision clockField(const QString &proposed, int limit)
{
    if (proposed.startsWith(QLatin1String("00")))
        return Decision::refuse();
    if (!CustomNSFormatter::matchesWhole(proposed, QStringLiteral(R"((^0[0-9]{0,2}|[0-9]{0,2}))")))
        return Decision::refuse();
    if (CustomNSFormatter::leadingInteger(proposed) >= limit) {
        const QString top = QString::number(limit - 1);
        // With limit 24, "30" becomes "23" and "030" becomes "023"; the pattern allows a third
        // character only after a leading zero.
        return Decision::replaceBy(proposed.startsWith(u'0') ? QLatin1Char('0') + top : top);
    }
    return Decision::accept();
}

} // namespace FormatterRules
