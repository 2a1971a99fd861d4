#pragma once
// Value types shared by the whole program.
#include <QString>
#include <optional>

// A text that may be absent. Records of the trading service keep a field
// without a value (missing key or JSON null) as std::nullopt, which is not the
// empty text. The whole code base uses this one type for such fields.
using OptionalText = std::optional<QString>;

inline QString textOrEmpty(const OptionalText &t) { return t.value_or(QString()); }
