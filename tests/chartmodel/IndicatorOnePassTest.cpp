// Every indicator, computed in one pass over the bars, against what the
// chart model computed before, on long random series with gaps, flat
// stretches and tied closes and with periods from 1 to longer than the
// series:
// - bit for bit where the arithmetic stayed the same (the same averages
//   carried from bar to bar, or extremes and ranks that a queue or a rank
//   tree finds exactly): digests of the values the earlier forms gave;
// - within 1e-9 where a running sum stands for the sum of each window:
//   against the direct forms in IndicatorReference.h.
#include "ChartCalcTestSupport.h"
#include "IndicatorReference.h"
#include "IndicatorSeries.h"

#include <cstdio>
#include <functional>

namespace {

using namespace charttest;

// The slot count as a signed int, so that windows such as n - 30 are worked out in signed
// arithmetic: for n = 20 that is -10, where size_t would wrap round to a huge number.
int sizeOf(const ChartSlots &s)
{
    return int(s.size());
}

// Takes the new lines by value and moves them to the end of the list in their own order. The order
// has to stay fixed, because the lines are later digested one after another or paired by position.
void append(Lines &to, Lines more)
{
    for (ChartValues &line : more)
        to.push_back(std::move(line));
}

// The periods every single-period line is tried with: from 1 to longer than
// the short series and the gap series.
const int kPeriods[] = {1, 2, 6, 21, 52, 200, 2000};

// The lines of one indicator over all its parameter sets.
struct Indicator
{
    // Compared as text with the indicator column of kGolden, so a renamed or added entry needs a
    // row under that exact name for each random series.
    const char *name;
    std::function<Lines(const ChartSlots &)> lines;
};

// All lines of an entry go into a single digest, so adding, dropping or reordering a period or
// parameter set calls for new digests for that entry. The order of the entries themselves is free,
// since the digests are looked up by name.
std::vector<Indicator> bitForBitIndicators()
{
    return {
        {"EMA",
         [](const ChartSlots &s) {
             Lines out;
             for (int p : kPeriods)
                 out.push_back(ChartCalc::calcEMA(s, p, 0, sizeOf(s)));
             return out;
         }},
        {"super Bollinger lag",
         [](const ChartSlots &s) {
             // Only the lag varies here, and only the lag line is digested. The bands of the same
             // result come from running sums and are compared within a tolerance in
             // runningSumIndicators().
             Lines out;
             for (int p : kPeriods)
                 out.push_back(ChartCalc::calcSuperBollingerData(s, 21, p).arrIchikouLine);
             return out;
         }},
        {"Ichimoku",
         [](const ChartSlots &s) {
             Lines out;
             // The first set spells out the tuple type and the braced sets after it convert to
             // that type. The last set asks for a 2000-slot period, which is longer than the
             // shorter series.
             for (const auto &[a, b, c, d, e] :
                  {std::tuple{26, 9, 26, 52, 26}, {2, 1, 2, 3, 2}, {60, 120, 40, 300, 10}, {9, 26, 1, 2000, 1}})
                 append(out, linesOf(ChartCalc::calcIchimoku(s, a, b, c, d, e)));
             return out;
         }},
        {"Ichimoku windowed",
         [](const ChartSlots &s) {
             Lines out;
             const int n = sizeOf(s);
             // Besides the whole series, this asks for a window that leaves slots out at both ends
             // (start 5, count n - 12: for n = 100, slots 5 to 92) and for one that takes just the
             // first 40.
             for (const auto &[start, count] : {std::pair{0, n}, {5, n - 12}, {0, 40}})
                 for (const auto &[a, b, c, d, e] :
                      {std::tuple{26, 9, 26, 52, 26}, {2, 1, 2, 3, 2}, {60, 120, 40, 300, 10}})
                     append(out, linesOf(ChartCalc::calcIchimoku(s, start, count, a, b, c, d, e)));
             return out;
         }},
        {"span model",
         [](const ChartSlots &s) {
             Lines out;
             for (const auto &[a, b, k] : {std::tuple{9, 52, 26}, {1, 3, 2}, {100, 30, 200}, {26, 2000, 9}})
                 append(out, linesOf(ChartCalc::calcSpanModel(s, a, b, k)));
             return out;
         }},
        {"HL band",
         [](const ChartSlots &s) {
             Lines out;
             // The pair type is written out because calcHL takes 64-bit periods; the high and low
             // periods differ in three of the sets, so mixing them up would change the digest.
             for (const auto &[h, l] : {std::pair<qint64, qint64>{20, 20}, {1, 5}, {300, 2}, {2000, 52}})
                 append(out, linesOf(ChartCalc::calcHL(s, h, l)));
             return out;
         }},
        {"parabolic SAR",
         [](const ChartSlots &s) {
             Lines out;
             for (const auto &[a, b, c] : {std::tuple{0.02, 0.2, 0.01}, {0.1, 0.5, 0.05}})
                 append(out, linesOf(ChartCalc::calcPARABOLIC(s, a, b, c)));
             return out;
         }},
        {"Heikin-Ashi",
         [](const ChartSlots &s) {
             Lines out;
             for (int digits : {3, 6})
                 append(out, linesOf(ChartCalc::calcHeiken(s, digits)));
             return out;
         }},
        {"RSI",
         [](const ChartSlots &s) {
             Lines out;
             for (int p : kPeriods)
                 out.push_back(ChartCalc::calcRSI(s, p));
             return out;
         }},
        {"Williams %R",
         [](const ChartSlots &s) {
             Lines out;
             const int n = sizeOf(s);
             for (int p : kPeriods)
                 for (const auto &[start, count] : {std::pair{0, n}, {4, n - 30}})
                     out.push_back(ChartCalc::calcWillam(s, p, start, count));
             return out;
         }},
        {"stochastics %K",
         [](const ChartSlots &s) {
             // Only %K is exact. The averages of it are running sums, so the smoothing periods
             // stay at 3 here and are varied in runningSumIndicators().
             Lines out;
             for (int p : kPeriods)
                 out.push_back(ChartCalc::calcStochastic(s, p, 3, 3).kPoints);
             return out;
         }},
        {"RCI",
         [](const ChartSlots &s) {
             Lines out;
             for (int p : kPeriods)
                 out.push_back(ChartCalc::calcRCI(s, p));
             return out;
         }},
        {"psychological line",
         [](const ChartSlots &s) {
             Lines out;
             for (int p : kPeriods)
                 out.push_back(ChartCalc::calcPCI(s, p, 3, 3).pciPoints);
             return out;
         }},
        {"ROC",
         [](const ChartSlots &s) {
             Lines out;
             const int n = sizeOf(s);
             for (int p : kPeriods)
                 for (const auto &[start, count] : {std::pair{0, n}, {4, n - 30}})
                     out.push_back(ChartCalc::calcROC(s, start, count, p));
             return out;
         }},
        {"DMI",
         [](const ChartSlots &s) {
             Lines out;
             // The first set makes the last element a double, which lets 5.9 stand in the third.
             // The int() in the call cuts it to 5 before calcDMI sees it.
             for (const auto &[tr, pdi, mdi, adx, adxr] :
                  {std::tuple{2, 14, 14, 14, 14.0}, {1, 1, 1, 1, 1.0}, {30, 20, 10, 40, 5.9}, {14, 2000, 14, 14, 14.0}})
                 append(out, linesOf(ChartCalc::calcDMI(s, tr, pdi, mdi, adx, int(adxr))));
             return out;
         }},
        {"MACD",
         [](const ChartSlots &s) {
             Lines out;
             // The order is short, signal, long. {50, 20, 10} therefore has a short period above
             // the long one, and {12, 2000, 26} a signal period that cannot fit the shorter
             // series.
             for (const auto &[a, b, c] : {std::tuple{12, 9, 26}, {1, 1, 1}, {50, 20, 10}, {12, 2000, 26}})
                 append(out, linesOf(ChartCalc::calcMACD(s, a, b, c)));
             return out;
         }},
    };
}

// The digests of the lines above as the chart model computed them before
// the one-pass walks, per indicator and random series.
struct Golden
{
    // The field order is that of the rows the test prints, which are aggregate initialisers for
    // this struct; changing one means changing the other.
    const char *indicator;
    const char *series;
    std::uint64_t digest;
};

const Golden kGolden[] = {
#include "IndicatorGolden.inc"
};

// A digest only holds if randomSeries() builds the same bars for a shape on every run. A mismatch
// names the indicator and the series but not the line or period, since one digest covers them all.
TEST(IndicatorOnePass, BitForBitWhereTheArithmeticIsTheSame)
{
    const auto shapes = randomShapes();
    std::string table;
    for (const SeriesShape &shape : shapes) {
        const ChartSlots s = randomSeries(shape);
        for (const Indicator &indicator : bitForBitIndicators()) {
            Digest digest;
            for (const ChartValues &line : indicator.lines(s))
                digest.add(line);
            // The fixed text and the 16 hex digits take 37 characters, which leaves 122 for the
            // two names together. snprintf cuts a longer row short instead of writing past the
            // buffer.
            char row[160];
            // The cast matches %llx on platforms where std::uint64_t is unsigned long.
            std::snprintf(row, sizeof row, "    {\"%s\", \"%s\", 0x%016llxull},\n", indicator.name, shape.name,
                          static_cast<unsigned long long>(digest.value()));
            table += row;
            const Golden *golden = nullptr;
            // The search compares std::string values because == on two char pointers would compare
            // addresses. It does not stop at the first match, so of two rows with the same names
            // the later one counts.
            for (const Golden &g : kGolden)
                if (std::string(g.indicator) == indicator.name && std::string(g.series) == shape.name)
                    golden = &g;
            // Both branches report without ending the test, so the loops run on and the table gets
            // a row for every indicator and series.
            if (!golden)
                ADD_FAILURE() << "no digest for " << indicator.name << " on " << shape.name;
            else
                EXPECT_EQ(digest.value(), golden->digest) << indicator.name << " on " << shape.name;
        }
    }
    // Prints the full table, matching rows included, in the form kGolden takes. Using it as the
    // new table accepts this run's values as correct, which is right only when a change in the
    // values was intended.
    if (::testing::Test::HasFailure())
        std::printf("The digests of this run:\n%s", table.c_str());
}

// Two lines agree within 1e-9 of the larger magnitude (of 1 for values
// below 1), and have values at the same entries.
void expectClose(const ChartValues &got, const ChartValues &want, const std::string &what)
{
    // Guards the indexing of want below. A failed ASSERT leaves only this function, so the caller
    // goes on to the next line.
    ASSERT_EQ(got.size(), want.size()) << what;
    // Stops after five differing entries, so that one wrong line does not flood the output.
    int reported = 0;
    for (size_t i = 0; i < got.size() && reported < 5; ++i) {
        // NaN is tested first because any comparison with it is false. Near 150 the allowance is
        // 1.5e-7; for 0 against 5e-10 the floor of 1 gives 1e-9, so they agree. Two equal
        // infinities do not, as their difference is NaN.
        const bool same = std::isnan(got[i]) ? std::isnan(want[i])
                                             : !std::isnan(want[i])
                && std::abs(got[i] - want[i]) <= 1e-9 * std::max({std::abs(got[i]), std::abs(want[i]), 1.0});
        if (!same) {
            ADD_FAILURE() << what << " index " << i << ": " << got[i] << " against " << want[i];
            ++reported;
        }
    }
}

struct Compared
{
    const char *name;
    // Both lists must have the same length, with line i of each coming from the same parameters
    // and window.
    std::function<std::pair<Lines, Lines>(const ChartSlots &)> lines; // one pass, direct form
};

std::vector<Compared> runningSumIndicators()
{
    // Extends both lists in one step, which keeps them paired. The entries below capture it by
    // copy because they are called after this function has returned, when a reference to it would
    // dangle.
    auto both = [](Lines &a, Lines &b, Lines moreA, Lines moreB) {
        append(a, std::move(moreA));
        append(b, std::move(moreB));
    };
    return {
        {"SMA",
         [](const ChartSlots &s) {
             Lines got, want;
             // The third window below starts at -3, before the first slot; both forms must agree
             // on the size of the result and on which entries have values.
             const int n = sizeOf(s);
             for (int p : kPeriods)
                 for (const auto &[start, count] : {std::pair{0, n}, {4, n - 30}, {-3, 20}}) {
                     got.push_back(ChartCalc::calcPeriodLine(s, p, start, count));
                     want.push_back(reference::periodLine(s, p, start, count));
                 }
             return std::pair{got, want};
         }},
        {"Bollinger",
         [both](const ChartSlots &s) {
             Lines got, want;
             for (int p : kPeriods)
                 for (bool cover : {false, true})
                     both(got, want, linesOf(ChartCalc::calcBollinger(s, p, 0.5, 2, 3, cover)),
                          linesOf(reference::bollinger(s, p, 0.5, 2, 3, cover)));
             return std::pair{got, want};
         }},
        {"super Bollinger",
         [both](const ChartSlots &s) {
             Lines got, want;
             // The reference call fixes what the super Bollinger bands must be: multipliers 1, 2
             // and 3 without cover. The temporary result lives until the end of the whole
             // expression, so its bands can still be read through the pointer.
             for (int p : kPeriods)
                 both(got, want, linesOf(*ChartCalc::calcSuperBollingerData(s, p, 21).bollingerLines),
                      linesOf(reference::bollinger(s, p, 1, 2, 3, false)));
             return std::pair{got, want};
         }},
        {"envelope",
         [both](const ChartSlots &s) {
             Lines got, want;
             const int n = sizeOf(s);
             // The envelope takes its period as a double that is used as a whole number; 2.5
             // checks that both forms treat the fraction alike.
             for (double p : {1.0, 2.5, 21.0, 300.0, 2000.0})
                 for (const auto &[start, count] : {std::pair{0, n}, {7, n - 20}})
                     both(got, want, linesOf(ChartCalc::calcENVELOP(s, start, count, p, 2, 3)),
                          linesOf(reference::envelope(s, start, count, p, 2, 3)));
             return std::pair{got, want};
         }},
        {"ultimate oscillator",
         [](const ChartSlots &s) {
             Lines got, want;
             // The periods need not ascend ({30, 10, 5}), and one of the three may be too long
             // while the others fit ({7, 2000, 28}).
             for (const auto &[a, b, c] : {std::tuple{7, 14, 28}, {1, 2, 3}, {30, 10, 5}, {7, 2000, 28}}) {
                 got.push_back(ChartCalc::calcUosi(s, a, b, c));
                 want.push_back(reference::uosi(s, a, b, c));
             }
             return std::pair{got, want};
         }},
        {"stochastics",
         [both](const ChartSlots &s) {
             Lines got, want;
             for (const auto &[k, d, sd] : {std::tuple{9, 3, 3}, {1, 1, 1}, {50, 20, 10}, {5, 2000, 3}, {14, 3, 1}})
                 both(got, want, linesOf(ChartCalc::calcStochastic(s, k, d, sd)),
                      linesOf(reference::stochastic(s, k, d, sd)));
             return std::pair{got, want};
         }},
        {"psychological line averages",
         [both](const ChartSlots &s) {
             Lines got, want;
             for (const auto &[a, b, c] : {std::tuple{12, 3, 3}, {1, 1, 1}, {40, 20, 30}, {5, 2000, 2}})
                 both(got, want, linesOf(ChartCalc::calcPCI(s, a, b, c)), linesOf(reference::pci(s, a, b, c)));
             return std::pair{got, want};
         }},
        {"rate deviation",
         [](const ChartSlots &s) {
             Lines got, want;
             const int n = sizeOf(s);
             for (int p : kPeriods)
                 for (const auto &[start, count] : {std::pair{0, n}, {4, n - 30}}) {
                     got.push_back(ChartCalc::calcROD(s, start, count, p));
                     want.push_back(reference::rateDeviation(s, start, count, p));
                 }
             return std::pair{got, want};
         }},
        {"RVI",
         [both](const ChartSlots &s) {
             Lines got, want;
             for (int p : kPeriods)
                 both(got, want, linesOf(ChartCalc::calcRVI(s, p)), linesOf(reference::rvi(s, p)));
             return std::pair{got, want};
         }},
    };
}

TEST(IndicatorOnePass, RunningSumsWithinOneBillionthOfEveryWindowsOwnSum)
{
    for (const SeriesShape &shape : randomShapes()) {
        const ChartSlots s = randomSeries(shape);
        for (const Compared &indicator : runningSumIndicators()) {
            const auto [got, want] = indicator.lines(s);
            // Ends the whole test if the lists differ in length, since want[i] would otherwise be
            // read past its end.
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i)
                expectClose(got[i], want[i],
                            std::string(indicator.name) + " on " + shape.name + ", line " + std::to_string(i));
        }
    }
}

