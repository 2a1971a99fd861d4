#pragma once
// Messages for the system console: diagnostics that belong neither in the
// log files nor in front of the user. They go to the system's log (syslog,
// the journal on Debian: `journalctl -t corvane`), never to the terminal
// the client was started from.
#include <QString>

namespace platform {

// Writes the text as one entry; a trailing line break is dropped.
void writeToSystemConsole(const QString &text);

} // namespace platform
