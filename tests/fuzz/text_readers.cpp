// The readers of the service's number and date texts. The input is up to
// three texts separated by zero bytes: a value, a format or digit count, and
// a second format; the raw bytes also go in as a double.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include "FuzzSupport.h"
#include "core/NumberText.h"
#include "core/Utils.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QList<QByteArray> parts = bytes.split('\0');
    const QString text = QString::fromUtf8(parts.value(0));
    const QString second = QString::fromUtf8(parts.value(1));
    const QString third = QString::fromUtf8(parts.value(2));

    // Numbers. The int reading is the 64-bit one saturated to int.
    const double value = leadingDouble(text);
    const qint64 whole = leadingInt64(text);
    FUZZ_CHECK(leadingInt(text) == int(std::clamp<qint64>(whole, INT_MIN, INT_MAX)));
    (void)leadingDouble(OptionalText());
    // A finite decimal reads as leadingDouble reads it, and finite.
    if (const std::optional<double> finite = finiteDecimal(text))
        FUZZ_CHECK(std::isfinite(*finite) && *finite == value);
    const int digits = leadingInt(second);
    (void)formatFixed(digits % 40, value);
    (void)truncYen(value);
    (void)saturatingTrunc(value);
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        (void)truncYen(raw);
        (void)saturatingTrunc(raw);
        (void)formatFixed(int(data[0] % 20), raw);
    }
    (void)decimalText(text);
    (void)decimalText(text, second);
    // Grouping only inserts separators into the leading integer.
    const QString grouped = groupedIntegerText(text);
    if (!text.trimmed().isEmpty())
        FUZZ_CHECK(QString(grouped).remove(u',') == QString::number(leadingInt64(QString(text).remove(u','))));

    // Texts.
    (void)stringFromUTF8Data(bytes);
    (void)decodeServerMessage(text);

    // Dates.
    const OptionalDate date = dateFromServerText(text);
    (void)dateTextWithFormat(date, QStringLiteral("yy/MM/dd HH:mm:ss"));
    (void)dateTextWithFormat(date, second);
    (void)dateFromTextWithFormat(text, second);
    if (date)
        (void)formatDateWithCustomFormatter(*date, second);
    (void)serverDateDisplayText(text);
    (void)serverDateDisplayText(text, second);
    (void)compactTimestampText(text);
    (void)dateFromDottedText(text);
    (void)dateFromDottedTickText(text);
    (void)dateTextEnUS(date, second);
    (void)convertDateText(text, second, third);
    return 0;
}
