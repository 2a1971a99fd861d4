// One-click and close-and-reverse orders against the local trading service:
// the exact bodies the service receives for each method, the refusal of a
// pair without settlement widths, one order per burst of clicks, and each
// outcome (dealt price, accepted, refused, allowable spread, no reply).
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "OrderSimSession.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/OrderRequests.h"
#include "ui/kit/ExecutionWait.h"
#include "orders/oneclick/OneClickOrders.h"
#include "orders/window/OrderWinCtrl.h"
#include "platform/SerialQueue.h"
#include "support/SoftAsserts.h"

using namespace ordertest;

namespace {

// Tests match these paths as plain text when they count requests, fetch bodies and set faults, so
// they must stay letter for letter what the service is called with. A path that matched nothing
// would still satisfy the checks that expect zero requests.
const QString kNormal = QStringLiteral("normalOrderService/executeNormalOrder");
const QString kComposite = QStringLiteral("compositOrderService/executeCompositOrder");

// Stands for the position list waiting for its close-and-reverse order.
class FakePositionList : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets the method be called by name through the meta-object, so a caller that
    // holds only a QObject can reach it. The Q_OBJECT macro in a source file is also why the .moc
    // file is included at the end.
    Q_INVOKABLE void doAfterHaveResultOpen() { ++told; }
    // A count rather than a flag, so a test that reuses one list can wait for the second report
    // separately from the first.
    int told = 0;
};

// A key that is absent gives an empty object, so a missing leg shows up as "{}" in a failed
// comparison.
QJsonObject leg(const QJsonObject &body, const char *key)
{
    return body.value(QLatin1String(key)).toObject();
}

// The fields of a leg that carry order data (the client tick fields are checked apart).
QJsonObject orderFields(QJsonObject leg)
{
    // The leg was passed by value, so the fields are removed from a copy and the recorded body
    // keeps them for the separate tick price check.
    for (const char *k : {"clientTickPrice", "clientTickId", "clientTickCalcDateTime"})
        leg.remove(QLatin1String(k));
    return leg;
}

