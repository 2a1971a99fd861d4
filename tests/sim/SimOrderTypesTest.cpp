// The local trading service's composite, streaming, time-specified and
// repeat orders as the client sends them: what it takes (OCO legs both
// working, the follow-on legs of IFD and IFO waiting for the first, a
// streaming order filled at once, a repeat order's next round placed as a
// round fills, a repeat order with a rate working as a limit or a stop)
// and what it refuses with which code, placing nothing then.
#include "support/SimProcess.h"
#include "support/Wait.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// A first leg with its 21 keys, and a follow-on leg with its 14.
QJsonObject firstLeg(const QString &subId, const QString &type, const QString &side, const QString &price)
{
    QJsonObject leg;
    for (const char *k : {"orderSubId",      "symbolCode",      "orderQty",
                          "orderType",       "slippagePrice",   "side",
                          "openClose",       "orderExpireType", "orderExpireDate",
                          "orderExpireTime", "price",           "triggerPrice",
                          "adjPrice",        "activatePrice",   "straddle",
                          "clientTickPrice", "clientTickId",    "clientTickCalcDateTime",
                          "acceptSpread",    "repeatInterval",  "repeatEndDate"})
        leg.insert(QLatin1String(k), QString());
    leg.insert(QStringLiteral("orderSubId"), subId);
    leg.insert(QStringLiteral("symbolCode"), QStringLiteral("1"));
    leg.insert(QStringLiteral("orderQty"), QStringLiteral("2"));
    leg.insert(QStringLiteral("orderType"), type);
    leg.insert(QStringLiteral("side"), side);
    leg.insert(QStringLiteral("openClose"), QStringLiteral("1"));
    leg.insert(QStringLiteral("orderExpireType"), QStringLiteral("3"));
    leg.insert(type == u"3" ? QStringLiteral("triggerPrice") : QStringLiteral("price"), price);
    leg.insert(QStringLiteral("straddle"), QStringLiteral("1"));
    return leg;
}

QJsonObject followOnLeg(const QString &subId, const QString &type, const QString &side, const QString &price,
                        const QString &openClose = QStringLiteral("2"))
{
    QJsonObject leg;
    for (const char *k :
         {"orderSubId", "symbolCode", "orderQty", "orderType", "side", "openClose", "orderExpireType",
          "orderExpireDate", "orderExpireTime", "price", "triggerPrice", "straddle", "adjPrice", "pipSpread"})
        leg.insert(QLatin1String(k), QString());
    leg.insert(QStringLiteral("orderSubId"), subId);
    leg.insert(QStringLiteral("orderType"), type);
    leg.insert(QStringLiteral("side"), side);
    leg.insert(QStringLiteral("openClose"), openClose);
    leg.insert(QStringLiteral("orderExpireType"), QStringLiteral("3"));
    leg.insert(type == u"3" ? QStringLiteral("triggerPrice") : QStringLiteral("price"), price);
    return leg;
}

QJsonObject emptyFollowOn()
{
    QJsonObject leg = followOnLeg(QString(), QString(), QString(), QString(), QString());
    leg.insert(QStringLiteral("orderExpireType"), QString());
    return leg;
}

QString rate(double value)
{
    return QString::number(value, 'f', 3);
}

