#pragma once
// Positive decimals of up to 9 integer digits and 1 decimal.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePossitiveDouble9dot1 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
