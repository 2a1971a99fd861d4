// A live rate moves the newest bar; the indicator walks again only from that
// bar on and must give what a computation of the whole series gives, bit for
// bit, for every indicator.
#include "ChartCalcTestSupport.h"
#include "IndicatorSeries.h"
#include "chartmodel/calc/ChartLiveIndicator.h"
#include "chartmodel/calc/ChartLiveLines.h"

namespace {

using namespace charttest;

// Rates folded into the open newest bar as the bar cache folds them: the
// close moves, the high and low widen. Some of them leave the window's range.
void foldRate(ChartSlots &s, double rate)
{
    const qsizetype e = chartcalc::firstBar(s);
    CandleData bar = *s[e];
    bar.close = rate;
    bar.high = std::max(bar.high, rate);
    bar.low = std::min(bar.low, rate);
    s[e] = bar;
}

std::vector<double> ratesAround(double close, double spread)
{
    return {close + spread * 0.1, close - spread * 0.3, close + spread * 4, close - spread * 6, close,
            close + spread * 0.01};
}

void expectSameLines(const Lines &got, const Lines &want, const std::string &what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        Digest a, b;
        a.add(got[i]);
        b.add(want[i]);
        EXPECT_EQ(a.value(), b.value()) << what << ", line " << i;
    }
}

template <class Kernel>
void expectLiveAsWhole(const char *what, const Kernel &kernel, ChartSlots s, double spread)
{
    ChartLiveIndicator<Kernel> live(kernel);
    expectSameLines(linesOf(live.compute(s)), linesOf(chartcalc::runKernel(kernel, s)), what);
    // The fast road is the one under test: the newest bar is not in a seed.
    EXPECT_TRUE(live.resumable()) << what;
    const double close = s[chartcalc::firstBar(s)]->close;
    for (double rate : ratesAround(close, spread)) {
        foldRate(s, rate);
        expectSameLines(linesOf(live.updateNewest(s)), linesOf(chartcalc::runKernel(kernel, s)),
                        std::string(what) + " after a rate of " + std::to_string(rate));
    }
    // A new bar takes an empty slot of the future area: computed afresh.
    const qsizetype e = chartcalc::firstBar(s);
    ASSERT_GT(e, 0);
    s[e - 1] = CandleData(close, close + spread, close, close + spread, 0);
    expectSameLines(linesOf(live.updateNewest(s)), linesOf(chartcalc::runKernel(kernel, s)),
                    std::string(what) + " after a new bar");
}

TEST(ChartLiveIndicator, ANewRateRecomputesFromTheNewestBarAlone)
{
    for (const SeriesShape &shape : {SeriesShape{"live", 11, 900, 26, 150, 0.08, false, 3, 0, 300, 20},
                                     SeriesShape{"live gaps", 12, 700, 5, 1.1, 0.0015, false, 5, 97, 0, 0}}) {
        SCOPED_TRACE(shape.name);
        const ChartSlots s = randomSeries(shape);
        const int n = int(s.size());
        const double spread = shape.step;
        expectLiveAsWhole("SMA", PeriodLineKernel{21, 0, n}, s, spread);
        expectLiveAsWhole("SMA windowed", PeriodLineKernel{13, 2, n - 30}, s, spread);
        expectLiveAsWhole("EMA", EMAKernel{26}, s, spread);
        expectLiveAsWhole("Bollinger", BollingerKernel{21, {2, 3, 4}, false}, s, spread);
        expectLiveAsWhole("Bollinger with cover", BollingerKernel{21, {2, 3, 4}, true}, s, spread);
        expectLiveAsWhole("super Bollinger", SuperBollingerKernel{BollingerKernel{21, {1, 2, 3}, false}, 21}, s,
                          spread);
        expectLiveAsWhole("super Bollinger lag alone", SuperBollingerKernel{BollingerKernel{0, {1, 2, 3}, false}, 5}, s,
                          spread);
        expectLiveAsWhole("envelope", EnvelopeKernel{0, n, 21, 2, 3}, s, spread);
        expectLiveAsWhole("Ichimoku", ichimokuKernel(26, 9, 26, 52, 26), s, spread);
        expectLiveAsWhole("Ichimoku windowed", ichimokuKernel(0, n, 26, 9, 26, 52, 26), s, spread);
        expectLiveAsWhole("span model", spanModelKernel(9, 52, 26), s, spread);
        expectLiveAsWhole("HL band", HLKernel{20, 20}, s, spread);
        expectLiveAsWhole("parabolic SAR", ParabolicKernel{0.02, 0.2, 0.01}, s, spread);
        expectLiveAsWhole("Heikin-Ashi", HeikenKernel{3}, s, spread);
        expectLiveAsWhole("RSI", RSIKernel{14}, s, spread);
        expectLiveAsWhole("Williams %R", WilliamsKernel{13, 0, n}, s, spread);
        expectLiveAsWhole("ultimate oscillator", UltimateKernel{{7, 14, 28}}, s, spread);
        expectLiveAsWhole("stochastics", StochasticKernel{9, 3, 3}, s, spread);
        expectLiveAsWhole("RCI", RCIKernel{27}, s, spread);
        expectLiveAsWhole("psychological line", PCIKernel{12, 3, 3}, s, spread);
        expectLiveAsWhole("ROC", ROCKernel{0, n, 9}, s, spread);
        expectLiveAsWhole("rate deviation", RateDeviationKernel{0, n, 9}, s, spread);
        expectLiveAsWhole("DMI", DMIKernel{2, 14, 14, 14, 14}, s, spread);
        expectLiveAsWhole("MACD", MACDKernel{12, 9, 26}, s, spread);
        expectLiveAsWhole("RVI", RVIKernel{10}, s, spread);
    }
}

