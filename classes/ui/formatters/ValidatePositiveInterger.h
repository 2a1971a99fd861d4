#pragma once
// Digits only, any number of them.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveInterger : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
