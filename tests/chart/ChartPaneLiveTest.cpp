// A live refresh repaints only what it changed: the pane keeps its series
// picture, patches the bar columns whose values moved and asks for those
// columns, the legend and the price line. After a sequence of live refreshes
// (each painted only in the region the pane asked for, over what the screen
// showed before) the screen shows exactly what a fresh pane with the same
// bars draws, and so it does after a change of settings, scroll or zoom.
#include <gtest/gtest.h>
#include <functional>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include "ChartViewTestSupport.h"
#include "chartmodel/common/RasterFastPaths.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsIchimoku.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"

namespace {

QImage drawnInto(ChartView &pane, QImage image, const QRegion &region)
{
    QPainter painter(&image);
    painter.setClipRegion(region);
    pane.drawing().drawWithPainter(painter);
    painter.end();
    return image;
}

QImage drawnWhole(ChartView &pane)
{
    QImage image(pane.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    return drawnInto(pane, image, QRegion(pane.rect()));
}

// The pixels that differ and the bounding box of them.
struct Difference
{
    int count = 0;
    QRect box;
};

Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    if (a.size() != b.size())
        return {-1, {}};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++d.count;
                d.box |= QRect(x, y, 1, 1);
            }
    return d;
}

void setNewest(ChartSlots &bars, const std::function<void(CandleData &)> &change)
{
    for (ChartSlot &slot : bars)
        if (slot) {
            change(*slot);
            return;
        }
}

} // namespace

class ChartPaneLiveTest : public ChartPaneTest
{
protected:
    void SetUp() override
    {
        ChartPaneTest::SetUp();
        configure();
    }

    void configure()
    {
        settings = ChartSettings::initDefautValueWithBlackBG();
        settings->setCode(QStringLiteral("1"));
        // SMA, EMA, Ichimoku, Bollinger and the parabolic, dashed and dotted
        // lines of both widths among them, the turning-point prices shown.
        settings->stdType = 1 | 2 | 4 | 8 | 16;
        settings->smaSettings()->shortLineType = 2;
        settings->emaSettings()->shortLineType = 5;
        settings->emaSettings()->mediumLineType = 4;
        settings->ichiSettings()->delayLineType = 1;
        settings->ichiSettings()->precedind1stLineType = 2;
        settings->displayDlgSettings()->displayPriceAtTurningPoint = true;
        // A filled band beside the Ichimoku cloud: a patch fills both only
        // near its columns.
        settings->bollSettings()->showPreBFill = true;
        bars = makeBars(240, 150.0, 60, newest);
        // Slots right of the newest bar, where the leading spans go.
        for (int i = 0; i < 12; ++i)
            bars.prepend(std::nullopt);
        for (qsizetype i = 30; i < bars.size(); i += 37)
            if (bars[i])
                bars[i]->highTurningPoint = true;
    }

    std::unique_ptr<ChartView> pane(const ChartSlots &series, bool antialiased, int unitStart = 0, int unitCount = 150)
    {
        auto p = makePane(0, 60, QSize(800, 500));
        p->setAntialiasingAllowed(antialiased);
        p->setMarginRight(64);
        auto line = TrendLine::initWithStart(chartPoint(newest - 40 * 3600, 150.2), QColor(255, 200, 0), 1,
                                             QStringLiteral("1"), 0, 1.0, 2, 60);
        line->pEnd = chartPoint(newest - 2 * 3600, 150.0);
        line->showAllInterval = true;
        line->showEndExtendLine = true;
        // A retracement whose levels and their texts reach the newest bars,
        // and a line far left of them (a patch leaves it out).
        auto levels = TrendLine::initWithStart(chartPoint(newest - 70 * 3600, 149.9), QColor(0, 200, 255),
                                               TrendLine::TypeFiboRetracement, QStringLiteral("1"), 0, 1.0, 0, 60);
        levels->pEnd = chartPoint(newest - 50 * 3600, 150.3);
        levels->showAllInterval = true;
        auto left = TrendLine::initWithStart(chartPoint(newest - 140 * 3600, 149.8), QColor(255, 255, 255), 1,
                                             QStringLiteral("1"), 0, 1.0, 0, 60);
        left->pEnd = chartPoint(newest - 120 * 3600, 150.1);
        left->showAllInterval = true;
        p->setTrendline({line, levels, left});
        loadPane(*p, series, unitStart, unitCount);
        p->setCrosslineEnable(true);
        // The cross line over the newest bar: the legend shows its values.
        p->setMouseX(800 - 64 - 12 * (800 - 64) / double(unitCount) - 2);
        p->setMouseY(250);
        return p;
    }

    // What the client does on a live refresh: the newest values carried on,
    // then only the region the pane asks for painted over the screen.
    void liveRefresh(ChartView &p, const ChartSlots &series)
    {
        liveRecalc(p, series);
        screen = drawnInto(p, screen, p.drawing().liveUpdateRegion());
    }

