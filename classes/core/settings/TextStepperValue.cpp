/*
 * Turns the text of a stepper into a number by reading its leading digits, and keeps both in the
 * value structs.
 */
#include "core/settings/TextStepperValue.h"

#include <limits>

namespace {

// Reading of the leading whole number of a text ("12abc" -> 12, "x" -> 0).
int leadingInt(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    const int digitsStart = i;
    while (i < t.size() && t[i].isDigit()) ++i;
    if (i == digitsStart) return 0;
    bool ok = false;
    const qint64 v = t.left(i).toLongLong(&ok);
    // More digits than 64 bits can hold give 0, while a number that fits but exceeds int is
    // clamped: "3000000000" becomes 2147483647.
    if (!ok) return 0;
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

// Reading of the leading decimal number of a text ("1.5x" -> 1.5, "" -> 0).
double leadingDouble(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    while (i < t.size() && t[i].isDigit()) ++i;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && t[i].isDigit()) ++i;
    }
    // No exponent was scanned, so "1.5e3" reads as 1.5.
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

void WholeNumberStepperValue::setValue(const OptionalText &text)
{
    if (!text) {
        // Only the text is cleared; after "12" a missing text leaves valueNum at 12.
        value.clear();
        return;
    }
    if (*text == QLatin1String("-1")) {
        value.clear();
        valueNum = 0;
        return;
    }
    value = *text;
    valueNum = leadingInt(*text);
}

void WholeNumberStepperValue::setValueNum(int number)
{
    valueNum = number;
    value = QString::number(number);
}

void TrailStepperValue::setValue(const OptionalText &text)
{
    value = text.value_or(QString());
    // The number is read from the stored text, so a missing text also sets it to 0, unlike in the
    // whole-number stepper.
    valueNum = leadingDouble(value);
}
