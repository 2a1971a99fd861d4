// The order window against the local trading service: the road of an order
// from the Order button to the outcome (the state table of the submission:
// invalid input, Back, a double click while busy, the time rule, "OK" with
// and without an order id, refusals, the allowable spread, no reply, with
// the keep-open and confirmation boxes on and off), and the wait for a
// market order's execution pushed before the reply, after it, or never.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "OrderSimSession.h"
#include "OrderWindowTestSupport.h"
#include "core/LocalizedText.h"
#include "ui/kit/ExecutionWait.h"
#include "orders/pages/NormalOrderTypeViewCtrl.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "orders/pages/TimedOrderTypeViewCtrl.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "orders/window/OrderPageHost.h"
#include "orders/window/OrderSubmission.h"
#include "orders/window/OrderWinCtrl.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/kit/DynamicWindow.h"
#include "ui/kit/PushReceiverAdapter.h"
#include "ui/widgets/RadioMatrix.h"
#include "support/Wait.h"

using namespace ordertest;

namespace {

const QString kNormal = QStringLiteral("normalOrderService/executeNormalOrder");
const QString kComposite = QStringLiteral("compositOrderService/executeCompositOrder");

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

class OrderWinCtrlSimTest : public OrderSimTest<OrderWinCtrlSimTest>
{
protected:
    void SetUp() override
    {
        OrderSimTest::SetUp();
        if (HasFatalFailure())
            return;
        OrderSimSession::setOperation([](OrderOperationSettings &o) {
            o.dealAcceptance = true;
            o.orderDlg = false;
            o.confirmScreen = false;
            o.notDisplayAllowableSpreadAlert = false;
        });
    }
    void TearDown() override
    {
        OrderPageHost::setPageFactoryForTesting(nullptr);
        closeAllOrderWindows();
        OrderSimTest::TearDown();
    }

    // A window on the normal page for USD/JPY, 2 lots to buy at market.
    QPointer<OrderWinCtrl> openMarket(bool remain, bool confirm)
    {
        OrderSimSession::setOperation([&](OrderOperationSettings &o) {
            o.orderDlg = remain;
            o.confirmScreen = confirm;
        });
        return OrderWinCtrl::showOpenOrder(marketParam(QStringLiteral("USD/JPY"), 1, QStringLiteral("2")), nullptr);
    }

    // Clicks Order and waits until the window is no longer busy.
    void order(QPointer<OrderWinCtrl> w)
    {
        w->controls().btnOrder->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w || !w->isBusyToOrder(); }));
    }
};

