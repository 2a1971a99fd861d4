// One main for every test executable: the home and the XDG folders point
// into a temporary root of this run (nothing reaches the user's home), and
// an application object exists for the whole run, so queued calls, timers,
// sockets and (offscreen) widgets work. Before the program ends, the named
// queues (the log's among them) run what they hold and take no more work,
// while everything their tasks use still stands. A failed CVN_ASSERT aborts.
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include "platform/Assert.h"
#include "platform/SerialQueue.h"
#include "support/SealedHome.h"

int main(int argc, char **argv)
{
    const SealedHome home;
    // The offscreen platform's own screen is 800 x 800, smaller than the
    // main window's default frame, which a restored window is fitted to:
    // the tests run on a desktop's screen instead.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString screens = home.homePath() + QStringLiteral("/offscreen-screens.json");
        QFile file(screens);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1080}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    }
#ifdef CVN_ASSERT_FATAL
    // A broken contract ends the test program with its message.
    platform::setAssertsFatal(true);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    platform::SerialQueue::shutdownAll();
    return status;
}
