// Time per bar of every indicator with its default parameters, over 1,000,
// 10,000 and 100,000 bars (--short: 1,000 and 10,000, fewer rounds). An
// indicator is linear in the bars when its time per bar stays the same as the
// series grows tenfold: the ratio columns stay near 1, where a quadratic
// computation would show 10 at each step. A slot is about 170 bytes, so the
// series of 100,000 bars no longer fits the processor's caches, which alone
// can double or triple the time per bar of the computations that do little
// per bar; a chart's own series (at most 1,000 bars and the future area)
// always fits.
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include "BenchSection.h"
#include "chart/ChartCalc.h"
#include "chart/ChartSettingPsychological.h"
#include "chart/ChartSettingRCI.h"
#include "chart/ChartSettingROC.h"
#include "chart/ChartSettingUOSI.h"
#include "chart/ChartSettingWillam.h"
#include "chart/ChartSettingsBoll.h"
#include "chart/ChartSettingsDMI.h"
#include "chart/ChartSettingsEMA.h"
#include "chart/ChartSettingsEnvelop.h"
#include "chart/ChartSettingsGMMA.h"
#include "chart/ChartSettingsHL.h"
#include "chart/ChartSettingsIchimoku.h"
#include "chart/ChartSettingsMACD.h"
#include "chart/ChartSettingsParabolic.h"
#include "chart/ChartSettingsRSI.h"
#include "chart/ChartSettingsRVI.h"
#include "chart/ChartSettingsRateDeviation.h"
#include "chart/ChartSettingsSBoll.h"
#include "chart/ChartSettingsSMA.h"
#include "chart/ChartSettingsSpan.h"
#include "chart/ChartSettingsStochastic.h"

namespace {

// A random walk of bars behind the 26 empty slots of a chart's future area.
ChartSlots randomBars(int bars)
{
    std::mt19937 random(7);
    std::normal_distribution<double> step(0, 0.05);
    std::uniform_real_distribution<double> wick(0, 0.05);
    ChartSlots s(26);
    s.reserve(26 + bars);
    double price = 150;
    for (int i = 0; i < bars; ++i) {
        const double open = price;
        price += step(random);
        const double high = std::max(open, price) + wick(random);
        const double low = std::min(open, price) - wick(random);
        s.append(CandleData(low, high, open, price, 0));
    }
    return s;
}

double sink = 0;  // keeps the results alive for the optimiser
void keep(const ChartValues &v) { sink += v.empty() ? 0 : v[v.size() / 2]; }

struct Indicator
{
    const char *name;
    std::function<void(const ChartSlots &)> run;
};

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
    auto n = [](const ChartSlots &s) { return int(s.size()); };
    // The three lines of a three-period record.
    auto threeLines = [](const ChartSettingsSMA &r, auto calc) {
        for (int p : {r.shortPeriod, r.mediumPeriod, r.longPeriod})
            keep(calc(p));
    };
    return {
        {"SMA (3 lines)", [=](const ChartSlots &s) {
             threeLines(*sma, [&](int p) { return ChartCalc::calcPeriodLine(s, p, 0, n(s)); }); }},
        {"EMA (3 lines)", [=](const ChartSlots &s) {
             threeLines(*ema, [&](int p) { return ChartCalc::calcEMA(s, p, 0, n(s)); }); }},
        {"GMMA (12 lines)", [=](const ChartSlots &s) {
             for (int p : {gmma->short1Period, gmma->short2Period, gmma->short3Period, gmma->short4Period,
                           gmma->short5Period, gmma->short6Period, gmma->long1Period, gmma->long2Period,
                           gmma->long3Period, gmma->long4Period, gmma->long5Period, gmma->long6Period})
                 keep(ChartCalc::calcGMMA(s, p, 0, n(s)));
         }},
        {"Bollinger (cover)", [=](const ChartSlots &s) {
             keep(ChartCalc::calcBollinger(s, boll->stdPeriod, boll->PreAPeriod, boll->PreBPeriod, boll->PreCPeriod,
                                           true).preA1Points);
         }},
        {"super Bollinger", [=](const ChartSlots &s) {
             keep(ChartCalc::calcSuperBollingerData(s, sboll->sbollTPPeriod, sboll->sbollChikouLinePeriod)
                      .arrIchikouLine);
         }},
        {"envelope", [=](const ChartSlots &s) {
             keep(ChartCalc::calcENVELOP(s, 0, n(s), env->stdPeriod, env->PreAPeriod, env->PreBPeriod).stdPoints);
         }},
        {"Ichimoku", [=](const ChartSlots &s) {
             keep(ChartCalc::calcIchimoku(s, ichi->stdLine, ichi->turnLine, ichi->precedind1stLine,
                                          ichi->precedind2ndLine, ichi->delayLine).arr2ndPrecedingSpan);
         }},
        {"span model", [=](const ChartSlots &s) {
             keep(ChartCalc::calcSpanModel(s, span->spanAPeriod, span->spanBPeriod, span->spanChikouPeriod)
                      .arrSpanBLine);
         }},
        {"HL band", [=](const ChartSlots &s) {
             keep(ChartCalc::calcHL(s, hl->periodHBand, hl->periodLBand).arrIntermedia); }},
        {"parabolic SAR", [=](const ChartSlots &s) {
             keep(ChartCalc::calcPARABOLIC(s, para->initPeriod, para->maxPeriod, para->accelerationPeriod)
                      .buyPoints);
         }},
        {"Heikin-Ashi", [=](const ChartSlots &s) {
             const auto ha = ChartCalc::calcHeiken(s, 4);
             sink += ha ? double(ha->size()) : 0;
         }},
        {"RSI (3 lines)", [=](const ChartSlots &s) {
             threeLines(*rsi, [&](int p) { return ChartCalc::calcRSI(s, p); }); }},
        {"Williams %R (3 lines)", [=](const ChartSlots &s) {
             threeLines(*will, [&](int p) { return ChartCalc::calcWillam(s, p, 0, n(s)); }); }},
        {"ultimate oscillator", [=](const ChartSlots &s) {
             keep(ChartCalc::calcUosi(s, uosi->uosiValue1, uosi->uosiValue2, uosi->uosiValue3)); }},
        {"stochastics", [=](const ChartSlots &s) {
             keep(ChartCalc::calcStochastic(s, sto->kPeriod, sto->dPeriod, sto->sdPeriod).sdPoints); }},
        {"RCI (3 lines)", [=](const ChartSlots &s) {
             threeLines(*rci, [&](int p) { return ChartCalc::calcRCI(s, p); }); }},
        {"psychological line", [=](const ChartSlots &s) {
             keep(ChartCalc::calcPCI(s, psy->PCI, psy->percentPCI, psy->slowPCI).pciSlowPercentPoints); }},
        {"ROC (3 lines)", [=](const ChartSlots &s) {
             threeLines(*roc, [&](int p) { return ChartCalc::calcROC(s, 0, n(s), p); }); }},
        {"rate deviation (3 lines)", [=](const ChartSlots &s) {
             threeLines(*rod, [&](int p) { return ChartCalc::calcROD(s, 0, n(s), p); }); }},
        {"DMI", [=](const ChartSlots &s) {
             keep(ChartCalc::calcDMI(s, dmi->tr, dmi->pdi, dmi->mdi, dmi->adx, dmi->adxr).adxrPoints); }},
        {"MACD", [=](const ChartSlots &s) {
             keep(ChartCalc::calcMACD(s, macd->shortEMA, macd->signal, macd->longEMA).mSeperationVal); }},
        {"RVI", [=](const ChartSlots &s) { keep(ChartCalc::calcRVI(s, rvi->offset).signalPoints); }},
    };
}

