// The service client against crafted replies: replies that lack the records
// an operation then reads, counts that disagree with their lists, the order
// of the pair tables, the client tick values, the session clock, and the
// requests that count as a change under way.
#include <gtest/gtest.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>

#include "WebService/ConnectionTestSupport.h"
#include "core/ServerTime.h"
#include "core/TimeZoneGuard.h"
#include "WebService/WebService.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/InformationDtos.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "WebService/dto/UserInfoDto.h"
#include "support/LoopbackHttpServer.h"
#include "WebService/dto/MarketConditionDtos.h"

namespace {

using Response = LoopbackHttpServer::Response;
using Request = LoopbackHttpServer::Request;

// Runs the service client against a loopback server with crafted answers and checks both what the
// client hands back and the JSON it sent. A test stores a body for a path with reply, makes its
// request on a worker through call, and reads what went out with lastBody. The server's handler
// and the test share the stored replies under one mutex. The tests of the profit and loss window
// and of the version texts call static functions and need neither server nor session.
const QString kScreen = QStringLiteral("TestWinCtrl\\run");

// Each test gets a fresh client that already has a user, so a test can send requests without
// logging in first. The delegate and the rates belong to the fixture and have to be there for as
// long as the client is.
class WebServiceRepliesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setAppDelegate(&delegate);
        server.setHandler([this](const Request &request) {
            // The same mutex as in reply, so a body is not replaced while it is being looked up.
            QMutexLocker l(&mutex);
            // The key is the path without its prefix: /fx/loginService/login is looked up as
            // loginService/login. A path with no stored body gets a bare OK, which is itself a
            // reply that lacks its records.
            const QByteArray path = request.path.mid(int(qstrlen("/fx/")));
            return LoopbackHttpServer::json(replies.value(path, QByteArrayLiteral(R"({"result":"OK"})")));
        });
        service = std::make_unique<WebService>(server.url(QStringLiteral("fx/")), server.url(QStringLiteral("free/")),
                                               server.url(QStringLiteral("push/")));
        // Sets the session directly instead of through a login. The log test searches for this
        // session id, and the server time test expects this date, so the values have to change
        // together.
        UserInfoDto user;
        user.sessionId = QStringLiteral("S1");
        user.serverDateTime = QStringLiteral("2021.01.15.10.00.00");
        service->setMUserInfo(user);
    }
    void TearDown() override
    {
        // Work already queued for the main thread gets its turn while the client and the delegate
        // still exist; only then is the client destroyed and the delegate unregistered.
        processMainEvents(20);
        service.reset();
        setAppDelegate(nullptr);
    }

    // A stored body serves each later request to its path until another call replaces it, so a
    // test can change the answer between two requests.
    void reply(const char *path, const QByteArray &json)
    {
        QMutexLocker l(&mutex);
        replies.insert(QByteArray(path), json);
    }
    // The body of the last request the server received.
    QJsonObject lastBody() const
    {
        // Gives an empty object when no request has come or the body is not a JSON object, so a
        // check for a missing key should stand beside one that proves the request was sent.
        const QList<Request> all = server.requests();
        return all.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(all.last().body).object();
    }
    template <class F>
    auto call(F f)
    {
        // The worker counts as the session's work; a request sent straight from the test's thread
        // would be refused before it reached the server. The result of the function comes back to
        // the test.
        return runOnWorker(std::move(f));
    }

    // Stores one rate row for a pair. The order tests expect its seq back as clientTickId and its
    // calcTime as clientTickCalcDateTime, with the bid or the ask as the price.
    void putRate(const QString &code, const QString &bid, const QString &ask, const QString &seq, const QString &calcTime)
    {
        auto row = std::make_shared<PriceAndQuotationDtos>();
        row->symbolCode = code;
        row->bidRate = bid;
        row->askRate = ask;
        row->seq = seq;
        row->calcTime = calcTime;
        rates.put(row);
    }

    RecordingDelegate delegate;
    TestRates rates;
    LoopbackHttpServer server;
    QMutex mutex;
    QHash<QByteArray, QByteArray> replies;
    std::unique_ptr<WebService> service;
};

// Writes the date and time as they stand in the value's own zone, without converting, so the
// caller has to convert to Tokyo time first.
QString dotted(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
}

const QTimeZone kTokyo(QByteArrayLiteral("Asia/Tokyo"));

// The server time comes from the client's login until the client goes, even
// when another pair lookup replaced the client's in the meantime (the
// client that went was asked before).
TEST_F(WebServiceRepliesTest, AClientThatWentNoLongerAnswersTheServerTime)
{
    // This is the date that SetUp put into the user record, so the client is the source of the
    // server time at this point.
    EXPECT_EQ(serverDateTimeText(), OptionalText(QStringLiteral("2021.01.15.10.00.00")));
    // Knows no pair at all; it only has to take the client's place as the registered lookup.
    class OtherLookup : public MarketConditionLookup
    {
    public:
        std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &) const override
        {
            return nullptr;
        }
        std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &) const override
        {
            return nullptr;
        }
    } other;
    setMarketConditionLookup(&other);
    // Destroys the client early. TearDown resets the pointer again, which does nothing once it is
    // empty.
    service.reset();
    EXPECT_EQ(serverDateTimeText(), std::nullopt);
    // The other lookup is a local object, so it is unregistered before the test returns.
    setMarketConditionLookup(nullptr);
}

