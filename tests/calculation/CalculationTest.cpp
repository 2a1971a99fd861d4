// Figures of the calculation on a small market, worked by hand from the
// formulas (yen pair and cross, both margin systems, a missing rate).
#include "calculation/CalculationFixture.h"
#include "platform/NotificationCenter.h"

#include <set>

namespace {

// Feeds rates, positions and orders into the calculation and compares the texts it leaves in the
// cache with figures worked by hand. A test typically seeds the lists of `cache`, calls one method
// of `calc`, and then reads the rows back through helpers such as storedPosition and
// storedSummary. The expected values are texts, so the number of decimals and the direction of
// rounding are checked along with the amount. The later tests turn to identity instead: which row
// an update reaches, whether snapshots taken earlier stay as they were, and whether pooled rows
// carry stale texts. The last two tests drive a DataProvider of their own, without the
// calculation.
class CalculationTest : public ::testing::Test, protected MarketFixture
{};

// One push of pair 1 has to reach the rate row, the positions, the pair summaries, the orders and
// the account, so the expectations follow that chain. Later figures are built from earlier ones,
// and the first failing line is usually the one to look at.
TEST_F(CalculationTest, YenPairRateMovesTheWholeChain)
{
    // The helper takes the bid before the ask. The flag is false for a live rate; with true only
    // the rate row moves, as the replay test shows.
    ASSERT_TRUE(calc->calculatingRateChain(rate("1", "150.123", "150.126"), false));

    const auto row = cache.getRateBySymbolCode(QStringLiteral("1"), false);
    EXPECT_EQ(row->bidRate, txt("150.123"));
    // The ratio is a price difference, not a percentage: bid minus the close, so 150.123 with
    // 0.623 implies a close of 149.500.
    EXPECT_EQ(row->changeRatio, txt("0.623"));
    EXPECT_EQ(row->highPrice, txt("150.123")); // empty high: the bid
    EXPECT_EQ(row->lowPrice, txt("150.126"));  // empty low: the ask
    EXPECT_EQ(row->openPrice, txt("150.123"));
    EXPECT_EQ(row->currpairText, txt("USD/JPY"));

    // Buy 2 lots at 150.000 against the bid 150.123: 0.123 x 10000 x 2.
    const auto p1 = storedPosition("P1");
    // Pips count units of the pair's last quoted decimal: 0.123 on a three-decimal pair is 123,
    // and 0.00100 on the five-decimal cross below is 100.
    EXPECT_EQ(p1->pipProfitLoss, txt("123"));
    EXPECT_EQ(p1->unfixedYenProfitLoss, txt("2460"));
    EXPECT_EQ(p1->totalProfitLoss, txt("2470")); // swap 10 included
    EXPECT_EQ(p1->yenConvertRate, txt(""));
    EXPECT_EQ(p1->evaluationPrice, txt("150.123"));
    // P2 is a buy of 2 lots at 150.250: 150.123 - 150.250 = -0.127, and times 10000 x 2 that is
    // -2540.
    const auto p2 = storedPosition("P2");
    EXPECT_EQ(p2->pipProfitLoss, txt("-127"));
    EXPECT_EQ(p2->totalProfitLoss, txt("-2540"));
    // The cross sell is revalued through its stored rate (ask 1.10100) at a
    // loss, converted at the pushed USD/JPY ask.
    const auto p3 = storedPosition("P3");
    EXPECT_EQ(p3->pipProfitLoss, txt("-100"));
    // (1.10000 - 1.10100) x 10000 is -10 dollars; at the ask 150.126 this makes -1501.26, and the
    // yen decimals are dropped.
    EXPECT_EQ(p3->unfixedYenProfitLoss, txt("-1501"));
    EXPECT_EQ(p3->yenConvertRate, txt("150.126"));
    EXPECT_EQ(p3->evaluationPrice, txt("1.10100"));

    const auto usd = storedSummary("1");
    // The average of 2 lots at 150.000 and 2 at 150.250 is 150.125. The summary pips follow from
    // it: 150.123 - 150.125 is -2, while the profit of -70 is the sum of the totals 2470 and
    // -2540.
    EXPECT_EQ(usd->buyExecPrice, txt("150.125"));
    EXPECT_EQ(usd->buyPositionProfitLoss, txt("-70"));
    EXPECT_EQ(usd->buyPipProfitLoss, txt("-2"));
    EXPECT_EQ(usd->sellPipProfitLoss, txt("0"));
    EXPECT_EQ(usd->totalOpenSwapProfitLoss, txt("10"));
    // The margin uses the average execution price: 150.125 x 0.04 x 10000 x 4 lots = 240200.
    EXPECT_EQ(usd->orderRequiredMargin, txt("240200")); // a yen pair's margin does not follow its own rate
    // Fixed-rate margin of the cross: 1 x (1.1 x 0.04) x 10000 x 150.123, rounded up.
    const auto eur = storedSummary("2");
    // 440 x 150.123 = 66054.12 becomes 66055. The ask 150.126 would give 66056, so this figure
    // also pins that the margin converts at the bid although the loss above converts at the ask.
    EXPECT_EQ(eur->orderRequiredMargin, txt("66055"));
    EXPECT_EQ(eur->sellExecPrice, txt("1.10000"));
    EXPECT_EQ(eur->sellPipProfitLoss, txt("-100"));

    // OCO on the larger leg price (151), the limit buy on its price.
    EXPECT_EQ(storedOrder("50", "11")->orderRequiredMargin, txt("120800"));
    EXPECT_FALSE(storedOrder("50", "12")->orderRequiredMargin);
    EXPECT_EQ(storedOrder("51", "1")->orderRequiredMargin, txt("59600"));

    const auto account = *cache.getAccountDetailForUpdatingUI();
    // USD/JPY: 4 held + 1 ordered buy against 2 ordered sell (the OCO legs on
    // one side count once even with an order between them): 5 x 40000 - 240200;
    // EUR/USD: 1 x 40000 - 66055.
    EXPECT_EQ(account.onOrderRequirdMargin, txt("-66255"));
    // The sum of the two pair margins, 240200 + 66055. The profit below it is likewise the sum of
    // the position totals: 2470 - 2540 - 1501 = -1571.
    EXPECT_EQ(account.orderRequiredMargin, txt("306255"));
    EXPECT_EQ(account.positionProfitLoss, txt("-1571"));
    EXPECT_EQ(account.openSwapProfitLoss, txt("10"));
    EXPECT_EQ(account.receivedMargin, txt("998429"));
    // 998429 / 306255 is 3.26012, written as a percentage with two decimals.
    EXPECT_EQ(account.marginMaintenanceRatio, txt("326.01"));
    // Roughly 7.656 million yen of exposure over 998429 gives about 7.668; the text is cut to
    // 7.66, where rounding would give 7.67.
    EXPECT_EQ(account.nowLeverage, txt("7.66"));
    // Received margin less the held and the on-order margin: 998429 - (306255 - 66255) = 758429.
    // The on-order figure may be negative, so it has to be added with its sign.
    EXPECT_EQ(account.orderCapacity, txt("758429"));
    EXPECT_EQ(account.paymentPossibleAmount, txt("758429"));
    EXPECT_EQ(account.alarmBaseAmount, txt("306255"));
    EXPECT_EQ(account.lossCutBaseAmount, txt("153128")); // the half rounds up
}

// A valuation past the 64-bit range plus its swap is held at the limit (it
// once overflowed, and a gain that large read as a loss).
TEST_F(CalculationTest, TotalsPastTheIntegerRangeHoldAtItsLimits)
{
    // 0.123 x 10000 x 10^18 lots is 1.23 x 10^21, far above the 64-bit maximum of about 9.22 x
    // 10^18. Each swap has the sign of its position's result, so adding it after the clamp would
    // step over the limit and wrap around.
    cache.setSoftArrPositionListForCalculating({position("P1", "1", "1", "1000000000000000000", "150.000", "10"),
                                                position("P2", "1", "2", "1000000000000000000", "150.000", "-5")});
    ASSERT_TRUE(calc->calculatingRateChain(rate("1", "150.123", "150.126"), false));
    EXPECT_EQ(storedPosition("P1")->totalProfitLoss, txt("9223372036854775807"));
    EXPECT_EQ(storedPosition("P2")->totalProfitLoss, txt("-9223372036854775808"));
}

TEST_F(CalculationTest, RateOfPairWithoutRateRowChangesNothing)
{
    const auto before = cache.getSoftArrPositionListForUpdatingUI();
    EXPECT_FALSE(calc->calculatingRateChain(rate("9", "1.0", "1.1"), false));
    // The lists hold shared pointers, so equality here means the very same row objects, not merely
    // rows with equal texts.
    EXPECT_EQ(cache.getSoftArrPositionListForUpdatingUI(), before);
}

TEST_F(CalculationTest, ReplayUpdatesOnlyTheRateRow)
{
    calc->calculatingRateChain(rate("1", "150.123", "150.126"), true);
    EXPECT_EQ(cache.getRateBySymbolCode(QStringLiteral("1"), false)->bidRate, txt("150.123"));
    // Unset is not the same as zero: the position has not been valued at all, and the account has
    // no received margin yet.
    EXPECT_FALSE(storedPosition("P1")->pipProfitLoss);
    EXPECT_FALSE(cache.getAccountDetailForCalculating()->receivedMargin);
}

TEST_F(CalculationTest, CrossRateConvertsThroughStoredYenRate)
{
    // EUR/USD bid 1.10300: the sell loses 0.003 x 10000 = 30 dollars at the USD/JPY ask 150.003.
    calc->calculatingRateChain(rate("2", "1.10290", "1.10300"), false);
    const auto p3 = storedPosition("P3");
    // The sell is revalued at the second argument, 1.10300. -30 x 150.003 is -4500.09, and the yen
    // decimals are dropped.
    EXPECT_EQ(p3->unfixedYenProfitLoss, txt("-4500"));
    EXPECT_EQ(p3->yenConvertRate, txt("150.003"));
    EXPECT_FALSE(storedPosition("P1")->pipProfitLoss); // a cross rate moves only its own positions
}

TEST_F(CalculationTest, MissingConversionRateKeepsLastFigures)
{
    calc->calculatingRateChain(rate("1", "150.123", "150.126"), false);
    const auto valued = storedPosition("P3");
    const auto margin = storedSummary("2")->orderRequiredMargin;
    const auto leverage = cache.getAccountDetailForCalculating()->nowLeverage;

    // The yen conversion pair loses its rate: neither 0 nor 1 may stand in.
    cache.setRateBySymbolCode(QStringLiteral("1"), nullptr);
    auto rates = cache.getSoftArrRateListForCalculating();
    rates.removeFirst();
    cache.setSoftArrRateListForCalculating(rates);
    // At 1.20100 the sell would lose 1010 dollars, so a conversion rate of 1 would show as -1010
    // and a rate of 0 as 0. Both differ from the kept -1501.
    calc->calculatingRateChain(rate("2", "1.20090", "1.20100"), false);

    const auto p3 = storedPosition("P3");
    EXPECT_EQ(p3->unfixedYenProfitLoss, valued->unfixedYenProfitLoss);
    EXPECT_EQ(p3->yenConvertRate, valued->yenConvertRate);
    EXPECT_EQ(storedSummary("2")->orderRequiredMargin, margin);
    EXPECT_EQ(cache.getAccountDetailForCalculating()->nowLeverage, leverage);
}

TEST_F(CalculationTest, FixedRateMarginTakesTheLargerSide)
{
    // A is a sell of 1 lot and B a buy of 2, which gives 60000 against 2 x 60400. Only the margin
    // nets the sides; the exit quantities below stay separate.
    cache.setSoftArrPositionListForCalculating(
        {position("A", "1", "2", "1", "150.000"), position("B", "1", "1", "2", "151.000")});
    calc->calculatingPositionSumFixRate({QStringLiteral("1")}, cache.getSoftArrPositionListForCalculating(), nullptr);
    const auto row = storedSummary("1");
    EXPECT_EQ(row->orderRequiredMargin, txt("120800")); // not 60000 + 120800
    EXPECT_EQ(row->sellExitPossibleQty, txt("1"));
    EXPECT_EQ(row->buyExitPossibleQty, txt("2"));
    EXPECT_EQ(row->buyExecPrice, txt("151.000"));
}

TEST_F(CalculationTest, AveragesAreFloored)
{
    // The fourth and fifth decimals are there to tell cutting from rounding, which would give
    // 150.124.
    cache.setSoftArrPositionListForCalculating({position("A", "1", "1", "1", "150.12379")});
    calc->calculatingPositionSumFixRate({QStringLiteral("1")}, cache.getSoftArrPositionListForCalculating(), nullptr);
    EXPECT_EQ(storedSummary("1")->buyExecPrice, txt("150.123"));
}

// One row of the parameter table. Both members are texts, to be compared exactly with what the
// calculation writes.
struct FixedAmountCase
{
    const char *buyMargin;
    const char *expected;
};

// GoogleTest finds this printer through the namespace of its argument, so it must stay in the same
// namespace as the struct; without it a failing case would be shown as raw bytes.
void PrintTo(const FixedAmountCase &c, std::ostream *os)
{
    *os << "buy margin " << c.buyMargin << " per lot, expected " << c.expected;
}

// Runs the same body once for each table row, with the per-lot buy margin above and below the
// floor of 100.
class FixedAmountMargin : public ::testing::TestWithParam<FixedAmountCase>, protected MarketFixture
{};

TEST_P(FixedAmountMargin, LargerSideTimesPerLotMarginOfAtLeast100)
{
    // Selects the margin system with a fixed amount per lot. It has to be set before the summaries
    // are calculated below.
    services.system = 1;
    auto p = pair("1", "USD/JPY", "3", "50000");
    // Only the buy side is changed; the sell side keeps 50000. With 80 the buys count 3 x 100 =
    // 300, so the single sell lot wins with 50000; with 50000 the buys win with 150000.
    p->buyMargin = txt(GetParam().buyMargin);
    cache.setSoftArrMarketConditionServerForCalculating({p, pair("2", "EUR/USD", "5")});
    cache.setSoftArrPositionListForCalculating(
        {position("A", "1", "1", "3", "150.000"), position("B", "1", "2", "1", "150.000", "5", 1)});
    calc->reCalculatingPositionSummaryFirstLoad();
    const auto row = storedSummary("1");
    EXPECT_EQ(row->orderRequiredMargin, txt(GetParam().expected));
    EXPECT_EQ(row->sellExitPossibleQty, txt("1"));
    EXPECT_EQ(row->sellExitPossibleQtyWithoutLockPosition, txt("0")); // the sell is locked
    // No rate has been pushed, so the total is just the swap of 5 on the sell. That sell is
    // locked, which leaves 0 in the figure without locked positions.
    EXPECT_EQ(row->totalPositionProfitLoss, txt("5"));
    EXPECT_EQ(row->totalPositionProfitLossWithoutLockPosition, txt("0"));

    // The class name is needed because the new variable already hides the helper of the same name
    // inside its own initializer.
    OrderSearchDtos order = *MarketFixture::order("60", "1", "1", "1", "3", "2", "149.000");
    calc->calculatingRatePushForOrderListFixedAmount(order);
    // The order has no opposite side to win over it, so the floor shows directly: 3 x 100 = 300.
    // Comparing with a QString compares the characters, where two plain char pointers would
    // compare addresses.
    EXPECT_EQ(order.orderRequiredMargin, txt(GetParam().buyMargin == QStringLiteral("80") ? "300" : "150000"));
}

// The generated suffix becomes part of the test name, so it has to be unique and made of letters
// and digits, as in BuyMargin80.
INSTANTIATE_TEST_SUITE_P(PerLot, FixedAmountMargin,
                         ::testing::Values(FixedAmountCase{"50000", "150000"}, FixedAmountCase{"80", "50000"}),
                         [](const auto &param) { return std::string("BuyMargin") + param.param.buyMargin; });

TEST_F(CalculationTest, NewPositionWithoutOwnRateIsNotValuedAgainstOne)
{
    PositionSearchDtos row = *position("N", "3", "1", "1", "160.000", "4");
    // Cleared beforehand, so that a total found afterwards can only have come from the
    // calculation.
    row.totalProfitLoss.reset();
    cache.setRateBySymbolCode(QStringLiteral("3"), nullptr);
    auto rates = cache.getSoftArrRateListForCalculating();
    rates.removeLast();
    cache.setSoftArrRateListForCalculating(rates);
    calc->calcualatingNewPosition(row);
    EXPECT_FALSE(row.unfixedYenProfitLoss);
    EXPECT_FALSE(row.totalProfitLoss);

    // With its rate (bid 165.000): 5 x 10000 x 1 in yen, pips unrounded.
    cache.setSoftArrRateListForCalculating({rateRow("3", "165.000", "165.005", "164.000")});
    calc->calcualatingNewPosition(row);
    EXPECT_EQ(row.unfixedYenProfitLoss, txt("50000"));
    // The valuation of 50000 plus the swap of 4.
    EXPECT_EQ(row.totalProfitLoss, txt("50004"));
    // 5.000 / 0.001 = 5000. This path writes six decimals, unlike the whole pips that a rate push
    // stores.
    EXPECT_EQ(row.pipProfitLoss, txt("5000.000000"));
    EXPECT_EQ(row.evaluationPrice, txt("165.000"));
}

TEST_F(CalculationTest, ExecutionMergeNamesOrdersByBothParts)
{
    services.system = 0;
    // Both pairs of ids read 1234 when joined, so a comparison of the joined text would update or
    // remove the wrong order.
    cache.setSoftArrOrderListForCalculating(
        {order("12", "34", "1", "1", "1", "2", "149.000"), order("123", "4", "1", "1", "1", "2", "149.000")});
    PushOrderDetail changed;
    changed.orderId = txt("12");
    changed.orderSubId = txt("34");
    changed.orderStatus = txt("23");
    changed.orderQty = txt("9");
    const auto result = calc->calculatingOrderList({changed});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), 1);
    EXPECT_EQ(storedOrder("12", "34")->orderQty, txt("9"));
    EXPECT_EQ(storedOrder("123", "4")->orderQty, txt("1"));

    // Updating related orders compares the pair too.
    auto related = std::make_shared<OrderSearchDtos>(*storedOrder("123", "4"));
    related->orderQty = txt("7");
    cache.arrOrderListForCalculatingUpdateRelated({related});
    EXPECT_EQ(storedOrder("12", "34")->orderQty, txt("9"));
    EXPECT_EQ(storedOrder("123", "4")->orderQty, txt("7"));

    // An executed order leaves the list; pushed again later it is ignored.
    changed.orderStatus = txt("17");
    // The result tells three cases apart: a list with the changed rows, no list when the executed
    // order was taken out, and an empty list when the push matched nothing.
    EXPECT_FALSE(calc->calculatingOrderList({changed}));
    EXPECT_FALSE(storedOrder("12", "34"));
    const auto again = calc->calculatingOrderList({changed});
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isEmpty());
}