// A record's JSON as compact text, so a mismatch reads as it was sent.
std::string json(const QJsonObject &o)
{
    // QJsonObject keeps its keys sorted, so the text does not depend on the order of insertion.
    // Types still count: the string "2" and the number 2 give different text.
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Builds the full expected first leg: every listed field starts as an empty string and the given
// pairs overwrite some of them. The comparison is exact, so a field sent empty and a field not
// sent at all are different results.
QJsonObject newOrderLeg(std::initializer_list<std::pair<const char *, const char *>> set)
{
    QJsonObject o;
    for (const char *k : {"orderSubId", "symbolCode", "orderQty", "orderType", "slippagePrice", "side", "openClose",
                          "orderExpireType", "orderExpireDate", "orderExpireTime", "price", "triggerPrice",
                          "adjPrice", "activatePrice", "straddle", "acceptSpread", "repeatInterval", "repeatEndDate"})
        o.insert(QLatin1String(k), QString());
    // Inserting replaces the value of a key already there. A key outside the list above would be
    // added as an extra field and make the comparison fail.
    for (const auto &[k, v] : set)
        o.insert(QLatin1String(k), QLatin1String(v));
    // No cross order: the settlement order of the user's settings goes with it.
    if (o.value(QStringLiteral("straddle")).toString() == u"2") {
        // These two keys are not in the base list because a leg with straddle "1" must not contain
        // them even as empty strings. Method 3 with pipcrossOrder 2 expects both as "0"; method
        // 3333 under the same setting expects straddle "1" and neither key.
        o.insert(QStringLiteral("closeSeq"), QStringLiteral("0"));
        o.insert(QStringLiteral("closeOption"), QStringLiteral("0"));
    }
    return o;
}

// Builds the second or third leg of a composite order. It has pipSpread but lacks fields of the
// first leg such as slippagePrice and acceptSpread. Called with empty braces it gives a leg with
// every field blank, which is what a composite order of only two real legs is expected to send as
// its third.
QJsonObject followOnLeg(std::initializer_list<std::pair<const char *, const char *>> set)
{
    QJsonObject o;
    for (const char *k : {"orderSubId", "symbolCode", "orderQty", "orderType", "side", "openClose", "orderExpireType",
                          "orderExpireDate", "orderExpireTime", "price", "triggerPrice", "straddle", "adjPrice",
                          "pipSpread"})
        o.insert(QLatin1String(k), QString());
    for (const auto &[k, v] : set)
        o.insert(QLatin1String(k), QLatin1String(v));
    return o;
}

// Expected wording is looked up by key, so the tests do not depend on the wording of a particular
// language.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Common ground for the tests: a parent widget, one configured pair and known order settings on
// top of the simulated session. An order works on after the click that started it, so a test has
// to wait for its end before it counts requests or changes settings for the next one.
class OneClickOrderSimTest : public OrderSimTest<OneClickOrderSimTest>
{
protected:
    void SetUp() override
    {
        OrderSimTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before the session is used.
        if (HasFatalFailure())
            return;
        parent = std::make_unique<QWidget>();
        parent->resize(300, 200);
        parent->show();
        // USD/JPY has settlement widths; the other pairs none.
        auto settings = OrderSettings::getOrderSettings();
        OrderSettings::PipRows rows;
        auto usd = PipOrderSettingTableData::initDefaultValueWithMarKetConditon(QStringLiteral("1"),
                                                                                QStringLiteral("USD/JPY"));
        // The three widths differ so that a mix-up shows in the sent legs: 30 must arrive as
        // pipSpread of the limit leg, 20 as pipSpread of the stop-loss leg and 0.5 as adjPrice of
        // the trail leg.
        usd->closePipLimit.setValue(QStringLiteral("30"));
        usd->closePipStoploss.setValue(QStringLiteral("20"));
        usd->closePipTrail.setValue(QStringLiteral("0.5"));
        rows.append(usd);
        settings->setTableDataPip(rows);
        OrderSimSession::setInitial([](OrderInitialSettings &i) { i.pipcrossOrder = 1; });
        // With deal acceptance on, the outcome of an order is reported in a box, which most tests
        // wait for. The test of the exact legs turns it off.
        OrderSimSession::setOperation([](OrderOperationSettings &o) {
            o.dealAcceptance = true;
            o.notDisplayAllowableSpreadAlert = false;
        });
    }
    void TearDown() override
    {
        // The order of these steps matters. Orders hold a plain pointer to the parent widget, so
        // the order in flight must end and its queue must be empty before the widget goes, and the
        // base class ends the session last.
        ASSERT_TRUE(testsupport::waitFor([] { return !OneClickOrders::isOneClickOrderInFlight(); }));
        OneClickOrders::oneClickOrderQueue().drain();
        parent.reset();
        OrderSimTest::TearDown();
    }

    void oneClick(const QString &code, const QString &side, int method, const QString &qty = QStringLiteral("2"))
    {
        // The optional fourth argument stays empty here. Only the burst test fills it, with
        // 150.000, and the box there is still expected to quote the cached bid.
        OneClickOrders::oneClickOrderWithSymbolCode(code, side, qty, std::nullopt, parent.get(), method);
    }
    // Waits until the one-click order has ended.
    void waitDone()
    {
        // The flag alone is not enough: the queue may still hold work when it clears, and results
        // handed to the main thread need its events to run. Counts and boxes are therefore read
        // only after all three steps.
        ASSERT_TRUE(testsupport::waitFor([] { return !OneClickOrders::isOneClickOrderInFlight(); }));
        OneClickOrders::oneClickOrderQueue().drain();
        processMainEvents(20);
    }

    std::unique_ptr<QWidget> parent;
};

TEST_F(OneClickOrderSimTest, EachMethodSendsItsExactLegs)
{
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    struct Case
    {
        int method;
        // Decides openClose and straddle of the first leg: 1 expects "1" and "1", 2 expects "3"
        // and "2". Method 3333 is run with 2 and still expects "1" and "1", so close-and-reverse
        // does not follow this setting.
        qint32 pipcrossOrder;
        QString path;
        // A normal order is compared by its first leg only, so its other two stay empty objects
        // here.
        QJsonObject first, second, third;
    };
    // Method 3 is a lone market order. Methods 4, 5 and 6 add one settlement leg (limit,
    // stop-loss, trail) with sub ids 4 and 10. Methods 7 and 8 add two (limit with stop-loss,
    // limit with trail) with sub ids 13, 14 and 15. Each settlement leg takes the opposite side,
    // "2" for a buy of "1". The second leg carries orderExpireType "3", while the third leaves it
    // blank.
    const QList<Case> cases = {
        {3, 1, kNormal,
         newOrderLeg({{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "1"}, {"straddle", "1"}}),
         {}, {}},
        {3, 2, kNormal,
         newOrderLeg({{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "3"}, {"straddle", "2"}}),
         {}, {}},
        {3333, 2, kNormal,
         newOrderLeg({{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "1"}, {"straddle", "1"}}),
         {}, {}},
        {4, 1, kComposite,
         newOrderLeg({{"orderSubId", "4"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "1"}, {"straddle", "1"}}),
         followOnLeg({{"orderSubId", "10"}, {"orderType", "2"}, {"side", "2"}, {"openClose", "2"},
                      {"orderExpireType", "3"}, {"pipSpread", "30"}}),
         followOnLeg({})},
        {5, 1, kComposite,
         newOrderLeg({{"orderSubId", "4"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "1"}, {"straddle", "1"}}),
         followOnLeg({{"orderSubId", "10"}, {"orderType", "3"}, {"side", "2"}, {"openClose", "2"},
                      {"orderExpireType", "3"}, {"pipSpread", "20"}}),
         followOnLeg({})},
        {6, 1, kComposite,
         newOrderLeg({{"orderSubId", "4"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "1"}, {"straddle", "1"}}),
         followOnLeg({{"orderSubId", "10"}, {"orderType", "9"}, {"side", "2"}, {"openClose", "2"},
                      {"orderExpireType", "3"}, {"adjPrice", "0.5"}}),
         followOnLeg({})},
        {7, 2, kComposite,
         newOrderLeg({{"orderSubId", "13"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "3"}, {"straddle", "2"}}),
         followOnLeg({{"orderSubId", "14"}, {"orderType", "2"}, {"side", "2"}, {"openClose", "2"},
                      {"orderExpireType", "3"}, {"pipSpread", "30"}}),
         followOnLeg({{"orderSubId", "15"}, {"orderType", "3"}, {"side", "2"}, {"openClose", "2"},
                      {"pipSpread", "20"}})},
        {8, 1, kComposite,
         newOrderLeg({{"orderSubId", "13"}, {"symbolCode", "1"}, {"orderQty", "2"}, {"orderType", "1"}, {"side", "1"},
                      {"openClose", "1"}, {"straddle", "1"}}),
         followOnLeg({{"orderSubId", "14"}, {"orderType", "2"}, {"side", "2"}, {"openClose", "2"},
                      {"orderExpireType", "3"}, {"pipSpread", "30"}}),
         followOnLeg({{"orderSubId", "15"}, {"orderType", "9"}, {"side", "2"}, {"openClose", "2"},
                      {"adjPrice", "0.5"}})},
    };
    // Read once before the loop, so the tick price checks rely on the cached ask holding still
    // until the last case.
    const auto rate = session.cache.getRateBySymbolCode(QStringLiteral("1"), false);
    ASSERT_TRUE(rate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        OrderSimSession::setInitial([&](OrderInitialSettings &i) { i.pipcrossOrder = c.pipcrossOrder; });
        // Requests add up over the cases. The three cases on the normal path leave counts of 1, 2
        // and 3, so each case checks for one more than before.
        const int before = session.countOf(c.path);
        if (c.method == 3333) {
            FakePositionList list;
            OneClickOrders::oneClickDotenOrderWithSymbolCode(
                QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), std::nullopt, parent.get(), &list, 3333);
            // The list is local to this block, so the case must wait for the call on it before the
            // list is destroyed.
            ASSERT_TRUE(testsupport::waitFor([&] { return list.told == 1; }));
        } else {
            oneClick(QStringLiteral("1"), QStringLiteral("1"), c.method);
            waitDone();
        }
        const QList<QJsonObject> sent = session.requestsTo(c.path);
        // Fatal on purpose: last() on an empty list is not allowed, and after a miscount the last
        // body would belong to another case.
        ASSERT_EQ(sent.size(), before + 1);
        const QJsonObject body = sent.last();
        if (c.path == kNormal) {
            EXPECT_EQ(json(orderFields(leg(body, "inputOrderDto"))), json(c.first));
            // A market order carries the rate it was placed at: the ask of a buy.
            EXPECT_EQ(leg(body, "inputOrderDto").value(QStringLiteral("clientTickPrice")).toString(),
                      textOrEmpty(rate->askRate));
        } else {
            // Only the first leg has its tick fields stripped. The second and third are compared
            // whole, so a tick field in either would fail the test.
            EXPECT_EQ(json(orderFields(leg(body, "inputOrderDtoOfFirst"))), json(c.first));
            EXPECT_EQ(json(leg(body, "inputOrderDtoOfSecond")), json(c.second));
            EXPECT_EQ(json(leg(body, "inputOrderDtoOfThird")), json(c.third));
        }
    }
    EXPECT_TRUE(boxes.boxes().isEmpty()); // deal acceptance off: nothing is reported
}

