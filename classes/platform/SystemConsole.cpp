#include "platform/SystemConsole.h"

#include <QByteArray>
#include <mutex>
#include <syslog.h>

namespace platform {

void writeToSystemConsole(const QString &text)
{
    // Named by the program, with its process id, among the user's entries.
    static std::once_flag opened;
    std::call_once(opened, [] { ::openlog(nullptr, LOG_PID, LOG_USER); });
    QByteArray line = text.toUtf8();
    while (line.endsWith('\n'))
        line.chop(1);
    ::syslog(LOG_INFO, "%s", line.constData());
}

} // namespace platform
