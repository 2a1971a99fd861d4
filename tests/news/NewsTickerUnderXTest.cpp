// The news ticker under X, where its strip shows in windows of its own that
// the server moves: what the screen shows is what the ticker draws at the
// same offset, as the strip moves, hides, goes under a widget and takes a
// click. These run on the X platform only (ctest's news_ticker_under_x runs
// them on an Xvfb of their own); elsewhere they are skipped.
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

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

TEST_F(NewsTickerUnderX, EveryStepMovesTheHeadlinesWindowAndShowsWhatTheTickerDraws)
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
