#pragma once
// Small text, number and date helpers shared by windows, list models and
// service operations. None keeps state; all may run on any thread.
#include <QDateTime>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <optional>
#include "platform/Types.h"

// No text or the empty text: returned unchanged; else the text's value with
// exactly n decimals ("%.*f").
OptionalText fixedDecimalText(const OptionalText &numberText, int decimals);
// The number a decimal-style formatter of the user's locale reads from the
// whole text (grouping allowed), or nothing.
std::optional<double> numberFromText(const OptionalText &text);
std::optional<double> parseNumberText(const OptionalText &text);
// "%ld".
QString longText(qint64 value);
// "yyyy.MM.dd" (locale en_US); the empty text for an invalid date.
QString dottedDateText(const QDateTime &date);
// Read with a new en_US formatter of that pattern, or nothing.
std::optional<QDateTime> dateFromTextEnUS(const OptionalText &text, const QString &format);
// "Chart" -> "Chart (2)", "Chart (2)" -> "Chart (3)".
QString nextCopyName(const QString &name);
bool isZeroRect(const QRectF &rect);
QLocale enUSLocale();
// Localised names of the close sequence (1 FIFO, 2 LIFO, 3 smaller profit
// first, 4 larger profit first) and close option (1 no response, 2 response)
// codes; the empty text for any other code.
QString closeSequenceText(int code);
QString closeOptionText(int code);
bool isNonEmptyText(const OptionalText &text);
// "yyyy.MM.dd.HH.mm.ss" rewritten as "yy/MM/dd HH:mm:ss"; no text, the empty
// text or an unreadable one: the empty text.
QString serverDateTimeDisplayText(const OptionalText &serverDateTime);
// x rounded to d decimals, halves away from zero; -0 gives 0.
double roundToDigits(double x, int digits);
// The running system, the one source of its name and version for the log,
// the login and the version checks: the distribution's name as one word
// ("Debian"; the kernel's, "Linux", where the distribution gives none), and
// its version text in the words "Version a.b (Build <kernel version>)", the
// distribution's version where it gives one, else the kernel's.
QString systemName();
QString systemVersionText();
// The version of a system version text (its second word) as "%d.%d.%d", a
// missing part counting 0: "Version 12 (Build 6.1.0)" gives "12.0.0".
QString systemVersionDigits(const QString &systemVersionText);
// The running system's version (as the words "Version a.b.c ...") is at least
// `required` ("a.b" or "a.b.c"); anything else answers false.
bool isOSVersionAtLeast(const QString &required);
bool isOSVersionAtLeast(const QString &required, const QString &systemVersionText);
// The broker firm this build serves: exactly one answers true.
bool isMainBrokerBuild();
bool isSecondBrokerBuild();
bool isThirdBrokerBuild();
// "" -> "00", one character c -> "0c", anything else unchanged.
QString twoDigitText(const QString &text);
