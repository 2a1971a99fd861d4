#pragma once
// Positive decimals of up to 5 integer digits and 3 decimals.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePossitiveDouble5dot3 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
