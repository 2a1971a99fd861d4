#pragma once
// User ids: up to 16 ASCII letters and digits.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateUserName : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
