// The open order lots the account's margin on orders counts: the second leg
// of an OCO pair on the same pair and side counts once.
#include <array>
#include <cstring>
#include "push/CalculationFixture.h"

namespace {

// One order list and the margin it must give. The positions held are the same for all cases, so
// the orders alone make the difference.
struct LotsCase
{
    // Also becomes the name of the generated test, so it has to be unique and made of letters and
    // digits.
    const char *name;
    // Each order: id ("-" for none), sub id, pair code, side, lots.
    std::vector<std::array<const char *, 5>> orders;
    // The sum over both pairs. With the legs counted once, pair 1 gives max(4, 5) x 40000 - 240200
    // = -40200 and pair 2 gives 1 x 40000, together -200. Counted twice, the 10 sells give 159800
    // + 40000 = 199800.
    const char *onOrder;
};

// Held: USD/JPY ("1") 4 bought with 240200 margin, EUR/USD ("2") 1 sold;
// 40000 per lot: pair 1 gives max(buys, sells) x 40000 - 240200, pair 2
// max(buys, 1 + sells) x 40000.
const LotsCase kCases[] = {
    {"LegsOnOneSideCountOnce", {{"50", "11", "1", "2", "5"}, {"50", "12", "1", "2", "5"}}, "-200"},
    {"LegsOnBothSidesBothCount", {{"50", "11", "1", "2", "5"}, {"50", "12", "1", "1", "5"}}, "159800"},
    {"LegsOnTwoPairsBothCount", {{"50", "11", "1", "2", "5"}, {"50", "12", "2", "2", "5"}}, "199800"},
    {"OnlyTheNextLegIsSkipped",
     {{"50", "11", "1", "2", "5"}, {"50", "12", "1", "2", "5"}, {"50", "11", "1", "2", "5"}},
     "199800"},
    {"OtherOrdersBetweenTheLegs",
     {{"50", "11", "1", "2", "5"}, {"51", "1", "1", "2", "1"}, {"52", "11", "1", "2", "1"}, {"50", "12", "1", "2", "5"}},
     "79800"},
    {"LegsWithoutIdsPairUp", {{"-", "11", "1", "2", "5"}, {"-", "12", "1", "2", "5"}}, "-200"},
    {"AnEmptyIdIsNotAMissingOne", {{"", "11", "1", "2", "5"}, {"-", "12", "1", "2", "5"}}, "199800"},
};

class CalculationOrderLots : public ::testing::TestWithParam<LotsCase>, protected MarketFixture
{
};

TEST_P(CalculationOrderLots, OnOrderMarginCountsEachOpenLotOnce)
{
    const LotsCase &c = GetParam();
    DataProvider::OrderList orders;
    for (const auto &o : c.orders) {
        auto row = std::const_pointer_cast<OrderSearchDtos>(order(o[0], o[1], o[2], o[3], o[4], "2", "150.000"));
        // "-" cannot stay as the id: it is replaced by no value at all. The case with "" keeps its
        // empty text, which must not pair up with a missing id.
        if (std::strcmp(o[0], "-") == 0)
            row->orderId.reset();
        orders.append(row);
    }
    cache.setSoftArrOrderListForCalculating(orders);
    calc->calculatingRatePushForMargin(nullptr);
    EXPECT_EQ(cache.getAccountDetailForUpdatingUI()->onOrderRequirdMargin, txt(c.onOrder));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculationOrderLots, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });


// The lots are counted again only when a counted field changed: after each
// change of the order list the margin on orders equals what a calculation
// that counted nothing before makes of the same list.
TEST(CalculationOrderLotsKept, ChangedRowsAreCountedAgain)
{
    // One fixture serves all changes, so its calculation carries what it counted from step to
    // step.
    MarketFixture m;
    // Takes the calculation as an argument so that the kept and the fresh one are read alike. Both
    // write to the same cache, so the result is returned as a copy.
    auto onOrder = [&](Calculation &calc) {
        calc.calculatingRatePushForMargin(nullptr);
        return m.cache.getAccountDetailForUpdatingUI()->onOrderRequirdMargin;
    };
    // The list holds shared rows. Changing a copy and putting it in place leaves the old row as it
    // was, so a comparison of old and new can see the difference.
    auto copyOf = [&](qsizetype i) { return std::make_shared<OrderSearchDtos>(*m.cache.getSoftArrOrderListForCalculating().at(i)); };
    // Building from characters and length makes a deep copy: an equal text at another address. An
    // absent text stays absent.
    auto sameTextsNewStorage = [](const OptionalText &t) -> OptionalText {
        return t ? OptionalText(QString(t->constData(), t->size())) : std::nullopt;
    };
    struct Change
    {
        const char *name;
        std::function<void()> apply;
    };
    // The changes add up: each works on the list the one before left, so their order matters and
    // an index means the row at that place by then.
    const Change changes[] = {
        {"other lots", [&] { auto o = copyOf(0); o->orderQty = txt("7"); m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(0, o); }},
        {"same texts in other storage",
         [&] {
             auto o = copyOf(1);
             o->orderQty = sameTextsNewStorage(o->orderQty);
             o->symbolCode = sameTextsNewStorage(o->symbolCode);
             o->orderRequiredMargin = txt("123");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(1, o);
         }},
        {"closed", [&] { auto o = copyOf(1); o->orderStatus = txt("5"); m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(1, o); }},
        {"other side", [&] { auto o = copyOf(2); o->buySellType = txt("1"); m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(2, o); }},
        {"other pair", [&] { auto o = copyOf(2); o->symbolCode = txt("2"); m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(2, o); }},
        {"settlement order", [&] { auto o = copyOf(0); o->orderDiv = txt("2"); m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(0, o); }},
        {"legs no longer paired", [&] { auto o = copyOf(2); o->orderSubId = txt("1"); m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(2, o); }},
        {"added", [&] { m.cache.arrOrderListForCalculatingAddObject(MarketFixture::order("60", "1", "2", "1", "3", "2", "1.10000")); }},
        {"removed", [&] { m.cache.arrOrderListForCalculatingRemoveObject(m.cache.getSoftArrOrderListForCalculating().at(0)); }},
        {"without an id",
         [&] {
             auto list = m.cache.getSoftArrOrderListForCalculating();
             auto o = std::make_shared<OrderSearchDtos>(*list.at(0));
             o->orderId.reset();
             list[0] = o;
             m.cache.setSoftArrOrderListForCalculating(list);
         }},
        {"an empty slot",
         [&] {
             // The null row comes last, after the steps that copy a row by its index and would
             // dereference it.
             auto list = m.cache.getSoftArrOrderListForCalculating();
             list.insert(1, nullptr);
             m.cache.setSoftArrOrderListForCalculating(list);
         }},
    };
    // Counts the unchanged list once. Without this the first change would meet a calculation that
    // has nothing kept to reuse.
    onOrder(*m.calc);
    for (const Change &c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        // Taken before the fresh calculation runs, which overwrites the figure in the shared
        // cache.
        const OptionalText kept = onOrder(*m.calc);
        // Made anew for each change, so it cannot have kept any lots, and it reads the same cache
        // as the kept one.
        Calculation fresh(&m.cache, &m.lookup, &m.services);
        fresh.getDistinctSymbolCode();
        EXPECT_EQ(kept, onOrder(fresh));
    }
}

} // namespace