// Nanoseconds per bar: the best of a few runs of enough rounds.
double nanosecondsPerBar(const Indicator &indicator, const ChartSlots &series, int bars, bool quick)
{
    const long budget = quick ? 200'000 : 4'000'000;  // bars computed per run
    const int rounds = int(std::max<long>(1, budget / bars));
    double best = 1e300;
    for (int run = 0; run < (quick ? 2 : 3); ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < rounds; ++r)
            indicator.run(series);
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / rounds / bars);
    }
    return best;
}

void runIndicators(bool quick)
{
    std::vector<int> sizes{1000, 10'000};
    if (!quick)
        sizes.push_back(100'000);
    std::vector<ChartSlots> series;
    for (int bars : sizes)
        series.push_back(randomBars(bars));
    std::printf("%-26s", "ns per bar (defaults)");
    for (int bars : sizes)
        std::printf(" %9d", bars);
    for (size_t i = 1; i < sizes.size(); ++i) {
        const std::string step = std::to_string(sizes[i] / 1000) + "k/" + std::to_string(sizes[i - 1] / 1000) + "k";
        std::printf(" %8s", step.c_str());
    }
    std::printf("\n");
    for (const Indicator &indicator : indicatorsWithDefaults()) {
        std::vector<double> ns;
        for (size_t i = 0; i < sizes.size(); ++i)
            ns.push_back(nanosecondsPerBar(indicator, series[i], sizes[i], quick));
        std::printf("%-26s", indicator.name);
        for (double v : ns)
            std::printf(" %9.1f", v);
        for (size_t i = 1; i < ns.size(); ++i)
            std::printf(" %8.2f", ns[i] / ns[i - 1]);
        std::printf("\n");
        std::fflush(stdout);
    }
    if (sink == 12345.678)
        std::printf("\n");
}

} // namespace

CVN_BENCH_SECTION(indicators, "indicators: time per bar with default parameters", runIndicators);
