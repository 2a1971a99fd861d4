/*
 * Compares values on show with the texts of a loaded order by parsing each text into its own kind
 * first. The parsing helpers answer nothing for unusable text, and each comparison turns that into
 * "changed". Times are first split at the dot, then compared as two whole numbers.
 */
#include "core/ChangeCheck.h"

#include <QLocale>
#include <cmath>
#include "core/TextHelpers.h"

namespace changecheck {

namespace {

// A number as the service writes it (C form, the whole text), or nothing.
std::optional<double> serviceNumber(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text->trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Base 10 is used, so a leading zero is harmless; "1.5" and an empty text give nothing.
std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

bool differs(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return true;
    return a != b;
}

bool countDiffers(qint64 shown, const OptionalText &loaded)
{
    const std::optional<qint64> value = loaded ? wholeNumber(*loaded) : std::nullopt;
    return !value || *value != shown;
}

bool priceDiffers(double shown, const OptionalText &loaded, int digits)
{
    const std::optional<double> value = serviceNumber(loaded);
    if (!value)
        return true;
    return differs(roundToDigits(shown, digits), roundToDigits(*value, digits));
}

bool dateDiffers(const std::optional<QDateTime> &shown, const OptionalText &loaded)
{
    const std::optional<QDateTime> day = dateFromTextEnUS(loaded, QStringLiteral("yyyy.MM.dd"));
    // A missing date on either side counts as changed, even when both are missing.
    if (!shown || !day || !shown->isValid() || !day->isValid())
        return true;
    // Only the calendar day is compared; a time of day in the shown value has no effect.
    return shown->date() != day->date();
}

bool timeDiffers(const QString &hourShown, const QString &minuteShown, const OptionalText &loaded)
{
    const auto [hour, minute] = splitTimeText(loaded);
    if (!minute)
        return true;
    const std::optional<qint64> h = wholeNumber(hourShown);
    const std::optional<qint64> m = wholeNumber(minuteShown);
    const std::optional<qint64> loadedHour = wholeNumber(hour);
    const std::optional<qint64> loadedMinute = wholeNumber(*minute);
    // Fields "09" and "05" match a loaded "9.5", since 9 equals 9 and 5 equals 5; a loaded "9.50"
    // means minute 50 and differs.
    return !h || !m || !loadedHour || !loadedMinute || *h != *loadedHour || *m != *loadedMinute;
}

std::pair<QString, std::optional<QString>> splitTimeText(const OptionalText &text)
{
    const QString t = text ? *text : QString();
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0)
        return {t, std::nullopt};
    // Only the first dot splits: "9.5.1" gives "9" and "5.1", which timeDiffers() then refuses as
    // a number. "9." gives an empty minute rather than none, and is refused likewise.
    return {t.left(dot), t.mid(dot + 1)};
}

} // namespace changecheck
