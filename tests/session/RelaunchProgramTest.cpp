// The relaunch helper program: it starts the program only after the old
// process has ended, and refuses unusable arguments.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "support/Wait.h"

namespace {

using testsupport::waitFor;

QString helperPath()
{
    return QFileInfo(QStringLiteral(CVN_SIM_BINARY)).absolutePath() + QStringLiteral("/relaunch");
}

} // namespace

TEST(RelaunchProgramTest, StartsTheProgramOnceTheOldProcessHasEnded)
{
    ASSERT_TRUE(QFileInfo(helperPath()).isExecutable()) << helperPath().toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("started"));
    // Stands for the client: records that it was started.
    const QString program = dir.filePath(QStringLiteral("client"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The old process runs until its input is closed, so it ends when the
    // test says, however slowly the machine runs.
    QProcess old;
    old.start(QStringLiteral("cat"), {});
    ASSERT_TRUE(old.waitForStarted());

    QProcess helper;
    helper.start(helperPath(), {program, QString::number(old.processId())});
    ASSERT_TRUE(helper.waitForStarted());
    // A few of the helper's polls while the old process runs.
    QThread::msleep(400);
    EXPECT_FALSE(QFile::exists(marker)) << "started while the old process still ran";
    EXPECT_EQ(helper.state(), QProcess::Running);

    old.closeWriteChannel();
    ASSERT_TRUE(old.waitForFinished(5000));
    ASSERT_TRUE(helper.waitForFinished(10000));
    EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }, 5000));
}

TEST(RelaunchProgramTest, RefusesUnusableArguments)
{
    struct Case
    {
        QStringList arguments;
    };
    const Case cases[] = {
        {{}},
        {{QStringLiteral("/bin/true")}},
        {{QStringLiteral("relative/program"), QStringLiteral("1234")}},
        {{QStringLiteral("/nonexistent/program"), QStringLiteral("1234")}},
        {{QStringLiteral("/bin/true"), QStringLiteral("12abc")}},
        {{QStringLiteral("/bin/true"), QStringLiteral("1")}},
        {{QStringLiteral("/bin/true"), QStringLiteral("-5")}},
    };
    for (const Case &c : cases) {
        QProcess helper;
        helper.start(helperPath(), c.arguments);
        ASSERT_TRUE(helper.waitForFinished(5000));
        EXPECT_EQ(helper.exitCode(), 1) << c.arguments.join(u' ').toStdString();
    }
}
