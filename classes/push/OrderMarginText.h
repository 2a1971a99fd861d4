#pragma once
// Whole-number texts of the order margins, read and written without the
// general number formatter and, where the text is nobody else's, without a
// new allocation.
#include "platform/Types.h"

namespace calc {

// True when the text is exactly what QString::number writes for a 64-bit
// integer (no sign other than a leading "-", no leading zero, no "-0");
// value is then that integer.
bool readInt64Text(const OptionalText &text, qint64 &value);

// Stores QString::number(value) in the field: written into the field's own
// characters when its text is not shared with anybody, else a new text.
void writeInt64Text(OptionalText &field, qint64 value);

} // namespace calc
