// The settlement window against the local trading service: for each page,
// the input and the settlement request the service records (market, limit,
// stop, trail, partial lot, activation, expiry by date and by date and time,
// time-specified, OCO, streaming), the page's refusals, the service's
// refusals (with and without a message, the allowable spread), the 3.0 s
// wait for the execution (pushed before the reply, after it, never; deal
// acceptance on and off), the one-instance rule, and the position list of
// the data cache following a settlement.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "SettlementSimSession.h"
#include "core/LocalizedText.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/single/CloseOrderDlgCtrl.h"
#include "settlement/single/CloseOrderNormalViewCtrl.h"
#include "settlement/single/CloseOrderOCOViewCtrl.h"
#include "settlement/single/CloseOrderStreamingViewCtrl.h"
#include "settlement/single/CloseOrderTimedViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/views/CloseProfitTrailViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settlementtest;

namespace {

// Requests are counted, read back and made to fail under this one name; a settlement sent to
// another path would go unseen by these tests.
const QString kExit = QStringLiteral("positionExitOrderService/executePositionExitOrder");
// The tests use two positions: USD/JPY as a buy (side "1") and EUR/USD as a sell (side "2").
// Settling one leaves the other for a later step.
const QString kUsdJpy = QStringLiteral("1");
const QString kEurUsd = QStringLiteral("9");

// Expected box texts are looked up by key, so the comparisons don't depend on the wording. The key
// is read byte by byte as Latin-1, so it has to stay plain ASCII.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Types the text into the field as the user does (replacing what it holds).
void typeInto(QLineEdit *field, const QString &value)
{
    // The selection makes the first key replace the old content. Without it, "1" typed into a
    // field holding "2" would give "12" or "21".
    field->selectAll();
    // Typing an empty text presses no key and would leave the selected content standing, so a
    // Backspace deletes the selection instead.
    if (value.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, value);
}

// Fixed notation with three decimals: 150.5 becomes "150.500". Typed input and expected values
// both go through here, so they can be compared as texts.
QString price(double value)
{
    return QString::number(value, 'f', 3);
}

// The fixture sets known order settings, opens the window through the same request object the
// one-window test uses, and reads the recorded request back. The helpers return values, so they
// record failures with EXPECT and leave it to the test to stop.
class CloseOrderDlgSimTest : public SettlementSimTest<CloseOrderDlgSimTest>
{
protected:
    void SetUp() override
    {
        SettlementSimTest::SetUp();
        // A fatal failure in the base's SetUp ends that function alone. Without this check the
        // settings below would be applied although the session did not start.
        if (HasFatalFailure())
            return;
        SettlementSimSession::setOperation([](OrderOperationSettings &o) {
            // With deal acceptance on, an accepted settlement ends in a box whose OK closes the
            // window. Tests that just read the request turn it off, and the window then closes
            // without a box.
            o.dealAcceptance = true;
            // Off, so that a press of the order button sends at once. A test that turns it on
            // needs a ConfirmAnswer ready before the press.
            o.confirmScreen = false;
            o.bidAskStopLoss = true;
            o.allowableSpread = false;
            o.notDisplayAllowableSpreadAlert = false;
            o.singleClose = 1;
        });
        SettlementSimSession::setInitial([](OrderInitialSettings &i) {
            i.closeMethod = 0;
            i.closeExeType = 1;
            // This start value is why the limit and stop cases expect orderExpireType "3" without
            // touching the expiry.
            i.expiration = 3;
        });
    }

