// The news ticker under X: its strip at the top of a window of the main
// window's size, five headlines scrolled at 50 points a second, and what a
// step costs the GUI thread: the round trips to the X server (the replies it
// waits for, Qt's syncs among them), its wake-ups and its processor time.
// Runs on the X display in DISPLAY, or on an Xvfb of its own when there is
// none (Xvfb picks a free display); without either it says so and measures
// nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <unistd.h>

#include "BenchFixtures.h"
#include "BenchGoals.h"
#include "BenchOptions.h"
#include "news/NewsMarqueeViewCtrl.h"
#include "news/TickerPass.h"
#include "ui/widgets/CustomColorsNSView.h"

namespace {

std::atomic<qint64> g_replies{0};
std::atomic<qint64> g_syncs{0};
std::atomic<qint64> g_waitNs{0};

qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Counts a wait for the server's reply and its wall time.
template <class Call>
auto counted(Call &&call)
{
    ++g_replies;
    const qint64 start = monotonicNs();
    auto reply = call();
    g_waitNs += monotonicNs() - start;
    return reply;
}

// libxcb's own function of that name, once the platform plugin has loaded it.
void *realXcb(const char *name)
{
    void *library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

} // namespace

// The calls the X platform plugin makes to wait for the server's replies,
// counted on their way to libxcb (this program exports them, so the plugin
// binds to these): every reply waited for is a round trip; an input focus
// reply is how Qt waits for the server to catch up (QXcbConnection::sync).
extern "C" {
struct xcb_connection_t;
struct xcb_generic_error_t;
struct XcbCookie
{
    unsigned int sequence;
};

void *xcb_wait_for_reply(xcb_connection_t *c, unsigned int request, xcb_generic_error_t **e)
{
    using Real = void *(*)(xcb_connection_t *, unsigned int, xcb_generic_error_t **);
    static const auto real = reinterpret_cast<Real>(realXcb("xcb_wait_for_reply"));
    return counted([&] { return real(c, request, e); });
}

void *xcb_wait_for_reply64(xcb_connection_t *c, unsigned long long request, xcb_generic_error_t **e)
{
    using Real = void *(*)(xcb_connection_t *, unsigned long long, xcb_generic_error_t **);
    static const auto real = reinterpret_cast<Real>(realXcb("xcb_wait_for_reply64"));
    return counted([&] { return real(c, request, e); });
}

void *xcb_get_input_focus_reply(xcb_connection_t *c, XcbCookie cookie, xcb_generic_error_t **e)
{
    using Real = void *(*)(xcb_connection_t *, XcbCookie, xcb_generic_error_t **);
    static const auto real = reinterpret_cast<Real>(realXcb("xcb_get_input_focus_reply"));
    ++g_syncs;
    return real(c, cookie, e);
}
}

namespace {

// An X server of our own: Xvfb on the first free display (it says which on
// a pipe), ended with the bench.
class OwnXServer
{
public:
    ~OwnXServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    qint64 pid() const { return m_process.processId(); }
    // The display's name (":N"), or nothing when Xvfb is missing or fails.
    std::optional<QByteArray> start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return std::nullopt;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setChildProcessModifier([writeFd = fds[1], readFd = fds[0]] {
            close(readFd);
            dup2(writeFd, 3);
        });
        m_process.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
        close(fds[1]);
        if (!m_process.waitForStarted(10000)) {
            close(fds[0]);
            return std::nullopt;
        }
        QByteArray number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
        close(fds[0]);
        if (number.isEmpty())
            return std::nullopt;
        return ":" + number;
    }

private:
    QProcess m_process;
};

HeadLineDtos headline(int i, const char *text)
{
    HeadLineDtos record;
    record.newsId = QString::number(i);
    record.announceDate = QStringLiteral("2026.12.31.09.%1.00").arg(10 + i);
    record.headLine = QString::fromUtf8(text);
    return record;
}

// The X server's processor time (every thread, from /proc), when it is ours.
qint64 serverCpuNs(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * (1000000000 / sysconf(_SC_CLK_TCK));
}

struct Figures
{
    double steps = 0;      // a second
    double roundTrips = 0; // a second: the replies waited for (a sync's among them)
    double syncs = 0;      // a second
    double waitMs = 0;     // the GUI thread's wall time waiting for replies, a second
    double gui = 0;        // the GUI thread's processor time, a share of one core
    double server = -1;    // the X server's, when it is ours
    int passes = 0;        // passes begun in the window

