#pragma once
// What the windows that change a pending order compare, to tell whether the
// user changed anything: a value on show against the order as loaded, each
// as the value it is (a count as a count, a price at the pair's digits, a
// date as a date, an hour and a minute as whole numbers), never as a text
// read past its end. A loaded text that is not a value of its kind counts
// as changed, so that a change is never lost. Any thread.
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include "platform/Types.h"

namespace changecheck {

// Two numbers differ (a NaN differs from everything).
bool differs(double a, double b);
// A whole number against a loaded text of one.
bool countDiffers(qint64 shown, const OptionalText &loaded);
// A price or a price width against a loaded text of one, both taken to the
// pair's digits (the form in which the change would be sent).
bool priceDiffers(double shown, const OptionalText &loaded, int digits);
// A date on show (nothing: no date) against a loaded "yyyy.MM.dd".
bool dateDiffers(const std::optional<QDateTime> &shown, const OptionalText &loaded);
// The hour and minute fields against a loaded time of day "h.m": each field
// read as a whole number (so "09" is 9); a loaded time without its minute
// cannot be compared and counts as changed.
bool timeDiffers(const QString &hourShown, const QString &minuteShown, const OptionalText &loaded);

// The service's time of day of an expiry or a moment: the hour and the
// minute as plain whole numbers joined by "." (9:05 is "9.5"). The two
// parts; the second is nothing when the text has no "." (never read past
// its end).
std::pair<QString, std::optional<QString>> splitTimeText(const OptionalText &text);

} // namespace changecheck