    // The settlement window of demo01's USD/JPY buy position (2 lots).
    QPointer<CloseOrderDlgCtrl> open(int closeType, const QString &code = kUsdJpy, const QString &side = "1")
    {
        const auto p = session.position(code, side);
        // ASSERT_TRUE returns without a value, so it can't be used in a function that returns a
        // pointer. The failure is recorded here, and callers check the returned window.
        EXPECT_TRUE(p) << "no position";
        settlementRequests().openCloseOrderWithType(closeType, p, &mainWindow);
        // Read straight after the request, with no events processed in between, so the window has
        // to be up when the call returns. The QPointer turns null when the window is destroyed,
        // which is what the later waits for !w rely on.
        QPointer<CloseOrderDlgCtrl> w = CloseOrderDlgCtrl::current();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // The page type can't be deduced from the argument, so the caller names it, as in
    // page<CloseOrderOCOViewCtrl>(w). The cast doubles as the check: another page, or a window
    // already gone, gives null and a recorded failure.
    template <class Page>
    Page *page(const QPointer<CloseOrderDlgCtrl> &w)
    {
        auto *p = dynamic_cast<Page *>(w ? w->currentCloseViewCtrl() : nullptr);
        EXPECT_TRUE(p) << "not the expected page";
        return p;
    }
    // The first and second legs of the last settlement request.
    QJsonObject lastLeg(const char *leg)
    {
        // Reads the newest request and the first entry of its exitOrderDtos. No request, no entry
        // or no such leg gives an empty object whose fields read as "", so a check of a leg should
        // include a field that is not empty.
        const QList<QJsonObject> sent = session.requestsTo(kExit);
        if (sent.isEmpty())
            return {};
        const QJsonArray items = sent.last().value(QStringLiteral("exitOrderDtos")).toArray();
        return items.isEmpty() ? QJsonObject() : items.first().toObject().value(QLatin1String(leg)).toObject();
    }
    // The cached bid text as a number, read afresh at each call. Settling a buy position sells at
    // the bid, so the tests put limits above this value and stops below it. The rate must already
    // be in the cache, as the pointer is used unchecked.
    double bid() { return settlementui::textValue(session.cache.getRateBySymbolCode(kUsdJpy, false)->bidRate); }
};

// ---------------------------------------------------------------- the normal page

TEST_F(CloseOrderDlgSimTest, NormalPageInputsBecomeTheRequestTheServiceRecords)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    // Counted from the server's date, not the computer's clock, so the expiry lies ahead of the
    // service's own day.
    const QDateTime day = settlementui::serverDate().addDays(7);
    // One row for each kind of input. Fields that a row does not list in expected are not
    // compared, so a new field in the request needs an entry here to be covered.
    struct Case
    {
        const char *name;
        int closeType;
        // The number is the bid read just before the input. The activation price is later checked
        // against that same value, so a rate that moves in between can't split the two.
        std::function<void(CloseOrderNormalViewCtrl &, double)> input;
        QMap<QString, QString> expected; // first-leg fields (an empty text: sent as "")
    };
    // The close type chooses the condition, and the request carries the matching order type: 1
    // sends "1", 2 sends "2", 3 sends "3", 4 sends "9" and 10 sends "14". A market settlement
    // leaves its expiry and price fields empty.
    const QList<Case> cases = {
        {"market",
         1,
         [](CloseOrderNormalViewCtrl &, double) {},
         {{"orderSubId", "1"},
          {"orderQty", "2"},
          {"orderType", "1"},
          {"orderExpireType", ""},
          {"price", ""},
          {"triggerPrice", ""},
          {"adjPrice", ""},
          {"activatePrice", ""},
          {"orderExpireDate", ""}}},
        {"partial lot at market",
         1,
         [](CloseOrderNormalViewCtrl &p, double) { typeInto(p.lotCtrl()->txtLotNumber(), QStringLiteral("1")); },
         {{"orderQty", "1"}, {"orderType", "1"}}},
        {"limit",
         2,
         [](CloseOrderNormalViewCtrl &p, double b) {
             // With a bid of 150.000 this types "151.000", a limit on the profit side of a buy
             // position. The stop cases go the other way, to "149.000".
             typeInto(p.profitLimitStoplossCtrl()->controls().txtRateValue, price(b + 1));
         },
         {{"orderType", "2"}, {"orderExpireType", "3"}, {"triggerPrice", ""}, {"orderExpireDate", ""}}},
        {"stop",
         3,
         [](CloseOrderNormalViewCtrl &p, double b) {
             typeInto(p.profitLimitStoplossCtrl()->controls().txtRateValue, price(b - 1));
         },
         {{"orderType", "3"}, {"price", ""}, {"orderExpireType", "3"}}},
        {"trailing stop",
         4,
         [](CloseOrderNormalViewCtrl &p, double) {
             // A trail is a distance, not a rate, so it doesn't depend on the bid and goes out as
             // typed in adjPrice.
             typeInto(p.profitTrailCtrl()->txtTrail(), QStringLiteral("0.500"));
         },
         {{"orderType", "9"}, {"adjPrice", "0.500"}, {"price", ""}, {"triggerPrice", ""}}},
        {"limit until a date",
         2,
         [day](CloseOrderNormalViewCtrl &p, double b) {
             typeInto(p.profitLimitStoplossCtrl()->controls().txtRateValue, price(b + 1));
             RadioMatrix *radio = p.expireCtrl()->radioExpiration();
             // The cell's tag is the value that goes out as orderExpireType: tag 8 sends "8", with
             // a date and an empty time.
             radio->clickCell(radio->cellWithTag(8));
             p.expireCtrl()->datePickerGTDD()->setDateValue(day);
         },
         {{"orderType", "2"},
          {"orderExpireType", "8"},
          {"orderExpireDate", day.toString("yyyy.MM.dd")},
          {"orderExpireTime", ""}}},
        {"stop until a date and time",
         3,
         [day](CloseOrderNormalViewCtrl &p, double b) {
             typeInto(p.profitLimitStoplossCtrl()->controls().txtRateValue, price(b - 1));
             RadioMatrix *radio = p.expireCtrl()->radioExpiration();
             radio->clickCell(radio->cellWithTag(6));
             // Tag 6 has a picker of its own, separate from the one used with tag 8, and takes the
             // time from two text fields.
             p.expireCtrl()->timePickerGTD()->setDateValue(day);
             // Hour and minute lose their leading zeros and are joined by a dot: "09" and "05" go
             // out as "9.5", which is five past nine, not half past.
             typeInto(p.expireCtrl()->tfTimeHour(), QStringLiteral("09"));
             typeInto(p.expireCtrl()->tfTimeMinute(), QStringLiteral("05"));
         },
         {{"orderType", "3"},
          {"orderExpireType", "6"},
          {"orderExpireDate", day.toString("yyyy.MM.dd")},
          {"orderExpireTime", "9.5"}}},
        // Trigger mode: the activation price goes out, the type as its trigger form.
        {"limit with an activation price",
         10,
         [](CloseOrderNormalViewCtrl &p, double b) {
             typeInto(p.profitLimitStoplossCtrl()->controls().txtRateValue, price(b + 1));
             // Halfway to the limit: with a bid of 150.000 the limit is 151.000 and the activation
             // price 150.500.
             typeInto(p.txtTriggerPrice(), price(b + 0.5));
         },
         {{"orderType", "14"}}},
    };
    // Recorded and answered "OK", not performed: the position stays for the next case.
    session.acceptWithoutPerforming(kExit);
    for (const Case &c : cases) {
        // Names the row in a failure message; the checks below have the same line numbers for all
        // rows.
        SCOPED_TRACE(c.name);
        // Boxes of the previous row would otherwise count in the check for no box at the end of
        // the loop.
        boxes.clear();
        QPointer<CloseOrderDlgCtrl> w = open(c.closeType);
        ASSERT_TRUE(w);
        auto *p = page<CloseOrderNormalViewCtrl>(w);
        ASSERT_TRUE(p);
        const double b = bid();
        c.input(*p, b);
        // The count runs on over the whole session, so a row is judged by its increase and not by
        // the total.
        const int before = session.countOf(kExit);
        w->btnOrder()->click();
        // Checked right after the press without waiting: the click returns once the request has
        // been answered. If nothing was sent, the messages shown by the page explain why.
        ASSERT_EQ(session.countOf(kExit), before + 1) << boxes.messages().join(u'|').toStdString();
        const QJsonObject first = lastLeg("inputOrderDtoOfFirst");
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it) {
            EXPECT_EQ(first.value(it.key()).toString(), it.value()) << it.key().toStdString();
        }
        // Checked outside the table because its value depends on the bid, which is read inside the
        // loop after the table has been built.
        if (c.closeType == 10) {
            EXPECT_EQ(first.value("activatePrice").toString(), price(b + 0.5));
        }
        // Accepted with deal acceptance off: the window closes, no box.
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
    }
}

