// The data cache's snapshots, the lookups over it and the pip and yen
// conversions, over a small fixture of pairs, rates, orders and positions.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "support/FakePairLookup.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/DataProvider.h"
#include "push/cache/PriceConversions.h"
#include "push/dispatch/PushOrderPositionData.h"
#include "support/PositionFields.h"

namespace {

OptionalText t(const char *s) { return QString::fromUtf8(s); }

DataProvider::RateRow rate(const char *code, const char *text, const char *bid, const char *ask)
{
    auto row = std::make_shared<PriceAndQuotationDtos>();
    row->symbolCode = t(code);
    row->currpairText = t(text);
    row->bidRate = t(bid);
    row->askRate = t(ask);
    return row;
}

DataProvider::PositionRow position(const char *id, const char *code, const char *side, const char *qty,
                                   const char *total = "0")
{
    auto row = std::make_shared<PositionSearchDtos>();
    row->positionId = t(id);
    row->symbolCode = t(code);
    row->side = t(side);
    row->exitPossibleQty = t(qty);
    row->totalProfitLoss = t(total);
    return row;
}

DataProvider::OrderRow order(const char *id, const char *sub)
{
    auto row = std::make_shared<OrderSearchDtos>();
    row->orderId = t(id);
    row->orderSubId = t(sub);
    return row;
}

class DataCacheFixture : public ::testing::Test
{
protected:
    DataCacheFixture()
    {
        setDataProvider(&cache);
        pairs.add("1", "USD/JPY", "1000", "3");
        pairs.add("2", "EUR/USD", "1000", "5");
        pairs.add("3", "EUR/GBP", "1000", "5");
        pairs.add("4", "AUD/USD", "10000", "5");
        pairs.add("5", "GBP/USD", "1000", "5");
        cache.setSoftArrRateListForCalculating({rate("1", "USD/JPY", "110.0", "110.1"), rate("2", "EUR/USD", "1.1", "1.2")});
        cache.setSoftArrOrderListForCalculating({order("10", "11"), order("9", "1"), order("10", "12")});
        cache.setSoftArrPositionListForCalculating(
            {position("P1", "3", "2", "3"), position("P2", "1", "1", "4"), position("P3", "3", "2", "2"), position("P4", "3", "1", "1")});
    }
    ~DataCacheFixture() override { setDataProvider(nullptr); }