TEST_F(OrderWinCtrlSimTest, AMarketOrderEndsWithItsDealtPrice)
{
    for (const bool remain : {false, true}) {
        for (const bool confirm : {false, true}) {
            SCOPED_TRACE(QStringLiteral("remain %1 confirm %2").arg(remain).arg(confirm).toStdString());
            boxes.clear();
            QPointer<OrderWinCtrl> w = openMarket(remain, confirm);
            ASSERT_TRUE(w);
            const int before = session.countOf(kNormal);
            ConfirmAnswer answer(ConfirmAnswer::Order);
            w->controls().btnOrder->click();
            ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
            EXPECT_EQ(answer.seen(), confirm ? 1 : 0);
            ASSERT_TRUE(testsupport::waitFor([&] { return !w || !w->isBusyToOrder(); }));
            EXPECT_EQ(session.countOf(kNormal), before + 1);
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_success_title"));
            const auto ask = session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->askRate;
            EXPECT_EQ(boxes.boxes()[0].message,
                      ExecutionWait::substitutePlaceholder(text("ORD_Confirm_message_normal"), textOrEmpty(ask)));
            // Kept open and in front, or closed once the box is dismissed.
            ASSERT_TRUE(testsupport::waitFor([&] { return remain ? (w && w->isVisible()) : !w; }));
            if (w)
                w->close();
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
    }
}

TEST_F(OrderWinCtrlSimTest, InvalidInputAndBackSendNothingAndEndTheBusyState)
{
    QPointer<OrderWinCtrl> w = openMarket(false, true);
    ASSERT_TRUE(w);
    auto *page = dynamic_cast<NormalOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl());
    ASSERT_TRUE(page);
    // An order size of 0: the page's error, nothing sent, the window stays.
    page->currencyPairAndLotNumberViewCtrl()->tfLotNumber()->setText(QStringLiteral("0"));
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
    EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_error_title"));
    EXPECT_FALSE(w->isBusyToOrder());
    EXPECT_TRUE(w->isVisible());

    // Back in the confirmation: nothing sent, and Order is taken again at once.
    page->currencyPairAndLotNumberViewCtrl()->tfLotNumber()->setText(QStringLiteral("2"));
    {
        ConfirmAnswer back(ConfirmAnswer::Back);
        w->controls().btnOrder->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return back.seen() == 1 && !w->isBusyToOrder(); }));
    }
    {
        ConfirmAnswer closeIt(ConfirmAnswer::CloseWindow); // closed another way: also Back
        w->controls().btnOrder->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return closeIt.seen() == 1 && !w->isBusyToOrder(); }));
        EXPECT_TRUE(w->submission().orderConfirmDlg()->isCancelClick());
    }
    EXPECT_EQ(session.countOf(kNormal), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(OrderWinCtrlSimTest, ADoubleClickWhileBusySendsOneOrder)
{
    QPointer<OrderWinCtrl> w = openMarket(true, false);
    ASSERT_TRUE(w);
    session.setExecutions(QStringLiteral("holdReplies"));
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
    EXPECT_TRUE(w->isBusyToOrder());
    w->controls().btnOrder->click(); // ignored: busy
    w->makeRightViewFlash(); // the close button too
    EXPECT_TRUE(w->isVisible());
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->isBusyToOrder(); }));
    EXPECT_EQ(session.countOf(kNormal), 1);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_F(OrderWinCtrlSimTest, RepliesWithoutAnExecutionToWaitFor)
{
    struct Case
    {
        const char *name;
        bool deal;
        bool remain;
        QString faultResult; // a reply of that result and no order id; empty: the order is placed
        std::optional<QString> box; // the result box, if any
        bool staysOpen;
    };
    const QList<Case> cases = {
        // "OK" without an order id while deal acceptance is on: as if the execution did not come in time.
        {"OK without id", true, false, QStringLiteral("OK"), text("RESULT_ORDER_SUCCESSFUL"), false},
        {"OK without id, kept open", true, true, QStringLiteral("OK"), text("RESULT_ORDER_SUCCESSFUL"), true},
        // Deal acceptance off: nothing is said.
        {"no deal acceptance", false, false, QString(), std::nullopt, false},
        {"no deal acceptance, kept open", false, true, QString(), std::nullopt, true},
        // A refusal: the service's message; the window comes back.
        {"refused", true, false, QStringLiteral("WCDA_ORDER_0010"), QString(), true},
        // The allowable spread on the normal page is a refusal like any other.
        {"spread", true, false, QStringLiteral("WCDA_ORDER_0084"), QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        OrderSimSession::setOperation([&](OrderOperationSettings &o) { o.dealAcceptance = c.deal; });
        QPointer<OrderWinCtrl> w = openMarket(c.remain, false);
        ASSERT_TRUE(w);
        if (!c.faultResult.isEmpty())
            session.fault(kNormal, QStringLiteral("result"), c.faultResult);
        order(w);
        if (c.box) {
            ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
        }
        processMainEvents(20); // (no second box)
        if (!c.box) {
            EXPECT_TRUE(boxes.boxes().isEmpty());
        } else {
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_success_title"));
            if (!c.box->isEmpty()) {
                EXPECT_EQ(boxes.boxes()[0].message, *c.box);
            }
            // A success with the information icon, a refusal with the warning.
            EXPECT_EQ(boxes.boxes()[0].informationIcon, c.faultResult == u"OK");
        }
        ASSERT_TRUE(testsupport::waitFor([&] { return c.staysOpen ? (w && w->isVisible()) : !w; }));
        EXPECT_EQ(session.services.spreadAlerts.load(), 0);
        if (w)
            w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

TEST_F(OrderWinCtrlSimTest, ALimitOrderIsReportedAcceptedOnTwoLines)
{
    const double ask = textOrEmpty(session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->askRate).toDouble();
    auto param = marketParam(QStringLiteral("USD/JPY"), 1, QStringLiteral("3"));
    param->orderCondition = 2;
    param->rateIndicate = ask - 1.0; // a buy limit below the market waits
    QPointer<OrderWinCtrl> w = OrderWinCtrl::showOpenOrder(param, nullptr);
    ASSERT_TRUE(w);
    order(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.boxes()[0].message, ExecutionWait::acceptedMessage());
    const QJsonObject sent = session.requestsTo(kNormal).last().value(QStringLiteral("inputOrderDto")).toObject();
    EXPECT_EQ(sent.value(QStringLiteral("orderType")).toString(), u"2");
    EXPECT_EQ(sent.value(QStringLiteral("orderQty")).toString(), u"3");
    EXPECT_EQ(sent.value(QStringLiteral("price")).toString(), QString::number(ask - 1.0, 'f', 3));
    EXPECT_EQ(sent.value(QStringLiteral("clientTickPrice")).toString(), QString()); // not a market order
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

TEST_F(OrderWinCtrlSimTest, NoReplyIsNeverSentAgainAndSaysNothingOfTheOrder)
{
    QPointer<OrderWinCtrl> w = openMarket(false, false);
    ASSERT_TRUE(w);
    session.fault(kNormal, QStringLiteral("lost"));
    // Back at once: the lists are read again after, here held.
    session.services.rereadGate.hold();
    order(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(session.services.rereadGate.waiting(), 1) << "back while the lists wait for the service";
    session.services.rereadGate.release();
    w->submission().placeOrderQueue().drain();
    processMainEvents(20);
    EXPECT_EQ(session.countOf(kNormal), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty()); // the service client's box is the delegate's
    EXPECT_FALSE(session.delegate.boxesOf(QStringLiteral("parse")).isEmpty());
    EXPECT_EQ(session.services.reloads.load(), 1);
    EXPECT_EQ(session.countOf(QStringLiteral("positionSearchService/getPositionInfomationByCondition")), 1);
    // The window is back and takes a new order.
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isBusyToOrder());
}

TEST_F(OrderWinCtrlSimTest, TheExecutionPushedBeforeTheReplyAfterItOrNever)
{
    QPointer<OrderWinCtrl> w = openMarket(true, false);
    ASSERT_TRUE(w);
    const QString price = textOrEmpty(session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->askRate);
    const QString dealt = ExecutionWait::substitutePlaceholder(text("ORD_Confirm_message_normal"), price);

    // Before: the execution waits in the buffer and is shown with the reply.
    session.setExecutions(QStringLiteral("holdReplies"));
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return session.heldReplies() == 1 && !w->submission().executionWait().pushList().isEmpty(); }));
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->isBusyToOrder(); }));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].message, dealt);
    EXPECT_FALSE(w->submission().executionWait().isWaittingToShowPriceDlg());

    // After: the reply starts the wait, the execution ends it.
    session.setExecutions(QStringLiteral("holdExecutions"));
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return w->submission().executionWait().isWaittingToShowPriceDlg(); }));
    EXPECT_TRUE(w->isBusyToOrder());
    EXPECT_EQ(boxes.boxes().size(), 1);
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->isBusyToOrder(); }));
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[1].message, dealt);

    // Never: after 3.0 s the order is reported accepted, and the window is free.
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return w->submission().executionWait().isWaittingToShowPriceDlg(); }));
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->isBusyToOrder(); }, ExecutionWait::kWaitMs + 3000));
    ASSERT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(boxes.boxes()[2].message, text("RESULT_ORDER_SUCCESSFUL"));
    // The late execution is ignored.
    session.releaseHeld();
    processMainEvents(100);
    EXPECT_EQ(boxes.boxes().size(), 3);
    EXPECT_EQ(session.countOf(kNormal), 3);
}

