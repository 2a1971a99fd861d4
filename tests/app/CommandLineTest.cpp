// The client's command line: --help, --version and the refusal of anything
// else answer without a window system, before a window or a settings file
// exists; the window system's own options are let through.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include "BuildConfig.h"
#include "support/ReadOnlyFolder.h"
#include "support/Wait.h"

namespace {

struct ClientRun
{
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

// Runs the built client with a home of its own; `display` false leaves it no
// window system at all (the X11 platform with no display to open).
ClientRun runClient(const QStringList &arguments, const QString &home, bool display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    QProcess client;
    client.setProcessEnvironment(env);
    client.start(QStringLiteral(CVN_CLIENT_BINARY), arguments);
    ClientRun run;
    if (!client.waitForStarted(10000))
        return run;
    run.finished = client.waitForFinished(20000);
    if (!run.finished) {
        client.kill();
        client.waitForFinished();
    }
    run.exitCode = client.exitCode();
    run.out = QString::fromLocal8Bit(client.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(client.readAllStandardError());
    return run;
}

// The environment of a client with a home of its own (settings, runtime
// folder and all) and the offscreen window system.
QProcessEnvironment offscreenEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The answer of a run asked for the version: the name and version alone.
void expectTheVersion(const ClientRun &run)
{
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(),
              QStringLiteral("Corvane %1").arg(QString::fromLatin1(BuildConfig::shortVersionString)));
}

// A client started with a home of its own (the offscreen window system),
// its error output gathered as it comes; killed when it goes.
struct WatchedClient
{
    QProcess process;
    QString err;

    explicit WatchedClient(const QString &home, const std::function<void()> &childSetUp = {})
    {
        process.setProcessEnvironment(offscreenEnvironment(home));
        if (childSetUp)
            process.setChildProcessModifier(childSetUp);
        process.start(QStringLiteral(CVN_CLIENT_BINARY), {});
    }
    ~WatchedClient()
    {
        process.kill();
        process.waitForFinished(10000);
    }
    void readErr() { err += QString::fromLocal8Bit(process.readAllStandardError()); }
    // Reads the error output until `done` holds or the client has ended.
    bool waitUntil(const std::function<bool()> &done)
    {
        return testsupport::waitFor(
            [&] {
                readErr();
                return done() || process.state() != QProcess::Running;
            },
            20000);
    }
    // Nothing said of another client running, and the client stays (to
    // start, or to show its box).
    void expectNoOtherClientToldAndStillRunning(const char *ended)
    {
        readErr();
        EXPECT_FALSE(err.contains(QStringLiteral("already running"))) << err.toStdString();
        EXPECT_EQ(process.state(), QProcess::Running) << ended;
    }
};

} // namespace

TEST(CommandLineTest, HelpAndVersionAnswerWithoutAWindowSystem)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const char *option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const ClientRun run = runClient({QString::fromLatin1(option)}, home.path(), false);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("Usage:"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("--version")));
        EXPECT_TRUE(run.out.contains(QStringLiteral("--help")));
    }
    for (const char *option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        expectTheVersion(runClient({QString::fromLatin1(option)}, home.path(), false));
    }
    // Nothing was written for the user: no settings, no log.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(CommandLineTest, AnythingElseIsRefusedBeforeAWindowOpens)
{
    struct Case
    {
        QStringList arguments;
        const char *named; // what the message names
    };
    const Case cases[] = {
        {{QStringLiteral("--bogus")}, "bogus"},
        {{QStringLiteral("-x")}, "x"},
        {{QStringLiteral("--port=18443")}, "port"},
        {{QStringLiteral("somefile.txt")}, "somefile.txt"},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--bogus")}, "bogus"},
    };
    for (const Case &c : cases) {
        // With a window system to open (a client that went on would show its
        // login window and not end by itself) and with none at all (the
        // window system would abort the client).
        for (const bool display : {true, false}) {
            SCOPED_TRACE(c.arguments.join(u' ').toStdString() + (display ? " (display)" : " (no display)"));
            QTemporaryDir home;
            ASSERT_TRUE(home.isValid());
            const ClientRun run = runClient(c.arguments, home.path(), display);
            ASSERT_TRUE(run.finished) << "the client started instead of refusing";
            EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.named))) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QStringLiteral("--help"))) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                << "the client wrote into the home folder";
        }
    }
}

