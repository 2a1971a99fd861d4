// The push side of the local trading service: control calls, then the
// WebSocket stream with its authentication, rate, order and account lines.
#include "support/SimProcess.h"
#include "support/Wait.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>

#include <functional>
#include <gtest/gtest.h>

namespace {

QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// A stream client that collects the lines it receives.
class StreamClient
{
public:
    explicit StreamClient(const QUrl &url)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &frame) {
            frames.append(frame);
            for (const QString &l : frame.split(u'\n', Qt::SkipEmptyParts))
                lines.append(QJsonDocument::fromJson(l.toUtf8()).object());
        });
        QObject::connect(&socket, &QWebSocket::sslErrors, [this](const QList<QSslError> &e) { sslErrors += e; });
        socket.setSslConfiguration(SimProcess::trustingConfiguration());
        socket.open(url);
    }

    // Waits until a line satisfies the predicate (from `from` on); returns it or an empty object.
    QJsonObject waitForLine(const std::function<bool(const QJsonObject &)> &pred, int timeoutMs = 5000, int from = 0)
    {
        QJsonObject found;
        const auto seen = [&] {
            for (int i = from; i < lines.size(); ++i) {
                if (pred(lines[i])) {
                    found = lines[i];
                    return true;
                }
            }
            return false;
        };
        return testsupport::waitFor(seen, timeoutMs) ? found : QJsonObject();
    }

    ::testing::AssertionResult waitOpen(int timeoutMs = 5000)
    {
        return testsupport::waitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs);
    }

    QWebSocket socket;
    QStringList frames;
    QList<QJsonObject> lines;
    QList<QSslError> sslErrors;
};

class SimPushStreamTest : public SimSuiteTest<SimPushStreamTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("100")}; }

protected:
    // Runs the three control calls; returns {push session id, auth key}.
    QPair<QString, QString> openPushSession(const QStringList &codes)
    {
        const SimHttpReply c = sim->post(QStringLiteral("push/control/connect"),
                                         {{QStringLiteral("companyId"), QStringLiteral("1")},
                                          {QStringLiteral("channel"), QStringLiteral("12")},
                                          {QStringLiteral("appliVer"), QStringLiteral("x")},
                                          {QStringLiteral("apiKey"), QStringLiteral("TESTAPI1")}});
        const QString session = str(c.json, "sessionId");
        const QString key = QString::fromLatin1(
            QCryptographicHash::hash((QStringLiteral("1:TESTAPI1:") + str(c.json, "authSeed") + u':' + session).toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex());
        const QByteArray cookie = "bcp=" + c.header("Set-Cookie").split(';').first().mid(4);
        const QList<QPair<QByteArray, QByteArray>> headers{{"Authorization", key.toLatin1()}, {"Cookie", cookie}};
        EXPECT_EQ(str(sim->post(QStringLiteral("push/control/login"),
                                {{QStringLiteral("sessionId"), session}, {QStringLiteral("userId"), QStringLiteral("demo01")}},
                                headers)
                          .json,
                      "result"),
                  u"OK");
        QJsonArray list;
        for (const QString &code : codes)
            list.append(code);
        const SimHttpReply f = sim->post(QStringLiteral("push/control/filtering"),
                                         {{QStringLiteral("sessionId"), session}, {QStringLiteral("symbolCodes"), list}},
                                         headers);
        EXPECT_EQ(str(f.json, "result"), u"OK");
        // A request carrying the cookie handed out keeps it.
        EXPECT_EQ(f.header("Set-Cookie").split(';').first(), cookie);
        return {session, key};
    }

    // A market sell order of 2 USD/JPY lots.
    SimHttpReply placeMarketSell(const QString &session)
    {
        QJsonObject leg;
        for (const char *k : {"orderSubId", "symbolCode", "orderQty", "orderType", "slippagePrice", "side", "openClose",
                              "orderExpireType", "orderExpireDate", "orderExpireTime", "price", "triggerPrice",
                              "adjPrice", "activatePrice", "straddle", "clientTickPrice", "clientTickId",
                              "clientTickCalcDateTime", "acceptSpread", "repeatInterval", "repeatEndDate"})
            leg.insert(QLatin1String(k), QString());
        leg.insert(QStringLiteral("orderSubId"), QStringLiteral("1"));
        leg.insert(QStringLiteral("symbolCode"), QStringLiteral("1"));
        leg.insert(QStringLiteral("orderQty"), QStringLiteral("2"));
        leg.insert(QStringLiteral("orderType"), QStringLiteral("1"));
        leg.insert(QStringLiteral("side"), QStringLiteral("2"));
        leg.insert(QStringLiteral("openClose"), QStringLiteral("1"));
        leg.insert(QStringLiteral("straddle"), QStringLiteral("1"));
        return sim->post(QStringLiteral("fx/normalOrderService/executeNormalOrder"),
                         {{QStringLiteral("sessionId"), session}, {QStringLiteral("inputOrderDto"), leg}});
    }

    // An authenticated stream of every pair.
    std::unique_ptr<StreamClient> openStream()
    {
        const auto [session, key] = openPushSession({});
        auto client = std::make_unique<StreamClient>(streamUrl());
        EXPECT_TRUE(client->waitOpen());
        client->socket.sendTextMessage(
            QStringLiteral("{\"kind\":\"ARQ\",\"authKey\":\"%1\",\"sessionId\":\"%2\"}").arg(key, session));
        EXPECT_FALSE(client->waitForLine([](const QJsonObject &l) { return str(l, "kind") == u"ARS"; }).isEmpty());
        return client;
    }

    static bool isExecutionOf(const QJsonObject &line, const QString &orderId)
    {
        if (str(line, "kind") != u"ORD")
            return false;
        for (const QJsonValue &v : line.value(QStringLiteral("ord")).toArray())
            if (str(v.toObject(), "id") == orderId && str(v.toObject(), "os") == u"17")
                return true;
        return false;
    }

    QUrl streamUrl() const
    {
        QUrl u = sim->baseUrl();
        u.setScheme(QStringLiteral("wss"));
        u.setPath(QStringLiteral("/push-server-ws/wsock"));
        return u;
    }
};

