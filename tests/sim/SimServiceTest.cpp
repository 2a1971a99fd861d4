// The local trading service as the client sees it: TLS with the test
// certificate, login and sessions, orders and positions, the request
// recorder and the fault controls.
#include "support/SimProcess.h"
#include "support/Wait.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimeZone>
#include <QUrl>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A key that is absent, or whose value is not text, reads as an empty string, so a check against
// an expected text fails instead of crashing. The helper suits this service because it sends
// quantities, amounts and counts as text; a field sent as a JSON number, such as the recorder's
// seq, has to be read another way.
QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// An absent key or a value that is no object gives an empty object, so lookups can be nested: with
// the outer object gone, the inner str() still returns an empty string and the comparison reports
// the failure.
QJsonObject obj(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toObject();
}

// Builds the leg of an order as the client sends it, with blanks for the fields not in use. The
// defaults describe a USD/JPY buy, so newOrderLeg("1", "3") is a market order for 3 lots and
// newOrderLeg("2", "2", "100.000") a limit order for 2 lots at 100.000.
QJsonObject newOrderLeg(const QString &type, const QString &qty, const QString &price = {},
                        const QString &symbol = QStringLiteral("1"), const QString &side = QStringLiteral("1"))
{
    QJsonObject leg;
    // The blanks go in first because insert() replaces the value of a key that is already there.
    // Were this loop to run after the named fields, it would wipe them.
    for (const char *k : {"orderSubId", "symbolCode", "orderQty", "orderType", "slippagePrice", "side", "openClose",
                          "orderExpireType", "orderExpireDate", "orderExpireTime", "price", "triggerPrice", "adjPrice",
                          "activatePrice", "straddle", "clientTickPrice", "clientTickId", "clientTickCalcDateTime",
                          "acceptSpread", "repeatInterval", "repeatEndDate"})
        leg.insert(QLatin1String(k), QString());
    // These defaults fit a single opening order. Tests that need another kind of leg overwrite
    // them on the returned object: the IFD test sets the sub ids 4 and 10, and the timed order
    // sets its own expiry fields.
    leg.insert(QStringLiteral("orderSubId"), QStringLiteral("1"));
    leg.insert(QStringLiteral("symbolCode"), symbol);
    leg.insert(QStringLiteral("orderQty"), qty);
    leg.insert(QStringLiteral("orderType"), type);
    leg.insert(QStringLiteral("side"), side);
    leg.insert(QStringLiteral("openClose"), QStringLiteral("1"));
    leg.insert(QStringLiteral("orderExpireType"), QStringLiteral("3"));
    leg.insert(QStringLiteral("price"), price);
    leg.insert(QStringLiteral("straddle"), QStringLiteral("1"));
    return leg;
}