TEST_F(CalculationTest, GonePositionWithoutStoredRowLeavesSummaryAlone)
{
    const auto before = cache.getSoftArrOtcPositionSummaryDtosForCalculating();
    // No exit quantity is set, which is how a push reports a position that is gone. P3 in the next
    // test is settled the same way, but that one is stored.
    PushPositionSettlement gone;
    gone.positionId = txt("NOPE");
    gone.symbolCode = txt("");
    EXPECT_FALSE(calc->calculatingPosititonList({gone}));
    const auto after = cache.getSoftArrOtcPositionSummaryDtosForCalculating();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].buyExitPossibleQty, before[i].buyExitPossibleQty);
        EXPECT_EQ(after[i].sellExitPossibleQty, before[i].sellExitPossibleQty);
    }
    EXPECT_EQ(cache.getSoftArrPositionListForCalculating().size(), 3);
}

TEST_F(CalculationTest, SettlingLastPositionOfPairRemovesItsRowAndMapEntry)
{
    PushPositionSettlement gone;
    gone.positionId = txt("P3");
    gone.symbolCode = txt("");
    // P3 is the only position on pair 2, so the summary row and the entry in the position map must
    // go with it; a leftover entry would keep an empty pair alive.
    EXPECT_FALSE(calc->calculatingPosititonList({gone}));
    EXPECT_FALSE(storedSummary("2"));
    EXPECT_FALSE(calc->posListDic().contains(QStringLiteral("2")));
    EXPECT_EQ(services.sounds, 1);

    // A changed position whose lots stay the same plays no sound.
    PushPositionSettlement same;
    same.positionId = txt("P1");
    same.symbolCode = txt("1");
    same.side = txt("1");
    // P1 already has 2 lots. The row is reported as changed, but the sound counter stays at 1
    // because the sound depends on the lot count.
    same.exitPossibleQty = txt("2");
    same.execPrice = txt("150.000");
    const auto changed = calc->calculatingPosititonList({same});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->size(), 1);
    EXPECT_EQ(services.sounds, 1);
}