// A refusal names the width that is missing: the trail width first, then
// the limit, then the stop-loss width.
TEST_F(OneClickOrderSimTest, AMissingSettlementWidthRefusesTheOrderAndNamesTheWidth)
{
    const QString trail = text("ORD_OneClick_Trail_Error_msg");
    const QString limit = text("ORDER_CloseLimit_Error_blank");
    const QString stop = text("ORDER_CloseStoploss_Error_blank");
    // If two keys gave the same text, the cases below could not tell which width a refusal named.
    ASSERT_NE(limit, trail);
    ASSERT_NE(stop, trail);
    ASSERT_NE(limit, stop);
    // NoRow clicks pair "2", for which the table has no row. The other values click pair "1" after
    // blanking the named field in its row.
    enum Emptied { NoRow, Limit, Stop, Trail, LimitAndTrail };
    const struct
    {
        Emptied emptied;
        int method;
        QString message;
    } cases[] = {
        // EUR/JPY has no pip row at all.
        {NoRow, 4, limit},
        {NoRow, 5, stop},
        {NoRow, 6, trail},
        {NoRow, 7, limit},
        {NoRow, 8, trail},
        // USD/JPY with one of its widths emptied.
        {Limit, 4, limit},
        {Limit, 7, limit},
        {Limit, 8, limit},
        {Stop, 5, stop},
        {Stop, 7, stop},
        {Trail, 6, trail},
        {Trail, 8, trail},
        {LimitAndTrail, 8, trail},
    };
    auto settings = OrderSettings::getOrderSettings();
    // Kept to start every case from the complete table and to put it back after the loop.
    const OrderSettings::PipRows full = settings->tableDataPip();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "emptied " << int(c.emptied) << ", method " << c.method);
        OrderSettings::PipRows rows;
        // The table holds shared pointers, so each row is copied. Blanking a field on the row
        // itself would also change the saved table and carry over into the next case.
        for (const auto &row : full)
            rows.append(std::dynamic_pointer_cast<PipOrderSettingTableData>(row->copy()));
        if (c.emptied == Limit || c.emptied == LimitAndTrail)
            rows[0]->closePipLimit.setValue(QString());
        if (c.emptied == Stop)
            rows[0]->closePipStoploss.setValue(QString());
        if (c.emptied == Trail || c.emptied == LimitAndTrail)
            rows[0]->closePipTrail.setValue(QString());
        settings->setTableDataPip(rows);
        // Cleared for each case, so the single box waited for below belongs to this click.
        boxes.clear();
        oneClick(c.emptied == NoRow ? QStringLiteral("2") : QStringLiteral("1"), QStringLiteral("2"), c.method);
        ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
        EXPECT_EQ(boxes.boxes()[0].title, text("ORD_OneClick_Trail_Error_title"));
        EXPECT_EQ(boxes.boxes()[0].message, c.message);
        // A refused click must not leave the in-flight mark set, since while it is set further
        // clicks place no order.
        EXPECT_FALSE(OneClickOrders::isOneClickOrderInFlight());
    }
    settings->setTableDataPip(full);
    // Gives a late second box time to appear. The list was last cleared in the final case, so one
    // box is the expected total, while the request counts below cover all thirteen cases.
    processMainEvents(20);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(session.countOf(kComposite), 0);
    EXPECT_EQ(session.countOf(kNormal), 0);
}