TEST_F(WebServiceRepliesTest, LoginKeepsTheMessageAsReceivedAndMeasuresTheClockGap)
{
    struct LoginCase
    {
        const char *name;
        QByteArray reply;
        bool user;
        // Left empty for the refused login, where there is no user record to hold a gap.
        std::optional<double> delta; // expected, within two seconds
    };
    // The service states Tokyo wall time; the machine here keeps another zone.
    TimeZoneGuard zone("America/New_York");
    // For example, 20:00 in New York on a winter day is 10:00 the next day in Tokyo, and the text
    // then says 10:01. Read as Tokyo time the gap is 60 seconds; read as the machine's time it
    // would be off by 14 hours.
    const QString ahead = dotted(QDateTime::currentDateTime().toTimeZone(kTokyo).addSecs(60));
    const QList<LoginCase> cases = {
        {"server a minute ahead",
         QStringLiteral(R"({"result":"OK","message":"a%20b","serverDateTime":"%1","userInfoDto":{"sessionId":"NEW","loginId":"u"}})")
             .arg(ahead).toUtf8(),
         true, 60.0},
        {"no server time: no gap", R"({"result":"OK","message":"a%20b","userInfoDto":{"sessionId":"NEW"}})", true, 0.0},
        {"unreadable server time: no gap", R"({"result":"OK","message":"a%20b","serverDateTime":"soon","userInfoDto":{"sessionId":"NEW"}})",
         true, 0.0},
        {"refused", R"({"result":"WRMA_LOGIN_0001","message":"a%20b"})", false, std::nullopt},
    };
    for (const LoginCase &lc : cases) {
        SCOPED_TRACE(lc.name);
        reply("loginService/login", lc.reply);
        NSCustomResult envelope;
        const auto user = call([&] {
            return service->loginWithUserId(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("1"), QStringLiteral("12"),
                                            QStringLiteral("v"), QStringLiteral("c"), QStringLiteral("KEY12345"),
                                            QStringLiteral("1"), QStringLiteral("0"), envelope);
        });
        // The percent sequence is still there, for accepted and refused logins alike, so whoever
        // shows the message has to decode it.
        EXPECT_EQ(envelope.message, QStringLiteral("a%20b"));
        EXPECT_EQ(user.has_value(), lc.user);
        if (user) {
            // The tolerance covers the part of a second that the text drops and the time that
            // passes between forming it and measuring the gap.
            EXPECT_NEAR(user->deltaClientServerTime, *lc.delta, 2.0);
            EXPECT_EQ(service->sessionId(), QStringLiteral("NEW"));
            // None of the replies has such a record, yet the user comes with one, so a caller
            // finds a default here and not an empty optional.
            EXPECT_TRUE(user->agreementDto.has_value());
        }
        // The client holds a session id before each of these logins, S1 at first and NEW later,
        // and still must not send it.
        EXPECT_FALSE(lastBody().contains(QStringLiteral("sessionId")));
    }

    // No reply at all: nothing, and the caller's envelope untouched.
    server.setHandler([](const Request &) {
        Response r;
        // Closes the connection instead of answering, so there is no envelope to fill in.
        r.dropConnection = true;
        return r;
    });
    NSCustomResult envelope;
    // A value no reply contains; if it is still there after the call, the client did not write to
    // the envelope.
    envelope.result = QStringLiteral("before");
    EXPECT_FALSE(call([&] {
        return service->loginWithUserId(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("1"), QStringLiteral("12"),
                                        QStringLiteral("v"), QStringLiteral("c"), QStringLiteral("KEY12345"), QStringLiteral("1"),
                                        QStringLiteral("0"), envelope);
    }));
    EXPECT_EQ(envelope.result, QStringLiteral("before"));
}