// Each row makes one input unusable and leaves the rest at its opening values, so the box shown
// must come from that input. The number of recorded requests shows that the refusal happens before
// anything is sent.
TEST_F(CloseOrderDlgSimTest, ThePagesRefusesIncompleteInputAndSendNothing)
{
    struct Case
    {
        const char *name;
        int closeType;
        std::function<void(CloseOrderNormalViewCtrl &)> input;
        // The key of the expected message, turned into its text when the row runs.
        const char *error;
    };
    const QList<Case> cases = {
        {"no lots", 1, [](CloseOrderNormalViewCtrl &p) { typeInto(p.lotCtrl()->txtLotNumber(), QStringLiteral("0")); },
         "CLO_ERR_LOT_NUMBER_IS_0"},
        {"a limit at 0", 2,
         [](CloseOrderNormalViewCtrl &p) {
             typeInto(p.profitLimitStoplossCtrl()->controls().txtRateValue, QStringLiteral("0"));
         },
         "CLO_ERR_RATE_INPUT_NORMAL"},
        {"a trail of 0", 4, [](CloseOrderNormalViewCtrl &p) { typeInto(p.profitTrailCtrl()->txtTrail(), "0"); },
         "ERR_IFOCO_TRAIL_EMPTY"},
        {"a date expiry without a date", 2,
         [](CloseOrderNormalViewCtrl &p) {
             RadioMatrix *radio = p.expireCtrl()->radioExpiration();
             radio->clickCell(radio->cellWithTag(8));
             // No value empties the picker, whatever day it held after the cell was chosen.
             p.expireCtrl()->datePickerGTDD()->setDateValue(std::nullopt);
         },
         "ERR_BLANK_DATE_INPUT"},
        {"an activation price of 0", 11, [](CloseOrderNormalViewCtrl &p) { typeInto(p.txtTriggerPrice(), "0"); },
         "TRIGGER_IS_WRONG"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        QPointer<CloseOrderDlgCtrl> w = open(c.closeType);
        ASSERT_TRUE(w);
        auto *p = page<CloseOrderNormalViewCtrl>(w);
        ASSERT_TRUE(p);
        c.input(*p);
        const int before = session.countOf(kExit);
        w->btnOrder()->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
        EXPECT_EQ(boxes.boxes()[0].title, text("ERR_BOX_TITLE"));
        EXPECT_EQ(boxes.boxes()[0].message, text(c.error));
        // Unchanged, not zero: the comparison holds even if an earlier row had sent something.
        EXPECT_EQ(session.countOf(kExit), before);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isBusy());
        // A refusal leaves the window open, so the test closes it and waits until it is destroyed.
        // With the old window still there, the next open() would not get a new one.
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

// ---------------------------------------------------------------- the other pages

TEST_F(CloseOrderDlgSimTest, TimeSpecifiedAndOcoPagesSendTheirLegs)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    // The requests are recorded and accepted but not carried out, so the same USD/JPY position
    // serves all the windows opened below.
    session.acceptWithoutPerforming(kExit);
    const QDateTime day = settlementui::serverDate().addDays(3);

    // Time-specified limit at 09:05 (close type 7); the initial record had no expiry.
    {
        QPointer<CloseOrderDlgCtrl> w = open(7);
        auto *p = page<CloseOrderTimeSpecificViewCtrl>(w);
        ASSERT_TRUE(p);
        typeInto(p->profitLimitStoplossCtrl()->controls().txtRateValue, price(bid() + 1));
        p->dateTimePicker()->setDateValue(day);
        typeInto(p->tfDateHour(), QStringLiteral("09"));
        typeInto(p->tfDateMinute(), QStringLiteral("05"));
        w->btnOrder()->click();
        const QJsonObject first = lastLeg("inputOrderDtoOfFirst");
        EXPECT_EQ(first.value("orderSubId").toString(), "1");
        // The time-specified page has order types of its own: "11" for a limit here and "10" for a
        // market settlement below, where the normal page sends "2" and "1".
        EXPECT_EQ(first.value("orderType").toString(), "11");
        // Here the date and time say when the order is meant for, so both are filled although the
        // expiry type is "0". On the normal page the same two fields hold the expiry.
        EXPECT_EQ(first.value("orderExpireType").toString(), "0");
        EXPECT_EQ(first.value("orderExpireDate").toString(), day.toString("yyyy.MM.dd"));
        EXPECT_EQ(first.value("orderExpireTime").toString(), "9.5");
        EXPECT_EQ(first.value("price").toString(), price(bid() + 1));
        EXPECT_EQ(first.value("triggerPrice").toString(), "");
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    // Time-specified market: empty price fields.
    {
        QPointer<CloseOrderDlgCtrl> w = open(6);
        auto *p = page<CloseOrderTimeSpecificViewCtrl>(w);
        ASSERT_TRUE(p);
        // A market settlement takes no rate, so the rate view is hidden and both price fields go
        // out empty.
        EXPECT_FALSE(p->vCloseProfitView()->isVisible());
        p->dateTimePicker()->setDateValue(day);
        typeInto(p->tfDateHour(), QStringLiteral("21"));
        typeInto(p->tfDateMinute(), QStringLiteral("30"));
        w->btnOrder()->click();
        const QJsonObject first = lastLeg("inputOrderDtoOfFirst");
        EXPECT_EQ(first.value("orderType").toString(), "10");
        // 21:30 gives "21.30", while 09:05 gave "9.5". The part after the dot is a whole number of
        // minutes, not a decimal fraction.
        EXPECT_EQ(first.value("orderExpireTime").toString(), "21.30");
        EXPECT_EQ(first.value("price").toString(), "");
        EXPECT_EQ(first.value("triggerPrice").toString(), "");
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    // OCO (close type 9): a limit and a stop, then a limit and a trail.
    for (const bool trail : {false, true}) {
        SCOPED_TRACE(trail ? "oco with a trail" : "oco with a stop");
        QPointer<CloseOrderDlgCtrl> w = open(9);
        auto *p = page<CloseOrderOCOViewCtrl>(w);
        ASSERT_TRUE(p);
        typeInto(p->profitLimitStoplossOCO1Ctrl()->controls().txtRateValue, price(bid() + 1));
        if (trail) {
            // Tag 9 switches the second leg from stop to trail and is also the order type that leg
            // sends. The trail field is filled after the switch.
            p->rdExecuteConditionOCO2()->clickCell(p->rdExecuteConditionOCO2()->cellWithTag(9));
            typeInto(p->profitTrailCtrl()->txtTrail(), QStringLiteral("0.300"));
        } else {
            typeInto(p->profitLimitStoplossOCO2Ctrl()->controls().txtRateValue, price(bid() - 1));
        }
        w->btnOrder()->click();
        const QJsonObject first = lastLeg("inputOrderDtoOfFirst");
        const QJsonObject second = lastLeg("inputOrderDtoOfSecond");
        // The sub id tells the kinds of order apart: "11" and "12" for the two legs of an OCO, "1"
        // for a single order and "2" from the streaming page.
        EXPECT_EQ(first.value("orderSubId").toString(), "11");
        EXPECT_EQ(first.value("orderType").toString(), "2");
        EXPECT_EQ(first.value("price").toString(), price(bid() + 1));
        EXPECT_EQ(first.value("orderExpireType").toString(), "3");
        EXPECT_EQ(second.value("orderSubId").toString(), "12");
        // The second leg sends no lot of its own, although the page holds one.
        EXPECT_EQ(second.value("orderQty").toString(), "");
        EXPECT_EQ(second.value("orderType").toString(), trail ? "9" : "3");
        // A stop carries its rate in triggerPrice and a trail its distance in adjPrice. The field
        // that doesn't apply goes out empty, so no value of the other kind is left behind in the
        // leg.
        EXPECT_EQ(second.value("triggerPrice").toString(), trail ? "" : price(bid() - 1));
        EXPECT_EQ(second.value("adjPrice").toString(), trail ? "0.300" : "");
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

// Nothing is faulted or merely accepted here: the service really deals, which is why the position
// is gone at the end. With deal acceptance off, the window closes without a box.
TEST_F(CloseOrderDlgSimTest, TheStreamingPageSettlesAtTheClickedBid)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    QPointer<CloseOrderDlgCtrl> w = open(5);
    auto *p = page<CloseOrderStreamingViewCtrl>(w);
    ASSERT_TRUE(p);
    // A buy position sells at the bid: the ask panel is dead; the page orders itself.
    EXPECT_TRUE(p->isBid());
    EXPECT_TRUE(p->rightFlashView()->disable());
    EXPECT_FALSE(p->leftFlashView()->disable());
    // On this page a click on the price panel is the order, so the window's order button and its
    // confirmation check box are both switched off.
    EXPECT_FALSE(w->btnOrder()->isEnabled());
    EXPECT_FALSE(w->chkDisplayConfirm()->isEnabled());
    typeInto(p->txtAllowedSlip(), QStringLiteral("5"));
    // The cached text itself, not a reformatted number, since the page has to send the rate as it
    // stood at the click. It is therefore read before the click.
    const QString bidText = textOrEmpty(session.cache.getRateBySymbolCode(kUsdJpy, false)->bidRate);
    p->mouseLeftClick();
    const QJsonObject first = lastLeg("inputOrderDtoOfFirst");
    EXPECT_EQ(first.value("orderSubId").toString(), "2");
    EXPECT_EQ(first.value("orderType").toString(), "2");
    EXPECT_EQ(first.value("price").toString(), bidText);
    EXPECT_EQ(first.value("slippagePrice").toString(), "5");
    EXPECT_EQ(first.value("acceptSpread").toString(), "");
    EXPECT_EQ(first.value("orderQty").toString(), "2");
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    // Dealt at once: the position leaves the data cache's list.
    ASSERT_TRUE(testsupport::waitFor([&] { return !session.position(kUsdJpy, "1"); }));
}

// ---------------------------------------------------------------- outcomes

TEST_F(CloseOrderDlgSimTest, RefusalsBringTheWindowBackWithAMessage)
{
    // With the service's own text.
    session.fault(kExit, "result", "WCDA_ORDER_0021", QStringLiteral("Too many lots"));
    // One window serves the whole test: each refusal must leave it visible and not busy, ready for
    // the next press.
    QPointer<CloseOrderDlgCtrl> w = open(1);
    w->btnOrder()->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, text("ORDER_RESULT_BOX_TITLE"));
    EXPECT_EQ(boxes.boxes()[0].message, QStringLiteral("Too many lots"));
    EXPECT_FALSE(boxes.boxes()[0].informationIcon) << "a refusal keeps the warning icon";
    ASSERT_TRUE(testsupport::waitFor([&] { return w && w->isVisible() && !w->isBusy(); }));

    // The allowable spread: no box, the window back, the main window's alert
    // unless it was switched off.
    for (const bool alertOff : {false, true}) {
        SCOPED_TRACE(alertOff ? "alert off" : "alert on");
        SettlementSimSession::setOperation(
            [alertOff](OrderOperationSettings &o) { o.notDisplayAllowableSpreadAlert = alertOff; });
        boxes.clear();
        // The counter runs on, so each round is compared with its value from before the press: one
        // more with the alert on, the same with it off.
        const int alerts = session.services.spreadAlerts;
        // Set again in each round, before the press that is to be refused. No message text is
        // given this time, and the window is expected to show no box.
        session.fault(kExit, "result", "WCDA_ORDER_0084");
        w->btnOrder()->click();
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_EQ(session.services.spreadAlerts, alerts + (alertOff ? 0 : 1));
        ASSERT_TRUE(testsupport::waitFor([&] { return w && w->isVisible() && !w->isBusy(); }));
    }
    // The position is still open.
    EXPECT_TRUE(session.position(kUsdJpy, "1"));
}

// A locked position stays open until it is unlocked: the service refuses
// its settlement, the window shows the service's message and comes back,
// and the position stays as it was.
TEST_F(CloseOrderDlgSimTest, TheSettlementOfALockedPositionShowsTheServicesRefusal)
{
    const auto usdJpy = session.position(kUsdJpy, "1");
    ASSERT_TRUE(usdJpy);
    // The lock is set at the service before the window opens, so the refusal is the service's
    // answer and not a missing position.
    ASSERT_TRUE(session.lock(*usdJpy));
    QPointer<CloseOrderDlgCtrl> w = open(1);
    ASSERT_TRUE(w);
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, text("ORDER_RESULT_BOX_TITLE"));
    EXPECT_EQ(boxes.boxes()[0].message, QStringLiteral("ロック中の建玉は、ロックを解除するまで決済できません。"));
    EXPECT_FALSE(boxes.boxes()[0].informationIcon);
    ASSERT_TRUE(testsupport::waitFor([&] { return w && w->isVisible() && !w->isBusy(); }));
    // Exactly one request went out: the window did not stop the settlement itself, and it did not
    // try again after the refusal.
    EXPECT_EQ(session.countOf(kExit), 1);
    // The lists are read from the service again first. Otherwise the checks below could look at a
    // copy from before the settlement was refused.
    ASSERT_TRUE(session.reload());
    const auto held = session.position(kUsdJpy, "1");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->positionLockStatus, 1);
    // The full 2 lots can still be settled, so the refused request has not reserved part of the
    // position.
    EXPECT_EQ(textOrEmpty(held->exitPossibleQty), u"2");
}

// A settlement whose reply never came may have been dealt or not: it is not
// sent again, the position is read again, and the box says what the service
// holds. Only a position still open as it was, with nothing under a
// settlement order, brings the window back for another try.
TEST_F(CloseOrderDlgSimTest, WithoutAReplyThePositionIsReadAgainAndTheSettlementNeverSentTwice)
{
    // The fault decides what the service did and the close type what a performed settlement leaves
    // behind: a market one takes the position away, a limit one leaves it under an order. The
    // message and the fate of the window follow from what the re-reading finds.
    struct Case
    {
        const char *name;
        const char *fault; // "empty": not performed; "lost": performed, its reply lost
        int closeType;     // 1 market, 2 limit
        const char *message;
        bool offeredAgain;
    };
    const Case cases[] = {
        {"not performed", "empty", 1, "CLO_NO_REPLY_POSITION_OPEN", true},
        {"a market settlement dealt", "lost", 1, "CLO_NO_REPLY_POSITION_SETTLED", false},
        {"a limit settlement waiting", "lost", 2, "CLO_NO_REPLY_POSITION_ORDERED", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // Taken before the press, so that the count afterwards shows one request for this row and
        // no repeat.
        const int sent = session.countOf(kExit);
        // The limit on the USD/JPY buy, the market on the EUR/USD sell.
        const bool limit = c.closeType == 2;
        // The order of the rows matters. The first is not performed, so the EUR/USD position is
        // still there for the second, which really settles it. The third needs an open position
        // and therefore uses USD/JPY.
        QPointer<CloseOrderDlgCtrl> w = limit ? open(2) : open(1, kEurUsd, "2");
        ASSERT_TRUE(w);
        if (limit)
            typeInto(page<CloseOrderNormalViewCtrl>(w)->profitLimitStoplossCtrl()->controls().txtRateValue,
                     price(bid() + 1));
        // Set after the window is open and just before the press, so that the settlement is the
        // request it hits.
        session.fault(kExit, QString::fromLatin1(c.fault));
        w->btnOrder()->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
        EXPECT_EQ(boxes.boxes()[0].message, text(c.message));
        // That text would claim a refusal, which nobody can know when the reply is missing.
        EXPECT_NE(boxes.boxes()[0].message, text("CLO_ERR_ORDER_NOT_ACCEPTED"));
        // The googletest macros are built to stand as a single statement in an if/else, so no
        // braces are needed here. A position still open brings the window back; a settled or
        // ordered one closes it.
        if (c.offeredAgain)
            ASSERT_TRUE(testsupport::waitFor([&] { return w && w->isVisible() && !w->isBusy(); }));
        else
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        // Gives a second request or a second box time to turn up. Checked at once, the two counts
        // below could pass too early.
        processMainEvents(50);
        EXPECT_EQ(session.countOf(kExit), sent + 1) << "sent once";
        EXPECT_EQ(boxes.boxes().size(), 1);
        // Only the row that offers another try still has its window here. For the others the
        // pointer is already null.
        if (w)
            w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

// The dealt-price box: the text of "ORD_Confirm_message_normal" with the price.
bool isDealtMessage(const QString &message, const QString &priceText)
{
    // The expected text is built with the same substitution helper that belongs to the wait, so
    // the test checks the message and the price, not the form of the placeholder.
    return message == ExecutionWait::substitutePlaceholder(text("ORD_Confirm_message_normal"), priceText);
}

// Covers the order of events in which the push overtakes the reply: the execution has to be kept
// until the reply arrives, and then be shown without any further wait.
TEST_F(CloseOrderDlgSimTest, AnExecutionPushedBeforeTheReplyShowsItsPriceAtOnce)
{
    session.setExecutions("holdReplies");
    QPointer<CloseOrderDlgCtrl> w = open(1);
    // Read before the press: the deal is made at this bid, and the box must show the same text.
    const QString bidText = textOrEmpty(session.cache.getRateBySymbolCode(kUsdJpy, false)->bidRate);
    // The request blocks the GUI thread in a local loop, which takes timers:
    // once the pushed execution is buffered, the held reply goes out.
    QTimer release;
    // The slot uses locals by reference. The timer is declared after the window pointer, so it is
    // destroyed first and can't fire once they are gone.
    QObject::connect(&release, &QTimer::timeout, [&] {
        // A filled push list is the sign that the execution has arrived. Releasing the reply
        // earlier would test the other order of events.
        if (w && !w->executionWait().pushList().isEmpty()) {
            // Stopped before the release, so that the next tick does not release a second time.
            release.stop();
            session.releaseHeld();
        }
    });
    // Started before the press, because the click doesn't return until the reply is in. A timer
    // started afterwards would never run.
    release.start(10);
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_TRUE(isDealtMessage(boxes.boxes()[0].message, bidText)) << boxes.boxes()[0].message.toStdString();
    EXPECT_EQ(boxes.boxes()[0].title, text("ORDER_RESULT_BOX_TITLE"));
    EXPECT_TRUE(boxes.boxes()[0].informationIcon) << "a deal is a success";
    // The OK of the box closes the window; the position leaves the list.
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    ASSERT_TRUE(testsupport::waitFor([&] { return !session.position(kUsdJpy, "1"); }));
}

// The opposite order: the reply comes first, and the window waits hidden for the price until the
// execution is let through.
TEST_F(CloseOrderDlgSimTest, AnExecutionPushedAfterTheReplyEndsTheWait)
{
    session.setExecutions("holdExecutions");
    QPointer<CloseOrderDlgCtrl> w = open(1);
    const QString bidText = textOrEmpty(session.cache.getRateBySymbolCode(kUsdJpy, false)->bidRate);
    w->btnOrder()->click();
    ASSERT_TRUE(w);
    // The state while waiting: the window is hidden but still alive and busy, and no box is shown
    // yet. No waiting is needed to see it, since the click returns with the reply already taken.
    EXPECT_TRUE(w->executionWait().isWaittingToShowPriceDlg());
    EXPECT_TRUE(w->isBusy());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_TRUE(isDealtMessage(boxes.boxes()[0].message, bidText)) << boxes.boxes()[0].message.toStdString();
    // The time-out was stopped: it shows nothing later.
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_EQ(boxes.boxes().size(), 1);
}

// The execution is held past the time limit, so the window has to give up on the price and report
// that the settlement was accepted. The deal itself still arrives later.
TEST_F(CloseOrderDlgSimTest, WithoutAnExecutionTheSettlementIsReportedAcceptedAtThreeSeconds)
{
    session.setExecutions("holdExecutions");
    QPointer<CloseOrderDlgCtrl> w = open(1);
    w->btnOrder()->click();
    ASSERT_TRUE(w && w->executionWait().isWaittingToShowPriceDlg());
    // The limit is the wait itself plus 3000 ms of slack, 6 s in all for a 3.0 s wait, so a slow
    // machine doesn't fail the test.
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }, ExecutionWait::kWaitMs + 3000));
    EXPECT_EQ(boxes.boxes()[0].message, text("RESULT_ORDER_SUCCESSFUL"));
    EXPECT_TRUE(boxes.boxes()[0].informationIcon) << "accepted is a success";
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    // A late execution shows nothing more.
    session.releaseHeld();
    // The position leaving the list shows that the late execution has really been taken in. Only
    // then does the count of boxes prove that it was ignored.
    ASSERT_TRUE(testsupport::waitFor([&] { return !session.position(kUsdJpy, "1"); }));
    processMainEvents(50);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

// Three ways to skip the wait, each in a block with its own window: an order that doesn't execute
// at once, a reply without order ids, and deal acceptance off.
TEST_F(CloseOrderDlgSimTest, WithoutAnImmediateExecutionThereIsNoWait)
{
    // A limit with deal acceptance on: accepted at once, its OK closes the window.
    {
        QPointer<CloseOrderDlgCtrl> w = open(2);
        typeInto(page<CloseOrderNormalViewCtrl>(w)->profitLimitStoplossCtrl()->controls().txtRateValue,
                 price(bid() + 1));
        w->btnOrder()->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].message, text("RESULT_ORDER_SUCCESSFUL"));
        EXPECT_TRUE(boxes.boxes()[0].informationIcon);
        // The window may already be gone, so the pointer is tested first; a destroyed window is
        // not waiting either.
        EXPECT_FALSE(w && w->executionWait().isWaittingToShowPriceDlg());
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    // An accepted market settlement whose reply carries no order ids: the same.
    {
        boxes.clear();
        // Limited to one request, which leaves EUR/USD open and lets the last block settle the
        // same position for real.
        session.acceptWithoutPerforming(kExit, 1);
        QPointer<CloseOrderDlgCtrl> w = open(1, kEurUsd, "2");
        w->btnOrder()->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].message, text("RESULT_ORDER_SUCCESSFUL"));
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    // Deal acceptance off: a market settlement closes the window with no message.
    {
        boxes.clear();
        SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
        QPointer<CloseOrderDlgCtrl> w = open(1, kEurUsd, "2");
        w->btnOrder()->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        EXPECT_TRUE(boxes.boxes().isEmpty());
        ASSERT_TRUE(testsupport::waitFor([&] { return !session.position(kEurUsd, "2"); }));
    }
}

