// The service client against the local trading service: for every operation
// the path, headers and body the service received, and the record the client
// built from the reply; the page-1 retries; the session-ending result codes.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

#include "BuildConfig.h"
#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/AgreementDto.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/HeadLineDtos.h"
#include "WebService/dto/InformationDtos.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/MailSettingDto.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "WebService/dto/ServerSavedSettingDto.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "WebService/dto/TickDtos.h"
#include "WebService/dto/UserInfoDto.h"
#include "support/SimProcess.h"
#include "support/SimSessionTest.h"

namespace {

// An absent key, a null and a number all read as an empty string here, because toString() falls
// back to its default. A comparison with QString() therefore holds for a key that was left out as
// well as for one sent empty. Checks that depend on a key being there use contains(), the object's
// size or a whole-object comparison instead.
QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// A missing key gives an empty object, so calls can be nested without a check between them:
// obj(obj(b, "x"), "y") ends in an object of size 0 if either step is absent, and a size or value
// check on it then fails.
QJsonObject obj(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toObject();
}

// Stands at namespace scope, so the lambdas of the tables below can use it without capturing it.
const QString kScreen = QStringLiteral("TestWinCtrl\\run");

// The base class supplies what the tests use without declaring it: sim (the local service),
// service (the client under test), user, delegate and runOnWorker(). By the time a test body runs
// the fixture has already signed in, so the request log starts with a login and user->sessionId is
// filled.
class WebServiceSimTest : public SimSessionTest<WebServiceSimTest>
{
public:
    static QStringList simArguments()
    {
        return {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--tick-ms"), QStringLiteral("0")};
    }

protected:
    // Fetches the service's whole log again at each call and returns a snapshot, oldest request
    // first. Tests take its size before an operation and compare it afterwards, which works only
    // because the calls to the sim/ paths, this one included, are not in the log themselves.
    QJsonArray requests() const
    {
        return sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
    }
    // The ASSERT needs a function that returns void, and a failure leaves this helper only: the
    // test that called it records a fatal failure but carries on with its next statement.
    void arm(const QJsonObject &fault) { ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), fault).status, 200); }

    // Filled by the "initial prices" case and read back by the order cases through
    // currentRateProvider(). As a fixture member it starts empty for each test, since GoogleTest
    // builds a new fixture object every time.
    TestRates rates;
};

// State carried from one operation of the table to the next.
struct Carried
{
    // The current rates the orders read: the initial prices, as the initial
    // load keeps them.
    TestRates *rates = nullptr;
    QString orderId;          // the demo account's resting order
    QString newOrderId;       // a working order placed by the table
    // Same order as positions, filled from it in one loop. The lock check compares by index, so
    // the two lists have to stay aligned.
    QStringList positionIds;
    // Whole records rather than ids, because the lock and settlement calls need more than the id.
    // It is a snapshot from the position search: a position opened by a later order of the table
    // does not appear in it.
    QList<PositionSearchDtos> positions;
    QString informationId;
    QString newsVendor, newsId;
    // Handed from the transfer execution to the payment cancellation that follows it.
    QString cashFlowId;
    QString settingId;
    // Empty until the "mail setting" case has run. The update case dereferences it without a
    // check, so the reading case must come first and must succeed.
    std::optional<MailSettingDto> mail;
    AutoSettlementSettingSearchDto autoSettlement;
};

// One row of the scenario, checked in two steps. call runs first, on a worker thread, and may
// write to Carried; body runs afterwards on the test's own thread with the JSON the service
// logged. Since body gets only that JSON, a row that needs carried values there captures the state
// by reference.
struct OperationCase
{
    const char *name;
    // Written without the leading "/fx/", which the loop adds before it compares.
    const char *path;
    // Calls the operation (on a worker thread) and checks what it returned.
    std::function<void(WebService &, Carried &, NSCustomResult &)> call;
    // Checks the body the service received.
    std::function<void(const QJsonObject &body)> body;
    // When false, the loop demands that the body has no sessionId key at all. Only the market
    // status row turns it off.
    bool sendsSession = true;
    // False for rows that provoke a refusal or leave the result open. The loop then checks nothing
    // about the result code, so whatever matters must be checked inside call. The two flags are
    // set by position: a row that ends in "true, false" still sends the session.
    bool expectOK = true;
};