TEST_F(WebServiceRepliesTest, PairTablesAreOrderedAndLaterPairsReplaceEarlierOnes)
{
    reply("orderRuleService/getMarketCondition", R"({"result":"OK","alertRatio":"100","lossCutRatio":"50.5",
        "marginCalculationSystem":"2","marketConditionDtosCnt":"4","marketConditionDtos":[
        {"symbolCode":"3","symbolText":"GBP/JPY","symbolSequence":"3","decimalEffectiveDigit":"3"},
        {"symbolCode":"1","symbolText":"USD/JPY","symbolSequence":"1","decimalEffectiveDigit":"3"},
        {"symbolCode":"9","symbolText":"EUR/USD","symbolSequence":"2","decimalEffectiveDigit":"5"},
        {"symbolCode":"19","symbolText":"USD/JPY","symbolSequence":"4","decimalEffectiveDigit":"2"}]})");
    NSCustomResult envelope;
    const auto pairs = call([&] { return service->getMarketCondition(envelope); });
    ASSERT_TRUE(pairs);
    QStringList codes;
    for (const auto &p : *pairs)
        codes.append(textOrEmpty(p->symbolCode));
    // The order is that of symbolSequence: 1, 2, 3, 4 belong to the codes 1, 9, 3, 19. It is
    // neither the order of the reply nor that of the codes.
    EXPECT_EQ(codes, QStringList({"1", "9", "3", "19"}));
    // Codes 1 and 19 both have the text USD/JPY, and the later one wins the lookup by text. Both
    // stay in the list of pairs.
    EXPECT_EQ(service->searchSymbolCodeFromText(QStringLiteral("USD/JPY")), QStringLiteral("19"));
    EXPECT_EQ(service->searchDecimalDigitFromCode(QStringLiteral("9")), 5);
    // An unknown code gives 0, as it does for the sequence below, so the number alone does not
    // tell an unknown pair from a real 0.
    EXPECT_EQ(service->searchDecimalDigitFromCode(QStringLiteral("77")), 0);
    EXPECT_EQ(service->searchSymbolSequenceFromSymBolCode(QStringLiteral("77")), 0);
    EXPECT_FALSE(service->searchSymbolTextFromCode(QStringLiteral("77")));
    EXPECT_EQ(service->currencyPairLossCutRatio(), 50.5);

    // A refused reply without pairs still sets the account-wide values (0 when
    // missing) and returns nothing; the tables keep their pairs.
    reply("orderRuleService/getMarketCondition", R"({"result":"WCDA_X","marketConditionDtosCnt":"0"})");
    EXPECT_FALSE(call([&] { return service->getMarketCondition(envelope); }));
    // The first reply had set 100, so the 0 shows that the refused reply overwrote it.
    EXPECT_EQ(service->currencyPairAlertRatio(), 0.0);
    EXPECT_EQ(service->currencyPairMarginCalculationSystem(), 0);
    EXPECT_TRUE(service->searchMarketConditionFromCode(QStringLiteral("3")));
}