    DataProvider cache;
    FakePairLookup pairs;
};

TEST_F(DataCacheFixture, AListTakenBeforeAReplaceStillShowsTheOldRows)
{
    const auto before = cache.getSoftArrRateListForCalculating();
    const auto ui = cache.getSoftArrRateListForUpdatingUI();
    auto updated = std::make_shared<PriceAndQuotationDtos>(*before[0]);
    updated->bidRate = QStringLiteral("111.0");
    auto list = before;
    list[0] = updated;
    cache.setSoftArrRateListForCalculating(list);

    EXPECT_EQ(before[0]->bidRate, t("110.0"));
    EXPECT_EQ(ui[0]->bidRate, t("110.0"));
    EXPECT_EQ(cache.getSoftArrRateListForCalculating()[0]->bidRate, t("111.0"));
    EXPECT_EQ(cache.getSoftArrRateListForUpdatingUI()[0]->bidRate, t("111.0"));

    auto positions = cache.getSoftArrPositionListForUpdatingUI();
    positions.removeFirst();   // a getter's list is the caller's own
    EXPECT_EQ(cache.getSoftArrPositionListForUpdatingUI().size(), 4);
}

// An edit changes a row in place only while nobody else can see it: a
// screen's copy or a snapshot taken before keeps the row it was taken with.
TEST_F(DataCacheFixture, AnEditChangesARowInPlaceOnlyWhileNobodyElseHoldsIt)
{
    auto edit = [&](const char *total) {
        return cache.editPositionListForCalculating([&](DataProvider::PositionList &rows, quint64 generation) {
            writableRow(rows[0]).totalProfitLoss = t(total);
            return generation;
        });
    };
    const quint64 before = cache.positionListGeneration();
    const PositionSearchDtos *alone = cache.getSoftArrPositionListForCalculating()[0].get();
    EXPECT_EQ(edit("10"), before + 1);
    EXPECT_EQ(cache.positionListGeneration(), before + 1);
    EXPECT_EQ(cache.getSoftArrPositionListForCalculating()[0].get(), alone); // nobody held it: in place

    const auto screen = cache.getSoftArrPositionListForUpdatingUI();
    const auto snapshot = cache.getSoftArrPositionListForCalculating();
    edit("20");
    EXPECT_EQ(screen[0]->totalProfitLoss, t("10"));
    EXPECT_EQ(snapshot[0]->totalProfitLoss, t("10"));
    EXPECT_EQ(cache.getSoftArrPositionListForCalculating()[0]->totalProfitLoss, t("20"));
    EXPECT_EQ(cache.getSoftArrPositionListForUpdatingUI()[0]->totalProfitLoss, t("20"));
    EXPECT_NE(cache.getSoftArrPositionListForCalculating()[0].get(), screen[0].get());

    // A plain replace counts as a change too.
    const quint64 edited = cache.positionListGeneration();
    cache.arrPositionListForCalculatingReplaceObjectAtIndex(0, position("P1", "1", "1", "1"));
    EXPECT_EQ(cache.positionListGeneration(), edited + 1);
}

// A row takes the fields of another that differ and keeps the storage of
// those that are the same, whatever field: texts set, unset or other,
// settlement arrays set, unset or other, the lock status and the unit.
TEST(PositionRowFields, ARowTakesTheDifferingFieldsAndKeepsTheSameOnes)
{
    PositionSearchDtos from = *position("P1", "1", "1", "2", "150");
    from.execDateTime = t("2026.12.27.09.00.00");
    from.remainLot = t("2");
    from.settleLimit = QJsonArray{QJsonObject{{QStringLiteral("orderId"), QStringLiteral("7")}}};
    from.settleStop = QJsonArray{};
    from.positionLockStatus = 1;
    from.profitLossUnit = 1000;

    PositionSearchDtos row = from;      // sharing every text and array
    row.totalProfitLoss = t("-30");     // another text
    row.pipProfitLoss = t("12");        // set where from's is unset
    row.remainLot.reset();              // unset where from's is set
    row.settleLimit = QJsonArray{1, 2}; // another array
    row.settleStop.reset();
    row.settleTrail = QJsonArray{3};
    row.positionLockStatus = 2;
    row.profitLossUnit = 100;
    const QChar *id = row.positionId->constData();
    const QChar *time = row.execDateTime->constData();
    ASSERT_NE(positionFields(row), positionFields(from));

    takeDifferingFields(row, from);
    EXPECT_EQ(positionFields(row), positionFields(from));
    EXPECT_EQ(row.positionId->constData(), id);
    EXPECT_EQ(row.execDateTime->constData(), time);
    EXPECT_EQ(row.totalProfitLoss->constData(), from.totalProfitLoss->constData());
}

// A write to a row that a screen holds: the slot's spare is reused once
// nobody else holds it (taking the slot's fields), else the row is copied
// and becomes the spare; a row nobody holds is written in place; the plain
// path copies and keeps no spare. The row the screen holds never changes.
TEST(PositionRowFields, AWriteReusesTheSpareOnceNobodyElseHoldsIt)
{
    DataProvider::PositionRow slot = position("P1", "1", "1", "2", "150");
    DataProvider::PositionRow spare;
    const PositionSearchDtos *alone = slot.get();
    writableRow(slot, spare).totalProfitLoss = t("1");
    EXPECT_EQ(slot.get(), alone); // nobody else held it: in place
    EXPECT_FALSE(spare);

    DataProvider::PositionRow screen = slot;
    writableRow(slot, spare).totalProfitLoss = t("2");
    EXPECT_NE(slot.get(), screen.get()); // held: copied, the held row kept as the spare
    EXPECT_EQ(spare.get(), screen.get());
    EXPECT_EQ(screen->totalProfitLoss, t("1"));

    // The screen still holds the spare: copied again.
    DataProvider::PositionRow second = slot;
    writableRow(slot, spare).totalProfitLoss = t("3");
    EXPECT_NE(slot.get(), screen.get());
    EXPECT_NE(slot.get(), second.get());
    EXPECT_EQ(spare.get(), second.get());

    // The screen lets the older rows go: the spare is reused, with the
    // fields of the row it replaces in the slot.
    screen.reset();
    second.reset();
    const PositionSearchDtos *reused = spare.get();
    auto changed = std::make_shared<PositionSearchDtos>(*slot);
    changed->exitPossibleQty = t("1"); // a field the spare does not hold
    slot = changed;
    const DataProvider::PositionRow third = slot;
    writableRow(slot, spare).totalProfitLoss = t("4");
    EXPECT_EQ(slot.get(), reused);
    EXPECT_EQ(spare.get(), third.get());
    PositionSearchDtos expected = *third;
    expected.totalProfitLoss = t("4");
    EXPECT_EQ(positionFields(*slot), positionFields(expected));
    EXPECT_EQ(third->totalProfitLoss, t("3"));

    // The plain path copies and lets the spare go.
    pushfastpaths::setEnabled(false);
    DataProvider::PositionRow fourth = slot;
    writableRow(slot, spare).totalProfitLoss = t("5");
    pushfastpaths::setEnabled(true);
    EXPECT_NE(slot.get(), fourth.get());
    EXPECT_FALSE(spare);
    EXPECT_EQ(fourth->totalProfitLoss, t("4"));
}

TEST_F(DataCacheFixture, RateDictionaryHandsOutSharedRowsOrCopies)
{
    const auto row = rate("1", "USD/JPY", "110.0", "110.1");
    cache.setRateBySymbolCode("1", row);
    EXPECT_EQ(cache.getRateBySymbolCode("1", false), row);
    const auto copy = cache.getRateBySymbolCode("1", true);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, row);
    EXPECT_EQ(copy->askRate, t("110.1"));
    EXPECT_FALSE(cache.getRateBySymbolCode("99", true));