// Fixture whose inherited sim is the service the tests talk to. The tests count on seeded data
// that earlier tests have not changed: one expects exactly two positions after login, another
// exactly two recorded requests, so state must not carry over between them.
class SimServiceTest : public SimSuiteTest<SimServiceTest>
{
public:
    // Still rates keep prices and fills reproducible within a test.
    static QStringList simArguments()
    {
        // Several tests compare a fill or a settlement with a rate or valuation read in a separate
        // request. Those comparisons are exact, text against text, and hold because no tick moves
        // the rate between the two requests.
        return {QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--tick-ms"), QStringLiteral("0")};
    }

protected:
    // Posts one service operation and hands back its parsed reply. The body is taken by value, so
    // adding the session leaves the caller's object as it was and the same body can be sent again,
    // as the cancel test does.
    QJsonObject call(const QString &servicePath, QJsonObject body, const QString &session)
    {
        // The test is for null, not for empty: QString() leaves the sessionId key out altogether,
        // which is how login and the market status are called, while any non-null text is sent as
        // it stands.
        if (!session.isNull())
            body.insert(QStringLiteral("sessionId"), session);
        const SimHttpReply r = sim->post(QStringLiteral("fx/") + servicePath, body);
        // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
        // A reply that is not JSON therefore fails the test here but still returns, so tests that
        // provoke such replies on purpose use sim->post() directly.
        EXPECT_TRUE(r.isJson) << servicePath.toStdString() << ": " << r.body.toStdString();
        return r.json;
    }

    // Fetches the session's positions anew at each call, with blank filters so that neither symbol
    // nor side narrows the list. Lambdas built on it can therefore be polled until a deal shows.
    QJsonArray positions(const QString &session)
    {
        const QJsonObject cond{{QStringLiteral("symbolCode"), QString()},
                               {QStringLiteral("side"), QString()},
                               {QStringLiteral("tableResultConditionDto"), QJsonObject()},
                               {QStringLiteral("positionIds"), QJsonArray()}};
        const QJsonObject r = call(QStringLiteral("positionSearchService/getPositionInfomationByCondition"),
                                   {{QStringLiteral("positionSearchConditionDto"), cond}}, session);
        // The key is spelled as the service sends it. A spelling that does not match would give an
        // empty array rather than an error, and a loop over the rows would then check nothing.
        return r.value(QStringLiteral("positiontSearchDtos")).toArray();
    }

    // The "1" here is the search filter for open orders, not the status a row carries: a waiting
    // limit order found through this filter reports orderStatus "3". The two sets of codes must
    // not be mixed.
    QJsonArray openOrders(const QString &session)
    {
        const QJsonObject cond{{QStringLiteral("orderStatus"), QStringLiteral("1")},
                               {QStringLiteral("tableResultConditionDto"), QJsonObject()}};
        const QJsonObject r = call(QStringLiteral("orderSearchService/getOrderInfomationByCondition"),
                                   {{QStringLiteral("orderSearchConditionDto"), cond}}, session);
        return r.value(QStringLiteral("orderSearchDtos")).toArray();
    }

    // Returns the account's margin object, whose amounts are texts. Callers turn them into numbers
    // with toLongLong(), which gives 0 for text that is no number.
    QJsonObject account(const QString &session)
    {
        return obj(call(QStringLiteral("accountReferenceService/getAccountInfo"), {}, session), "accountMarginInfoDto");
    }

    // Reads what the service has recorded so far. The request that reads the list is not in the
    // returned list, which is why a test that sent two requests can expect exactly two entries.
    QJsonArray recorded()
    {
        return sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
    }
};

TEST_F(SimServiceTest, TlsVerifiesWithTheTestCertificateAndFailsWithoutIt)
{
    // The same bytes go out under both TLS configurations, so the certificate trust is the one
    // thing that differs between the accepted and the refused request.
    const QByteArray body = QJsonDocument(SimProcess::loginBody("demo01", "demo-pass")).toJson();
    const SimHttpReply trusted = sim->postRaw(QStringLiteral("fx/loginService/login"), body,
                                              SimProcess::trustingConfiguration());
    EXPECT_EQ(trusted.error, QNetworkReply::NoError) << trusted.errorString.toStdString();
    EXPECT_EQ(str(trusted.json, "result"), u"OK");

    // Certificate checks are really on: the system trust store alone refuses the service.
    QSslConfiguration plain = QSslConfiguration::defaultConfiguration();
    // The mode is set explicitly so that the refusal below does not depend on the process-wide
    // default configuration, which other code could have changed.
    plain.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const SimHttpReply untrusted = sim->postRaw(QStringLiteral("fx/loginService/login"), body, plain);
    // The handshake fails before any HTTP exchange, so there is no status or body to look at and
    // the network error is what tells the refusal apart from, say, a service that is not running.
    EXPECT_EQ(untrusted.error, QNetworkReply::SslHandshakeFailedError) << untrusted.errorString.toStdString();
}

TEST_F(SimServiceTest, LoginAnswersPerCredentials)
{
    // Each refused row departs from the accepted first row in a single field, so the code can be
    // tied to that field. A wrong password, an unknown user and an empty password share one code,
    // so the reply does not tell which was wrong; the API key has its own.
    struct Case {
        const char *user;
        const char *password;
        const char *apiKey;
        const char *result;
    } cases[] = {
        {"demo01", "demo-pass", "TESTAPI1", "OK"},
        {"demo01", "wrong-pass", "TESTAPI1", "WRMA_LOGIN_0001"},
        {"nobody", "demo-pass", "TESTAPI1", "WRMA_LOGIN_0001"},
        {"demo01", "", "TESTAPI1", "WRMA_LOGIN_0001"},
        {"demo01", "demo-pass", "SHORT", "WRMA_LOGIN_0003"},
    };
    for (const Case &c : cases) {
        QJsonObject body = SimProcess::loginBody(QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        // Sets the key for this case, replacing any value the login body already holds, so the
        // row's user, password and key are what reaches the service.
        body.insert(QStringLiteral("apiKey"), QString::fromLatin1(c.apiKey));
        const QJsonObject r = call(QStringLiteral("loginService/login"), body, QString());
        SCOPED_TRACE(std::string(c.user) + "/" + c.password + "/" + c.apiKey);
        EXPECT_EQ(str(r, "result"), QString::fromLatin1(c.result));
        EXPECT_TRUE(r.contains(QStringLiteral("operationNumber")));
        // On a refusal this is empty whether the service leaves the key out or sends an empty
        // object; the else branch accepts both.
        const QJsonObject user = obj(r, "userInfoDto");
        if (QByteArray(c.result) == "OK") {
            EXPECT_FALSE(str(user, "sessionId").isEmpty());
            EXPECT_EQ(str(user, "loginId"), u"demo01");
            // The length follows from the pattern: 4 digits of the year plus five groups of a dot
            // and two digits, 4 + 5 * 3 = 19.
            EXPECT_EQ(str(r, "serverDateTime").size(), 19); // yyyy.MM.dd.HH.mm.ss
            EXPECT_EQ(str(obj(r, "agreementDto"), "deadlineFlag"), u"0");
        } else {
            EXPECT_TRUE(user.isEmpty());
            // The login's message travels as plain text (the client shows it as received).
            EXPECT_FALSE(str(r, "message").contains(u'%'));
            // This completes the check above it: a reply with no message at all would also contain
            // no percent sign.
            EXPECT_FALSE(str(r, "message").isEmpty());
        }
    }
}

TEST_F(SimServiceTest, UnknownOrEndedSessionAnswersSessionEnded)
{
    const QString session = sim->login();
    ASSERT_FALSE(session.isEmpty());
    const QStringList paths = {"accountReferenceService/getAccountInfo", "orderRuleService/getMarketCondition",
                               "normalOrderService/executeNormalOrder", "informationSearchService/searchInformation",
                               "oneTimeService/getOneTimeUrlDeposit"};
    for (const QString &p : paths) {
        SCOPED_TRACE(p.toStdString());
        // The body carries no order or search fields, yet the answer is the session's code and not
        // one about the content. The session is thus checked first, on the order path as well as
        // on the lookups. The next line shows that leaving the session out gets the same answer as
        // an unknown one.
        EXPECT_EQ(str(call(p, {}, QStringLiteral("no-such-session")), "result"), u"WCDA_COMMON_0003");
        EXPECT_EQ(str(call(p, {}, QString()), "result"), u"WCDA_COMMON_0003");
    }
    // The message is percent-encoded like every service message.
    const QJsonObject ended = call(paths[0], {}, QStringLiteral("no-such-session"));
    EXPECT_TRUE(QUrl::fromPercentEncoding(str(ended, "message").toUtf8()).contains(QStringLiteral("セッション")));

    // Ten refused calls with other ids, two for each of the five paths, plus one more for the
    // message, have not disturbed the live session. It also proves the path answers OK when the
    // session is good, so the refusals above were about the session.
    EXPECT_EQ(str(call(paths[0], {}, session), "result"), u"OK");
    // The market status needs no session.
    const QJsonObject status = call(QStringLiteral("marketStatusService/getMarketStatus"),
                                    {{QStringLiteral("companyId"), QStringLiteral("1")},
                                     {QStringLiteral("channel"), QStringLiteral("12")},
                                     {QStringLiteral("locale"), QStringLiteral("1")}},
                                    QString());
    EXPECT_EQ(str(status, "result"), u"OK");
    EXPECT_EQ(str(status, "marketStatus"), u"2");

    // Logging out ends the session; a new login of the same user ends the earlier one.
    const QString second = sim->login();
    // Nobody has logged out yet at this point, so the first session can have ended only through
    // the second login. The logout is tested afterwards on the second session, which keeps the two
    // causes apart.
    EXPECT_EQ(str(call(paths[0], {}, session), "result"), u"WCDA_COMMON_0003");
    EXPECT_EQ(str(call(QStringLiteral("loginService/logout"), {}, second), "result"), u"OK");
    EXPECT_EQ(str(call(paths[0], {}, second), "result"), u"WCDA_COMMON_0003");
}

TEST_F(SimServiceTest, MarketOrderFillsAndShowsAsPosition)
{
    const QString s = sim->login();
    const QJsonArray before = positions(s);
    // Taken before the order because opening a position must not move the cash: profit and loss
    // are booked when a position is settled, and the test compares this amount again after the
    // fill.
    const qint64 cashBefore = str(account(s), "cashAmount").toLongLong();

    const QJsonObject r = call(QStringLiteral("normalOrderService/executeNormalOrder"),
                               {{QStringLiteral("inputOrderDto"), newOrderLeg("1", "3")}}, s);
    ASSERT_EQ(str(r, "result"), u"OK");
    const QString orderId = str(r, "orderId");
    ASSERT_FALSE(orderId.isEmpty());

    const QJsonArray after = positions(s);
    ASSERT_EQ(after.size(), before.size() + 1);
    QJsonObject opened;
    // The new position is found by the order that opened it, not by its place in the list. The
    // account already holds a USD/JPY buy, so the count rising by one also shows that a fill opens
    // a position of its own instead of enlarging that one.
    for (const QJsonValue &v : after)
        if (str(v.toObject(), "entryCiOrderid") == orderId)
            opened = v.toObject();
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(str(opened, "symbolCode"), u"1");
    EXPECT_EQ(str(opened, "side"), u"1");
    EXPECT_EQ(str(opened, "positionQty"), u"3");
    EXPECT_EQ(str(opened, "exitPossibleQty"), u"3");
    // section() takes the text after the point, so a rate such as "150.120" gives "120" with size
    // 3. Trailing zeros count: "150.12" would fail.
    EXPECT_EQ(str(opened, "execPrice").section(u'.', 1).size(), 3); // USD/JPY has three decimals

    // Bought at the ask of the moment; the order is no longer open.
    const QJsonObject prices = call(QStringLiteral("nowPriceService/getInitPriceListAndSettings"),
                                    {{QStringLiteral("symbolCode"), QJsonArray{QStringLiteral("1")}}}, s);
    // The ask is read after the fill and still has to equal it, which holds because the rates
    // stand still. The texts are compared, so the number of decimals must agree as well.
    EXPECT_EQ(str(opened, "execPrice"), str(prices.value(QStringLiteral("priceAndQuotationDtos")).toArray()[0].toObject(), "askRate"));
    for (const QJsonValue &v : openOrders(s))
        EXPECT_NE(str(v.toObject(), "orderId"), orderId);
    EXPECT_EQ(str(account(s), "cashAmount").toLongLong(), cashBefore);

    // The fill is in the dealing history as an opening execution.
    const QJsonObject deals = call(QStringLiteral("contractSearchService/getContractInfomationByCondition"),
                                   {{QStringLiteral("contractSearchConditionDto"),
                                     QJsonObject{{QStringLiteral("settleType"), QStringLiteral("1")},
                                                 {QStringLiteral("tableResultConditionDto"), QJsonObject()}}}},
                                   s);
    // The search is narrowed to openings and the first row is taken as the latest, so this also
    // checks that the list comes newest first.
    const QJsonObject newest = deals.value(QStringLiteral("contractSearchDtos")).toArray()[0].toObject();
    EXPECT_EQ(str(newest, "orderId"), orderId);
    EXPECT_EQ(str(newest, "execQty"), u"3");
}

TEST_F(SimServiceTest, LimitOrderStaysPendingUntilCancelled)
{
    const QString s = sim->login();
    const int positionsBefore = int(positions(s).size());
    const qint64 onOrderBefore = str(account(s), "onOrderRequirdMargin").toLongLong();

    // The buy limit of 100.000 lies below the market and so waits. The test after this one starts
    // with the same price and moves it to 999.000, which is above the market and fills.
    const QJsonObject r = call(QStringLiteral("normalOrderService/executeNormalOrder"),
                               {{QStringLiteral("inputOrderDto"), newOrderLeg("2", "2", "100.000")}}, s);
    ASSERT_EQ(str(r, "result"), u"OK");
    const QString orderId = str(r, "orderId");

    QJsonObject row;
    for (const QJsonValue &v : openOrders(s))
        if (str(v.toObject(), "orderId") == orderId)
            row = v.toObject();
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(str(row, "orderStatus"), u"3"); // working
    EXPECT_EQ(str(row, "orderType"), u"2");
    EXPECT_EQ(str(row, "orderPrice"), u"100.000");
    EXPECT_EQ(str(row, "cancelableFlag"), u"1");
    EXPECT_EQ(positions(s).size(), positionsBefore);
    // A waiting order binds margin, so the amount has to rise. The check asks for a rise and not
    // for a figure, which would tie the test to the seeded rate.
    EXPECT_GT(str(account(s), "onOrderRequirdMargin").toLongLong(), onOrderBefore);

    // One request object is sent twice. The first cancels the order; the second names an order
    // that can no longer be cancelled and has to be refused with its own code instead of answering
    // OK again.
    const QJsonObject cancel{{QStringLiteral("orderIds"), QJsonArray{orderId}}};
    EXPECT_EQ(str(call(QStringLiteral("orderDeleteService/executeOrderDelete"), cancel, s), "result"), u"OK");
    for (const QJsonValue &v : openOrders(s))
        EXPECT_NE(str(v.toObject(), "orderId"), orderId);
    const QJsonObject again = call(QStringLiteral("orderDeleteService/executeOrderDelete"), cancel, s);
    EXPECT_EQ(str(again, "result"), u"WCDA_ORDER_0031");
    // Its message goes out percent-encoded, as every operation's does.
    EXPECT_EQ(QUrl::fromPercentEncoding(str(again, "message").toUtf8()), QStringLiteral("取消できない注文です。"));
    // Needed beside the decoded comparison: decoding leaves plain text unchanged, so an unencoded
    // message would pass the line above. The message starts with a Japanese character, whose
    // encoded form begins with a percent sign.
    EXPECT_TRUE(str(again, "message").startsWith(u'%'));
}

TEST_F(SimServiceTest, ChangingALimitToAMarketablePriceFillsIt)
{
    const QString s = sim->login();
    const QJsonObject placed = call(QStringLiteral("normalOrderService/executeNormalOrder"),
                                    {{QStringLiteral("inputOrderDto"), newOrderLeg("2", "1", "100.000")}}, s);
    const QString orderId = str(placed, "orderId");
    // The record starts with its 11 keys blank, then gets the order id and the new price. The
    // quantity stays blank and the change is still accepted, so a caller need not repeat it to
    // move a price.
    QJsonObject change;
    for (const char *k : {"orderId", "orderQty", "openClose", "orderExpireType", "orderExpireDate", "orderExpireTime",
                          "orderPrice", "triggerPrice", "adjPrice", "activatePrice", "repeatEndDate"})
        change.insert(QLatin1String(k), QString());
    change.insert(QStringLiteral("orderId"), orderId);
    change.insert(QStringLiteral("orderPrice"), QStringLiteral("999.000"));
    // A single order has no second leg to change, but the request still carries a record for it,
    // with blank texts. Its keys are not those of the first: it has pipSpread, and neither
    // activatePrice nor repeatEndDate.
    QJsonObject emptySecond;
    for (const char *k : {"orderId", "orderQty", "openClose", "orderExpireType", "orderExpireDate", "orderExpireTime",
                          "orderPrice", "triggerPrice", "adjPrice", "pipSpread"})
        emptySecond.insert(QLatin1String(k), QString());
    const QJsonObject r = call(QStringLiteral("orderCorrectService/correctOrder"),
                               {{QStringLiteral("correctOrderDtoOfFirst"), change},
                                {QStringLiteral("correctOrderDtoOfSecond"), emptySecond}},
                               s);
    ASSERT_EQ(str(r, "result"), u"OK");
    // The position must name the id the limit order was given when placed: a change keeps the
    // order's id, and the fill is booked under it.
    bool found = false;
    for (const QJsonValue &v : positions(s))
        found = found || str(v.toObject(), "entryCiOrderid") == orderId;
    EXPECT_TRUE(found);

    // The order's history holds its placement, the change and the fill.
    const QJsonObject detail = call(QStringLiteral("orderSearchDetailService/getOrderDetailByCondition"),
                                    {{QStringLiteral("orderId"), orderId},
                                     {QStringLiteral("tableResultConditionDto"), QJsonObject()}},
                                    s);
    EXPECT_EQ(str(detail, "orderSearchDtosCnt"), u"3");
}

// The change records of one order: every key of the first and of the
// follow-on legs, the named ones with their texts.
QJsonObject changeRecord(bool first, const QMap<QString, QString> &named)
{
    // Puts together one half of a change request. The first leg has 11 keys and the follow-on leg
    // 10; changeRecord(false, {}) gives the blank second half for an order whose second leg is not
    // being changed.
    QJsonObject r;
    const QStringList keys = first
        ? QStringList{"orderId",         "orderQty",        "openClose",    "orderExpireType",
                      "orderExpireDate", "orderExpireTime", "orderPrice",   "triggerPrice",
                      "adjPrice",        "activatePrice",   "repeatEndDate"}
        : QStringList{"orderId",         "orderQty",   "openClose",    "orderExpireType", "orderExpireDate",
                      "orderExpireTime", "orderPrice", "triggerPrice", "adjPrice",        "pipSpread"};
    // The key list decides what is sent. Keys without a named text go out empty, and a named text
    // whose key is not listed is silently dropped: naming "price" instead of "orderPrice" would
    // send a change with no new price.
    for (const QString &k : keys)
        r.insert(k, named.value(k));
    return r;
}

TEST_F(SimServiceTest, ABidAskStopLossIsAStopWhenChangedAndWhenPlacedByPips)
{
    const QString s = sim->login();
    // A sell of 1 lot that opens a position, since newOrderLeg sets openClose to "1". Its trigger
    // of 50.000 is far below the market, so it keeps waiting and can be changed later in the test.
    QJsonObject bidAsk = newOrderLeg("17", "1", {}, QStringLiteral("1"), QStringLiteral("2"));
    bidAsk.insert(QStringLiteral("triggerPrice"), QStringLiteral("50.000"));
    const QString bidAskId = str(
        call(QStringLiteral("normalOrderService/executeNormalOrder"), {{QStringLiteral("inputOrderDto"), bidAsk}}, s),
        "orderId");
    ASSERT_FALSE(bidAskId.isEmpty());
    // An IFD order at market settled by a bid/ask stop-loss 200 pips away:
    // in force at once, its trigger at that distance.
    QJsonObject entry = newOrderLeg("1", "1");
    // Both legs will share one order id, so the sub id is what tells them apart in the order list:
    // 4 for the entry, 10 for the leg that settles it.
    entry.insert(QStringLiteral("orderSubId"), QStringLiteral("4"));
    QJsonObject done = newOrderLeg("17", "1", {}, QStringLiteral("1"), QStringLiteral("2"));
    done.insert(QStringLiteral("orderSubId"), QStringLiteral("10"));
    // Marks the leg as settling, in place of the opening default. It sells because the entry buys,
    // and it gives its distance in pips rather than a trigger, as the fill rate is not known when
    // the order is sent.
    done.insert(QStringLiteral("openClose"), QStringLiteral("2"));
    done.insert(QStringLiteral("pipSpread"), QStringLiteral("200"));
    // The third leg has neither type nor quantity and the service accepts the order as one of two
    // legs. The entry is at market and deals at once, which is what puts the second leg in force
    // without any wait in the test.
    const QJsonObject placed = call(QStringLiteral("compositOrderService/executeCompositOrder"),
                                    {{QStringLiteral("inputOrderDtoOfFirst"), entry},
                                     {QStringLiteral("inputOrderDtoOfSecond"), done},
                                     {QStringLiteral("inputOrderDtoOfThird"), newOrderLeg("", "")}},
                                    s);
    const QString ifdId = str(placed, "orderId");
    ASSERT_FALSE(ifdId.isEmpty()) << str(placed, "message").toStdString();
    // Looks up one leg by order id and sub id, and reads the open orders again at each use, so it
    // shows the state after a change. An empty object means that leg is not open.
    const auto row = [&](const QString &id, const QString &subId) {
        for (const QJsonValue &v : openOrders(s))
            if (str(v.toObject(), "orderId") == id && str(v.toObject(), "orderSubId") == subId)
                return v.toObject();
        return QJsonObject();
    };
    const QJsonObject settling = row(ifdId, "10");
    ASSERT_FALSE(settling.isEmpty());
    EXPECT_FALSE(str(settling, "triggerPrice").isEmpty()) << "placed at its distance";
    // Sends a change of the first leg with a blank second record and returns just the result code,
    // so that an accepted and a refused change can be checked the same way.
    const auto change = [&](const QJsonObject &first) {
        return str(call(QStringLiteral("orderCorrectService/correctOrder"),
                        {{QStringLiteral("correctOrderDtoOfFirst"), first},
                         {QStringLiteral("correctOrderDtoOfSecond"), changeRecord(false, {})}},
                        s),
                   "result");
    };
    // The bid/ask stop-loss's trigger moves when changed.
    EXPECT_EQ(change(changeRecord(true, {{"orderId", bidAskId}, {"orderQty", "1"}, {"triggerPrice", "60.000"}})),
              u"OK");
    // Read back from the service, since an OK alone would not show that the trigger went from
    // 50.000 to 60.000. The sub id is "1" because this order was placed as a single leg with the
    // default.
    EXPECT_EQ(str(row(bidAskId, "1"), "triggerPrice"), u"60.000");
    // The IFD order's first leg is dealt: changing it is refused.
    EXPECT_EQ(change(changeRecord(true, {{"orderId", ifdId}, {"orderQty", "2"}})), u"WCDA_ORDER_0030");
}

TEST_F(SimServiceTest, SettlingAPositionAtMarketBooksItsProfitAndLoss)
{
    const QString s = sim->login();
    // This snapshot from before the settlement is the yardstick for everything below: the id that
    // must vanish, the swap and the valuation that must turn up in the deal. It stays valid
    // because the rates do not move meanwhile.
    const QJsonObject pos = positions(s)[0].toObject(); // a seeded position with swap
    const qint64 cashBefore = str(account(s), "cashAmount").toLongLong();
    QJsonObject first;
    for (const char *k : {"orderSubId", "orderQty", "orderType", "slippagePrice", "orderExpireType", "orderExpireDate",
                          "orderExpireTime", "price", "triggerPrice", "adjPrice", "clientTickPrice", "clientTickId",
                          "clientTickCalcDateTime", "activatePrice", "acceptSpread"})
        first.insert(QLatin1String(k), QString());
    first.insert(QStringLiteral("orderSubId"), QStringLiteral("1"));
    first.insert(QStringLiteral("orderType"), QStringLiteral("1"));
    // The whole quantity is settled, so the position disappears from the list. A smaller quantity
    // would leave the rest open and the check on the id would not hold.
    first.insert(QStringLiteral("orderQty"), str(pos, "positionQty"));
    // The second leg serves an OCO settlement. Sent with blank texts, it leaves this a plain
    // settlement at market.
    QJsonObject second;
    for (const char *k : {"orderSubId", "orderQty", "orderType", "triggerPrice", "adjPrice"})
        second.insert(QLatin1String(k), QString());
    // The request takes a list of positions, each with its own pair of legs. One item is sent
    // here, hence the count of one order id expected in the reply.
    const QJsonArray items{QJsonObject{{QStringLiteral("positionId"), str(pos, "positionId")},
                                       {QStringLiteral("inputOrderDtoOfFirst"), first},
                                       {QStringLiteral("inputOrderDtoOfSecond"), second}}};
    const QJsonObject r = call(QStringLiteral("positionExitOrderService/executePositionExitOrder"),
                               {{QStringLiteral("exitOrderDtos"), items}, {QStringLiteral("cancelOtherOrder"), QStringLiteral("0")}},
                               s);
    ASSERT_EQ(str(r, "result"), u"OK");
    EXPECT_EQ(str(r, "orderIdsCnt"), u"1");
    for (const QJsonValue &v : positions(s))
        EXPECT_NE(str(v.toObject(), "positionId"), str(pos, "positionId"));

    // The filter "2" asks for settlements, where the market order test uses "1" for openings. The
    // first row is then the settlement just made.
    const QJsonObject deals = call(QStringLiteral("contractSearchService/getContractInfomationByCondition"),
                                   {{QStringLiteral("contractSearchConditionDto"),
                                     QJsonObject{{QStringLiteral("settleType"), QStringLiteral("2")},
                                                 {QStringLiteral("tableResultConditionDto"), QJsonObject()}}}},
                                   s);
    const QJsonObject deal = deals.value(QStringLiteral("contractSearchDtos")).toArray()[0].toObject();
    EXPECT_EQ(str(deal, "positionId"), str(pos, "positionId"));
    EXPECT_EQ(str(deal, "swapProfitLoss"), str(pos, "openSwapProfitLoss"));
    // Still rates: the trading profit is the valuation the position showed,
    // the settlement profit adds the swap, and that is what the cash books.
    EXPECT_EQ(str(deal, "totalProfitLoss"), str(pos, "unfixedYenProfitLoss"));
    // For example, a trading profit of 1200 with a swap of -30 settles at 1170, and the cash must
    // then rise by 1170. The amounts are whole yen held as integers, so the sums are exact and no
    // tolerance is needed.
    EXPECT_EQ(str(deal, "settleProfitLoss").toLongLong(),
              str(deal, "totalProfitLoss").toLongLong() + str(deal, "swapProfitLoss").toLongLong());
    EXPECT_EQ(str(account(s), "cashAmount").toLongLong(), cashBefore + str(deal, "settleProfitLoss").toLongLong());
}

TEST_F(SimServiceTest, ASettlementAtMarketCanBeDealtLateOrOnlyWhenReleased)
{
    const QString s = sim->login();
    // An optional keeps "no such position" apart from a position with empty fields. Each call asks
    // the service again, which the polling further down depends on.
    const auto positionOf = [&](const QString &id) -> std::optional<QJsonObject> {
        for (const QJsonValue &v : positions(s))
            if (str(v.toObject(), "positionId") == id)
                return v.toObject();
        return std::nullopt;
    };
    // Settles by symbol and side, not by position id. The seeded positions differ in symbol, so
    // each call here reaches just the position it was given.
    const auto settleAll = [&](const QJsonObject &pos) {
        return call(
            QStringLiteral("allSettlementService/executeAllSettlement"),
            {{QStringLiteral("symbolCode"), str(pos, "symbolCode")}, {QStringLiteral("buySellType"), str(pos, "side")}},
            s);
    };
    // Held until released: accepted, the position still there with its lots bound.
    const QJsonObject pos = positions(s)[0].toObject();
    // With a delay of 0 the deals wait for a release and do not happen by themselves; the 300 used
    // further down makes them happen after that many milliseconds.
    ASSERT_TRUE(sim->holdSettlementDeals(0));
    ASSERT_EQ(str(settleAll(pos), "result"), u"OK");
    const std::optional<QJsonObject> pending = positionOf(str(pos, "positionId"));
    ASSERT_TRUE(pending);
    EXPECT_EQ(str(*pending, "positionQty"), str(pos, "positionQty"));
    // The lots are promised to the waiting settlement, so none is left for another one, although
    // the position still shows its full quantity. This is what keeps the same lots from being
    // settled twice.
    EXPECT_EQ(str(*pending, "exitPossibleQty"), u"0");
    EXPECT_EQ(sim->get(QStringLiteral("sim/settlements")).json.value(QStringLiteral("held")).toInt(), 1);
    // The release reports how many deals it let go and has made them by the time it answers, so
    // the position can be checked on the next line without polling.
    EXPECT_EQ(sim->releaseSettlementDeals(), 1);
    EXPECT_FALSE(positionOf(str(pos, "positionId")));

    // Dealt by itself after the delay.
    const QJsonObject other = positions(s)[0].toObject();
    ASSERT_TRUE(sim->holdSettlementDeals(300));
    ASSERT_EQ(str(settleAll(other), "result"), u"OK");
    // This has to come right after the order, within the 300 milliseconds, as it shows that the
    // deal was not made at once. The wait that follows is generous because it ends as soon as the
    // position is gone.
    EXPECT_TRUE(positionOf(str(other, "positionId")));
    EXPECT_TRUE(testsupport::waitFor([&] { return !positionOf(str(other, "positionId")); }, 10000));

    // A bad mode or delay is refused.
    EXPECT_EQ(sim->post(QStringLiteral("sim/settlements"), {{QStringLiteral("mode"), QStringLiteral("later")}}).status,
              400);
    // The mode is a valid one here, so the refusal can only come from the negative delay.
    EXPECT_EQ(sim->post(QStringLiteral("sim/settlements"),
                        {{QStringLiteral("mode"), QStringLiteral("hold")}, {QStringLiteral("dealAfterMs"), -5}})
                  .status,
              400);
}

// A locked position stays open until it is unlocked: the settle-all settles
// the others and leaves it, and the reverse's quantity check counts only
// what the settle-all would settle, so one that counts the locked lots is
// refused and settles nothing.
TEST_F(SimServiceTest, SettleAllAndItsQuantityCheckLeaveLockedPositions)
{
    const QString s = sim->login();
    // Locks one position with status "1" and returns the result code. Status "2", used by later
    // tests, unlocks it again.
    const auto lock = [&](const QString &positionId) {
        const QJsonObject item{{QStringLiteral("positionId"), positionId},
                               {QStringLiteral("positionLockStatus"), QStringLiteral("1")}};
        return str(call(QStringLiteral("positionLockService/update"),
                        {{QStringLiteral("positionLockDtos"), QJsonArray{item}}}, s),
                   "result");
    };
    // Settles the USD/JPY buys with the quantity check switched on: the caller says how many lots
    // it believes will be settled, and the service refuses if its own count differs. That guards a
    // client whose view of the positions is out of date.
    const auto reverse = [&](const QString &qty) {
        QJsonObject body;
        for (const char *k : {"price", "slippagePrice", "acceptSpread", "clientTickId", "clientTickCalcDateTime"})
            body.insert(QLatin1String(k), QString());
        body.insert(QStringLiteral("symbolCode"), QStringLiteral("1"));
        body.insert(QStringLiteral("buySellType"), QStringLiteral("1"));
        body.insert(QStringLiteral("checkQtyFlg"), QStringLiteral("1"));
        body.insert(QStringLiteral("allSettlementQty"), qty);
        return call(QStringLiteral("allSettlementService/executeAllSettlementFOK"), body, s);
    };
    // Blank symbol and side mean no restriction, so this reaches the positions of both symbols and
    // both sides.
    const auto settleAll = [&] {
        return str(call(QStringLiteral("allSettlementService/executeAllSettlement"),
                        {{QStringLiteral("symbolCode"), QString()}, {QStringLiteral("buySellType"), QString()}}, s),
                   "result");
    };
    const auto sorted = [](QStringList ids) {
        ids.sort();
        return ids;
    };
    // The ids are sorted so that two readings can be compared as sets; the order in which the
    // service lists positions does not matter.
    const auto heldIds = [&] {
        QStringList ids;
        for (const QJsonValue &v : positions(s))
            ids.append(str(v.toObject(), "positionId"));
        return sorted(ids);
    };
    // demo01 holds USD/JPY bought (2 lots) and EUR/USD sold (1 lot); one
    // more USD/JPY lot bought.
    const QJsonArray held = positions(s);
    ASSERT_EQ(held.size(), 2);
    QString lockedId, eurUsdId;
    // The conditional picks which variable is assigned: symbol 1 goes to lockedId and anything
    // else to eurUsdId. With more than two positions one would overwrite another, hence the exact
    // count asserted before it.
    for (const QJsonValue &v : held)
        (str(v.toObject(), "symbolCode") == u"1" ? lockedId : eurUsdId) = str(v.toObject(), "positionId");
    ASSERT_FALSE(lockedId.isEmpty() || eurUsdId.isEmpty());
    ASSERT_EQ(str(call(QStringLiteral("normalOrderService/executeNormalOrder"),
                       {{QStringLiteral("inputOrderDto"), newOrderLeg("1", "1")}}, s),
                  "result"),
              u"OK");
    const QStringList all = heldIds();
    ASSERT_EQ(all.size(), 3);

    // The 2-lot USD/JPY buy locked: a reverse of the side that sends all 3
    // lots is refused with the quantity's message, and settles nothing.
    ASSERT_EQ(lock(lockedId), u"OK");
    // The 3 is made up of 2 locked lots and 1 unlocked lot. The service counts only the unlocked
    // one, so 3 does not match 1 and the request is refused as a whole, leaving even the unlocked
    // lot open.
    const QJsonObject counted = reverse(QStringLiteral("3"));
    EXPECT_EQ(str(counted, "result"), u"WCDA_ORDER_0042");
    EXPECT_TRUE(QUrl::fromPercentEncoding(str(counted, "message").toUtf8()).contains(QStringLiteral("決済数量")));
    EXPECT_EQ(heldIds(), all);
    // Its unlocked lot alone is what the check takes.
    EXPECT_EQ(str(reverse(QStringLiteral("1")), "result"), u"OK");
    // Of the three positions, the new lot alone is gone. No position on the other side has
    // appeared either, so this call settles and opens nothing itself.
    EXPECT_TRUE(testsupport::waitFor([&] { return heldIds() == sorted({lockedId, eurUsdId}); }));

    // The settle-all settles the EUR/USD sell and leaves the locked buy.
    EXPECT_EQ(settleAll(), u"OK");
    ASSERT_TRUE(testsupport::waitFor([&] { return heldIds() == QStringList{lockedId}; }));
    // Locking binds no lots: both still count as available to settle, unlike with a waiting
    // settlement order, which lowers this figure. The refusal comes from the lock and not from a
    // lack of free lots.
    EXPECT_EQ(str(positions(s)[0].toObject(), "exitPossibleQty"), u"2");
    // With only locked positions left there is nothing to settle.
    EXPECT_EQ(settleAll(), u"WCDA_ORDER_0041");
    // The unlocked lots now add up to 0, so a quantity of 2 fails the check and gets the
    // quantity's code, while the settle-all, which sends no quantity, is told there is nothing to
    // settle.
    EXPECT_EQ(str(reverse(QStringLiteral("2")), "result"), u"WCDA_ORDER_0042");
    EXPECT_EQ(heldIds(), QStringList{lockedId});
}

// The legs of one position's settlement request: the first with its 15
// keys, the second (OCO) with its 5, the named ones with their texts.
QJsonObject exitLeg(bool first, const QMap<QString, QString> &named)
{
    const QStringList keys = first ? QStringList{"orderSubId",
                                                 "orderQty",
                                                 "orderType",
                                                 "slippagePrice",
                                                 "orderExpireType",
                                                 "orderExpireDate",
                                                 "orderExpireTime",
                                                 "price",
                                                 "triggerPrice",
                                                 "adjPrice",
                                                 "clientTickPrice",
                                                 "clientTickId",
                                                 "clientTickCalcDateTime",
                                                 "activatePrice",
                                                 "acceptSpread"}
                                   : QStringList{"orderSubId", "orderQty", "orderType", "triggerPrice", "adjPrice"};
    QJsonObject leg;
    // As in changeRecord, keys without a text go out empty and texts for unlisted keys are
    // dropped. The rate is called "price" here but "orderPrice" in a change, so maps for the two
    // helpers cannot be swapped.
    for (const QString &k : keys)
        leg.insert(k, named.value(k));
    return leg;
}

// Pairs a position with both of its legs. Without a second map the OCO leg is sent with five empty
// texts, which makes it a plain settlement.
QJsonObject exitItem(const QString &positionId, const QMap<QString, QString> &first,
                     const QMap<QString, QString> &second = {})
{
    return {{QStringLiteral("positionId"), positionId},
            {QStringLiteral("inputOrderDtoOfFirst"), exitLeg(true, first)},
            {QStringLiteral("inputOrderDtoOfSecond"), exitLeg(false, second)}};
}

// A locked position stays open until it is unlocked: every request that
// would settle it (alone or with other positions, at market, streaming, at
// a rate, at a set time, OCO, with the other orders cancelled first, or the
// change of its settlement order) is refused with the lock's code and
// changes nothing, the unlocked positions of the request included.
TEST_F(SimServiceTest, ASettlementOfALockedPositionIsRefusedOnEveryPathAndChangesNothing)
{
    const QString s = sim->login();
    QString lockedId, eurUsdId;
    for (const QJsonValue &v : positions(s))
        (str(v.toObject(), "symbolCode") == u"1" ? lockedId : eurUsdId) = str(v.toObject(), "positionId");
    ASSERT_FALSE(lockedId.isEmpty() || eurUsdId.isEmpty());
    const QJsonObject prices = call(QStringLiteral("nowPriceService/getInitPriceListAndSettings"),
                                    {{QStringLiteral("symbolCode"), QJsonArray{QStringLiteral("1")}}}, s);
    const double bid =
        str(prices.value(QStringLiteral("priceAndQuotationDtos")).toArray()[0].toObject(), "bidRate").toDouble();
    // A rate that is absent or no number reads as 0. Stopping here keeps the test from going on
    // with rates such as "-1.000", which could be refused for a reason that has nothing to do with
    // the lock.
    ASSERT_GT(bid, 0);
    // Writes rates with three decimals, as USD/JPY is quoted: 150.1 becomes "150.100", and 150.1 +
    // 5 becomes "155.100".
    const auto rate = [](double v) { return QString::number(v, 'f', 3); };
    // The last argument says whether the position's waiting orders are cancelled before settling.
    // It is "0" unless a case asks for "1", and in this test one case does.
    const auto settle = [&](const QJsonArray &items, const char *cancelOther = "0") {
        return call(QStringLiteral("positionExitOrderService/executePositionExitOrder"),
                    {{QStringLiteral("exitOrderDtos"), items},
                     {QStringLiteral("cancelOtherOrder"), QLatin1String(cancelOther)}},
                    s);
    };
    const auto lock = [&](const char *status) {
        const QJsonObject item{{QStringLiteral("positionId"), lockedId},
                               {QStringLiteral("positionLockStatus"), QLatin1String(status)}};
        return str(call(QStringLiteral("positionLockService/update"),
                        {{QStringLiteral("positionLockDtos"), QJsonArray{item}}}, s),
                   "result");
    };
    // The USD/JPY buy (2 lots) with a limit settlement of 1 lot waiting far
    // from the market, then locked.
    const QJsonObject waiting = settle({exitItem(lockedId,
                                                 {{"orderSubId", "1"},
                                                  {"orderQty", "1"},
                                                  {"orderType", "2"},
                                                  {"price", rate(bid + 5)},
                                                  {"orderExpireType", "3"}})});
    ASSERT_EQ(str(waiting, "result"), u"OK");
    // This order binds 1 of the 2 lots and leaves 1 free. The 1-lot requests below would therefore
    // fit if it were not for the lock, and the 2-lot one fits only once this order is cancelled.
    // It has to be placed before the lock, which would refuse it.
    const QString waitingId = waiting.value(QStringLiteral("orderIds")).toArray()[0].toString();
    ASSERT_EQ(lock("1"), u"OK");

    // What a refusal must leave as it was: positions, open orders, cash.
    const auto state = [&] {
        QStringList rows;
        for (const QJsonValue &v : positions(s)) {
            const QJsonObject p = v.toObject();
            // The version is part of the row, so a record that was touched and put back with the
            // same figures would still show up as a difference where its version moved on.
            rows << QStringList{str(p, "positionId"), str(p, "positionQty"), str(p, "exitPossibleQty"),
                                str(p, "positionLockStatus"), str(p, "version")}
                        .join(u':');
        }
        for (const QJsonValue &v : openOrders(s)) {
            const QJsonObject o = v.toObject();
            rows << QStringList{str(o, "orderId"), str(o, "orderSubId"), str(o, "orderStatus"), str(o, "version"),
                                str(o, "orderPrice")}
                        .join(u':');
        }
        rows << str(account(s), "cashAmount");
        // Sorting the rows makes two snapshots comparable even if the service lists the same
        // positions and orders in another sequence.
        rows.sort();
        return rows;
    };
    // Taken after the waiting order and the lock are in place. All the refusals are compared with
    // this one snapshot, so a change left behind by one case also shows in those after it.
    const QStringList before = state();
    const auto expectRefused = [&](const QJsonObject &r) {
        EXPECT_EQ(str(r, "result"), u"WCDA_ORDER_0022");
        EXPECT_EQ(QUrl::fromPercentEncoding(str(r, "message").toUtf8()),
                  QStringLiteral("ロック中の建玉は、ロックを解除するまで決済できません。"));
        EXPECT_EQ(state(), before);
    };
    using Leg = QMap<QString, QString>;
    const Leg market{{"orderSubId", "1"}, {"orderQty", "1"}, {"orderType", "1"}};
    // Takes the base leg by value and lays the extra texts over it, replacing those with the same
    // key. From market, {"orderType", "2"} turns type 1 into 2 and keeps the sub id and the 1 lot;
    // market itself stays unchanged for the next case.
    const auto leg = [](Leg l, const Leg &more) {
        l.insert(more);
        return l;
    };
    // The date is that of Tokyo, whatever the time zone of the machine: at 20:00 UTC it is already
    // the next day there. Together with the time "0.0", midnight, it gives a moment that has
    // passed at any hour the test runs.
    const QString today =
        QDateTime::currentDateTime().toTimeZone(QTimeZone("Asia/Tokyo")).date().toString("yyyy.MM.dd");
    // The unlocked position comes first on purpose of the check: a service that worked through the
    // list one by one would have settled it before reaching the locked one. The whole request must
    // be examined before anything is dealt.
    const QJsonArray withAnUnlocked{exitItem(eurUsdId, market), exitItem(lockedId, market)};
    struct Case
    {
        const char *name;
        QJsonArray items;
        const char *cancelOther;
    };
    // For a sell, a limit below the bid and a stop above it would deal at once, so those cases
    // show that the lock stands in the way of a deal. The trailing stop and the OCO rates would
    // wait instead; they must be refused too, so the lock is applied when an order is accepted and
    // not just when it deals.
    const Case cases[] = {
        {"at market", {exitItem(lockedId, market)}, "0"},
        {"streaming at the bid",
         {exitItem(
             lockedId,
             leg(market, {{"orderSubId", "2"}, {"orderType", "2"}, {"price", rate(bid)}, {"slippagePrice", "5"}}))},
         "0"},
        {"a limit at a marketable rate",
         {exitItem(lockedId, leg(market, {{"orderType", "2"}, {"price", rate(bid - 1)}, {"orderExpireType", "3"}}))},
         "0"},
        {"a stop at a marketable rate",
         {exitItem(lockedId,
                   leg(market, {{"orderType", "3"}, {"triggerPrice", rate(bid + 1)}, {"orderExpireType", "3"}}))},
         "0"},
        {"a trailing stop",
         {exitItem(lockedId, leg(market, {{"orderType", "9"}, {"adjPrice", "0.500"}, {"orderExpireType", "3"}}))},
         "0"},
        {"at market at a set time already past",
         {exitItem(lockedId,
                   leg(market,
                       {{"orderType", "10"},
                        {"orderExpireType", "6"},
                        {"orderExpireDate", today},
                        {"orderExpireTime", "0.0"}}))},
         "0"},
        {"OCO",
         {exitItem(lockedId, leg(market, {{"orderType", "2"}, {"price", rate(bid + 1)}, {"orderExpireType", "3"}}),
                   leg(market, {{"orderType", "3"}, {"triggerPrice", rate(bid - 1)}}))},
         "0"},
        {"its whole lots, the waiting settlement cancelled first",
         {exitItem(lockedId, leg(market, {{"orderQty", "2"}}))},
         "1"},
        {"with an unlocked position in the same request", withAnUnlocked, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject r = settle(c.items, c.cancelOther);
        expectRefused(r);
        // A refusal still reports how many orders it made, as the text "0", and does not leave the
        // count out.
        EXPECT_EQ(str(r, "orderIdsCnt"), u"0");
    }
    {
        SCOPED_TRACE("the change of its waiting settlement to a marketable rate");
        // The new rate lies below the bid and would make the waiting sell deal immediately.
        // Without the lock check here, a change would be a way around the refusals above.
        expectRefused(
            call(QStringLiteral("orderCorrectService/correctOrder"),
                 {{QStringLiteral("correctOrderDtoOfFirst"),
                   changeRecord(true, {{"orderId", waitingId}, {"orderQty", "1"}, {"orderPrice", rate(bid - 1)}})},
                  {QStringLiteral("correctOrderDtoOfSecond"), changeRecord(false, {})}},
                 s));
    }

    // Unlocked, the same request settles both.
    ASSERT_EQ(lock("2"), u"OK");
    // The request is the very one refused while locked. That it now succeeds proves that its
    // content was sound and that the lock alone was the reason.
    EXPECT_EQ(str(settle(withAnUnlocked), "result"), u"OK");
    // The EUR/USD lot is settled in full and its position is gone. Of the 2 USD/JPY lots one is
    // settled, which leaves a position of 1 lot, and that one is bound by the waiting limit order:
    // 1 - 1 = 0 free.
    EXPECT_EQ(positions(s).size(), 1);
    EXPECT_EQ(str(positions(s)[0].toObject(), "exitPossibleQty"), u"0") << "the waiting settlement's lot stays bound";
}

// A settlement order that waits when its position is locked does not deal
// while the lock holds: a time-specified one whose moment comes, a held
// settlement at market released. Unlocked, it deals by its rules.
TEST_F(SimServiceTest, ASettlementWaitingWhenItsPositionIsLockedDoesNotDealItUntilUnlocked)
{
    const QString s = sim->login();
    // First the USD/JPY buy, then the EUR/USD sell.
    QString watchedId;
    for (const QJsonValue &v : positions(s))
        if (str(v.toObject(), "symbolCode") == u"1")
            watchedId = str(v.toObject(), "positionId");
    ASSERT_FALSE(watchedId.isEmpty());
    // This and the lookup below capture watchedId by reference. When the second half of the test
    // assigns another id to it, both follow without being defined again.
    const auto lock = [&](const char *status) {
        const QJsonObject item{{QStringLiteral("positionId"), watchedId},
                               {QStringLiteral("positionLockStatus"), QLatin1String(status)}};
        return str(call(QStringLiteral("positionLockService/update"),
                        {{QStringLiteral("positionLockDtos"), QJsonArray{item}}}, s),
                   "result");
    };
    const auto watched = [&]() -> std::optional<QJsonObject> {
        for (const QJsonValue &v : positions(s))
            if (str(v.toObject(), "positionId") == watchedId)
                return v.toObject();
        return std::nullopt;
    };
    const auto isOpen = [&](const QString &orderId) {
        for (const QJsonValue &v : openOrders(s))
            if (str(v.toObject(), "orderId") == orderId)
                return true;
        return false;
    };
    // Sets the service's own clock, so that a moment in the order's future comes at the test's
    // command and not by waiting for it. The HTTP status is returned for the caller to check.
    const auto pin = [&](const char *now) {
        return sim->post(QStringLiteral("sim/clock"), {{QStringLiteral("now"), QLatin1String(now)}}).status;
    };

    // At market at 11:00: the whole position, and a new EUR/JPY order at
    // the same moment whose fill shows the moment came.
    ASSERT_EQ(pin("2026.03.10.10.00.00"), 200);
    // Settles both lots at a set time: type 10 with expiry type 6, the date, and "11.0" for 11:00.
    // The clock stands at 10:00, so the order is accepted and waits.
    const QJsonObject timed = call(QStringLiteral("positionExitOrderService/executePositionExitOrder"),
                                   {{QStringLiteral("exitOrderDtos"),
                                     QJsonArray{exitItem(watchedId,
                                                         {{"orderSubId", "1"},
                                                          {"orderQty", "2"},
                                                          {"orderType", "10"},
                                                          {"orderExpireType", "6"},
                                                          {"orderExpireDate", "2026.03.10"},
                                                          {"orderExpireTime", "11.0"}})}},
                                    {QStringLiteral("cancelOtherOrder"), QStringLiteral("0")}},
                                   s);
    ASSERT_EQ(str(timed, "result"), u"OK") << str(timed, "message").toStdString();
    const QString timedId = timed.value(QStringLiteral("orderIds")).toArray()[0].toString();
    // The marker is needed because a settlement that has not dealt looks the same as one whose
    // time has not been looked at yet. Its fill tells that the service has acted on 11:00, and the
    // settlement can then be judged.
    QJsonObject marker = newOrderLeg("10", "1", {}, QStringLiteral("2"));
    marker.insert(QStringLiteral("orderExpireType"), QStringLiteral("6"));
    marker.insert(QStringLiteral("orderExpireDate"), QStringLiteral("2026.03.10"));
    marker.insert(QStringLiteral("orderExpireTime"), QStringLiteral("11.0"));
    const QString markerId = str(
        call(QStringLiteral("normalOrderService/executeNormalOrder"), {{QStringLiteral("inputOrderDto"), marker}}, s),
        "orderId");
    ASSERT_FALSE(markerId.isEmpty());
    // Both have to be waiting at this point. Otherwise the wait for the marker to leave the open
    // orders would end at once and prove nothing.
    ASSERT_TRUE(isOpen(timedId) && isOpen(markerId));
    // The lock comes after the settlement order, which it would otherwise refuse, and before the
    // clock moves on, so that the position is locked when the moment arrives.
    ASSERT_EQ(lock("1"), u"OK");
    ASSERT_EQ(pin("2026.03.10.12.00.00"), 200);
    ASSERT_TRUE(testsupport::waitFor([&] { return !isOpen(markerId); }, 10000));
    // Asserted because the next lines dereference the optional. Each use of watched() asks the
    // service again, so the figures are those after 11:00 has passed.
    ASSERT_TRUE(watched());
    EXPECT_EQ(str(*watched(), "positionQty"), u"2");
    EXPECT_EQ(str(*watched(), "exitPossibleQty"), u"0");
    EXPECT_TRUE(isOpen(timedId)) << "still waiting";
    // The clock is not touched again: the set time has already passed, so lifting the lock is all
    // it takes for the waiting order to deal.
    ASSERT_EQ(lock("2"), u"OK");
    EXPECT_TRUE(testsupport::waitFor([&] { return !watched(); }, 10000));
    EXPECT_FALSE(isOpen(timedId));

    // A settlement at market of the EUR/USD sell held, its position locked,
    // then released: it keeps waiting with the lots bound.
    ASSERT_EQ(pin(""), 200);
    const QJsonArray left = positions(s);
    // Of the two seeded positions the USD/JPY one has been settled and the marker has opened one,
    // so 2 - 1 + 1 = 2.
    ASSERT_EQ(left.size(), 2); // the EUR/USD sell and the EUR/JPY buy
    for (const QJsonValue &v : left)
        if (str(v.toObject(), "symbolCode") == u"9")
            watchedId = str(v.toObject(), "positionId");
    // Also confirms that the id has changed: the former one belongs to a settled position, for
    // which the lookup finds nothing.
    ASSERT_TRUE(watched());
    // The order of the next steps matters: hold the deals, place the settlement, lock the
    // position, release. Without the hold the settlement would deal at once, and with the lock set
    // first it would be refused.
    ASSERT_TRUE(sim->holdSettlementDeals(0));
    const QJsonObject held =
        call(QStringLiteral("positionExitOrderService/executePositionExitOrder"),
             {{QStringLiteral("exitOrderDtos"),
               QJsonArray{exitItem(watchedId, {{"orderSubId", "1"}, {"orderQty", "1"}, {"orderType", "1"}})}},
              {QStringLiteral("cancelOtherOrder"), QStringLiteral("0")}},
             s);
    ASSERT_EQ(str(held, "result"), u"OK");
    ASSERT_EQ(lock("1"), u"OK");
    sim->releaseSettlementDeals();
    ASSERT_TRUE(watched());
    EXPECT_EQ(str(*watched(), "positionQty"), u"1");
    EXPECT_EQ(str(*watched(), "exitPossibleQty"), u"0");
    // The release did not use the order up: it is still open, just as the timed order was while
    // the lock held.
    EXPECT_TRUE(isOpen(held.value(QStringLiteral("orderIds")).toArray()[0].toString()));
}

TEST_F(SimServiceTest, RefusedOrdersAnswerTheirCodeAndChangeNothing)
{
    const QString s = sim->login();
    // The quantity rows mark the upper limit: 501 is refused for its quantity, while 500 passes
    // that check and then fails on margin. As 501 lots would need more margin still, its code
    // shows that the quantity is checked first.
    struct Case {
        QJsonObject leg;
        const char *result;
    } cases[] = {
        {newOrderLeg("1", "1", {}, QStringLiteral("99")), "WCDA_ORDER_0001"},
        {newOrderLeg("1", "0"), "WCDA_ORDER_0002"},
        {newOrderLeg("1", "501"), "WCDA_ORDER_0002"},
        {newOrderLeg("1", "1", {}, QStringLiteral("1"), QStringLiteral("3")), "WCDA_ORDER_0003"},
        {newOrderLeg("2", "1", QString()), "WCDA_ORDER_0005"},
        {newOrderLeg("1", "500"), "WCDA_ORDER_0010"}, // more than the margin allows
    };
    const int before = int(positions(s).size());
    for (const Case &c : cases) {
        const QJsonObject r = call(QStringLiteral("normalOrderService/executeNormalOrder"),
                                   {{QStringLiteral("inputOrderDto"), c.leg}}, s);
        EXPECT_EQ(str(r, "result"), QString::fromLatin1(c.result)) << QJsonDocument(c.leg).toJson().toStdString();
        // A refused order gets no id, so a client has nothing it could mistake for a placed order.
        EXPECT_FALSE(r.contains(QStringLiteral("orderId")));
    }
    EXPECT_EQ(positions(s).size(), before);
}

TEST_F(SimServiceTest, RecorderKeepsEveryRequestInOrderWithHeadersAndBody)
{
    const QList<QPair<QByteArray, QByteArray>> clientHeaders = {
        {"Content-Type", "application/json"}, {"Data-Type", "json"}, {"Accept", "*/*"},
        {"Accept-Language", "ja"}, {"charset", "UTF-8"}};
    // The test sends its requests directly and does not call sim->login() first, since that
    // request would be recorded as well and spoil the exact count.
    sim->post(QStringLiteral("fx/loginService/login"), SimProcess::loginBody("demo01", "demo-pass"), clientHeaders);
    // The session is not a real one. What the service answers does not matter here, because a
    // request has to be recorded whether or not it succeeds.
    sim->post(QStringLiteral("fx/orderRuleService/getMarketCondition"), {{QStringLiteral("sessionId"), QStringLiteral("x")}},
              clientHeaders);
    const QJsonArray r = recorded();
    ASSERT_EQ(r.size(), 2);
    const QJsonObject first = r[0].toObject();
    EXPECT_EQ(str(first, "method"), u"POST");
    EXPECT_EQ(str(first, "path"), u"/fx/loginService/login");
    EXPECT_EQ(str(obj(obj(first, "json"), "loginInfoDto"), "userId"), u"demo01");
    const QJsonObject h = obj(first, "headers");
    // The header was sent as "Data-Type" and is looked up in lower case: the recorder stores
    // header names in lower case, and tests must ask for them that way.
    EXPECT_EQ(str(h, "data-type"), u"json");
    EXPECT_EQ(str(h, "accept-language"), u"ja");
    EXPECT_EQ(str(h, "charset"), u"UTF-8");
    EXPECT_EQ(str(r[1].toObject(), "path"), u"/fx/orderRuleService/getMarketCondition");
    // The sequence numbers are JSON numbers, so they are read as such and not through str(). They
    // need to rise but may leave gaps.
    EXPECT_LT(r[0].toObject().value(QStringLiteral("seq")).toDouble(), r[1].toObject().value(QStringLiteral("seq")).toDouble());
}

TEST_F(SimServiceTest, FaultModesShapeTheNextReplyOnly)
{
    const QString s = sim->login();
    const QString path = QStringLiteral("accountReferenceService/getAccountInfo");
    // Each row pairs the fault to arm with the checks for the one reply it shapes. The broken and
    // empty modes still answer with status 200, so a client has to look at the body to notice
    // them.
    struct Case {
        QJsonObject fault;
        std::function<void(const SimHttpReply &)> check;
    } cases[] = {
        {{{"mode", "result"}, {"result", "WRMA_SORRY_0001"}},
         [](const SimHttpReply &r) {
             EXPECT_EQ(str(r.json, "result"), u"WRMA_SORRY_0001");
             EXPECT_FALSE(r.json.contains(QStringLiteral("accountMarginInfoDto")));
             EXPECT_TRUE(r.json.contains(QStringLiteral("operationNumber")));
         }},
        {{{"mode", "broken"}},
         [](const SimHttpReply &r) {
             EXPECT_EQ(r.status, 200);
             EXPECT_FALSE(r.body.isEmpty());
             EXPECT_FALSE(r.isJson);
         }},
        {{{"mode", "empty"}},
         [](const SimHttpReply &r) {
             EXPECT_EQ(r.status, 200);
             EXPECT_TRUE(r.body.isEmpty());
         }},
        {{{"mode", "delay"}, {"delayMs", 1200}},
         [](const SimHttpReply &r) {
             // The limit lies 100 ms under the armed 1200 ms to leave room for coarse timers, and
             // the reply itself must still be the normal one: the mode delays the answer and does
             // not alter it.
             EXPECT_GE(r.elapsedMs, 1100);
             EXPECT_EQ(str(r.json, "result"), u"OK");
         }},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(str(c.fault, "mode").toStdString());
        // The path is given here with its "/fx/" prefix, and further down without it. Both forms
        // arm the fault, so tests can use the constants they already have.
        c.fault.insert(QStringLiteral("path"), QStringLiteral("/fx/") + path);
        ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), c.fault).status, 200);
        // Sent directly and not through call(), which would report the broken and the empty reply
        // as failures although they are what the case expects.
        c.check(sim->post(QStringLiteral("fx/") + path, {{QStringLiteral("sessionId"), s}}));
        // Spent after one request; other paths were never touched.
        EXPECT_EQ(str(call(path, {}, s), "result"), u"OK");
    }

