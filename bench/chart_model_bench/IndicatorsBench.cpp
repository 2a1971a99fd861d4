// The indicators' cost per bar:
// - with their records' defaults over 1,000, 10,000 and 100,000 bars
//   (--short: 1,000 and 10,000), beside a plain one-pass form written in this
//   benchmark (IndicatorReferences.cpp) over the same slots, as a ratio. An
//   indicator is linear in the bars when its time per bar stays the same as
//   the series grows tenfold (the columns 10k/1k and 100k/10k stay near 1,
//   where a cost growing with the square of the bars shows 10); the shorter
//   series come in pools of different series as long as the longest;
// - by period over one series: linear whatever the period when the time per
//   bar does not grow with it (a computation of every window afresh grows
//   tenfold with a tenfold period); RCI by bars and period;
// - a live rate on a chart's series of 1,000 bars: the whole series
//   computed against the newest bar walked again (ChartLiveIndicator).
// Times are processor time of this thread, the steadier figure on a shared
// machine, with the wall time beside it where it is printed. The project's
// form and the reference run in turn, round after round, so that both meet
// the same machine; the ratio is the median of the runs' ratios. A slot is
// 168 bytes, so the series of 100,000 bars no longer fits the processor's
// caches; a chart's own series (at most 1,000 bars and the future area)
// always fits.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>
#include "../BenchGoals.h"
#include "BenchSection.h"
#include "IndicatorReferences.h"
#include "chartmodel/calc/ChartCalc.h"
#include "chartmodel/calc/ChartLiveIndicator.h"
#include "chartmodel/indicators/ChartSettingPsychological.h"
#include "chartmodel/indicators/ChartSettingRCI.h"
#include "chartmodel/indicators/ChartSettingROC.h"
#include "chartmodel/indicators/ChartSettingUOSI.h"
#include "chartmodel/indicators/ChartSettingWillam.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsDMI.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsEnvelop.h"
#include "chartmodel/indicators/ChartSettingsGMMA.h"
#include "chartmodel/indicators/ChartSettingsHL.h"
#include "chartmodel/indicators/ChartSettingsIchimoku.h"
#include "chartmodel/indicators/ChartSettingsMACD.h"
#include "chartmodel/indicators/ChartSettingsParabolic.h"
#include "chartmodel/indicators/ChartSettingsRSI.h"
#include "chartmodel/indicators/ChartSettingsRVI.h"
#include "chartmodel/indicators/ChartSettingsRateDeviation.h"
#include "chartmodel/indicators/ChartSettingsSBoll.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"
#include "chartmodel/indicators/ChartSettingsSpan.h"
#include "chartmodel/indicators/ChartSettingsStochastic.h"

namespace {

// A random walk of bars behind the 26 empty slots of a chart's future area.
ChartSlots randomBars(int bars, unsigned seed = 7)
{
    // A fixed seed gives the same walk each time, so two measurements of one build meet the same
    // bars. poolOf passes different seeds to get different series.
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0, 0.05);
    std::uniform_real_distribution<double> wick(0, 0.05);
    // The empty slots come first, so the first bar sits at index 26, which liveCost takes as the
    // newest bar. A series of 1,000 bars therefore has 1,026 slots.
    ChartSlots s(26);
    s.reserve(26 + bars);
    double price = 150;
    for (int i = 0; i < bars; ++i) {
        const double open = price;
        price += step(random);
        // The wick is never negative, so the high is at or above both open and close, and the low
        // at or below both.
        const double high = std::max(open, price) + wick(random);
        const double low = std::min(open, price) - wick(random);
        // The order is low, high, open, close. All four are doubles, so a swapped pair would
        // compile and give bars whose high lies below their low.
        s.append(CandleData(low, high, open, price, 0));
    }
    return s;
}

double sink = 0;  // keeps the results alive for the optimiser
// Takes one value out of a result so that the sink depends on it. Which value does not matter, and
// a NaN from a slot without a value is harmless because it only reaches the sink. An empty result
// gives 0 instead of reading past the end.
double middle(const ChartValues &v)
{
    return v.empty() ? 0 : v[v.size() / 2];
}
// For a reference of several lines the last one is sampled; no lines at all give 0.
double middle(const benchref::Lines &lines)
{
    return lines.empty() ? 0 : middle(lines.back());
}

// Counts only the time this thread spends on a processor, so waiting while other programs run is
// left out, and so is work done on other threads. Only differences between two calls mean
// anything. A double holds whole nanoseconds exactly up to 2^53, about 104 days of processor time.
double threadNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Nanoseconds per bar of one run of `rounds` rounds.
struct Cost
{
    // The huge start values lose to the first real cost in keepBest. A Cost that is to be summed
    // must start from {0, 0} instead, as in compare.
    double wall = 1e300, processor = 1e300;
    // Each clock keeps its own minimum, so the wall and the processor time may come from different
    // runs.
    void keepBest(const Cost &c)
    {
        wall = std::min(wall, c.wall);
        processor = std::min(processor, c.processor);
    }
};

using Run = std::function<double(const ChartSlots &)>;

