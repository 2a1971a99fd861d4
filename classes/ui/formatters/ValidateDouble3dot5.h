#pragma once
// Signed decimals of up to three integer digits and five decimals.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateDouble3dot5 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
