#pragma once
// The numbers the input rules read out of what the user typed and out of
// rate texts: the leading number of the text (white space and a sign may
// lead; a decimal may have a fraction and an exponent), 0 when the text does
// not begin with one. Any thread.
#include <QString>

// The leading whole number, kept within the 32-bit range.
int typedLeadingInteger(const QString &text);
// The leading decimal number.
double typedLeadingDouble(const QString &text);