// Series of one length, different bars, as many as make up the longest
// series: run after run over the same few bars the processor learns their
// branches by heart, which flatters the shorter series.
using Pool = std::vector<ChartSlots>;

// The series count is total / bars: 1,000 bars out of 100,000 give 100 series with the seeds 7 to
// 106, while 100,000 give one. The lower limit of 1 keeps the pool from being empty, which the
// callers' modulo by its size relies on. bars must not be 0.
Pool poolOf(int bars, int total)
{
    Pool pool;
    for (int i = 0; i < std::max(1, total / bars); ++i)
        pool.push_back(randomBars(bars, 7 + i));
    return pool;
}

// Runs the calculation `rounds` times, going round the pool, and returns the mean cost per bar on
// both clocks. The pool must not be empty, and it holds references so that no series is copied.
// The cost is divided by the bars and not the slots, so walking the 26 empty slots is charged to
// the bars: 2.6% more slots at 1,000 bars, next to nothing at 100,000.
Cost timeRounds(const Run &run, const std::vector<std::reference_wrapper<const ChartSlots>> &pool, int rounds, int bars)
{
    const auto wall = std::chrono::steady_clock::now();
    const double processor = threadNanoseconds();
    // With the full budget, 1,000 bars make 2,000 rounds over 100 series, so each series is met 20
    // times.
    for (int r = 0; r < rounds; ++r)
        sink += run(pool[size_t(r) % pool.size()].get());
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - wall;
    const double perBar = double(rounds) * bars;
    return {spent.count() / perBar, (threadNanoseconds() - processor) / perBar};
}