TEST_F(SimPushStreamTest, AuthenticatedStreamCarriesSubscribedRatesAndOrderLines)
{
    const auto [session, key] = openPushSession({QStringLiteral("1"), QStringLiteral("9")});
    StreamClient client(streamUrl());
    ASSERT_TRUE(client.waitOpen()) << client.socket.errorString().toStdString();
    EXPECT_TRUE(client.sslErrors.isEmpty());
    client.socket.sendTextMessage(QStringLiteral("{\"kind\":\"ARQ\",\"authKey\":\"%1\",\"sessionId\":\"%2\"}").arg(key, session));
    ASSERT_FALSE(client.waitForLine([](const QJsonObject &l) { return str(l, "kind") == u"ARS"; }).isEmpty());

    // Rates: only the subscribed pairs, five fields a piece, ask before bid.
    const QJsonObject mkt = client.waitForLine([](const QJsonObject &l) { return str(l, "kind") == u"MKT"; });
    ASSERT_FALSE(mkt.isEmpty());
    const QStringList pieces = str(mkt, "r").split(u';');
    ASSERT_EQ(pieces.size(), 2);
    for (const QString &p : pieces) {
        const QStringList f = p.split(u',');
        ASSERT_EQ(f.size(), 5) << p.toStdString();
        EXPECT_TRUE(f[0] == u"1" || f[0] == u"9");
        EXPECT_GT(f[2].toDouble(), f[3].toDouble()); // ask above bid
        EXPECT_EQ(f[2].section(u'.', 1).size(), f[0] == u"1" ? 3 : 5);
    }
    for (const QString &frame : client.frames)
        EXPECT_TRUE(frame.endsWith(u'\n'));

    // An order of the user comes as an "ORD" line with the order and the new position.
    const QString s = sim->login();
    const QJsonObject placed = placeMarketSell(s).json;
    const QString orderId = str(placed, "orderId");
    ASSERT_FALSE(orderId.isEmpty());
    const QJsonObject ord = client.waitForLine([&](const QJsonObject &l) {
        return str(l, "kind") == u"ORD" && !l.value(QStringLiteral("ord")).toArray().isEmpty()
               && str(l.value(QStringLiteral("ord")).toArray()[0].toObject(), "id") == orderId;
    });
    ASSERT_FALSE(ord.isEmpty());
    const QJsonObject detail = ord.value(QStringLiteral("ord")).toArray()[0].toObject();
    EXPECT_EQ(str(detail, "os"), u"17");
    EXPECT_EQ(str(detail, "bs"), u"2");
    EXPECT_FALSE(str(detail, "ep").isEmpty());
    const QJsonArray pos = ord.value(QStringLiteral("pos")).toArray();
    ASSERT_EQ(pos.size(), 1);
    EXPECT_EQ(str(pos[0].toObject(), "oid"), orderId);
    EXPECT_EQ(str(pos[0].toObject(), "q"), u"2");
    EXPECT_EQ(str(ord, "cf"), u"0");

    // Settling it: the position is announced gone (empty pair code) and the balance moved.
    const QString positionId = str(pos[0].toObject(), "id");
    QJsonObject first{{QStringLiteral("orderSubId"), QStringLiteral("1")},
                      {QStringLiteral("orderQty"), QStringLiteral("2")},
                      {QStringLiteral("orderType"), QStringLiteral("1")}};
    const QJsonArray items{QJsonObject{{QStringLiteral("positionId"), positionId},
                                       {QStringLiteral("inputOrderDtoOfFirst"), first},
                                       {QStringLiteral("inputOrderDtoOfSecond"), QJsonObject()}}};
    const int seen = int(client.lines.size());
    ASSERT_EQ(str(sim->post(QStringLiteral("fx/positionExitOrderService/executePositionExitOrder"),
                            {{QStringLiteral("sessionId"), s}, {QStringLiteral("exitOrderDtos"), items},
                             {QStringLiteral("cancelOtherOrder"), QStringLiteral("0")}})
                      .json,
                  "result"),
              u"OK");
    const QJsonObject settled = client.waitForLine(
        [](const QJsonObject &l) { return str(l, "kind") == u"ORD" && str(l, "cf") == u"1"; }, 5000, seen);
    ASSERT_FALSE(settled.isEmpty());
    const QJsonObject goneRecord = settled.value(QStringLiteral("pos")).toArray()[0].toObject();
    EXPECT_EQ(str(goneRecord, "id"), positionId);
    EXPECT_EQ(str(goneRecord, "s"), QString());
}

