// Stands for the client in the demo's tests. Started by scripts/demo-run.sh,
// it signs demo01 in at the service the demo started (CVN_DEMO_PORT), adds a
// line "<round> <process id> <result>" to the file CVN_DEMO_STUB_RECORD and
// signs out. The first one then relaunches itself as the client does at a
// logout (the relaunch helper beside it, then its own end); the relaunched
// one ends at once, or, signed in with CVN_DEMO_STUB_HOLD=1, runs until it
// is stopped.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <unistd.h>

#include "WebService/ConnectionTestSupport.h"
#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/SerialQueue.h"
#include "session/Relauncher.h"

namespace {

int roundsRecorded(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

void addLine(const QString &record, const QString &line)
{
    QFile file(record);
    if (file.open(QIODevice::Append))
        QTextStream(&file) << line << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString record = qEnvironmentVariable("CVN_DEMO_STUB_RECORD");
    const QString port = qEnvironmentVariable("CVN_DEMO_PORT");
    if (record.isEmpty() || port.isEmpty())
        return 2;
    const int round = roundsRecorded(record) + 1;
    const QString pid = QString::number(QCoreApplication::applicationPid());

    RecordingDelegate delegate;
    setAppDelegate(&delegate);
    QFile pem(QStringLiteral(CVN_SOURCE_DIR "/sim/certs/test-server.crt"));
    pem.open(QIODevice::ReadOnly);
    const QString base = QStringLiteral("https://127.0.0.1:%1/").arg(port);
    bool signedIn = false;
    {
        WebService service(QUrl(base + QStringLiteral("fx/")), QUrl(base + QStringLiteral("free/")),
                           QUrl(base + QStringLiteral("push/")), pem.readAll());
        NSCustomResult envelope;
        signedIn = loginDemoUser(service, envelope).has_value();
        addLine(record,
                QStringLiteral("%1 %2 %3")
                    .arg(round)
                    .arg(pid, signedIn ? QStringLiteral("signed-in") : QStringLiteral("failed")));
        if (signedIn)
            runOnWorker([&] {
                NSCustomResult out;
                return service.logout(out);
            });
        processMainEvents(20);
    }
    if (round == 1 && signedIn)
        ProcessRelauncher().startRelaunchProgram(platform::Bundle::relaunchProgramPath(),
                                                 {platform::Bundle::executablePath(), pid});
    else if (signedIn && qEnvironmentVariable("CVN_DEMO_STUB_HOLD") == u"1")
        ::pause(); // until a signal stops it
    flushLogQueue();
    setAppDelegate(nullptr);
    platform::SerialQueue::shutdownAll();
    return signedIn ? 0 : 1;
}