// Presses the button twice in one window, first answered with Back and then with Order, to show
// that a dismissed confirmation leaves the input as it was.
TEST_F(CloseOrderDlgSimTest, TheConfirmationComesFirstAndBackSendsNothing)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) {
        o.confirmScreen = true;
        o.dealAcceptance = false;
    });
    QPointer<CloseOrderDlgCtrl> w = open(2);
    ASSERT_TRUE(w->chkDisplayConfirm()->isChecked());
    EXPECT_EQ(w->btnOrder()->text(), text("Order_Button_In_Confirm_State"));
    typeInto(page<CloseOrderNormalViewCtrl>(w)->profitLimitStoplossCtrl()->controls().txtRateValue, price(bid() + 1));
    {
        // Has to exist before the press, because the click does not return until the confirmation
        // is answered. The block ends its life before the second answer is created, so the two
        // can't both respond.
        ConfirmAnswer back(ConfirmAnswer::Back);
        w->btnOrder()->click();
        EXPECT_EQ(back.seen(), 1);
        // Over the settlement window's foot: its buttons where the window's own are.
        EXPECT_EQ(back.lastFrame().bottomLeft(), w->frameGeometry().bottomLeft());
        EXPECT_EQ(session.countOf(kExit), 0);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isBusy());
        // Still the limit the window was opened with.
        EXPECT_EQ(w->excutionConditionValue(), 2);
    }
    ConfirmAnswer order(ConfirmAnswer::Order);
    w->btnOrder()->click();
    EXPECT_EQ(order.seen(), 1);
    // One request in total, so the first press added nothing.
    EXPECT_EQ(session.countOf(kExit), 1);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

