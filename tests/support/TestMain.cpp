// One main for every test executable: the home and the XDG folders point
// into a temporary root of this run (nothing reaches the user's home), and
// an application object exists for the whole run, so queued calls, timers,
// sockets and (offscreen) widgets work.
#include <QApplication>
#include <gtest/gtest.h>
#include "support/SealedHome.h"

int main(int argc, char **argv)
{
    const SealedHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