    // A counted fault on the order path: the order is not placed while it lasts.
    ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), {{QStringLiteral("path"), QStringLiteral("normalOrderService/executeNormalOrder")},
                                                       {QStringLiteral("mode"), QStringLiteral("result")},
                                                       {QStringLiteral("result"), QStringLiteral("WCDA_COMMON_0003")},
                                                       {QStringLiteral("count"), 2}})
                  .status,
              200);
    // The fault is already armed, but it is tied to the order path, so reading the positions
    // neither triggers it nor uses up one of its two turns.
    const int before = int(positions(s).size());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(str(call(QStringLiteral("normalOrderService/executeNormalOrder"),
                           {{QStringLiteral("inputOrderDto"), newOrderLeg("1", "1")}}, s),
                      "result"),
                  u"WCDA_COMMON_0003");
    EXPECT_EQ(positions(s).size(), before);
    // The third order goes through with the same session. The session code in the two replies
    // before it came from the fault, and the session itself never ended.
    EXPECT_EQ(str(call(QStringLiteral("normalOrderService/executeNormalOrder"),
                       {{QStringLiteral("inputOrderDto"), newOrderLeg("1", "1")}}, s),
                  "result"),
              u"OK");

    // Bad fault requests are refused.
    EXPECT_EQ(sim->post(QStringLiteral("sim/fault"), {{QStringLiteral("path"), path}, {QStringLiteral("mode"), QStringLiteral("explode")}}).status, 400);
    // The mode is known but lacks the result code it needs. The next request names a mode but no
    // path to apply it to.
    EXPECT_EQ(sim->post(QStringLiteral("sim/fault"), {{QStringLiteral("path"), path}, {QStringLiteral("mode"), QStringLiteral("result")}}).status, 400);
    EXPECT_EQ(sim->post(QStringLiteral("sim/fault"), {{QStringLiteral("mode"), QStringLiteral("empty")}}).status, 400);
}