TEST_F(CalculationTest, DealingRowsFindTheirPositions)
{
    // The two pushes are linked to positions differently: the settlement carries a position id,
    // while the opening order has none and is found through the position whose entryCiOrderid
    // equals its order id 71.
    PushOrderDetail settle;
    settle.orderId = txt("70");
    settle.orderStatus = txt("18");
    settle.positionId = txt("P2");
    settle.executeDate = txt("2024.01.05.11.00.00");
    settle.execPrice = txt("150.500");
    settle.orderPrice = txt("150.500");
    PushOrderDetail open;
    open.orderId = txt("71");
    open.orderStatus = txt("17");
    open.triggerPrice = txt("151.000");
    auto entered = position("P9", "1", "1", "1", "151.000");
    // The helper returns a pointer to a const row. The field is filled in before the row enters
    // the cache, where rows are shared with their readers.
    std::const_pointer_cast<PositionSearchDtos>(entered)->entryCiOrderid = txt("71");
    cache.arrPositionListForCalculatingAddObject(entered);

    // The flag picks the kind of deal: false yields the settlement and true the opening, though
    // both calls receive the same two pushes.
    const auto settled = calc->calculatingDealingList({settle, open}, false);
    ASSERT_TRUE(settled);
    ASSERT_EQ(settled->size(), 1);
    // The opening price comes from the stored position P2, not from the push, which carries only
    // the settlement price 150.500.
    EXPECT_EQ(settled->first()->dto().newsExecRate, txt("150.250"));
    EXPECT_EQ(settled->first()->dto().settleType, txt("2"));
    const auto opened = calc->calculatingDealingList({settle, open}, true);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->first()->dto().positionId, txt("P9"));
    EXPECT_EQ(opened->first()->dto().rate, txt("151.000"));
    EXPECT_FALSE(calc->calculatingDealingList({}, true));
}

