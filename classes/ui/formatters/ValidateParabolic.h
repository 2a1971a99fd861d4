#pragma once
// Parabolic factors: up to two integer digits and three decimals, at most 1.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateParabolic : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
