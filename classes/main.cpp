// The client's entry point: the command line, the application object, the
// application delegate's start-up (settings store, login window), the event
// loop, and the clean-up before the process ends or relaunches.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include "BuildConfig.h"
#include "app/AppDelegate.h"
#include "app/CVNApplication.h"
#include "core/Log.h"
#include "platform/SerialQueue.h"
#include "ui/theme/ApplicationIcon.h"

namespace {

// Exit status of a command line the client does not take.
constexpr int kUsageError = 2;

const QString kApplicationName = QStringLiteral("Corvane");

// The client takes no arguments; --help and --version answer and end.
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and quit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and quit.")};

    CommandLine()
    {
        parser.setApplicationDescription(QString::fromUtf8(BuildConfig::productTitle) +
                                         QStringLiteral(": a desktop client for foreign-exchange margin trading."));
        parser.addOption(help);
        parser.addOption(version);
    }
};

void setApplicationNames()
{
    QCoreApplication::setApplicationName(kApplicationName);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::shortVersionString));
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// --help and --version answer before any window system is opened, so they
// work without a display.
void answerHelpOrVersion(int &argc, char **argv)
{
    CommandLine line;
    line.parser.parse(argumentsOf(argc, argv));
    if (!line.parser.isSet(line.help) && !line.parser.isSet(line.version))
        return;
    QCoreApplication core(argc, argv);
    setApplicationNames();
    if (line.parser.isSet(line.help))
        line.parser.showHelp(0); // ends the process
    line.parser.showVersion();   // ends the process
}

// Anything else on the command line (the window system's own options are
// gone by now) is refused before a window opens.
bool acceptCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QString error;
    if (!line.parser.parse(arguments))
        error = line.parser.errorText();
    else if (!line.parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(line.parser.positionalArguments().constFirst());
    if (error.isEmpty())
        return true;
    std::fprintf(stderr, "corvane: %s\nTry 'corvane --help' for more information.\n", qPrintable(error));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    answerHelpOrVersion(argc, argv);

    CVNApplication app(argc, argv);
    setApplicationNames();
    if (!acceptCommandLine(CVNApplication::arguments()))
        return kUsageError;
    CVNApplication::setQuitOnLastWindowClosed(false);
    // Every window shows the application's icon; the desktop matches the
    // windows to the installed desktop entry.
    CVNApplication::setWindowIcon(applicationIcon());
    CVNApplication::setDesktopFileName(QStringLiteral("corvane"));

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
