#pragma once
// Texts with at most ten of the digits 0 to 9; other characters pass.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateAmount10Char : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
