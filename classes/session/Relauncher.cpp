#include "session/Relauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include "core/Log.h"

void ProcessRelauncher::waitBeforeRelaunch()
{
    QThread::sleep(1);
}

bool ProcessRelauncher::startRelaunchProgram(const QString &program, const QStringList &arguments)
{
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        writeLog(QStringLiteral("Relaunch: "), QStringLiteral("no relaunch program at ") + program, true);
        return false;
    }
    const bool started = QProcess::startDetached(info.absoluteFilePath(), arguments);
    if (!started)
        writeLog(QStringLiteral("Relaunch: "), QStringLiteral("could not start ") + program, true);
    return started;
}

void ProcessRelauncher::terminateApplication()
{
    // Every event loop returns, a modal one included; main() then saves,
    // flushes the log and stops the queues.
    QCoreApplication::exit(0);
}