    cache.setRateBySymbolCode("1", rate("1", "USD/JPY", "112.0", "112.1"));
    EXPECT_EQ(row->bidRate, t("110.0"));
    EXPECT_EQ(cache.rateDic().value("1")->bidRate, t("112.0"));
    cache.withRateDic([](DataProvider::RateDictionary &dic) { dic.remove("1"); });
    EXPECT_FALSE(cache.getRateBySymbolCode("1", false));
}

// A replaced rate list row goes into the dictionary under its code, however
// the dictionary changed in between: keys added and removed, the dictionary
// copied (and that copy kept as it was), edited directly, the list replaced.
TEST_F(DataCacheFixture, RateRowsReplacedBySlotAreTheDictionarysRows)
{
    auto replace = [&](qsizetype slot, const char *bid) {
        return cache.replaceRateForCalculating([slot](const DataProvider::RateList &, quint64) { return slot; },
                                               [bid](const PriceAndQuotationDtos &old) {
                                                   auto row = std::make_shared<PriceAndQuotationDtos>(old);
                                                   row->bidRate = t(bid);
                                                   return row;
                                               });
    };
    auto dictionaryBid = [&](const char *code) {
        const auto row = cache.getRateBySymbolCode(QString::fromUtf8(code), false);
        return row ? row->bidRate : std::nullopt;
    };
    DataProvider::RateDictionary copy; // a copy held while rows are replaced
    const struct Step
    {
        const char *what;
        std::function<void()> between;
    } steps[] = {
        {"nothing", [] {}},
        {"a key added", [&] { cache.setRateBySymbolCode("7", rate("7", "NZD/USD", "0.6", "0.7")); }},
        {"many keys added (the entries move)",
         [&] {
             for (int i = 100; i < 200; ++i)
                 cache.setRateBySymbolCode(QString::number(i), rate("x", "X/Y", "1", "2"));
         }},
        {"a key removed", [&] { cache.setRateBySymbolCode("7", nullptr); }},
        {"the pair's own entry removed", [&] { cache.setRateBySymbolCode("2", nullptr); }},
        {"an edit of the dictionary", [&] { cache.withRateDic([](auto &dic) { dic.clear(); }); }},
        {"the dictionary copied", [&] { copy = cache.rateDic(); }},
        {"the list replaced, codes in other slots",
         [&] {
             cache.setSoftArrRateListForCalculating(
                 {rate("2", "EUR/USD", "1.1", "1.2"), rate("1", "USD/JPY", "110.0", "110.1")});
         }},
    };
    int n = 0;
    for (const Step &step : steps) {
        copy = {};
        SCOPED_TRACE(step.what);
        replace(0, "0.5");
        replace(1, "0.6");
        step.between();
        const DataProvider::RateDictionary before = copy;
        const std::string first = std::to_string(++n) + ".1";
        const std::string second = std::to_string(n) + ".2";
        const auto row0 = replace(0, first.c_str());
        const auto row1 = replace(1, second.c_str());
        ASSERT_TRUE(row0 && row1);
        EXPECT_EQ(cache.getRateBySymbolCode(*row0->symbolCode, false), row0);
        EXPECT_EQ(cache.getRateBySymbolCode(*row1->symbolCode, false), row1);
        EXPECT_EQ(dictionaryBid(row0->symbolCode->toUtf8().constData()), t(first.c_str()));
        // A copy taken before keeps the rows it had.
        EXPECT_TRUE(copy.isSharedWith(before));
        for (const auto &row : {row0, row1})
            EXPECT_NE(copy.value(*row->symbolCode), row);
        replace(0, "0.7");
        EXPECT_EQ(cache.getRateBySymbolCode(*row0->symbolCode, false)->bidRate, t("0.7"));
        EXPECT_EQ(cache.getRateBySymbolCode(*row1->symbolCode, false), row1);
    }
}

