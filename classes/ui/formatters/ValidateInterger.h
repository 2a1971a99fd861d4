#pragma once
// Whole numbers; has no check of its own and accepts every edit.
#include "ui/formatters/CustomNSFormatter.h"

class ValidateInterger : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
