/*
 * Declares a field check that judges each edit by the proposed text, overriding
 * CustomNSFormatter's hook.
 */
#pragma once
// Up to four digits.
#include "ui/formatters/CustomNSFormatter.h"

class ValidatePositiveInterger4Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