TEST_F(CalculationTest, DayBarFollowsRatesAndOlderRatesLeaveTheClose)
{
    OHLCData bar;
    bar.symbolCode = txt("1");
    bar.askHighPrice = txt("150.200");
    bar.askLowPrice = txt("150.000");
    bar.bidHighPrice = txt("150.180");
    bar.bidLowPrice = txt("149.980");
    bar.logTime = txt("2024.01.05.10.00.00");
    cache.chartOHLCDataForCalculatingAddObject(bar);
    // Ask and bid are tracked separately: 150.250 passes the ask high 150.200 and 150.230 the bid
    // high 150.180, while the lows stay. The time is later than the bar's, so the close follows
    // too.
    calc->updateOHCL(rate("1", "150.230", "150.250", "2024.01.05.10.00.05"));
    auto stored = cache.getSoftChartOHLCDataForUpdatingUI().first();
    EXPECT_EQ(stored->askHighPrice, txt("150.250"));
    EXPECT_EQ(stored->bidHighPrice, txt("150.230"));
    EXPECT_EQ(stored->askLowPrice, txt("150.000"));
    EXPECT_EQ(stored->bidClosePrice, txt("150.230"));
    // This rate is older than the bar's last one. It still widens the range down to 149.000, but
    // close and time keep the later rate, so arrival order cannot move the close backwards.
    calc->updateOHCL(rate("1", "149.000", "149.010", "2024.01.05.09.59.00"));
    stored = cache.getSoftChartOHLCDataForUpdatingUI().first();
    EXPECT_EQ(stored->bidLowPrice, txt("149.000"));
    EXPECT_EQ(stored->bidClosePrice, txt("150.230"));
    EXPECT_EQ(stored->logTime, txt("2024.01.05.10.00.05"));
}

