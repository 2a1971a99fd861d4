#pragma once
// Whole numbers of up to nine digits; no second leading zero.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateIntFrom0To999999999 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
