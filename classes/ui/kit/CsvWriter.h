#pragma once
// The one writer of the lists' CSV files: every row a line of fields joined
// by commas and ended by "\n", each field quoted as RFC 4180 asks (a field
// that holds a comma, a double quote or a line break is enclosed in double
// quotes, and its double quotes are doubled; other fields stand as they
// are), in an encoding of the save panel (platform/TextEncoding.h: 4 UTF-8,
// 8 Shift-JIS, 10 UTF-16 with one byte-order mark at the start of the file).
//
// The file is written whole or not at all: the text goes to a temporary file
// beside the target, which then takes the target's place (an existing file
// is replaced only once the new one is complete).
//
// Any thread; nothing is kept between calls.
#include <QList>
#include <QString>
#include <QStringList>

// One field as it stands in the file.
QString csvField(const QString &field);
// One line of the file, "\n" included.
QString csvLine(const QStringList &fields);

// Writes the rows to the path. False, with a message naming the path and
// the reason in *error (when given), when the file cannot be written;
// nothing is left behind then. Characters the encoding cannot hold are
// written as "?" (Shift-JIS); *replaced (when given) counts them.
bool writeCsv(const QString &path, const QList<QStringList> &rows, unsigned long encoding, QString *error,
              int *replaced = nullptr);
