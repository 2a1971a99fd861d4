// The flashes of the rate list's rows: the row record built from a rate row,
// the 12 frames of the flash and the plain redraw after them (a frame of the
// alpha shown already is not redrawn), a new flash cancelling the pending
// frame, the one clock (one pending tick) of a view, and flashes going on
// while a modal dialog or a menu runs its own loop.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "RatesTestSupport.h"
#include "core/settings/MarketCondition.h"
#include "ui/kit/RateFlashClock.h"
#include "rates/RateListModel.h"

namespace {

constexpr qint64 kMs = 1'000'000;

float alphaOf(const RateListModel &row)
{
    return row.isFlashing() ? float(row.animation->getAlphaOfColor()) : -1.0f;
}

// A screen that writes down the alpha of each redraw of its row, and the
// alpha each tick of the clock leaves the row at.
class FlashLog : public RateListFlashDelegate
{
public:
    explicit FlashLog(RateListModel::Ptr row) : m_row(std::move(row)) {}
    void refreshRowWithModel(const RateListModel &row) override
    {
        alphas.append(alphaOf(row));
        duringModal.append(QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget());
    }
    RateFlashClock &flashClock() override { return m_clock; }

    QList<float> alphas; // redraws; -1: drawn in the plain colours
    QList<float> ticks;  // frames shown, one a tick
    QList<bool> duringModal;

private:
    RateListModel::Ptr m_row;
    RateFlashClock m_clock{[this](const QString &) {
        const bool goesOn = m_row->doAnimation(*this);
        ticks.append(alphaOf(*m_row));
        return goesOn;
    }};
};

// The redraws of frame 0 and the ticks after it: each change of alpha.
QList<float> redrawsOf(const QList<float> &frames)
{
    QList<float> out;
    for (float alpha : frames)
        if (out.isEmpty() || out.last() != alpha)
            out.append(alpha);
    return out;
}

PriceAndQuotationDtos rateRow()
{
    PriceAndQuotationDtos r;
    r.symbolCode = QStringLiteral("USDJPY");
    r.bidRate = QStringLiteral("110.120");
    r.askRate = QStringLiteral("110.125");
    r.highPrice = QStringLiteral("110.500");
    r.lowPrice = QStringLiteral("109.800");
    r.highTime = QStringLiteral("2024.05.07 10.15.30");
    r.lowTime = QStringLiteral("08.01.02");
    r.calcTime = QStringLiteral("2024.05.07 11.22.33");
    r.changeRatio = QStringLiteral("0.12");
    r.strUnit = QStringLiteral("10000");
    return r;
}

MarketCondition pairRecord()
{
    MarketCondition m;
    m.symbolCode = QStringLiteral("USDJPY");
    m.symbolText = QStringLiteral("USD/JPY");
    return m;
}

const QList<float> kFrames{1, 1, 1, 1, 0.7f, 0.5f, 0.3f, 0.2f, 0.15f, 0.1f, 0.05f, 0};

} // namespace

