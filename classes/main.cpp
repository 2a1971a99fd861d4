// The client's entry point. The start-up sequence and the login window come
// with the application delegate; until then this opens nothing.
#include <QApplication>
#include <QTextStream>
#include "BuildConfig.h"
#include "core/Log.h"
#include "platform/SerialQueue.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::shortVersionString));
    QTextStream(stdout) << BuildConfig::productTitle << ' ' << BuildConfig::shortVersionString
                        << ": the login window is not built yet; nothing to open.\n";
    // Every queued log line reaches its file and every named queue stops
    // before the process ends.
    flushLogQueue();
    platform::SerialQueue::shutdownAll();
    return 0;
}
