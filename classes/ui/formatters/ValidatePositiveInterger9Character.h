#pragma once
// Up to nine digits; the text 00 is refused.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveInterger9Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
