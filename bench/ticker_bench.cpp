// The news ticker under X: its strip at the top of a window of the main
// window's size, five headlines scrolled at 50 points a second, shown the
// client's way under X (the ticker's own window, TickerSurface) and the way
// of other platforms (each step drawn into the main window's buffer), the
// two in turn in the same run. For each it prints what a step costs: the
// round trips to the X server (the replies the GUI thread waits for, Qt's
// syncs among them), the events the server sends back, the client's
// processor time (the GUI thread's and the whole process's) and the X
// server's, and judges the ticker's way against the buffer's.
// Runs on the X display in DISPLAY, or on an Xvfb of its own when there is
// none (Xvfb picks a free display); the X server's time is read only from
// an Xvfb of its own. Without either it says so and measures nothing.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <time.h>
#include <unistd.h>
#include <vector>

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

// The events the X server sends the client, as the GUI thread takes them.
class EventCount : public QAbstractNativeEventFilter
{
public:
    qint64 count = 0;
    bool nativeEventFilter(const QByteArray &type, void *, qintptr *) override
    {
        if (type == "xcb_generic_event_t")
            ++count;
        return false;
    }
};

HeadLineDtos headline(int i, const char *text)
{
    HeadLineDtos record;
    record.newsId = QString::number(i);
    record.announceDate = QStringLiteral("2026.12.31.09.%1.00").arg(10 + i);
    record.headLine = QString::fromUtf8(text);
    return record;
}

// A process's processor time, every thread (its clock, to the nanosecond);
// -1 when it cannot be read.
qint64 processCpuNsOf(qint64 pid)
{
    clockid_t clock;
    timespec t{};
    if (pid <= 0 || clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &t) != 0)
        return -1;
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One way's counts over a span, or over several added up.
struct Counts
{
    qint64 steps = 0;
    qint64 stepsAsMeant = 0; // shown the way measured
    qint64 replies = 0;
    qint64 syncs = 0;
    qint64 waitNs = 0;
    qint64 events = 0;
    qint64 guiNs = 0;
    qint64 processNs = 0;
    qint64 serverNs = -1; // the X server's, when it is ours
    qint64 wallNs = 0;
    int passes = 0;

    Counts &operator+=(const Counts &o)
    {
        steps += o.steps;
        stepsAsMeant += o.stepsAsMeant;
        replies += o.replies;
        syncs += o.syncs;
        waitNs += o.waitNs;
        events += o.events;
        guiNs += o.guiNs;
        processNs += o.processNs;
        serverNs = serverNs < 0 || o.serverNs < 0 ? o.serverNs : serverNs + o.serverNs;
        wallNs += o.wallNs;
        passes += o.passes;
        return *this;
    }
    double perSecond(qint64 n) const { return wallNs > 0 ? double(n) * 1e9 / double(wallNs) : 0; }
    double share(qint64 ns) const { return wallNs > 0 ? double(ns) / double(wallNs) * 100 : 0; }
    // A sync is a reply waited for; counted apart too, should the wait
    // itself not be seen.
    qint64 roundTrips() const { return std::max(replies, syncs); }
    double roundTripsAStep() const { return steps > 0 ? double(roundTrips()) / double(steps) : 0; }
    // The client's processor time and the X server's: what the steps cost.
    qint64 wholeNs() const { return serverNs < 0 ? -1 : processNs + serverNs; }
};

// The ticker shown one way for a span of the pass, in turn with the other.
class Ways
{
public:
    Ways(NewsMarqueeViewCtrl &ticker, EventCount &events, qint64 serverPid)
        : m_ticker(ticker),
          m_events(events),
          m_serverPid(serverPid)
    {
    }

