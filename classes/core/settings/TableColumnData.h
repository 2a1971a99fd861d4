#pragma once
// The saved form of one list-table column: what a table needs to rebuild the
// column (identifier, title, widths, sort key, flags). Tables make their
// widgets from it; the record itself holds no widget.
#include <QString>
#include "platform/KeyedArchive.h"

class TableColumnData : public platform::ArchivedObject
{
    CVN_ARCHIVED(TableColumnData)
public:
    TableColumnData() = default;
    explicit TableColumnData(const QString &columnId) : identifier(columnId) {}

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    QString identifier;           // data key of the column, such as "symbolCode"
    QString title;
    double width = 0.0;
    double minWidth = 0.0;
    double maxWidth = 0.0;
    OptionalText sortKey;         // sort-descriptor prototype: key ...
    bool sortAscending = true;    // ... and direction
    bool hidden = false;
    bool editable = false;
    qint64 resizingMask = 0;
    OptionalText headerToolTip;
};
CVN_REGISTER_ARCHIVED(TableColumnData)