// As a rate screen clicks: through the order family the order area answers.
TEST_F(OneClickOrderSimTest, ABurstOfClicksPlacesOneOrderAndItsDealIsShown)
{
    setOrderRequests(&OrderWinCtrl::orderRequestsAnswer());
    // The installed family is shared by the whole program. The guard takes it back even when a
    // failed assertion leaves the test early, so the next test does not inherit it.
    const auto takeBack = qScopeGuard([] { setOrderRequests(nullptr); });
    // No events run between the clicks, so the second and third come while the first order is
    // still in flight and must be dropped.
    for (int click = 0; click < 3; ++click)
        orderRequests().oneClickOrderWithSymbolCode(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"),
                                                    QStringLiteral("150.000"), parent.get(), 3);
    EXPECT_TRUE(orderRequests().isOneClickOrderInFlight());
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    waitDone();
    EXPECT_EQ(session.countOf(kNormal), 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    // Side "2" is a sell, which is dealt at the bid. The expected message is the template with its
    // %@ replaced by that rate.
    const auto bid = session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->bidRate;
    EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_success_title"));
    EXPECT_EQ(boxes.boxes()[0].message,
              text("ORD_Confirm_message_normal").replace(QStringLiteral("%@"), textOrEmpty(bid)));
    EXPECT_TRUE(boxes.boxes()[0].informationIcon) << "a deal is a success";
    // Once shown, the next click is taken.
    oneClick(QStringLiteral("1"), QStringLiteral("2"), 3);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 2; }));
    waitDone();
    // One order from the burst and one from the later click.
    EXPECT_EQ(session.countOf(kNormal), 2);
}

