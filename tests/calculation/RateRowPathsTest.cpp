// The rate chain's rows from the rows' pool (the fast path: a row that came
// back, holding the fields of the row it was, so the chain writes only what
// differs) and made new for every rate (the plain path): over the same rates,
// loads and screen copies both give the same rows, field by field.
#include <array>
#include <map>
#include <string>
#include <vector>
#include "calculation/CalculationFixture.h"
#include "push/cache/PushFastPaths.h"

namespace {

// An unset text prints as "~" and an empty one as nothing, so a field that one path leaves unset
// and the other sets to "" makes the two strings differ.
QString text(const OptionalText &t)
{
    return t ? *t : QStringLiteral("~");
}

// Every field of every rate row of the cache.
QString rows(const DataProvider &cache)
{
    QString out;
    for (const auto &r : cache.getSoftArrRateListForCalculating()) {
        // An empty slot gets a line of its own, so the lists must agree in which slots are filled
        // and not just in the rows they hold.
        if (!r) {
            out += QStringLiteral("-\n");
            continue;
        }
        out +=
            QStringList{
                text(r->symbolCode),     text(r->seq),        text(r->bidRate),       text(r->askRate),
                text(r->changeRatio),    text(r->openPrice),  text(r->highPrice),     text(r->lowPrice),
                text(r->closePrice),     text(r->highTime),   text(r->lowTime),       text(r->previousClosePrice),
                text(r->calcTime),       text(r->strUnit),    text(r->currpairText),  text(r->strRateTimeHigh),
                text(r->strRateTimeLow), text(r->strTimeCal), QString::number(r->lot)}
                .join(u' ')
            + u'\n';
    }
    return out;
}

// One step of a run: a rate, a loader's new rate list (its rows in the order
// given, each with its close), or a screen taking or letting go its copies.
struct Step
{
    // Hold and LetGo use no other member; Rate reads the code, prices and time, Load only the list
    // of codes.
    enum Kind { Rate, Load, Hold, LetGo } kind = Rate;
    const char *code = "";
    const char *bid = "";
    const char *ask = "";
    const char *time = "2024.01.05.10.00.01";
    std::vector<const char *> loaded = {};
};

// The time defaults to one fixed second, so two rates in a row differ in price alone unless a run
// passes a later time.
Step rate(const char *code, const char *bid, const char *ask, const char *time = "2024.01.05.10.00.01")
{
    return {Step::Rate, code, bid, ask, time};
}
// Members are filled by position, so the four empty strings stand for code, bid, ask and time to
// reach the list.
Step load(std::vector<const char *> codes)
{
    return {Step::Load, "", "", "", "", std::move(codes)};
}
const Step hold{Step::Hold};
const Step letGo{Step::LetGo};

// What a loader brings for a pair: the first rows' prices, another close.
DataProvider::RateRow loadedRow(const char *code)
{
    static const std::map<std::string, std::array<const char *, 3>> rows = {{"1", {"150.100", "150.104", "149.900"}},
                                                                            {"2", {"1.10200", "1.10210", "1.10050"}},
                                                                            {"3", {"165.100", "165.106", "164.500"}}};
    // A code other than "1", "2" or "3" makes at() throw, so a load step may name just these three
    // pairs.
    const auto &r = rows.at(code);
    return MarketFixture::rateRow(code, r[0], r[1], r[2]);
}

// One market with the copies its screen holds. apply() doesn't touch the fast path switch: whoever
// calls it must set the switch first, or the step runs on the path chosen last.
struct Side
{
    MarketFixture market;
    // Filled by a Hold step and kept until LetGo clears it or another Hold replaces it. While it
    // is filled, the rows in it are in use outside the cache.
    DataProvider::RateList held;

