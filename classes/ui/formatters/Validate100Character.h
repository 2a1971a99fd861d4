/*
 * Replaces the base's accept-everything check with a length limit; constructor and field tracking
 * are inherited.
 */
#pragma once
// Texts of at most 100 characters.
#include "ui/formatters/CustomNSFormatter.h"

class Validate100Character : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