// The rate row and the day bar keep where each pair's row is; a list
// replaced by a loader meanwhile (reordered, a code twice) is looked at anew,
// and a copy a screen took earlier never changes.
TEST_F(CalculationTest, RateRowAndDayBarFollowListsReplacedMeanwhile)
{
    OHLCData bar;
    bar.symbolCode = txt("1");
    bar.askHighPrice = bar.askLowPrice = bar.bidHighPrice = bar.bidLowPrice = txt("150.000");
    bar.logTime = txt("2024.01.05.10.00.00");
    cache.chartOHLCDataForCalculatingAddObject(bar);
    // These first two updates make the calculation remember slot 0 for pair 1, both in the rate
    // list and in the bars. The lists set below make that slot wrong.
    ASSERT_TRUE(calc->calculatingRatePushForRateData(rate("1", "150.100", "150.103")));
    calc->updateOHCL(rate("1", "150.100", "150.103"));
    const auto rowsSeen = cache.getSoftArrRateListForUpdatingUI();
    const auto barsSeen = cache.getSoftChartOHLCDataForUpdatingUI();

    // Reordered, with a second row of code 1 after the first.
    const DataProvider::RateList rates{rateRow("3", "165.000", "165.005", "164.000"),
                                       rateRow("1", "151.000", "151.003", "150.000"),
                                       rateRow("1", "9.000", "9.003", "9.000")};
    // Pair 1 now sits at index 1, so a stale slot 0 would overwrite pair 3. The duplicate at index
    // 2, with its close of 9.000, would show up in the change ratio if it were chosen.
    cache.setSoftArrRateListForCalculating(rates);
    OHLCData other = bar;
    other.symbolCode = txt("3");
    OHLCData first = bar;
    first.bidHighPrice = txt("151.500");
    cache.setSoftChartOHLCDataForCalculating(
        {std::make_shared<OHLCData>(other), std::make_shared<OHLCData>(first), std::make_shared<OHLCData>(bar)});

    const auto row = calc->calculatingRatePushForRateData(rate("1", "151.200", "151.203"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->changeRatio, txt("1.200")); // against the close of the new list's first row of code 1
    EXPECT_EQ(row->highPrice, txt("151.200"));
    const auto list = cache.getSoftArrRateListForCalculating();
    EXPECT_EQ(list.at(1), row);
    EXPECT_EQ(list.at(2)->bidRate, txt("9.000"));
    EXPECT_EQ(list.at(0)->bidRate, txt("165.000"));
    EXPECT_EQ(cache.getRateBySymbolCode(QStringLiteral("1"), false), row);
    calc->updateOHCL(rate("1", "151.200", "151.203", "2024.01.05.10.00.09"));
    const auto bars = cache.getSoftChartOHLCDataForCalculating();
    EXPECT_EQ(bars.at(1)->bidHighPrice, txt("151.500")); // the first bar of code 1, whose high stays
    EXPECT_EQ(bars.at(1)->bidClosePrice, txt("151.200"));
    // Only the first bar of the code is updated; the duplicate and the bar of pair 3 never receive
    // a close.
    EXPECT_FALSE(bars.at(2)->bidClosePrice);
    EXPECT_FALSE(bars.at(0)->bidClosePrice);

    // Later rates reuse the kept slots and what was read of the rows.
    const auto next = calc->calculatingRatePushForRateData(rate("1", "151.100", "151.103"));
    // The high follows the bid and stays at 151.200 when the bid falls to 151.100; the low follows
    // the ask, which falls from 151.203 to 151.103.
    EXPECT_EQ(next->highPrice, txt("151.200"));
    EXPECT_EQ(next->lowPrice, txt("151.103"));
    EXPECT_EQ(cache.getSoftArrRateListForCalculating().at(1), next);

    // What the screens took before any of this is as it was.
    EXPECT_EQ(rowsSeen.at(0)->bidRate, txt("150.100"));
    EXPECT_EQ(barsSeen.at(0)->bidClosePrice, txt("150.100"));
    EXPECT_EQ(barsSeen.at(0)->bidHighPrice, txt("150.100"));
}

// A rate row nobody holds any more comes back to the pool and is made again
// for a later rate of its pair: every row holds the texts of the stored row
// it was made from, also when a loader has replaced that row with one whose
// texts differ (or are unset) while rows made from the old one wait in the pool.
TEST_F(CalculationTest, ReusedRateRowsHoldTheStoredRowsTexts)
{
    // The texts a rate push does not bring itself, which a row therefore has to take over from the
    // stored row.
    struct Texts
    {
        const char *close;
        const char *previousClose;
        const char *unit; // null: unset
        const char *times;
        qint64 lot;
    };
    // Each load differs from the one before in something a reused row could keep by mistake. The
    // second unsets the unit, so an old 1,000 would show, and the third changes only unit and lot.
    const Texts loads[] = {{"149.700", "149.500", "1,000", "10:00", 1},
                           {"150.900", "150.800", nullptr, "11:30", 0},
                           {"150.900", "150.800", "10,000", "11:30", 5}};
    // Plain addresses, compared and never dereferenced. Shared pointers here would keep the rows
    // alive, and they could not return to the pool.
    std::set<const PriceAndQuotationDtos *> madeBefore;
    // Runs on across the loads, so every rate has its own bid, from 150.101 to 150.118.
    int bid = 0;
    for (const Texts &t : loads) {
        SCOPED_TRACE(t.times);
        auto stored = std::make_shared<PriceAndQuotationDtos>(*rateRow("1", "150.000", "150.003", t.previousClose));
        stored->closePrice = txt(t.close);
        stored->strUnit = t.unit ? txt(t.unit) : std::nullopt;
        stored->strRateTimeHigh = stored->strRateTimeLow = stored->strTimeCal = txt(t.times);
        stored->lot = t.lot;
        DataProvider::RateList list = cache.getSoftArrRateListForCalculating();
        list[0] = stored;
        cache.setSoftArrRateListForCalculating(list);
        // Until it is cleared, this local copy would keep holding its rows for the rest of the
        // pass.
        list.clear();

        std::set<const PriceAndQuotationDtos *> made;
        bool reusedOlder = false;
        // Several rates are needed: each new row replaces the last one in the cache, and only then
        // is the old one free to be made again.
        for (int i = 0; i < 6; ++i) {
            const QString bidText = QStringLiteral("150.%1").arg(100 + ++bid);
            const auto row = calc->calculatingRatePushForRateData(rate("1", qPrintable(bidText), "150.500"));
            ASSERT_TRUE(row);
            reusedOlder = reusedOlder || madeBefore.count(row.get()) > 0;
            made.insert(row.get());
            EXPECT_EQ(row->bidRate, OptionalText(bidText));
            EXPECT_EQ(row->symbolCode, txt("1"));
            EXPECT_EQ(row->currpairText, txt("USD/JPY"));
            EXPECT_EQ(row->closePrice, txt(t.close));
            EXPECT_EQ(row->previousClosePrice, txt(t.previousClose));
            EXPECT_EQ(row->strUnit, t.unit ? txt(t.unit) : std::nullopt);
            EXPECT_EQ(row->strRateTimeHigh, txt(t.times));
            EXPECT_EQ(row->strRateTimeLow, txt(t.times));
            EXPECT_EQ(row->strTimeCal, txt(t.times));
            EXPECT_EQ(row->lot, t.lot);
        }
        // Rows made from the replaced row were made again from this one.
        if (!madeBefore.empty()) {
            EXPECT_TRUE(reusedOlder);
        }
        // Added only after the load is done, so reuse within one load does not count as reuse of
        // an older row.
        madeBefore.insert(made.begin(), made.end());
    }
}

} // namespace

