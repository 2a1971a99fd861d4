// relaunch <program> <pid>
//
// Waits until the process <pid> has ended, then starts <program> again as a
// process of its own (no shell, no arguments). Used by the client to begin a
// new session in a fresh process. Gives up (exit status 1) when the
// arguments are unusable or the old process does not end within a minute.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <cerrno>
#include <limits>
#include <csignal>
#include <sys/types.h>

namespace {

constexpr int kWaitLimitMs = 60000;
constexpr int kPollMs = 100;

bool processIsAlive(pid_t pid)
{
    if (::kill(pid, 0) == 0)
        return true;
    return errno == EPERM; // alive, owned by someone else
}

int fail(const QString &text)
{
    QTextStream(stderr) << "relaunch: " << text << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: relaunch <program> <pid>"));

    const QFileInfo program(args.at(1));
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable())
        return fail(QStringLiteral("not an executable program: ") + args.at(1));

    bool ok = false;
    const qlonglong pidValue = args.at(2).toLongLong(&ok);
    if (!ok || pidValue <= 1 || pidValue > std::numeric_limits<pid_t>::max())
        return fail(QStringLiteral("not a process id: ") + args.at(2));
    const auto pid = static_cast<pid_t>(pidValue);

    QElapsedTimer waited;
    waited.start();
    while (processIsAlive(pid)) {
        if (waited.elapsed() > kWaitLimitMs)
            return fail(QStringLiteral("process %1 did not end").arg(pidValue));
        QThread::msleep(kPollMs);
    }

    if (!QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath()))
        return fail(QStringLiteral("could not start ") + program.absoluteFilePath());
    return 0;
}
