#pragma once
// Minutes: 0 to 59 with an optional leading zero; a greater minute shows as 59 (059 after a leading zero).
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveIntergerFrom0To59 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
