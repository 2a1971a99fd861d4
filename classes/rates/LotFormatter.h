#pragma once
// The input rule of a rate panel cell's lot field: the empty text, 0, or one
// to nine digits without a leading zero. A refused edit leaves the field as
// it was.
#include "ui/formatters/CustomNSFormatter.h"

class LotFormatter : public CustomNSFormatter
{
public:
    using CustomNSFormatter::CustomNSFormatter;
    Decision isPartialStringValid(const QString &proposed, const QString &original) const override;
};
