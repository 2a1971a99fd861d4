// The news ticker under X, where its strip shows in a window of its own that
// the server draws: what the screen shows is what the ticker draws at the
// same offset, as the strip moves, hides, goes under a widget and takes a
// click, and a step brings no event back from the server. These run on the
// X platform only (ctest's news_ticker_under_x runs them on an Xvfb of their
// own); elsewhere they are skipped.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <xcb/xcb.h>

#include "news/NewsMarqueeViewCtrl.h"
#include "news/TickerHeadlines.h"
#include "support/Wait.h"
#include "ui/widgets/CustomColorsNSView.h"

namespace {

using newstest::headline;

// What the X server shows of `area` (the window's coordinates): the
// window's pixels with those of the windows inside it.
QImage onScreen(QWidget &window, const QRect &area)
{
    return window.screen()
        ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the window's widgets draw of `area`, afresh.
QImage drawn(QWidget &window, const QRect &area)
{
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The events the X server sends the client, as the GUI thread takes them,
// up to a mark: a property of a window changed on request, whose note comes
// after those of every request asked before it.
class ServerEvents : public QAbstractNativeEventFilter
{
public:
    explicit ServerEvents(QWidget &window)
        : m_window(xcb_window_t(window.winId()))
    {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_connection = x11 ? x11->connection() : nullptr;
        if (!m_connection)
            return;
        const QByteArray name("CVN_TEST_EVENTS_MARK");
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr);
        if (atom)
            m_mark = atom->atom;
        std::free(atom);
        qApp->installNativeEventFilter(this);
    }
    ~ServerEvents() override { qApp->removeNativeEventFilter(this); }

    // The kinds of the events that came since the last call, once the
    // server has answered everything asked before this one.
    QList<int> sinceLast()
    {
        m_marked = false;
        if (!m_connection || m_mark == XCB_ATOM_NONE)
            return {-1};
        const quint32 value = ++m_marks;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_mark, XCB_ATOM_CARDINAL, 32, 1, &value);
        xcb_flush(m_connection);
        if (!testsupport::waitFor([&] { return m_marked; }, 5000))
            return {-1};
        return std::exchange(m_kinds, {});
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t *>(event)->atom == m_mark) {
            m_marked = true;
            return true;
        }
        m_kinds.append(kind);
        return false;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window;
    xcb_atom_t m_mark = XCB_ATOM_NONE;
    quint32 m_marks = 0;
    bool m_marked = false;
    QList<int> m_kinds;
};

class NewsTickerUnderX : public ::testing::Test
{
public:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "not on X (ctest's news_ticker_under_x runs these on an Xvfb)";
        window.resize(700, 120);
        strip = new CustomColorsNSView(&window);
        strip->fillColor = QColor(0x3a, 0x6e, 0xa5);
        strip->enabledFillColor = true;
        strip->setGeometry(0, 40, window.width(), NewsMarqueeViewCtrl::kStripHeight);
        ticker = new NewsMarqueeViewCtrl(strip);
        ticker->setGeometry(strip->rect());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ticker->responseNewsList({
            headline(QStringLiteral("N1"), QStringLiteral("09.15"), QStringLiteral("Yen firmer as exporters sell")),
            headline(QStringLiteral("N2"), QStringLiteral("09.40"), QStringLiteral("ユーロ円、一時163円台に上昇")),
            headline(QStringLiteral("N3"), QStringLiteral("10.05"), QStringLiteral("Sterling steady before data")),
        });
        ticker->runAnimation(true);
        ticker->animation()->pause();
    }
    void TearDown() override
    {
        if (ticker)
            ticker->cancelUpdate();
    }

    // The pass held at `ms`.
    void at(int ms)
    {
        ticker->animation()->setCurrentTime(ms);
        QCoreApplication::processEvents();
    }
    // The strip's place in the window.
    QRect stripArea() const { return QRect(strip->mapTo(&window, QPoint()), strip->size()); }
    // Once the server has shown what was asked, the screen shows what the
    // widgets draw there.
    ::testing::AssertionResult showsAsDrawn(const QRect &area)
    {
        return testsupport::waitFor([&] { return onScreen(window, area) == drawn(window, area); }, 5000);
    }

    QWidget window;
    CustomColorsNSView *strip = nullptr;
    NewsMarqueeViewCtrl *ticker = nullptr;
};

} // namespace

