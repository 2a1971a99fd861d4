// One client per settings folder: the first holds the folder, a later one
// does not and asks the first to show itself; another folder is another
// client's, and a folder let go is free again.
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <chrono>
#include <QThread>
#include <memory>
#include <thread>
#include <gtest/gtest.h>

#include "platform/SingleInstance.h"
#include "support/Wait.h"

TEST(SingleInstance, TheFirstHoldsTheFolderAndALaterStartAsksItToShow)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("config/Corvane"));
    int shown = 0;
    {
        platform::SingleInstance first(folder);
        ASSERT_TRUE(first.isFirst());
        first.onShowRequested([&shown] { ++shown; });

        platform::SingleInstance second(folder);
        EXPECT_FALSE(second.isFirst());
        EXPECT_TRUE(second.askFirstToShow());
        ASSERT_TRUE(testsupport::waitFor([&] { return shown == 1; }));

        platform::SingleInstance elsewhere(root.filePath(QStringLiteral("other")));
        EXPECT_TRUE(elsewhere.isFirst());
        EXPECT_NE(platform::SingleInstance::socketPathFor(folder),
                  platform::SingleInstance::socketPathFor(root.filePath(QStringLiteral("other"))));
    }
    platform::SingleInstance again(folder);
    EXPECT_TRUE(again.isFirst());
    EXPECT_EQ(shown, 1);
}

// The first takes the folder's lock a moment before it listens: a later
// start in between waits for it rather than giving up, and one whose first
// never listens gives up when its time is up.
TEST(SingleInstance, ALaterStartWaitsForAFirstThatIsNotListeningYet)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("config/Corvane"));
    QDir().mkpath(folder);
    QLockFile held(QDir(folder).filePath(QStringLiteral(".corvane.lock")));
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    platform::SingleInstance second(folder);
    ASSERT_FALSE(second.isFirst());

    EXPECT_FALSE(second.askFirstToShow(150));

    // A thread of Qt's: the server's socket waits on its event dispatcher.
    std::unique_ptr<QThread> first(QThread::create([&] {
        // Listens a while after the later start first asks.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QLocalServer server;
        QLocalServer::removeServer(platform::SingleInstance::socketPathFor(folder));
        ASSERT_TRUE(server.listen(platform::SingleInstance::socketPathFor(folder)));
        ASSERT_TRUE(server.waitForNewConnection(10000));
        // Kept until the ask has come whole: a server gone sooner fails the write.
        QLocalSocket *asked = server.nextPendingConnection();
        ASSERT_NE(asked, nullptr);
        while (!asked->readAll().contains("show") && asked->waitForReadyRead(10000)) {}
    }));
    first->start();
    EXPECT_TRUE(second.askFirstToShow(10000));
    first->wait();
}
