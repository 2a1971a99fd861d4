// The whole client under a stream of pushed rates, as a trader runs it after
// a fresh login. It starts the local trading service (corvane-sim, beside
// this program) with every pair moving each --tick-ms milliseconds (its 14
// pairs: 1,400 rates a second at 10 ms, in one "MKT" line a move), logs in
// as demo01 through the login window into a home of its own (no settings
// yet: the firm's default layout in the main window's default size),
// offscreen on a 1920 x 1080 screen, lets the start settle, and then, for
// each of --runs windows of --seconds, prints:
//   - the process's processor time (every thread) over the wall time, as a
//     share of one core, and the GUI thread's;
//   - the rates a second the client took (the service numbers its rates:
//     the highest number in the data cache's rate rows, at the start and the
//     end of the window);
//   - the threads that took most (by name: the queues name theirs), and the
//     service's own share, which is not the client's.
// Before the runs it says what the default layout shows: the screens, and
// how many pairs the rate panel and the rate list hold and show. With
// --paints it also prints the paint events per second of each kind of
// widget (a label by its screen too), and those of the tabs' chrome (their
// backgrounds, the frames around the screens: none shows a rate, so none
// should paint while only rates move); --no-ticker hides the news ticker's
// strip as the menu's item does (its share of the figure). --charts N opens
// N chart screens (the menu's new chart) before the start settles; with
// --paints, the charts' refreshes a second are printed beside the paints,
// and how many of the chart panes' paints covered the whole pane.
//
// Each window also prints the process's memory at its end: the resident
// size and the heap (the blocks in use and what the allocator holds for
// them, every arena); after the last, what each grew a minute from the end
// of the first window on (the start's own growth, the caches filling, is in
// the first). Run e.g. --runs 15 --seconds 60 for a figure a minute.
// --long runs no windows: the long memory mode (StreamMemory.h) prints the
// memory a minute over a warm-up and a measured span and judges its growth.
// See --help for the options.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

#include "BenchFixtures.h"
#include "BenchGoals.h"
#include "BenchOptions.h"
#include "StreamMemory.h"
#include "app/AppDelegate.h"
#include "app/CVNApplication.h"
#include "chart/container/ChartContainerLoading.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/pane/ChartView.h"
#include "core/AppDelegateInterface.h"
#include "core/Log.h"
#include "mainwindow/MainWinAnswers.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "platform/SerialQueue.h"
#include "push/cache/DataProvider.h"
#include "rates/MyCellView.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatePanelViewCtr.h"
#include "rates/TableCustom.h"
#include "session/LoginWinCtrl.h"
#include "session/Relauncher.h"

namespace {

// Counts the paint events by the widget's class when asked; a label's count
// names the screen it is on.
class BenchApplication : public CVNApplication
{
public:
    using CVNApplication::CVNApplication;
    bool countPaints = false;
    std::map<QString, int> paintsByClass;
    // The paints of the tabs' chrome: their backgrounds and the frames
    // around the screens (title bars, edges, corners), none of which shows
    // a rate.
    int chromePaints = 0;
    // The chart panes' paints, and those of the whole pane.
    int panePaints = 0;
    int wholePanePaints = 0;
    // The events that come from the event loop itself (timers, posted calls
    // and events, socket notices) by type and receiver, when asked.
    bool countLoopEvents = false;
    std::map<QString, int> loopEvents;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (countLoopEvents && isMainThreadCall())
            countLoopEvent(receiver, event);
        if (countPaints && event->type() == QEvent::Paint) {
            QString name = QString::fromLatin1(receiver->metaObject()->className());
            if (qobject_cast<QLabel *>(receiver))
                for (QObject *o = receiver->parent(); o; o = o->parent())
                    if (qobject_cast<NSBaseViewController *>(o) || o->parent() == nullptr) {
                        name += QStringLiteral("@") + QString::fromLatin1(o->metaObject()->className());
                        break;
                    }
            ++paintsByClass[name];
            if (isChrome(receiver))
                ++chromePaints;
            if (auto *pane = qobject_cast<ChartView *>(receiver)) {
                ++panePaints;
                wholePanePaints +=
                    QRegion(pane->rect()).subtracted(static_cast<QPaintEvent *>(event)->region()).isEmpty();
            }
        }
        return CVNApplication::notify(receiver, event);
    }

private:
    bool isMainThreadCall() const { return QThread::currentThread() == thread(); }
    // Inside a tab, outside every screen.
    static bool isChrome(QObject *receiver)
    {
        for (QObject *o = receiver; o; o = o->parent()) {
            if (qobject_cast<NSBaseViewController *>(o))
                return false;
            if (qobject_cast<TabContentView *>(o))
                return true;
        }
        return false;
    }
    void countLoopEvent(QObject *receiver, QEvent *event)
    {
        const char *type = nullptr;
        switch (event->type()) {
        case QEvent::Timer:
            type = "timer";
            break;
        case QEvent::MetaCall:
            type = "call";
            break;
        case QEvent::SockAct:
        case QEvent::SockClose:
            type = "socket";
            break;
        case QEvent::UpdateRequest:
            type = "update";
            break;
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::DeferredDelete:
        case QEvent::Quit:
            type = "posted";
            break;
        default:
            return;
        }
        QString name =
            QString::fromLatin1(type) + QLatin1Char(':') + QString::fromLatin1(receiver->metaObject()->className());
        if (!receiver->objectName().isEmpty())
            name += QLatin1Char('#') + receiver->objectName();
        if (const auto *timer = qobject_cast<QTimer *>(receiver))
            name += QStringLiteral("(%1 ms)").arg(timer->interval());
        if (const QObject *parent = receiver->parent())
            name += QLatin1Char('@') + QString::fromLatin1(parent->metaObject()->className());
        ++loopEvents[name];
    }
};

