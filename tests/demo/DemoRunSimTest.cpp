// The demo's run (scripts/demo-run.sh) with a stand-in for the client that
// signs in, signs out and relaunches itself through the relaunch helper as
// the client does at a logout: the service stays up until the relaunched
// client has signed in again and ended, then stops; an interrupted demo
// stops the clients it started and the service.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>

#include "support/Wait.h"

namespace {

using testsupport::waitFor;

struct DemoRun
{
    QTemporaryDir dir;
    QProcess process;

    QString recordPath() const { return dir.filePath(QStringLiteral("record")); }
    QStringList record() const
    {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    void start(bool holdRelaunched)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("CVN_DEMO_STUB_RECORD"), recordPath());
        env.insert(QStringLiteral("CVN_DEMO_STUB_HOLD"), holdRelaunched ? QStringLiteral("1") : QStringLiteral("0"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CVN_SOURCE_DIR "/scripts/demo-run.sh"),
                      {QStringLiteral(CVN_SIM_BINARY), QStringLiteral("0"), dir.filePath(QStringLiteral("service.log")),
                       QStringLiteral(CVN_DEMO_CLIENT_STUB)});
    }

    // The port the service reported, from the demo's output so far.
    quint16 port()
    {
        static const QRegularExpression listening(QStringLiteral(" listening on https://127\\.0\\.0\\.1:([0-9]+)/"));
        m_out += QString::fromLocal8Bit(process.readAllStandardOutput());
        return quint16(listening.match(m_out).captured(1).toUInt());
    }

private:
    QString m_out;
};

bool somethingListensOn(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return socket.waitForConnected(5000);
}

// Runs, and has not only ended unreaped (a process whose parent is gone
// waits for whoever adopts it).
bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 1 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName >= 0 && line.mid(afterName + 2, 1) != "Z";
}

} // namespace

TEST(DemoRunSimTest, TheServiceStaysWhileTheClientARelaunchStartedRunsThenStops)
{
    DemoRun demo;
    ASSERT_TRUE(demo.dir.isValid());
    demo.start(false);
    ASSERT_TRUE(demo.process.waitForStarted());
    ASSERT_TRUE(demo.process.waitForFinished(60000)) << "the demo did not end";
    const QStringList record = demo.record(); // as it was when the demo ended
    EXPECT_EQ(demo.process.exitCode(), 0) << demo.process.readAllStandardError().toStdString();
    ASSERT_EQ(record.size(), 2) << record.join(u'|').toStdString();
    const QStringList first = record.at(0).split(u' '), second = record.at(1).split(u' ');
    EXPECT_EQ(first.value(0), u"1");
    EXPECT_EQ(first.value(2), u"signed-in");
    EXPECT_EQ(second.value(0), u"2");
    EXPECT_EQ(second.value(2), u"signed-in") << "the relaunched client found no service";
    EXPECT_NE(first.value(1), second.value(1)) << "the relaunch is a process of its own";

    const quint16 port = demo.port();
    ASSERT_NE(port, 0);
    EXPECT_FALSE(somethingListensOn(port)) << "the service still runs after the demo";
}

TEST(DemoRunSimTest, AnInterruptedDemoStopsTheRelaunchedClientAndTheService)
{
    DemoRun demo;
    ASSERT_TRUE(demo.dir.isValid());
    demo.start(true);
    ASSERT_TRUE(demo.process.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return demo.record().size() == 2; }, 30000)) << demo.record().join(u'|').toStdString();
    const qint64 relaunched = demo.record().at(1).split(u' ').value(1).toLongLong();
    ASSERT_TRUE(processRuns(relaunched));
    const quint16 port = demo.port();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(somethingListensOn(port));

    demo.process.terminate();
    ASSERT_TRUE(demo.process.waitForFinished(20000)) << "the demo did not end";
    EXPECT_NE(demo.process.exitCode(), 0);
    EXPECT_TRUE(waitFor([&] { return !processRuns(relaunched); }, 10000)) << "the relaunched client was left";
    EXPECT_FALSE(somethingListensOn(port)) << "the service still runs after the demo";
    if (processRuns(relaunched))
        ::kill(pid_t(relaunched), SIGKILL);
}

// Without a display the demo says what it needs before it installs or
// builds anything (the client would fail to open its window at the end).
TEST(DemoScript, WithoutADisplayItSaysSoBeforeItBuilds)
{
    QTemporaryDir dir;
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    const QString build = dir.filePath(QStringLiteral("build"));
    env.insert(QStringLiteral("CVN_BUILD_DIR"), build);
    demo.setProcessEnvironment(env);
    demo.start(QStringLiteral(CVN_SOURCE_DIR "/scripts/demo.sh"), {});
    ASSERT_TRUE(demo.waitForFinished(20000));
    EXPECT_EQ(demo.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(demo.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("no display"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("xvfb-run"))) << qPrintable(said);
    EXPECT_TRUE(QString::fromLocal8Bit(demo.readAllStandardOutput()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(build));
}
