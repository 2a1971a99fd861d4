#pragma once
// Positive decimals of up to 7 integer digits and 1 decimal.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePossitiveDouble7dot1 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