TEST_F(DataCacheFixture, OtherDataSetsKeepTheCalculatingAndScreenCopies)
{
    EXPECT_FALSE(cache.getAccountDetailForUpdatingUI());
    AccountMarginInfoDto account;
    account.cashAmount = QStringLiteral("1000");
    cache.setAccountDetailForCalculating(account);
    EXPECT_EQ(cache.getAccountDetailForUpdatingUI()->cashAmount, t("1000"));

    cache.chartOHLCDataForCalculatingAddObject(OHLCData::fromBar(ChartLogDtos(), t("1")));
    EXPECT_EQ(cache.getSoftChartOHLCDataForUpdatingUI().size(), 1);
    cache.chartOHLCDataForCalculatingRemoveAllObjects();
    EXPECT_TRUE(cache.getSoftChartOHLCDataForUpdatingUI().isEmpty());

    EXPECT_TRUE(cache.getSoftArrMarketConditionStoredForCalculating().isEmpty());
    MarketStatus status;
    status.marketStatus = 2;
    cache.setMarketStatus(status);
    EXPECT_EQ(cache.marketStatus()->marketStatus, 2);
}

TEST_F(DataCacheFixture, LookupsFindRowsByCodeTextAndNumber)
{
    EXPECT_EQ(CommonUtils::findRateInformationFromSymbolText("EUR/USD")->symbolCode, t("2"));
    EXPECT_EQ(CommonUtils::findRateInformationFromSymbolCode("1")->currpairText, t("USD/JPY"));
    EXPECT_FALSE(CommonUtils::findRateInformationFromSymbolCode("7"));
    EXPECT_FALSE(CommonUtils::findRateInformationFromSymbolText(""));

    const auto legs = CommonUtils::ordersWithOrderId("10");
    ASSERT_EQ(legs.size(), 2);
    EXPECT_EQ(legs[0]->orderSubId, t("11"));
    EXPECT_EQ(legs[1]->orderSubId, t("12"));
    EXPECT_TRUE(CommonUtils::ordersWithOrderId("1").isEmpty());
    EXPECT_EQ(CommonUtils::positionWithPositionId("P3")->exitPossibleQty, t("2"));
    EXPECT_FALSE(CommonUtils::positionWithPositionId("P9"));

    // With no data cache installed the empty default answers.
    setDataProvider(nullptr);
    EXPECT_FALSE(CommonUtils::findRateInformationFromSymbolCode("1"));
    EXPECT_FALSE(rateRowForSymbol("1"));
}

// The service client's orders read the current rates of the installed cache:
// the very row of the dictionary, nothing for an unknown pair, and nothing
// once the cache is gone.
TEST_F(DataCacheFixture, TheInstalledCacheGivesTheOrdersTheirCurrentRates)
{
    const auto row = rate("1", "USD/JPY", "110.0", "110.1");
    cache.setRateBySymbolCode(QStringLiteral("1"), row);
    EXPECT_EQ(currentRateProvider()->currentRate(QStringLiteral("1")), row);
    EXPECT_FALSE(currentRateProvider()->currentRate(QStringLiteral("2")));
    setDataProvider(nullptr);
    EXPECT_FALSE(currentRateProvider()->currentRate(QStringLiteral("1")));
}