namespace {

TEST(DataCacheWrites, AutoSettlementSettingPostsOnlyOnChange)
{
    DataProvider cache;
    QObject observer;
    int posts = 0;
    std::optional<AutoSettlementSettingSearchDto> seen;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, DataProvider::autoSettlementNotificationName(), [&](const platform::Notification &) {
            ++posts;
            // Reads the cache from inside the handler, which checks that the new value is stored
            // before the notification goes out.
            seen = cache.getAutoSettlementSettingSearchDtoForUpdatingUI();
        });
    EXPECT_FALSE(cache.getAutoSettlementSettingSearchDtoForUpdatingUI());
    AutoSettlementSettingSearchDto setting;
    setting.autoSettlementFlg = txt("1");
    cache.setAutoSettlementSettingSearchDtoForCalculating(setting);
    EXPECT_EQ(posts, 1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->autoSettlementFlg, txt("1"));
    // Writing back an equal value must stay silent, hence the count of 1 below.
    cache.setAutoSettlementSettingSearchDtoForCalculating(*cache.getAutoSettlementSettingSearchDtoForUpdatingUI());
    EXPECT_EQ(posts, 1);
    // The handler refers to local variables and the default center outlives this test, so the
    // observer has to be removed before they go.
    platform::NotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST(DataCacheWrites, ReplaceFindsRowByKeyAndKeepsOldSnapshots)
{
    DataProvider cache;
    cache.setSoftArrRateListForCalculating(
        {MarketFixture::rateRow("1", "1", "1", "1"), MarketFixture::rateRow("2", "2", "2", "2")});
    const auto before = cache.getSoftArrRateListForUpdatingUI();
    const auto replacement = MarketFixture::rateRow("2", "9", "9", "9");
    cache.arrRateListForCalculatingReplaceObjectAtIndex(0, replacement); // wrong index: found by code
    EXPECT_EQ(before[1]->bidRate, txt("2"));
    EXPECT_EQ(cache.getSoftArrRateListForUpdatingUI()[1], replacement);
    // Replacing a list row must also refresh the lookup by code, or the two would give different
    // rates for one pair.
    EXPECT_EQ(cache.getRateBySymbolCode(QStringLiteral("2"), false), replacement);
    // Code 1 does exist in the list, yet an index equal to the count is refused before any search
    // by code, so its bid stays 1.
    cache.arrRateListForCalculatingReplaceObjectAtIndex(2, MarketFixture::rateRow("1", "5", "5", "5")); // index = count
    EXPECT_EQ(cache.getSoftArrRateListForUpdatingUI()[0]->bidRate, txt("1"));

    cache.setSoftArrOrderListForCalculating({MarketFixture::order("10", "11", "1", "1", "1", "2", "1"),
                                             MarketFixture::order("10", "12", "1", "1", "1", "2", "1")});
    // The argument is a fresh object, so the row is matched by its two ids and not by pointer.
    // Both orders share id 10, and only the sub id tells them apart.
    cache.arrOrderListForCalculatingRemoveObject(MarketFixture::order("10", "12", "1", "1", "1", "2", "1"));
    ASSERT_EQ(cache.getSoftArrOrderListForUpdatingUI().size(), 1);
    EXPECT_EQ(cache.getSoftArrOrderListForUpdatingUI()[0]->orderSubId, txt("11"));
}

} // namespace