class SimOrderTypesTest : public SimSuiteTest<SimOrderTypesTest>
{
public:
    // Still rates: the prices a leg names stay where they were read.
    static QStringList simArguments()
    {
        return {QStringLiteral("--seed"), QStringLiteral("11"), QStringLiteral("--tick-ms"), QStringLiteral("0")};
    }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        session = sim->login();
        const QJsonObject prices = call(QStringLiteral("nowPriceService/getInitPriceListAndSettings"),
                                        {{QStringLiteral("symbolCode"), QJsonArray{QStringLiteral("1")}}});
        const QJsonObject row = prices.value(QStringLiteral("priceAndQuotationDtos")).toArray()[0].toObject();
        bid = str(row, "bidRate").toDouble();
        ask = str(row, "askRate").toDouble();
        ASSERT_GT(bid, 0);
        ASSERT_GT(ask, bid);
    }

    QJsonObject call(const QString &servicePath, QJsonObject body)
    {
        body.insert(QStringLiteral("sessionId"), session);
        const SimHttpReply r = sim->post(QStringLiteral("fx/") + servicePath, body);
        EXPECT_TRUE(r.isJson) << servicePath.toStdString() << ": " << r.body.toStdString();
        return r.json;
    }
    QJsonObject composite(const QJsonObject &first, const QJsonObject &second, const QJsonObject &third)
    {
        return call(QStringLiteral("compositOrderService/executeCompositOrder"),
                    {{QStringLiteral("inputOrderDtoOfFirst"), first},
                     {QStringLiteral("inputOrderDtoOfSecond"), second},
                     {QStringLiteral("inputOrderDtoOfThird"), third}});
    }
    QJsonObject correct(const QJsonObject &first, const QJsonObject &second, const QJsonObject &third)
    {
        return call(QStringLiteral("orderCorrectService/correctOrder"),
                    {{QStringLiteral("correctOrderDtoOfFirst"), first},
                     {QStringLiteral("correctOrderDtoOfSecond"), second},
                     {QStringLiteral("correctOrderDtoOfThird"), third}});
    }
    QJsonObject normal(const QJsonObject &leg)
    {
        return call(QStringLiteral("normalOrderService/executeNormalOrder"), {{QStringLiteral("inputOrderDto"), leg}});
    }
    // The open order rows of an order id, "<sub id>:<status>" each, in the service's order.
    QStringList openLegs(const QString &orderId)
    {
        const QJsonObject cond{{QStringLiteral("orderStatus"), QStringLiteral("1")},
                               {QStringLiteral("tableResultConditionDto"), QJsonObject()}};
        const QJsonObject r = call(QStringLiteral("orderSearchService/getOrderInfomationByCondition"),
                                   {{QStringLiteral("orderSearchConditionDto"), cond}});
        QStringList out;
        for (const QJsonValue &v : r.value(QStringLiteral("orderSearchDtos")).toArray())
            if (str(v.toObject(), "orderId") == orderId)
                out << str(v.toObject(), "orderSubId") + u':' + str(v.toObject(), "orderStatus");
        out.sort();
        return out;
    }
    // The open order rows.
    QList<QJsonObject> openRows()
    {
        const QJsonObject cond{{QStringLiteral("orderStatus"), QStringLiteral("1")},
                               {QStringLiteral("tableResultConditionDto"), QJsonObject()}};
        const QJsonObject r = call(QStringLiteral("orderSearchService/getOrderInfomationByCondition"),
                                   {{QStringLiteral("orderSearchConditionDto"), cond}});
        QList<QJsonObject> out;
        for (const QJsonValue &v : r.value(QStringLiteral("orderSearchDtos")).toArray())
            out.append(v.toObject());
        return out;
    }
    // The service's clock at the moment (Tokyo, "yyyy.MM.dd.HH.mm.ss"; empty: let it run).
    void pinClock(const QString &now)
    {
        ASSERT_EQ(sim->post(QStringLiteral("sim/clock"), {{QStringLiteral("now"), now}}).status, 200);
    }
    int openOrderCount()
    {
        const QJsonObject cond{{QStringLiteral("orderStatus"), QStringLiteral("1")},
                               {QStringLiteral("tableResultConditionDto"), QJsonObject()}};
        return int(call(QStringLiteral("orderSearchService/getOrderInfomationByCondition"),
                        {{QStringLiteral("orderSearchConditionDto"), cond}})
                       .value(QStringLiteral("orderSearchDtos"))
                       .toArray()
                       .size());
    }
    int positionCount()
    {
        const QJsonObject cond{{QStringLiteral("symbolCode"), QString()},
                               {QStringLiteral("side"), QString()},
                               {QStringLiteral("tableResultConditionDto"), QJsonObject()},
                               {QStringLiteral("positionIds"), QJsonArray()}};
        return int(call(QStringLiteral("positionSearchService/getPositionInfomationByCondition"),
                        {{QStringLiteral("positionSearchConditionDto"), cond}})
                       .value(QStringLiteral("positiontSearchDtos"))
                       .toArray()
                       .size());
    }

    QString session;
    double bid = 0;
    double ask = 0;
};