// The three stages share one list of boxes, so each waits for the next total and reads the next
// index: box 0, then 1, then 2.
TEST_F(OneClickOrderSimTest, ExecutionsBeforeTheReplyAfterItAndNever)
{
    // Before: found in the buffer as soon as the reply is in.
    session.setExecutions(QStringLiteral("holdReplies"));
    oneClick(QStringLiteral("1"), QStringLiteral("1"), 3);
    // Both waits are needed to force the order of events. The service has the request but its
    // reply is held, and the execution must be in the buffer before the reply is let go; otherwise
    // this could turn into the second stage.
    ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
    ASSERT_TRUE(testsupport::waitFor([] { return !OneClickOrders::oneClickExecutionWait().pushList().isEmpty(); }));
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
    EXPECT_TRUE(boxes.boxes()[0].message.contains(
        textOrEmpty(session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->askRate)));
    waitDone();

    // After: the wait finds it when it comes.
    session.setExecutions(QStringLiteral("holdExecutions"));
    oneClick(QStringLiteral("1"), QStringLiteral("1"), 3);
    // The execution is released only after the wait has begun, which shows that the reply came
    // first. Until then there must be no new box and the order still counts as in flight.
    ASSERT_TRUE(
        testsupport::waitFor([] { return OneClickOrders::oneClickExecutionWait().isWaittingToShowPriceDlg(); }));
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(OneClickOrders::isOneClickOrderInFlight());
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 2; }));
    // Only the first three characters are compared, so what follows them, such as the price, may
    // differ between the two boxes.
    EXPECT_EQ(boxes.boxes()[1].message.left(3), boxes.boxes()[0].message.left(3));
    waitDone();

    // Never: after 3.0 s the order is reported accepted.
    oneClick(QStringLiteral("1"), QStringLiteral("1"), 3);
    // The hold on executions set for the previous stage still applies and nothing releases it, so
    // only the time limit can end this order. The longer limit of 8000 leaves room for the 3.0 s
    // to pass.
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 3; }, 8000));
    EXPECT_EQ(boxes.boxes()[2].message, text("ORD_Confirm_message_not_normal_1") + QLatin1Char('\n')
                                            + text("ORD_Confirm_message_not_normal_2"));
    EXPECT_TRUE(boxes.boxes()[2].informationIcon) << "an order accepted is a success";
    waitDone();
}

