#include "platform/SystemConsole.h"

#include <QByteArray>
#include <cstdio>
#include <mutex>

namespace platform {

void writeToSystemConsole(const QString &text)
{
    static std::mutex mutex;
    QByteArray line = text.toUtf8();
    if (!line.endsWith('\n'))
        line.append('\n');
    std::lock_guard lock(mutex);
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace platform
