// The client's entry point: the application object, the application
// delegate's start-up (settings store, login window), the event loop, and
// the clean-up before the process ends or relaunches.
#include "BuildConfig.h"
#include "app/AppDelegate.h"
#include "app/CVNApplication.h"
#include "core/Log.h"
#include "platform/SerialQueue.h"

int main(int argc, char **argv)
{
    CVNApplication app(argc, argv);
    CVNApplication::setApplicationName(QStringLiteral("Corvane"));
    CVNApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::shortVersionString));
    CVNApplication::setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        AppDelegate delegate;
        setAppDelegate(&delegate);
        delegate.applicationWillFinishLaunching();
        status = CVNApplication::exec();
        delegate.applicationWillTerminate();
        // The lines queued so far are written while the delegate that let
        // them through still stands.
        flushLogQueue();
        setAppDelegate(nullptr);
    }
    // Every queued log line reaches its file and every named queue stops
    // before the process ends.
    flushLogQueue();
    platform::SerialQueue::shutdownAll();
    return status;
}