// ---------------------------------------------------------------- pages

TEST_F(CloseOrderDlgSimTest, SwitchingPagesCarriesTheInputOver)
{
    // Switched on so that the check box starts checked; otherwise the trip to the streaming page
    // and back could not show that its state is restored.
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    const QDateTime day = settlementui::serverDate().addDays(4);
    QPointer<CloseOrderDlgCtrl> w = open(2);
    auto *normal = page<CloseOrderNormalViewCtrl>(w);
    ASSERT_TRUE(normal);
    // The rate the page opened with, kept to compare after the return.
    const QString rate = normal->profitLimitStoplossCtrl()->rateValueStr();
    RadioMatrix *radio = normal->expireCtrl()->radioExpiration();
    radio->clickCell(radio->cellWithTag(6));
    normal->expireCtrl()->timePickerGTD()->setDateValue(day);
    typeInto(normal->expireCtrl()->tfTimeHour(), QStringLiteral("09"));
    typeInto(normal->expireCtrl()->tfTimeMinute(), QStringLiteral("05"));

    // To the time-specified page: the date and time come along; the rate sub-view too.
    w->selectOrderMethod(3);
    // The method numbers used in this file lead to these pages: 0 normal, 1 OCO, 2 streaming, 3
    // time-specified.
    auto *timed = page<CloseOrderTimeSpecificViewCtrl>(w);
    ASSERT_TRUE(timed);
    // Compared by day alone, because the time of day is held in the two text fields checked next.
    EXPECT_EQ(timed->dateTimePicker()->dateValue()->date(), day.date());
    EXPECT_EQ(timed->tfDateHour()->text(), QStringLiteral("09"));
    EXPECT_EQ(timed->tfDateMinute()->text(), QStringLiteral("05"));
    // The same object, not an equal one: the two pages share the rate view, so its rate needs no
    // copying when the page changes.
    EXPECT_EQ(timed->profitLimitStoplossCtrl(), normal->profitLimitStoplossCtrl());

    // Back: the condition (limit), the rate and the date and time are there again.
    typeInto(timed->tfDateMinute(), QStringLiteral("45"));
    w->selectOrderMethod(0);
    // The page is kept while another is shown, so the pointer taken at the start is still good
    // after the switch.
    ASSERT_EQ(w->currentCloseViewCtrl(), normal);
    EXPECT_EQ(normal->orderExecuteType(), 2);
    EXPECT_EQ(normal->profitLimitStoplossCtrl()->rateValueStr(), rate);
    EXPECT_EQ(normal->expireCtrl()->selectedTag(), 6);
    EXPECT_EQ(normal->expireCtrl()->tfTimeMinute()->text(), QStringLiteral("45"));

    // Streaming and back: the confirmation box returns as it was, enabled.
    EXPECT_TRUE(w->chkDisplayConfirm()->isChecked());
    w->selectOrderMethod(2);
    // The streaming page takes no confirmation, so the box is shown unchecked and disabled. That
    // must not overwrite the user's choice, which is back after the next switch.
    EXPECT_FALSE(w->chkDisplayConfirm()->isChecked());
    EXPECT_FALSE(w->chkDisplayConfirm()->isEnabled());
    EXPECT_FALSE(w->btnOrder()->isEnabled());
    w->selectOrderMethod(0);
    EXPECT_TRUE(w->chkDisplayConfirm()->isChecked());
    EXPECT_TRUE(w->chkDisplayConfirm()->isEnabled());
    EXPECT_TRUE(w->btnOrder()->isEnabled());
    EXPECT_EQ(normal->orderExecuteType(), 2);
}

