#pragma once
// Positive decimals of up to 7 integer digits and 3 decimals.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePossitiveDouble7dot3 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