TEST_F(NewsTickerUnderX, EveryStepShowsInTheStripsWindowWhatTheTickerDraws)
{
    const int duration = ticker->animation()->duration();
    // The headlines coming in, one point on, a jump back, midway, going out.
    for (const int ms : {300, 320, 340, 100, duration / 2, duration / 2 + 20, duration - 400}) {
        const int moved = ticker->stepsMovedOnSurface();
        const int painted = ticker->stepsPaintedInWindow();
        at(ms);
        EXPECT_TRUE(ticker->isShownOnSurface()) << "at " << ms << " ms";
        EXPECT_EQ(ticker->stepsMovedOnSurface(), moved + 1) << "at " << ms << " ms";
        EXPECT_EQ(ticker->stepsPaintedInWindow(), painted) << "at " << ms << " ms";
        EXPECT_TRUE(showsAsDrawn(stripArea())) << "at " << ms << " ms";
    }
    // The headlines' pixels handed to the server once for the pass.
    EXPECT_EQ(ticker->picturesMade(), 1);
}

// Once the strip shows, a step is the server's to draw: it sends nothing
// back (no note of a move, no area to draw again, no error), and the screen
// shows the step.
TEST_F(NewsTickerUnderX, AStepBringsNoEventFromTheServer)
{
    ServerEvents events(window);
    const int duration = ticker->animation()->duration();
    at(300);
    ASSERT_TRUE(ticker->isShownOnSurface());
    ASSERT_TRUE(showsAsDrawn(stripArea()));
    // (Those of showing the strip, and of the screen's grab.)
    ASSERT_NE(events.sinceLast(), QList<int>{-1}) << "the server's events cannot be counted";
    // One point on, a jump back, midway, going out.
    for (const int ms : {320, 100, duration / 2, duration - 400}) {
        at(ms);
        EXPECT_EQ(events.sinceLast(), QList<int>()) << "at " << ms << " ms (the kinds of the events)";
        EXPECT_TRUE(showsAsDrawn(stripArea())) << "at " << ms << " ms";
        events.sinceLast();
    }
}

// The strip moved in its window, hidden, under a widget, in another colour:
// from the next step on (at once when hidden, which takes none) the screen
// shows what the widgets draw, the strip's old place included.
TEST_F(NewsTickerUnderX, TheScreenFollowsTheStripWhereverItGoes)
{
    struct Change
    {
        const char *what;
        std::function<void(NewsTickerUnderX &)> make;
        bool onSurface;    // the headlines' window shows
        bool steps = true; // the ticker takes a step after it (none while hidden)
    };
    QLabel *over = nullptr;
    const Change changes[] = {
        {"moved down the window", [](NewsTickerUnderX &t) { t.strip->move(0, 70); }, true},
        {"narrower, inset from the window's edge", [](NewsTickerUnderX &t) { t.strip->setGeometry(30, 70, 500, 22); },
         true},
        {"hidden", [](NewsTickerUnderX &t) { t.strip->hide(); }, false, false},
        {"shown again", [](NewsTickerUnderX &t) { t.strip->show(); }, true},
        {"under a widget",
         [&over](NewsTickerUnderX &t) {
             over = new QLabel(QStringLiteral("Margin 112.4%"), &t.window);
             over->setAutoFillBackground(true);
             QPalette palette = over->palette();
             palette.setColor(QPalette::Window, QColor(0xc0, 0x30, 0x30));
             over->setPalette(palette);
             over->setGeometry(200, 60, 150, 40);
             over->show();
         },
         false},
        {"free again", [&over](NewsTickerUnderX &) { delete over; }, true},
        {"in the other theme's colour",
         [](NewsTickerUnderX &t) {
             t.strip->fillColor = QColor(0xf2, 0xf4, 0xf7);
             t.strip->update();
         },
         true},
    };
    const QRect whole = window.rect();
    int ms = ticker->animation()->duration() / 3;
    for (const Change &change : changes) {
        change.make(*this);
        if (change.steps)
            at(ms += 20);
        EXPECT_EQ(ticker->isShownOnSurface(), change.onSurface) << change.what;
        EXPECT_TRUE(showsAsDrawn(whole)) << change.what;
    }
}

// A click on a headline goes through the windows over the strip to the
// ticker, as the mouse moves them on the X server.
TEST_F(NewsTickerUnderX, AClickOnTheStripReachesTheTicker)
{
    at(ticker->animation()->duration() / 3);
    ASSERT_TRUE(ticker->isShownOnSurface());
    ASSERT_TRUE(showsAsDrawn(stripArea()));
    int releases = 0;
    struct Watch : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonRelease)
                ++*count;
            return false;
        }
    } watch;
    watch.count = &releases;
    ticker->installEventFilter(&watch);
    const QPoint point = ticker->mapToGlobal(QPoint(ticker->width() / 2, ticker->height() / 2));
    QProcess click;
    click.start(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                 QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(click.waitForStarted(5000)) << "xdotool is missing (apt-get install xdotool)";
    ASSERT_TRUE(testsupport::waitFor([&] { return click.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(click.exitCode(), 0) << click.readAllStandardError().toStdString();
    EXPECT_TRUE(testsupport::waitFor([&] { return releases == 1; }, 5000));
}