// The time rule refuses after the confirmation; a streaming order refused
// for its spread shows the dedicated alert, or the service's message when
// the user turned the alert off (a refusal is never silent).
TEST_F(OrderWinCtrlSimTest, TheTimeRuleAndTheStreamingSpreadRefusal)
{
    QPointer<OrderWinCtrl> w = openMarket(false, true);
    ASSERT_TRUE(w);
    w->selectOrderTypeByTag(5);
    auto *timed = dynamic_cast<TimeSpecifyOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl());
    ASSERT_TRUE(timed);
    // The next Sunday, at noon: never allowed.
    QDate sunday = QDate::currentDate().addDays(1);
    while (sunday.dayOfWeek() != Qt::Sunday)
        sunday = sunday.addDays(1);
    timed->timePicker()->setDateValue(QDateTime(sunday, QTime(0, 0)));
    timed->tfHour()->setText(QStringLiteral("12"));
    timed->tfMinute()->setText(QStringLiteral("0"));
    {
        ConfirmAnswer answer(ConfirmAnswer::Order);
        order(w);
        ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
        EXPECT_EQ(answer.seen(), 1); // the rule comes after the confirmation
    }
    EXPECT_EQ(boxes.boxes()[0].message, text("ORD_Confirm_message_normal_time_sunday"));
    EXPECT_TRUE(w->isVisible()); // shown again
    EXPECT_EQ(session.countOf(kNormal), 0);

    w->selectOrderTypeByTag(4);
    auto *streaming = dynamic_cast<StreamingOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl());
    ASSERT_TRUE(streaming);
    EXPECT_FALSE(w->controls().confirmScreen->isEnabled());
    EXPECT_FALSE(w->controls().btnOrder->isEnabled());
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "alert off" : "alert on");
        boxes.clear();
        const int alerts = session.services.spreadAlerts.load();
        OrderSimSession::setOperation([&](OrderOperationSettings &o) { o.notDisplayAllowableSpreadAlert = off; });
        session.fault(kNormal, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0084"));
        streaming->mouseLeftClick(streaming->leftFlashView());
        ASSERT_TRUE(testsupport::waitFor([&] { return !w->isBusyToOrder(); }));
        EXPECT_TRUE(testsupport::waitFor([&] {
            return session.services.spreadAlerts.load() == alerts + (off ? 0 : 1)
                && boxes.boxes().size() == (off ? 1 : 0);
        }));
        EXPECT_EQ(session.services.spreadAlerts.load(), alerts + (off ? 0 : 1));
        EXPECT_EQ(boxes.boxes().size(), off ? 1 : 0);
        if (off && !boxes.boxes().isEmpty()) {
            EXPECT_FALSE(boxes.boxes()[0].message.isEmpty());
        }
        EXPECT_TRUE(w->isVisible());
    }
    // Back on the normal page the confirmation box is as it was.
    w->selectOrderTypeByTag(0);
    EXPECT_TRUE(w->controls().confirmScreen->isEnabled());
    EXPECT_TRUE(w->controls().confirmScreen->isChecked());
}

