#pragma once
// Texts of at most 8 characters; an edit that shortens a longer text already in the field is let through.
#include "ui/formatters/CustomNSFormatter.h"

class Validate8Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
