// The system console's diagnostics ("Websocket Connected", "Delay: 1.500000",
// "*** SettingFile: ...") never reach the terminal the client runs in.
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/SystemConsole.h"

namespace {

// What the process writes to one of its descriptors (1 or 2) while fn runs.
template <class F>
QByteArray writtenTo(int descriptor, F fn)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "cannot make a capture file";
    std::fflush(nullptr);
    const int saved = ::dup(descriptor);
    ::dup2(capture.handle(), descriptor);
    fn();
    std::fflush(nullptr);
    ::dup2(saved, descriptor);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

} // namespace

TEST(SystemConsole, DiagnosticsStayOffTheTerminal)
{
    const auto writeSome = [] {
        platform::writeToSystemConsole(QStringLiteral("Websocket Connected"));
        platform::writeToSystemConsole(QStringLiteral("Delay: 1.500000\n"));
        platform::writeToSystemConsole(QStringLiteral("*** SettingFile: /home/user/settings"));
        platform::writeToSystemConsole(QString());
    };
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO}) {
        SCOPED_TRACE(descriptor);
        EXPECT_EQ(writtenTo(descriptor, writeSome), QByteArray());
    }
    // The capture itself sees what is written there.
    EXPECT_EQ(writtenTo(STDERR_FILENO, [] { std::fputs("seen\n", stderr); }), QByteArray("seen\n"));
}