TEST(CommonUtilsMakeRate, PadsOrCutsToTheGivenDecimals)
{
    const struct { OptionalText rate; OptionalText digits; OptionalText expected; } cases[] = {
        {t("110"), t("3"), t("110.000")},
        {t("110.5"), t("3"), t("110.500")},
        {t("110.12345"), t("3"), t("110.123")},
        {t("110.123"), t("3"), t("110.123")},
        {t("110.129"), t("2"), t("110.12")},     // cut, not rounded
        {t("110.5"), std::nullopt, t("110.5")},
        {t("110.55"), t("0"), t("110")},
        {t("110"), t("0"), t("110")},
        {t("110.5"), t("-2"), t("110")},
        {std::nullopt, t("3"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rate.value_or("(none)").toStdString() + " / " + c.digits.value_or("(none)").toStdString());
        EXPECT_EQ(CommonUtils::makeRate(c.rate, c.digits), c.expected);
    }
}

struct LotRows : PerPairLotSource
{
    QList<PerPairLotRow> perPairLotRows() const override
    {
        return {{"1", QStringLiteral("3")}, {"2", std::nullopt}, {"1", QStringLiteral("9")}};
    }
};

TEST(CommonUtilsLots, LotTextOfTheFirstRowOfThePair)
{
    EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode("1"), QString());
    LotRows rows;
    setPerPairLotSource(&rows);
    EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode("1"), QStringLiteral("3"));
    EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode("2"), QString());
    EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode("5"), QString());
    setPerPairLotSource(nullptr);
}

TEST_F(DataCacheFixture, ProfitLossInYenConvertsGainsAtBidAndLossesAtAsk)
{
    const struct { int side; const char *pair; double from, to, lots; qint64 expected; } cases[] = {
        {1, "USD/JPY", 110.2, 110.5, 1, 300},
        {2, "USD/JPY", 110.2, 110.5, 1, -300},
        {2, "USD/JPY", 110.5, 110.2, 1, 300},
        {3, "USD/JPY", 110.2, 110.5, 1, 0},
        {1, "EUR/USD", 1.1, 1.2, 1, 11000},        // gain at the USD/JPY bid 110.0
        {1, "EUR/USD", 1.2, 1.1, 1, -11010},       // loss at its ask 110.1
        {2, "EUR/USD", 1.2, 1.1, 1, 11000},
        {2, "EUR/USD", 1.1, 1.2, 1, -11010},
        {1, "EUR/GBP", 1.1, 1.2, 1, 0},            // no GBP/JPY
        {1, "USD", 1.1, 1.2, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pair) + " side " + std::to_string(c.side));
        EXPECT_EQ(profitLossInYen(c.side, c.pair, c.from, c.to, c.lots), c.expected);
    }
    // For a sell an unchanged price converts at the bid (a zero result either way).
    EXPECT_EQ(profitLossInYen(2, "EUR/USD", 1.1, 1.1, 1), 0);
    // An empty ask in the conversion row makes every USD-quoted result 0.
    cache.setSoftArrRateListForCalculating({rate("1", "USD/JPY", "110.0", "")});
    EXPECT_EQ(profitLossInYen(1, "EUR/USD", 1.1, 1.2, 1), 0);
    EXPECT_EQ(yenAmountOfPriceMove("EUR/USD", 10, 1), 0);
    EXPECT_EQ(profitLossInYen(1, "USD/JPY", 110.2, 110.5, 1), 300);
}

TEST_F(DataCacheFixture, YenAmountsOfPipsAndProportionalProfitLoss)
{
    // One formula for every quote: pips / 10^digits x lots x lot amount (x the
    // conversion bid when not yen-quoted).
    pairs.add("6", "CHF/JPY", "10000", "3");
    EXPECT_EQ(yenAmountOfPriceMove("CHF/JPY", 23, 2), 460);
    EXPECT_EQ(yenAmountOfPriceMove("USD/JPY", 23, 2), 46); // lot amount 1,000
    EXPECT_EQ(yenAmountOfPriceMove("EUR/USD", 10, 1), 11);
    EXPECT_EQ(yenAmountOfPriceMove("EUR/GBP", 10, 1), 0);
    EXPECT_EQ(yenAmountOfPriceMove("JPY", 10, 1), 0);

    EXPECT_EQ(proportionalProfitLoss(*position("X", "1", "1", "3", "-1000"), 1), -333);
    EXPECT_EQ(proportionalProfitLoss(*position("X", "1", "1", "0", "-1000"), 1), 0);
    EXPECT_EQ(proportionalProfitLoss(*position("X", "1", "1", "3", "9000000000"), 3), 9000000000LL);
}

