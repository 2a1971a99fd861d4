#pragma once
// Positive decimals of up to 6 integer digits and 2 decimals.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePossitiveDouble6dot2 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
