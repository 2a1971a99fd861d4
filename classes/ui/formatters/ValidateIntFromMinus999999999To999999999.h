#pragma once
// Whole numbers of up to nine characters, a leading minus sign included; no second leading zero.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateIntFromMinus999999999To999999999 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
