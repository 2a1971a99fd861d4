#pragma once
// Envelope widths: up to five integer digits and two decimals, at most 1000.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateEnvelop : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
