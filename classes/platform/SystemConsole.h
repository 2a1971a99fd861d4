#pragma once
// Messages for the system console: diagnostics that belong neither in the
// log files nor in front of the user (the standard error stream here).
#include <QString>

namespace platform {

// Writes the text as one line; a trailing line break is not doubled.
void writeToSystemConsole(const QString &text);

} // namespace platform
