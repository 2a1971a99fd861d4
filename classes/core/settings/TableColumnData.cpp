/*
 * Writes a saved table column to a keyed archive and rebuilds it from one. Both functions go
 * through the same key constants, so a field's key and value type have to match on the two sides.
 * The values pass through unadjusted: no check here relates width to minWidth or maxWidth.
 */
#include "core/settings/TableColumnData.h"

namespace {
const QString kIdentifier = QStringLiteral("TABLE_COLUMN_IDENTIFIER");
const QString kTitle = QStringLiteral("TABLE_COLUMN_TITLE");
const QString kWidth = QStringLiteral("TABLE_COLUMN_WIDTH");
const QString kMinWidth = QStringLiteral("TABLE_COLUMN_MIN_WIDTH");
const QString kMaxWidth = QStringLiteral("TABLE_COLUMN_MAX_WIDTH");
const QString kSortKey = QStringLiteral("TABLE_COLUMN_SORT_KEY");
const QString kSortAscending = QStringLiteral("TABLE_COLUMN_SORT_ASCENDING");
const QString kHidden = QStringLiteral("TABLE_COLUMN_HIDDEN");
const QString kEditable = QStringLiteral("TABLE_COLUMN_EDITABLE");
const QString kResizingMask = QStringLiteral("TABLE_COLUMN_RESIZING_MASK");
const QString kHeaderToolTip = QStringLiteral("TABLE_COLUMN_HEADER_TOOLTIP");
} // namespace

void TableColumnData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(identifier, kIdentifier);
    coder.encodeString(title, kTitle);
    coder.encodeDouble(width, kWidth);
    coder.encodeDouble(minWidth, kMinWidth);
    coder.encodeDouble(maxWidth, kMaxWidth);
    coder.encodeString(sortKey, kSortKey);
    coder.encodeBool(sortAscending, kSortAscending);
    coder.encodeBool(hidden, kHidden);
    coder.encodeBool(editable, kEditable);
    coder.encodeInt64(resizingMask, kResizingMask);
    coder.encodeString(headerToolTip, kHeaderToolTip);
}

void TableColumnData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // identifier and title are plain strings and can't represent a missing text, so textOrEmpty
    // supplies an empty one; sortKey and headerToolTip below stay optional and keep the
    // difference.
    identifier = textOrEmpty(coder.decodeStringForKey(kIdentifier));
    title = textOrEmpty(coder.decodeStringForKey(kTitle));
    width = coder.decodeDoubleForKey(kWidth);
    minWidth = coder.decodeDoubleForKey(kMinWidth);
    maxWidth = coder.decodeDoubleForKey(kMaxWidth);
    sortKey = coder.decodeStringForKey(kSortKey);
    // The key test separates a stored false from no stored direction: the first stays descending,
    // the second becomes ascending like a newly made record.
    sortAscending = coder.containsValueForKey(kSortAscending) ? coder.decodeBoolForKey(kSortAscending) : true;
    hidden = coder.decodeBoolForKey(kHidden);
    editable = coder.decodeBoolForKey(kEditable);
    resizingMask = coder.decodeInt64ForKey(kResizingMask);
    headerToolTip = coder.decodeStringForKey(kHeaderToolTip);
}
