#pragma once
// Whole numbers up to 1000 (a greater number shows as 1000); no text of zeros beyond a single 0.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveIntergerFrom1To400 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
