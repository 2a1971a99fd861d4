#pragma once
// Amounts of up to 12 digits, with or without grouping commas.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveInterger12Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