TEST(CommandLineTest, TheWindowSystemsOwnOptionsAreLetThrough)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QStringList windowSystemOptions[] = {
        {QStringLiteral("-platform"), QStringLiteral("offscreen")},
        {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse")},
        {QStringLiteral("-display"), QStringLiteral(":5"), QStringLiteral("-qwindowgeometry"),
         QStringLiteral("800x600")},
    };
    for (const QStringList &options : windowSystemOptions) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        expectTheVersion(runClient(options + QStringList{QStringLiteral("--version")}, home.path(), false));
    }
}

// One client per settings folder: a second start asks the running one to
// show its window and ends at once, saying so; once the first is gone (even
// killed, its lock left behind) a start runs again.
TEST(CommandLineTest, ASecondStartShowsTheRunningClientAndEnds)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = offscreenEnvironment(home.path());
    const QString lock = QDir(home.path()).filePath(QStringLiteral(".config/Corvane/.corvane.lock"));
    const auto startFirst = [&](QProcess &first) {
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(CVN_CLIENT_BINARY), {});
        return first.waitForStarted(10000)
            && testsupport::waitFor(
                   [&] {
                       QFile f(lock);
                       return f.open(QIODevice::ReadOnly)
                           && f.readLine().trimmed() == QByteArray::number(first.processId());
                   },
                   20000);
    };
    for (const bool killFirst : {false, true}) {
        SCOPED_TRACE(killFirst ? "after a killed first" : "beside a running first");
        QProcess first;
        ASSERT_TRUE(startFirst(first));
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(CVN_CLIENT_BINARY), {});
        ASSERT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(QString::fromLocal8Bit(second.readAllStandardError()).contains(QStringLiteral("already running")));
        EXPECT_EQ(first.state(), QProcess::Running);
        // Killed: the lock stays behind, and the next start takes it over.
        first.kill();
        first.waitForFinished(10000);
        if (!killFirst)
            continue;
        EXPECT_TRUE(QFile::exists(lock));
        QProcess next;
        ASSERT_TRUE(startFirst(next));
        next.kill();
        next.waitForFinished(10000);
    }
}