// The position table shows the lot the page holds, which is the lot that
// goes out: at opening, after typing and stepping, on another page.
TEST_F(CloseOrderDlgSimTest, ThePositionTableShowsTheLotThatIsSent)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    session.acceptWithoutPerforming(kExit);
    QPointer<CloseOrderDlgCtrl> w = open(1);
    auto *normal = page<CloseOrderNormalViewCtrl>(w);
    ASSERT_TRUE(normal);
    // Opens with the whole position of 2 lots. The steps that follow take the table to 1, 2 and 1
    // again, by typing and by the stepper, so both ways of changing the lot must reach it.
    EXPECT_EQ(lotShownInTable(w->orderList()), QStringLiteral("2"));
    typeInto(normal->lotCtrl()->txtLotNumber(), QStringLiteral("1"));
    EXPECT_EQ(lotShownInTable(w->orderList()), QStringLiteral("1"));
    normal->lotCtrl()->doIncrementStepper();
    EXPECT_EQ(lotShownInTable(w->orderList()), QStringLiteral("2"));
    normal->lotCtrl()->doDecrementStepper();
    EXPECT_EQ(lotShownInTable(w->orderList()), QStringLiteral("1"));

    // The OCO page has a lot of its own: the table follows the page shown.
    w->selectOrderMethod(1);
    auto *oco = page<CloseOrderOCOViewCtrl>(w);
    ASSERT_TRUE(oco);
    // Compared with the page's own lot and not with a fixed number, since this page need not hold
    // the 1 typed on the other.
    EXPECT_EQ(lotShownInTable(w->orderList()), oco->lotCtrl()->lotNumberStr());
    w->selectOrderMethod(0);
    ASSERT_EQ(w->currentCloseViewCtrl(), normal);
    EXPECT_EQ(lotShownInTable(w->orderList()), normal->lotCtrl()->lotNumberStr());
    // Read before the press, because an accepted settlement closes the window and takes the table
    // with it.
    const QString shown = lotShownInTable(w->orderList());
    w->btnOrder()->click();
    ASSERT_EQ(session.countOf(kExit), 1) << boxes.messages().join(u'|').toStdString();
    EXPECT_EQ(lastLeg("inputOrderDtoOfFirst").value("orderQty").toString(), shown);
}