    // The recalc of a live refresh alone, nothing painted.
    static void liveRecalc(ChartView &p, const ChartSlots &series)
    {
        p.setCandleArr(series);
        {
            platform::Locker lock(*p.synchronizedCandleArr());
            p.data()->liveRefresh = true;
        }
        p.recalc();
    }

    // A rate that moves the newest close (its high or low following), recalculated.
    static void pushRate(ChartView &p, ChartSlots &series, double move)
    {
        setNewest(series, [move](CandleData &bar) {
            bar.close += move;
            bar.high = std::max(bar.high, bar.close);
            bar.low = std::min(bar.low, bar.close);
        });
        liveRecalc(p, series);
    }

    const ChartTime newest = tokyo("2026.01.13.10.00.00");
    ChartSlots bars;
    QImage screen;
};

TEST_F(ChartPaneLiveTest, PatchedScreenEqualsAFreshPaneAfterEveryRefresh)
{
    enum Drawn { Nothing, Patched, Whole };
    struct Step
    {
        const char *name;
        std::function<void(ChartSlots &)> change;
        Drawn drawn; // what became of the series picture
    };
    const auto newestBar = [](ChartSlots &b) -> CandleData & {
        qsizetype i = 0;
        while (!b[i])
            ++i;
        return *b[i];
    };
    const Step steps[] = {
        {"newest close up inside the range",
         [](ChartSlots &b) { setNewest(b, [](CandleData &c) { c.close += 0.004; }); }, Patched},
        {"nothing moved", [](ChartSlots &) {}, Nothing},
        {"newest close down, a new high",
         [](ChartSlots &b) {
             setNewest(b, [](CandleData &c) {
                 c.close -= 0.011;
                 c.high += 0.003;
             });
         },
         Patched},
        {"the newest low further down", [](ChartSlots &b) { setNewest(b, [](CandleData &c) { c.low -= 0.006; }); },
         Patched},
        {"the newest bar flat", [](ChartSlots &b) { setNewest(b, [](CandleData &c) { c.close = c.open; }); }, Patched},
        {"a turning point moves to the newest bar",
         [&](ChartSlots &b) {
             newestBar(b).highTurningPoint = true;
             b[30]->highTurningPoint = false;
         },
         Patched},
        {"an older bar's turning point alone", [](ChartSlots &b) { b[67]->lowTurningPoint = !b[67]->lowTurningPoint; },
         Patched},
        {"a new bar at the interval's edge",
         [](ChartSlots &b) {
             qsizetype i = 0;
             while (!b[i])
                 ++i;
             CandleData next = *b[i];
             next.date += 3600;
             next.dateMax += 3600;
             next.open = next.high = next.low = next.close;
             next.highTurningPoint = next.lowTurningPoint = false;
             b[i - 1] = next;
             b.removeLast();
             b.prepend(std::nullopt);
         },
         Whole},
        {"the new bar moves",
         [](ChartSlots &b) {
             setNewest(b, [](CandleData &c) {
                 c.close += 0.006;
                 c.high = std::max(c.high, c.close);
             });
         },
         Patched},
        {"the new bar moves again, down",
         [](ChartSlots &b) {
             setNewest(b, [](CandleData &c) {
                 c.close -= 0.009;
                 c.low = std::min(c.low, c.close);
             });
         },
         Patched},
        {"a price beyond the range",
         [](ChartSlots &b) {
             setNewest(b, [](CandleData &c) {
                 c.close += 4;
                 c.high = c.close;
             });
         },
         Whole},
        {"back inside: the range moves again",
         [](ChartSlots &b) {
             setNewest(b, [](CandleData &c) {
                 c.close -= 4;
                 c.high = c.close + 0.001;
             });
         },
         Whole},
        {"a pushed rate after the range settled",
         [](ChartSlots &b) { setNewest(b, [](CandleData &c) { c.close -= 0.0005; }); }, Patched},
    };
    struct Case
    {
        const char *name;
        int bars, unitCount;
        unsigned seed = 7; // of bars whose newest moves stay inside the price range
    };
    // Several slots a pixel column: each column is drawn once, a patch as
    // the whole picture draws it.
    for (const Case &c :
         {Case{"a slot several pixels wide", 240, 150}, Case{"a slot or two a pixel", 1200, 1000},
          Case{"several slots a pixel", 2400, 1500}, Case{"lines drawn as one run a column", 6000, 6000, 1}}) {
        SCOPED_TRACE(c.name);
        configure();
        if (c.bars != 240) {
            bars = makeBars(c.bars, 150.0, 60, newest, c.seed);
            for (int i = 0; i < 12; ++i)
                bars.prepend(std::nullopt);
            for (qsizetype i = 30; i < bars.size(); i += 37)
                if (bars[i])
                    bars[i]->highTurningPoint = true;
        }
        for (const bool antialiased : {false, true}) {
            SCOPED_TRACE(antialiased ? "antialiased" : "not antialiased");
            ChartSlots series = bars;
            auto live = pane(series, antialiased, 0, c.unitCount);
            screen = drawnWhole(*live);
            for (const Step &step : steps) {
                SCOPED_TRACE(step.name);
                step.change(series);
                const int patches = live->series().patches(), draws = live->series().draws();
                liveRefresh(*live, series);
                EXPECT_EQ(live->series().patches() - patches, step.drawn == Patched ? 1 : 0);
                EXPECT_EQ(live->series().draws() - draws, step.drawn == Whole ? 1 : 0);
                auto fresh = pane(series, antialiased, 0, c.unitCount);
                const QImage freshImage = drawnWhole(*fresh);
                const Difference d = difference(screen, freshImage);
                EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                                      << d.box.top() << ".." << d.box.bottom();
            }
            // The patches blended the trend lines' kept pixels.
            EXPECT_GT(live->trendLines().keptDrawing().drawnOver(), 0);
        }
    }
}

