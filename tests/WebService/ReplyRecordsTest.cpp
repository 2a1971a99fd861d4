// Reply records read from canned replies: missing keys and nulls stay
// absent, numbers arrive as text, lists default to empty.
#include <gtest/gtest.h>
#include "support/FakePairLookup.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/HeadLineDtos.h"
#include "WebService/dto/InformationDtos.h"
#include "WebService/dto/JsonFields.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/TickDtos.h"
#include "WebService/dto/UserInfoDto.h"
#include <algorithm>

namespace {

const OptionalText none;
// The result is present even for "", so t("") and none are different expectations: a field that
// was sent empty and a field with no value.
OptionalText t(const char *s) { return QString::fromUtf8(s); }

TEST(JsonFields, ValuesBecomeTextsAndNullOrMissingStayAbsent)
{
    // The numbers are picked for how they print: 1.23e-6 must come out as plain decimals,
    // 0.00000123, and 5000000000 doesn't fit in 32 bits, so a detour through int would spoil it.
    // Booleans become 1 and 0, while an array or an object has no text form and counts as absent.
    const QJsonObject o = jsonObject(R"({"s":"abc","e":"","i":110,"neg":-1200,"d":110.5,"small":0.0001,"tiny":1.23e-6,
        "big":5000000000,"t":true,"f":false,"n":null,"a":[1],"o":{"x":1}})");
    const struct { const char *key; OptionalText expected; } cases[] = {
        {"s", t("abc")}, {"e", t("")}, {"i", t("110")}, {"neg", t("-1200")}, {"d", t("110.5")},
        {"small", t("0.0001")}, {"tiny", t("0.00000123")}, {"big", t("5000000000")}, {"t", t("1")}, {"f", t("0")},
        {"n", none}, {"missing", none}, {"a", none}, {"o", none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(JsonFields::text(o, QString::fromUtf8(c.key)), c.expected);
    }
    EXPECT_EQ(JsonFields::text(o, QStringLiteral("e"))->isEmpty(), true);
}

TEST(SessionRecords, LoginReplyTopLevelValuesReplaceTheInnerOnes)
{
    // The date and the deadline flag stand at both levels with different values, so the checks
    // show which one was read: 2020 and 1 from the top level, 1999 and 9 from inside userInfoDto.
    const QJsonObject reply = jsonObject(R"({"result":"OK","serverDateTime":"2020.12.01.10.15.30",
        "agreementDto":{"deadlineFlag":"1","documentUrl":"u"},
        "userInfoDto":{"sessionId":"S1","loginId":"L","serverSavedSettingFlg":1,"customerName":null,
                       "serverDateTime":"1999.01.01","agreementDto":{"deadlineFlag":"9"}}})");
    const UserInfoDto user = UserInfoDto::fromLoginReply(reply);
    EXPECT_EQ(user.sessionId, t("S1"));
    EXPECT_EQ(user.loginId, t("L"));
    EXPECT_EQ(user.serverSavedSettingFlg, t("1"));
    EXPECT_EQ(user.customerName, none);
    EXPECT_EQ(user.inhouseUserId, none);
    EXPECT_EQ(user.serverDateTime, t("2020.12.01.10.15.30"));
    ASSERT_TRUE(user.agreementDto);
    EXPECT_EQ(user.agreementDto->deadlineFlag, t("1"));
    EXPECT_EQ(user.agreementDto->documentUrl, t("u"));
    EXPECT_EQ(user.deltaClientServerTime, 0.0);

    // Without a top-level agreement the record still exists, with no values.
    const UserInfoDto bare = UserInfoDto::fromLoginReply(jsonObject(R"({"result":"OK"})"));
    ASSERT_TRUE(bare.agreementDto);
    EXPECT_EQ(bare.agreementDto->deadlineFlag, none);
    EXPECT_EQ(bare.sessionId, none);
}