// The rows form one script and depend on their order: market conditions fill the lookup tables,
// initial prices fill the rates, searches deliver the ids that later rows change, settle or
// cancel, and logout comes last because it ends the session. A new row must send exactly one
// request and must not use up something a later row needs.
TEST_F(WebServiceSimTest, EveryOperationSendsItsPathAndBodyAndBuildsItsRecords)
{
    // Declared before the table because several body lambdas hold a reference to it, and it has to
    // outlive them.
    Carried carriedState;
    carriedState.rates = &rates;
    // Computed the same way as the argument in the "report days" row, so the body can be compared
    // with it. A run on 31 March 2026 gives "202602": addMonths() falls back to the last valid day
    // of the shorter month instead of spilling into March.
    const QString lastMonth = QDate::currentDate().addMonths(-1).toString(QStringLiteral("yyyyMM"));
    const QList<OperationCase> cases = {
        {"market conditions", "orderRuleService/getMarketCondition",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // This call has to come before the others: besides returning the pairs it fills the
             // tables behind the search functions, and the initial prices row reads digits, text
             // and lot amount from them.
             const auto pairs = s.getMarketCondition(e);
             ASSERT_TRUE(pairs);
             ASSERT_EQ(pairs->size(), 14);
             // Compares each pair with the one before it, hence the start at 1. Equal sequence
             // numbers are allowed; only a step downwards fails.
             for (int i = 1; i < pairs->size(); ++i)
                 EXPECT_LE(pairs->at(i - 1)->symbolSequence, pairs->at(i)->symbolSequence);
             // The lookup is tried in both directions, code to text and text to code, with two
             // different pairs. Codes "1" and "9" are the two the rest of the table works with.
             EXPECT_EQ(s.searchSymbolTextFromCode(QStringLiteral("1")), QStringLiteral("USD/JPY"));
             EXPECT_EQ(s.searchSymbolCodeFromText(QStringLiteral("EUR/USD")), QStringLiteral("9"));
             EXPECT_EQ(s.searchDecimalDigitFromCode(QStringLiteral("9")), 5);
             EXPECT_EQ(s.searchMarketConditionPipFromCode(QStringLiteral("1")), 3);
             EXPECT_EQ(s.currencyPairMarginCalculationSystem(), 2);
             EXPECT_EQ(s.currencyPairAlertRatio(), 1.0);
             EXPECT_EQ(s.currencyPairLossCutRatio(), 0.5);
             // The tables are the process-wide lookup.
             EXPECT_EQ(marketConditionLookup()->searchMarketConditionFromCode(QStringLiteral("1")),
                       s.searchMarketConditionFromCode(QStringLiteral("1")));
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
        {"initial prices", "nowPriceService/getInitPriceListAndSettings",
         [](WebService &s, Carried &carried, NSCustomResult &e) {
             // The last three text arguments come out in the body as companyId "1", channel "12"
             // and locale "1", in that order. All are plain strings, so swapping two of them would
             // still compile; the body check is what notices it.
             const auto rows = s.getInitPriceListAndSettings({QStringLiteral("1"), QStringLiteral("9")}, QStringLiteral("1"),
                                                            QStringLiteral("12"), QStringLiteral("1"), e);
             ASSERT_TRUE(rows);
             ASSERT_FALSE(rows->isEmpty());
             for (const auto &row : *rows) {
                 const int digits = s.searchDecimalDigitFromCode(textOrEmpty(row->symbolCode));
                 // section('.', 1) is all that follows the first point, so its length is the
                 // number of decimals: "1.08345" gives "08345", which is 5 and matches the digits
                 // of code "9". A rate without a point gives an empty section and counts as 0.
                 EXPECT_EQ(textOrEmpty(row->bidRate).section(QLatin1Char('.'), 1).size(), digits);
                 // Text and unit must agree with the market condition tables for the row's own
                 // code, which ties this row to the one before it.
                 EXPECT_EQ(row->currpairText, s.searchSymbolTextFromCode(textOrEmpty(row->symbolCode)));
                 EXPECT_EQ(row->strUnit, s.searchMarketConditionFromCode(textOrEmpty(row->symbolCode))->lotAmount);
                 // Without this step the order rows further down would find no current rate for
                 // code "1" and stop at their ASSERT.
                 carried.rates->put(row);
             }
         },
         [](const QJsonObject &b) {
             EXPECT_EQ(b.value(QStringLiteral("symbolCode")).toArray(), QJsonArray({QStringLiteral("1"), QStringLiteral("9")}));
             EXPECT_EQ(str(b, "companyId"), QStringLiteral("1"));
             EXPECT_EQ(str(b, "channel"), QStringLiteral("12"));
             EXPECT_EQ(str(b, "locale"), QStringLiteral("1"));
         }},
        {"business days", "businessDayService/getBusinessDayList",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto days = s.getBusinessDayList(QString(), QStringLiteral("2"), e);
             ASSERT_TRUE(days);
             // Fatal on purpose: the next line reads at(0), which must not run on an empty list.
             ASSERT_EQ(days->size(), 2);
             // Checks the form only, not a particular day, because the answer moves with the date
             // of the run. "2026.01.05" parses; "2026/01/05" gives an invalid date and fails.
             EXPECT_TRUE(QDate::fromString(days->at(0), QStringLiteral("yyyy.MM.dd")).isValid()) << days->at(0).toStdString();
         },
         [](const QJsonObject &b) {
             // Comparing whole objects also rules out extra keys and a changed type: dayCount has
             // to be the string "2", not the number 2, and the empty start date has to be sent,
             // not dropped.
             EXPECT_EQ(obj(b, "businessDayDto"),
                       QJsonObject({{QStringLiteral("startDate"), QString()}, {QStringLiteral("dayCount"), QStringLiteral("2")}}));
         }},
        {"account", "accountReferenceService/getAccountInfo",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto account = s.getAccountInfo(e);
             ASSERT_TRUE(account);
             EXPECT_TRUE(account->cashAmount.has_value());
             // The client keeps the last result code beside the caller's envelope. The refused
             // consent and the wrong password check the same pair with a code other than OK.
             EXPECT_EQ(s.mResult(), QStringLiteral("OK"));
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
        {"order search", "orderSearchService/getOrderInfomationByCondition",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             OrderSearchConditionDto condition;
             condition.orderStatus = QStringLiteral("1");
             // The page wanted travels inside the condition, while the separate paging record
             // passed to the call is filled from the reply. The two are different objects, so
             // totalCount is read from paging.
             condition.tableResultCondtionDto.pageRowSize = QStringLiteral("100");
             condition.tableResultCondtionDto.pageIndex = QStringLiteral("1");
             TableResultConditionDto paging;
             const auto orders = s.getOrderInformationByCondition(condition, paging, e, kScreen);
             ASSERT_TRUE(orders);
             ASSERT_EQ(orders->size(), 1);
             EXPECT_EQ(orders->at(0).symbolCode, QStringLiteral("2"));
             // An optional that holds nothing never equals a value, so this one comparison checks
             // both that the count arrived and that it is "1".
             EXPECT_EQ(paging.totalCount, QStringLiteral("1"));
             // The one resting order of the account; order detail asks for it next and order
             // change modifies it later.
             c.orderId = textOrEmpty(orders->at(0).orderId);
         },
         [](const QJsonObject &b) {
             const QJsonObject cond = obj(b, "orderSearchConditionDto");
             EXPECT_EQ(str(cond, "orderStatus"), QStringLiteral("1"));
             // The caller set only the status and two paging fields, yet ten keys go out: fields
             // left unset are part of the body too. A size check is needed here because str()
             // cannot tell an empty field from an absent one.
             EXPECT_EQ(cond.size(), 10);
             // The nested paging record goes out with four keys although two were set. Order
             // detail below sends just the two it is given, so the shapes are checked separately
             // for each service.
             EXPECT_EQ(obj(cond, "tableResultConditionDto").size(), 4);
         }},
        {"order detail", "orderSearchDetailService/getOrderDetailByCondition",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             TableResultConditionDto paging;
             const auto rows = s.getOrderDetailByCondition(c.orderId, QStringLiteral("100"), QStringLiteral("1"), paging, e, kScreen);
             ASSERT_TRUE(rows);
             EXPECT_EQ(rows->at(0).orderId, c.orderId);
             EXPECT_TRUE(paging.pageIndex.has_value());
         },
         [&c = carriedState](const QJsonObject &b) {
             // The reference matters here: when the table is built orderId is still empty, and the
             // order search row fills it only while the loop runs. A captured copy would compare
             // with an empty string.
             EXPECT_EQ(str(b, "orderId"), c.orderId);
             EXPECT_EQ(obj(b, "tableResultConditionDto"),
                       QJsonObject({{QStringLiteral("pageRowSize"), QStringLiteral("100")}, {QStringLiteral("pageIndex"), QStringLiteral("1")}}));
         }},
        {"dealing search", "contractSearchService/getContractInfomationByCondition",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // Unlike in the order search, this one record is both input and output: size and page
             // are read from it for the request, and the reply's totals are written back into it.
             TableResultConditionDto paging;
             paging.pageRowSize = QStringLiteral("100");
             paging.pageIndex = QStringLiteral("1");
             DealingTotal total;
             const auto rows = s.getContractInformationByCondition(QString(), QString(), QString(), QString(), QString(),
                                                                   paging, total, e, kScreen);
             ASSERT_TRUE(rows);
             EXPECT_FALSE(rows->isEmpty());
             EXPECT_TRUE(total.totalExecQty.has_value());
             EXPECT_TRUE(paging.totalCount.has_value());
         },
         [](const QJsonObject &b) {
             const QJsonObject cond = obj(b, "contractSearchConditionDto");
             EXPECT_EQ(cond.size(), 6);
             EXPECT_EQ(str(obj(cond, "tableResultConditionDto"), "pageRowSize"), QStringLiteral("100"));
         }},
        {"position search", "positionSearchService/getPositionInfomationByCondition",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             PositionSearchConditionDto condition;
             TableResultConditionDto paging;
             OptionalText losscut;
             // Returns a plain list, not an optional, so a failed search looks like an empty
             // result. The exact size on the next line is what tells them apart.
             c.positions = s.getPositionInformationByCondition(condition, QStringLiteral("100"), QStringLiteral("1"), QString(),
                                                              QString(), paging, losscut, e, {});
             ASSERT_EQ(c.positions.size(), 2);
             for (const PositionSearchDtos &p : c.positions)
                 c.positionIds.append(textOrEmpty(p.positionId));
             EXPECT_TRUE(losscut.has_value());
             EXPECT_TRUE(paging.totalCount.has_value());
         },
         [](const QJsonObject &b) {
             const QJsonObject cond = obj(b, "positionSearchConditionDto");
             EXPECT_EQ(str(cond, "symbolCode"), QString());
             EXPECT_EQ(str(cond, "side"), QString());
             // toArray() gives an empty array for a missing key too, so this line checks that no
             // ids are sent, not that the key is present.
             EXPECT_EQ(cond.value(QStringLiteral("positionIds")).toArray(), QJsonArray());
             EXPECT_EQ(obj(cond, "tableResultConditionDto").size(), 4);
         },
         true, true},
        {"position summary", "positionSearchService/getPositionSummary",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto summary = s.getPositionSummary(e, QString());
             ASSERT_TRUE(summary);
             EXPECT_EQ(summary->otcPositionDtos.size(), 2);
         },
         [](const QJsonObject &b) { EXPECT_EQ(str(b, "symbolCode"), QString()); }},
        {"position lock", "positionLockService/update",
         [](WebService &s, Carried &c, NSCustomResult &e) { s.positionLockService(c.positions, QStringLiteral("1"), e, kScreen); },
         [&c = carriedState](const QJsonObject &b) {
             const QJsonArray locks = b.value(QStringLiteral("positionLockDtos")).toArray();
             // Both checks below index the array, so a wrong size has to end the lambda before the
             // loop.
             ASSERT_EQ(locks.size(), 2);
             for (int i = 0; i < 2; ++i) {
                 EXPECT_EQ(str(locks[i].toObject(), "positionId"), c.positionIds[i]);
                 // The lock call passes the status "1" once and the client repeats it in the entry
                 // of each position. The following row sends "2" for the same two positions.
                 EXPECT_EQ(str(locks[i].toObject(), "positionLockStatus"), QStringLiteral("1"));
             }
         }},
        {"position unlock", "positionLockService/update",
         [](WebService &s, Carried &c, NSCustomResult &e) { s.positionLockService(c.positions, QStringLiteral("2"), e, kScreen); },
         [](const QJsonObject &b) { EXPECT_EQ(b.value(QStringLiteral("positionLockDtos")).toArray().size(), 2); }},
        {"notice search", "informationSearchService/searchInformation",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             TableResultConditionDto paging;
             // The bool near the end selects the service: false goes to informationSearchService,
             // true, as in the next row, to customerInformationSearchService. The body has the
             // same condition record in both cases.
             const auto rows = s.searchInformation(QString(), QString(), QStringLiteral("20"), QStringLiteral("1"), paging, e, false, kScreen);
             ASSERT_TRUE(rows);
             c.informationId = textOrEmpty(rows->at(0).informationId);
             EXPECT_FALSE(c.informationId.isEmpty());
         },
         [](const QJsonObject &b) {
             EXPECT_EQ(obj(b, "informationSearchConditionDto").size(), 2);
             // For notices the paging record stands beside the condition. The order, dealing,
             // position and news searches nest it inside the condition, so the check has to look
             // at the top level here.
             EXPECT_EQ(obj(b, "tableResultConditionDto").size(), 2);
         }},
        {"customer notice search", "customerInformationSearchService/searchInformation",
         [](WebService &s, Carried &, NSCustomResult &e) {
             TableResultConditionDto paging;
             EXPECT_TRUE(s.searchInformation(QString(), QString(), QStringLiteral("20"), QStringLiteral("1"), paging, e, true, kScreen));
         },
         [](const QJsonObject &b) { EXPECT_EQ(obj(b, "informationSearchConditionDto").size(), 2); }},
        {"notice detail", "informationDetailService/getInformationDetail",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             const auto detail = s.getInformationDetail(c.informationId, e, false, kScreen);
             ASSERT_TRUE(detail);
             ASSERT_TRUE(detail->informationDto);
             EXPECT_EQ(detail->informationDto->informationId, c.informationId);
             EXPECT_TRUE(detail->informationContent.has_value());
         },
         [&c = carriedState](const QJsonObject &b) {
             EXPECT_EQ(str(b, "informationId"), c.informationId);
             // The test never passes this value; the client supplies "1" along with the false
             // given to the call.
             EXPECT_EQ(str(b, "informationDataType"), QStringLiteral("1"));
         }},
        {"news search", "newsSearchService/searchNewsRequiredVendorId",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             TableResultConditionDto paging;
             const auto rows = s.searchNews(QString(), QString(), {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("20"),
                                            QStringLiteral("1"), paging, e, kScreen);
             ASSERT_TRUE(rows);
             c.newsVendor = textOrEmpty(rows->at(0).vendorId);
             c.newsId = textOrEmpty(rows->at(0).newsId);
             // The paging record started empty and the page was passed as a separate argument, so
             // a value here can only have been written by the call.
             EXPECT_EQ(paging.pageIndex, QStringLiteral("1"));
         },
         [](const QJsonObject &b) {
             const QJsonObject cond = obj(b, "headLineSearchConditionDto");
             EXPECT_EQ(cond.value(QStringLiteral("vendorIds")).toArray(), QJsonArray({QStringLiteral("1"), QStringLiteral("2")}));
             EXPECT_EQ(obj(cond, "tableResultConditionDto").size(), 2);
             // Guards against paging being sent twice: for news it belongs inside the condition
             // only.
             EXPECT_FALSE(b.contains(QStringLiteral("tableResultConditionDto")));
         }},
        {"news detail", "newsDetailService/getNewsDetail",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             const auto news = s.getNewsDetail(c.newsVendor, c.newsId, e, kScreen);
             ASSERT_TRUE(news);
             EXPECT_TRUE(news->newsContent.has_value());
         },
         [&c = carriedState](const QJsonObject &b) { EXPECT_EQ(str(b, "newsId"), c.newsId); }},
        {"swap points", "securitiesLiquidationLogService/searchSwap",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto rows = s.searchSwap(QString(), e, kScreen);
             ASSERT_TRUE(rows);
             // The same number as the pairs returned by the market conditions row.
             EXPECT_EQ(rows->size(), 14);
         },
         [](const QJsonObject &b) { EXPECT_EQ(str(b, "tradeDate"), QString()); }},
        {"normal market order", "normalOrderService/executeNormalOrder",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // Nineteen positional strings, so the compiler cannot notice two that changed places.
             // Fields that do not apply are passed as empty strings, not left out. A new parameter
             // in initWithData() means counting through this list again.
             const InputOrderDto dto = InputOrderDto::initWithData(
                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QString(), QString(),
                 QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QString(), QString(), QString(), QString(),
                 QString(), QString(), QStringLiteral("1"), QString(), QString(), QString());
             const OptionalText orderId = s.executeNormalOrder(dto, e, kScreen);
             ASSERT_TRUE(orderId);
             EXPECT_FALSE(orderId->isEmpty());
         },
         [](const QJsonObject &b) {
             const QJsonObject leg = obj(b, "inputOrderDto");
             EXPECT_EQ(leg.size(), 21);
             // Nothing puts a new rate between the initial prices row and this check, so the rate
             // read here is the one the client had when it built the order. A table row that
             // changed the rate in between would break the comparison.
             const auto rate = currentRateProvider()->currentRate(QStringLiteral("1"));
             ASSERT_TRUE(rate);
             EXPECT_EQ(str(leg, "clientTickPrice"), rate->bidRate); // a sell takes the bid
             // The tick the client quotes is named by the rate row's seq, so price and id must
             // come from the same row.
             EXPECT_EQ(str(leg, "clientTickId"), rate->seq);
             EXPECT_EQ(str(leg, "clientTickCalcDateTime"), QString());
         }},
        {"IFD order", "compositOrderService/executeCompositOrder",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             const auto rate = currentRateProvider()->currentRate(QStringLiteral("1"));
             ASSERT_TRUE(rate);
             // The leg prices are derived from the current bid and not written as constants, so
             // the distance to the market stays the same whatever price the service starts with.
             const double bid = textOrEmpty(rate->bidRate).toDouble();
             InputMultiOrderDto first;
             first.orderSubId = QStringLiteral("4");
             first.symbolCode = QStringLiteral("1");
             first.orderQty = QStringLiteral("1");
             first.orderType = QStringLiteral("2");
             first.side = QStringLiteral("1");
             first.openClose = QStringLiteral("1");
             first.orderExpireType = QStringLiteral("3");
             // Five away from the bid on one side, with the second leg five away on the other: a
             // bid of 150.123 gives "145.123" and "155.123". The distance keeps the order working,
             // and the cancellation row later needs it still open. Three decimals are the form
             // used for code "1".
             first.price = QString::number(bid - 5, 'f', 3);
             first.straddle = QStringLiteral("2");
             // Starts as a full copy, then four fields are replaced: sub id, side, open/close and
             // price. Whatever is set on first above this line is shared by both legs, straddle
             // included.
             InputMultiOrderDto second = first;
             second.orderSubId = QStringLiteral("10");
             second.side = QStringLiteral("2");
             second.openClose = QStringLiteral("2");
             second.price = QString::number(bid + 5, 'f', 3);
             // The unused third leg is passed as a default record, not omitted; the body check
             // below shows that it is still sent, with its fields empty.
             const OptionalText orderId = s.executeCompositOrder(first, second, InputMultiOrderDto(), e, kScreen);
             ASSERT_TRUE(orderId);
             c.newOrderId = *orderId;
         },
         [](const QJsonObject &b) {
             EXPECT_EQ(obj(b, "inputOrderDtoOfFirst").size(), 23); // straddle "2" adds the close fields
             EXPECT_EQ(str(obj(b, "inputOrderDtoOfFirst"), "closeSeq"), QStringLiteral("0"));
             // The copied straddle "2" does not bring the close fields here: the second leg stays
             // at 14 keys, against 23 for the first.
             EXPECT_EQ(obj(b, "inputOrderDtoOfSecond").size(), 14);
             const QJsonObject third = obj(b, "inputOrderDtoOfThird");
             EXPECT_EQ(third.size(), 14);
             // The size was checked just before, so this loop covers 14 keys and cannot pass by
             // running over an empty object. The key is printed because the values alone would not
             // show which field was filled.
             for (auto it = third.begin(); it != third.end(); ++it)
                 EXPECT_EQ(it.value().toString(), QString()) << it.key().toStdString();
             // A limit leg carries no tick values.
             EXPECT_EQ(str(obj(b, "inputOrderDtoOfFirst"), "clientTickId"), QString());
         }},
        {"order change", "orderCorrectService/correctOrder",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             CorrectOrderDto first;
             first.orderId = c.orderId;
             first.orderQty = QStringLiteral("1");
             first.openClose = QStringLiteral("1");
             first.orderExpireType = QStringLiteral("3");
             // The two unused legs are passed in different ways, and the body differs accordingly:
             // a default CorrectOrderDto is sent as a record of its own, while std::nullopt leaves
             // the key for the third leg out.
             EXPECT_TRUE(s.correctOrder(first, CorrectOrderDto(), std::nullopt, e, kScreen)) << textOrEmpty(e.result).toStdString();
         },
         [](const QJsonObject &b) {
             // The first leg has one key more than the second.
             EXPECT_EQ(obj(b, "correctOrderDtoOfFirst").size(), 11);
             EXPECT_EQ(obj(b, "correctOrderDtoOfSecond").size(), 10);
             EXPECT_FALSE(b.contains(QStringLiteral("correctOrderDtoOfThird")));
         },
         true, false},
        {"position settlement", "positionExitOrderService/executePositionExitOrder",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             QList<ExitOrderDtos> items;
             for (const PositionSearchDtos &p : c.positions) {
                 // Takes only the position on code "1". The other one is left alone for the next
                 // row, which settles all of code "9" and expects at least one id back.
                 if (p.symbolCode != QStringLiteral("1"))
                     continue;
                 InputCloseOrderDto leg = InputCloseOrderDto::initWithDefaultValue();
                 leg.orderSubId = QStringLiteral("1");
                 leg.orderQty = QStringLiteral("1");
                 leg.orderType = QStringLiteral("1");
                 leg.symbolCode = p.symbolCode;
                 // The side of the position being closed, taken from the search record. The client
                 // needs it to choose which price to send, as the body check on clientTickPrice
                 // shows.
                 leg.posSide = p.side;
                 // The second leg is an untouched default record. It still goes out, but with 5
                 // keys instead of the 15 of a filled first leg.
                 items.append(ExitOrderDtos::initWithData(textOrEmpty(p.positionId), leg, InputCloseOrderDto::initWithDefaultValue()));
             }
             ASSERT_EQ(items.size(), 1);
             // Starts at a value no list size can have, so a call that never writes the count
             // fails the comparison with ids->size() below.
             int count = -1;
             const auto ids = s.executePositionExitOrder(items, count, e, QStringLiteral("0"), kScreen);
             ASSERT_TRUE(ids);
             EXPECT_EQ(count, ids->size());
             EXPECT_GE(count, 1);
         },
         [](const QJsonObject &b) {
             const QJsonArray items = b.value(QStringLiteral("exitOrderDtos")).toArray();
             ASSERT_EQ(items.size(), 1);
             const QJsonObject first = obj(items[0].toObject(), "inputOrderDtoOfFirst");
             EXPECT_EQ(first.size(), 15);
             EXPECT_EQ(obj(items[0].toObject(), "inputOrderDtoOfSecond").size(), 5);
             // A buy position is settled at the bid.
             EXPECT_EQ(str(first, "clientTickPrice"), currentRateProvider()->currentRate(QStringLiteral("1"))->bidRate);
             EXPECT_EQ(str(b, "cancelOtherOrder"), QStringLiteral("0"));
         }},
        {"settle all of a pair", "allSettlementService/executeAllSettlement",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // Uses up what is open on code "9", side "2". The fill-or-kill row after it relies on
             // that to be refused, so the two cannot change places.
             const auto ids = s.executeAllSettlement(QStringLiteral("9"), QStringLiteral("2"), e, kScreen);
             ASSERT_TRUE(ids) << textOrEmpty(e.result).toStdString();
             EXPECT_FALSE(ids->isEmpty());
         },
         [](const QJsonObject &b) {
             EXPECT_EQ(str(b, "symbolCode"), QStringLiteral("9"));
             EXPECT_EQ(str(b, "buySellType"), QStringLiteral("2"));
         }},
        {"settle all fill-or-kill", "allSettlementService/executeAllSettlementFOK",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // Nothing left to settle on this pair and side: the service refuses, nothing is returned.
             EXPECT_FALSE(s.executeAllSettlementFOK(QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
                                                    QString(), QString(), QString(), QStringLiteral("7"), QStringLiteral("t"), e, kScreen));
             // Both halves count: a result must have arrived, and it must not be OK. An empty
             // envelope, as left by an unreadable reply, would not pass as a refusal.
             EXPECT_TRUE(e.result && !e.isOK());
         },
         [](const QJsonObject &b) {
             EXPECT_EQ(b.size(), 12);
             EXPECT_EQ(str(b, "orderSubId"), QStringLiteral("2"));
             EXPECT_EQ(str(b, "orderType"), QStringLiteral("2"));
             // The "7" handed to the call, not the seq of a current rate: here the caller supplies
             // the tick values itself, while for the normal order the client looks them up.
             EXPECT_EQ(str(b, "clientTickId"), QStringLiteral("7"));
         },
         true, false},
        {"order cancellation", "orderDeleteService/executeOrderDelete",
         [](WebService &s, Carried &c, NSCustomResult &e) { EXPECT_TRUE(s.executeOrderDelete({c.newOrderId}, e, kScreen)); },
         [&c = carriedState](const QJsonObject &b) { EXPECT_EQ(b.value(QStringLiteral("orderIds")).toArray(), QJsonArray({c.newOrderId})); }},
        {"cash-flow history", "cashFlowHistorySearchService/searchCashFlowHistory",
         [](WebService &s, Carried &, NSCustomResult &e) {
             TableResultConditionDto paging;
             paging.pageRowSize = QStringLiteral("100");
             paging.pageIndex = QStringLiteral("1");
             TransferTotal total;
             // The five empty strings are the search filters. total and paging are written by the
             // call, and paging also carries the wanted size and page in.
             const auto rows = s.searchCashFlowHistory(QString(), QString(), QString(), QString(), QString(), total, paging, e, kScreen);
             ASSERT_TRUE(rows);
             EXPECT_TRUE(total.totalDepositAmount.has_value());
         },
         [](const QJsonObject &b) { EXPECT_EQ(obj(b, "cashFlowSearchConditionDto").size(), 6); }},
        {"transfer amounts", "bondTransferService/getBondTransferInfo",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto info = s.getBondTransferInfo(e, kScreen);
             ASSERT_TRUE(info);
             EXPECT_TRUE(info->paymentPossibleAmount.has_value());
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
        {"transfer check", "bondTransferService/confirmBondTransfer",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto info = s.confirmBondTransfer(QStringLiteral("10000"), QStringLiteral("1"), e, kScreen);
             ASSERT_TRUE(info) << textOrEmpty(e.result).toStdString();
             // The amount comes back as the same text that was sent, with no grouping or decimals
             // added.
             EXPECT_EQ(info->transferAmount, QStringLiteral("10000"));
         },
         [](const QJsonObject &b) {
             EXPECT_EQ(obj(b, "bondTransferDto"),
                       QJsonObject({{QStringLiteral("transferAmount"), QStringLiteral("10000")}, {QStringLiteral("cashFlowType"), QStringLiteral("1")}}));
         }},
        {"transfer execution", "bondTransferService/executeBondTransfer",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             const OptionalText id = s.executeBondTransfer(QStringLiteral("10000"), QStringLiteral("1"), e, kScreen);
             ASSERT_TRUE(id);
             // The cancellation row right after this one withdraws the request under this id, and
             // its body check compares with the same field.
             c.cashFlowId = *id;
         },
         [](const QJsonObject &b) { EXPECT_EQ(obj(b, "bondTransferDto").size(), 2); }},
        {"payment cancellation", "cancelPaymentRequestService/request",
         [](WebService &s, Carried &c, NSCustomResult &e) { EXPECT_TRUE(s.request(c.cashFlowId, e, kScreen)); },
         [&c = carriedState](const QJsonObject &b) { EXPECT_EQ(str(b, "cashFlowId"), c.cashFlowId); }},
        {"swap transfer", "swapTransferService/executeSwapTransfer",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             // The text given as the second argument is deliberately not a session id. The loop
             // still requires the body's sessionId to be that of the signed-in user, which shows
             // that this argument is not what gets sent. value(0) gives an empty string instead of
             // asserting if the position search found nothing.
             s.executeTransferAmout({SwapTransferPositionDto::initWithData(c.positionIds.value(0), QStringLiteral("1"))},
                                    QStringLiteral("not-the-session"), e, kScreen);
         },
         [&c = carriedState](const QJsonObject &b) {
             const QJsonArray rows = b.value(QStringLiteral("swapTransferPositionDtos")).toArray();
             ASSERT_EQ(rows.size(), 1);
             EXPECT_EQ(rows[0].toObject(),
                       QJsonObject({{QStringLiteral("positionId"), c.positionIds.value(0)}, {QStringLiteral("swapTransferAmount"), QStringLiteral("1")}}));
         },
         true, false},
        {"chart log", "chartLogService/getChartLog",
         [](WebService &s, Carried &, NSCustomResult &e) {
             ChartDataDtos item;
             item.symbolCode = QStringLiteral("1");
             item.chartType = QStringLiteral("7");
             item.makingType = QStringLiteral("5");
             item.maxCount = QStringLiteral("3");
             // Set to an empty string, which is not the same as leaving the optional field unset.
             item.cacheSeq = QStringLiteral("");
             // Two items that differ only in the pair, so the checks on the reply can show that
             // the series come back in the order in which they were asked for.
             ChartDataDtos other = item;
             other.symbolCode = QStringLiteral("9");
             const auto series = s.getChartLog({item, other}, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1"), e, kScreen);
             ASSERT_TRUE(series);
             ASSERT_EQ(series->size(), 2);
             EXPECT_EQ(series->at(0).symbolCode, QStringLiteral("1"));
             EXPECT_EQ(series->at(1).symbolCode, QStringLiteral("9"));
             EXPECT_FALSE(series->at(0).chartLogDtos.isEmpty());
         },
         [](const QJsonObject &b) {
             const QJsonArray items = b.value(QStringLiteral("chartDataDtos")).toArray();
             ASSERT_EQ(items.size(), 2);
             EXPECT_EQ(items[0].toObject().size(), 5);
             EXPECT_EQ(str(items[0].toObject(), "cacheTime"), QString());
             EXPECT_EQ(str(b, "companyId"), QStringLiteral("1"));
         }},
        {"past chart log", "chartLogService/getPastChartLog",
         [](WebService &s, Carried &, NSCustomResult &e) {
             PastChartDataDtos item;
             item.symbolCode = QStringLiteral("1");
             item.chartType = QStringLiteral("7");
             item.makingType = QStringLiteral("5");
             item.futureCount = QStringLiteral("0");
             item.pastCount = QStringLiteral("5");
             // Relative to today, so the request does not age with the test: a run on 8 January
             // 2026 asks from "2026.01.05".
             item.baseDate = QDate::currentDate().addDays(-3).toString(QStringLiteral("yyyy.MM.dd"));
             const auto series = s.getPastChartLog({item}, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1"), e, kScreen);
             ASSERT_TRUE(series);
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.value(QStringLiteral("pastChartDataDtos")).toArray()[0].toObject().size(), 6); }},
        {"tick log", "chartLogService/getTickLog",
         [](WebService &s, Carried &, NSCustomResult &e) {
             ChartDataDtos item;
             item.symbolCode = QStringLiteral("1");
             item.chartType = QStringLiteral("1");
             item.makingType = QStringLiteral("9");
             item.maxCount = QStringLiteral("10");
             item.cacheSeq = QStringLiteral("");
             const auto series = s.getTickLog({item}, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1"), e, kScreen);
             ASSERT_TRUE(series);
             EXPECT_EQ(series->at(0).symbolCode, QStringLiteral("1"));
         },
         [](const QJsonObject &b) {
             const QJsonObject item = b.value(QStringLiteral("chartDataDtos")).toArray()[0].toObject();
             // contains() is needed here: the sequence was set to an empty string, and str() would
             // return the same for an empty and for a missing key. The tick request has to carry
             // cacheSeq and must not carry cacheTime, although it is built from the same type of
             // record as the chart request.
             EXPECT_TRUE(item.contains(QStringLiteral("cacheSeq")));
             EXPECT_FALSE(item.contains(QStringLiteral("cacheTime")));
         }},
        {"target-rate registration", "specifiedRateSettingService/confirmAndUpdate",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             // Ten days ahead of the run, so the date is always in the future. The result and
             // message are printed on failure because a refusal by the service would otherwise
             // show only as a missing record.
             const auto setting = s.confirmAndUpdate(QStringLiteral("pc@example.com"), QStringLiteral("1"), QStringLiteral("1"),
                                                     QStringLiteral("200.000"),
                                                     QDate::currentDate().addDays(10).toString(QStringLiteral("yyyy.MM.dd")), e, kScreen);
             ASSERT_TRUE(setting) << textOrEmpty(e.result).toStdString() << textOrEmpty(e.message).toStdString();
             c.settingId = textOrEmpty(setting->settingId);
             EXPECT_FALSE(c.settingId.isEmpty());
         },
         [](const QJsonObject &b) { EXPECT_EQ(obj(b, "specifiedRateSettingDto").size(), 5); }},
        {"target-rate list", "specifiedRateSettingService/getSpecifiedRateSetting",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             const auto rows = s.getSpecifiedRateSetting(e, kScreen);
             ASSERT_TRUE(rows);
             // The newly registered setting is expected at the end of the list. The id also has to
             // survive until the next row, which cancels it.
             EXPECT_EQ(rows->last().settingId, c.settingId);
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
        {"target-rate cancellation", "specifiedRateSettingService/cancelSetting",
         [](WebService &s, Carried &c, NSCustomResult &e) { EXPECT_TRUE(s.cancelSetting(c.settingId, e, kScreen)); },
         [&c = carriedState](const QJsonObject &b) { EXPECT_EQ(obj(b, "specifiedRateSettingDto"), QJsonObject({{QStringLiteral("settingId"), c.settingId}})); }},
        {"mail setting", "mailDeliverySettingService/getMailDeliverySetting",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             // Kept whole, because the update row sends this same record back unchanged and then
             // counts the 36 fields of the body.
             c.mail = s.getMailDeliverySetting(e, kScreen);
             ASSERT_TRUE(c.mail);
             EXPECT_TRUE(c.mail->mailAddress.has_value());
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
        {"mail update", "mailDeliverySettingService/updateMailDeliverySetting",
         [](WebService &s, Carried &c, NSCustomResult &e) { EXPECT_TRUE(s.updateMailDeliverySetting(*c.mail, e, kScreen)); },
         [](const QJsonObject &b) { EXPECT_EQ(obj(b, "mailSettingDto").size(), 36); }},
        {"report days", "businessReportService/getBusinessReportDay",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto days = s.getBusinessReportDay(QDate::currentDate().addMonths(-1).toString(QStringLiteral("yyyyMM")), e, kScreen);
             ASSERT_TRUE(days);
             // A lower bound, since the number depends on the month before the run. Even a
             // February of 28 days has 20 weekdays, so 15 leaves room for holidays.
             EXPECT_GE(days->size(), 15);
         },
         [lastMonth](const QJsonObject &b) { EXPECT_EQ(str(b, "reportDate"), lastMonth); }},
        {"document consent without a pending document", "agreementService/executeAllAgreement",
         [](WebService &s, Carried &, NSCustomResult &e) {
             EXPECT_FALSE(s.executeAllAgreement(QStringLiteral("DOC-X"), e, kScreen));
             EXPECT_EQ(e.result, QStringLiteral("WCDA_AGREEMENT_0001"));
             // A refused operation leaves its code in two places, the caller's envelope and the
             // client's own last result, and both have to agree.
             EXPECT_EQ(s.mResult(), QStringLiteral("WCDA_AGREEMENT_0001"));
         },
         [](const QJsonObject &b) { EXPECT_EQ(str(b, "consentDocumentId"), QStringLiteral("DOC-X")); },
         true, false},
        {"trade report URL", "oneTimeService/getOneTimeUrlTradeReport",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // textOrEmpty() turns a missing URL into an empty string, which fails the prefix
             // check, so no separate test for presence is needed.
             EXPECT_TRUE(textOrEmpty(s.getOneTimeUrlTradeReport(QStringLiteral("2026.01.05"), e, kScreen)).startsWith(QStringLiteral("http")));
         },
         [](const QJsonObject &b) { EXPECT_EQ(str(b, "date"), QStringLiteral("2026.01.05")); }},
        {"P/L report URL", "oneTimeService/getOneTimeUrlPLReport",
         [](WebService &s, Carried &, NSCustomResult &e) {
             EXPECT_TRUE(textOrEmpty(s.getOneTimeUrlPLReport(QStringLiteral("202601"), QStringLiteral("202603"), e, kScreen)).startsWith(QStringLiteral("http")));
         },
         [](const QJsonObject &b) {
             EXPECT_EQ(str(b, "from"), QStringLiteral("202601"));
             EXPECT_EQ(str(b, "to"), QStringLiteral("202603"));
         }},
        {"balance report URL", "oneTimeService/getOneTimeUrlBSReport",
         [](WebService &s, Carried &, NSCustomResult &e) {
             EXPECT_TRUE(textOrEmpty(s.getOneTimeUrlBSReport(QStringLiteral("202601"), e, kScreen)).startsWith(QStringLiteral("http")));
         },
         [](const QJsonObject &b) { EXPECT_EQ(str(b, "month"), QStringLiteral("202601")); }},
        {"market status", "marketStatusService/getMarketStatus",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const auto status = s.getMarketStatus(e, kScreen);
             ASSERT_TRUE(status);
             EXPECT_EQ(status->marketStatus, 2);
         },
         [](const QJsonObject &b) {
             // The whole body is compared, so a session id or any other extra key would fail here
             // as well as in the loop. In this row the trailing false switches off sendsSession
             // only; the result must still be OK.
             EXPECT_EQ(b, QJsonObject({{QStringLiteral("companyId"), QStringLiteral("1")},
                                       {QStringLiteral("channel"), QStringLiteral("12")},
                                       {QStringLiteral("locale"), QStringLiteral("1")}}));
         },
         false},
        {"automatic settlement", "autoSettlementService/getSetting",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             c.autoSettlement = s.getAutoSettlementSettingSearchDto(e);
             EXPECT_TRUE(c.autoSettlement.autoSettlementFlg.has_value());
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
        {"automatic settlement update", "autoSettlementService/update",
         [](WebService &s, Carried &c, NSCustomResult &e) {
             AutoSettlementSettingSearchDto setting = c.autoSettlement;
             // Filled in just so that its absence from the body means something: had it been left
             // unset, the check below could not tell "never sent" from "nothing to send".
             setting.timeOrderRepeatInterval = QStringLiteral("1");
             EXPECT_TRUE(s.updateAutoSettlementSettingSearchDto(setting, e, kScreen)) << textOrEmpty(e.result).toStdString();
         },
         [](const QJsonObject &b) {
             const QJsonObject dto = obj(b, "autoSettlementSettingSearchDto");
             EXPECT_EQ(dto.size(), 10);
             EXPECT_FALSE(dto.contains(QStringLiteral("timeOrderRepeatInterval")));
         }},
        {"server-saved setting", "serverSavedSettingService/getSetting",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // Returns a record rather than an optional, so an unset field is the only sign of a
             // failed read. The automatic settlement and profit and loss rows are checked the same
             // way.
             const ServerSavedSettingDto setting = s.getServerSavedSettingDto(e);
             EXPECT_TRUE(setting.straddle.has_value());
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
        {"profit and loss summary", "profitLossSummarySearchService/getProfitLossPeriodSummary",
         [](WebService &s, Carried &, NSCustomResult &e) {
             const ProfitLossSummaryResultDto summary = s.getProfitLossSummaryServiceWithCalendarBase(true, e);
             EXPECT_TRUE(summary.totalSettledProfitLoss.has_value());
         },
         [](const QJsonObject &b) {
             const QJsonObject cond = obj(b, "profitLossSummarySearchConditionDto");
             EXPECT_EQ(cond.size(), 6);
             // Only the time part is fixed, midnight at the start of a day; the date in front of
             // it depends on when the test runs.
             EXPECT_TRUE(str(cond, "dateTimeFrom").endsWith(QStringLiteral(".00.00.00")));
             EXPECT_EQ(str(cond, "sumRange"), QStringLiteral("1"));
         }},
        {"password change", "passwordChangeService/update",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // From here on the account has a different password. Nothing after this row may sign
             // in with "demo-pass" until the service has been reset.
             EXPECT_TRUE(s.update(QStringLiteral("demo-pass"), QStringLiteral("demo-pass-2"), e, kScreen));
         },
         [](const QJsonObject &b) {
             // The new password goes out once, as loginPasswordNew1; an additional confirmation
             // field would break this comparison.
             EXPECT_EQ(obj(b, "passwordChangeDto"), QJsonObject({{QStringLiteral("loginPasswordOld"), QStringLiteral("demo-pass")},
                                                                 {QStringLiteral("loginPasswordNew1"), QStringLiteral("demo-pass-2")}}));
         }},
        {"logout", "loginService/logout",
         [](WebService &s, Carried &, NSCustomResult &e) {
             // Last in the table: the rows above need the session that this ends. The connector is
             // asked too, so the client's own state is checked along with the reply.
             EXPECT_TRUE(s.logout(e));
             EXPECT_TRUE(s.mConnector().isLogedOut());
         },
         [](const QJsonObject &b) { EXPECT_EQ(b.size(), 1); }},
    };

    for (const OperationCase &op : cases) {
        // Adds the row's name to any failure inside the loop body, since the line numbers alone
        // are the same for all rows.
        SCOPED_TRACE(op.name);
        const int before = requests().size();
        NSCustomResult envelope;
        // A failed ASSERT inside call or body returns from that lambda only. The loop goes on, so
        // a broken search is usually followed by failures in the rows that use its ids; the first
        // failure reported is the one to look at.
        runOnWorker([&] { op.call(*service, carriedState, envelope); });
        if (op.expectOK) {
            EXPECT_EQ(envelope.result, QStringLiteral("OK")) << textOrEmpty(envelope.message).toStdString();
        }
        const QJsonArray all = requests();
        // Exactly one request per operation: none would mean the client answered without asking,
        // two would mean it repeated the search. This is fatal because the checks below take the
        // last log entry and would otherwise look at some other operation's request.
        ASSERT_EQ(all.size(), before + 1);
        const QJsonObject received = all.last().toObject();
        // For the first row this expects "/fx/orderRuleService/getMarketCondition".
        EXPECT_EQ(str(received, "path"), QStringLiteral("/fx/") + QLatin1String(op.path));
        const QJsonObject headers = obj(received, "headers");
        EXPECT_EQ(str(headers, "content-type"), QStringLiteral("application/json"));
        EXPECT_EQ(str(headers, "accept-language"), QStringLiteral("ja"));
        EXPECT_EQ(str(headers, "charset"), QStringLiteral("UTF-8"));
        // The session travels in the body as sessionId and in no authorization header.
        EXPECT_FALSE(headers.contains(QStringLiteral("authorization")));
        const QJsonObject body = obj(received, "json");
        // Since the session is checked here for the rows that send it, a row whose body check is
        // only b.size() == 1 states that the body carries the session and nothing else.
        if (op.sendsSession)
            EXPECT_EQ(str(body, "sessionId"), textOrEmpty(user->sessionId));
        else
            EXPECT_FALSE(body.contains(QStringLiteral("sessionId")));
        op.body(body);
    }

    // The whole family of one-time URLs: each asks its own path.
    using UrlCall = OptionalText (WebService::*)(NSCustomResult &, const OptionalText &);
    // Method and path are listed as pairs because they do not always match:
    // getOneTimeServerSavedSetting, getOneTimeUrlMyNumberRegistration and
    // getOneTimeUrlAggregatedTransactionData ask paths with other names, such as
    // getOneTimeUrlImageUpload for the second. The other nine use their own name.
    const QList<std::pair<UrlCall, const char *>> family = {
        {&WebService::getOneTimeUrlDeposit, "getOneTimeUrlDeposit"},
        {&WebService::getOneTimeUrlBOLogin, "getOneTimeUrlBOLogin"},
        {&WebService::getOneTimeUrlBOTransfer, "getOneTimeUrlBOTransfer"},
        {&WebService::getOneTimeUrlOrvalChart, "getOneTimeUrlOrvalChart"},
        {&WebService::getOneTimeUrlPredictiveChart, "getOneTimeUrlPredictiveChart"},
        {&WebService::getOneTimeUrlBankAccount, "getOneTimeUrlBankAccount"},
        {&WebService::getOneTimeUrlDocAgreementLog, "getOneTimeUrlDocAgreementLog"},
        {&WebService::getOneTimeServerSavedSetting, "getOneTimeUrlServerSavedSetting"},
        {&WebService::getOneTimeUrlMyNumberRegistration, "getOneTimeUrlImageUpload"},
        {&WebService::getOneTimeUrlAggregatedTransactionData, "getOneTimeUrlSelfAnalysis"},
        {&WebService::getOneTimeUrlBexomChart, "getOneTimeUrlBexomChart"},
        {&WebService::getOneTimeUrlBexomChartBasic, "getOneTimeUrlBexomChartBasic"},
    };
    // The logout above ended the session; sign in again.
    ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
    // Runs the fixture's set-up a second time inside the test. The reset before it is needed for
    // more than the session: the table changed the password, and the fixture signs in with the
    // first one. The checks below read user->sessionId afresh, so they compare with the new
    // session.
    SetUp();
    for (const auto &entry : family) {
        const auto call = entry.first; // a plain name: clang 14 cannot capture structured bindings
        const auto path = entry.second;
        SCOPED_TRACE(path);
        NSCustomResult envelope;
        // The raw pointer is taken first because ->* works on plain pointers and smart pointers do
        // not provide it.
        const OptionalText url = runOnWorker([&] { return (service.get()->*call)(envelope, kScreen); });
        EXPECT_TRUE(textOrEmpty(url).startsWith(QStringLiteral("https://"))) << textOrEmpty(url).toStdString();
        const QJsonObject received = requests().last().toObject();
        EXPECT_EQ(str(received, "path"), QStringLiteral("/fx/oneTimeService/") + QLatin1String(path));
        // One comparison shows that the session is sent and that the screen name passed to the
        // call does not reach the service.
        EXPECT_EQ(obj(received, "json"), QJsonObject({{QStringLiteral("sessionId"), textOrEmpty(user->sessionId)}}));
    }
}

