#pragma once
// Amounts of up to 10 digits, with or without grouping commas.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveInterger10Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