    double roundTripsAStep() const { return steps > 0 ? roundTrips / steps : 0; }
};

Figures measure(NewsMarqueeViewCtrl &ticker, int seconds, qint64 serverPid)
{
    int steps = 0;
    const int passesBefore = ticker.passesRun();
    const QMetaObject::Connection counting =
        QObject::connect(ticker.animation(), &TickerPass::moved, [&steps] { ++steps; });
    const qint64 repliesBefore = g_replies, syncsBefore = g_syncs, waitBefore = g_waitNs;
    const qint64 guiBefore = guiThreadCpuNs();
    const qint64 serverBefore = serverCpuNs(serverPid);
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ns = double(wall.nsecsElapsed());
    const double s = ns / 1e9;
    QObject::disconnect(counting);
    Figures f;
    f.passes = ticker.passesRun() - passesBefore;
    f.steps = steps / s;
    // A sync is a reply waited for; counted apart too, should the wait
    // itself not be seen.
    f.syncs = double(g_syncs - syncsBefore) / s;
    f.roundTrips = std::max(double(g_replies - repliesBefore) / s, f.syncs);
    f.waitMs = double(g_waitNs - waitBefore) / 1e6 / s;
    f.gui = double(guiThreadCpuNs() - guiBefore) / ns * 100;
    if (serverPid > 0)
        f.server = double(serverCpuNs(serverPid) - serverBefore) / ns * 100;
    return f;
}

void printFigures(int run, const char *mode, const Figures &f)
{
    char server[16] = "-";
    if (f.server >= 0)
        std::snprintf(server, sizeof server, "%.2f%%", f.server);
    std::printf("%6d %-16s %8.1f %13.1f %8.1f %9.3f %10.2f %8.2f%% %9s %7d\n", run, mode, f.steps, f.roundTrips,
                f.syncs, f.roundTripsAStep(), f.waitMs, f.gui, server, f.passes);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    bool shortRun = false;
    int seconds = 0;
    int runs = 0;
    BenchOptions options("ticker_bench",
                         "Scrolls the news ticker under X (DISPLAY, or an Xvfb of its own) and prints what its steps\n"
                         "cost the GUI thread: X round trips, processor time.");
    options.flag("--short", &shortRun, "one window of 3 s each way instead of three of 10");
    options.count("--seconds", &seconds, 1, 600, "seconds per window (default: 10, or 3 with --short)");
    options.count("--runs", &runs, 1, 100, "windows measured one after the other (default: 3, or 1 with --short)");
    options.note("Goal (a figure, not a test): no X round trip a step of the ticker.");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    if (seconds == 0)
        seconds = shortRun ? 3 : 10;
    if (runs == 0)
        runs = shortRun ? 1 : 3;
    const BenchGoal goal{"no X round trip a step of the news ticker", GoalBound::AtMost, 0, "round trips a step",
                         "the replies waited for from the X server over the steps of the last window of the "
                         "client's way under X (a pass begun in it adds those of laying its headlines out)"};

    OwnXServer ownServer;
    QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        const std::optional<QByteArray> started = ownServer.start();
        if (!started) {
            std::printf("no X display and no Xvfb to start\n");
            goal.printNotMeasured("no X display (DISPLAY unset, Xvfb not installed)");
            return 0;
        }
        display = *started;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);

    // The main window's strip: one colour, below the toolbar, as wide as the window.
    QWidget window;
    window.resize(1024, 768);
    auto *strip = new CustomColorsNSView(&window);
    strip->fillColor = QColor(0x16, 0x22, 0x34);
    strip->enabledFillColor = true;
    strip->setGeometry(0, 40, window.width(), NewsMarqueeViewCtrl::kStripHeight);
    auto *ticker = new NewsMarqueeViewCtrl(strip);
    ticker->setGeometry(strip->rect());
    window.show();
    ticker->responseNewsList({headline(1, "Yen firmer as exporters sell dollars"),
                              headline(2, "ユーロ円、一時163円台に上昇"),
                              headline(3, "Sterling steady ahead of the data"),
                              headline(4, "豪ドル、資源価格の上昇で堅調"), headline(5, "Dollar slips as yields ease")});
    ticker->runAnimation(true);
    const auto settle = [] {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    };
    settle();
    // A window measures the steps of a pass begun a second before it (which
    // lays its headlines out), as long as the pass lasts: the round trips of
    // a step alone, unless a pass begins in the window (the last column).
    const int passSeconds = NewsMarqueeViewCtrl::passDurationSeconds(ticker->newsContentWidth(), ticker->width());
    std::printf("news ticker under X (display %s%s), a strip %d x %d, %d s per window, a pass %d s\n",
                display.constData(), ownServer.pid() > 0 ? ", an Xvfb of its own" : "", ticker->width(),
                ticker->height(), seconds, passSeconds);
    std::printf("a step shown by moving the headlines' own window (the client's way under X), or drawn into the\n"
                "main window's buffer as on other platforms (the way under X before)\n");
    std::printf("%6s %-16s %8s %13s %8s %9s %10s %9s %9s %7s\n", "window", "way", "steps/s", "round trips/s", "syncs/s",
                "a step", "wait ms/s", "GUI", "X server", "passes");
    const auto measured = [&](bool surface) {
        ticker->setSurfaceUsed(surface);
        ticker->setupAnimateView();
        settle();
        return measure(*ticker, seconds, ownServer.pid());
    };
    Figures last;
    for (int run = 1; run <= runs; ++run) {
        printFigures(run, "window's buffer", measured(false));
        last = measured(true);
        printFigures(run, "own window", last);
    }
    if (last.steps > 0)
        goal.print(last.roundTripsAStep());
    else
        goal.printNotMeasured("the ticker took no step");
    return 0;
}