TEST_F(SimPushStreamTest, WrongKeyGetsAnErrorLineAndTheStreamCloses)
{
    const auto [session, key] = openPushSession({});
    StreamClient client(streamUrl());
    ASSERT_TRUE(client.waitOpen());
    client.socket.sendTextMessage(QStringLiteral("{\"kind\":\"ARQ\",\"authKey\":\"0000\",\"sessionId\":\"%1\"}").arg(session));
    const QJsonObject err = client.waitForLine([](const QJsonObject &l) { return str(l, "kind") == u"ERR"; });
    EXPECT_FALSE(str(err, "message").isEmpty());
    EXPECT_TRUE(testsupport::waitFor([&] { return client.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    for (const QJsonObject &l : client.lines)
        EXPECT_NE(str(l, "kind"), u"MKT");
}

TEST_F(SimPushStreamTest, ControlLineReachesAuthenticatedStreams)
{
    const auto [session, key] = openPushSession({QStringLiteral("1")});
    StreamClient client(streamUrl());
    ASSERT_TRUE(client.waitOpen());
    client.socket.sendTextMessage(QStringLiteral("{\"kind\":\"ARQ\",\"authKey\":\"%1\",\"sessionId\":\"%2\"}").arg(key, session));
    ASSERT_FALSE(client.waitForLine([](const QJsonObject &l) { return str(l, "kind") == u"ARS"; }).isEmpty());
    const SimHttpReply r = sim->post(QStringLiteral("sim/push"),
                                     {{QStringLiteral("line"), QStringLiteral("{\"kind\":\"EVE\",\"type\":\"9\",\"status\":\"1\"}")}});
    EXPECT_EQ(r.json.value(QStringLiteral("sent")).toInt(), 1);
    const QJsonObject eve = client.waitForLine([](const QJsonObject &l) { return str(l, "kind") == u"EVE"; });
    EXPECT_EQ(str(eve, "type"), u"9");
    // The stream and the client's own lines are in the recorder.
    bool sawArq = false;
    for (const QJsonValue &v : sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray())
        sawArq = sawArq || (str(v.toObject(), "method") == u"WS" && str(v.toObject(), "body").contains(QStringLiteral("ARQ")));
    EXPECT_TRUE(sawArq);
}

TEST_F(SimPushStreamTest, ExecutionsCanBeHeldBackUntilAfterTheReplyOrForGood)
{
    auto client = openStream();
    const QString s = sim->login();
    ASSERT_EQ(sim->post(QStringLiteral("sim/executions"), {{QStringLiteral("mode"), QStringLiteral("holdExecutions")}})
                  .json.value(QStringLiteral("ok")).toBool(),
              true);
    const QString orderId = str(placeMarketSell(s).json, "orderId");
    ASSERT_FALSE(orderId.isEmpty());
    // The reply is in; the execution waits.
    EXPECT_EQ(sim->get(QStringLiteral("sim/executions")).json.value(QStringLiteral("heldLines")).toInt(), 1);
    for (const QJsonObject &l : client->lines)
        EXPECT_FALSE(isExecutionOf(l, orderId));
    const QJsonObject released = sim->post(QStringLiteral("sim/executions/release"), {}).json;
    EXPECT_EQ(released.value(QStringLiteral("lines")).toInt(), 1);
    EXPECT_EQ(released.value(QStringLiteral("replies")).toInt(), 0);
    EXPECT_FALSE(client->waitForLine([&](const QJsonObject &l) { return isExecutionOf(l, orderId); }).isEmpty());

    // A bad mode is refused and changes nothing.
    EXPECT_EQ(sim->post(QStringLiteral("sim/executions"), {{QStringLiteral("mode"), QStringLiteral("soon")}}).status, 400);
    EXPECT_EQ(str(sim->get(QStringLiteral("sim/executions")).json, "mode"), u"holdExecutions");
}

TEST_F(SimPushStreamTest, RepliesCanBeHeldBackUntilTheExecutionHasArrived)
{
    auto client = openStream();
    const QString s = sim->login();
    ASSERT_EQ(sim->post(QStringLiteral("sim/executions"), {{QStringLiteral("mode"), QStringLiteral("holdReplies")}}).status,
              200);
    // Released from the event loop once the execution is on the stream; the
    // order's own call waits for its reply meanwhile.
    bool executionFirst = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (const QJsonObject &l : client->lines) {
            if (str(l, "kind") == u"ORD"
                && sim->get(QStringLiteral("sim/executions")).json.value(QStringLiteral("heldReplies")).toInt() == 1) {
                executionFirst = true;
                poll.stop();
                sim->post(QStringLiteral("sim/executions/release"), {});
                return;
            }
        }
    });
    poll.start(20);
    const SimHttpReply placed = placeMarketSell(s);
    poll.stop();
    EXPECT_TRUE(executionFirst);
    const QString orderId = str(placed.json, "orderId");
    ASSERT_FALSE(orderId.isEmpty());
    bool seen = false;
    for (const QJsonObject &l : client->lines)
        seen = seen || isExecutionOf(l, orderId);
    EXPECT_TRUE(seen);
}

TEST_F(SimPushStreamTest, ALostReplyLeavesTheOrderPlacedAndPushed)
{
    auto client = openStream();
    const QString s = sim->login();
    ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), {{QStringLiteral("path"), QStringLiteral("normalOrderService/executeNormalOrder")},
                                                    {QStringLiteral("mode"), QStringLiteral("lost")}})
                  .status,
              200);
    const SimHttpReply placed = placeMarketSell(s);
    EXPECT_EQ(placed.status, 200);
    EXPECT_TRUE(placed.body.isEmpty());
    const QJsonObject ord = client->waitForLine([](const QJsonObject &l) { return str(l, "kind") == u"ORD"; });
    ASSERT_FALSE(ord.isEmpty());
    EXPECT_EQ(str(ord.value(QStringLiteral("ord")).toArray()[0].toObject(), "os"), u"17");
}

} // namespace