// How much work one figure gets. Every length computes about the same number of bars per run, so
// short and long series are timed over similar spans.
struct Measure
{
    bool quick;
    long budget() const { return quick ? 200'000 : 2'000'000; } // bars computed per run
    // Odd counts, so the sorted ratios in compare have a true middle one.
    int runs() const { return quick ? 3 : 7; }
    // 2,000,000 bars make 2,000 rounds at 1,000 bars and 20 at 100,000. A series longer than the
    // budget still gets one round.
    int rounds(int bars) const { return int(std::max<long>(1, budget() / bars)); }
};

// The least cost over several runs, for figures that have no reference beside them. Disturbance
// from the rest of the machine mostly adds time, so the least is the closest to the code's own
// cost.
Cost best(const Measure &m, const Run &run, const Pool &pool, int bars)
{
    const std::vector<std::reference_wrapper<const ChartSlots>> all(pool.begin(), pool.end());
    Cost c;
    for (int i = 0; i < m.runs(); ++i)
        c.keepBest(timeRounds(run, all, m.rounds(bars), bars));
    return c;
}

// The project's form and the reference in turn, round after round, so that
// both meet the same machine (a shared machine's speed drifts within
// seconds); the ratio of a run is that of their summed processor times, and
// the median run's ratio is printed.
struct Compared
{
    Cost project, reference;
    double ratio = 0;
};

// Each run gathers both sides' costs over the same rounds and yields one ratio. The costs kept are
// the best of any run, while the ratio is the median over the runs, so the ratio need not equal
// project divided by reference. The pool must not be empty.
Compared compare(const Measure &m, const Run &project, const Run &reference, const Pool &pool, int bars)
{
    Compared c;
    std::vector<double> ratios;
    const int rounds = m.rounds(bars);
    for (int i = 0; i < m.runs(); ++i) {
        // These start at zero because the rounds add to them; the defaults of Cost would swamp
        // every sum.
        Cost p{0, 0}, r{0, 0};
        for (int round = 0; round < rounds; ++round) {
            // Each goes first every other round: the second finds the bars
            // in the caches.
            const ChartSlots &series = pool[size_t(round) % pool.size()];
            // With the one series of 100,000 bars and 20 rounds, each side goes first 10 times on
            // the same bars.
            const bool projectFirst = round % 2 == 0;
            // One round per call, so the clocks are read around every single computation and the
            // two sides can alternate. The call through std::function is part of both sides' times
            // alike.
            const Cost first = timeRounds(projectFirst ? project : reference, {series}, 1, bars);
            const Cost second = timeRounds(projectFirst ? reference : project, {series}, 1, bars);
            // Puts the two costs back to their sides, whichever went first. Without this the sums
            // would compare first turns with second turns.
            const Cost &one = projectFirst ? first : second;
            const Cost &other = projectFirst ? second : first;
            // Each round adds its share, so after the loop p and r hold the mean cost per bar of
            // the run.
            p.wall += one.wall / rounds;
            p.processor += one.processor / rounds;
            r.wall += other.wall / rounds;
            r.processor += other.processor / rounds;
        }
        c.project.keepBest(p);
        c.reference.keepBest(r);
        // Only the processor times enter the ratio; the wall times are kept for printing.
        ratios.push_back(p.processor / r.processor);
    }
    std::sort(ratios.begin(), ratios.end());
    // The fourth smallest of 7 runs, or the second of 3, so one disturbed run does not move the
    // result.
    c.ratio = ratios[ratios.size() / 2];
    return c;
}

// One row of the tables: the two sides take the same slots, and each returns a number for the
// sink. The goal is the largest ratio between them that still counts as met.
struct Indicator
{
    const char *name;
    Run project, reference;
    // The bands keep their deviation on a compensated running update, which
    // costs more than the reference's plain sum of squares.
    double goal = 1.5;
};

// Counts the empty slots as well, since the calculations are given the range from 0 to the full
// size. The references take no range and walk everything, so a shorter range here would make the
// comparison uneven.
int sizeOf(const ChartSlots &s)
{
    return int(s.size());
}

// Pairs each calculation with its reference, both fed the same record so that their periods agree.
// The stored lambdas run after this function has returned, so they must capture the records, the
// period list and the factors by value. The inner lambdas may capture by reference because they
// are called at once.
std::vector<Indicator> indicatorsWithDefaults()
{
    const auto sma = ChartSettingsSMA::init();
    const auto ema = ChartSettingsEMA::init();
    const auto gmma = ChartSettingsGMMA::init();
    const auto boll = ChartSettingsBoll::init();
    const auto sboll = ChartSettingsSBoll::init();
    const auto env = ChartSettingsEnvelop::init();
    const auto ichi = ChartSettingsIchimoku::init();
    const auto span = ChartSettingsSpan::init();
    const auto hl = ChartSettingsHL::init();
    const auto para = ChartSettingsParabolic::init();
    const auto rsi = ChartSettingsRSI::init();
    const auto will = ChartSettingWillam::init();
    const auto uosi = ChartSettingUOSI::init();
    const auto sto = ChartSettingsStochastic::init();
    const auto rci = ChartSettingRCI::init();
    const auto psy = ChartSettingPsychological::init();
    const auto roc = ChartSettingROC::init();
    const auto rod = ChartSettingsRateDeviation::init();
    const auto dmi = ChartSettingsDMI::init();
    const auto macd = ChartSettingsMACD::init();
    const auto rvi = ChartSettingsRVI::init();
    // The three lines of a three-period record.
    auto three = [](const ChartSettingsSMA &r, auto calc) {
        // The EMA, RSI, Williams, RCI, ROC and rate deviation records are passed through this
        // ChartSettingsSMA parameter too, for its three periods. Adding up a value of each line
        // makes all three count towards the result.
        double v = 0;
        for (int p : {r.shortPeriod, r.mediumPeriod, r.longPeriod})
            v += middle(calc(p));
        return v;
    };
    // The group is an EMA for each of these twelve periods, which is why its reference below is
    // the plain EMA run twelve times.
    const std::vector<int> gmmaPeriods{gmma->short1Period, gmma->short2Period, gmma->short3Period, gmma->short4Period,
                                       gmma->short5Period, gmma->short6Period, gmma->long1Period,  gmma->long2Period,
                                       gmma->long3Period,  gmma->long4Period,  gmma->long5Period,  gmma->long6Period};
    // These go in as the three factors k of the bands, whatever their field names say.
    const double bollK[3] = {boll->PreAPeriod, boll->PreBPeriod, boll->PreCPeriod};
    return {
        {"SMA (3 lines)",
         [=](const ChartSlots &s) {
             return three(*sma, [&](int p) { return ChartCalc::calcPeriodLine(s, p, 0, sizeOf(s)); });
         },
         [=](const ChartSlots &s) { return three(*sma, [&](int p) { return benchref::sma(s, p); }); }},
        {"EMA (3 lines)",
         [=](const ChartSlots &s) {
             return three(*ema, [&](int p) { return ChartCalc::calcEMA(s, p, 0, sizeOf(s)); });
         },
         [=](const ChartSlots &s) { return three(*ema, [&](int p) { return benchref::ema(s, p); }); }},
        {"GMMA (12 lines)",
         [=](const ChartSlots &s) {
             double v = 0;
             for (int p : gmmaPeriods)
                 v += middle(ChartCalc::calcGMMA(s, p, 0, sizeOf(s)));
             return v;
         },
         [=](const ChartSlots &s) {
             double v = 0;
             for (int p : gmmaPeriods)
                 v += middle(benchref::ema(s, p));
             return v;
         }},
        {"Bollinger (cover)",
         [=](const ChartSlots &s) {
             // The call makes its whole result before one line is picked from it, so the time
             // covers all the bands and not just the sampled one.
             return middle(
                 ChartCalc::calcBollinger(s, boll->stdPeriod, bollK[0], bollK[1], bollK[2], true).preC2Points);
         },
         [=](const ChartSlots &s) { return middle(benchref::bollinger(s, boll->stdPeriod, bollK, true)); }, 2.0},
        {"super Bollinger",
         [=](const ChartSlots &s) {
             return middle(ChartCalc::calcSuperBollingerData(s, sboll->sbollTPPeriod, sboll->sbollChikouLinePeriod)
                               .arrIchikouLine);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::superBollinger(s, sboll->sbollTPPeriod, sboll->sbollChikouLinePeriod));
         },
         2.0},
        {"envelope",
         [=](const ChartSlots &s) {
             return middle(
                 ChartCalc::calcENVELOP(s, 0, sizeOf(s), env->stdPeriod, env->PreAPeriod, env->PreBPeriod).stdPoints);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::envelope(s, env->stdPeriod, env->PreAPeriod, env->PreBPeriod));
         }},
        {"Ichimoku",
         [=](const ChartSlots &s) {
             // All periods here are ints and the standard line comes before the turning line, so a
             // swapped pair would compile. The reference call must keep the same order.
             return middle(ChartCalc::calcIchimoku(s, ichi->stdLine, ichi->turnLine, ichi->precedind1stLine,
                                                   ichi->precedind2ndLine, ichi->delayLine)
                               .arr2ndPrecedingSpan);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::ichimoku(s, ichi->stdLine, ichi->turnLine, ichi->precedind1stLine,
                                              ichi->precedind2ndLine, ichi->delayLine));
         }},
        {"span model",
         [=](const ChartSlots &s) {
             return middle(ChartCalc::calcSpanModel(s, span->spanAPeriod, span->spanBPeriod, span->spanChikouPeriod)
                               .arrSpanBLine);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::spanModel(s, span->spanAPeriod, span->spanBPeriod, span->spanChikouPeriod));
         }},
        {"HL band",
         [=](const ChartSlots &s) {
             return middle(ChartCalc::calcHL(s, hl->periodHBand, hl->periodLBand).arrIntermedia);
         },
         [=](const ChartSlots &s) { return middle(benchref::hl(s, int(hl->periodHBand), int(hl->periodLBand))); }},
        {"parabolic SAR",
         [=](const ChartSlots &s) {
             return middle(
                 ChartCalc::calcPARABOLIC(s, para->initPeriod, para->maxPeriod, para->accelerationPeriod).buyPoints);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::parabolic(s, para->initPeriod, para->maxPeriod, para->accelerationPeriod));
         }},
        {"Heikin-Ashi",
         [=](const ChartSlots &s) {
             // The result can be empty, which counts as 0. The 4 is the number of digits, given to
             // both sides; the sink gets the count of bars instead of a price.
             const auto ha = ChartCalc::calcHeiken(s, 4);
             return ha ? double(ha->size()) : 0.0;
         },
         [=](const ChartSlots &s) { return double(benchref::heiken(s, 4).size()); }},
        {"RSI (3 lines)",
         [=](const ChartSlots &s) { return three(*rsi, [&](int p) { return ChartCalc::calcRSI(s, p); }); },
         [=](const ChartSlots &s) { return three(*rsi, [&](int p) { return benchref::rsi(s, p); }); }},
        {"Williams %R (3 lines)",
         [=](const ChartSlots &s) {
             return three(*will, [&](int p) { return ChartCalc::calcWillam(s, p, 0, sizeOf(s)); });
         },
         [=](const ChartSlots &s) { return three(*will, [&](int p) { return benchref::williams(s, p); }); }},
        {"ultimate oscillator",
         [=](const ChartSlots &s) {
             return middle(ChartCalc::calcUosi(s, uosi->uosiValue1, uosi->uosiValue2, uosi->uosiValue3));
         },
         [=](const ChartSlots &s) {
             return middle(benchref::ultimate(s, uosi->uosiValue1, uosi->uosiValue2, uosi->uosiValue3));
         }},
        {"stochastics",
         [=](const ChartSlots &s) {
             return middle(ChartCalc::calcStochastic(s, sto->kPeriod, sto->dPeriod, sto->sdPeriod).sdPoints);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::stochastic(s, sto->kPeriod, sto->dPeriod, sto->sdPeriod));
         }},
        {"RCI (3 lines)",
         [=](const ChartSlots &s) { return three(*rci, [&](int p) { return ChartCalc::calcRCI(s, p); }); },
         [=](const ChartSlots &s) { return three(*rci, [&](int p) { return benchref::rci(s, p); }); }},
        {"psychological line",
         [=](const ChartSlots &s) {
             return middle(ChartCalc::calcPCI(s, psy->PCI, psy->percentPCI, psy->slowPCI).pciSlowPercentPoints);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::psychological(s, psy->PCI, psy->percentPCI, psy->slowPCI));
         }},
        {"ROC (3 lines)",
         [=](const ChartSlots &s) {
             return three(*roc, [&](int p) { return ChartCalc::calcROC(s, 0, sizeOf(s), p); });
         },
         [=](const ChartSlots &s) { return three(*roc, [&](int p) { return benchref::roc(s, p); }); }},
        {"rate deviation (3 lines)",
         [=](const ChartSlots &s) {
             return three(*rod, [&](int p) { return ChartCalc::calcROD(s, 0, sizeOf(s), p); });
         },
         [=](const ChartSlots &s) { return three(*rod, [&](int p) { return benchref::rateDeviation(s, p); }); }},
        {"DMI",
         [=](const ChartSlots &s) {
             return middle(ChartCalc::calcDMI(s, dmi->tr, dmi->pdi, dmi->mdi, dmi->adx, dmi->adxr).adxrPoints);
         },
         [=](const ChartSlots &s) {
             return middle(benchref::dmi(s, dmi->tr, dmi->pdi, dmi->mdi, dmi->adx, dmi->adxr));
         }},
        {"MACD",
         [=](const ChartSlots &s) {
             // The signal period stands between the short and the long one, in both calls.
             return middle(ChartCalc::calcMACD(s, macd->shortEMA, macd->signal, macd->longEMA).mSeperationVal);
         },
         [=](const ChartSlots &s) { return middle(benchref::macd(s, macd->shortEMA, macd->signal, macd->longEMA)); }},
        {"RVI", [=](const ChartSlots &s) { return middle(ChartCalc::calcRVI(s, rvi->offset).signalPoints); },
         [=](const ChartSlots &s) { return middle(benchref::rvi(s, rvi->offset)); }},
    };
}