// The settings disk full (a file size limit on the client, which holds root
// too): the one-client lock cannot be written, nor a lock that a client
// which died left behind be taken over. The client says so plainly, not
// that another client runs, and stays to show its box about the folder.
TEST(CommandLineTest, ALockThatCannotBeWrittenIsToldAsSuchNotAsARunningClient)
{
    for (const bool leftBehind : {false, true}) {
        SCOPED_TRACE(leftBehind ? "a lock left by a client that is gone" : "no lock");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString folder = QDir(home.path()).filePath(QStringLiteral(".config/Corvane"));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (leftBehind) {
            QProcess gone;
            gone.start(QStringLiteral("true"), {});
            ASSERT_TRUE(gone.waitForStarted(10000));
            const qint64 pid = gone.processId();
            ASSERT_TRUE(gone.waitForFinished(10000));
            QFile lock(QDir(folder).filePath(QStringLiteral(".corvane.lock")));
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(pid) + "\ncorvane\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        }
        WatchedClient client(home.path(), [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit full{8, 8}; // bytes: no lock's content fits
            setrlimit(RLIMIT_FSIZE, &full);
        });
        ASSERT_TRUE(client.process.waitForStarted(10000));
        EXPECT_TRUE(client.waitUntil([&] { return client.err.contains(QStringLiteral("cannot be written")); }));
        EXPECT_TRUE(client.err.contains(QStringLiteral("the settings folder %1 cannot be written").arg(folder)))
            << client.err.toStdString();
        client.expectNoOtherClientToldAndStillRunning("ended instead of showing its box");
    }
}

// The one-client lock cannot be made for what is in the settings folder's
// way: the folder is a link that leads nowhere or round a loop of links
// (told with where it points), or the folder is read-only. The client says
// so, not that the disk may be full, and stays to show its box.
TEST(CommandLineTest, ASettingsFolderThatCannotBeWrittenIsToldWithItsCause)
{
    enum class Way { LinkToNothing, LinkInALoop, ReadOnly };
    for (const Way way : {Way::LinkToNothing, Way::LinkInALoop, Way::ReadOnly}) {
        SCOPED_TRACE(int(way));
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString config = QDir(home.path()).filePath(QStringLiteral(".config"));
        const QString folder = config + QStringLiteral("/Corvane");
        const QString other = config + QStringLiteral("/Other");
        ASSERT_TRUE(QDir().mkpath(config));
        std::optional<testsupport::ReadOnlyFolder> readOnly;
        QString expected;
        switch (way) {
        case Way::LinkToNothing:
            ASSERT_TRUE(QFile::link(other, folder));
            expected =
                QStringLiteral("the settings folder %1 cannot be reached: %1 is a link to %2, which does not exist")
                    .arg(folder, other);
            break;
        case Way::LinkInALoop:
            ASSERT_TRUE(QFile::link(other, folder));
            ASSERT_TRUE(QFile::link(folder, other));
            expected =
                QStringLiteral(
                    "the settings folder %1 cannot be reached: %1 is a link to %2, whose links go round in a loop")
                    .arg(folder, other);
            break;
        case Way::ReadOnly:
            ASSERT_TRUE(QDir().mkpath(folder));
            readOnly.emplace(folder);
            if (!readOnly->holds())
                GTEST_SKIP() << "this file system lets the superuser write any folder";
            expected = QStringLiteral("the settings folder %1 is read-only").arg(folder);
            break;
        }
        WatchedClient client(home.path());
        ASSERT_TRUE(client.process.waitForStarted(10000));
        EXPECT_TRUE(client.waitUntil([&] { return client.err.contains(QStringLiteral("not started")); }));
        EXPECT_TRUE(client.err.contains(expected)) << client.err.toStdString();
        EXPECT_FALSE(client.err.contains(QStringLiteral("disk full"))) << client.err.toStdString();
        client.expectNoOtherClientToldAndStillRunning("ended instead of showing its box");
    }
}

// A lock file that no running client holds and that names no holder: left
// empty long ago (a start that died before it wrote into the file), it is
// taken over and the client starts; something that is no file in its
// place (a folder) cannot be, and the client says so plainly, not that
// another client runs, and stays to show its box.
TEST(CommandLineTest, ALockNamingNoHolderIsTakenOverOrToldAsWhatItIs)
{
    for (const bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace ? "a folder in its place" : "left empty long ago");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString folder = QDir(home.path()).filePath(QStringLiteral(".config/Corvane"));
        const QString path = QDir(folder).filePath(QStringLiteral(".corvane.lock"));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (folderInItsPlace) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile lock(path);
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
        WatchedClient client(home.path());
        ASSERT_TRUE(client.process.waitForStarted(10000));
        if (folderInItsPlace) {
            EXPECT_TRUE(client.waitUntil([&] { return client.err.contains(QStringLiteral("not started")); }));
            EXPECT_TRUE(
                client.err.contains(QStringLiteral("the lock file %1 is not a file and cannot be replaced").arg(path)))
                << client.err.toStdString();
            EXPECT_TRUE(QFileInfo(path).isDir());
        } else {
            EXPECT_TRUE(client.waitUntil([&] {
                QFile lock(path);
                return lock.open(QIODevice::ReadOnly)
                    && lock.readLine().trimmed() == QByteArray::number(client.process.processId());
            })) << "the client did not take the lock over";
        }
        client.expectNoOtherClientToldAndStillRunning("ended instead of starting or showing its box");
    }
}