TEST_F(SimOrderTypesTest, CompositeOrdersWorkAsTheirTypeSays)
{
    struct Case
    {
        const char *name;
        QJsonObject first, second, third;
        QStringList legs; // "<sub id>:<status>": 3 working, 9 waiting for the first leg
    };
    const QList<Case> cases = {
        {"OCO: both legs work",
         firstLeg("11", "2", "1", rate(ask - 1)),
         followOnLeg("12", "2", "2", rate(bid + 1), QStringLiteral("1")),
         emptyFollowOn(),
         {"11:3", "12:3"}},
        {"IFD: the settlement leg waits",
         firstLeg("4", "2", "1", rate(ask - 1)),
         followOnLeg("10", "2", "2", rate(ask - 0.5)),
         emptyFollowOn(),
         {"10:9", "4:3"}},
        {"IFO: both settlement legs wait",
         firstLeg("13", "3", "2", rate(bid - 1)),
         followOnLeg("14", "2", "1", rate(bid - 1.5)),
         followOnLeg("15", "3", "1", rate(bid - 0.5)),
         {"13:3", "14:9", "15:9"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject r = composite(c.first, c.second, c.third);
        ASSERT_EQ(str(r, "result"), u"OK") << str(r, "message").toStdString();
        EXPECT_EQ(openLegs(str(r, "orderId")), c.legs);
    }
}

// A repeat order (a time-designated market order repeated every day) fills
// at its moment and places its next round a day later, the legs as they
// were placed or last changed, until its end date.
TEST_F(SimOrderTypesTest, ARepeatOrderPlacesItsNextRoundAsARoundFillsUntilItsEndDate)
{
    const QDate day = QDate::currentDate().addDays(3);
    const QString first = day.toString(QStringLiteral("yyyy.MM.dd"));
    const QString second = day.addDays(1).toString(QStringLiteral("yyyy.MM.dd"));
    pinClock(first + QStringLiteral(".08.00.00"));
    QJsonObject leg = firstLeg("4", "10", "1", QString());
    leg.insert(QStringLiteral("orderExpireType"), QString());
    leg.insert(QStringLiteral("orderExpireDate"), first);
    leg.insert(QStringLiteral("orderExpireTime"), QStringLiteral("9.5"));
    leg.insert(QStringLiteral("repeatInterval"), QStringLiteral("1"));
    leg.insert(QStringLiteral("repeatEndDate"), second);
    QJsonObject limit = followOnLeg("10", "2", "2", QString());
    limit.insert(QStringLiteral("pipSpread"), QStringLiteral("30"));
    const QJsonObject r = composite(leg, limit, emptyFollowOn());
    ASSERT_EQ(str(r, "result"), u"OK") << str(r, "message").toStdString();
    const QString id = str(r, "orderId");
    EXPECT_EQ(openLegs(id), (QStringList{"10:9", "4:3"}));
    const int positions = positionCount();

    // The first round at its moment: a position, the round's limit works,
    // and the next round waits for the next day.
    pinClock(first + QStringLiteral(".09.06.00"));
    ASSERT_TRUE(testsupport::waitFor([&] { return positionCount() == positions + 1; }, 10000));
    EXPECT_EQ(openLegs(id), QStringList{"10:3"});
    QString next;
    for (const QJsonObject &row : openRows())
        if (str(row, "orderId") != id && str(row, "orderSubId") == u"4" && str(row, "repeatInterval") == u"1")
            next = str(row, "orderId");
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(openLegs(next), (QStringList{"10:9", "4:3"}));
    for (const QJsonObject &row : openRows()) {
        if (str(row, "orderId") != next)
            continue;
        if (str(row, "orderSubId") == u"4") {
            EXPECT_EQ(str(row, "orderExpireDate"), second);
            EXPECT_EQ(str(row, "orderExpireTime"), u"9.5");
            EXPECT_EQ(str(row, "repeatEndDate"), second);
        } else {
            EXPECT_EQ(str(row, "pipSpread"), u"30");
            EXPECT_TRUE(str(row, "orderPrice").isEmpty()) << "priced from its own round's fill";
        }
    }

    // A change of the next round takes effect in it.
    QJsonObject change;
    for (const char *k : {"orderQty", "openClose", "orderExpireType", "orderExpireDate", "orderExpireTime",
                          "orderPrice", "triggerPrice", "adjPrice", "pipSpread"})
        change.insert(QLatin1String(k), QString());
    QJsonObject changeFirst = change;
    changeFirst.remove(QStringLiteral("pipSpread"));
    changeFirst.insert(QStringLiteral("orderId"), next);
    changeFirst.insert(QStringLiteral("orderQty"), QStringLiteral("3"));
    changeFirst.insert(QStringLiteral("orderExpireDate"), second);
    changeFirst.insert(QStringLiteral("orderExpireTime"), QStringLiteral("9.5"));
    changeFirst.insert(QStringLiteral("activatePrice"), QString());
    changeFirst.insert(QStringLiteral("repeatEndDate"), second);
    QJsonObject changeSecond = change;
    changeSecond.insert(QStringLiteral("orderId"), next);
    changeSecond.insert(QStringLiteral("orderQty"), QStringLiteral("3"));
    changeSecond.insert(QStringLiteral("pipSpread"), QStringLiteral("45"));
    QJsonObject noThird = change;
    noThird.insert(QStringLiteral("orderId"), QString());
    const QJsonObject changed = correct(changeFirst, changeSecond, noThird);
    ASSERT_EQ(str(changed, "result"), u"OK") << str(changed, "message").toStdString();

    // The last round: filled as changed, and no round after the end date.
    pinClock(second + QStringLiteral(".09.06.00"));
    ASSERT_TRUE(testsupport::waitFor([&] { return positionCount() == positions + 2; }, 10000));
    EXPECT_EQ(openLegs(next), QStringList{"10:23"}) << "working, as changed";
    int repeats = 0;
    for (const QJsonObject &row : openRows()) {
        if (str(row, "repeatInterval") == u"1" && str(row, "orderSubId") == u"4")
            ++repeats;
        if (str(row, "orderId") == next) {
            EXPECT_EQ(str(row, "orderQty"), u"3");
            EXPECT_EQ(str(row, "pipSpread"), u"45");
        }
    }
    EXPECT_EQ(repeats, 0);
    pinClock(QString());
}

// A repeat order's first leg comes as type "10"; a rate makes it a limit
// (price) or a stop (trigger price), which works from its moment as that
// type, and its next round keeps the rate as last changed.
TEST_F(SimOrderTypesTest, ARepeatOrderWithARateWorksAsALimitOrStopFromItsMoment)
{
    const QDate day = QDate::currentDate().addDays(3);
    const QString first = day.toString(QStringLiteral("yyyy.MM.dd"));
    const QString second = day.addDays(1).toString(QStringLiteral("yyyy.MM.dd"));
    pinClock(first + QStringLiteral(".08.00.00"));
    const auto repeatLeg = [&](const char *rateKey, const QString &rateText) {
        QJsonObject leg = firstLeg("1", "10", "1", QString());
        leg.insert(QLatin1String(rateKey), rateText);
        leg.insert(QStringLiteral("orderExpireType"), QString());
        leg.insert(QStringLiteral("orderExpireDate"), first);
        leg.insert(QStringLiteral("orderExpireTime"), QStringLiteral("9.5"));
        leg.insert(QStringLiteral("repeatInterval"), QStringLiteral("1"));
        leg.insert(QStringLiteral("repeatEndDate"), second);
        const QJsonObject r = normal(leg);
        EXPECT_EQ(str(r, "result"), u"OK") << str(r, "message").toStdString();
        return str(r, "orderId");
    };
    const QString reached = repeatLeg("price", rate(ask + 0.5));   // a buy limit the ask lies below
    const QString waiting = repeatLeg("price", rate(ask - 1));     // a buy limit below the ask
    const QString stop = repeatLeg("triggerPrice", rate(ask + 1)); // a buy stop above the ask
    const auto rowOf = [&](const QString &id) {
        for (const QJsonObject &row : openRows())
            if (str(row, "orderId") == id)
                return row;
        return QJsonObject();
    };
    EXPECT_EQ(str(rowOf(reached), "orderType"), u"11");
    EXPECT_EQ(str(rowOf(waiting), "orderType"), u"11");
    EXPECT_EQ(str(rowOf(stop), "orderType"), u"12");
    EXPECT_EQ(str(rowOf(stop), "triggerPrice"), rate(ask + 1));
    // Before its moment a limit the rate has reached waits.
    EXPECT_EQ(openLegs(reached), QStringList{"1:3"});

    // The limit changed before its moment; the next round keeps that rate.
    QJsonObject change;
    for (const char *k : {"orderQty", "openClose", "orderExpireType", "orderExpireDate", "orderExpireTime",
                          "orderPrice", "triggerPrice", "adjPrice", "activatePrice", "repeatEndDate"})
        change.insert(QLatin1String(k), QString());
    change.insert(QStringLiteral("orderId"), reached);
    change.insert(QStringLiteral("orderQty"), QStringLiteral("2"));
    change.insert(QStringLiteral("orderExpireDate"), first);
    change.insert(QStringLiteral("orderExpireTime"), QStringLiteral("9.5"));
    change.insert(QStringLiteral("orderPrice"), rate(ask + 0.4));
    change.insert(QStringLiteral("repeatEndDate"), second);
    QJsonObject none;
    none.insert(QStringLiteral("orderId"), QString());
    const QJsonObject changed = correct(change, none, none);
    ASSERT_EQ(str(changed, "result"), u"OK") << str(changed, "message").toStdString();

    // At its moment the limit the rate lies within fills; the others work on.
    const int positions = positionCount();
    pinClock(first + QStringLiteral(".09.06.00"));
    ASSERT_TRUE(testsupport::waitFor([&] { return positionCount() == positions + 1; }, 10000));
    EXPECT_TRUE(openLegs(reached).isEmpty());
    EXPECT_EQ(openLegs(waiting), QStringList{"1:3"});
    EXPECT_EQ(openLegs(stop), QStringList{"1:3"});
    QList<QJsonObject> rounds;
    for (const QJsonObject &row : openRows())
        if (str(row, "orderExpireDate") == second && str(row, "repeatInterval") == u"1")
            rounds.append(row);
    ASSERT_EQ(rounds.size(), 1);
    EXPECT_EQ(str(rounds[0], "orderType"), u"11");
    EXPECT_EQ(str(rounds[0], "orderPrice"), rate(ask + 0.4));
    EXPECT_EQ(str(rounds[0], "orderStatus"), u"3");
    pinClock(QString());
}

TEST_F(SimOrderTypesTest, AStreamingOrderFillsAtOnceWithinItsSlipAndSpread)
{
    const int positions = positionCount();
    QJsonObject leg = firstLeg("2", "2", "1", rate(ask));
    leg.insert(QStringLiteral("slippagePrice"), QStringLiteral("0"));
    leg.insert(QStringLiteral("acceptSpread"), QStringLiteral("999"));
    const QJsonObject r = normal(leg);
    ASSERT_EQ(str(r, "result"), u"OK") << str(r, "message").toStdString();
    EXPECT_TRUE(openLegs(str(r, "orderId")).isEmpty());
    EXPECT_EQ(positionCount(), positions + 1);

    // Sold at the bid with settlement legs (IFD): the first leg fills, the
    // settlement limit works.
    QJsonObject ifd = firstLeg("7", "2", "2", rate(bid));
    ifd.insert(QStringLiteral("slippagePrice"), QStringLiteral("5"));
    const QJsonObject r2 = composite(ifd, followOnLeg("10", "2", "1", rate(bid - 1)), emptyFollowOn());
    ASSERT_EQ(str(r2, "result"), u"OK") << str(r2, "message").toStdString();
    EXPECT_EQ(openLegs(str(r2, "orderId")), QStringList{"10:3"});
    EXPECT_EQ(positionCount(), positions + 2);
}

TEST_F(SimOrderTypesTest, RefusalsAnswerTheirCodeAndPlaceNothing)
{
    struct Case
    {
        const char *name;
        bool composite;
        QJsonObject first, second, third;
        const char *result;
    };
    QJsonObject farStreaming = firstLeg("2", "2", "1", rate(ask - 0.5));
    farStreaming.insert(QStringLiteral("slippagePrice"), QStringLiteral("5"));
    QJsonObject narrowSpread = firstLeg("2", "2", "1", rate(ask));
    narrowSpread.insert(QStringLiteral("slippagePrice"), QStringLiteral("5"));
    narrowSpread.insert(QStringLiteral("acceptSpread"), QStringLiteral("0"));
    QJsonObject badMoment = firstLeg("1", "10", "1", QString());
    badMoment.insert(QStringLiteral("orderExpireDate"), QStringLiteral("2030.01.08"));
    badMoment.insert(QStringLiteral("orderExpireTime"), QStringLiteral("25.0"));
    QJsonObject hugeOco = firstLeg("11", "2", "1", rate(ask - 1));
    hugeOco.insert(QStringLiteral("orderQty"), QStringLiteral("500"));
    const QList<Case> cases = {
        {"legs that make no composite type", true, firstLeg("1", "2", "1", rate(ask - 1)),
         followOnLeg("1", "2", "2", rate(ask)), emptyFollowOn(), "WCDA_ORDER_0007"},
        {"an IFD settlement limit without its price", true, firstLeg("4", "2", "1", rate(ask - 1)),
         followOnLeg("10", "2", "2", QString()), emptyFollowOn(), "WCDA_ORDER_0005"},
        {"an IFO settlement stop without its trigger", true, firstLeg("13", "2", "1", rate(ask - 1)),
         followOnLeg("14", "2", "2", rate(ask)), followOnLeg("15", "3", "2", QString()), "WCDA_ORDER_0005"},
        {"an OCO beyond the margin", true, hugeOco, followOnLeg("12", "2", "2", rate(bid + 1), QStringLiteral("1")),
         emptyFollowOn(), "WCDA_ORDER_0010"},
        {"a time-specified order at no moment", false, badMoment, {}, {}, "WCDA_ORDER_0006"},
        {"a streaming price beyond the slip", false, farStreaming, {}, {}, "WCDA_ORDER_0085"},
        {"a spread beyond the accepted one", false, narrowSpread, {}, {}, "WCDA_ORDER_0084"},
    };
    const int orders = openOrderCount();
    const int positions = positionCount();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject r = c.composite ? composite(c.first, c.second, c.third) : normal(c.first);
        EXPECT_EQ(str(r, "result"), QString::fromLatin1(c.result)) << QJsonDocument(r).toJson().toStdString();
        EXPECT_FALSE(str(r, "message").isEmpty());
        EXPECT_TRUE(str(r, "orderId").isEmpty());
    }
    EXPECT_EQ(openOrderCount(), orders);
    EXPECT_EQ(positionCount(), positions);
}

} // namespace
