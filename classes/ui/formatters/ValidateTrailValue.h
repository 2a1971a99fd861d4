#pragma once
// Trail widths; has no check of its own and accepts every edit.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateTrailValue : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
