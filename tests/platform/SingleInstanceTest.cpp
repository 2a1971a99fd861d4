// One client per settings folder: the first holds the folder, a later one
// does not and asks the first to show itself; another folder is another
// client's, and a folder let go is free again. A lock file that names no
// holder is taken over unless a client that is starting may hold it.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <chrono>
#include <QThread>
#include <memory>
#include <thread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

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

// A lock file whose contents name no holder: empty or garbled, as a start
// that died between making the file and writing into it leaves it (or a
// disk that lost what was written). Nobody locks it and it is older than a
// start takes to write it: it is taken over. Locked, or made just now (a
// client that is starting has made it and not written yet): another
// client's. Something that is no file in its place: not taken, and no
// client's either.
TEST(SingleInstance, ALockNamingNoHolderIsTakenOverUnlessAStartingClientMayHoldIt)
{
    enum class Left { Empty, Garbled, Folder };
    struct Case
    {
        const char *name;
        Left left;
        bool justMade;
        bool lockedByAnother;
        bool first;
        bool heldElsewhere;
    };
    const Case cases[] = {
        {"empty, left long ago", Left::Empty, false, false, true, false},
        {"garbled, left long ago", Left::Garbled, false, false, true, false},
        {"empty, just made by a start that has not locked it yet", Left::Empty, true, false, false, true},
        {"empty, locked by a start that has not written it yet", Left::Empty, true, true, false, true},
        {"empty and old, yet locked", Left::Empty, false, true, false, true},
        {"a folder in its place", Left::Folder, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("config/Corvane"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral(".corvane.lock"));
        int locker = -1;
        if (c.left == Left::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            if (c.left == Left::Garbled)
                file.write(QByteArrayLiteral("\n\x01\x7f?\n"));
            file.flush();
            if (!c.justMade) {
                ASSERT_TRUE(
                    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
            }
            file.close();
            if (c.lockedByAnother) {
                // A descriptor of its own: a lock of this process counts
                // against the instance's as another's would.
                locker = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(locker, 0);
                ASSERT_EQ(::flock(locker, LOCK_EX | LOCK_NB), 0);
            }
        }

        {
            platform::SingleInstance instance(folder);
            EXPECT_EQ(instance.isFirst(), c.first);
            EXPECT_EQ(instance.isHeldElsewhere(), c.heldElsewhere);
            if (c.first) {
                QFile lock(path);
                ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
                EXPECT_EQ(lock.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
            }
            if (c.left == Left::Folder) {
                EXPECT_TRUE(QFileInfo(path).isDir()) << "the folder in its place was removed";
            }
        }
        if (locker >= 0)
            ::close(locker);
    }
}
