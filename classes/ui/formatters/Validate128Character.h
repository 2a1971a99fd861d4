/*
 * Overrides only the edit check; attaching to a field and following its text stay with the base.
 */
#pragma once
// Texts of at most 128 characters.
#include "ui/formatters/CustomNSFormatter.h"

class Validate128Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