TEST(SessionRecords, PairRecordsSortBySequenceWithMissingSequenceFirst)
{
    // The rows come in the order 3, 1, none, 2, with one sequence sent as text and one row without
    // any. The missing sequence reads as 0, which puts that row ahead of sequence 1 after sorting.
    const QJsonObject reply = jsonObject(R"({"marketConditionDtos":[
        {"symbolCode":"3","symbolSequence":3,"decimalEffectiveDigit":3,"lotAmount":"10000"},
        {"symbolCode":"1","symbolSequence":"1"},
        {"symbolCode":"0"},
        {"symbolCode":"2","symbolSequence":2,"marginRate":0.04}]})");
    auto pairs = JsonFields::records<MarketConditionDtos>(reply, QStringLiteral("marketConditionDtos"));
    ASSERT_EQ(pairs.size(), 4);
    // Before the sort the list still has the order of the reply, so these indexes refer to the
    // JSON above: index 2 is the row without a sequence.
    EXPECT_EQ(pairs[0].decimalEffectiveDigit, t("3"));
    EXPECT_EQ(pairs[3].marginRate, t("0.04"));
    EXPECT_EQ(pairs[2].symbolSequence, 0);
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto &a, const auto &b) { return a.compare(b) < 0; });
    QStringList order;
    for (const auto &p : pairs)
        order << *p.symbolCode;
    EXPECT_EQ(order, QStringList({"0", "1", "2", "3"}));
    // The two ends of the int range rule out a compare that subtracts: min minus max overflows,
    // and where it wraps it gives 1, which would put the low row after the high one.
    MarketConditionDtos low, high;
    low.symbolSequence = std::numeric_limits<int>::min();
    high.symbolSequence = std::numeric_limits<int>::max();
    EXPECT_LT(low.compare(high), 0);
    EXPECT_GT(high.compare(low), 0);
}

// Stands for a row type that adds members of its own to the service row, to show that the base
// part can be assigned and copied out separately.
struct PriceRowModel : PriceAndQuotationDtos
{
    QString flash = QStringLiteral("display only");
};

TEST(SessionRecords, PriceRowReadsServiceFieldsAndCopiesAsAPlainRow)
{
    // The rates keep the digits they were sent with, since no pair's decimals are applied here:
    // the number 110.5 stays 110.5, not 110.500.
    const auto row = PriceAndQuotationDtos::fromJson(jsonObject(
        R"({"symbolCode":"1","seq":12345,"bidRate":110.5,"askRate":"110.503","changeRatio":null,
            "strUnit":"ignored","lot":7})"));
    EXPECT_EQ(row.seq, t("12345"));
    EXPECT_EQ(row.bidRate, t("110.5"));
    EXPECT_EQ(row.askRate, t("110.503"));
    EXPECT_EQ(row.changeRatio, none);
    EXPECT_EQ(row.strUnit, none);   // display fields are the client's own
    EXPECT_EQ(row.lot, 0);

    PriceRowModel model;
    // The cast picks the base class assignment, which replaces the service part and leaves flash
    // alone. A plain assignment from row wouldn't compile, as a base object doesn't convert to the
    // derived type.
    static_cast<PriceAndQuotationDtos &>(model) = row;
    model.lot = 3;
    model.currpairText = QStringLiteral("USD/JPY");
    // Copying into the base type slices: values set through the model, such as the lot of 3, come
    // along, and flash stays behind.
    const PriceAndQuotationDtos plain = model;
    EXPECT_EQ(plain.lot, 3);
    EXPECT_EQ(plain.currpairText, t("USD/JPY"));
    EXPECT_EQ(plain.seq, t("12345"));

    // The status is held as an int, so the text 3 is converted, and a reply without the key gives
    // 0 rather than an absent value.
    const auto status = MarketStatus::fromJson(jsonObject(R"({"marketStatus":"3","marketStatusChangeDateTime":"2020.12.01.06.00.00"})"));
    EXPECT_EQ(status.marketStatus, 3);
    EXPECT_EQ(MarketStatus::fromJson(QJsonObject()).marketStatus, 0);
}