    void apply(const Step &step)
    {
        switch (step.kind) {
        case Step::Rate:
            market.calc->calculatingRateChain(market.rate(step.code, step.bid, step.ask, step.time), false);
            break;
        case Step::Load: {
            DataProvider::RateList list;
            for (const char *code : step.loaded)
                list.append(loadedRow(code));
            // The same rows go in twice, as the list and under their codes. Codes missing from the
            // step are not touched here: after load({"2", "3"}) the list handed over has no row
            // for pair 1, and rate("1", "150.300", "150.303") must cope with that on both paths.
            market.cache.setSoftArrRateListForCalculating(list);
            for (const auto &r : list)
                market.cache.setRateBySymbolCode(*r->symbolCode, r);
            break;
        }
        case Step::Hold:
            held = market.cache.getSoftArrRateListForCalculating();
            break;
        case Step::LetGo:
            held.clear();
            break;
        }
    }
};

class RateRowPaths : public ::testing::Test
{
protected:
    // The test body leaves the switch off after its last step, and a failed ASSERT leaves it
    // wherever it was. TearDown runs in both cases, so later tests start with the fast paths on.
    void TearDown() override { pushfastpaths::setEnabled(true); }
};

// Two sides take the same steps in lockstep, one with the fast paths on and one with them off, and
// their whole lists are compared as text after each step.
TEST_F(RateRowPaths, PooledRowsAreTheRowsMadeNew)
{
    const struct Run
    {
        const char *name;
        std::vector<Step> steps;
    } runs[] = {
        {"one pair again and again: each row back to its slot",
         {rate("1", "150.010", "150.013"), rate("1", "150.020", "150.023"), rate("1", "150.015", "150.019"),
          rate("1", "150.015", "150.019", "2024.01.05.10.00.02"), rate("1", "149.000", "149.004")}},
        {"new highs and lows, then neither",
         {rate("2", "1.10300", "1.10310"), rate("2", "1.09000", "1.09010"), rate("2", "1.10000", "1.10010"),
          rate("2", "1.10400", "1.10410", "2024.01.05.10.00.09"), rate("2", "1.08000", "1.08002")}},
        {"pairs in turn",
         {rate("1", "150.010", "150.013"), rate("2", "1.10110", "1.10120"), rate("3", "165.010", "165.015"),
          rate("2", "1.10130", "1.10140"), rate("1", "150.001", "150.004"), rate("3", "165.200", "165.205")}},
        {"prices short of the pair's digits and longer",
         {rate("1", "150.1", "150.12"), rate("2", "1.1", "1.10111"), rate("1", "150.1234", "150.1239"),
          rate("3", "165", "165.5")}},
        {"a loader's list between rates, the pairs in other slots",
         {rate("1", "150.010", "150.013"), rate("3", "165.010", "165.015"), load({"3", "1", "2"}),
          rate("1", "150.200", "150.203"), rate("3", "164.000", "164.005"), load({"2", "3"}),
          rate("2", "1.10000", "1.10010"), rate("1", "150.300", "150.303"), load({"1", "2", "3"}),
          rate("1", "150.310", "150.313")}},
        {"rows a screen holds come back later",
         {rate("1", "150.010", "150.013"), hold, rate("1", "150.020", "150.023"), rate("2", "1.10110", "1.10120"),
          rate("1", "150.030", "150.033"), letGo, rate("1", "150.040", "150.043"), hold, load({"2", "1", "3"}),
          rate("1", "150.050", "150.053"), letGo, rate("2", "1.10000", "1.10020"), rate("1", "150.060", "150.063")}},
        {"a pair's list the same texts again",
         {load({"1", "2", "3"}), rate("1", "150.100", "150.104"), load({"1", "2", "3"}),
          rate("1", "150.100", "150.104")}},
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.name);
        // New markets for each run, so highs, lows and list order from one run don't reach the
        // next.
        Side pooled, plain;
        int n = 0;
        for (const Step &step : run.steps) {
            SCOPED_TRACE(n++);
            // Both sides share one switch, so it is set again before each apply; set once outside
            // the loop, both sides would take the same path and the comparison would prove
            // nothing.
            pushfastpaths::setEnabled(true);
            pooled.apply(step);
            pushfastpaths::setEnabled(false);
            plain.apply(step);
            // Comparing inside the loop catches a difference that a later step would overwrite.
            // The traces give the run's name and the step's index from 0, and ASSERT stops at the
            // first difference, as later steps would only repeat it.
            ASSERT_EQ(rows(pooled.market.cache), rows(plain.market.cache));
        }
    }
}

} // namespace
