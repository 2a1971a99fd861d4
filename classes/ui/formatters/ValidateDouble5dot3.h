#pragma once
// Signed decimals of up to five integer digits and three decimals.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateDouble5dot3 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
