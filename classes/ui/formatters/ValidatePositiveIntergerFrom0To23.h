#pragma once
// Hours: 0 to 23 with an optional leading zero; a greater hour shows as 23 (023 after a leading zero).
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveIntergerFrom0To23 : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