TEST(RateListModelTest, TheRowsTextsComeFromTheRateRowAndThePairRecord)
{
    const auto row = RateListModel::initFromService(rateRow(), pairRecord());
    EXPECT_EQ(row->currpairText, QStringLiteral("USD/JPY"));
    EXPECT_EQ(row->changeRatio, QStringLiteral("+0.12"));
    EXPECT_EQ(row->highTime, QStringLiteral("10.15.30"));
    EXPECT_EQ(row->strRateTimeHigh, QStringLiteral("110.500  (10:15:30)"));
    EXPECT_EQ(row->lowTime, QStringLiteral("08.01.02"));
    EXPECT_EQ(row->strRateTimeLow, QStringLiteral("109.800  (08:01:02)"));
    EXPECT_EQ(row->strTimeCal, QStringLiteral("11:22:33"));
    EXPECT_EQ(row->calcTime, QStringLiteral("11.22.33"));
    EXPECT_FALSE(row->isFlashing());

    struct Change
    {
        OptionalText in, out;
    };
    const Change changes[] = {{QStringLiteral("-0.05"), QStringLiteral("-0.05")},
                              {QStringLiteral("0.05"), QStringLiteral("+0.05")},
                              {QStringLiteral("0"), QStringLiteral("+0")},
                              {QStringLiteral(""), QStringLiteral("")},
                              {std::nullopt, std::nullopt}};
    for (const Change &c : changes)
        EXPECT_EQ(RateListModel::signedChange(c.in), c.out);

    // No time: the price alone; a text of 9 to 11 characters stays whole.
    PriceAndQuotationDtos noTime = rateRow();
    noTime.highTime = QStringLiteral("");
    noTime.lowTime = QStringLiteral("2024.05.07");
    const auto other = RateListModel::initFromService(noTime, pairRecord());
    EXPECT_EQ(other->strRateTimeHigh, QStringLiteral("110.500"));
    EXPECT_EQ(other->lowTime, QStringLiteral("2024.05.07"));
    EXPECT_EQ(other->strRateTimeLow, QStringLiteral("109.800  (2024:05:07)"));
}

// Frame 0 at once, one frame a tick, the plain redraw after the twelfth:
// 13 frames, of which the ones of the alpha before (frames 1 to 3 of full
// colour) are not redrawn; then nothing is pending.
TEST(RateListModelTest, AFlashShowsTheTwelveAlphasThenOnePlainRedraw)
{
    ratestest::loadTheme(0);
    const auto row = RateListModel::initFromService(rateRow(), pairRecord());
    FlashLog log(row);
    qint64 now = 0;
    log.flashClock().setNowForTesting([&now] { return now; });

    row->doFlash(log);
    for (int tick = 1; tick <= 12; ++tick) {
        EXPECT_EQ(log.flashClock().nextDueNs(), tick * RateFlashClock::kTickNs);
        now = tick * RateFlashClock::kTickNs;
        log.flashClock().tick();
    }
    QList<float> expected = kFrames;
    expected.append(-1);
    EXPECT_EQ(log.ticks, expected.mid(1));
    EXPECT_EQ(log.alphas, redrawsOf(expected));
    EXPECT_EQ(log.alphas.size(), 10);
    EXPECT_FALSE(log.flashClock().isPending(row->flashKey()));
    EXPECT_FALSE(log.flashClock().isTimerActive());
    now += RateFlashClock::kTickNs;
    log.flashClock().tick();
    EXPECT_EQ(log.alphas.size(), 10);
    EXPECT_EQ(log.ticks.size(), 12);
}

TEST(RateListModelTest, ANewFlashCancelsThePendingFrameAndStartsOverStopEndsIt)
{
    ratestest::loadTheme(0);
    const auto row = RateListModel::initFromService(rateRow(), pairRecord());
    FlashLog log(row);
    qint64 now = 0;
    log.flashClock().setNowForTesting([&now] { return now; });
    row->doFlash(log);
    for (int tick = 1; tick <= 5; ++tick) {
        now = tick * RateFlashClock::kTickNs;
        log.flashClock().tick();
    }
    EXPECT_EQ(log.alphas.last(), 0.5f); // frame 5
    // A new rate 20 ms later: frame 0 again, and the frame that was due at
    // 375 ms is gone; the next comes one tick after the new start.
    now += 20 * kMs;
    row->doFlash(log);
    EXPECT_EQ(log.alphas.last(), 1.0f);
    EXPECT_EQ(log.flashClock().nextDueNs(), now + RateFlashClock::kTickNs);
    const int drawn = int(log.alphas.size());
    const int ticked = int(log.ticks.size());
    now = 6 * RateFlashClock::kTickNs; // when the old frame was due
    log.flashClock().tick();
    EXPECT_EQ(log.ticks.size(), ticked);
    now = 5 * RateFlashClock::kTickNs + 20 * kMs + RateFlashClock::kTickNs;
    log.flashClock().tick();
    ASSERT_EQ(log.ticks.size(), ticked + 1);
    EXPECT_EQ(log.ticks.last(), 1.0f);   // frame 1 of the new flash
    EXPECT_EQ(log.alphas.size(), drawn); // full colour still: not redrawn
    for (int frame = 2; frame <= 4; ++frame) {
        now += RateFlashClock::kTickNs;
        log.flashClock().tick();
    }
    EXPECT_EQ(log.alphas.size(), drawn + 1);
    EXPECT_EQ(log.alphas.last(), 0.7f); // frame 4 of the new flash

    row->stopFlash(log);
    EXPECT_FALSE(row->isFlashing());
    EXPECT_FALSE(log.flashClock().isPending(row->flashKey()));
    now += 10 * RateFlashClock::kTickNs;
    log.flashClock().tick();
    EXPECT_EQ(log.alphas.size(), drawn + 1);
    EXPECT_EQ(log.ticks.size(), ticked + 4);
}

