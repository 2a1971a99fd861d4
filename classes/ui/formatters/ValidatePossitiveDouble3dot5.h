#pragma once
// Positive decimals of up to 3 integer digits and 5 decimals.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePossitiveDouble3dot5 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