// A held answer goes out when the test releases it, not before, whatever
// the executions' mode; a reset answers what is still held.
TEST_F(SimServiceTest, AHeldAnswerWaitsForItsRelease)
{
    const QString s = sim->login();
    const QString path = QStringLiteral("accountReferenceService/getAccountInfo");
    // Both ways of letting the answer go are tried. The reset comes last, so no further request in
    // this test depends on the session once the service has been reset.
    for (const char *end : {"sim/executions/release", "sim/reset"}) {
        SCOPED_TRACE(end);
        ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), {{"path", path}, {"mode", "hold"}}).status, 200);
        std::optional<SimHttpReply> held;
        // The held request blocks until it is answered, so it needs a thread of its own while the
        // test goes on to check the service and release it.
        std::thread caller([&] { held = sim->post(QStringLiteral("fx/") + path, {{QStringLiteral("sessionId"), s}}); });
        // Waiting for the count makes sure the fault has been taken by the thread's request.
        // Without it the call below might arrive first, be held itself and block the test.
        ASSERT_TRUE(testsupport::waitFor([&] { return sim->heldReplies() == 1; }));
        // Held: the other requests of the path are answered meanwhile.
        EXPECT_EQ(str(call(path, {}, s), "result"), u"OK");
        EXPECT_EQ(sim->heldReplies(), 1);
        ASSERT_EQ(sim->post(QString::fromLatin1(end), QJsonObject()).status, 200);
        // The thread writes the reply into held, so the variable may be read only after the join;
        // before that the two threads would race for it.
        caller.join();
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->status, 200);
        EXPECT_EQ(str(held->json, "result"), u"OK");
        EXPECT_EQ(sim->heldReplies(), 0);
    }
}