// Makes no call of its own: the login was sent by the fixture's set-up, and the test reads what
// the service logged and what the client kept. The at-exit test at the end of the file runs this
// test by its name.
TEST_F(WebServiceSimTest, LoginSendsTheFixedValuesAndKeepsTheSession)
{
    const QJsonArray all = requests();
    // The first entry, not the last, so requests that follow the login do not matter.
    const QJsonObject login = all.first().toObject();
    EXPECT_EQ(str(login, "path"), QStringLiteral("/fx/loginService/login"));
    const QJsonObject body = obj(login, "json");
    EXPECT_EQ(obj(body, "loginInfoDto"),
              QJsonObject({{QStringLiteral("userId"), QStringLiteral("demo01")}, {QStringLiteral("password"), QStringLiteral("demo-pass")}}));
    EXPECT_EQ(str(body, "companyId"), QStringLiteral("1"));
    EXPECT_EQ(str(body, "channel"), QStringLiteral("12"));
    EXPECT_EQ(str(body, "locale"), QStringLiteral("1"));
    EXPECT_EQ(str(body, "reLoginFlag"), QStringLiteral("0"));
    // Only the length is checked, so the key itself does not appear in the test.
    EXPECT_EQ(str(body, "apiKey").size(), 8);
    const QString code = str(body, "checkAppliVer");
    // Ten digits in all: the fixed "0121" and six more, for example "0121000123".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0121\\d{6}$")).match(code).hasMatch()) << code.toStdString();
    // The longer text has to begin with the very code sent as checkAppliVer, then a slash, a name
    // without blanks, a space and a three-part number: "0121000123/Name 1.2.3" matches,
    // "0121000123/Name 1.2" does not. The code can go into the pattern unescaped because it
    // consists of digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1/\\S+ \\d+\\.\\d+\\.\\d+$").arg(code)).match(str(body, "appliVer")).hasMatch())
        << str(body, "appliVer").toStdString();

    // Fatal, because the lines below dereference the user record.
    ASSERT_TRUE(service->mUserInfo());
    EXPECT_EQ(service->mUserInfo()->loginId, QStringLiteral("demo01"));
    EXPECT_FALSE(textOrEmpty(service->sessionId()).isEmpty());
    EXPECT_TRUE(service->serverDateTime().has_value());
    EXPECT_TRUE(service->mUserInfo()->agreementDto.has_value());
    // The service states Tokyo wall time and runs on this machine's clock:
    // read in Tokyo, whatever the machine's zone, the clocks agree.
    EXPECT_LT(std::abs(service->mUserInfo()->deltaClientServerTime), 5.0);
}

