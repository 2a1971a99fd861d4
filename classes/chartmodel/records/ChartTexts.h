#pragma once
// Texts of the chart screens made from the string tables.
#include <QString>
#include <QStringList>

namespace charttexts {

// The text with its text placeholders filled in: "%@" takes the next
// argument, "%n$@" the n-th, "%%" is a percent sign. Every other "%" form is
// left as it stands and takes no argument, so a table text can never read
// past the arguments or take a text for a number; a placeholder without an
// argument is left as it stands.
QString substituteTextArguments(const QString &format, const QStringList &arguments);

// "%.*f" of the value with that many digits; a value that is not a number
// is written as 0 with the digits.
QString fixed(double value, int digits);

} // namespace charttexts