// The trend lines' pixels a patch blends are kept from an earlier patch of
// the same picture: after a change of a line, of the list, of the pane's
// size, colours or scale (the client repaints the whole pane), the patches
// of the next live refreshes show the lines as they are now.
TEST_F(ChartPaneLiveTest, TrendLinePixelsKeptForPatchesFollowEveryChange)
{
    struct Change
    {
        const char *name;
        std::function<void(ChartView &)> apply;
    };
    const auto levels = [](ChartView &p) { return p.trendLines().trendline()[1]; };
    const Change changes[] = {
        {"a line moved", [&](ChartView &p) { levels(p)->pEnd.price += 0.05; }},
        {"a line selected", [&](ChartView &p) { levels(p)->isSelected = true; }},
        {"a line's style and colour",
         [&](ChartView &p) {
             levels(p)->lineStyle = 1;
             levels(p)->mColor = QColor(255, 0, 0);
         }},
        {"a line added",
         [this](ChartView &p) {
             auto across = TrendLine::initWithStart(chartPoint(newest - 30 * 3600, 150.1), QColor(0, 255, 0),
                                                    TrendLine::TypeHorizontal, QStringLiteral("1"), 0, 1.0, 1, 60);
             across->pEnd = chartPoint(newest - 10 * 3600, 150.1);
             across->showAllInterval = true;
             auto lines = p.trendLines().trendline();
             lines.append(across);
             p.setTrendline(lines);
         }},
        {"a line removed",
         [](ChartView &p) {
             auto lines = p.trendLines().trendline();
             lines.removeAt(1);
             p.setTrendline(lines);
         }},
        {"the pane resized", [](ChartView &p) { p.resize(760, 470); }},
        {"the plot's colour", [this](ChartView &) { settings->generalSettings()->bgColor = QColor(30, 30, 60); }},
        {"the scale",
         [](ChartView &p) {
             p.setUnitCount(120);
             p.recalcMinMax();
         }},
    };
    for (const Change &change : changes) {
        for (const bool antialiased : {false, true}) {
            SCOPED_TRACE(testing::Message() << change.name << (antialiased ? ", antialiased" : ""));
            configure();
            ChartSlots series = bars;
            auto live = pane(series, antialiased);
            screen = drawnWhole(*live);
            for (const double move : {0.004, -0.007}) {
                setNewest(series, [move](CandleData &c) { c.close += move; });
                liveRefresh(*live, series);
            }
            EXPECT_GT(live->trendLines().keptDrawing().drawnOver(), 0);
            change.apply(*live);
            screen = drawnWhole(*live);
            for (const double move : {0.003, 0.002, -0.004}) {
                setNewest(series, [move](CandleData &c) { c.close += move; });
                liveRefresh(*live, series);
            }
            live->drawing().dropSeriesLayer();
            const Difference d = difference(screen, drawnWhole(*live));
            EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                                  << d.box.top() << ".." << d.box.bottom();
        }
    }
}