TEST_F(WebServiceSimTest, WrongPasswordGivesNothingAndTheUndecodedMessage)
{
    NSCustomResult envelope;
    const auto again = runOnWorker([&] {
        // A second login on a client that is already signed in. Only the password is wrong for the
        // purpose of the test; the version texts "v" and "c" are placeholders, and the code
        // expected below is the one for the refused login.
        return service->loginWithUserId(QStringLiteral("demo01"), QStringLiteral("wrong"), QStringLiteral("1"), QStringLiteral("12"),
                                        QStringLiteral("v"), QStringLiteral("c"), QString::fromUtf8(BuildConfig::apiKey),
                                        QStringLiteral("1"), QStringLiteral("0"), envelope);
    });
    EXPECT_FALSE(again);
    EXPECT_EQ(envelope.result, QStringLiteral("WRMA_LOGIN_0001"));
    EXPECT_EQ(service->mResult(), QStringLiteral("WRMA_LOGIN_0001"));
    // The earlier session is kept.
    EXPECT_EQ(service->sessionId(), user->sessionId);
}

// An empty later page falls back to page 1: a second request asks page "1"
// and the caller's paging record shows page 1.
TEST_F(WebServiceSimTest, EmptyLaterPagesAreAskedAgainAsPageOne)
{
    struct RetryCase
    {
        const char *name;
        const char *path;
        const char *pageKeyPath; // where the page index sits in the body
        // Returns whether rows came back in the end and hands out the page index the caller's
        // paging record shows after the call. Each operation takes its paging differently, so that
        // difference is hidden in here.
        std::function<bool(WebService &, QString &pageAfter)> call;
    };
    // Follows the keys of a path separated by slashes and reads pageIndex at the end: "a/b" reads
    // body.a.b.pageIndex. toObject() on a missing step gives an empty object, so a wrong path ends
    // in an empty string, not a crash.
    const auto pageOf = [](const QJsonObject &body, const QString &outer) {
        QJsonObject o = body;
        for (const QString &k : outer.split(QLatin1Char('/')))
            o = o.value(k).toObject();
        return str(o, "pageIndex");
    };
    const QList<RetryCase> cases = {
        {"orders", "orderSearchService/getOrderInfomationByCondition", "orderSearchConditionDto/tableResultConditionDto",
         [](WebService &s, QString &after) {
             OrderSearchConditionDto condition;
             condition.tableResultCondtionDto.pageRowSize = QStringLiteral("1");
             // Past the orders of the account and its archive.
             condition.tableResultCondtionDto.pageIndex = QStringLiteral("9999");
             // A copy, so the record starts out with page "9999". Seeing "1" in it afterwards
             // therefore proves that the call rewrote it.
             TableResultConditionDto paging = condition.tableResultCondtionDto;
             NSCustomResult e;
             const bool rows = s.getOrderInformationByCondition(condition, paging, e, kScreen).has_value();
             after = textOrEmpty(paging.pageIndex);
             return rows;
         }},
        {"dealings", "contractSearchService/getContractInfomationByCondition", "contractSearchConditionDto/tableResultConditionDto",
         [](WebService &s, QString &after) {
             TableResultConditionDto paging;
             paging.pageRowSize = QStringLiteral("100");
             // With 100 rows a page, page 4 begins at row 301, beyond what the account holds; the
             // cash flows use page 3 for the same reason, beginning at row 201.
             paging.pageIndex = QStringLiteral("4");
             DealingTotal total;
             NSCustomResult e;
             const bool rows = s.getContractInformationByCondition(QString(), QString(), QString(), QString(), QString(), paging,
                                                                   total, e, kScreen).has_value();
             after = textOrEmpty(paging.pageIndex);
             return rows;
         }},
        {"cash flows", "cashFlowHistorySearchService/searchCashFlowHistory", "cashFlowSearchConditionDto/tableResultConditionDto",
         [](WebService &s, QString &after) {
             TableResultConditionDto paging;
             paging.pageRowSize = QStringLiteral("100");
             paging.pageIndex = QStringLiteral("3");
             TransferTotal total;
             NSCustomResult e;
             const bool rows =
                 s.searchCashFlowHistory(QString(), QString(), QString(), QString(), QString(), total, paging, e, kScreen).has_value();
             after = textOrEmpty(paging.pageIndex);
             return rows;
         }},
        {"news", "newsSearchService/searchNewsRequiredVendorId", "headLineSearchConditionDto/tableResultConditionDto",
         [](WebService &s, QString &after) {
             TableResultConditionDto paging;
             NSCustomResult e;
             // Here size and page are arguments and the paging record goes in empty, so the "1"
             // read from it afterwards comes from the call alone.
             const bool rows = s.searchNews(QString(), QString(), {}, QStringLiteral("100"), QStringLiteral("2"), paging, e, kScreen)
                                   .has_value();
             after = textOrEmpty(paging.pageIndex);
             return rows;
         }},
    };
    for (const RetryCase &rc : cases) {
        SCOPED_TRACE(rc.name);
        const int before = requests().size();
        QString pageAfter;
        // True although the first answer was empty: the caller gets the rows of page 1 and sees
        // only one operation.
        EXPECT_TRUE(runOnWorker([&] { return rc.call(*service, pageAfter); }));
        EXPECT_EQ(pageAfter, QStringLiteral("1"));
        const QJsonArray all = requests();
        // Two requests for one call, the original and one repeat. A third would mean that the
        // fallback repeats itself. The size has to be right before the two entries are read by
        // index.
        ASSERT_EQ(all.size(), before + 2);
        for (int i : {before, before + 1})
            EXPECT_EQ(str(all[i].toObject(), "path"), QStringLiteral("/fx/") + QLatin1String(rc.path));
        // The order of the two is part of the check: the page asked for goes first, and page 1
        // only after the empty answer.
        EXPECT_NE(pageOf(obj(all[before].toObject(), "json"), QLatin1String(rc.pageKeyPath)), QStringLiteral("1"));
        EXPECT_EQ(pageOf(obj(all[before + 1].toObject(), "json"), QLatin1String(rc.pageKeyPath)), QStringLiteral("1"));
    }

    // The notice search and a first page are never repeated.
    const int before = requests().size();
    runOnWorker([&] {
        TableResultConditionDto paging;
        NSCustomResult e;
        EXPECT_FALSE(service->searchInformation(QString(), QString(), QStringLiteral("100"), QStringLiteral("5"), paging, e, false, kScreen));
        OrderSearchConditionDto condition;
        condition.orderStatus = QStringLiteral("19"); // no reversed orders
        condition.tableResultCondtionDto.pageIndex = QStringLiteral("1");
        EXPECT_FALSE(service->getOrderInformationByCondition(condition, paging, e, kScreen));
        return 0;
    });
    // Two calls, two requests: one for page 5 of the notices and one for page 1 of the orders.
    // Both came back empty, so a repeat of either would make it three.
    EXPECT_EQ(requests().size(), before + 2);
}

