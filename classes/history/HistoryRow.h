#pragma once
// One row of a history list: the record of the service with every display
// text made once, when the row is built (on the search worker), so that
// drawing a cell or writing a CSV field is a lookup by the column's
// identifier. Rows never change once made.
#include <QString>
#include <memory>

#include "platform/Types.h"

class HistoryRow
{
public:
    virtual ~HistoryRow() = default;
    // The display text of the column (its identifier is the field's name);
    // nothing for a missing value or a column the row does not have.
    virtual OptionalText valueForKey(const QString &identifier) const = 0;
    // The row's id in its list.
    virtual QString rowKey() const = 0;
    // The side code of the row ("1" buy, "2" sell) for the side badge.
    virtual OptionalText sideCode() const { return std::nullopt; }
};

using HistoryRowPtr = std::shared_ptr<const HistoryRow>;
