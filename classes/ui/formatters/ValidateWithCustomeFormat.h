#pragma once
// Numbers whose form the owning window sets as a pattern (numberFormat), for
// example "(^0[0-9]{0,3}|[0-9]{0,3})(|(\.{1}[0-9]{0,2}))" for three integer
// digits and two decimals. The pattern must match the whole text; a text
// beginning with two zeros is always refused. Until a pattern is set only
// that second rule applies.
#include "platform/Types.h"
#include "ui/formatters/CustomNSFormatter.h"

class ValidateWithCustomeFormat : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;

    OptionalText numberFormat() const { return m_numberFormat; }
    void setNumberFormat(const OptionalText &format) { m_numberFormat = format; }

    // The pattern the owning windows build most often: integer digits twice,
    // then decimal digits.
    static QString decimalPattern(int integerDigits, int decimalDigits);

    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;

private:
    OptionalText m_numberFormat;
};