// ---------------------------------------------------------------- one window

TEST_F(CloseOrderDlgSimTest, OneSettlementWindowAtATime)
{
    QPointer<CloseOrderDlgCtrl> w = open(1);
    ASSERT_TRUE(w);
    // The same position again: nothing, the open window stays.
    settlementRequests().openCloseOrderWithType(2, session.position(kUsdJpy, "1"), &mainWindow);
    // Asking for the position already on show neither warns nor opens a second window.
    EXPECT_EQ(CloseOrderDlgCtrl::current(), w.data());
    EXPECT_EQ(session.windows.warnings, 0);
    // The second request asked for a limit (close type 2), yet the page is still on market: the
    // open window was left untouched, not switched over.
    EXPECT_EQ(dynamic_cast<CloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl())->orderExecuteType(), 1);
    // Another position: the warning, and still the one window.
    settlementRequests().openCloseOrderWithType(1, session.position(kEurUsd, "2"), &mainWindow);
    // Another position can't be shown while this window is open, so the user is warned once and
    // the first window stays.
    EXPECT_EQ(session.windows.warnings, 1);
    EXPECT_EQ(CloseOrderDlgCtrl::current(), w.data());
    EXPECT_EQ(settlementRequests().closeOrderDialog(), w.data());
    // Closed, the next one opens.
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    // The record of the open window has to be cleared when it is destroyed, or the next request
    // would be turned away.
    EXPECT_FALSE(CloseOrderDlgCtrl::isDisplayingWindow());
    QPointer<CloseOrderDlgCtrl> next = open(1, kEurUsd, "2");
    ASSERT_TRUE(next);
    // The new window holds the other position, so nothing of the first one was carried over.
    EXPECT_EQ(next->positionItem()->symbolCode, kEurUsd);
}

} // namespace