TEST_F(SimServiceTest, AFaultAfterSomeRequestsTakesTheOneInTheMiddle)
{
    const QString s = sim->login();
    const QString order = QStringLiteral("normalOrderService/executeNormalOrder");
    // The after field is the number of requests let through before the fault strikes. With 1 the
    // second order is refused, and with 2 the third loses its reply. The refused order counts as
    // one of those two; otherwise the loss would hit the fourth.
    SimProcess::FaultSpec refuse;
    refuse.result = QStringLiteral("WCDA_ORDER_0010");
    refuse.after = 1;
    ASSERT_TRUE(sim->armFault(order, QStringLiteral("result"), refuse));
    SimProcess::FaultSpec lose;
    lose.after = 2;
    ASSERT_TRUE(sim->armFault(order, QStringLiteral("lost"), lose));
    const int before = int(positions(s).size());
    QStringList results;
    // Uses sim->post() because the lost reply has no JSON, which call() would report as a failure.
    // Its result then reads as an empty string, and that stands for the lost one in the expected
    // list.
    for (int i = 0; i < 4; ++i)
        results.append(
            str(sim->post(QStringLiteral("fx/") + order,
                          {{QStringLiteral("inputOrderDto"), newOrderLeg("1", "1")}, {QStringLiteral("sessionId"), s}})
                    .json,
                "result"));
    // The second is refused; the third is placed but its reply lost (no
    // envelope); the first and the fourth go through untouched.
    EXPECT_EQ(results, (QStringList{"OK", "WCDA_ORDER_0010", QString(), "OK"}));
    // Four orders were sent and one refused, which leaves three placed. The one whose reply was
    // lost is among them: a client that sees no answer cannot conclude that its order was not
    // placed.
    EXPECT_EQ(positions(s).size(), before + 3);
    // The recorder counts requests, not successes, so the refused and the lost one are included.
    EXPECT_EQ(sim->countOf(order), 4);
    EXPECT_EQ(sim->post(QStringLiteral("sim/fault"),
                        {{QStringLiteral("path"), order},
                         {QStringLiteral("mode"), QStringLiteral("lost")},
                         {QStringLiteral("after"), -1}})
                  .status,
              400);
}

