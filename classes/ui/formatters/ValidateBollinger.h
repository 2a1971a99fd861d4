#pragma once
// Bollinger band widths: up to four integer digits and two decimals, at most 100.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateBollinger : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