TEST(PipConversions, PipsBetweenPricesAndBack)
{
    EXPECT_EQ(pipsBetweenPrices(3, 1, false, 110.123, 110.1), 23);
    EXPECT_EQ(pipsBetweenPrices(3, 1, true, 110.123, 110.1), -23);
    EXPECT_EQ(pipsBetweenPrices(3, 2, true, 110.123, 110.1), 23);
    EXPECT_EQ(pipsBetweenPrices(3, 2, false, 110.123, 110.1), -23);
    EXPECT_EQ(pipsBetweenPrices(1, 1, false, 0.25, 0.0), 3);     // halves away from zero
    EXPECT_EQ(pipsBetweenPrices(1, 1, false, -0.25, 0.0), -3);
    EXPECT_DOUBLE_EQ(priceOffsetByPips(23, 3, 1, false, 110.1), 110.123);
    EXPECT_DOUBLE_EQ(priceOffsetByPips(23, 3, 1, true, 110.1), 110.077);
    EXPECT_DOUBLE_EQ(priceOffsetByPips(23, 3, 2, true, 110.1), 110.123);
    EXPECT_DOUBLE_EQ(priceOffsetByPips(23, 3, 2, false, 110.1), 110.077);
}

TEST_F(DataCacheFixture, PriceForAYenAmountIsCutToThePairsDecimals)
{
    pairs.add("1", "USD/JPY", "10000", "3");
    EXPECT_DOUBLE_EQ(priceForYenAmount(1, "USD/JPY", 1000, 110.0, 1), 109.9);
    EXPECT_DOUBLE_EQ(priceForYenAmount(2, "USD/JPY", 1000, 110.0, 1), 110.1);
    EXPECT_EQ(profitLossInYen(1, "USD/JPY", 109.9, 110.0, 1), 1000);
    EXPECT_DOUBLE_EQ(priceForYenAmount(1, "USD/JPY", 1234, 110.0, 1), 109.876);   // 109.8766 cut
    EXPECT_EQ(priceForYenAmount(3, "USD/JPY", 1000, 110.0, 1), 0.0);
    EXPECT_EQ(priceForYenAmount(1, "USD/JPY", 1000, 110.0, 0), 0.0);              // no lots: no price
    EXPECT_EQ(priceForYenAmount(1, "EUR/GBP", 1000, 1.1, 1), 0.0);
    // EUR/USD: 1100 yen over 1000 units at a USD/JPY bid of 110 is 0.01.
    EXPECT_DOUBLE_EQ(priceForYenAmount(2, "EUR/USD", 1100, 1.1, 1), 1.11);
}

TEST_F(DataCacheFixture, ExecutionTallyTellsWhichExecutionsOpenPositions)
{
    struct Detail { OptionalText buySellType, execQty; };
    PushOrderPositionData tally("3");
    EXPECT_EQ(tally.totalSellLotPosition(), QStringLiteral("5"));
    EXPECT_EQ(tally.totalBuyLotPosition(), QStringLiteral("1"));
    tally.addObject(Detail{t("1"), t("4")});
    EXPECT_FALSE(tally.checkPushOrderIsOpen(Detail{t("1"), t("4")}));
    tally.addObject(Detail{t("1"), t("2")});
    EXPECT_TRUE(tally.checkPushOrderIsOpen(Detail{t("1"), t("2")}));
    tally.addObject(Detail{t("3"), t("7")});
    EXPECT_EQ(tally.totalBuyLotPushOrder(), 6);
    EXPECT_EQ(tally.totalSellLotPushOrder(), 0);
    EXPECT_FALSE(tally.checkPushOrderIsOpen(Detail{t("3"), t("7")}));

    PushOrderPositionData none("8");
    EXPECT_EQ(none.totalSellLotPosition(), QStringLiteral(""));
    none.addObject(Detail{t("2"), t("1")});
    EXPECT_TRUE(none.checkPushOrderIsOpen(Detail{t("2"), t("1")}));
    // A position arriving later is seen by the next read.
    cache.setSoftArrPositionListForCalculating({position("P9", "8", "1", "5000000000")});
    EXPECT_EQ(none.totalBuyLotPosition(), QStringLiteral("5000000000"));
    EXPECT_FALSE(none.checkPushOrderIsOpen(Detail{t("2"), t("1")}));
}

} // namespace
