// The chart pane's drawing, offscreen into an image: a price pane of 1600 x
// 900 points with five overlays (simple and exponential moving averages,
// Bollinger bands, Ichimoku, Parabolic SAR) and 20 trend lines.
//
// For each case it prints the median and the 90th percentile of the wall
// time and, beside them, of the processor time of the process:
// - "full redraw": one drawing pass that makes the pane's kept series
//   picture anew (the GUI thread's share), after a recalc with the bars
//   unchanged, which keeps the series and works out the vertical range
//   ("recompute before it", timed on its own: on the chart refresh queue
//   in the client, off the GUI thread);
// - "new bars": a recalc of other bars of the same count (an older bar
//   changed), which computes every indicator over the bars held, as a load
//   or a new bar does (off the GUI thread in the client);
// - "pushed rate": the newest bar moved by one rate, then what the client's
//   live refresh does: the indicators' newest values carried on from the
//   last recalc ("recompute", on the chart refresh queue in the client, off
//   the GUI thread) and the repaint the pane asks for (the GUI thread's
//   share: the region of the columns, legend and price line that changed,
//   the series picture patched in those columns and the region painted, by
//   the paint event's own pass, "redraw"), any second pass the paint asks
//   for, and the whole live step, all three on the processor clock of the
//   thread (here one for both): what a pushed rate costs the client,
//   beside the redraw alone; and the paint passes a refresh cost, also
//   with the next rate recalculated between the region's reckoning and the
//   paint (as the refresh queue may do), and that rate's own refresh;
// - "paint only": a drawing pass of the whole pane with nothing recomputed
//   (the kept series picture copied, the legend and lines drawn over it);
// - "zoomed": the window less its oldest bar, its range and a drawing pass,
//   which makes the grid's picture (its date lines and labels) anew with
//   the series', as a zoom, a scroll or a resize does; the window given
//   back after it, untimed.
// Cases: 2,000 bars held and shown; 20,000 held and 2,000 shown; 20,000 and
// 2,000 held with 200 shown; 100,000 held and shown; `--shown N` (with
// `--held`, up to 100,000 and more) one case of N bars shown. In each round
// the new bars come first and the full redraw after them, so that the
// pushed rate meets a picture of the bars it moves, as a pushed rate after
// another does in the client.
//
// Last come the goals' verdicts beside the figures of the cases they speak
// of: the redraw after a pushed rate at most 0.5 ms of processor time at
// 2,000 bars shown and 1 ms at 100,000 (the whole live step printed beside),
// the full redraw of 100,000 at most 16.7 ms (a frame at 60 Hz), and one
// paint pass a live refresh. The times are the process's processor time on
// the machine that runs the bench.
//
// "--full-only" times the full redraw alone (to profile it); "--live" only
// the pushed rates (for a profile of the live path). "--recalc" the pushed
// rates alone at 2,000 and 100,000 bars (or the case of `--held`), each
// half on the processor clock of the thread that runs it: the recompute
// (`--toggle-collect='*liveRecompute*'`) and the live repaint beside it.
//
//   chart_pane_bench [--short] [--rounds N] [--held N] [--shown N] [--full-only] [--live] [--recalc] [--help]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <tuple>
#include <type_traits>
#include <cstdio>
#include <cstring>
#include <random>
#include <time.h>
#include <vector>
#include "BenchGoals.h"
#include "BenchOptions.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "chartmodel/model/ChartRecordsRegistry.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/drawn/TrendlineData.h"
#include "appearance/ColorDataBases.h"

namespace {

class BenchPairs : public MarketConditionLookup
{
public:
    BenchPairs()
    {
        auto pair = std::make_shared<MarketConditionDtos>();
        pair->symbolCode = QStringLiteral("1");
        pair->symbolText = QStringLiteral("USD/JPY");
        pair->decimalEffectiveDigit = QStringLiteral("3");
        m_pair = pair;
        setMarketConditionLookup(this);
    }
    ~BenchPairs() override { setMarketConditionLookup(nullptr); }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &code) const override
    {
        return code == u"1" ? m_pair : nullptr;
    }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &text) const override
    {
        return text == u"USD/JPY" ? m_pair : nullptr;
    }

private:
    std::shared_ptr<const MarketConditionDtos> m_pair;
};

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Sample
{
    double wallMs;
    double cpuMs;
    double threadMs = 0;
};

