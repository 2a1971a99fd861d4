#pragma once
// Positive decimals of up to 4 integer digits and 6 decimals.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePossitiveDouble4dot6 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
