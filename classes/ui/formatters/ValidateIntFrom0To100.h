#pragma once
// Whole numbers up to 100; a greater number shows as 100.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateIntFrom0To100 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