template <class F>
Sample measure(F &&f)
{
    QElapsedTimer wall;
    const double cpu0 = processSeconds();
    const double thread0 = threadSeconds();
    wall.start();
    f();
    const double threadMs = (threadSeconds() - thread0) * 1e3;
    return {double(wall.nsecsElapsed()) / 1e6, (processSeconds() - cpu0) * 1e3, threadMs};
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// Prints the line and answers the processor time's median.
double report(const char *what, const std::vector<Sample> &samples)
{
    std::vector<double> wall, cpu;
    for (const Sample &s : samples) {
        wall.push_back(s.wallMs);
        cpu.push_back(s.cpuMs);
    }
    std::printf("  %-14s wall p50 %7.2f ms  p90 %7.2f ms   cpu p50 %7.2f ms  p90 %7.2f ms\n", what,
                percentile(wall, 0.5), percentile(wall, 0.9), percentile(cpu, 0.5), percentile(cpu, 0.9));
    return percentile(cpu, 0.5);
}

// The line of a half timed on its thread's clock.
void reportThread(const char *what, const std::vector<Sample> &samples)
{
    std::vector<double> wall, thread;
    for (const Sample &s : samples) {
        wall.push_back(s.wallMs);
        thread.push_back(s.threadMs);
    }
    std::printf("  %-14s thread cpu p50 %7.3f ms  p90 %7.3f ms   wall p50 %7.3f ms\n", what, percentile(thread, 0.5),
                percentile(thread, 0.9), percentile(wall, 0.5));
}

// A random walk walked back from the newest bar, so that the newest bars
// (those shown) are the same whatever the count held.
ChartSlots randomWalk(int count)
{
    std::mt19937 random(11);
    std::normal_distribution<double> step(0.0, 0.04);
    QList<CandleData> newestFirst;
    double open = 150.0;
    const double newest = 1.77e9;
    for (int i = 0; i < count; ++i) {
        const double close = open;
        open = close - step(random);
        CandleData bar(std::min(open, close) - 0.02, std::max(open, close) + 0.02, open, close,
                       newest - double(i) * 60);
        bar.dateMax = bar.date + 60;
        newestFirst.append(bar);
    }
    return chartSlotsFromBars(newestFirst, 10);
}

TrendlineData::TrendLines trendLines(const ChartSlots &bars, int shown)
{
    TrendlineData::TrendLines lines;
    const int types[] = {1, 6, 7, 2, 3};
    for (int i = 0; i < 20; ++i) {
        const qsizetype a = 10 + (i * 37) % std::max(1, shown - 20);
        const qsizetype b = std::min<qsizetype>(bars.size() - 1, a + 15 + i);
        MyPointStruct start{bars[a]->date - kChartPointEpochOffset, bars[a]->close, 0, 0, 0, -1};
        auto line =
            TrendLine::initWithStart(start, QColor(255, 200, 0), types[i % 5], QStringLiteral("1"), 0, 1.0, i % 3, 1);
        line->pEnd = MyPointStruct{bars[b]->date - kChartPointEpochOffset, bars[b]->close + 0.1, 0, 0, 0, -1};
        line->showAllInterval = true;
        lines.append(line);
    }
    return lines;
}

// The GUI thread's share of a pushed rate: the region the pane asks for,
// and a pass painted under it into the image the last pass left. Kept out
// of line, so that a profile can take it alone
// (`valgrind --tool=callgrind --toggle-collect='*liveRepaint*'`).
// The pass is the pane's paint event's (ChartPaneDrawing::paintRegion), and
// so is a second pass, of what the first answers it left out.
[[gnu::noinline]] QRegion liveRepaint(ChartView &pane, QImage &image, Sample *secondPass = nullptr)
{
    const QRegion region = pane.drawing().liveUpdateRegion();
    // An empty region asks for no paint.
    if (region.isEmpty())
        return region;
    QRegion more;
    {
        QPainter painter(&image);
        more = pane.drawing().paintRegion(painter, region);
    }
    if (!more.isEmpty()) {
        const auto second = [&] {
            QPainter painter(&image);
            pane.drawing().paintRegion(painter, more);
        };
        if (secondPass)
            *secondPass = measure(second);
        else
            second();
    }
    return region;
}

// The chart refresh queue's share of a pushed rate: the bars handed over
// and the live recalc, out of line for a profile
// (`--toggle-collect='*liveRecompute*'`).
[[gnu::noinline]] void liveRecompute(ChartView &pane, const ChartSlots &bars)
{
    pane.setCandleArr(bars);
    pane.data()->liveRefresh = true;
    pane.recalc();
}

// A pass over the whole pane with nothing changed, out of line for a
// profile (`--toggle-collect='*paintUnchanged*'`).
[[gnu::noinline]] void paintUnchanged(ChartView &pane, QImage &image)
{
    QPainter painter(&image);
    pane.drawing().drawWithPainter(painter);
}

// A zoom to `count` bars: the range worked out for them and the pass, out
// of line for a profile (`--toggle-collect='*paintZoomed*'`).
[[gnu::noinline]] void paintZoomed(ChartView &pane, QImage &image, int count)
{
    pane.setUnitCount(count);
    pane.recalcMinMax();
    QPainter painter(&image);
    pane.drawing().drawWithPainter(painter);
}

// The rounds run untimed before a case's timed rounds.
constexpr int kWarmRounds = 2;

// A case's processor times in ms over its rounds, for the goals (none where
// not timed), and the machine's other work over the rounds.
struct CaseFigures
{
    int shown = 0;
    std::vector<double> fullMs;
    std::vector<double> redrawMs;
    double othersShare = -1;
    // The whole live step (recompute, repaint, second pass), thread clocks.
    double liveStepMs = -1;
    // Paint passes a live refresh, the more of the plain refreshes and of
    // those with the next rate recalculated between region and paint.
    double passesPerRefresh = -1;
};

CaseFigures runCase(const char *title, int held, int shown, int rounds, bool fullOnly = false, bool liveOnly = false,
                    const char *save = nullptr, bool threadClock = false)
{
    CaseFigures figures;
    figures.shown = shown;
    auto settings = ChartSettings::initDefautValueWithBlackBG();
    ChartView pane(QRectF(0, 0, 1600, 900), 0);
    pane.resize(1600, 900);
    {
        ChartViewData &v = *pane.data();
        v.setSettingsRecord(&ChartPaneView::generalSettings, settings->generalSettings());
        v.setSettingsRecord(&ChartPaneView::detailSettings, settings->detailSettings());
        v.setSettingsRecord(&ChartPaneView::mainDisplaySettings, settings->displaySettings());
        v.setSettingsRecord(&ChartPaneView::primarySettings, settings->primarySettings());
        v.setSettingsRecord(&ChartPaneView::displaySettings, settings->displayDlgSettings());
    }
    for (ChartIndicatorKind kind : {ChartIndicatorKind::SMA, ChartIndicatorKind::EMA, ChartIndicatorKind::Bollinger,
                                    ChartIndicatorKind::Ichimoku, ChartIndicatorKind::Parabolic})
        pane.setIndicatorSettings(kind, chartIndicator(kind).record(*settings, 1));
    pane.setStdType(1 | 2 | 8 | 4 | 16);
    pane.setCode(QStringLiteral("1"));
    pane.setAshi(1);
    pane.setMarginRight(64);
    pane.setCrosslineEnable(true);
    pane.setMouseX(800);
    pane.setMouseY(450);
    ChartSlots bars = randomWalk(held);
    pane.setTrendline(trendLines(bars, shown));
    pane.setCandleArr(bars);
    pane.setValidDataCount(held);
    pane.setUnitStart(0);
    pane.setUnitCount(shown);

    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&image);
        pane.drawing().drawWithPainter(painter);
    };
    paint(); // the first pass measures the geometry
    pane.recalc();
    // The pushed rates alone: the first of them meets a picture of the
    // bars, as after the full redraw of the other rounds.
    if (liveOnly)
        paint();

    std::printf("%s: %d bars held, %d shown\n", title, held, shown);
    std::vector<Sample> full, fullRecompute, newBars, pushed, pushedPaint, paintOnly, zoomed, secondPasses;
    // The paint passes of the refreshes, and of those with another rate
    // recalculated between the region's reckoning and the paint.
    int refreshes = 0, refreshPasses = 0, racedRefreshes = 0, racedPasses = 0;
    std::mt19937 random(3);
    std::uniform_real_distribution<double> move(-0.01, 0.01);
    int patches = 0, wholes = 0;
    double regionShare = 0;
    const MachineWatch machine;
    // The first rounds meet the pictures and rooms still to be made (a
    // redraw after the first rate ten times the later ones): they run
    // untimed, and their samples are dropped below.
    const int loops = rounds + kWarmRounds;
    for (int r = 0; r < loops; ++r) {
        if (!liveOnly) {
            ChartSlots other = bars;
            other[held / 2]->close += 1e-6;
            newBars.push_back(measure([&] {
                pane.setCandleArr(other);
                pane.recalc();
            }));
            pane.setCandleArr(bars);
            pane.recalc();
            // The full redraw last, so that the pushed rate below meets
            // the picture of the bars it moves, as in the client.
            fullRecompute.push_back(measure([&] { pane.recalc(); }));
            full.push_back(measure([&] {
                pane.drawing().dropSeriesLayer();
                paint();
            }));
            if (save && r == 0)
                image.save(QString::fromLocal8Bit(save));
            zoomed.push_back(measure([&] { paintZoomed(pane, image, std::max(1, shown - 1)); }));
            pane.setUnitCount(shown);
            pane.recalcMinMax();
            paint();
        }
        if (fullOnly)
            continue;
        // One pushed rate: the newest bar takes it.
        ChartSlot &newest = bars[10];
        newest->close += move(random);
        newest->high = std::max(newest->high, newest->close);
        newest->low = std::min(newest->low, newest->close);
        pushed.push_back(measure([&] { liveRecompute(pane, bars); }));
        const int patchesBefore = pane.series().patches(), wholesBefore = pane.series().draws();
        const int passesBefore = pane.drawing().paintPasses();
        Sample second{0, 0, 0};
        pushedPaint.push_back(measure([&] {
            const QRegion region = liveRepaint(pane, image, &second);
            if (r == loops - 1 && qEnvironmentVariableIsSet("CVN_BENCH_REGION"))
                for (const QRect &part : region)
                    std::printf("    region %d %d %d %d\n", part.x(), part.y(), part.width(), part.height());
            for (const QRect &part : region)
                regionShare += double(part.width()) * part.height() / (1600.0 * 900.0) / loops;
        }));
        // The first pass alone, and the second pass apart.
        pushedPaint.back().wallMs -= second.wallMs;
        pushedPaint.back().cpuMs -= second.cpuMs;
        pushedPaint.back().threadMs -= second.threadMs;
        secondPasses.push_back(second);
        patches += pane.series().patches() - patchesBefore;
        wholes += pane.series().draws() - wholesBefore;
        ++refreshes;
        refreshPasses += pane.drawing().paintPasses() - passesBefore;
        if (!liveOnly)
            paintOnly.push_back(measure([&] { paintUnchanged(pane, image); }));
    }
    for (std::vector<Sample> *samples :
         {&full, &fullRecompute, &newBars, &pushed, &pushedPaint, &paintOnly, &zoomed, &secondPasses})
        samples->erase(samples->begin(), samples->begin() + std::min<qsizetype>(kWarmRounds, samples->size()));
    // Refreshes whose region is reckoned when the rate moved nothing drawn
    // (its recalc changed no value shown) and whose paint comes after the
    // next rate's recalc (on the refresh queue in the client), which moves
    // the newest bar; then that rate's own refresh. After the rounds, so
    // that none of the figures above meets their state; untimed, the
    // passes counted.
    if (!liveOnly && !fullOnly) {
        for (int r = 0; r < rounds; ++r) {
            const int before = pane.drawing().paintPasses();
            liveRecompute(pane, bars);
            const QRegion region = pane.drawing().liveUpdateRegion();
            ChartSlot &newest = bars[10];
            newest->close += move(random);
            newest->high = std::max(newest->high, newest->close);
            newest->low = std::min(newest->low, newest->close);
            liveRecompute(pane, bars);
            QRegion more;
            if (!region.isEmpty()) {
                QPainter painter(&image);
                more = pane.drawing().paintRegion(painter, region);
            }
            if (!more.isEmpty()) {
                QPainter painter(&image);
                pane.drawing().paintRegion(painter, more);
            }
            liveRepaint(pane, image);
            racedRefreshes += 2;
            racedPasses += pane.drawing().paintPasses() - before;
        }
    }
    figures.othersShare = machine.othersShare();
    const auto cpuOf = [](const std::vector<Sample> &samples) {
        std::vector<double> cpu;
        for (const Sample &s : samples)
            cpu.push_back(s.cpuMs);
        return cpu;
    };
    if (!liveOnly) {
        report("full redraw", full);
        figures.fullMs = cpuOf(full);
        report("  recompute before it", fullRecompute);
        report("zoomed", zoomed);
        report("new bars", newBars);
    }
    if (fullOnly)
        return figures;
    // The whole live step: the recompute (on the chart refresh queue in the
    // client), the repaint and any second pass (the GUI thread), each timed
    // on the clock of the thread it runs on (here both on this one).
    std::vector<Sample> live;
    for (size_t i = 0; i < pushed.size(); ++i) {
        const Sample &a = pushed[i], &b = pushedPaint[i], &c = secondPasses[i];
        live.push_back({a.wallMs + b.wallMs + c.wallMs, a.cpuMs + b.cpuMs + c.cpuMs,
                        a.threadMs + b.threadMs + c.threadMs});
    }
    report("pushed rate", live);
    report("  recompute", pushed);
    if (threadClock) {
        reportThread("  recompute", pushed);
        reportThread("  live repaint", pushedPaint);
    }
    report("  redraw", pushedPaint);
    figures.redrawMs = cpuOf(pushedPaint);
    report("  second pass", secondPasses);
    std::vector<double> liveThread;
    for (const Sample &l : live)
        liveThread.push_back(l.threadMs);
    figures.liveStepMs = percentile(liveThread, 0.5);
    reportThread("live step", live);
    std::printf("  paint passes a refresh: %.2f (%d refreshes)", refreshes ? double(refreshPasses) / refreshes : 0.0,
                refreshes);
    if (refreshes > 0)
        figures.passesPerRefresh = double(refreshPasses) / refreshes;
    if (racedRefreshes > 0) {
        std::printf("; with the next rate recalculated between a region and its paint: %.2f (%d refreshes)",
                    double(racedPasses) / racedRefreshes, racedRefreshes);
        figures.passesPerRefresh = std::max(figures.passesPerRefresh, double(racedPasses) / racedRefreshes);
    }
    std::printf("\n");
    if (!liveOnly)
        report("paint only", paintOnly);
    std::printf(
        "  pushed rates: %d patched the series picture, %d made it anew; the region asked for %.1f %% of the pane\n",
        patches, wholes, 100 * regionShare);
    std::fflush(stdout);
    return figures;
}