// The bands' running update keeps its precision over a long series: the
// seven lines lie within a trillionth (of the larger magnitude) of the
// two-pass sums of each window, on the shapes above and on 100,000 bars
// that wander far from where they start.
TEST(IndicatorOnePass, BollingerWithinOneTrillionthOfEachWindowsTwoPassSums)
{
    // A copy, so that the long shape joins this test alone; in randomShapes() it would also need a
    // row in kGolden for each indicator.
    std::vector<SeriesShape> shapes = randomShapes();
    shapes.push_back({"long", 5, 100000, 26, 150, 0.05, true, 3, 0, 9000, 30});
    for (const SeriesShape &shape : shapes) {
        const ChartSlots s = randomSeries(shape);
        // Period 1 is left out because its bands have no value. The direct form sums each window
        // afresh, so at period 200 a pass over the long series alone adds up about 20 million
        // closes.
        for (int p : {2, 21, 200}) {
            for (bool cover : {false, true}) {
                const Lines got = linesOf(ChartCalc::calcBollinger(s, p, 1, 2, 3, cover));
                const Lines want = linesOf(reference::bollinger(s, p, 1, 2, 3, cover));
                ASSERT_EQ(got.size(), want.size());
                for (size_t line = 0; line < got.size(); ++line) {
                    // Counted per line, so that a line with many differences does not hide those
                    // in the next.
                    int reported = 0;
                    for (size_t i = 0; i < got[line].size() && reported < 3; ++i) {
                        const double a = got[line][i], b = want[line][i];
                        // The same rule as in expectClose() with a thousandth of its allowance:
                        // near 150 the two may differ by 1.5e-10.
                        const bool same = std::isnan(a)
                            ? std::isnan(b)
                            : !std::isnan(b) && std::abs(a - b) <= 1e-12 * std::max({std::abs(a), std::abs(b), 1.0});
                        if (!same) {
                            ADD_FAILURE() << shape.name << " period " << p << (cover ? " with cover" : "") << " line "
                                          << line << " index " << i << ": " << a << " against " << b;
                            ++reported;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