// A live refresh asks for a part of the pane: the columns that changed, the
// legend and the price line, not the whole pane.
TEST_F(ChartPaneLiveTest, LiveRefreshAsksForTheChangedColumnsOnly)
{
    ChartSlots series = bars;
    auto live = pane(series, false);
    screen = drawnWhole(*live);
    setNewest(series, [](CandleData &c) { c.close += 0.003; });
    live->setCandleArr(series);
    live->recalc();
    const QRegion region = live->drawing().liveUpdateRegion();
    ASSERT_FALSE(region.isEmpty());
    EXPECT_NE(region, QRegion(live->rect()));
    // Of the plot, far less than all: the columns of the newest bar at the
    // right and of the lagging line 26 bars back, the price line's rows.
    const QRectF bounds = live->points().getBoundsChart();
    const QRect plot =
        QRectF(bounds.x(), live->height() - bounds.y() - bounds.height(), bounds.width(), bounds.height())
            .toAlignedRect();
    qint64 area = 0;
    for (const QRect &r : region.intersected(plot))
        area += qint64(r.width()) * r.height();
    EXPECT_LT(area, qint64(plot.width()) * plot.height() / 4);
    const double unit = plot.width() / 150.0;
    const double newestX = plot.right() - 12.5 * unit;
    const double laggingX = newestX - 26 * unit;
    const double middleY = live->height() / 2.0;
    EXPECT_TRUE(region.contains(QPoint(int(newestX), int(middleY))));
    EXPECT_TRUE(region.contains(QPoint(int(laggingX), int(middleY))));
    EXPECT_FALSE(region.contains(QPoint(plot.left() + 20, int(middleY))));
    // Nothing changed: nothing but the legend and the price line asked for
    // (the price line's rows cross the column).
    screen = drawnInto(*live, screen, region);
    const QRegion again =
        live->drawing().liveUpdateRegion().intersected(QRect(int(laggingX), plot.top(), 1, plot.height()));
    qint64 rows = 0;
    for (const QRect &r : again)
        rows += r.height();
    EXPECT_LT(rows, plot.height() / 4);
}