// The GUI thread's voluntary switches (its sleeps, so its wake-ups).
qint64 guiThreadWakes()
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(getpid()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return 0;
}

// A session that ends relaunches nothing and ends nothing: the bench says so.
class NoRelaunch : public Relauncher
{
public:
    void waitBeforeRelaunch() override {}
    bool startRelaunchProgram(const QString &, const QStringList &) override { return true; }
    void terminateApplication() override { std::fprintf(stderr, "client_stream_bench: the session ended\n"); }
};

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The local trading service as a child process on a port of its own. The
// process is watched from a thread of its own, so its pipes and its exit
// notifier stay out of the GUI thread's poll: every wake of the client's
// event loop would otherwise look at three descriptors that are not the
// client's.
class Service
{
public:
    Service()
    {
        m_thread.setObjectName(QStringLiteral("bench.service"));
        m_process.moveToThread(&m_thread);
        m_thread.start();
    }
    ~Service()
    {
        stop();
        m_thread.quit();
        m_thread.wait();
    }
    bool start(const QString &program, int tickMs)
    {
        bool started = false;
        QMetaObject::invokeMethod(
            &m_process, [&] { started = startHere(program, tickMs); }, Qt::BlockingQueuedConnection);
        return started;
    }
    void stop()
    {
        if (m_thread.isRunning())
            QMetaObject::invokeMethod(
                &m_process, [this] { stopHere(); }, Qt::BlockingQueuedConnection);
    }
    QString url(const char *path) const { return QStringLiteral("https://127.0.0.1:%1/%2").arg(m_port).arg(path); }
    qint64 pid() const { return m_pid; }

private:
    bool startHere(const QString &program, int tickMs)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(
            program,
            {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--tick-ms"), QString::number(tickMs)});
        if (!m_process.waitForStarted(15000))
            return false;
        m_pid = m_process.processId();
        static const QRegularExpression listening(
            QStringLiteral("^corvane-sim listening on https://127\\.0\\.0\\.1:(\\d+)/\\s*$"));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000 && m_process.state() == QProcess::Running) {
            if (!m_process.canReadLine()) {
                m_process.waitForReadyRead(100);
                continue;
            }
            const auto match = listening.match(QString::fromUtf8(m_process.readLine()));
            if (match.hasMatch()) {
                m_port = match.captured(1).toUShort();
                return true;
            }
        }
        return false;
    }
    void stopHere()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    QThread m_thread;
    QProcess m_process;
    quint16 m_port = 0;
    qint64 m_pid = 0;
};

// Processor time from /proc: a process's (every thread, in clock ticks) and
// this process's threads by name (nanoseconds on the processor).
qint64 processTicksNs(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The fields after the name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong(); // utime, stime
    return ticks * (1000000000 / sysconf(_SC_CLK_TCK));
}

std::map<QString, qint64> threadTimesNs()
{
    std::map<QString, qint64> byName;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile sched(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!comm.open(QIODevice::ReadOnly) || !sched.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.readAll()).trimmed();
        byName[name] += sched.readAll().split(' ').value(0).toLongLong();
    }
    return byName;
}