    static void wait(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A new pass, its headlines laid out and both ways shown once (the
    // pictures made, the surface's window shown and handed them).
    void newPass()
    {
        m_ticker.setupAnimateView();
        for (const bool surface : {false, true, false}) {
            m_ticker.setSurfaceUsed(surface);
            wait(300);
        }
    }
    // `ms` of the pass shown one way, after `settleMs` of it unmeasured (the
    // way just taken shows its strip whole). A pass that would end within
    // the span is begun anew before it.
    Counts measure(bool surface, int ms, int settleMs)
    {
        TickerPass *pass = m_ticker.animation();
        if (pass->currentTime() + settleMs + ms + 1000 > pass->duration())
            newPass();
        m_ticker.setSurfaceUsed(surface);
        wait(settleMs);
        int steps = 0;
        const QMetaObject::Connection counting = QObject::connect(pass, &TickerPass::moved, [&steps] { ++steps; });
        const auto asMeant = [&] { return surface ? m_ticker.stepsMovedOnSurface() : m_ticker.stepsPaintedInWindow(); };
        const int passesBefore = m_ticker.passesRun();
        const int asMeantBefore = asMeant();
        const qint64 repliesBefore = g_replies, syncsBefore = g_syncs, waitBefore = g_waitNs;
        const qint64 eventsBefore = m_events.count;
        // Each clock read inside the one before it, the wall's outermost.
        const qint64 wallBefore = monotonicNs();
        const qint64 serverBefore = processCpuNsOf(m_serverPid);
        const qint64 processBefore = processCpuNs();
        const qint64 guiBefore = guiThreadCpuNs();
        wait(ms);
        Counts c;
        c.guiNs = guiThreadCpuNs() - guiBefore;
        c.processNs = processCpuNs() - processBefore;
        const qint64 serverAfter = processCpuNsOf(m_serverPid);
        c.wallNs = monotonicNs() - wallBefore;
        QObject::disconnect(counting);
        c.steps = steps;
        c.stepsAsMeant = asMeant() - asMeantBefore;
        c.passes = m_ticker.passesRun() - passesBefore;
        c.replies = g_replies - repliesBefore;
        c.syncs = g_syncs - syncsBefore;
        c.waitNs = g_waitNs - waitBefore;
        c.events = m_events.count - eventsBefore;
        if (serverBefore >= 0 && serverAfter >= 0)
            c.serverNs = serverAfter - serverBefore;
        return c;
    }

private:
    NewsMarqueeViewCtrl &m_ticker;
    EventCount &m_events;
    qint64 m_serverPid;
};

const char *const kWayNames[2] = {"window's buffer", "ticker's window"};

void printHeader()
{
    std::printf("%-5s %-16s %7s %8s %7s %9s %8s %7s %8s %8s %8s %6s\n", "round", "way", "steps/s", "trips/s", "a step",
                "wait ms/s", "events/s", "GUI", "process", "X server", "whole", "passes");
}

void printCounts(const char *round, int way, const Counts &c)
{
    char server[16] = "-", whole[16] = "-";
    if (c.serverNs >= 0) {
        std::snprintf(server, sizeof server, "%.2f%%", c.share(c.serverNs));
        std::snprintf(whole, sizeof whole, "%.2f%%", c.share(c.wholeNs()));
    }
    std::printf("%-5s %-16s %7.1f %8.1f %7.3f %9.2f %8.1f %6.2f%% %7.2f%% %8s %8s %6d\n", round, kWayNames[way],
                c.perSecond(c.steps), c.perSecond(c.roundTrips()), c.roundTripsAStep(),
                double(c.waitNs) / 1e6 / (double(c.wallNs) / 1e9), c.perSecond(c.events), c.share(c.guiNs),
                c.share(c.processNs), server, whole, c.passes);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    bool shortRun = false;
    int seconds = 0;
    int rounds = 0;
    BenchOptions options(
        "ticker_bench",
        "Scrolls the news ticker under X (DISPLAY, or an Xvfb of its own), shown the client's way (its own\n"
        "window) and the other platforms' (drawn into the main window's buffer) in turn, and prints what its\n"
        "steps cost each way: X round trips, the server's events, the client's and the server's processor time.");
    options.flag("--short", &shortRun, "6 rounds of 0.5 s each way instead of 10 of 2 s");
    options.count("--seconds", &seconds, 1, 600,
                  "seconds each way, all rounds together (default: 20, or 3 with --short)");
    options.count("--rounds", &rounds, 2, 100,
                  "rounds, each measuring both ways in turn (default: 10, or 6 with --short)");
    options.note("Goals (figures, not tests): no X round trip a step of the ticker's way; its whole cost (the\n"
                 "client's processor time and the X server's) at most the buffer way's.");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    if (seconds == 0)
        seconds = shortRun ? 3 : 20;
    if (rounds == 0)
        rounds = shortRun ? 6 : 10;
    const int roundMs = std::max(200, seconds * 1000 / rounds);
    // After a switch of way: the strip shown whole the new way, the old
    // way's last pixels gone.
    const int settleMs = 250;
    const BenchGoal noTrips{"no X round trip a step of the news ticker", GoalBound::AtMost, 0, "round trips a step",
                            "the replies waited for from the X server over the steps of every round of the "
                            "ticker's own window"};
    const BenchGoal cost{"the news ticker's whole cost under X at most the buffer way's", GoalBound::AtMost, 1, "times",
                         "the median round's ratio of the ticker's way's processor time (the client process's "
                         "and the X server's) to the buffer way's measured beside it in the same round; not "
                         "judged when the middle half of the rounds lies on both sides of the limit or, in a "
                         "short run, on a loaded machine"};

    OwnXServer ownServer;
    QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        const std::optional<QByteArray> started = ownServer.start();
        if (!started) {
            std::printf("no X display and no Xvfb to start\n");
            noTrips.printNotMeasured("no X display (DISPLAY unset, Xvfb not installed)");
            cost.printNotMeasured("no X display (DISPLAY unset, Xvfb not installed)");
            return 0;
        }
        display = *started;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    EventCount events;
    app.installNativeEventFilter(&events);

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
    Ways ways(*ticker, events, ownServer.pid());
    Ways::wait(500);
    ways.newPass();
    const int passSeconds = NewsMarqueeViewCtrl::passDurationSeconds(ticker->newsContentWidth(), ticker->width());
    std::printf("news ticker under X (display %s%s), a strip %d x %d, a pass %d s\n", display.constData(),
                ownServer.pid() > 0 ? ", an Xvfb of its own" : "", ticker->width(), ticker->height(), passSeconds);
    std::printf("the two ways in turn, %d rounds of %.2f s each way (%.2f s before each, unmeasured, to settle):\n"
                "  window's buffer: each step drawn into the main window's buffer (the way of other platforms)\n"
                "  ticker's window: the strip in a window of its own (the client's way under X)\n",
                rounds, roundMs / 1000.0, settleMs / 1000.0);
    printHeader();

    // The ways in turn, each round's order the last one's reversed, so that
    // neither way always follows the other; the machine's other work over
    // the rounds beside.
    const MachineWatch machine;
    Counts totals[2];
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
        Counts counts[2];
        for (const int way : round % 2 ? std::array{0, 1} : std::array{1, 0})
            counts[way] = ways.measure(way == 1, roundMs, settleMs);
        const QByteArray name = QByteArray::number(round);
        for (const int way : {0, 1}) {
            printCounts(name.constData(), way, counts[way]);
            totals[way] += counts[way];
        }
        if (counts[0].wholeNs() > 0 && counts[1].wholeNs() >= 0)
            ratios.push_back(double(counts[1].wholeNs()) / double(counts[0].wholeNs()));
    }
    const double othersShare = machine.othersShare();
    std::printf("all rounds:\n");
    for (const int way : {0, 1})
        printCounts("all", way, totals[way]);
    const RoundsFigure ratio = RoundsFigure::of(ratios);
    if (!ratios.empty())
        std::printf("whole cost, the ticker's window to the window's buffer: %.2f times (the median round; the "
                    "middle half %.2f to %.2f); the other work kept %.0f %% of the processors busy\n",
                    ratio.median, ratio.low, ratio.high, std::max(0.0, othersShare * 100));

    const Counts &own = totals[1];
    if (own.steps == 0)
        noTrips.printNotMeasured("the ticker took no step");
    else if (own.stepsAsMeant < own.steps)
        noTrips.printNotMeasured("the ticker's steps did not all show in its own window");
    else
        noTrips.print(own.roundTripsAStep());
    if (ownServer.pid() <= 0)
        cost.printNotMeasured("the X server is not the bench's own: its processor time is not read");
    else if (own.stepsAsMeant < own.steps || totals[0].stepsAsMeant < totals[0].steps)
        cost.printNotMeasured("the steps did not all show the way measured");
    else if (ratios.empty())
        cost.printNotMeasured("no round measured");
    else
        cost.printRounds(ratio, shortRun ? othersShare : -1);
    return 0;
}