// After live refreshes, a change of settings, scroll or zoom (the client
// repaints the whole pane) makes the series picture anew: it shows what a
// full pass shows, no stale column.
TEST_F(ChartPaneLiveTest, ChangesAfterLiveRefreshesLeaveNoStaleColumn)
{
    struct Change
    {
        const char *name;
        std::function<void(ChartView &)> apply;
    };
    const Change changes[] = {
        {"a line colour edited in place",
         [this](ChartView &) { settings->smaSettings()->shortColor = QColor(0, 255, 0); }},
        {"a line type edited in place", [this](ChartView &) { settings->ichiSettings()->delayLineType = 5; }},
        {"scroll",
         [](ChartView &p) {
             p.setUnitStart(3);
             p.recalcMinMax();
         }},
        {"zoom",
         [](ChartView &p) {
             p.setUnitCount(120);
             p.recalcMinMax();
         }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        configure();
        ChartSlots series = bars;
        auto live = pane(series, false);
        screen = drawnWhole(*live);
        for (const double move : {0.004, -0.007}) {
            setNewest(series, [move](CandleData &c) { c.close += move; });
            liveRefresh(*live, series);
        }
        change.apply(*live);
        const int draws = live->series().draws();
        screen = drawnWhole(*live);
        EXPECT_EQ(live->series().draws(), draws + 1);
        live->drawing().dropSeriesLayer();
        const Difference d = difference(screen, drawnWhole(*live));
        EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right();
    }
}

// The pane reads the bars it is given without copying them: the list stays
// shared with the container's through a full pass, a live refresh and its
// repaint (a copy of every bar held, in every pass, cost more than the
// repaint itself with many bars).
TEST_F(ChartPaneLiveTest, DrawingLeavesTheBarsShared)
{
    ChartSlots series = bars;
    auto live = pane(series, true);
    screen = drawnWhole(*live);
    EXPECT_TRUE(live->data()->bars().candleArr().isSharedWith(series));
    setNewest(series, [](CandleData &c) { c.close += 0.004; });
    liveRefresh(*live, series);
    EXPECT_TRUE(live->data()->bars().candleArr().isSharedWith(series));
    screen = drawnWhole(*live);
    EXPECT_TRUE(live->data()->bars().candleArr().isSharedWith(series));
    // A full recomputation reads them likewise.
    setNewest(series, [](CandleData &c) { c.close -= 0.002; });
    live->setCandleArr(series);
    live->recalc();
    EXPECT_TRUE(live->data()->bars().candleArr().isSharedWith(series));
}

// The legend is asked for only where its texts changed: with the cross line
// over an older bar a pushed rate changes none of them; over the newest bar
// the values that moved, never the titles before them; over the older bar
// the lagging line moves in, its value. A legend left as it was by one rate
// is not laid out again for the next; what it shows is the legend of the
// bars now all the same.
TEST_F(ChartPaneLiveTest, LiveRefreshAsksForTheLegendTextsThatChanged)
{
    const double unit = (800 - 64) / 150.0;
    // The mouse over a slot (0: the newest, 12 empty slots to its right).
    const auto overSlot = [unit](int fromNewest) { return 800 - 64 - (12 + fromNewest) * unit - 2; };
    struct Case
    {
        const char *name;
        double mouseX;
        bool changes; // the legend's texts at each rate
    };
    const int lagging = settings->ichiSettings()->delayLine - 1;
    for (const Case &c :
         {Case{"cross line over an older bar", 300, false}, Case{"cross line over the newest bar", overSlot(0), true},
          Case{"cross line over the lagging line's bar", overSlot(lagging), true}}) {
        SCOPED_TRACE(c.name);
        configure();
        ChartSlots series = bars;
        auto live = pane(series, false);
        live->setMouseX(c.mouseX);
        screen = drawnWhole(*live);
        const QRectF bounds = live->points().getBoundsChart();
        const int plotTop = int(live->height() - bounds.y() - bounds.height());
        for (const double move : {0.013, -0.006, 0.004}) {
            SCOPED_TRACE(move);
            pushRate(*live, series, move);
            const QRegion region = live->drawing().liveUpdateRegion();
            const QRegion legend = region.intersected(QRect(0, 0, live->width(), plotTop - 4));
            if (!c.changes) {
                EXPECT_TRUE(legend.isEmpty()) << legend.boundingRect().x() << "," << legend.boundingRect().y();
            } else {
                EXPECT_FALSE(legend.isEmpty());
                // The title of the legend's last line (the parabolic's,
                // above the date axis) stays.
                EXPECT_FALSE(legend.contains(QPoint(int(bounds.x()) + 10, plotTop - 30)));
            }
            // What it shows after the repaint is what a fresh pane shows.
            screen = drawnInto(*live, screen, region);
            EXPECT_TRUE(live->drawing().legend().changed().intersected(live->rect()).subtracted(region).isEmpty());
            auto fresh = pane(series, false);
            fresh->setMouseX(live->mouse().mouseX());
            const Difference d = difference(screen, drawnWhole(*fresh));
            EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                                  << d.box.top() << ".." << d.box.bottom();
        }
    }
}

// A zoom moves the bar under the cross line, which the legend's layout
// writes into the pane's data before it reads it: the legend the pass after
// the zoom laid out stands for the next live refresh, which asks for none
// of it while the cross line is over an older bar, and paints what a fresh
// pane shows, with the cross line there and off.
TEST_F(ChartPaneLiveTest, ALiveRefreshAfterAZoomShowsTheLegendOfTheBarsNow)
{
    for (const bool crossline : {true, false}) {
        SCOPED_TRACE(crossline ? "cross line over an older bar" : "cross line off");
        configure();
        ChartSlots series = bars;
        auto live = pane(series, false);
        live->setCrosslineEnable(crossline);
        live->setMouseX(300);
        screen = drawnWhole(*live);
        for (const int count : {120, 150}) {
            live->setUnitCount(count);
            live->recalcMinMax();
            screen = drawnWhole(*live);
        }
        const QRectF bounds = live->points().getBoundsChart();
        const int plotTop = int(live->height() - bounds.y() - bounds.height());
        for (const double move : {0.004, -0.011}) {
            SCOPED_TRACE(move);
            pushRate(*live, series, move);
            const QRegion region = live->drawing().liveUpdateRegion();
            if (crossline) {
                EXPECT_TRUE(region.intersected(QRect(0, 0, live->width(), plotTop - 4)).isEmpty());
            }
            screen = drawnInto(*live, screen, region);
            auto fresh = pane(series, false);
            fresh->setCrosslineEnable(crossline);
            fresh->setMouseX(300);
            const Difference d = difference(screen, drawnWhole(*fresh));
            EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                                  << d.box.top() << ".." << d.box.bottom();
        }
    }
}

// The pane lays its legend out for the region it asks for and draws that
// layout in the repaint which follows; a recalc between the two (another
// rate) makes the repaint lay it out again: what it paints is the legend of
// the bars now, as a fresh pane draws it there.
TEST_F(ChartPaneLiveTest, ARecalcBeforeTheRepaintDrawsTheLegendOfTheBarsNow)
{
    for (const bool recalcBetween : {false, true}) {
        SCOPED_TRACE(recalcBetween ? "another rate before the repaint" : "the repaint right after");
        ChartSlots series = bars;
        auto live = pane(series, false);
        screen = drawnWhole(*live);
        pushRate(*live, series, 0.013);
        const QRegion region = live->drawing().liveUpdateRegion();
        if (recalcBetween)
            pushRate(*live, series, -0.021);
        screen = drawnInto(*live, screen, region);
        const QImage fresh = drawnWhole(*pane(series, false));
        int differing = 0;
        for (const QRect &r : region)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    differing += screen.pixel(x, y) != fresh.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The region a live refresh asks for gathers the values the series show;
// a rate recalculated before the repaint (or none between) leaves the
// pass to gather them again: the picture it patches shows the bars of the
// last rate, and what it changed outside its region goes into the region
// the refresh of that rate asks for (nothing is asked for at once), after
// which the plot shows those bars.
TEST_F(ChartPaneLiveTest, ARecalcBeforeTheRepaintPatchesThePictureToTheBarsNow)
{
    struct Case
    {
        const char *name;
        double asked, then; // the rate's moves before the region is asked for and before the repaint
        bool recalcBetween;
    };
    for (const Case &c :
         {Case{"nothing moved, then a rate", 0, 0.013, true}, Case{"a rate, then another", 0.009, -0.021, true},
          Case{"a rate, the repaint right after", 0.009, 0, false}}) {
        for (const bool antialiased : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (antialiased ? ", antialiased" : ""));
            configure();
            ChartSlots series = bars;
            auto live = pane(series, antialiased);
            screen = drawnWhole(*live);
            // A rate painted before, so that the next ones change the same slots.
            pushRate(*live, series, 0.004);
            screen = drawnWhole(*live);
            pushRate(*live, series, c.asked);
            const QRegion region = live->drawing().liveUpdateRegion();
            if (c.recalcBetween)
                pushRate(*live, series, c.then);
            QRegion now;
            {
                QPainter painter(&screen);
                now = live->drawing().paintRegion(painter, region);
            }
            EXPECT_TRUE(now.isEmpty());
            // The refresh of the last rate.
            if (c.recalcBetween)
                screen = drawnInto(*live, screen, live->drawing().liveUpdateRegion());
            const QRectF bounds = live->points().getBoundsChart();
            const QRect plot =
                QRectF(bounds.x(), live->height() - bounds.y() - bounds.height(), bounds.width(), bounds.height())
                    .toAlignedRect();
            const Difference d = difference(screen.copy(plot), drawnWhole(*pane(series, antialiased)).copy(plot));
            EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                                  << d.box.top() << ".." << d.box.bottom();
        }
    }
}

// A live refresh asks only for what lies in the pane: the ink of the
// legend's texts is reckoned half a line around them and past the right of
// their frames, beyond the pane's edges, and a region beyond the pane is
// one no paint covers, so each pass would ask for it again. With the cross line over
// the newest bar and off (the legend shows the newest values either way),
// the region and what the pass asks for after it lie in the pane, also
// when a rate was recalculated between the region and the paint, and the
// next refresh asks for its own changes, not the whole pane.
TEST_F(ChartPaneLiveTest, ALiveRefreshAsksOnlyForWhatLiesInThePane)
{
    for (const bool crossline : {true, false}) {
        for (const bool rateBetween : {false, true}) {
            SCOPED_TRACE(testing::Message() << (crossline ? "cross line on" : "cross line off")
                                            << (rateBetween ? ", a rate recalculated before the paint" : ""));
            ChartSlots series = bars;
            auto live = pane(series, false);
            live->setCrosslineEnable(crossline);
            screen = drawnWhole(*live);
            const QRegion all(live->rect());
            const auto beyond = [&all](const QRegion &r) { return r.subtracted(all).boundingRect(); };
            pushRate(*live, series, 0.004);
            const QRegion region = live->drawing().liveUpdateRegion();
            EXPECT_FALSE(region.isEmpty());
            EXPECT_EQ(beyond(region), QRect());
            if (rateBetween)
                pushRate(*live, series, -0.011);
            // The paint event's region: what is asked for, in the pane.
            QRegion more;
            {
                QPainter painter(&screen);
                more = live->drawing().paintRegion(painter, region & all);
            }
            EXPECT_EQ(more.boundingRect(), QRect()) << "asked for again";
            if (!rateBetween)
                pushRate(*live, series, -0.011);
            const QRegion next = live->drawing().liveUpdateRegion();
            EXPECT_EQ(beyond(next), QRect());
            EXPECT_FALSE(all.subtracted(next).isEmpty()) << "the whole pane asked for";
        }
    }
}

// On the screen, a live refresh costs the pane one paint pass, also when
// the refresh queue recalculated the next rate between the region's
// reckoning and the paint (the pass draws that rate's values, here all
// outside the region: the refresh before moved nothing drawn): the next
// refresh paints those in its own one pass, and the pane then shows what a
// fresh pane draws. No refresh's paint covers the whole pane.
TEST_F(ChartPaneLiveTest, ALiveRefreshCostsOnePaintPassOnTheScreen)
{
    ChartSlots series = bars;
    auto live = pane(series, false);
    live->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(live.get()));
    // The regions of the pane's paint events.
    struct PaintRegions : QObject
    {
        QList<QRegion> regions;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                regions.append(static_cast<QPaintEvent *>(event)->region());
            return false;
        }
    } painted;
    live->installEventFilter(&painted);
    const auto noWholePane = [&] {
        EXPECT_FALSE(painted.regions.isEmpty()) << "no paint";
        for (const QRegion &r : std::as_const(painted.regions))
            EXPECT_FALSE(QRegion(live->rect()).subtracted(r).isEmpty()) << "a paint of the whole pane";
        painted.regions.clear();
    };
    // The paints the posted events make: a pass, and one it may ask for
    // while it paints (an update asked for in a paint is posted, as a
    // request of its own).
    const auto passesOfUpdates = [&live] {
        const int before = live->drawing().paintPasses();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
        return live->drawing().paintPasses() - before;
    };
    passesOfUpdates();
    painted.regions.clear();
    for (const bool rateBetween : {true, false, true}) {
        SCOPED_TRACE(rateBetween ? "a rate recalculated before the paint" : "the paint right after");
        pushRate(*live, series, rateBetween ? 0 : 0.013);
        live->redrawLive();
        if (rateBetween)
            pushRate(*live, series, -0.021);
        EXPECT_EQ(passesOfUpdates(), 1);
        noWholePane();
    }
    // The last rate's refresh.
    live->redrawLive();
    EXPECT_EQ(passesOfUpdates(), 1);
    noWholePane();
    const QImage shown = live->screen()->grabWindow(live->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = drawnWhole(*pane(series, false)).convertToFormat(QImage::Format_RGB32);
    const Difference d = difference(shown, fresh);
    EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                          << d.box.top() << ".." << d.box.bottom();
}

// A turning-point price is centred on its bar, but one at the pane's left
// edge is moved inside, drawn whole rather than cut by the pane's edge; a
// live refresh then patches it as a fresh pane draws it.
TEST_F(ChartPaneLiveTest, ATurningPriceAtThePanesEdgeIsDrawnWhole)
{
    for (ChartSlot &slot : bars)
        if (slot)
            slot->highTurningPoint = slot->lowTurningPoint = false;
    const QImage unmarked = drawnWhole(*pane(bars, false));
    // Where the price of one bar is drawn: what differs from the pane without it.
    const auto priceBox = [&](qsizetype slot) {
        ChartSlots marked = bars;
        marked[slot]->highTurningPoint = true;
        return difference(unmarked, drawnWhole(*pane(marked, false))).box;
    };
    const QRect middle = priceBox(80);
    const QRect edge = priceBox(149); // the oldest of the 150 slots shown
    ASSERT_FALSE(middle.isEmpty());
    ASSERT_FALSE(edge.isEmpty());
    const double plotLeft = pane(bars, false)->points().getBoundsChart().x();
    EXPECT_GE(edge.left(), std::floor(plotLeft));
    EXPECT_NEAR(edge.width(), middle.width(), 1);

    // The newest bar's price at the right edge, set by a pushed rate.
    ChartSlots series = bars;
    auto live = pane(series, false);
    screen = drawnWhole(*live);
    setNewest(series, [](CandleData &c) {
        c.close += 0.002;
        c.highTurningPoint = true;
    });
    liveRefresh(*live, series);
    const Difference d = difference(screen, drawnWhole(*pane(series, false)));
    EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right();
}

// With several slots a pixel column a fill's outline keeps only the vertices
// that pixels tell apart; it sets the pixels the whole outline sets, for
// bands that wiggle within a column, cross themselves and pass pixel centres.
TEST_F(ChartPaneLiveTest, AFillOfDenseColumnsSetsThePixelsOfItsWholeOutline)
{
    bars = makeBars(2400, 150.0, 60, newest);
    auto p = pane(bars, false, 0, 1500);
    drawnWhole(*p);
    ASSERT_TRUE(p->series().columnsDense());
    struct Outline
    {
        const char *name;
        double first;     // the first vertex's x
        double step;      // pixels from one vertex to the next
        double wiggle;    // of y between neighbouring vertices
        bool crossing;    // the way back crosses the way out
        double keptShare; // of the vertices at most (those near a centre stay)
    };
    for (const Outline &o : {Outline{"a band, a third of a pixel a vertex", 20.25, 1.0 / 3, 3, false, 0.7},
                             Outline{"a band, a twentieth of a pixel a vertex", 20.01, 0.05, 9, false, 0.3},
                             Outline{"on the pixel centres and edges", 20.5, 0.5, 4, false, 1.0},
                             Outline{"crossing itself", 20.3, 0.13, 6, true, 0.45}}) {
        SCOPED_TRACE(o.name);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> move(-o.wiggle, o.wiggle);
        QPolygonF lower, upper;
        double a = 200, b = 260;
        for (double x = o.first; x < 700; x += o.step) {
            a += move(random);
            b += move(random);
            lower.append(QPointF(x, a));
            upper.prepend(QPointF(x, o.crossing ? 2 * 230 - b : b));
        }
        const QPolygonF outline = lower + upper;
        const auto filled = [&](const QPolygonF &polygon) {
            QImage image(800, 500, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            ChartContext context(painter, 500);
            context.setShouldAntialias(false);
            context.setFillColor(QColor(40, 160, 255));
            QPainterPath path;
            path.addPolygon(polygon);
            path.closeSubpath();
            context.fillPath(path);
            return image;
        };
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter scratchPainter(&scratch);
        ChartContext context(scratchPainter, 500);
        context.setShouldAntialias(false);
        const QPolygonF kept = p->series().fillOutlineOfColumns(context, outline);
        EXPECT_LE(kept.size(), o.keptShare * outline.size());
        const Difference d = difference(filled(outline), filled(kept));
        EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                              << d.box.top() << ".." << d.box.bottom();
        // Drawn antialiased, the outline stays whole.
        context.setShouldAntialias(true);
        EXPECT_EQ(p->series().fillOutlineOfColumns(context, outline), outline);
    }
}

// The level lines across the pane (the current price's and the cross
// line's) and the cross line up, set from their windows under a region the
// pass draws, set what the painter's strokes of them set in a pass without
// one: under the whole pane as one rectangle and as rows apart, for cross
// lines at whole and fractional places, again from the windows kept by the
// pass before.
TEST_F(ChartPaneLiveTest, LevelLinesUnderARegionSetWhatTheirStrokesSet)
{
    const auto drawnWithoutRegion = [](ChartView &p) {
        QImage image(p.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        p.drawing().drawWithPainter(painter);
        painter.end();
        return image;
    };
    auto live = pane(bars, true);
    QRegion rows;
    for (int y = 0; y < live->height(); y += 40)
        rows += QRect(0, y, live->width(), 25);
    const QPointF mice[] = {{600, 250}, {600.5, 250.5}, {431.27, 301.27}, {200.9, 120.9}, {200.9, 120.9}};
    for (const QPointF &mouse : mice) {
        SCOPED_TRACE(mouse.x());
        SCOPED_TRACE(mouse.y());
        live->setMouseX(mouse.x());
        live->setMouseY(mouse.y());
        const QImage stroked = drawnWithoutRegion(*live);
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            Difference d = difference(drawnWhole(*live), stroked);
            EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                                  << d.box.top() << ".." << d.box.bottom();
            const QImage underRows = drawnInto(*live, stroked, rows);
            d = difference(underRows, stroked);
            EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                                  << d.box.top() << ".." << d.box.bottom();
        }
    }
}

// With the fast paths off (RasterFastPaths.h) a live refresh draws every
// trend line, level line, wide stroke and text with the painter; the pane
// refreshed with them on ends with the same pixels, rate after rate, and
// took them.
TEST_F(ChartPaneLiveTest, LiveRefreshesSetWhatThePlainPathsDraw)
{
    ChartSlots fastSeries = bars, plainSeries = bars;
    auto fast = pane(fastSeries, true), plain = pane(plainSeries, true);
    QImage fastScreen = drawnWhole(*fast), plainScreen = drawnWhole(*plain);
    const auto fastPathsOn = qScopeGuard([] { rasterfastpaths::setEnabled(true); });
    // The wide strokes and texts drawn from what was kept of them.
    struct Kept
    {
        int strokes = 0, texts = 0;
    } fastKept, plainKept;
    const auto count = [](Kept &kept, const std::function<void()> &refresh) {
        const int strokes = ChartContext::strokesFromKeptPixels(), texts = ChartUtils::textLinesFromKeptRuns();
        refresh();
        kept.strokes += ChartContext::strokesFromKeptPixels() - strokes;
        kept.texts += ChartUtils::textLinesFromKeptRuns() - texts;
    };
    for (const double move : {0.004, -0.011, 0.002, -0.0005}) {
        SCOPED_TRACE(move);
        count(fastKept, [&] {
            pushRate(*fast, fastSeries, move);
            fastScreen = drawnInto(*fast, fastScreen, fast->drawing().liveUpdateRegion());
        });
        rasterfastpaths::setEnabled(false);
        count(plainKept, [&] {
            pushRate(*plain, plainSeries, move);
            plainScreen = drawnInto(*plain, plainScreen, plain->drawing().liveUpdateRegion());
        });
        rasterfastpaths::setEnabled(true);
        const Difference d = difference(fastScreen, plainScreen);
        EXPECT_EQ(d.count, 0) << "differing pixels in x " << d.box.left() << ".." << d.box.right() << ", y "
                              << d.box.top() << ".." << d.box.bottom();
    }
    EXPECT_GT(fast->trendLines().keptDrawing().drawnOver(), 0);
    EXPECT_EQ(plain->trendLines().keptDrawing().drawnOver(), 0);
    EXPECT_GT(fastKept.strokes, 0);
    EXPECT_GT(fastKept.texts, 0);
    EXPECT_EQ(plainKept.strokes, 0);
    EXPECT_EQ(plainKept.texts, 0);
}