TEST_F(SimServiceTest, PendingDocumentsAreConsentedOnce)
{
    const QJsonObject login = call(QStringLiteral("loginService/login"), SimProcess::loginBody("demo02", "demo-pass"), QString());
    ASSERT_EQ(str(login, "result"), u"OK");
    const QJsonObject agreement = obj(login, "agreementDto");
    EXPECT_EQ(str(agreement, "deadlineFlag"), u"1");
    const QString doc = str(agreement, "consentDocumentId");
    ASSERT_FALSE(doc.isEmpty());
    const QString s = str(obj(login, "userInfoDto"), "sessionId");
    // The document's link leads to this service, on the port it listens on.
    const QUrl link(str(agreement, "documentUrl"));
    EXPECT_EQ(link.port(), sim->port());
    EXPECT_TRUE(link.toString().startsWith(sim->freeUrl().toString())) << link.toString().toStdString();
    // sim->get() takes a path relative to the service's base address, so the base is cut off the
    // front of the link and the rest is fetched.
    EXPECT_EQ(sim->get(link.toString().mid(sim->baseUrl().toString().size())).status, 200);

    // Consent to a document that is not the pending one is refused. The right id is accepted
    // afterwards, so the wrong attempt has not closed the matter.
    EXPECT_EQ(str(call(QStringLiteral("agreementService/executeAllAgreement"),
                       {{QStringLiteral("consentDocumentId"), QStringLiteral("other")}}, s),
                  "result"),
              u"WCDA_AGREEMENT_0001");
    EXPECT_EQ(str(call(QStringLiteral("agreementService/executeAllAgreement"), {{QStringLiteral("consentDocumentId"), doc}}, s),
                  "result"),
              u"OK");
    // The pending state is reported with the login reply, so a fresh login is needed to see that
    // the consent was kept.
    const QJsonObject again = call(QStringLiteral("loginService/login"), SimProcess::loginBody("demo02", "demo-pass"), QString());
    EXPECT_EQ(str(obj(again, "agreementDto"), "deadlineFlag"), u"0");
}