// The division drops the remainder, so 1,500 would also read 1k. The lengths used here are whole
// thousands.
std::string barsLabel(int bars)
{
    return bars >= 1000 ? std::to_string(bars / 1000) + "k" : std::to_string(bars);
}

// Prints a row per indicator and then a single verdict. The growth columns come from the project's
// own times, while the wall time, the reference and the ratio belong to the longest series only.
void runDefaults(bool quick)
{
    const Measure m{quick};
    // The lengths must ascend: the last is taken as the longest, for the pool totals, the heading
    // and the verdict.
    std::vector<int> sizes{1000, 10'000};
    if (!quick)
        sizes.push_back(100'000);
    // The pools are made before any clock is read. Each length holds the same number of bars: in
    // the full run 100 series of 1,000, 10 of 10,000 and one of 100,000, about 17 MB per length at
    // 168 bytes a slot.
    std::vector<Pool> series;
    for (int bars : sizes)
        series.push_back(poolOf(bars, sizes.back()));
    const std::string top = barsLabel(sizes.back());
    std::printf("processor ns per bar        ");
    for (int bars : sizes)
        std::printf(" %8s", barsLabel(bars).c_str());
    for (size_t i = 1; i < sizes.size(); ++i)
        std::printf(" %8s", (barsLabel(sizes[i]) + "/" + barsLabel(sizes[i - 1])).c_str());
    std::printf("   wall %-4s  reference %-4s  ratio\n", top.c_str(), top.c_str());
    std::vector<double> ratios;
    // The row furthest over (or least under) its goal.
    const char *furthest = nullptr;
    // Both stay 0 until the first row sets them, so they may be divided only once furthest is set.
    double furthestRatio = 0, furthestGoal = 0;
    for (const Indicator &indicator : indicatorsWithDefaults()) {
        // Every size measured as the largest is, beside the reference.
        std::vector<double> ns;
        // Declared outside the loop so that it still holds the longest series' comparison when the
        // row is printed.
        Compared c;
        for (size_t i = 0; i < sizes.size(); ++i) {
            c = compare(m, indicator.project, indicator.reference, series[i], sizes[i]);
            ns.push_back(c.project.processor);
        }
        std::printf("%-27s", indicator.name);
        for (double v : ns)
            std::printf(" %8.1f", v);
        for (size_t i = 1; i < ns.size(); ++i)
            std::printf(" %8.2f", ns[i] / ns[i - 1]);
        std::printf("   %9.1f  %14.1f  %5.2f\n", c.project.wall, c.reference.processor, c.ratio);
        ratios.push_back(c.ratio);
        // Rows are ranked by their share of their own goal, not by the bare ratio: 1.4 against 1.5
        // is a share of 0.93 and beats 1.8 against 2.0, which is 0.90. The null test comes first
        // so that the first row is taken without dividing 0 by 0, a NaN that no share would ever
        // exceed.
        if (!furthest || c.ratio / indicator.goal > furthestRatio / furthestGoal) {
            furthest = indicator.name;
            furthestRatio = c.ratio;
            furthestGoal = indicator.goal;
        }
        // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    // Sorting loses the order of the rows, which is why the furthest one was noted by name in the
    // loop. With an even number of rows the median is the upper of the two middle ratios.
    std::sort(ratios.begin(), ratios.end());
    std::printf("ratio to the plain one-pass forms at %s bars: median %.2f, largest %.2f\n", top.c_str(),
                ratios[ratios.size() / 2], ratios.back());
    // One verdict for all: the row nearest its goal, as a share of its goal.
    char what[256];
    // The goals are written out in this text as well as in the table of indicators, so a changed
    // goal must be changed in both. A text too long for the buffer would be cut, not overrun.
    std::snprintf(what, sizeof what,
                  "each indicator at %s bars to its plain one-pass form, as a share of its goal (1.5 times, the "
                  "Bollinger bands 2 times); nearest its goal: %s, %.2f times of %.1f",
                  top.c_str(), furthest, furthestRatio, furthestGoal);
    // The figure judged is the largest share, so when it is at most 1.0 every other row is within
    // its goal too. A ratio of 1.8 against a goal of 2.0 prints as 0.90.
    BenchGoal{what, GoalBound::AtMost, 1.0, "of its goal",
              "the median run's ratio of the processor times (this thread's clock), the two run in turn on the same "
              "bars (a ratio)"}
        .print(furthestRatio / furthestGoal);
}

// The moving averages and the Bollinger bands over a series' columns
// (ChartBarColumns, made once for a series and read by every indicator
// that walks them), beside plain one-pass forms over the same columns. Both
// sides find the columns made; their making is timed on its own. The goals
// follow: at most 1.5 times the plain form for the moving averages and 2
// times for the bands, at the most bars timed.
void runColumns(bool quick)
{
    const Measure m{quick};
    std::vector<int> sizes{1000, 10'000};
    if (!quick)
        sizes.push_back(100'000);
    const auto sma = ChartSettingsSMA::init();
    const auto boll = ChartSettingsBoll::init();
    const double bollK[3] = {boll->PreAPeriod, boll->PreBPeriod, boll->PreCPeriod};
    std::printf("processor ns per bar        ");
    for (int bars : sizes)
        std::printf(" %8s", barsLabel(bars).c_str());
    std::printf("  reference %-4s  ratio\n", barsLabel(sizes.back()).c_str());
    std::vector<Pool> series;
    // Keyed by the address of a series' slots, because a run is handed only the slots and has to
    // find the columns made from them. The address stays valid while `series` grows, since moving
    // a pool leaves its elements where they are. The series must not be changed after this.
    std::map<const void *, ChartBarColumns> columns;
    for (int bars : sizes) {
        series.push_back(poolOf(bars, sizes.back()));
        for (const ChartSlots &s : series.back())
            columns.emplace(s.constData(), ChartBarColumns::of(s));
    }
    // Returns a reference, so no columns are copied inside the timed part. Both sides pay for the
    // same lookups, one per line for the moving averages. A series that was never entered throws
    // from at().
    const auto of = [&](const ChartSlots &s) -> const ChartBarColumns & { return columns.at(s.constData()); };
    const auto three = [&](auto calc) {
        double v = 0;
        for (int p : {sma->shortPeriod, sma->mediumPeriod, sma->longPeriod})
            v += middle(calc(p));
        return v;
    };
    // Capturing by reference is enough here, since these lambdas are used only while this function
    // runs.
    const Indicator indicators[] = {
        {"SMA (3 lines)",
         [&](const ChartSlots &s) {
             return three([&](int p) { return ChartCalc::calcPeriodLine(of(s), p, 0, sizeOf(s)); });
         },
         [&](const ChartSlots &s) { return three([&](int p) { return benchref::sma(of(s), p); }); }},
        {"Bollinger (cover, 7 lines)",
         [&](const ChartSlots &s) {
             return middle(
                 ChartCalc::calcBollinger(of(s), boll->stdPeriod, bollK[0], bollK[1], bollK[2], true).preC2Points);
         },
         [&](const ChartSlots &s) { return middle(benchref::bollinger(of(s), boll->stdPeriod, bollK, true)); }},
    };
    // One goal per row, in the order of `indicators`; the goal inside Indicator is not used in
    // this function. A new row needs its goal added here, because goals[k] is read without a
    // check.
    const double goals[] = {1.5, 2.0};
    double ratios[std::size(indicators)] = {};
    for (size_t k = 0; k < std::size(indicators); ++k) {
        const Indicator &indicator = indicators[k];
        // Keeps the longest series' comparison for the end of the row and for the goal.
        Compared c;
        std::printf("%-27s", indicator.name);
        for (size_t i = 0; i < sizes.size(); ++i) {
            c = compare(m, indicator.project, indicator.reference, series[i], sizes[i]);
            std::printf(" %8.1f", c.project.processor);
        }
        std::printf("  %14.1f  %5.2f\n", c.reference.processor, c.ratio);
        ratios[k] = c.ratio;
        std::fflush(stdout);
    }
    // The making has no plain form to stand beside, so it is timed alone with best. Sampling the
    // closes ties the columns to the sink.
    const Run make = [](const ChartSlots &s) { return middle(ChartBarColumns::of(s).close); };
    std::printf("%-27s", "the columns made");
    for (size_t i = 0; i < sizes.size(); ++i)
        std::printf(" %8.1f", best(m, make, series[i], sizes[i]).processor);
    std::printf("\n");
    for (size_t k = 0; k < std::size(indicators); ++k) {
        // A named string, so that the pointer handed to BenchGoal stays valid until the goal is
        // printed.
        const std::string what =
            std::string(indicators[k].name) + " over the columns at " + barsLabel(sizes.back()) + " bars";
        BenchGoal{what.c_str(), GoalBound::AtMost, goals[k], "times its plain form",
                  "the median run's ratio of the processor times (this thread's clock), the two run in turn on the "
                  "same columns (a ratio)"}
            .print(ratios[k]);
    }
}

// One line of an indicator for a period.
struct ByPeriod
{
    const char *name;
    std::function<double(const ChartSlots &, int)> run;
};

// The rows take the period as an argument at run time, unlike the table of defaults. Where an
// indicator has several periods, all of them grow with p, so no fixed short window hides a cost
// that depends on the period.
std::vector<ByPeriod> indicatorsByPeriod()
{
    auto n = [](const ChartSlots &s) { return int(s.size()); };
    return {
        {"SMA", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcPeriodLine(s, p, 0, n(s))); }},
        {"EMA", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcEMA(s, p, 0, n(s))); }},
        {"Bollinger",
         [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcBollinger(s, p, 2, 3, 4, true).preA1Points); }},
        {"envelope",
         [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcENVELOP(s, 0, n(s), p, 2, 3).stdPoints); }},
        {"Ichimoku (all windows)",
         [=](const ChartSlots &s, int p) {
             return middle(ChartCalc::calcIchimoku(s, p, p, p, p, p).arr2ndPrecedingSpan);
         }},
        {"HL band", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcHL(s, p, p).arrIntermedia); }},
        {"RSI", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcRSI(s, p)); }},
        {"Williams %R", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcWillam(s, p, 0, n(s))); }},
        {"ultimate (p/4, p/2, p)",
         [=](const ChartSlots &s, int p) {
             // Whole-number division gives 2, 5 and 10 for p = 10. The lower limits keep the
             // shorter windows from becoming 0 when p is below 4.
             return middle(ChartCalc::calcUosi(s, std::max(p / 4, 1), std::max(p / 2, 1), p));
         }},
        {"stochastics (p, p, p)",
         [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcStochastic(s, p, p, p).sdPoints); }},
        {"RCI", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcRCI(s, p)); }},
        {"psychological (p, p, p)",
         [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcPCI(s, p, p, p).pciSlowPercentPoints); }},
        {"rate deviation", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcROD(s, 0, n(s), p)); }},
        {"DMI (all periods)",
         [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcDMI(s, p, p, p, p, p).adxrPoints); }},
        {"MACD (p, p, 2p)",
         [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcMACD(s, p, p, 2 * p).mSignalVal); }},
        {"RVI", [=](const ChartSlots &s, int p) { return middle(ChartCalc::calcRVI(s, p).signalPoints); }},
    };
}