// Counts and lists that disagree, and records the reply lacks: the sound
// default, never a crash.
TEST_F(WebServiceRepliesTest, RepliesLackingTheirRecordsGiveTheDefaults)
{
    // The first four bodies state a count but have no usable list: a string, an object, a missing
    // key and a null. Each gives an empty list, which is not the same as no result.
    reply("businessDayService/getBusinessDayList", R"({"result":"OK","businessDaysCnt":"2","businessDays":"2021.01.15"})");
    reply("nowPriceService/getInitPriceListAndSettings", R"({"result":"OK","priceAndQuotationDtosCnt":"3","priceAndQuotationDtos":{}})");
    reply("orderSearchService/getOrderInfomationByCondition", R"({"result":"OK","orderSearchDtosCnt":"5"})");
    reply("allSettlementService/executeAllSettlement", R"({"result":"OK","orderIdsCnt":"2","orderIds":null})");
    // An empty record counts as a missing one, so the call returns nothing, though the message of
    // the same reply still arrives in the envelope.
    reply("bondTransferService/executeBondTransfer", R"({"result":"OK","message":"m","bondTransferDto":{}})");
    reply("oneTimeService/getOneTimeUrlDeposit", R"({"result":"OK"})");
    // This body and the next two have a refusing result next to a usable record, to show that the
    // result is looked at before the record.
    reply("oneTimeService/getOneTimeUrlBOLogin", R"({"result":"WCDA_X","oneTimeURL":"https://x"})");
    reply("informationDetailService/getInformationDetail", R"({"result":"WCDA_X","informationDto":{"informationId":"1"}})");
    reply("marketStatusService/getMarketStatus", R"({"result":"WCDA_X","marketStatus":"2"})");
    reply("accountReferenceService/getAccountInfo", R"({"result":"OK"})");
    reply("positionSearchService/getPositionSummary", R"({"result":"OK","positiontSummaryDto":"none"})");
    // The opposite mismatch: the count says 0 and the list has an entry. The count wins and the
    // call gives nothing.
    reply("chartLogService/getChartLog", R"({"result":"OK","chartDtosCnt":"0","chartDtos":[{"symbolCode":"1"}]})");
    reply("profitLossSummarySearchService/getProfitLossPeriodSummary", R"({"result":"WCDA_X","searchDto":{"netAmount":"5"}})");

    call([&] {
        NSCustomResult e;
        const auto days = service->getBusinessDayList(QString(), QStringLiteral("2"), e);
        EXPECT_TRUE(days && days->isEmpty());
        const auto prices = service->getInitPriceListAndSettings({QStringLiteral("1")}, QStringLiteral("1"), QStringLiteral("12"),
                                                                QStringLiteral("1"), e);
        EXPECT_TRUE(prices && prices->isEmpty());
        OrderSearchConditionDto condition;
        TableResultConditionDto paging;
        const auto orders = service->getOrderInformationByCondition(condition, paging, e, kScreen);
        EXPECT_TRUE(orders && orders->isEmpty());
        const auto ids = service->executeAllSettlement(QStringLiteral("1"), QStringLiteral("1"), e, kScreen);
        EXPECT_TRUE(ids && ids->isEmpty());
        EXPECT_FALSE(service->executeBondTransfer(QStringLiteral("1"), QStringLiteral("1"), e, kScreen));
        EXPECT_EQ(e.message, QStringLiteral("m"));
        EXPECT_FALSE(service->getOneTimeUrlDeposit(e, kScreen)); // "OK" without a URL: nothing
        // The URL that came with the refusal is not passed on; the caller gets empty text.
        EXPECT_EQ(service->getOneTimeUrlBOLogin(e, kScreen), QStringLiteral(""));
        EXPECT_EQ(e.result, QStringLiteral("WCDA_X"));
        EXPECT_FALSE(service->getInformationDetail(QStringLiteral("1"), e, false, kScreen));
        EXPECT_FALSE(service->getMarketStatus(e, kScreen));
        EXPECT_FALSE(service->getAccountInfo(e));
        EXPECT_FALSE(service->getPositionSummary(e, QString()));
        EXPECT_FALSE(service->getChartLog({}, QString(), QString(), QString(), e, kScreen));
        // Whatever the result, the summary is made from what came.
        EXPECT_EQ(service->getProfitLossSummaryServiceWithCalendarBase(true, e).netAmount, QStringLiteral("5"));
        return 0;
    });
    // None of these replies makes the client show a box to the user; what came has to be judged
    // from the return value and the envelope.
    EXPECT_TRUE(delegate.boxes().isEmpty());
}

TEST_F(WebServiceRepliesTest, MessagesAreDecodedExceptWhereKeptAsReceived)
{
    reply("bondTransferService/getBondTransferInfo", R"({"result":"WCDA_X","message":"%E5%87%BA+金"})");
    reply("cancelPaymentRequestService/request", R"({"result":"WCDA_X","message":"%E5%87%BA+金"})");
    reply("orderDeleteService/executeOrderDelete", R"({"result":"WCDA_X","message":"%E5%87%BA+金"})");
    call([&] {
        NSCustomResult e;
        EXPECT_FALSE(service->getBondTransferInfo(e, kScreen));
        // The first and the third call keep the text as received, the second decodes it: the three
        // percent sequences become one character and the plus sign a space. A caller therefore has
        // to know which kind of operation it used before decoding.
        EXPECT_EQ(e.message, QStringLiteral("%E5%87%BA+金"));
        EXPECT_FALSE(service->request(QStringLiteral("C1"), e, kScreen));
        EXPECT_EQ(e.message, QStringLiteral("出 金"));
        // The client also keeps the result code itself, apart from the envelope that was passed
        // in.
        EXPECT_EQ(service->mResult(), QStringLiteral("WCDA_X"));
        EXPECT_FALSE(service->executeOrderDelete({QStringLiteral("1")}, e, kScreen));
        EXPECT_EQ(e.message, QStringLiteral("%E5%87%BA+金"));
        return 0;
    });
}

TEST_F(WebServiceRepliesTest, PasswordsAndTheSessionNeverReachTheLog)
{
    // Created before the request, so that it records what the client logs while sending and
    // receiving.
    LogRecorder log;
    reply("passwordChangeService/update", R"({"result":"OK","sessionId":"S1"})");
    EXPECT_TRUE(call([&] {
        NSCustomResult e;
        return service->update(QStringLiteral("old-secret-1"), QStringLiteral("new-secret-2"), e, kScreen);
    }));
    const QJsonObject sent = lastBody().value(QStringLiteral("passwordChangeDto")).toObject();
    // The new password does go out to the service; only the log has to be without it.
    EXPECT_EQ(sent.value(QStringLiteral("loginPasswordNew1")).toString(), QStringLiteral("new-secret-2"));
    const QString all = log.allText();
    // Proves that the request was logged at all. Without this check the search for secrets below
    // would also pass on an empty log.
    EXPECT_TRUE(all.contains(QStringLiteral("passwordChangeDto"))) << all.toStdString();
    // The session id is searched with its quotation marks, as a JSON value, so that the same two
    // letters inside another word do not count.
    for (const char *secret : {"old-secret-1", "new-secret-2", "\"S1\""})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
}

// The client tick values follow the order type and kind; a pair without a
// rate row sends them empty.
TEST_F(WebServiceRepliesTest, OrdersCarryTheClientTickOfTheirPair)
{
    putRate(QStringLiteral("1"), QStringLiteral("110.100"), QStringLiteral("110.104"), QStringLiteral("77"), QStringLiteral("2021.01.15.10.00.01"));
    // The first number is expected as closeSeq and the second as closeOption; two different values
    // show a swap.
    service->setCloseSettingsProvider([] { return std::pair<int, int>{3, 2}; });
    struct TickCase
    {
        const char *name;
        const char *symbol, *type, *kind, *side, *straddle;
        const char *price, *id, *calc;
        // The exact number of keys in the order record that is sent, 21 or 23.
        int keys;
    };
    // Type 1 sends a price, the ask 110.104 for side 1 and the bid 110.100 for side 2. Kind 1 adds
    // the tick id for type 1 only, while kinds 2 and 8 send both the id and the calculation time.
    // Straddle 2 adds the two close fields, which makes 23 keys out of 21. Pair 5 has no rate row,
    // so its three tick values are empty.
    const QList<TickCase> cases = {
        {"market sell", "1", "1", "1", "2", "1", "110.100", "77", "", 21},
        {"market buy", "1", "1", "1", "1", "1", "110.104", "77", "", 21},
        {"limit", "1", "2", "1", "1", "1", "", "", "", 21},
        {"streaming market", "1", "1", "2", "1", "1", "110.104", "77", "2021.01.15.10.00.01", 21},
        {"streaming limit", "1", "2", "2", "1", "1", "", "77", "2021.01.15.10.00.01", 21},
        {"kind 8", "1", "3", "8", "2", "1", "", "77", "2021.01.15.10.00.01", 21},
        {"no straddle: close fields", "1", "2", "1", "1", "2", "", "", "", 23},
        {"pair without a rate", "5", "1", "2", "1", "1", "", "", "", 21},
    };
    for (const TickCase &tc : cases) {
        SCOPED_TRACE(tc.name);
        InputOrderDto dto;
        dto.symbolCode = QLatin1String(tc.symbol);
        dto.orderType = QLatin1String(tc.type);
        dto.orderSubId = QLatin1String(tc.kind);
        dto.side = QLatin1String(tc.side);
        dto.straddle = QLatin1String(tc.straddle);
        call([&] {
            NSCustomResult e;
            return service->executeNormalOrder(dto, e, kScreen);
        });
        const QJsonObject leg = lastBody().value(QStringLiteral("inputOrderDto")).toObject();
        // Reading a missing key also gives an empty string, so it is this count that shows the
        // empty tick values were sent and not left out.
        EXPECT_EQ(leg.size(), tc.keys);
        EXPECT_EQ(leg.value(QStringLiteral("clientTickPrice")).toString(), QLatin1String(tc.price));
        EXPECT_EQ(leg.value(QStringLiteral("clientTickId")).toString(), QLatin1String(tc.id));
        EXPECT_EQ(leg.value(QStringLiteral("clientTickCalcDateTime")).toString(), QLatin1String(tc.calc));
        if (tc.keys == 23) {
            EXPECT_EQ(leg.value(QStringLiteral("closeSeq")).toString(), QStringLiteral("3"));
            EXPECT_EQ(leg.value(QStringLiteral("closeOption")).toString(), QStringLiteral("2"));
        }
    }
}

TEST_F(WebServiceRepliesTest, SettlementRemapsTriggerTypesAndPricesBySide)
{
    putRate(QStringLiteral("1"), QStringLiteral("110.100"), QStringLiteral("110.104"), QStringLiteral("77"), QStringLiteral("t"));
    reply("positionExitOrderService/executePositionExitOrder", R"({"result":"OK","orderIdsCnt":"2","orderIds":["A","B"]})");
    struct Leg
    {
        // The first three are what the caller sets; the last two are what the service should
        // receive for them.
        const char *type, *activate, *posSide;
        const char *sentType, *tickPrice;
    };
    // With an activation price the types 3, 2 and 9 go out as 15, 14 and 16. Type 3 without such a
    // price stays 3, and type 1 stays 1 even with one. Only type 1 sends a tick price, from the
    // side opposite to the position.
    const QList<Leg> legs = {
        {"1", "", "2", "1", "110.104"},     // a sell position settles at the ask
        {"1", "", "1", "1", "110.100"},     // a buy position at the bid
        {"3", "110.5", "1", "15", ""},
        {"2", "110.5", "1", "14", ""},
        {"9", "110.5", "1", "16", ""},
        {"3", "", "1", "3", ""},
        {"1", "110.5", "1", "1", "110.100"}, // market keeps its type
    };
    QList<ExitOrderDtos> items;
    for (int i = 0; i < legs.size(); ++i) {
        InputCloseOrderDto first = InputCloseOrderDto::initWithDefaultValue();
        first.symbolCode = QStringLiteral("1");
        first.orderSubId = QStringLiteral("1");
        first.orderType = QLatin1String(legs[i].type);
        first.activatePrice = QLatin1String(legs[i].activate);
        first.posSide = QLatin1String(legs[i].posSide);
        // The position id is the index in the table, which lets the loop below check that the
        // order of the items is kept.
        items.append(ExitOrderDtos::initWithData(QString::number(i), first, InputCloseOrderDto::initWithDefaultValue()));
    }
    int count = 0;
    const auto ids = call([&] {
        NSCustomResult e;
        return service->executePositionExitOrder(items, count, e, QStringLiteral("1"), kScreen);
    });
    EXPECT_EQ(ids, QStringList({"A", "B"}));
    EXPECT_EQ(count, 2);
    const QJsonArray sent = lastBody().value(QStringLiteral("exitOrderDtos")).toArray();
    // Fatal, because the loop below indexes the sent array by the rows of the table.
    ASSERT_EQ(sent.size(), legs.size());
    for (int i = 0; i < legs.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject item = sent[i].toObject();
        EXPECT_EQ(item.value(QStringLiteral("positionId")).toString(), QString::number(i));
        const QJsonObject first = item.value(QStringLiteral("inputOrderDtoOfFirst")).toObject();
        EXPECT_EQ(first.value(QStringLiteral("orderType")).toString(), QLatin1String(legs[i].sentType));
        EXPECT_EQ(first.value(QStringLiteral("clientTickPrice")).toString(), QLatin1String(legs[i].tickPrice));
        // The caller's record holds the type that went out.
        EXPECT_EQ(items[i].inputOrderDtoOfFirst.orderType, QLatin1String(legs[i].sentType));
        const QJsonObject second = item.value(QStringLiteral("inputOrderDtoOfSecond")).toObject();
        // The second leg was left at its defaults and still goes out, as a record with five keys.
        EXPECT_EQ(second.size(), 5);
    }

    // A failed settlement counts no orders.
    reply("positionExitOrderService/executePositionExitOrder", R"({"result":"WCDA_ORDER_0020"})");
    // A value the call has to overwrite, so that a count left from an earlier settlement is not
    // taken for new orders.
    count = 9;
    // The items are the same list again, by now with the remapped types in it; this part looks
    // only at the return value and the count.
    EXPECT_FALSE(call([&] {
        NSCustomResult e;
        return service->executePositionExitOrder(items, count, e, QStringLiteral("1"), kScreen);
    }));
    EXPECT_EQ(count, 0);
}

TEST_F(WebServiceRepliesTest, CashFlowPagesBelowZeroAndEmptyFirstPagesLeaveTheCallersRecords)
{
    struct PageCase
    {
        const char *name;
        QByteArray reply;
        const char *page;
        // How many requests the call may add. Both rows expect 1, so an unusable page must not
        // make the client ask again.
        int requests;
    };
    // Each body also carries a total of 9, and the first a page index of 7. Neither may reach the
    // caller, whose page stays 3 or 1 and whose total stays "kept".
    const QList<PageCase> cases = {
        {"count below zero", R"({"result":"OK","cashFlowHistoryDtosCnt":"-1","totalNetAmount":"9","pagingResultDto":{"pageIndex":"7"}})", "3", 1},
        {"empty first page", R"({"result":"OK","cashFlowHistoryDtosCnt":"0","totalNetAmount":"9"})", "1", 1},
    };
    for (const PageCase &pc : cases) {
        SCOPED_TRACE(pc.name);
        reply("cashFlowHistorySearchService/searchCashFlowHistory", pc.reply);
        // The server keeps its requests from the earlier rows, so the check compares with the
        // number before the call.
        const int before = server.requests().size();
        TableResultConditionDto paging;
        paging.pageIndex = QLatin1String(pc.page);
        TransferTotal total;
        total.totalNetAmount = QStringLiteral("kept");
        EXPECT_FALSE(call([&] {
            NSCustomResult e;
            return service->searchCashFlowHistory(QString(), QString(), QString(), QString(), QString(), total, paging, e, kScreen);
        }));
        EXPECT_EQ(paging.pageIndex, QLatin1String(pc.page));
        EXPECT_EQ(total.totalNetAmount, QStringLiteral("kept"));
        EXPECT_EQ(server.requests().size(), before + pc.requests);
    }

    // A dealing search with no rows leaves the caller's totals as they were.
    reply("contractSearchService/getContractInfomationByCondition", R"({"result":"OK","contractSearchDtosCnt":"0","totalExecQty":"5"})");
    TableResultConditionDto paging;
    paging.pageIndex = QStringLiteral("1");
    DealingTotal total;
    EXPECT_FALSE(call([&] {
        NSCustomResult e;
        return service->getContractInformationByCondition(QString(), QString(), QString(), QString(), QString(), paging, total, e,
                                                          kScreen);
    }));
    // The reply states 5, but with a count of 0 the field stays unset.
    EXPECT_FALSE(total.totalExecQty);
}

// The day window of the profit and loss summary, in server (Tokyo) time
// whatever the machine's zone.
TEST(WebServiceProfitLossWindow, StartsOnTheBaseDayAtTheRightHour)
{
    // A moment on the Tokyo clock.
    const auto at = [](const char *date, const char *time) {
        return QDateTime(QDate::fromString(QLatin1String(date), QStringLiteral("yyyy.MM.dd")),
                         QTime::fromString(QLatin1String(time), QStringLiteral("HH:mm")), kTokyo);
    };
    struct WindowCase
    {
        const char *name;
        // True starts the window at midnight of the base day; false starts it at 07:00 in the
        // January rows and at 06:00 in the July rows.
        bool calendarBase;
        QStringList businessDays;
        // May be absent; the base day then comes from the moment below, taken as a date in Tokyo.
        OptionalText serverDateTime;
        QDateTime now;
        const char *from;
        const char *to;
    };
    // The window ends one hour after now, even past midnight: 23:30 gives 00:30 of the next day.
    // Before the starting hour the base day is the day before, so 05:59 on 15 July starts on the
    // 14th at 06:00, while 06:30 starts on the 15th. In the weekend row the server date, the 16th,
    // lies before the business day, the 18th, and is the one used.
    const QList<WindowCase> cases = {
        {"winter 10:00", false, {"2021.01.15"}, QStringLiteral("2021.01.15.08.00.00"), at("2021.01.15", "10:00"),
         "2021.01.15.07.00.00", "2021.01.15.11.00.00"},
        {"winter 06:30: the day before", false, {"2021.01.15"}, QStringLiteral("2021.01.15.08.00.00"), at("2021.01.15", "06:30"),
         "2021.01.14.07.00.00", "2021.01.15.07.30.00"},
        {"summer 06:30", false, {"2021.07.15"}, QStringLiteral("2021.07.15.08.00.00"), at("2021.07.15", "06:30"),
         "2021.07.15.06.00.00", "2021.07.15.07.30.00"},
        {"summer 05:59", false, {"2021.07.15"}, QStringLiteral("2021.07.15.08.00.00"), at("2021.07.15", "05:59"),
         "2021.07.14.06.00.00", "2021.07.15.06.59.00"},
        {"calendar day", true, {"2021.01.15"}, QStringLiteral("2021.01.15.08.00.00"), at("2021.01.15", "03:00"),
         "2021.01.15.00.00.00", "2021.01.15.04.00.00"},
        {"weekend server date before the business day", true, {"2021.01.18"}, QStringLiteral("2021.01.16.03.00.00"),
         at("2021.01.16", "03:00"), "2021.01.16.00.00.00", "2021.01.16.04.00.00"},
        {"server time at the business day's midnight", true, {"2021.01.18"}, QStringLiteral("2021.01.18.00.00.00"),
         at("2021.01.18", "00:00"), "2021.01.18.00.00.00", "2021.01.18.01.00.00"},
        {"to falls on the next day", true, {"2021.01.15"}, QStringLiteral("2021.01.15.08.00.00"), at("2021.01.15", "23:30"),
         "2021.01.15.00.00.00", "2021.01.16.00.30.00"},
        {"no business days: the server date", true, {}, QStringLiteral("2021.01.15.08.00.00"), at("2021.01.15", "10:00"),
         "2021.01.15.00.00.00", "2021.01.15.11.00.00"},
        {"no server time: the date of the clock in Tokyo", false, {}, std::nullopt, at("2021.01.20", "10:00"), "2021.01.20.07.00.00",
         "2021.01.20.11.00.00"},
    };
    // The expected texts are the same for the three zones, so a result that depends on the
    // machine's zone fails in at least one round.
    for (const char *machine : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        // Set before the moment is converted to local time below, so that the conversion uses the
        // zone of this round.
        TimeZoneGuard zone(machine);
        for (const WindowCase &wc : cases) {
            SCOPED_TRACE(std::string(machine) + ": " + wc.name);
            // As the caller has it: the machine's clock.
            const ProfitLossSummarySearchConditionDto c = WebService::profitLossSearchCondition(
                wc.calendarBase, wc.businessDays, wc.serverDateTime, wc.now.toLocalTime());
            EXPECT_EQ(c.dateTimeFrom, QLatin1String(wc.from));
            EXPECT_EQ(c.dateTimeTo, QLatin1String(wc.to));
            EXPECT_EQ(c.sumRange, QStringLiteral("1"));
            // An empty code, in each row of the table: the condition does not name a pair.
            EXPECT_EQ(c.symbolCode, QStringLiteral(""));
        }
    }
}

TEST(WebServiceVersion, CheckVersionAndApplicationVersionKeepTheirShape)
{
    // The last six digits are the three parts of the version with two digits each: 2.3.4 gives 02,
    // 03 and 04.
    EXPECT_EQ(WebService::applicationVersionCode(QStringLiteral("2.3.4")), QStringLiteral("0121020304"));
    // A missing third part counts as 00, so the code keeps its length of ten digits.
    EXPECT_EQ(WebService::applicationVersionCode(QStringLiteral("2.3")), QStringLiteral("0121020300"));
    const QString text = WebService::applicationVersionText(QStringLiteral("0121020304"));
    // After the code and a slash there has to be a word that starts with a capital letter, then a
    // space and a number in three parts. The pattern leaves the word and the number open, since
    // they may differ between machines.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0121020304/[A-Z]\\S* \\d+\\.\\d+\\.\\d+$")).match(text).hasMatch())
        << text.toStdString();
}

} // namespace