// Where the newest bar is read before the first step (an average seeded
// over the oldest bars that include it), or the series changed shape, the
// whole series is computed again: the values are the same either way.
TEST(ChartLiveIndicator, NewestBarInTheSeedOrAnotherSeriesComputesAfresh)
{
    ChartSlots s = closesOf({1, 2, 3, 4}, 2);
    ChartLiveIndicator<EMAKernel> ema(EMAKernel{4});
    ema.compute(s);
    EXPECT_FALSE(ema.resumable());
    foldRate(s, 9);
    expectSameLines({ema.updateNewest(s)}, {ChartCalc::calcEMA(s, 4, 0, int(s.size()))}, "EMA");
    EXPECT_EQ(ema.result()[2], (1 + 2 + 3 + 9) / 4.0);

    ChartLiveIndicator<RSIKernel> rsi(RSIKernel{2});
    const ChartSlots longer = closesOf({10, 11, 10, 12, 13}, 1);
    rsi.compute(longer);
    EXPECT_TRUE(rsi.resumable());
    const ChartSlots other = closesOf({10, 11, 10, 12, 13, 9}, 1); // one slot more
    expectSameLines({rsi.updateNewest(other)}, {ChartCalc::calcRSI(other, 2)}, "RSI");
}

// ---- The pane's copies of the kept lines ----------------------------------

Lines linesOfCopy(const ChartValues &line)
{
    return {line};
}
Lines linesOfCopy(const std::optional<ChartSlots> &bars)
{
    return linesOf(bars);
}
template <class Holder>
Lines linesOfCopy(const std::optional<Holder> &holder)
{
    return holder ? linesOf(*holder) : Lines();
}