TEST_F(SimServiceTest, PushControlCallsHandOutTheCookieAndCheckTheKey)
{
    const SimHttpReply connect = sim->post(QStringLiteral("push/control/connect"),
                                           {{QStringLiteral("companyId"), QStringLiteral("1")},
                                            {QStringLiteral("channel"), QStringLiteral("12")},
                                            {QStringLiteral("appliVer"), QStringLiteral("x")},
                                            {QStringLiteral("apiKey"), QStringLiteral("TESTAPI1")}});
    ASSERT_EQ(str(connect.json, "result"), u"OK");
    EXPECT_TRUE(connect.header("Set-Cookie").startsWith("bcp="));
    const QString session = str(connect.json, "sessionId");
    // Computes the key as a client must: the MD5, in lower-case hex, of four parts joined by
    // colons. The first two repeat the company id and API key sent with the connect request, the
    // last two are the seed and session from its reply, so the key fits that one connection.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash((QStringLiteral("1:TESTAPI1:") + str(connect.json, "authSeed") + u':' + session).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex());
    // Both login attempts send this same body. Only the Authorization header differs, so the
    // refusal is due to the key.
    const QJsonObject body{{QStringLiteral("sessionId"), session}, {QStringLiteral("userId"), QStringLiteral("demo01")}};
    EXPECT_EQ(str(sim->post(QStringLiteral("push/control/login"), body, {{"Authorization", key.toLatin1()}}).json, "result"), u"OK");
    EXPECT_EQ(str(sim->post(QStringLiteral("push/control/login"), body, {{"Authorization", "0123"}}).json, "result"),
              u"WRMA_PUSH_0002");
}