// One timer for the view: items due within the same moment share a tick;
// each keeps the spacing from its own start, also after a late tick.
TEST(RateFlashClockTest, ItemsShareTheViewsOneTickAndKeepTheirOwnSpacing)
{
    QStringList served;
    RateFlashClock clock([&served](const QString &key) {
        served.append(key);
        return true;
    });
    qint64 now = 0;
    clock.setNowForTesting([&now] { return now; });
    QList<qint64> lateness;
    clock.setLatenessObserver([&lateness](qint64 late) { lateness.append(late); });

    clock.start(QStringLiteral("A"));
    now = 1 * kMs;
    clock.start(QStringLiteral("B")); // due 1 ms after A: the same tick
    now = 30 * kMs;
    clock.start(QStringLiteral("C"));
    EXPECT_EQ(clock.pendingCount(), 3);
    EXPECT_TRUE(clock.isTimerActive());

    now = RateFlashClock::kTickNs;
    clock.tick();
    served.sort();
    EXPECT_EQ(served, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    served.clear();
    // Late by 10 ms: C's frame still counts from C's own due time.
    now = 30 * kMs + RateFlashClock::kTickNs + 10 * kMs;
    clock.tick();
    EXPECT_EQ(served, QStringList{QStringLiteral("C")});
    EXPECT_EQ(lateness.last(), 10 * kMs);
    EXPECT_EQ(clock.nextDueNs(), RateFlashClock::kTickNs * 2); // A next
    clock.stop(QStringLiteral("A"));
    clock.stop(QStringLiteral("B"));
    EXPECT_EQ(clock.nextDueNs(), 30 * kMs + 2 * RateFlashClock::kTickNs);
    clock.stopAll();
    EXPECT_FALSE(clock.isTimerActive());
    EXPECT_EQ(clock.nextDueNs(), -1);
}

// The flash runs on its real timer while a modal dialog, and then a menu,
// runs its own event loop: every frame comes inside the loop.
TEST(RateFlashClockTest, FlashesGoOnWhileAModalDialogOrAMenuRuns)
{
    ratestest::loadTheme(0);
    for (const char *loop : {"dialog", "menu"}) {
        SCOPED_TRACE(loop);
        const auto row = RateListModel::initFromService(rateRow(), pairRecord());
        FlashLog log(row);
        QDialog dialog;
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        QTimer watch;
        int polls = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            ++polls;
            if (polls == 1)
                row->doFlash(log); // started inside the loop
            if (log.ticks.size() >= 12 || polls > 400) {
                dialog.done(0);
                menu.close();
            }
        });
        watch.start(10);
        if (std::string(loop) == "dialog")
            dialog.exec();
        else
            menu.exec(QPoint(10, 10));
        watch.stop();
        QList<float> expected = kFrames;
        expected.append(-1);
        EXPECT_EQ(log.ticks, expected.mid(1));
        EXPECT_EQ(log.alphas, redrawsOf(expected));
        EXPECT_EQ(log.duringModal, QList<bool>(10, true));
    }
}