// A line through rates and reloads, into copies as a pane keeps them: each
// copy it fills holds what a computation of the whole series gives,
// whichever copy the call before filled (this one, another one, none), and
// a copy taken of it before a rate keeps the values of that rate (a picture
// drawn from it, or a value a legend shows, does not change under its
// holder).
template <class Copy, class Kernel>
void expectCopiesAsWhole(const char *what, const Kernel &kernel, const ChartSlots &start, double spread)
{
    // A rate, or an older bar changed (a reload: computed over every bar),
    // into the first copy, the second or none.
    enum Step { IntoFirst, IntoSecond, Alone, ReloadIntoSecond, ReloadAlone };
    const struct
    {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"one copy", {IntoFirst, IntoFirst, IntoFirst, IntoFirst, IntoFirst}},
        {"two copies", {IntoFirst, IntoSecond, IntoSecond, IntoFirst, ReloadIntoSecond, IntoSecond, IntoFirst}},
        {"calls without a copy", {IntoFirst, Alone, IntoFirst, ReloadAlone, IntoFirst, IntoFirst}},
    };
    for (const auto &c : cases) {
        const std::string trace = std::string(what) + ", " + c.name;
        SCOPED_TRACE(trace);
        ChartSlots s = start;
        ChartLiveLines lines;
        Copy first{}, second{};
        lines.startRecalc();
        lines.lineInto(first, 0, kernel, s, false);
        expectSameLines(linesOfCopy(first), linesOf(chartcalc::runKernel(kernel, s)), "loaded");
        const std::vector<double> rates = ratesAround(s[chartcalc::firstBar(s)]->close, spread);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step step = c.steps[i];
            const bool reload = step == ReloadIntoSecond || step == ReloadAlone;
            const Copy kept = first;
            const Lines keptLines = linesOfCopy(kept);
            if (reload)
                s[s.size() / 2]->close += spread;
            else
                foldRate(s, rates[i % rates.size()]);
            lines.startRecalc();
            const std::string at = "step " + std::to_string(i);
            const Lines whole = linesOf(chartcalc::runKernel(kernel, s));
            if (step == Alone || step == ReloadAlone) {
                expectSameLines(linesOf(lines.line(0, kernel, s, !reload)), whole, at);
            } else {
                Copy &into = step == IntoFirst ? first : second;
                lines.lineInto(into, 0, kernel, s, !reload);
                EXPECT_EQ(lines.carriedOnly(), !reload) << at;
                expectSameLines(linesOfCopy(into), whole, at);
            }
            expectSameLines(linesOfCopy(kept), keptLines, at + ", the copy taken before it");
        }
    }
}

TEST(ChartLiveLines, ACopyHoldsTheWholeComputationWhateverCopyTheLastCallFilled)
{
    const SeriesShape shape{"live", 11, 900, 26, 150, 0.08, false, 3, 0, 300, 20};
    const ChartSlots s = randomSeries(shape);
    const double spread = shape.step;
    expectCopiesAsWhole<ChartValues>("EMA", EMAKernel{26}, s, spread);
    expectCopiesAsWhole<std::optional<IchimokuData>>("Ichimoku", ichimokuKernel(26, 9, 26, 52, 26), s, spread);
    expectCopiesAsWhole<std::optional<SuperBollingerData>>(
        "super Bollinger", SuperBollingerKernel{BollingerKernel{21, {1, 2, 3}, false}, 21}, s, spread);
    expectCopiesAsWhole<std::optional<MACDData>>("MACD", MACDKernel{12, 9, 26}, s, spread);
    expectCopiesAsWhole<std::optional<ChartSlots>>("Heikin-Ashi", HeikenKernel{3}, s, spread);
}

// A line the last recalc did not ask for (its indicator hidden) may have
// missed bars that changed anywhere: asked for again at a live refresh it
// computes afresh.
TEST(ChartLiveLines, ALineLeftOutOfARecalcComputesAfresh)
{
    const SeriesShape shape{"live", 11, 900, 26, 150, 0.08, false, 3, 0, 300, 20};
    ChartSlots s = randomSeries(shape);
    ChartLiveLines lines;
    ChartValues ema, rsi;
    lines.startRecalc();
    lines.lineInto(ema, 0, EMAKernel{26}, s, false);
    lines.lineInto(rsi, 1, RSIKernel{14}, s, false);
    // A reload with an older bar changed: the EMA is hidden.
    s[400]->close += 0.5;
    lines.startRecalc();
    lines.lineInto(rsi, 1, RSIKernel{14}, s, false);
    // A rate, the EMA shown again.
    foldRate(s, s[chartcalc::firstBar(s)]->close + 0.01);
    lines.startRecalc();
    lines.lineInto(rsi, 1, RSIKernel{14}, s, true);
    lines.lineInto(ema, 0, EMAKernel{26}, s, true);
    EXPECT_FALSE(lines.carriedOnly());
    expectSameLines({ema}, {ChartCalc::calcEMA(s, 26, 0, int(s.size()))}, "EMA");
    expectSameLines({rsi}, {ChartCalc::calcRSI(s, 14)}, "RSI");
}

} // namespace