// Holds the bars fixed and varies the period. The last column divides the time at the longest
// period by that at the shortest: it stays near 1 when the period does not matter, and would go
// towards 100 in the full run if every window were summed afresh.
void runPeriods(bool quick)
{
    const Measure m{quick};
    const int bars = quick ? 10'000 : 100'000;
    // A single series is enough, as every period is timed on the same bars and only the times
    // among periods are compared.
    const Pool series{randomBars(bars)};
    const std::vector<int> periods = quick ? std::vector<int>{10, 100} : std::vector<int>{10, 100, 1000};
    std::printf("processor ns per bar, %s bars  ", barsLabel(bars).c_str());
    for (int p : periods)
        std::printf(" %8s", ("p " + std::to_string(p)).c_str());
    std::printf(" %9s\n", (std::to_string(periods.back()) + "/" + std::to_string(periods.front())).c_str());
    for (const ByPeriod &indicator : indicatorsByPeriod()) {
        std::vector<double> ns;
        // Each cell is the least of 7 runs of 20 rounds in the full run, or of 3 runs of 20 in the
        // quick one.
        for (int p : periods)
            ns.push_back(best(
                             m, [&](const ChartSlots &s) { return indicator.run(s, p); }, series, bars)
                             .processor);
        std::printf("%-30s", indicator.name);
        for (double v : ns)
            std::printf(" %8.1f", v);
        std::printf(" %9.2f\n", ns.back() / ns.front());
        std::fflush(stdout);
    }
}

