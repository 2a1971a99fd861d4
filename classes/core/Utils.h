#pragma once
// Date, number and text utilities shared by every layer.
#include <QByteArray>
#include <QString>
#include <optional>
#include "platform/Types.h"

// "%@\%@": class name and method name joined by one backslash.
QString methodTag(const QString &className, const QString &methodName);
// UTF-8 up to the first zero byte; no bytes: the empty text; not UTF-8: nothing.
OptionalText stringFromUTF8Data(const std::optional<QByteArray> &bytes);
// Percent-decoding (UTF-8), then "+" becomes a blank; an invalid sequence: nothing.
OptionalText decodeServerMessage(const OptionalText &text);