TEST(AccountMargin, PositionProfitLossIncludesTheSwap)
{
    // The stored profit or loss is the sum of both amounts: -1200 + 300 = -900. A part that is
    // missing or isn't a number counts as 0, so the sum is present even for an empty reply, while
    // the swap field itself stays absent. Fractions are dropped, 12.9 giving 12, and 4000000000
    // twice needs more than 32 bits.
    const struct { const char *json; const char *profitLoss; OptionalText swap; } cases[] = {
        {R"({"positionProfitLoss":"-1200","openSwapProfitLoss":"300"})", "-900", t("300")},
        {R"({"openSwapProfitLoss":50})", "50", t("50")},
        {R"({"positionProfitLoss":12.9,"openSwapProfitLoss":"0"})", "12", t("0")},
        {R"({})", "0", none},
        {R"({"positionProfitLoss":"4000000000","openSwapProfitLoss":"4000000000"})", "8000000000", t("4000000000")},
        {R"({"positionProfitLoss":"abc","openSwapProfitLoss":null})", "0", none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto account = AccountMarginInfoDto::fromJson(jsonObject(c.json));
        EXPECT_EQ(account.positionProfitLoss, t(c.profitLoss));
        EXPECT_EQ(account.openSwapProfitLoss, c.swap);
        EXPECT_EQ(account.positionProfitLossWithoutLockPosition, none);
    }
    // Adding these two as in the cases above would give 2, so the expected -5 shows that the sum
    // applies only to the plain pair of amounts.
    const auto full = AccountMarginInfoDto::fromJson(jsonObject(
        R"({"onOrderRequirdMargin":"10","positionProfitLossWithoutLockPosition":"-5","openSwapProfitLossWithoutLockPosition":"7"})"));
    EXPECT_EQ(full.onOrderRequirdMargin, t("10"));
    EXPECT_EQ(full.positionProfitLossWithoutLockPosition, t("-5")); // not combined
}

// The test framework builds a new fixture for each test, so the pairs are registered before a row
// is read. The rows get only their JSON, not this object, so a test that expects prices rewritten
// to a pair's decimals has to use this fixture.
class OrderAndPositionRows : public ::testing::Test
{
protected:
    // Pair 1 has three decimals. Pair 9 is known but has an empty digit count, which is a
    // different case from a code that was never added, such as 2.
    OrderAndPositionRows() { pairs.add("1", "USD/JPY", "10000", "3"); pairs.add("9", "EUR/USD", "10000", ""); }
    FakePairLookup pairs;
};

TEST_F(OrderAndPositionRows, OrderPricesFollowThePairsDecimals)
{
    // Only adjPrice and activatePrice are padded: with three decimals 0.1 becomes 0.100, while
    // orderPrice keeps 110.5 in the same row. An empty price stays empty instead of turning into
    // 0.000, and without a usable digit count the received text is kept.
    const struct { const char *json; OptionalText adj; OptionalText activate; OptionalText orderPrice; } cases[] = {
        {R"({"symbolCode":"1","adjPrice":"0.1","activatePrice":110.5,"orderPrice":"110.5"})", t("0.100"), t("110.500"), t("110.5")},
        {R"({"symbolCode":"1","adjPrice":"","activatePrice":null})", t(""), none, none},
        {R"({"symbolCode":"1"})", none, none, none},
        {R"({"symbolCode":"2","adjPrice":"0.1","activatePrice":"110.5"})", t("0.1"), t("110.5"), none},   // unknown pair
        {R"({"symbolCode":"9","adjPrice":"0.1"})", t("0.1"), none, none},                               // digits unknown
        {R"({"adjPrice":"0.1"})", t("0.1"), none, none},                                                // no pair code
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto row = OrderSearchDtos::fromJson(jsonObject(c.json));
        EXPECT_EQ(row.adjPrice, c.adj);
        EXPECT_EQ(row.activatePrice, c.activate);
        EXPECT_EQ(row.orderPrice, c.orderPrice);
    }
}

TEST_F(OrderAndPositionRows, OrderRowReadsRenamedAndLateKeys)
{
    // Two fields are filled from keys with other names: activateSymbolCode gives triggerSymbolCode
    // and activateTargetRate gives triggerMonitorRate. The reply also holds a triggerSymbolCode
    // key, whose value must not win.
    const auto row = OrderSearchDtos::fromJson(jsonObject(R"({"orderId":"100","orderSubId":11,"orderAmount":"5",
        "reservedTime":"r","activateDateTime":"2020.01.01","activateSymbolCode":"3","activateTargetRate":2,
        "startTime":"ignored","triggerSymbolCode":"ignored","acceptSpread":1.5,"repeatInterval":null})"));
    EXPECT_EQ(row.orderSubId, t("11"));
    EXPECT_EQ(row.orderAmount, t("5"));
    EXPECT_EQ(row.reservedTime, t("r"));
    EXPECT_EQ(row.activateDateTime, t("2020.01.01"));
    EXPECT_EQ(row.triggerSymbolCode, t("3"));
    EXPECT_EQ(row.triggerMonitorRate, t("2"));
    EXPECT_EQ(row.acceptSpread, t("1.5"));
    EXPECT_EQ(row.startTime, none);
    // The repeat fields are an exception: null or missing gives an empty text here, whereas a
    // missing execPrice stays absent. Code that tests these fields for a value will find one
    // either way.
    EXPECT_EQ(row.repeatInterval, t(""));
    EXPECT_EQ(row.repeatEndDate, t(""));
    EXPECT_EQ(row.execPrice, none);

    // The two trigger fields follow the same rule, so even an empty reply leaves them present and
    // empty.
    const auto bare = OrderSearchDtos::fromJson(QJsonObject());
    EXPECT_EQ(bare.triggerSymbolCode, t(""));
    EXPECT_EQ(bare.triggerMonitorRate, t(""));
}

TEST_F(OrderAndPositionRows, OrderRowsCompareByIdThenLegAsTexts)
{
    auto row = [](const char *id, const char *sub) {
        OrderSearchDtos r;
        r.orderId = QString::fromUtf8(id);
        r.orderSubId = QString::fromUtf8(sub);
        return r;
    };
    // Ids and legs are ordered character by character, so 10 comes before 9 and leg 10 before leg
    // 2. Comparing them as numbers would reverse each of these results except the equal one.
    EXPECT_LT(row("10", "1").compare(row("9", "1")), 0);
    EXPECT_LT(row("5", "10").compare(row("5", "2")), 0);
    EXPECT_EQ(row("5", "2").compare(row("5", "2")), 0);
    EXPECT_GT(row("5", "2").compare(row("5", "11")), 0);
}

TEST_F(OrderAndPositionRows, PositionRowReadsListsAndRewritesPrices)
{
    // The exit lists arrive under plural keys, settleLimits and settleStops, and land in singular
    // fields. The execution price is padded to the three decimals of pair 1. The reply also offers
    // yenConvertRate and profitLossUnit, which aren't taken from it and keep their defaults.
    const auto row = PositionSearchDtos::fromJson(jsonObject(R"({"symbolCode":"1","side":"1","execPrice":"110.1",
        "evaluationPrice":"","positionQty":3,"exitPossibleQty":"3","settleLimits":[{"a":1}],"settleStops":"x",
        "settleTrail":[1],"yenConvertRate":"99","profitLossUnit":5})"));
    EXPECT_EQ(row.execPrice, t("110.100"));
    EXPECT_EQ(row.evaluationPrice, t(""));
    EXPECT_EQ(row.positionQty, t("3"));
    EXPECT_EQ(row.positionLockStatus, 0);
    ASSERT_TRUE(row.settleLimit);
    EXPECT_EQ(row.settleLimit->size(), 1);
    EXPECT_FALSE(row.settleStop);   // not a list
    EXPECT_FALSE(row.settleTrail);  // only the plural key is read
    EXPECT_EQ(row.yenConvertRate, none);
    EXPECT_EQ(row.profitLossUnit, 0.0);
    EXPECT_EQ(PositionSearchDtos::fromJson(jsonObject(R"({"positionLockStatus":"1"})")).positionLockStatus, 1);

    auto position = [](const char *code, const char *side) {
        PositionSearchDtos p;
        p.symbolCode = QString::fromUtf8(code);
        p.side = QString::fromUtf8(side);
        return p;
    };
    // The pair code is compared first, as text, so 10 precedes 2 even though its side is the
    // larger one. The side decides only between rows of the same pair.
    EXPECT_LT(position("10", "2").compare(position("2", "1")), 0);
    EXPECT_LT(position("2", "1").compare(position("2", "2")), 0);

    // The number 8 becomes a text and the null entry is dropped, which leaves two ids of three
    // elements.
    const auto condition = PositionSearchConditionDto::fromJson(jsonObject(R"({"positionIds":["7",8,null],"side":""})"));
    ASSERT_TRUE(condition.positionIds);
    EXPECT_EQ(*condition.positionIds, QStringList({"7", "8"}));
    EXPECT_EQ(condition.side, t(""));
    EXPECT_EQ(condition.symbolCode, none);
    // With no key there is no list at all, which stays distinct from a list that is present but
    // empty.
    EXPECT_FALSE(PositionSearchConditionDto::fromJson(QJsonObject()).positionIds);
}

TEST(PositionSummary, RowsInReplyOrderAndSoundDefaultsForBadLists)
{
    // The list has three elements and the middle one is no object. It is skipped without leaving a
    // gap, so the row for pair 1 ends up at index 1. The count and the list are read from
    // otcPositionSummary keys into fields with shorter names.
    const auto summary = PositionSummaryDto::fromJson(jsonObject(R"({"otcPositionSummaryDtosCnt":"2",
        "otcPositionSummaryDtos":[{"symbolCode":"2","buyExecPriceWithoutLock":"9","buyExitPossibleQty":4},
                                  "not a row",{"symbolCode":"1","totalUnfixedYenProfitWithoutLockPosition":-3}],
        "otcTotalProfitLoss":-10})"));
    EXPECT_EQ(summary.otcPositionDtosCnt, t("2"));
    EXPECT_EQ(summary.otcTotalProfitLoss, t("-10"));
    EXPECT_EQ(summary.losscutOTCFlg, none);
    ASSERT_EQ(summary.otcPositionDtos.size(), 2);
    EXPECT_EQ(summary.otcPositionDtos[0].symbolCode, t("2"));
    EXPECT_EQ(summary.otcPositionDtos[0].buyExitPossibleQty, t("4"));
    // The reply sends 9 for this field, yet it starts at 0, and as a text rather than absent.
    EXPECT_EQ(summary.otcPositionDtos[0].buyExecPriceWithoutLock, t("0"));  // never from the service
    EXPECT_EQ(summary.otcPositionDtos[0].sellPipProfitLossWithoutLock, t("0"));
    EXPECT_EQ(summary.otcPositionDtos[1].totalUnfixedYenProfitWithoutLockPosition, t("-3"));

    EXPECT_TRUE(PositionSummaryDto::fromJson(QJsonObject()).otcPositionDtos.isEmpty());
    // An object where the list should be gives an empty list, the same as a missing key.
    EXPECT_TRUE(PositionSummaryDto::fromJson(jsonObject(R"({"otcPositionSummaryDtos":{"a":1}})")).otcPositionDtos.isEmpty());

    // A copied summary must be independent: changing a row in it may not show through in the one
    // it came from, which still has 4.
    PositionSummaryDto copy = summary;
    copy.otcPositionDtos[0].buyExitPossibleQty = QStringLiteral("99");
    EXPECT_EQ(summary.otcPositionDtos[0].buyExitPossibleQty, t("4"));
}

TEST(ChartRecords, BarAndTickSeriesReadEveryElementReceived)
{
    // The count says 5 but three elements arrive, and the elements decide: three bars, one of them
    // from an empty object. The count is only kept as a text. The flag is read from fixedFlg, so
    // the second bar, which spells it fixedFlag, has none.
    const auto series = ChartDtos::fromJson(jsonObject(R"({"chartLogDtosCnt":"5","symbolCode":"1","chartType":7,
        "chartLogDtos":[{"logTime":"2020.12.01","fixedFlg":"1","bidClosePrice":110.5},{"fixedFlag":"1"},{}]})"));
    EXPECT_EQ(series.chartLogDtosCnt, t("5"));
    ASSERT_EQ(series.chartLogDtos.size(), 3);
    EXPECT_EQ(series.chartType, t("7"));
    EXPECT_EQ(series.chartLogDtos[0].fixedFlag, t("1"));
    EXPECT_EQ(series.chartLogDtos[0].bidClosePrice, t("110.5"));
    EXPECT_EQ(series.chartLogDtos[1].fixedFlag, none);
    EXPECT_TRUE(ChartDtos::fromJson(jsonObject(R"({"chartLogDtosCnt":"3","chartLogDtos":null})")).chartLogDtos.isEmpty());

    // The bars in this reply don't carry a pair code, so the one of the series is passed in beside
    // the bar.
    const OHLCData bar = OHLCData::fromBar(series.chartLogDtos[0], series.symbolCode);
    EXPECT_EQ(bar.symbolCode, t("1"));
    EXPECT_EQ(bar.logTime, t("2020.12.01"));

    // The rates and the pair code next to the list go into rateDto. They don't fill gaps in the
    // ticks: the single tick has no bidRate and stays without one, although the top level has
    // 110.1.
    const auto ticks = TickDtos::fromJson(jsonObject(R"({"tickLogDtosCnt":1,"bidRate":"110.1","askRate":"110.2",
        "symbolCode":"1","tickLogDtos":[{"seq":"9","calcTime":"2020.12.01.10.00.00.123","askRate":"110.2"}]})"));
    ASSERT_EQ(ticks.tickLogDtos.size(), 1);
    EXPECT_EQ(ticks.tickLogDtos[0].seq, t("9"));
    EXPECT_EQ(ticks.tickLogDtos[0].bidRate, none);
    EXPECT_EQ(ticks.rateDto.bidRate, t("110.1"));
    EXPECT_EQ(ticks.rateDto.askRate, t("110.2"));
    EXPECT_EQ(ticks.rateDto.symbolCode, t("1"));
    EXPECT_TRUE(TickDtos::fromJson(QJsonObject()).tickLogDtos.isEmpty());
}

TEST(DealingRecords, RenamedKeysAndEmptyInitialiser)
{
    // The fields newsExecDate and newsExecRate are read from newExecDate and newExecRate. A key
    // spelt like the field is passed over, as the value "ignored" shows.
    const auto row = ContractSearchDtos::fromJson(jsonObject(
        R"({"execId":"E","newExecDate":"2020.12.01","newExecRate":110.5,"newsExecDate":"ignored","rate":110})"));
    EXPECT_EQ(row.newsExecDate, t("2020.12.01"));
    EXPECT_EQ(row.newsExecRate, t("110.5"));
    EXPECT_EQ(row.rate, t("110"));
    EXPECT_EQ(row.commission, none);
    // A row from init has empty texts where a row read from JSON has absent ones, so commission is
    // "" here and has no value above.
    const auto empty = ContractSearchDtos::init();
    EXPECT_EQ(empty.commission, t(""));
    EXPECT_EQ(empty.channelName, t(""));
    EXPECT_EQ(empty.execId, t(""));

    const auto total = DealingTotal::fromJson(jsonObject(R"({"totalExecQty":3,"totalProfitLoss":"-5"})"));
    EXPECT_EQ(total.totalExecQty, t("3"));
    EXPECT_EQ(total.totalProfitLoss, t("-5"));
    EXPECT_EQ(total.totalSettleProfitLoss, none);
}

TEST(MoneyAndInformationRecords, RowsTotalsAndNoticeDetail)
{
    // The totals stand beside the rows in one reply, so the same object is read twice, once for
    // the list and once for the totals.
    const QJsonObject reply = jsonObject(R"({"cashFlowHistoryDtosCnt":2,"totalFoundAmount":100,"totalNetAmount":"-5",
        "cashFlowHistoryDtos":[{"cashFlowId":"A","cashFlowStatus":4},{"cashFlowId":"B","depositAmount":null}]})");
    const auto rows = JsonFields::records<CashFlowHistoryDtos>(reply, QStringLiteral("cashFlowHistoryDtos"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].cashFlowId, t("A"));
    EXPECT_EQ(rows[0].cashFlowStatus, t("4"));
    EXPECT_EQ(rows[1].depositAmount, none);
    const auto total = TransferTotal::fromJson(reply);
    EXPECT_EQ(total.totalFoundAmount, t("100"));
    EXPECT_EQ(total.totalDepositAmount, none);

    const auto bond = BondTransferDto::fromJson(jsonObject(R"({"instantlyUpperLimitAmount":5000000000,"validRatio":"150.5"})"));
    EXPECT_EQ(bond.instantlyUpperLimitAmount, t("5000000000"));
    EXPECT_EQ(bond.validRatio, t("150.5"));

    const auto notice = InformationDtos::fromJson(jsonObject(R"({"informationId":1,"headLine":"お知らせ ①","channel":12})"));
    EXPECT_EQ(notice.headLine, QStringLiteral("お知らせ ①"));
    EXPECT_EQ(notice.informationId, t("1"));
    // The operation number and the content come from the top level of the reply, and only the
    // notice itself is nested. If the nested value isn't an object, the notice is absent instead
    // of being a record without values.
    const auto detail = InformationDetail::fromReply(jsonObject(R"({"result":"OK","operationNumber":"77",
        "informationContent":"本文","informationDto":{"informationId":"1","headLine":"H"}})"));
    EXPECT_EQ(detail.operationNumber, t("77"));
    EXPECT_EQ(detail.informationContent, QStringLiteral("本文"));
    ASSERT_TRUE(detail.informationDto);
    EXPECT_EQ(detail.informationDto->headLine, t("H"));
    EXPECT_FALSE(InformationDetail::fromReply(jsonObject(R"({"informationDto":"x"})")).informationDto);

    // The flag is sent as a boolean and becomes 1, so it has to be compared as a text.
    const auto head = HeadLineDtos::fromJson(jsonObject(R"({"vendorId":3,"newsId":"N","detailExistFlg":true})"));
    EXPECT_EQ(head.vendorId, t("3"));
    EXPECT_EQ(head.detailExistFlg, t("1"));
    const auto swap = SecurListSearchResultDtos::fromJson(jsonObject(R"({"symbolCode":"1","swapSell":-12.5,"swapBuy":10})"));
    EXPECT_EQ(swap.swapSell, t("-12.5"));
    EXPECT_EQ(swap.swapBuy, t("10"));
    EXPECT_EQ(swap.liquidationPrice, none);
}

} // namespace
