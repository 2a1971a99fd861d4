/*
 * Supplies a length rule to the base, whose validate calls it with each proposed text.
 */
#pragma once
// Texts of at most 32 characters.
#include "ui/formatters/CustomNSFormatter.h"

class Validate32Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
