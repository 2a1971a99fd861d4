#pragma once
// Passwords: up to 13 ASCII letters and digits.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePassword : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
