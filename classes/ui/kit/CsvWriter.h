#pragma once
// CSV files of the lists (histories, order and position lists): one line a
// row, fields separated by ",", each line ended by a line feed. A field that
// holds a comma, a double quote, a carriage return or a line feed is written
// in double quotes with its quotes doubled (RFC 4180), so figures such as
// "1,234" and texts with quotes read back as they were; other fields are
// written as they are.
//
// The encodings are the save panel's (ui/dialogs/SavePanelEncodeVC,
// platform/TextEncoding): Shift-JIS, UTF-16 little-endian with one
// byte-order mark at the start of the file, UTF-8 without one. Before a text
// goes to Shift-JIS the usual variants of the Japanese code page are mapped
// to the characters it holds (the wave dash to the full-width tilde, the
// minus sign to the full-width hyphen-minus, and so on); a character it still
// cannot hold is written as "?".
//
// Any thread; nothing is kept.
#include <QList>
#include <QFileDevice>
#include <QString>
#include <QStringList>

// The field as it stands in the file.
QString csvField(const QString &text);
// The fields of one line joined by "," and ended by "\n".
QString csvLine(const QStringList &fields);
// Every row as a line.
QString csvText(const QList<QStringList> &rows);
// The text with the variants above replaced by the forms Shift-JIS holds.
QString shiftJisVariants(const QString &text);

// Writes the rows to the file at the path in the encoding (an identifier of
// platform::TextEncoding), replacing a file that is there; the file is
// written whole or not at all. False with a readable reason in *error (when
// given) when it cannot be written.
// The kind of the failure goes to *code when given.
bool writeCsv(const QString &path, const QList<QStringList> &rows, unsigned long encoding, QString *error,
              QFileDevice::FileError *code = nullptr);