// The goals, each with the case it is judged on; a goal whose case did not
// run (one case alone, --full-only, --live) says so. A short run's few
// rounds judge a time only where the machine was not loaded over the case
// and the middle half of the rounds lies on one side of the limit.
void printGoals(const std::vector<CaseFigures> &cases, int rounds, bool shortRun)
{
    const auto timed = [](const auto &figure) {
        if constexpr (std::is_same_v<std::decay_t<decltype(figure)>, double>)
            return figure >= 0;
        else
            return !figure.empty();
    };
    const auto caseOf = [&](int shown, auto CaseFigures::*figure) -> const CaseFigures * {
        for (const CaseFigures &c : cases)
            if (c.shown == shown && timed(c.*figure))
                return &c;
        return nullptr;
    };
    char onTime[200];
    std::snprintf(onTime, sizeof onTime,
                  "the process's processor time, the median of %d rounds, on the machine that ran it (a time%s)",
                  rounds, shortRun ? "; not judged on a loaded machine or with rounds on both sides of the limit" : "");
    const BenchGoal redraw2k{"the redraw after a pushed rate at 2,000 bars shown", GoalBound::AtMost, 0.5, "ms",
                             onTime};
    const BenchGoal redraw100k{"the redraw after a pushed rate at 100,000 bars shown", GoalBound::AtMost, 1.0, "ms",
                               onTime};
    const BenchGoal full100k{"the full redraw of 100,000 bars shown (a frame at 60 Hz)", GoalBound::AtMost, 16.7, "ms",
                             onTime};
    const BenchGoal passes{"the paint passes of a live refresh at 2,000 and 100,000 bars shown", GoalBound::AtMost, 1.0,
                           "pass a refresh",
                           "the passes of ChartPaneDrawing::paintRegion counted over the refreshes, also with the "
                           "next rate recalculated between a refresh's region and its paint (a count)"};
    const char *const notRun = "its case did not run (one case alone, --full-only or --live)";
    for (const auto &[goal, shown, figure] :
         {std::tuple{&redraw2k, 2000, &CaseFigures::redrawMs}, std::tuple{&redraw100k, 100000, &CaseFigures::redrawMs},
          std::tuple{&full100k, 100000, &CaseFigures::fullMs}}) {
        if (const CaseFigures *c = caseOf(shown, figure)) {
            const RoundsFigure times = RoundsFigure::of(c->*figure);
            if (shortRun)
                goal->printRounds(times, c->othersShare);
            else
                goal->print(times.median);
        } else {
            goal->printNotMeasured(notRun);
        }
        if (figure == &CaseFigures::redrawMs)
            if (const CaseFigures *c = caseOf(shown, &CaseFigures::liveStepMs))
                std::printf("      beside it, the whole live step at %d bars shown (recompute, repaint, second pass; "
                            "thread cpu p50): %.2f ms\n",
                            c->shown, c->liveStepMs);
    }
    const CaseFigures *small = caseOf(2000, &CaseFigures::passesPerRefresh);
    const CaseFigures *large = caseOf(100000, &CaseFigures::passesPerRefresh);
    if (small && large)
        passes.print(std::max(small->passesPerRefresh, large->passesPerRefresh));
    else
        passes.printNotMeasured(notRun);
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 40;
    bool shortRun = false;
    BenchOptions options("chart_pane_bench",
                         "Times the chart pane's drawing: a full repaint, a pushed rate, a paint alone.");
    options.flag("--short", &shortRun, "8 rounds per case (as the test script runs it)");
    options.count("--rounds", &rounds, 1, 100000, "rounds per case");
    bool fullOnly = false;
    options.flag("--full-only", &fullOnly, "time the full redraw alone");
    int held = 0;
    int shown = 0;
    options.count("--held", &held, 1, 1000000, "one case only: the bars held (with --shown)");
    options.count("--shown", &shown, 1, 1000000, "one case only: the bars shown (with --held)");
    const char *save = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--save") == 0) {
            save = argv[i + 1];
            for (int j = i; j + 2 < argc; ++j)
                argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    }
    options.note("--save FILE: one case only, the first full redraw written to FILE (a PNG)");
    bool liveOnly = false;
    options.flag("--live", &liveOnly, "the pushed rates alone, no full redraw or paint (for a profile)");
    bool recalcOnly = false;
    options.flag("--recalc", &recalcOnly,
                 "the pushed rates at 2,000 and 100,000 bars, the recompute and the repaint on the thread's clock");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    if (recalcOnly)
        liveOnly = true;
    if (shortRun)
        rounds = 8;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installChartRecords();
    ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("blue"));
    BenchPairs pairs;
    if (held > 0 || shown > 0) {
        const int h = held > 0 ? held : 2000;
        const QByteArray title = QByteArray::number(h) + " bars";
        printGoals({runCase(title.constData(), h, shown > 0 ? std::min(shown, h) : std::min(2000, h), rounds, fullOnly,
                            liveOnly, save, recalcOnly)},
                   rounds, shortRun);
        return 0;
    }
    if (recalcOnly) {
        runCase("2,000 bars", 2000, 2000, rounds, false, true, nullptr, true);
        runCase("100,000 bars", 100000, 100000, rounds, false, true, nullptr, true);
        printGoals({}, rounds, shortRun);
        return 0;
    }
    std::vector<CaseFigures> cases;
    cases.push_back(runCase("2,000 bars", 2000, 2000, rounds, fullOnly, liveOnly));
    runCase("20,000 bars", 20000, 2000, rounds, fullOnly, liveOnly);
    runCase("20,000 bars, 200 shown", 20000, 200, rounds, fullOnly, liveOnly);
    runCase("2,000 bars, 200 shown", 2000, 200, rounds, fullOnly, liveOnly);
    cases.push_back(runCase("100,000 bars", 100000, 100000, rounds, fullOnly, liveOnly));
    printGoals(cases, rounds, shortRun);
    return 0;
}