// While a request that places, changes, cancels or settles an order or
// moves money waits for its reply, the client says that a change is under
// way (a quit then tells the user its outcome will not be known); reads and
// the check before a transfer do not count, and nothing counts once the
// reply is in.
TEST_F(WebServiceRepliesTest, ARequestThatChangesOrdersOrMoneyIsUnderWayUntilItsReply)
{
    // Filled by the server's handler and read by the test, both under the fixture's mutex.
    QHash<QByteArray, bool> underWayAtTheService;
    // Takes the place of the fixture's handler, so stored replies have no effect in this test. It
    // runs while the client is still waiting for its answer, which makes it the right moment to
    // ask whether a change is under way.
    server.setHandler([this, &underWayAtTheService](const Request &request) {
        QMutexLocker l(&mutex);
        underWayAtTheService.insert(request.path.mid(int(qstrlen("/fx/"))), service->isChangeUnderWay());
        return LoopbackHttpServer::json(QByteArrayLiteral(R"({"result":"OK"})"));
    });
    // Shared by the calls below, which are made one after another; what they put into it is not
    // looked at.
    NSCustomResult e;
    const QString s = QStringLiteral("1");
    struct Case
    {
        const char *path;
        bool changes;
        std::function<void(WebService &)> send;
    };
    const Case cases[] = {
        {"normalOrderService/executeNormalOrder", true,
         [&](WebService &w) { w.executeNormalOrder(InputOrderDto{}, e, kScreen); }},
        {"compositOrderService/executeCompositOrder", true,
         [&](WebService &w) {
             w.executeCompositOrder(InputMultiOrderDto{}, InputMultiOrderDto{}, InputMultiOrderDto{}, e, kScreen);
         }},
        {"orderCorrectService/correctOrder", true,
         [&](WebService &w) { w.correctOrder(CorrectOrderDto{}, CorrectOrderDto{}, std::nullopt, e, kScreen); }},
        {"positionExitOrderService/executePositionExitOrder", true,
         [&](WebService &w) {
             // Holds one item made of defaults, so that the list to settle is not empty.
             QList<ExitOrderDtos> items{ExitOrderDtos{}};
             int count = 0;
             w.executePositionExitOrder(items, count, e, s, kScreen);
         }},
        {"allSettlementService/executeAllSettlement", true,
         [&](WebService &w) { w.executeAllSettlement(s, s, e, kScreen); }},
        {"allSettlementService/executeAllSettlementFOK", true,
         [&](WebService &w) { w.executeAllSettlementFOK(s, s, s, s, s, s, s, s, s, e, kScreen); }},
        {"orderDeleteService/executeOrderDelete", true, [&](WebService &w) { w.executeOrderDelete({s}, e, kScreen); }},
        {"bondTransferService/executeBondTransfer", true,
         [&](WebService &w) { w.executeBondTransfer(s, s, e, kScreen); }},
        {"cancelPaymentRequestService/request", true, [&](WebService &w) { w.request(s, e, kScreen); }},
        {"swapTransferService/executeSwapTransfer", true,
         [&](WebService &w) { w.executeTransferAmout({}, s, e, kScreen); }},
        {"bondTransferService/confirmBondTransfer", false,
         [&](WebService &w) { w.confirmBondTransfer(s, s, e, kScreen); }},
        {"bondTransferService/getBondTransferInfo", false, [&](WebService &w) { w.getBondTransferInfo(e, kScreen); }},
        {"accountReferenceService/getAccountInfo", false, [&](WebService &w) { w.getAccountInfo(e); }},
    };
    // The client is the same for the whole table, so a flag left over from one request would also
    // show up in the rows that only read.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Returns when the reply has been handled, so the last check of the round sees the state
        // after the request.
        call([&] {
            c.send(*service);
            return 0;
        });
        QMutexLocker l(&mutex);
        // Looking up a missing path gives false, the same as a request that changes nothing.
        // Without this check a read that was not sent would pass.
        ASSERT_TRUE(underWayAtTheService.contains(c.path));
        EXPECT_EQ(underWayAtTheService.value(c.path), c.changes);
        EXPECT_FALSE(service->isChangeUnderWay()) << "still under way after the reply";
    }
}
