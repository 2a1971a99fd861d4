// One main for every test executable: the home and the XDG folders point
// into a temporary root of this run (nothing reaches the user's home), and
// an application object exists for the whole run, so queued calls, timers,
// sockets and (offscreen) widgets work. Before the program ends, the named
// queues (the log's among them) run what they hold and take no more work,
// while everything their tasks use still stands.
#include <QApplication>
#include <gtest/gtest.h>
#include "platform/SerialQueue.h"
#include "support/SealedHome.h"

int main(int argc, char **argv)
{
    const SealedHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    platform::SerialQueue::shutdownAll();
    return status;
}
