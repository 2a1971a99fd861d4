// The news ticker's pass: the points it tells and when, a pass out of sight,
// and a pass held and moved by hand.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

#include "news/TickerPass.h"
#include "support/Wait.h"

namespace {

struct Move
{
    int x;
};

// Records every point told.
struct Recorder
{
    explicit Recorder(TickerPass &pass)
    {
        QObject::connect(&pass, &TickerPass::moved, [this](int x) { moves.append(Move{x}); });
        QObject::connect(&pass, &TickerPass::finished, [this] { ++finished; });
    }
    QList<Move> moves;
    int finished = 0;
};

} // namespace

TEST(TickerPass, InSightItTellsEveryPointOnceWhenItIsReachedAndWakesOncePerPoint)
{
    struct Case
    {
        double from, to;
        int ms;
    };
    // Leftwards across zero (the truncated point stays at 0 for two points
    // of travel), a fractional end, and rightwards.
    const Case cases[] = {{12, -12, 480}, {30.0, 5.5, 500}, {-10, 10, 400}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        TickerPass pass;
        Recorder record(pass);
        pass.start(c.from, c.to, c.ms);
        ASSERT_TRUE(testsupport::waitFor([&] { return record.finished == 1; }));
        ASSERT_FALSE(record.moves.isEmpty());
        EXPECT_EQ(record.moves.constFirst().x, int(c.from));
        EXPECT_EQ(record.moves.constLast().x, int(c.to));
        // Point by point in the direction of travel (a wake that comes late
        // on a busy machine may take two at once), each point told once.
        const int step = c.to < c.from ? -1 : 1;
        for (qsizetype i = 1; i < record.moves.size(); ++i) {
            const int moved = (record.moves.at(i).x - record.moves.at(i - 1).x) * step;
            EXPECT_GE(moved, 1) << i;
        }
        // No wake but for a point moved (and one for the point at zero,
        // which spans two points of travel): no frame rate.
        EXPECT_LE(pass.wakes(), record.moves.size());
        EXPECT_FALSE(pass.isRunning());
        EXPECT_FALSE(pass.isTimerActive());
    }
}

TEST(TickerPass, OutOfSightItKeepsTimeWakesOnlyAtTheEndAndCatchesUpWhenSeenAgain)
{
    TickerPass pass;
    Recorder record(pass);
    pass.setStepping(false);
    pass.start(100, 0, 400);
    ASSERT_EQ(record.moves.size(), 1);
    EXPECT_TRUE(pass.isTimerActive());
    ASSERT_TRUE(testsupport::waitFor([&] { return record.finished == 1; }));
    EXPECT_EQ(pass.wakes(), 1);
    ASSERT_EQ(record.moves.size(), 2);
    EXPECT_EQ(record.moves.at(1).x, 0);

    // Seen again halfway: at the point of now at once, then point by point.
    pass.start(100, 0, 2000);
    ASSERT_TRUE(testsupport::waitFor([&] { return pass.currentTime() >= 300; }));
    record.moves.clear();
    pass.setStepping(true);
    ASSERT_FALSE(record.moves.isEmpty());
    EXPECT_LE(record.moves.constFirst().x, 100 - 15);
    const int seen = record.moves.constFirst().x;
    ASSERT_TRUE(testsupport::waitFor([&] { return record.moves.size() >= 3; }));
    // Onwards from there (a late wake may take two points at once).
    EXPECT_LT(record.moves.at(1).x, seen);
    EXPECT_LT(record.moves.at(2).x, record.moves.at(1).x);
    pass.stop();
    EXPECT_FALSE(pass.isTimerActive());
    EXPECT_EQ(record.finished, 1);
}

TEST(TickerPass, AHeldPassStaysWhereItIsMovedToAndEndsNever)
{
    TickerPass pass;
    Recorder record(pass);
    pass.start(1000, -1000, 40000);
    pass.pause();
    EXPECT_FALSE(pass.isTimerActive());
    struct Case
    {
        int ms, x;
    };
    const Case cases[] = {{0, 1000}, {20000, 0}, {10000, 500}, {39999, -999}, {50000, -1000}};
    for (const Case &c : cases) {
        pass.setCurrentTime(c.ms);
        EXPECT_EQ(pass.currentTime(), std::min(c.ms, 40000)) << c.ms;
        EXPECT_EQ(record.moves.constLast().x, c.x) << c.ms;
    }
    EXPECT_EQ(record.finished, 0);
    EXPECT_TRUE(pass.isPaused());
}

TEST(TickerPass, WithTheEventLoopAwakeAnywayAStepDueSoonIsTakenThenAndNoPointComesTooEarly)
{
    // Another timer wakes the loop every 3 ms, as the push stream's frames
    // do: a step due within the few milliseconds before one of those
    // wake-ups may be taken in it. What holds however fast the machine runs
    // is checked: every point told once and in order, none too early, the
    // end on time, and no wake of the pass's own without a point to tell
    // (how many steps the other timer takes depends on when the loop gets
    // to run, so it is not counted).
    TickerPass pass;
    Recorder record(pass);
    QList<qint64> toldAt; // the pass's time, in ns, at each point told
    QElapsedTimer clock;
    QObject::connect(&pass, &TickerPass::moved,
                     [&](int) { toldAt.append(qint64(pass.currentTime()) * 1'000'000 + 999'999); });
    QTimer other;
    other.setTimerType(Qt::PreciseTimer);
    other.start(3);
    clock.start();
    // The loop itself, not a test wait, which polls between sleeps of its
    // own and so never lets the event loop block.
    QEventLoop loop;
    QObject::connect(&pass, &TickerPass::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // bounds a fault only
    pass.start(60, 0, 1200);                             // a point each 20 ms
    loop.exec();
    other.stop();
    ASSERT_EQ(record.finished, 1);

    ASSERT_EQ(record.moves.size(), toldAt.size());
    EXPECT_EQ(record.moves.constFirst().x, 60);
    EXPECT_EQ(record.moves.constLast().x, 0);
    EXPECT_GE(clock.elapsed(), 1200); // the end is never early
    for (qsizetype i = 1; i < record.moves.size(); ++i) {
        EXPECT_LT(record.moves.at(i).x, record.moves.at(i - 1).x) << i; // each point once, in order
        // Never more than 4 ms before the point is reached (the told time
        // is rounded up to the next whole millisecond above).
        EXPECT_LE(pass.positionAt(toldAt.at(i) + 4'000'000), record.moves.at(i).x) << i;
    }
    EXPECT_LE(pass.wakes(), record.moves.size());
    EXPECT_FALSE(pass.isTimerActive());
}
