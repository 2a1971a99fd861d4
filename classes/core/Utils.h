#pragma once
// Date, number and text utilities shared by every layer.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include "core/DateFormatter.h"
#include "platform/Types.h"

using OptionalDate = std::optional<QDateTime>;

// "%@\%@": class name and method name joined by one backslash.
QString methodTag(const QString &className, const QString &methodName);
// UTF-8 up to the first zero byte; no bytes: the empty text; not UTF-8: nothing.
OptionalText stringFromUTF8Data(const std::optional<QByteArray> &bytes);
// Percent-decoding (UTF-8), then "+" becomes a blank; an invalid sequence: nothing.
OptionalText decodeServerMessage(const OptionalText &text);

// ---- Dates (Gregorian calendar, machine time zone) ----

// The service's digit texts, dots removed first: 8 digits "yyyyMMdd",
// 12 "yyyyMMddHHmm", 14 "yyyyMMddHHmmss"; any other length (or no text): nothing.
OptionalDate dateFromServerText(const OptionalText &text);
// The same, read as wall time of the zone (an invalid zone: the machine's).
OptionalDate dateFromServerText(const OptionalText &text, const QTimeZone &zone);
// No date: the empty text. "yy/MM/dd HH:mm:ss" uses the shared date-time
// formatter, any other format the shared custom formatter.
QString dateTextWithFormat(const OptionalDate &date, const QString &format);
// Read with the shared custom formatter.
OptionalDate dateFromTextWithFormat(const QString &text, const QString &format);
// Written with the shared custom formatter (the empty text for an invalid date).
QString formatDateWithCustomFormatter(const QDateTime &date, const QString &format);
// No text: nothing. Otherwise the server text rewritten in the format
// ("yy/MM/dd HH:mm:ss" when none); an unreadable text gives the empty text.
OptionalText serverDateDisplayText(const OptionalText &text, const OptionalText &format = std::nullopt);
// Dots removed; fewer than 14 characters (or no text): nothing; otherwise
// "yy/MM/dd HH:mm:ss" cut from the digits without date arithmetic.
OptionalText compactTimestampText(const OptionalText &text);
// Dots removed, then read with dateFromServerText (chart data and tick logs).
OptionalDate dateFromDottedText(const OptionalText &text);
OptionalDate dateFromDottedTickText(const OptionalText &text);

// A new formatter with the locale "en_US", with that pattern when given and not empty.
DateFormatter enUSDateFormatter(const OptionalText &format);
// A new en_US formatter with that pattern; no date, or one it cannot write: the empty text.
QString dateTextEnUS(const OptionalDate &date, const QString &format);
// Read with the first en_US pattern, written with the second; unreadable: nothing.
OptionalText convertDateText(const OptionalText &text, const QString &fromFormat, const QString &toFormat);

// ---- Numbers ----

// The leading number of the text (0 when none) in the decimal style with ","
// grouping and "." as the decimal point: with a fraction digits text exactly
// that many decimals (its leading integer), without at most three and none
// for a whole value. Halves round to even, on the shortest decimal form of the value.
QString decimalText(const OptionalText &numberText, const OptionalText &fractionDigits = std::nullopt);
// Empty or only blanks (or no text): the empty text. Otherwise "," removed and
// the leading 64-bit integer written with "," grouping.
QString groupedIntegerText(const OptionalText &text);
