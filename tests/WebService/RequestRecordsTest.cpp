// Request records: the keys each leg or block sends, unset fields as "", and
// the settings records that the service stores and sends back.
#include <gtest/gtest.h>
#include "support/FakePairLookup.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/DateTimeData.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/MailSettingDto.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "WebService/dto/ServerSavedSettingDto.h"
#include "WebService/dto/TableResultConditionDto.h"

namespace {

// Sorts the keys so that a check against sorted() compares whole key sets: a missing key fails it,
// and so does an extra one, whatever order they were written in.
QStringList sortedKeys(const QJsonObject &o)
{
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

// Takes its list by value, so a braced list of expected keys can be written in any readable order
// at the call and sorted here.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// The arguments are positional and all texts, so a swap would still compile. Most carry a text of
// their own ("sl", "adj", "ps") that shows up in the wrong field if the order slips; the repeated
// "1" and "2" can't show that among themselves.
InputMultiOrderDto sampleLeg()
{
    return InputMultiOrderDto::initWithData("11", "1", "2", "2", "sl", "as", "1", "1", "3", "d", "t",
                                            "110.5", "tp", "1", "adj", "ap", "adt", "ps", "ri", "re");
}

TEST(OrderRequestRecords, LegsCarryTheirKeysWithTheRecordsValues)
{
    const InputMultiOrderDto leg = sampleLeg();
    // Read from the record itself because activateDateTime is in neither key list below: no
    // request would show that it was filled.
    EXPECT_EQ(leg.straddle, QStringLiteral("1"));
    EXPECT_EQ(leg.adjPrice, QStringLiteral("adj"));
    EXPECT_EQ(leg.activateDateTime, QStringLiteral("adt"));
    EXPECT_EQ(leg.pipSpread, QStringLiteral("ps"));

    // The new-order leg has 18 keys. pipSpread and activateDateTime hold values in the record but
    // stay out.
    const QJsonObject newLeg = leg.toNewOrderLegJson();
    EXPECT_EQ(sortedKeys(newLeg), sorted({"orderSubId", "symbolCode", "orderQty", "orderType", "slippagePrice", "side",
                                          "openClose", "orderExpireType", "orderExpireDate", "orderExpireTime", "price",
                                          "triggerPrice", "adjPrice", "activatePrice", "straddle", "acceptSpread",
                                          "repeatInterval", "repeatEndDate"}));
    EXPECT_EQ(newLeg.value("price").toString(), "110.5");
    EXPECT_EQ(newLeg.value("acceptSpread").toString(), "as");
    EXPECT_EQ(newLeg.value("orderExpireType").toString(), "3");

    // The same record gives a shorter block here: slippagePrice, acceptSpread, activatePrice,
    // repeatInterval and repeatEndDate drop out and pipSpread comes in, so 18 - 5 + 1 = 14 keys.
    const QJsonObject follow = leg.toFollowOnLegJson();
    EXPECT_EQ(sortedKeys(follow), sorted({"orderSubId", "symbolCode", "orderQty", "orderType", "side", "openClose",
                                          "orderExpireType", "orderExpireDate", "orderExpireTime", "price",
                                          "triggerPrice", "straddle", "adjPrice", "pipSpread"}));
    EXPECT_EQ(follow.value("pipSpread").toString(), "ps");

    // An unused leg goes out with every key as "".
    const QJsonObject unused = InputMultiOrderDto().toFollowOnLegJson();
    // The count comes first because the loop below would also pass on an object without keys.
    EXPECT_EQ(unused.size(), 14);
    // Compares the type along with the text: a JSON null in place of "" would fail.
    for (const QJsonValue &v : unused)
        EXPECT_EQ(v, QJsonValue(QString()));

    // Records are values: a change to a copy must not reach the leg it was copied from.
    InputMultiOrderDto copy = leg;
    copy.price = QStringLiteral("1");
    EXPECT_EQ(leg.price, QStringLiteral("110.5"));

    // The single order takes 19 arguments, one fewer than the multi-order leg, so an argument list
    // can't be carried over from one to the other.
    const InputOrderDto single = InputOrderDto::initWithData("1", "1", "2", "1", "sl", "as", "2", "1", "1", "", "",
                                                             "", "", "", "adt", "2", "", "", "");
    EXPECT_EQ(single.straddle, QStringLiteral("2"));
    EXPECT_EQ(single.activateDateTime, QStringLiteral("adt"));
    // Held in the record, as checked just above, yet not sent.
    EXPECT_FALSE(single.toNewOrderLegJson().contains("activateDateTime"));
}

TEST(OrderRequestRecords, ChangeSettlementAndTransferLegs)
{
    const CorrectOrderDto change = CorrectOrderDto::initWithData("O1", "2", "1", "3", "d", "t", "110.5", "tp", "adj",
                                                                 "ps", "ap", "adt", "ri", "re");
    // A change names its order by orderId and sends the price as orderPrice, where the new-order
    // leg has price; the check for "price" below guards that difference.
    const QJsonObject first = change.toFirstLegJson();
    EXPECT_EQ(sortedKeys(first), sorted({"orderId", "orderQty", "openClose", "orderExpireType", "orderExpireDate",
                                         "orderExpireTime", "orderPrice", "triggerPrice", "adjPrice", "activatePrice",
                                         "repeatEndDate"}));
    EXPECT_EQ(first.value("orderPrice").toString(), "110.5");
    EXPECT_FALSE(first.contains("price"));
    // Ten keys: those of the first leg without activatePrice and repeatEndDate, plus pipSpread.
    EXPECT_EQ(sortedKeys(change.toFollowOnLegJson()),
              sorted({"orderId", "orderQty", "openClose", "orderExpireType", "orderExpireDate", "orderExpireTime",
                      "orderPrice", "triggerPrice", "adjPrice", "pipSpread"}));

    const InputCloseOrderDto empty = InputCloseOrderDto::initWithDefaultValue();
    EXPECT_EQ(empty.posSide, QStringLiteral(""));
    EXPECT_EQ(empty.symbolCode, QStringLiteral(""));
    // posSide and symbolCode get values here so that their absence from the block below is shown
    // to be the leg's rule and not a result of being empty.
    InputCloseOrderDto close = empty;
    close.orderType = QStringLiteral("3");
    close.posSide = QStringLiteral("2");
    close.symbolCode = QStringLiteral("1");
    const QJsonObject closeFirst = close.toFirstLegJson();
    EXPECT_EQ(closeFirst.size(), 12);
    EXPECT_FALSE(closeFirst.contains("posSide"));
    EXPECT_FALSE(closeFirst.contains("symbolCode"));
    // The same record serves as either leg; as the second it sends these five keys instead of
    // twelve.
    EXPECT_EQ(sortedKeys(close.toSecondLegJson()), sorted({"orderSubId", "orderQty", "orderType", "triggerPrice", "adjPrice"}));

    // The first leg's block is handed to toJson() ready-made and must appear unaltered, while the
    // second is counted: five keys, as in the second-leg list above.
    const ExitOrderDtos exit = ExitOrderDtos::initWithData("P1", close, InputCloseOrderDto::initWithDefaultValue());
    const QJsonObject item = exit.toJson(closeFirst);
    EXPECT_EQ(item.value("positionId").toString(), "P1");
    EXPECT_EQ(item.value("inputOrderDtoOfFirst").toObject(), closeFirst);
    EXPECT_EQ(item.value("inputOrderDtoOfSecond").toObject().size(), 5);

    const QJsonObject swap = SwapTransferPositionDto::initWithData("P1", "120").toJson();
    EXPECT_EQ(swap, (QJsonObject{{"positionId", "P1"}, {"swapTransferAmount", "120"}}));
}

TEST(OrderRequestRecords, DateTimeInputsAndTheirPredicates)
{
    DateTimeData data = DateTimeData::initWithDefault();
    EXPECT_EQ(data.dateNormal, QStringLiteral(""));
    // One false over the three joined by "or" proves that each of them is false.
    EXPECT_FALSE(data.isHaveTime() || data.isHaveData() || data.isHaveDataNormal());
    // A minute alone is enough for isHaveTime() and isHaveData(). isHaveDataNormal() stays false
    // until dateNormal is set, so the two kinds of input are told apart.
    data.minuteTimeSpecified = QStringLiteral("30");
    EXPECT_TRUE(data.isHaveTime());
    EXPECT_TRUE(data.isHaveData());
    EXPECT_FALSE(data.isHaveDataNormal());
    data.dateNormal = QStringLiteral("2020/12/01");
    EXPECT_TRUE(data.isHaveDataNormal());
    // Both kinds of input are set at this point, so the check after it shows that the erase clears
    // the minute as well as dateNormal.
    data.eraseDateTimeData();
    EXPECT_FALSE(data.isHaveTime() || data.isHaveData() || data.isHaveDataNormal());
}

TEST(QueryRequestBlocks, PagingConditionAndChartBlocks)
{
    // The reply mixes numbers and texts, and the record keeps both as text: 250 becomes "250". A
    // key the reply lacks stays unset, which is not the same as "".
    const auto paging = TableResultConditionDto::fromJson(jsonObject(
        R"({"pageIndex":1,"pageRowSize":"100","sortname":"execDate","sortorder":"DESC","totalCount":250,"count":100})"));
    EXPECT_EQ(paging.totalCount, QStringLiteral("250"));
    EXPECT_EQ(paging.totalPageCount, std::nullopt);
    // The flag decides whether the sort keys go out. The counts that came with the reply are not
    // sent back either way.
    EXPECT_EQ(paging.toJson(false), (QJsonObject{{"pageIndex", "1"}, {"pageRowSize", "100"}}));
    EXPECT_EQ(paging.toJson(true), (QJsonObject{{"pageIndex", "1"}, {"pageRowSize", "100"},
                                                {"sortname", "execDate"}, {"sortorder", "DESC"}}));

    OrderSearchConditionDto condition;
    condition.orderStatus = QStringLiteral("1");
    const QJsonObject body = condition.toJson();
    // The count matters for the unset fields: value() on a missing key also reads as "", so the
    // symbolCode check alone would not notice that the key had gone.
    EXPECT_EQ(body.size(), 10);
    EXPECT_EQ(body.value("orderStatus").toString(), "1");
    EXPECT_EQ(body.value("symbolCode").toString(), "");
    EXPECT_EQ(body.value("tableResultConditionDto").toObject().size(), 4);

    ChartDataDtos chart;
    chart.symbolCode = QStringLiteral("1");
    chart.chartType = QStringLiteral("7");
    chart.makingType = QStringLiteral("9");
    chart.maxCount = QStringLiteral("1");
    chart.cacheSeq = QStringLiteral("s");
    // The two log requests share four keys and differ in the fifth. cacheSeq is set but must not
    // appear here, and the unset cacheTime goes out as "".
    EXPECT_EQ(chart.toChartLogJson(), (QJsonObject{{"symbolCode", "1"}, {"chartType", "7"}, {"makingType", "9"},
                                                   {"maxCount", "1"}, {"cacheTime", ""}}));
    EXPECT_EQ(chart.toTickLogJson(), (QJsonObject{{"symbolCode", "1"}, {"chartType", "7"}, {"makingType", "9"},
                                                  {"maxCount", "1"}, {"cacheSeq", "s"}}));
    PastChartDataDtos past;
    past.baseDate = QStringLiteral("2020.12.01");
    EXPECT_EQ(past.toJson().size(), 6);
    EXPECT_EQ(past.toJson().value("baseDate").toString(), "2020.12.01");

    ProfitLossSummarySearchConditionDto summary;
    summary.sumRange = QStringLiteral("1");
    EXPECT_EQ(sortedKeys(summary.toJson()), sorted({"dateTimeFrom", "dateTimeTo", "sumRange", "symbolCode",
                                                    "cashFlowType", "cashFlowDivision"}));
    // The sign survives the change from number to text, and a value that is already text is kept
    // as it is.
    const auto result = ProfitLossSummaryResultDto::fromJson(jsonObject(R"({"netAmount":-5,"pipProfitLoss":"1.5"})"));
    EXPECT_EQ(result.netAmount, QStringLiteral("-5"));
    EXPECT_EQ(result.pipProfitLoss, QStringLiteral("1.5"));
    EXPECT_EQ(result.depositAmount, std::nullopt);
}

TEST(AccountSettingRecords, MailSettingGoesBackWithTheValuesFetched)
{
    QJsonObject fetched{{"mailAddress", "a@example.com"}, {"mobileMailAddress", ""}};
    const char *kinds[] = {"order", "executeDelivery", "executeDeliveryRange", "cancelOrder", "deposit", "mailadress",
                           "password", "alarmDelivery", "lossCutDelivery", "cashFlow", "marginCheckConflict",
                           "marginCallDelivery", "revocationDelivery", "executeInstSettle", "autoSettlementSetting",
                           "autoSettlement", "swapTransfer"};
    int n = 0;
    for (const char *kind : kinds) {
        fetched.insert(QString::fromUtf8(kind) + "WebFlg", QString::number(n++ % 2));
        fetched.insert(QString::fromUtf8(kind) + "MobileFlg", QString::number(n++ % 3));
    }
    // 17 kinds with two flags each, plus the two addresses: 17 * 2 + 2 = 36. Inserting an existing
    // key replaces it, so a kind listed twice would show up here before the round trip is tried.
    ASSERT_EQ(fetched.size(), 36);
    // Compares whole objects, so a key that is lost, renamed or added between reading and writing
    // fails. A kind added to the record needs its name in the list above.
    EXPECT_EQ(MailSettingDto::fromJson(fetched).toJson(), fetched);

    const auto rate = SpecifiedRateSettingDtos::fromJson(jsonObject(R"({"settingId":5,"triggerCondition":"1","settingPrice":110.5})"));
    EXPECT_EQ(rate.settingId, QStringLiteral("5"));
    EXPECT_EQ(rate.settingPrice, QStringLiteral("110.5"));
    EXPECT_EQ(rate.registDateTime, std::nullopt);

    const auto saved = ServerSavedSettingDto::fromJson(jsonObject(R"({"straddle":2,"closeSeq":"1"})"));
    EXPECT_EQ(saved.straddle, QStringLiteral("2"));
    EXPECT_EQ(saved.closeOption, std::nullopt);
}

TEST(AccountSettingRecords, AutoSettlementMergeCountsFreshTextsAsChanged)
{
    const QJsonObject reply = jsonObject(R"({"autoSettlementFlg":"1","autoSettlementCriterion":"1","orderDeleteFlg":"0",
        "upperBaseAmount":"5000000000","lowerBaseAmount":"","includeLockPositionFlg":"2","timeAutoSettlementFlg":"0",
        "specifiedSettlementDate":"2020.12.01","specifiedSettlementTime":"10:00","timeOrderDeleteFlg":"1",
        "timeOrderRepeatInterval":"1","timeOrderRepeatEndDate":"2020.12.31"})");
    AutoSettlementSettingSearchDto held = AutoSettlementSettingSearchDto::fromJson(reply);
    EXPECT_EQ(held.upperBaseAmount, QStringLiteral("5000000000"));

    const AutoSettlementSettingSearchDto copy = held;
    // The copy shares its texts with the held record, so the merge finds nothing changed.
    EXPECT_FALSE(held.updateWithAutoSettlementSettingSearchDto(copy));

    const AutoSettlementSettingSearchDto fresh = AutoSettlementSettingSearchDto::fromJson(reply);
    // The same reply parsed again has equal values in new texts, and that counts as a change. A
    // true result therefore doesn't mean that any value differs.
    EXPECT_TRUE(held.updateWithAutoSettlementSettingSearchDto(fresh));
    EXPECT_FALSE(held.updateWithAutoSettlementSettingSearchDto(fresh)); // now shares the fresh texts

    AutoSettlementSettingSearchDto changed = held;
    // The copy differs in this one field, so the true result comes from it alone. An unset field
    // overwrites the held value instead of leaving it in place.
    changed.timeOrderRepeatEndDate = std::nullopt;
    EXPECT_TRUE(held.updateWithAutoSettlementSettingSearchDto(changed));
    EXPECT_EQ(held.timeOrderRepeatEndDate, std::nullopt);
    EXPECT_FALSE(AutoSettlementSettingSearchDto().updateWithAutoSettlementSettingSearchDto(AutoSettlementSettingSearchDto()));

    // Each argument is its own position, so a field shows which one it took: timeAutoSettlementFlg
    // the sixth, includeLockPositionFlg the tenth.
    const auto built = AutoSettlementSettingSearchDto::initWithFlg(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"));
    EXPECT_EQ(built.timeAutoSettlementFlg, QStringLiteral("6"));
    EXPECT_EQ(built.includeLockPositionFlg, QStringLiteral("10"));
    const QJsonObject body = built.toJson();
    // Ten keys go back against the twelve in the reply above: timeOrderRepeatInterval and
    // timeOrderRepeatEndDate are read but not sent.
    EXPECT_EQ(sortedKeys(body), sorted({"autoSettlementFlg", "autoSettlementCriterion", "orderDeleteFlg", "upperBaseAmount",
                                        "lowerBaseAmount", "timeAutoSettlementFlg", "specifiedSettlementDate",
                                        "specifiedSettlementTime", "timeOrderDeleteFlg", "includeLockPositionFlg"}));
    EXPECT_EQ(body.value("includeLockPositionFlg").toString(), "10");
}

} // namespace
