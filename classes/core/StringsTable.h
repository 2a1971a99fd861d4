#pragma once
// Reader of ".strings" string tables: entries of the form
//     "key" = "value";
// with the escapes \" \\ \n \t \r \' and \Uxxxx / \uxxxx inside the quotes,
// and /* */ and // comments between entries. Keys and values may also be
// bare words of letters, digits and "_.-". The reader never fails on bad
// input: an entry it cannot read is skipped up to the end of its line and
// reading goes on; a later entry with the same key replaces an earlier one.
#include <QByteArray>
#include <QHash>
#include <QString>

class StringsTable
{
public:
    // Text in UTF-8 (with or without byte-order mark) or, with a byte-order
    // mark, UTF-16.
    static QHash<QString, QString> parse(const QByteArray &bytes);
    static QHash<QString, QString> parse(const QString &text);
};