// The highest rate number the data cache holds (the service counts every
// move of every pair).
qint64 newestRateNumber()
{
    qint64 newest = 0;
    if (DataProvider *cache = dataProvider())
        for (const DataProvider::RateRow &row : cache->getSoftArrRateListForUpdatingUI())
            if (row && row->seq)
                newest = std::max(newest, row->seq->toLongLong());
    return newest;
}

int visibleRows(const TableCustom *table)
{
    int shown = 0;
    const QRect port = table->viewport()->rect();
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (port.intersects(table->visualRect(table->model()->index(r, 0))))
            ++shown;
    return shown;
}

// What the main window's selected tab shows.
void describeLayout(MainWinCtr &window)
{
    std::printf("main window %d x %d; screens:", window.width(), window.height());
    for (NSBaseViewController *screen : window.findChildren<NSBaseViewController *>())
        if (screen->isVisible())
            std::printf(" %s (%d x %d)", screen->metaObject()->className(), screen->width(), screen->height());
    std::printf("\n");
    for (RatePanelViewCtr *panel : window.findChildren<RatePanelViewCtr *>()) {
        int shown = 0;
        const QList<MyCellView *> cells = panel->cellViews();
        for (MyCellView *cell : cells)
            shown += cell->visibleRegion().isEmpty() ? 0 : 1;
        std::printf("rate panel: %lld pairs, %d of them on screen\n", qlonglong(cells.size()), shown);
    }
    for (RateListViewCtr *list : window.findChildren<RateListViewCtr *>())
        std::printf("rate list: %lld pairs, %d of them on screen\n", qlonglong(list->dataList().size()),
                    visibleRows(list->idTableView()));
}