// Per bar once the series is ten times the period (a shorter series has few
// windows to share the cost of ranking).
void runRCI(bool quick)
{
    const Measure m{quick};
    std::vector<int> sizes{1000, 10'000};
    if (!quick)
        sizes.push_back(100'000);
    // Every period needs at least one length of ten times its size, otherwise its row would have
    // no time to take the first and last of. The period 1,000 needs 10,000 bars and so appears in
    // the full run only.
    const std::vector<int> periods = quick ? std::vector<int>{9, 52} : std::vector<int>{9, 52, 200, 1000};
    std::printf("processor ns per bar  ");
    for (int bars : sizes)
        std::printf(" %8s", barsLabel(bars).c_str());
    std::printf("   longest/shortest\n");
    for (int p : periods) {
        // The padding shrinks as the number grows, so every label is 21 wide: RCI(9) gets 15
        // blanks and RCI(1000) gets 12.
        std::printf("RCI(%d)%*s", p, int(16 - std::to_string(p).size()), "");
        std::vector<double> ns;
        for (int bars : sizes) {
            // A length of exactly ten times the period is still measured: 10,000 bars for the
            // period 1,000 are in, 1,000 bars are out.
            if (bars < 10 * p) {
                std::printf(" %8s", "-");
                continue;
            }
            // The pool is an argument, so it is made before best starts its clocks.
            ns.push_back(best(
                             m, [p](const ChartSlots &s) { return middle(ChartCalc::calcRCI(s, p)); },
                             poolOf(bars, sizes.back()), bars)
                             .processor);
            std::printf(" %8.1f", ns.back());
        }
        // Compares the lengths that were measured, which differ by period: 100k to 1k for the
        // period 52, but 100k to 10k for 200.
        std::printf("   %8.2f\n", ns.back() / ns.front());
        std::fflush(stdout);
    }
}

// A live rate folded into the newest bar, as the bar cache folds it.
void foldRate(ChartSlots &s, qsizetype newest, double rate)
{
    // The slot must hold a bar. The bar is copied, changed and stored back whole; its open stays,
    // and its high and low can only widen. A bar from 149.90 to 150.10 that meets the rate 150.15
    // gets that as its close and its high, and keeps its low.
    CandleData bar = *s[newest];
    bar.close = rate;
    bar.high = std::max(bar.high, rate);
    bar.low = std::min(bar.low, rate);
    s[newest] = bar;
}

// Times the two ways of answering a new rate: computing the whole series, and walking only the
// newest bar again. The series is taken by value because the rates are folded into it, so one
// indicator's rates do not reach the next.
template <class Kernel>
void liveCost(const char *name, const Kernel &kernel, ChartSlots series, bool quick)
{
    // Must match the number of empty slots that randomBars puts in front.
    const qsizetype newest = 26;
    const int rounds = quick ? 200 : 2000;
    ChartLiveIndicator<Kernel> live(kernel);
    std::mt19937 random(3);
    std::normal_distribution<double> step(0, 0.004);
    // Read before any rate is folded in. Each rate is drawn around this fixed close, so the newest
    // bar does not drift away over thousands of rounds.
    const double close = series[newest]->close;
    // Returns microseconds per rate, the least of three runs. Folding the rate is inside the timed
    // loop, so both figures contain it and the ratio printed is slightly smaller than that of the
    // calculations alone.
    auto perCall = [&](auto call) {
        double bestNs = 1e300;
        for (int run = 0; run < 3; ++run) {
            const double start = threadNanoseconds();
            for (int r = 0; r < rounds; ++r) {
                // Only the newest bar changes between two calls, which is the case updateNewest is
                // meant for.
                foldRate(series, newest, close + step(random));
                call();
            }
            bestNs = std::min(bestNs, (threadNanoseconds() - start) / rounds);
        }
        return bestNs / 1000;
    };
    const double whole = perCall([&] { live.compute(series); });
    // The update goes on from a computed state. This untimed call provides it for the series as it
    // stands now, without leaning on what the timed runs left behind.
    live.compute(series);
    const double update = perCall([&] { live.updateNewest(series); });
    // The ratio says how many times cheaper the update is: 20 us against 0.1 us gives 200. Kernels
    // that cannot resume are marked, as their update computes the series again and a ratio near 1
    // is expected.
    std::printf("%-22s %10.2f %10.2f %8.1f%s\n", name, whole, update, whole / update,
                live.resumable() ? "" : "  (computed afresh)");
    std::fflush(stdout);
}

// The periods are written out here and not read from the records, so changed defaults do not show
// in this table.
void runLive(bool quick)
{
    const ChartSlots s = randomBars(1000);
    // The number of slots, 1,026, not of bars. Kernels that take a range are given 0 to n, so n
    // must belong to the very series they are run on.
    const int n = int(s.size());
    std::printf("processor us per rate   compute  update newest  ratio\n");
    liveCost("SMA", PeriodLineKernel{21, 0, n}, s, quick);
    liveCost("EMA", EMAKernel{26}, s, quick);
    liveCost("Bollinger (cover)", BollingerKernel{21, {2, 3, 4}, true}, s, quick);
    liveCost("envelope", EnvelopeKernel{0, n, 21, 2, 3}, s, quick);
    liveCost("Ichimoku", ichimokuKernel(26, 9, 26, 52, 26), s, quick);
    liveCost("span model", spanModelKernel(9, 52, 26), s, quick);
    liveCost("HL band", HLKernel{20, 20}, s, quick);
    liveCost("parabolic SAR", ParabolicKernel{0.02, 0.2, 0.01}, s, quick);
    liveCost("Heikin-Ashi", HeikenKernel{4}, s, quick);
    liveCost("RSI", RSIKernel{14}, s, quick);
    liveCost("Williams %R", WilliamsKernel{13, 0, n}, s, quick);
    liveCost("ultimate oscillator", UltimateKernel{{7, 14, 28}}, s, quick);
    liveCost("stochastics", StochasticKernel{9, 3, 3}, s, quick);
    liveCost("RCI", RCIKernel{27}, s, quick);
    liveCost("psychological line", PCIKernel{12, 3, 3}, s, quick);
    liveCost("rate deviation", RateDeviationKernel{0, n, 9}, s, quick);
    liveCost("DMI", DMIKernel{2, 14, 14, 14, 14}, s, quick);
    liveCost("MACD", MACDKernel{12, 9, 26}, s, quick);
    liveCost("RVI", RVIKernel{10}, s, quick);
}

} // namespace

// Each section's function takes the quick flag and makes its own series. The sections share
// nothing but the sink, so they do not depend on their order.
CVN_BENCH_SECTION(indicators, "indicators (defaults): time per bar beside plain one-pass forms", runDefaults);
CVN_BENCH_SECTION(indicatorColumns, "indicators over a series' columns: time per bar beside plain one-pass forms",
                  runColumns);
CVN_BENCH_SECTION(indicatorPeriods, "indicators by period: time per bar", runPeriods);
CVN_BENCH_SECTION(indicatorRCI, "indicators by period: RCI by bars", runRCI);
CVN_BENCH_SECTION(indicatorLive, "indicators for a live rate: a chart of 1,000 bars", runLive);
