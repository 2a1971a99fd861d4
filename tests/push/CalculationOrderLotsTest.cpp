// The open order lots the account's margin on orders counts: the second leg
// of an OCO pair on the same pair and side counts once.
#include <array>
#include <cstring>
#include "push/CalculationFixture.h"

namespace {

struct LotsCase
{
    const char *name;
    // Each order: id ("-" for none), sub id, pair code, side, lots.
    std::vector<std::array<const char *, 5>> orders;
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

} // namespace