TEST_F(SimServiceTest, PagedListsCutPagesAndReportTotals)
{
    const QString s = sim->login();
    auto page = [&](const char *index) {
        // The week of the two seeded openings (the archive lies before it).
        const QString weekAgo = QDateTime::currentDateTime()
                                    .toTimeZone(QTimeZone("Asia/Tokyo"))
                                    .addDays(-7)
                                    .toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
        // Asks for pages of a single row, the smallest size, so that two matching rows are enough
        // to spread over two pages.
        return call(QStringLiteral("contractSearchService/getContractInfomationByCondition"),
                    {{QStringLiteral("contractSearchConditionDto"),
                      QJsonObject{{QStringLiteral("execDateTimeFrom"), weekAgo},
                                  {QStringLiteral("tableResultConditionDto"),
                                   QJsonObject{{QStringLiteral("pageRowSize"), QStringLiteral("1")},
                                               {QStringLiteral("pageIndex"), QString::fromLatin1(index)},
                                               {QStringLiteral("sortname"), QString()},
                                               {QStringLiteral("sortorder"), QString()}}}}}},
                    s);
    };
    const QJsonObject one = page("1");
    EXPECT_EQ(str(one, "contractSearchDtosCnt"), u"1");
    EXPECT_EQ(str(obj(one, "pagingResultDto"), "totalCount"), u"2"); // the two seeded openings
    // The total counts the matching rows and not those on the page: 2 rows at 1 per page make 2
    // pages, while the page itself holds 1.
    EXPECT_EQ(str(obj(one, "pagingResultDto"), "totalPageCount"), u"2");
    // Page 9 lies past the last one. That is not an error: the answer is OK with no rows, so a
    // client may ask beyond the end.
    const QJsonObject beyond = page("9");
    EXPECT_EQ(str(beyond, "result"), u"OK");
    EXPECT_EQ(str(beyond, "contractSearchDtosCnt"), u"0");
}

} // namespace

// Someone who starts the service by hand learns where it listens unless
// told otherwise, and the other defaults, from its help.
TEST(SimCommandLine, HelpShowsTheDefaultPortAndTheOtherDefaults)
{
    // Starts the program directly instead of using the fixture: with this option it prints its
    // help and exits, so there is no service to connect to.
    QProcess sim;
    sim.start(QStringLiteral(CVN_SIM_BINARY), {QStringLiteral("--help")});
    // Also fails when the program could not be started at all, so the exit code and the output
    // below belong to a run that finished.
    ASSERT_TRUE(sim.waitForFinished(10000));
    EXPECT_EQ(sim.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(sim.readAllStandardOutput());
    // The closing bracket in "default 1)" matters: without it the text would also be found inside
    // "default 18443", and the check would pass even if that other default were not shown.
    for (const char *said : {"default 18443", "default 1)", "default 500", "default 24"})
        EXPECT_TRUE(help.contains(QLatin1String(said))) << said << "\n" << qPrintable(help);
}