// What the process holds in memory: its resident size (VmRSS) and the
// mapped files and kinds of memory holding most of it (from smaps), and
// whether any of the web engine or an OpenGL driver is mapped. Answers the
// resident size (MB).
double describeResidence()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        std::printf("resident: /proc/self/smaps cannot be read\n");
        return -1;
    }
    std::map<QString, qint64> kbByName;
    QString name;
    qint64 totalKb = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.startsWith("Rss:")) {
            const qint64 kb = line.mid(4).trimmed().split(' ').value(0).toLongLong();
            kbByName[name] += kb;
            totalKb += kb;
        } else if (!line.isEmpty() && !std::isupper(uchar(line.at(0)))) {
            // A mapping's first line: the range, ..., and the file or kind.
            const QList<QByteArray> fields = line.simplified().split(' ');
            name = fields.size() >= 6 ? QString::fromUtf8(fields.value(5)).section(QLatin1Char('/'), -1)
                                      : QStringLiteral("[anonymous]");
        }
    }
    std::vector<std::pair<qint64, QString>> bySize;
    bool engineOrGl = false;
    static const QRegularExpression heavy(QStringLiteral("WebEngine|Qt6Pdf|Qt6Quick|libLLVM|_dri\\.so|_mesa"));
    for (const auto &[n, kb] : kbByName) {
        bySize.emplace_back(kb, n);
        engineOrGl = engineOrGl || heavy.match(n).hasMatch();
    }
    std::sort(bySize.rbegin(), bySize.rend());
    std::printf("resident: %.1f MB; web engine or OpenGL driver mapped: %s; most:", double(totalKb) / 1024.0,
                engineOrGl ? "yes" : "no");
    for (size_t i = 0; i < bySize.size() && i < 12; ++i)
        std::printf(" %s %.1f", qPrintable(bySize[i].second), double(bySize[i].first) / 1024.0);
    std::printf(" (MB)\n");
    return double(totalKb) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    bool shortRun = false;
    int tickMs = 10;
    int seconds = 0;
    int runs = 0;
    int settle = 5;
    bool paints = false;
    bool noTicker = false;
    bool wakes = false;
    int charts = -1;
    bool longMode = false;
    LongMemoryMode longMemory;
    BenchOptions options("client_stream_bench",
                         "Runs the client, offscreen, logged in to the local trading service after a fresh login\n"
                         "(the default layout), under a stream of pushed rates, and prints its processor time as a\n"
                         "share of one core (the whole process and the GUI thread) and the rates a second it took.");
    options.flag("--short", &shortRun, "one window of 5 s instead of three of 20, one settling second");
    options.count("--tick-ms", &tickMs, 1, 10000, "milliseconds between moves of every pair (14 pairs)");
    options.count("--seconds", &seconds, 1, 3600, "seconds per window (default: 20, or 5 with --short)");
    options.count("--runs", &runs, 1, 100, "windows measured one after the other (default: 3, or 1 with --short)");
    options.count("--settle", &settle, 0, 600, "seconds between the main window's showing and the first window");
    options.flag("--paints", &paints,
                 "also print the paint events per second by kind of widget, and the tabs' chrome's");
    options.flag("--wakes", &wakes, "also print the GUI thread's wake-ups and the event loop's events per second");
    options.flag("--no-ticker", &noTicker, "hide the news ticker's strip (as its menu item does)");
    options.count("--charts", &charts, 0, 8,
                  "chart screens opened after the login (the menu's new chart; default 0, or 3 with --long)");
    options.flag("--long", &longMode,
                 "the long memory mode: a line a minute over the warm-up and the measured span (no windows)");
    options.count("--warm-up", &longMemory.warmUpMinutes, 0, 600, "minutes of the long mode's warm-up");
    options.count("--measure", &longMemory.measuredMinutes, 1, 600, "minutes the long mode measures after its warm-up");
    options.note("Goals (figures, not tests): at 1,400 rates/s (--tick-ms 10) the client under 6 % of one core;\n"
                 "resident at most 100 MB with the default layout; no growth a minute after the first window;\n"
                 "with --paints, no paint of the tabs' chrome (backgrounds, frames) while only rates move, in\n"
                 "any layout (--charts N, --no-ticker too); with --long, at most 5 MB of growth (resident and\n"
                 "heap in use) over 90 minutes after a 30-minute warm-up, with three charts at 1,400 rates/s.\n"
                 "The service runs on the same machine; its share is printed beside and is not the client's.");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    if (seconds == 0)
        seconds = shortRun ? 5 : 20;
    if (runs == 0)
        runs = shortRun ? 1 : 3;
    if (shortRun)
        settle = std::min(settle, 1);
    if (charts < 0)
        charts = longMode ? LongMemoryMode::kGoalCharts : 0;

    // A home of its own: a fresh login finds no settings.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "client_stream_bench: no temporary folder\n");
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    // An offscreen screen of a common desktop size.
    const QString screens = home.filePath(QStringLiteral("screens.json"));
    {
        QFile file(screens);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080}]})") < 0) {
            std::fprintf(stderr, "client_stream_bench: cannot write %s\n", qPrintable(screens));
            return 1;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    BenchApplication app(argc, argv);
    CVNApplication::setQuitOnLastWindowClosed(false);

    QFile certificate(QStringLiteral(CVN_SIM_CERTIFICATE));
    if (!certificate.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "client_stream_bench: cannot read %s\n", CVN_SIM_CERTIFICATE);
        return 1;
    }
    const QString simProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-sim");
    Service service;
    if (!service.start(simProgram, tickMs)) {
        std::fprintf(stderr, "client_stream_bench: the local trading service (%s) did not start\n",
                     qPrintable(simProgram));
        return 1;
    }

    NoRelaunch relauncher;
    AppSession::Options o;
    o.serviceUrl = QUrl(service.url("fx/"));
    o.freeUrl = QUrl(service.url("free/"));
    o.pushUrl = QUrl(service.url("push/"));
    o.trustedCertificatePem = certificate.readAll();
    o.relauncher = &relauncher;
    o.bannerUrl = QUrl(); // no banner page
    auto delegate = std::make_unique<AppDelegate>(std::move(o));
    setAppDelegate(delegate.get());
    delegate->applicationWillFinishLaunching();
    LoginWinCtrl *login = delegate->loginWinCrl();
    if (!login) {
        std::fprintf(stderr, "client_stream_bench: no login window\n");
        return 1;
    }
    login->usernameTF->setText(QStringLiteral("demo01"));
    login->passwordSTF->setText(QStringLiteral("demo-pass"));
    login->loginClick();
    if (!waitFor([&] { return delegate->mainWinCtr() && delegate->mainWinCtr()->isVisible(); }, 60000)) {
        std::fprintf(stderr, "client_stream_bench: no main window after the login\n");
        return 1;
    }
    MainWinCtr &window = *delegate->mainWinCtr();
    if (noTicker)
        window.bars().hideNewsMarquee(true);
    for (int i = 0; i < charts; ++i)
        window.answers().openScreenOfType(ScreenKind::Chart);
    runEventLoopFor(settle * 1000 + 500);
    // The charts' refreshes (the bars handed to the panes), counted with the paints.
    int chartRefreshes = 0;
    for (ChartViewContainer *chart : window.findChildren<ChartViewContainer *>())
        QObject::connect(&chart->loading(), &ChartContainerLoading::barsInstalled, &window, [&] {
            if (app.countPaints)
                ++chartRefreshes;
        });

    const QString perWindow = longMode ? QString() : QStringLiteral(", %1 s per window").arg(seconds);
    std::printf("client under a stream: every pair moves each %d ms%s%s, %d chart%s opened\n", tickMs,
                qPrintable(perWindow), noTicker ? ", no news ticker" : "", charts, charts == 1 ? "" : "s");
    describeLayout(window);
    // The end of the run: the client and its service stopped in order.
    const auto finish = [&] {
        setAppDelegate(nullptr);
        delegate.reset();
        flushLogQueue();
        platform::SerialQueue::shutdownAll();
        service.stop();
        return 0;
    };
    if (longMode) {
        const char *notTheGoals = nullptr;
        if (charts != LongMemoryMode::kGoalCharts)
            notTheGoals = "not three charts";
        else if (tickMs != 10)
            notTheGoals = "--tick-ms other than 10";
        else if (noTicker)
            notTheGoals = "the news ticker hidden";
        longMemory.run(runEventLoopFor, newestRateNumber, notTheGoals);
        return finish();
    }
    std::printf("%6s %9s %9s %9s %9s %8s %8s %8s | %s\n", "window", "rates/s", "process", "GUI", "service", "RSS MB",
                "heap MB", "held MB", "threads (% of one core)");
    StreamMemory firstMemory;
    double firstEndS = 0;
    // The goals: the default layout at 1,400 rates/s (every pair each 10 ms).
    const bool defaultLayout = charts == 0 && !noTicker;
    const char *const notDefault = "not the default layout (--charts or --no-ticker)";
    std::vector<double> processShares;
    QElapsedTimer sinceStart;
    sinceStart.start();
    // What other work did over the windows: a short run judges no share on a
    // loaded machine.
    const MachineWatch machine;
    double othersShare = -1;
    for (int run = 1; run <= runs; ++run) {
        app.paintsByClass.clear();
        app.chromePaints = 0;
        app.panePaints = app.wholePanePaints = 0;
        app.countPaints = paints;
        chartRefreshes = 0;
        app.loopEvents.clear();
        app.countLoopEvents = wakes;
        const qint64 wakesBefore = guiThreadWakes();
        const qint64 firstRate = newestRateNumber();
        const std::map<QString, qint64> threadsBefore = threadTimesNs();
        const qint64 serviceBefore = processTicksNs(service.pid());
        const qint64 processBefore = processCpuNs();
        const qint64 guiBefore = guiThreadCpuNs();
        QElapsedTimer wall;
        wall.start();
        runEventLoopFor(seconds * 1000);
        const double wallNs = double(wall.nsecsElapsed());
        const double process = double(processCpuNs() - processBefore) / wallNs * 100;
        processShares.push_back(process);
        if (run == runs)
            othersShare = machine.othersShare();
        const double gui = double(guiThreadCpuNs() - guiBefore) / wallNs * 100;
        const double serviceShare = double(processTicksNs(service.pid()) - serviceBefore) / wallNs * 100;
        const double rates = double(newestRateNumber() - firstRate) / (wallNs / 1e9);
        std::vector<std::pair<double, QString>> threads;
        for (const auto &[name, ns] : threadTimesNs()) {
            const auto before = threadsBefore.find(name);
            const double share = double(ns - (before == threadsBefore.end() ? 0 : before->second)) / wallNs * 100;
            if (share >= 0.1)
                threads.emplace_back(share, name);
        }
        std::sort(threads.rbegin(), threads.rend());
        const StreamMemory memory = StreamMemory::now();
        if (run == 1) {
            firstMemory = memory;
            firstEndS = double(sinceStart.nsecsElapsed()) / 1e9;
        }
        std::printf("%6d %9.0f %8.2f%% %8.2f%% %8.2f%% %8.1f %8.1f %8.1f |", run, rates, process, gui, serviceShare,
                    memory.residentMb, memory.heapInUseMb, memory.heapHeldMb);
        for (const auto &[share, name] : threads)
            std::printf(" %s %.2f", qPrintable(name), share);
        std::printf("\n");
        if (paints) {
            std::vector<std::pair<int, QString>> byCount;
            for (const auto &[name, count] : app.paintsByClass)
                byCount.emplace_back(count, name);
            std::sort(byCount.rbegin(), byCount.rend());
            std::printf("%6s paints per second:", "");
            for (const auto &[count, name] : byCount)
                std::printf(" %s %.1f", qPrintable(name), count / (wallNs / 1e9));
            std::printf("\n");
            std::printf("%6s chrome paints per second (the tabs' backgrounds, the frames around the screens): %.1f\n",
                        "", app.chromePaints / (wallNs / 1e9));
            if (charts > 0)
                std::printf("%6s chart refreshes per second (every chart): %.1f; chart pane paints: %d, of the "
                            "whole pane: %d\n",
                            "", chartRefreshes / (wallNs / 1e9), app.panePaints, app.wholePanePaints);
        }
        if (wakes) {
            const double perSecond = 1e9 / wallNs;
            std::printf("%6s GUI thread wake-ups per second: %.1f; events per second:", "",
                        double(guiThreadWakes() - wakesBefore) * perSecond);
            std::vector<std::pair<int, QString>> byCount;
            for (const auto &[name, count] : app.loopEvents)
                byCount.emplace_back(count, name);
            std::sort(byCount.rbegin(), byCount.rend());
            for (const auto &[count, name] : byCount)
                if (count * perSecond >= 0.2)
                    std::printf(" %s %.1f", qPrintable(name), count * perSecond);
            std::printf("\n");
        }
        const double residentMb = run == runs ? describeResidence() : -1;
        // The growth a minute, judged once five minutes or more follow the first window.
        std::optional<double> growthMb;
        double growthMinutes = 0;
        if (run == runs && runs > 1) {
            const double minutes = (double(sinceStart.nsecsElapsed()) / 1e9 - firstEndS) / 60.0;
            std::printf("growth a minute after the first window (%.1f min): resident %+.2f MB, heap in use %+.2f MB, "
                        "heap held %+.2f MB\n",
                        minutes, (memory.residentMb - firstMemory.residentMb) / minutes,
                        (memory.heapInUseMb - firstMemory.heapInUseMb) / minutes,
                        (memory.heapHeldMb - firstMemory.heapHeldMb) / minutes);
            growthMb =
                std::max(memory.residentMb - firstMemory.residentMb, memory.heapInUseMb - firstMemory.heapInUseMb)
                / minutes;
            growthMinutes = minutes;
        }
        std::fflush(stdout);
        if (run < runs)
            continue;
        char onWindows[200];
        std::snprintf(onWindows, sizeof onWindows,
                      "the process's processor time over the wall time, the median of %d window%s of %d s, on the "
                      "machine that ran it (a share; the service on the same machine is not in it)",
                      runs, runs == 1 ? "" : "s", seconds);
        const BenchGoal share{"the client at 1,400 rates/s with the default layout, a share of one core",
                              GoalBound::Under, 6, "%", onWindows};
        const BenchGoal resident{"the client resident with the default layout", GoalBound::AtMost, 100, "MB",
                                 "the resident size (smaps) at the end of the last window"};
        const BenchGoal growth{"no growth a minute after the first window with the default layout", GoalBound::AtMost,
                               0.1, "MB a minute",
                               "the larger of the resident size's and the heap in use's change from the first "
                               "window's end to the last's, a minute, over five minutes or more"};
        if (defaultLayout && tickMs == 10 && shortRun)
            share.printRounds(RoundsFigure::of(processShares), othersShare);
        else if (defaultLayout && tickMs == 10)
            share.print(RoundsFigure::of(processShares).median);
        else
            share.printNotMeasured(defaultLayout ? "--tick-ms other than 10" : notDefault);
        if (defaultLayout && residentMb >= 0)
            resident.print(residentMb);
        else
            resident.printNotMeasured(defaultLayout ? "smaps not read" : notDefault);
        // Judged on every layout: the charts' one above all, which a trader
        // almost always has open.
        const BenchGoal chrome{"no paint of the window's chrome while only rates move", GoalBound::AtMost, 0,
                               "paints a second",
                               "the paints of the desktop background, the frames' borders and corners over the "
                               "wall time of the last window (--paints), in the layout the run shows"};
        if (paints)
            chrome.print(app.chromePaints / (wallNs / 1e9));
        else
            chrome.printNotMeasured("needs --paints");
        if (defaultLayout && growthMb && growthMinutes >= 5)
            growth.print(*growthMb);
        else
            growth.printNotMeasured(defaultLayout ? "needs five minutes or more after the first window: --runs 7 "
                                                    "--seconds 60, say"
                                                  : notDefault);
    }
    return finish();
}