// Result codes that end the session are shown once, centrally, before the
// operation returns; the logout's reply never is.
TEST_F(WebServiceSimTest, SessionEndingCodesAreRoutedOnce)
{
    struct CodeCase
    {
        const char *name;
        const char *path;
        std::function<void(WebService &, NSCustomResult &)> call;
        // How many "pull" boxes the operation may add, 1 or 0, not the total on the delegate.
        int pullBoxes;
    };
    const QList<CodeCase> cases = {
        {"account", "accountReferenceService/getAccountInfo", [](WebService &s, NSCustomResult &e) { EXPECT_FALSE(s.getAccountInfo(e)); }, 1},
        {"order", "normalOrderService/executeNormalOrder",
         [](WebService &s, NSCustomResult &e) { EXPECT_FALSE(s.executeNormalOrder(InputOrderDto(), e, kScreen)); }, 1},
        {"one-time URL", "oneTimeService/getOneTimeUrlDeposit",
         [](WebService &s, NSCustomResult &e) { EXPECT_EQ(s.getOneTimeUrlDeposit(e, kScreen), QStringLiteral("")); }, 1},
        {"logout", "loginService/logout", [](WebService &s, NSCustomResult &e) { EXPECT_FALSE(s.logout(e)); }, 0},
    };
    for (const CodeCase &cc : cases) {
        SCOPED_TRACE(cc.name);
        // The delegate collects boxes over the whole test, so only the increase since this point
        // belongs to the current case.
        const int boxesBefore = delegate.boxesOf(QStringLiteral("pull")).size();
        // Armed again for each case and tied to that case's path, so the operation under test is
        // the one that receives the code.
        arm({{QStringLiteral("path"), QLatin1String(cc.path)},
             {QStringLiteral("mode"), QStringLiteral("result")},
             {QStringLiteral("result"), QStringLiteral("ECDA_INTERCEPTOR_0000")}});
        NSCustomResult envelope;
        runOnWorker([&] {
            cc.call(*service, envelope);
            return 0;
        });
        // Showing the code centrally does not take it away from the caller: the envelope still
        // holds it, also for the logout that shows no box.
        EXPECT_EQ(envelope.result, QStringLiteral("ECDA_INTERCEPTOR_0000"));
        // Read straight after the worker has finished, so a box that appeared later would not be
        // counted.
        EXPECT_EQ(delegate.boxesOf(QStringLiteral("pull")).size(), boxesBefore + cc.pullBoxes);
    }
    // The code must not also be reported as an ordinary error, which would show it twice in
    // different boxes.
    EXPECT_TRUE(delegate.boxesOf(QStringLiteral("common")).isEmpty());
}

