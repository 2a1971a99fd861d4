// The client's entry point: the command line, the application object, the
// application delegate's start-up (settings store, login window), the event
// loop, and the clean-up before the process ends or relaunches.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include "BuildConfig.h"
#include "app/AppDelegate.h"
#include "app/CVNApplication.h"
#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/PropertyList.h"
#include "platform/SerialQueue.h"
#include "platform/SingleInstance.h"
#include "ui/theme/ApplicationIcon.h"

namespace {

// Exit status of a command line the client does not take.
constexpr int kUsageError = 2;

const QString kApplicationName = QStringLiteral("Corvane");

// The client takes no arguments of its own; --help and --version answer and
// end. The window system's options (those QGuiApplication and QApplication
// read, e.g. -platform offscreen, -style fusion, -reverse) are let through
// for the application object to take.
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
        // Qt's own options are written with one dash ("-platform").
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session", "style",
                                 "stylesheet", "display", "name", "visual", "qmljsdebugger"})
            addWindowSystemOption(name, true);
        for (const char *name : {"reverse", "testability", "widgetcount", "nograb", "dograb", "sync"})
            addWindowSystemOption(name, false);
    }

    void addWindowSystemOption(const char *name, bool takesValue)
    {
        QCommandLineOption option(QString::fromLatin1(name));
        if (takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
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

// Read before any window system is opened, so that --help, --version and a
// refusal work without a display. Anything but the options above is
// refused (false); --help and --version end the process; else the start
// goes on.
bool acceptCommandLine(int &argc, char **argv)
{
    CommandLine line;
    QString error;
    if (!line.parser.parse(argumentsOf(argc, argv)))
        error = line.parser.errorText();
    else if (!line.parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(line.parser.positionalArguments().constFirst());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "corvane: %s\nTry 'corvane --help' for more information.\n", qPrintable(error));
        return false;
    }
    if (!line.parser.isSet(line.help) && !line.parser.isSet(line.version))
        return true;
    QCoreApplication core(argc, argv);
    setApplicationNames();
    if (line.parser.isSet(line.help))
        line.parser.showHelp(0); // ends the process
    line.parser.showVersion();   // ends the process
    return true;
}

// A later start asked for the running client: its windows come to the
// front (the modal one on top), a minimised one shown again.
void showRunningWindows()
{
    for (QWidget *w : CVNApplication::topLevelWidgets()) {
        if (!w->isVisible() && !w->isMinimized())
            continue;
        if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)
            continue;
        if (w->isMinimized())
            w->showNormal();
        w->raise();
    }
    QWidget *front = CVNApplication::activeModalWidget();
    if (!front) {
        for (QWidget *w : CVNApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() == Qt::Window && !w->parentWidget())
                front = w;
    }
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

// Why the lock could not be written in the settings folder, where that
// can be told; the disk full otherwise.
QString whyTheFolderCannotBeWritten(const QString &folder)
{
    if (const auto dead = platform::PropertyList::deadLinkOn(folder))
        return QStringLiteral("cannot be reached: ") + dead->text();
    if (const QFileInfo info(folder); info.isDir() && !info.isWritable())
        return QStringLiteral("is read-only");
    return QStringLiteral("cannot be written to (is the disk full?)");
}

} // namespace

int main(int argc, char **argv)
{
    if (!acceptCommandLine(argc, argv))
        return kUsageError;

    CVNApplication app(argc, argv);
    setApplicationNames();
    CVNApplication::setQuitOnLastWindowClosed(false);
    // Every window shows the application's icon; the desktop matches the
    // windows to the installed desktop entry.
    CVNApplication::setWindowIcon(applicationIcon());
    CVNApplication::setDesktopFileName(QStringLiteral("corvane"));

    // One client per settings folder: a second start shows the first one.
    // A folder whose lock cannot be written is told as such in a box.
    const QString folder = platform::StandardFolders::preferencesFolder();
    platform::SingleInstance instance(folder);
    if (!instance.isFirst() && instance.isHeldElsewhere()) {
        if (instance.askFirstToShow()) {
            std::fprintf(stderr, "corvane: already running for this user; its window was brought to the front.\n");
            return 0;
        }
        std::fprintf(stderr, "corvane: already running for this user (its settings are in use); not started.\n");
        return 1;
    }
    if (instance.isFirst())
        instance.onShowRequested(showRunningWindows);
    else if (instance.isLockBroken())
        std::fprintf(stderr,
                     "corvane: the lock file %s %s and cannot be replaced; no client holds it. Remove it and start "
                     "again; not started.\n",
                     qPrintable(instance.lockPath()), qPrintable(instance.lockTrouble()));
    else
        std::fprintf(stderr, "corvane: the settings folder %s %s; not started.\n", qPrintable(folder),
                     qPrintable(whyTheFolderCannotBeWritten(folder)));

    int status = 0;
    {
        AppDelegate delegate;
        setAppDelegate(&delegate);
        const QString trouble =
            QStringLiteral("the lock file %1 %2")
                .arg(instance.lockPath(),
                     instance.lockTrouble().isEmpty() ? QStringLiteral("cannot be written") : instance.lockTrouble());
        if (instance.isFirst())
            delegate.applicationWillFinishLaunching();
        else if (instance.isLockBroken())
            delegate.settingsLockBroken(instance.lockPath(), trouble);
        else
            delegate.settingsFolderNotWritable(trouble);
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
    return instance.isFirst() ? status : 1;
}