TEST_F(OrderWinCtrlSimTest, ExecutionsPushedBeforeAnOrderOrAfterItsWaitAreIgnored)
{
    QPointer<OrderWinCtrl> w = openMarket(true, false);
    ASSERT_TRUE(w);
    // Before the first order nothing is kept.
    PushOrderDetail stray;
    stray.orderId = QStringLiteral("1");
    w->showDealtMessage({stray});
    EXPECT_TRUE(w->submission().executionWait().pushList().isEmpty());
    // After an order that needed no wait (deal acceptance off), later pushes are buffered.
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    order(w);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    w->showDealtMessage({stray});
    EXPECT_FALSE(w->submission().executionWait().pushList().isEmpty());
}

TEST_F(OrderWinCtrlSimTest, APushedRateOfThePairOnShowRefreshesTheHeaderOnly)
{
    QPointer<OrderWinCtrl> w = openMarket(true, false);
    ASSERT_TRUE(w);
    const auto push = [&](const char *line) {
        ASSERT_EQ(sim->post(QStringLiteral("sim/push"), {{QStringLiteral("line"), QString::fromLatin1(line)}})
                      .json.value(QStringLiteral("sent")).toInt(),
                  1);
    };
    push(R"({"kind":"MKT","r":"1,2024.01.05.10.00.01,150.5559,150.5521,77"})");
    ASSERT_TRUE(testsupport::waitFor([&] { return qAbs(w->statisticViewController()->mBIDValue() - 150.552) < 1e-9; }));
    EXPECT_NEAR(w->statisticViewController()->mASKValue(), 150.555, 1e-9); // cut to the pair's digits
    // Another pair's rate leaves the header as it is.
    push(R"({"kind":"MKT","r":"2,2024.01.05.10.00.02,161.2009,161.1981,78"})");
    ASSERT_TRUE(testsupport::waitFor([&] {
        const auto row = session.cache.getRateBySymbolCode(QStringLiteral("2"), false);
        return row && textOrEmpty(row->bidRate) == u"161.198";
    }));
    processMainEvents(2 * PushReceiverAdapter::rateTickMs);
    EXPECT_NEAR(w->statisticViewController()->mBIDValue(), 150.552, 1e-9);
}