// Replies that are not JSON or carry nothing: the operations return their
// defaults and never crash.
TEST_F(WebServiceSimTest, UnreadableRepliesGiveTheDefaults)
{
    for (const char *mode : {"broken", "empty"}) {
        SCOPED_TRACE(mode);
        // One fault for all paths that has to last through the whole round of calls below, not
        // just the first of them. The reset at the end of the loop lifts it before the next mode
        // is armed.
        arm({{QStringLiteral("path"), QStringLiteral("*")}, {QStringLiteral("mode"), QLatin1String(mode)}, {QStringLiteral("count"), 0}});
        runOnWorker([&] {
            NSCustomResult e;
            // Both this text and the "x" in losscut are markers: they make it visible whether a
            // call clears an output or leaves it as it was. With empty starting values the two
            // could not be told apart.
            e.result = QStringLiteral("untouched");
            TableResultConditionDto paging;
            PositionSearchConditionDto condition;
            OptionalText losscut = QStringLiteral("x");
            EXPECT_TRUE(service->getPositionInformationByCondition(condition, QString(), QString(), QString(), QString(), paging,
                                                                   losscut, e, {}).isEmpty());
            EXPECT_FALSE(losscut);
            // The search clears the old result instead of leaving it. The three operations at the
            // end of this block do the opposite and keep it, which is why the marker is set again
            // before them.
            EXPECT_FALSE(e.result);
            EXPECT_FALSE(service->getMarketCondition(e));
            EXPECT_FALSE(service->getBusinessDayList(QString(), QStringLiteral("2"), e));
            EXPECT_FALSE(service->getInitPriceListAndSettings({QStringLiteral("1")}, QStringLiteral("1"), QStringLiteral("12"),
                                                              QStringLiteral("1"), e));
            EXPECT_FALSE(service->getAutoSettlementSettingSearchDto(e).autoSettlementFlg);
            EXPECT_FALSE(service->getProfitLossSummaryServiceWithCalendarBase(false, e).netAmount);
            // The URL calls answer with an empty string that is present, not with an empty
            // optional; comparing with nullopt would fail. Callers have to test for an empty text.
            EXPECT_EQ(service->getOneTimeUrlBOLogin(e, kScreen), QStringLiteral(""));
            EXPECT_FALSE(service->updateMailDeliverySetting(MailSettingDto(), e, kScreen));
            // The operations that keep the envelope when nothing came back.
            e.result = QStringLiteral("untouched");
            EXPECT_FALSE(service->executeOrderDelete({QStringLiteral("1")}, e, kScreen));
            EXPECT_FALSE(service->getBondTransferInfo(e, kScreen));
            EXPECT_FALSE(service->executeBondTransfer(QStringLiteral("1"), QStringLiteral("1"), e, kScreen));
            // Checked once after all three calls, so if it fails, any of them may have changed the
            // result.
            EXPECT_EQ(e.result, QStringLiteral("untouched"));
            return 0;
        });
        ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
    }
    // Each unreadable reply was reported as a processing error, never as a session end.
    EXPECT_FALSE(delegate.boxesOf(QStringLiteral("parse")).isEmpty());
    // An unreadable reply carries no result code, so nothing here may be taken for the end of the
    // session.
    EXPECT_TRUE(delegate.boxesOf(QStringLiteral("pull")).isEmpty());
}

// At exit the network thread ends while the application object still stands:
// Qt's network clean-up reaches the application, and after it had gone that
// gave a warning at every quit after a login. A run of one login test of this
// program, as a child process, ends without it. (The child starts the local
// trading service: a sim test.)
TEST(SharedUrlSessionAtExitSimTest, TheNetworkThreadEndsBeforeTheApplication)
{
    QProcess child;
    // Starts this same test executable again. The filter names one other test, so the child does
    // not run this one and cannot start children of its own. The name is plain text: renaming the
    // login test means changing it here too.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WebServiceSimTest.LoginSendsTheFixedValuesAndKeepsTheSession")});
    // Two minutes, given in milliseconds. It is false both when the child runs longer and when it
    // could not be started, and reading its output would tell nothing then.
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray out = child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    // Asked separately from the exit code because a child that crashed has no meaningful one.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << out.constData() << err.constData();
    // GoogleTest also exits with 0 when a filter matches nothing and then reports 0 tests. Looking
    // for "1 test" makes sure that the login really ran.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.constData();
    // A warning does not change the exit code, so the text of the error stream is the only place
    // where it shows.
    EXPECT_FALSE(err.contains("invalid nullptr parameter")) << err.constData();
}

} // namespace