TEST_F(OneClickOrderSimTest, RefusalSpreadAndNoReply)
{
    // A refusal: the service's message.
    session.fault(kNormal, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0010"));
    oneClick(QStringLiteral("1"), QStringLiteral("1"), 3);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
    // A refusal uses the same title key as a deal, so the title does not tell the two apart; the
    // icon checked next does.
    EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_success_title"));
    EXPECT_FALSE(boxes.boxes()[0].informationIcon) << "a refusal keeps the warning icon";
    waitDone();

    // The allowable spread: the dedicated alert, or nothing when it is turned off.
    session.fault(kNormal, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0084"));
    oneClick(QStringLiteral("1"), QStringLiteral("1"), 3);
    waitDone();
    // The dedicated alert has its own counter and adds nothing to the boxes, which stay at the one
    // from the refusal.
    EXPECT_EQ(session.services.spreadAlerts.load(), 1);
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.notDisplayAllowableSpreadAlert = true; });
    // A fault answers one request and has to be set again for the next. The close-and-reverse test
    // shows this: a refusal set once leaves the second order to be filled.
    session.fault(kNormal, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0084"));
    oneClick(QStringLiteral("1"), QStringLiteral("1"), 3);
    waitDone();
    EXPECT_EQ(session.services.spreadAlerts.load(), 1);
    EXPECT_EQ(boxes.boxes().size(), 1);

    // No reply: not sent again, nothing said about the order, the lists read once.
    const int searches = session.countOf(QStringLiteral("orderSearchService/getOrderInfomationByCondition"));
    session.fault(kNormal, QStringLiteral("lost"));
    // The order ends at once: the lists are read again after, here held.
    session.services.rereadGate.hold();
    oneClick(QStringLiteral("1"), QStringLiteral("1"), 3);
    // Not a fatal check, so that the release below runs even when it fails and the held reading is
    // not left waiting.
    EXPECT_TRUE(testsupport::waitFor([&] {
        return !OneClickOrders::isOneClickOrderInFlight() && session.services.rereadGate.waiting() == 1;
    })) << "ended while the lists wait for the service";
    session.services.rereadGate.release();
    waitDone();
    // One refusal, two for the spread and one lost. Sending the lost order again would make five.
    EXPECT_EQ(session.countOf(kNormal), 4);
    EXPECT_EQ(session.services.reloads.load(), 1);
    EXPECT_EQ(session.countOf(QStringLiteral("orderSearchService/getOrderInfomationByCondition")), searches + 1);
    EXPECT_EQ(session.countOf(QStringLiteral("positionSearchService/getPositionInfomationByCondition")), 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
    // The lost order went through: the lists read again hold its position
    // beside the account's two.
    EXPECT_EQ(session.cache.getSoftArrPositionListForCalculating().size(), 3);
}

// Every new order carries its sub id, pair, quantity, order type and a side
// of "1" or "2" before it is sent: a one-click order without a side breaks
// that contract (reported here; fatal in the other tests) and still goes to
// the service, whose answer stands for it as for any order.
TEST_F(OneClickOrderSimTest, AnOrderWithoutItsSideBreaksTheOrderContract)
{
    // Opened before the click so that the broken contract is collected here instead of ending the
    // test.
    testsupport::SoftAssertScope soft;
    const int before = session.countOf(kNormal);
    oneClick(QStringLiteral("1"), QStringLiteral("0"), 3);
    waitDone();
    // All collected messages are joined and searched for the name of the broken rule, so other
    // messages beside it do no harm. The full text is printed on failure.
    EXPECT_TRUE(soft.messages().join(u'\n').contains(QStringLiteral("carriesOrderFields")))
        << soft.messages().join(u'\n').toStdString();
    EXPECT_EQ(session.countOf(kNormal), before + 1);
}

TEST_F(OneClickOrderSimTest, CloseAndReverseAlwaysTellsThePositionList)
{
    FakePositionList list;
    session.fault(kNormal, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0010"));
    OneClickOrders::oneClickDotenOrderWithSymbolCode(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                                                     std::nullopt, parent.get(), &list, 3333);
    ASSERT_TRUE(testsupport::waitFor([&] { return list.told == 1; }));
    // Told once the box has been dismissed.
    EXPECT_EQ(boxes.boxes().size(), 1);

    // Filled: the dealt price, then the list is told. Here as the position
    // list asks, through the order family.
    setOrderRequests(&OrderWinCtrl::orderRequestsAnswer());
    const auto takeBack = qScopeGuard([] { setOrderRequests(nullptr); });
    orderRequests().oneClickDotenOrderWithSymbolCode(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                                                     std::nullopt, parent.get(), &list, 3333);
    // The same list is used for both orders, so its count goes from 1 to 2.
    ASSERT_TRUE(testsupport::waitFor([&] { return list.told == 2; }));
    // Fatal, because the next line reads the second box by index.
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.boxes()[1].message.contains(
        textOrEmpty(session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->bidRate)));

    // Another method sends nothing.
    const int sent = session.countOf(kNormal);
    OneClickOrders::oneClickDotenOrderWithSymbolCode(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                                                     std::nullopt, parent.get(), &list, 3);
    // There is no event to wait for when nothing is sent, so the main loop runs for a while to let
    // a wrongly placed order reach the service before the count is compared.
    processMainEvents(50);
    EXPECT_EQ(session.countOf(kNormal), sent);
}

} // namespace

#include "OneClickOrderSimTest.moc"
#include "support/Wait.h"