// Stands for a composite page (OCO, IFD, IFO) that writes its two or three legs.
class CompositeStandIn : public BaseOrderTypeViewCtrl
{
public:
    explicit CompositeStandIn(int type)
        : BaseOrderTypeViewCtrl(QStringLiteral("CompositeStandIn"))
    {
        setOrderType(type);
    }
    bool isValidateInputMultiOrderDto() override { return true; }
    void saveInputMultiOrderDto() override
    {
        InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
        InputMultiOrderDto &second = delegate()->inputOrderDtoSecond();
        first.orderSubId = orderType() == 1 ? QStringLiteral("11") : QStringLiteral("13");
        first.symbolCode = QStringLiteral("1");
        first.orderQty = QStringLiteral("1");
        first.orderType = QStringLiteral("2");
        first.price = QStringLiteral("100.000");
        first.side = QStringLiteral("1");
        first.openClose = QStringLiteral("1");
        first.straddle = QStringLiteral("1");
        second.orderSubId = orderType() == 1 ? QStringLiteral("12") : QStringLiteral("14");
        second.symbolCode = QStringLiteral("1");
        second.orderQty = QStringLiteral("1");
        second.orderType = QStringLiteral("3");
        second.triggerPrice = QStringLiteral("200.000");
        second.side = QStringLiteral("1");
        second.openClose = QStringLiteral("1");
        // The third leg is left as an earlier page wrote it.
    }

protected:
    void loadView() override { setFixedSize(420, 80); }
};

TEST_F(OrderWinCtrlSimTest, AnOcoOrderSendsNoThirdLegAnEarlierPageLeft)
{
    OrderPageHost::setPageFactoryForTesting([](int tag) -> std::unique_ptr<BaseOrderTypeViewCtrl> {
        return tag == 1 || tag == 3 ? std::make_unique<CompositeStandIn>(tag) : nullptr;
    });
    for (const int type : {1, 3}) {
        SCOPED_TRACE(type);
        QPointer<OrderWinCtrl> w = openMarket(true, false);
        ASSERT_TRUE(w);
        w->selectOrderTypeByTag(type);
        ASSERT_EQ(w->currentOrderTypeViewCtrl()->orderType(), type);
        // What an IFO page left in the third leg.
        w->pageHost().inputOrderDtoThird().orderSubId = QStringLiteral("15");
        w->pageHost().inputOrderDtoThird().orderType = QStringLiteral("3");
        w->pageHost().inputOrderDtoThird().pipSpread = QStringLiteral("20");
        order(w);
        const QJsonObject third =
            session.requestsTo(kComposite).last().value(QStringLiteral("inputOrderDtoOfThird")).toObject();
        if (type == 1) {
            for (auto it = third.begin(); it != third.end(); ++it)
                EXPECT_EQ(it.value().toString(), QString()) << it.key().toStdString();
        } else {
            EXPECT_EQ(third.value(QStringLiteral("orderSubId")).toString(), u"15");
            EXPECT_EQ(third.value(QStringLiteral("pipSpread")).toString(), u"20");
        }
        // The window's own leg is kept for the page that wrote it.
        EXPECT_EQ(w->pageHost().inputOrderDtoThird().orderSubId, QStringLiteral("15"));
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

} // namespace
