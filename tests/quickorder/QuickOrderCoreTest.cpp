// The order machine of the quick-order windows against fakes: what a click
// sends for each input and layout, the checks that stop it, the reply and
// the wait for the pushed execution (pushed before the reply, after it,
// never), settle-all and the close-and-reverse with its two waits.
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include "QuickOrderFakes.h"
#include "WebService/ConnectionTestSupport.h"
#include "core/LocalizedText.h"
#include "core/MinPipDict.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "support/Wait.h"
#include "ui/kit/BoxStacking.h"
#include "ui/widgets/StepperValue.h"

using namespace qotest;

namespace {

// Expected messages are looked up by the same keys the window's texts come from, so the tests
// check which message is shown and not how it is worded.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Fixture with one core wired to a fake service, market and view. A test edits the core's inputs,
// clicks, pumps events with waitFor until a state is reached, then reads what arrived in
// service.requests() and view.log. The tests that run through a table build a new core for each
// row.
class QuickOrderCoreTest : public ::testing::Test
{
protected:
    // The order settings and the minimum-pip table are shared by the whole process, so both are
    // set to a known state before a core is built. Deal acceptance on means that an accepted order
    // goes on waiting for its pushed execution; tests that want the order to end with the reply
    // turn it off.
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        // With an empty table no pair has a minimum margin, so the 40 and 35 filled in by make()
        // pass. ChecksAndEmptyResults puts in a minimum of 50 to make the same 40 fail.
        MinPipDict::setTableForTesting({});
        setOperation([](OrderOperationSettings &op) {
            op.dealAcceptance = true;
            op.notDisplayAllowableSpreadAlert = false;
        });
    }
    // The core goes first, while the settings and the table it was working with are still in
    // place. Both are then put back so that nothing set here reaches the next test.
    void TearDown() override
    {
        core.reset();
        OrderSettings::resetSharedInstanceForTesting();
        MinPipDict::resetForTesting();
    }

    // A window on USD/JPY showing bid 110.123 / ask 110.126, lot 3, slip 5.
    QuickOrderCore &make(const QuickOrderPolicy &policy = QuickOrderPolicy::standard())
    {
        // Assigning here destroys the core of an earlier call, so a reference returned before is
        // dead after the next make(). The core gets plain pointers to the fakes, which are members
        // of the fixture and live longer than it does.
        core = std::make_unique<QuickOrderCore>(policy, &view, &service, &market);
        // Tests in which no execution is pushed run such a wait to its end, so these values decide
        // how long they take. They must also stay long enough for a test to notice the waiting
        // state and push its record before the wait runs out.
        core->setWaits({200, 400, 300});
        core->setCurrencyPair(QStringLiteral("USD/JPY"));
        core->setLocalDecimal(3);
        // With three decimals the shown spread is (110.126 - 110.123) * 1000 = 3. The
        // allowable-spread tests are built around it: 2 is stopped with a warning, 3 passes.
        core->setShownRates(110.123, 110.126);
        core->setCurrentRate(market.liveRate(QStringLiteral("1")));
        StepperValue &v = core->stepperValue();
        // Lot and slip are set both as number and as text. The tests for failing input change just
        // the text, and that is enough to make the checks stop the click, so a new test should
        // edit the text form.
        v.setLotValue(3);
        v.setLotValueStr(QStringLiteral("3"));
        v.setAllowSlip(5);
        v.setAllowSlipStr(QStringLiteral("5"));
        // An empty allowable spread is the starting point; the requests then carry an empty text
        // for it.
        v.setAllowableSpreadStr(QString());
        v.setCloseLimitMarginStr(QStringLiteral("40"));
        v.setCloseStoplossMarginStr(QStringLiteral("35"));
        v.setCloseTrailMarginStr(QStringLiteral("0.050"));
        return *core;
    }
    // Both flags have to be down: the window can be free of the one state while still in the
    // other. Waiting for both ensures that nothing of the last click is left when the core is read
    // or destroyed.
    bool idle() const { return !core->isBusyToOrder() && !core->isWaitingProcessAfterOrder(); }

    FakeService service;
    FakeMarket market;
    FakeView view;
    // Declared after the fakes on purpose: members are destroyed in reverse order, so the core
    // goes before the service, market and view it points to, even if TearDown did not reset it.
    std::unique_ptr<QuickOrderCore> core;
};

// ---------------------------------------------------------------- what a click sends

TEST_F(QuickOrderCoreTest, ClickRequestsFollowTheInputsAndTheLayout)
{
    // One click and the texts expected in its request. The three lists are compared as a whole, so
    // their values must stand in the order given beside them, which is also the order in which the
    // loop below builds its lists.
    struct Case
    {
        const char *name;
        int layout; // 0 standard, 1 horizontal, 2 large
        bool bidPane;
        // Decides straddle and openClose of the first leg: 1 gives "1" and "1", as in the first
        // case, and 2 gives "2" and "3", as in the second.
        int crossOrderTag;
        bool closeLimit;
        bool closeStoplossTrail;
        // Chooses what the stop-loss/trail box stands for: 0 is a trail (order type 9), 1 a stop
        // loss (3), 17 the bid/ask stop loss (17). Any other tag depends on the layout: for 5 the
        // standard window sends a 3, the horizontal and the large one a 9.
        int tag;
        // expected
        const char *path;
        QStringList first;  // orderSubId, side, straddle, openClose, price
        QStringList second; // orderSubId, orderType, side, openClose, orderExpireType, pipSpread, adjPrice
        QStringList third;
    };
    // The orderSubId values follow the number of settlement legs. A plain order is 2; with one leg
    // the order is 7 and the leg 10; with two the order is 8 and the legs 14 and 15. A leg takes
    // the side opposite to the order, so a buy ("1") is settled by "2". With a single leg the
    // third is expected as seven empty texts, and of two legs just the first has an expire type.
    const QList<Case> cases = {
        {"buy at the ask", 0, false, 1, false, false, 1, "normal", {"2", "1", "1", "1", "110.126"}, {}, {}},
        {"sell at the bid, no cross order",
         0,
         true,
         2,
         false,
         false,
         1,
         "normal",
         {"2", "2", "2", "3", "110.123"},
         {},
         {}},
        {"close limit",
         0,
         false,
         1,
         true,
         false,
         1,
         "composite",
         {"7", "1", "1", "1", "110.126"},
         {"10", "2", "2", "2", "3", "40", ""},
         {"", "", "", "", "", "", ""}},
        {"stop loss",
         0,
         false,
         1,
         false,
         true,
         1,
         "composite",
         {"7", "1", "1", "1", "110.126"},
         {"10", "3", "2", "2", "3", "35", ""},
         {"", "", "", "", "", "", ""}},
        {"trail",
         0,
         true,
         1,
         false,
         true,
         0,
         "composite",
         {"7", "2", "1", "1", "110.123"},
         {"10", "9", "1", "2", "3", "", "0.050"},
         {"", "", "", "", "", "", ""}},
        {"bid/ask stop loss",
         0,
         false,
         1,
         false,
         true,
         17,
         "composite",
         {"7", "1", "1", "1", "110.126"},
         {"10", "17", "2", "2", "3", "35", ""},
         {"", "", "", "", "", "", ""}},
        {"limit and trail",
         0,
         false,
         1,
         true,
         true,
         0,
         "composite",
         {"8", "1", "1", "1", "110.126"},
         {"14", "2", "2", "2", "3", "40", ""},
         {"15", "9", "2", "2", "", "", "0.050"}},
        {"limit and stop loss",
         0,
         false,
         1,
         true,
         true,
         1,
         "composite",
         {"8", "1", "1", "1", "110.126"},
         {"14", "2", "2", "2", "3", "40", ""},
         {"15", "3", "2", "2", "", "35", ""}},
        // The horizontal window takes every tag but the stop losses as a trail.
        {"horizontal: another tag is a trail",
         1,
         false,
         1,
         false,
         true,
         5,
         "composite",
         {"7", "1", "1", "1", "110.126"},
         {"10", "9", "2", "2", "3", "", "0.050"},
         {"", "", "", "", "", "", ""}},
        {"large: another tag is a trail",
         2,
         false,
         1,
         false,
         true,
         5,
         "composite",
         {"7", "1", "1", "1", "110.126"},
         {"10", "9", "2", "2", "3", "", "0.050"},
         {"", "", "", "", "", "", ""}},
        {"large: the bid/ask stop loss",
         2,
         true,
         1,
         true,
         true,
         17,
         "composite",
         {"8", "2", "1", "1", "110.123"},
         {"14", "2", "1", "2", "3", "40", ""},
         {"15", "17", "1", "2", "", "35", ""}},
        {"standard: another tag is no trail",
         0,
         false,
         1,
         false,
         true,
         5,
         "composite",
         {"7", "1", "1", "1", "110.126"},
         {"10", "3", "2", "2", "3", "35", ""},
         {"", "", "", "", "", "", ""}},
    };
    // With deal acceptance off the order is over once its reply is in, so no case has to push an
    // execution or sit out the wait.
    setOperation([](OrderOperationSettings &op) { op.dealAcceptance = false; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        service.reset();
        const QuickOrderPolicy &policy = c.layout == 1 ? QuickOrderPolicy::horizontal()
            : c.layout == 2                            ? QuickOrderPolicy::large()
                                                       : QuickOrderPolicy::standard();
        QuickOrderCore &q = make(policy);
        q.choices() = {c.crossOrderTag, c.closeLimit, c.closeStoplossTrail, c.tag, false};
        // The argument names the pane: true is the bid, which sells at 110.123, and false the ask,
        // which buys at 110.126.
        q.makeLeftViewFlash(c.bidPane);
        // This relies on the click marking the window busy before it returns. Otherwise idle()
        // could hold at once and the count below would be taken before the request went out.
        ASSERT_TRUE(testsupport::waitFor([&] { return idle(); }));
        ASSERT_EQ(service.requests().size(), 1);
        const Request r = service.requests().first();
        EXPECT_EQ(r.path, QString::fromLatin1(c.path));
        // A plain order travels in order, a composite one in legs, whose first leg takes the same
        // fields. Picking the right one here lets both kinds share the checks below.
        const InputOrderDto &first = r.path == u"normal" ? r.order : r.legs.first;
        EXPECT_EQ(QStringList({textOrEmpty(first.orderSubId), textOrEmpty(first.side), textOrEmpty(first.straddle),
                               textOrEmpty(first.openClose), textOrEmpty(first.price)}),
                  c.first);
        EXPECT_EQ(textOrEmpty(first.orderType), u"2");
        EXPECT_EQ(textOrEmpty(first.orderQty), u"3");
        EXPECT_EQ(textOrEmpty(first.slippagePrice), u"5");
        EXPECT_EQ(textOrEmpty(first.symbolCode), u"1");
        // Absent inputs go out as empty texts, never as nothing.
        EXPECT_TRUE(first.acceptSpread.has_value() && first.acceptSpread->isEmpty());
        EXPECT_TRUE(first.orderExpireType.has_value());
        // Puts the fields in the order of Case::second and Case::third, so one comparison covers a
        // whole leg and a mismatch prints all seven values.
        const auto legOf = [](const InputMultiOrderDto &l) {
            return QStringList{textOrEmpty(l.orderSubId), textOrEmpty(l.orderType),       textOrEmpty(l.side),
                               textOrEmpty(l.openClose),  textOrEmpty(l.orderExpireType), textOrEmpty(l.pipSpread),
                               textOrEmpty(l.adjPrice)};
        };
        if (r.path == u"composite") {
            EXPECT_EQ(legOf(r.legs.second), c.second);
            EXPECT_EQ(legOf(r.legs.third), c.third);
            EXPECT_TRUE(textOrEmpty(r.legs.second.symbolCode).isEmpty()); // the legs name no pair, lot or price
            EXPECT_TRUE(textOrEmpty(r.legs.second.orderQty).isEmpty());
        }
        // The screen id is built from the policy's class name, so this also shows that the core
        // used the policy it was made with.
        EXPECT_EQ(r.screenId, policy.className + QStringLiteral("\\doExecuteOrder:"));
        // The core is destroyed before the view is cleared, so nothing it still does can write
        // into the log of the next case.
        core.reset();
        view = {};
    }
}

// The counterpart of the empty acceptSpread above. The value 8 is larger than the shown spread of
// 3, so the warning does not stop the click and the text reaches the request unchanged.
TEST_F(QuickOrderCoreTest, TheShownAllowableSpreadGoesOutWithTheOrder)
{
    setOperation([](OrderOperationSettings &op) { op.dealAcceptance = false; });
    QuickOrderCore &q = make();
    q.choices().showAllowableSpread = true;
    q.stepperValue().setAllowableSpreadStr(QStringLiteral("8"));
    q.makeLeftViewFlash(false);
    ASSERT_TRUE(testsupport::waitFor([&] { return idle() && service.requests().size() == 1; }));
    EXPECT_EQ(textOrEmpty(service.requests().first().order.acceptSpread), u"8");
}

// ---------------------------------------------------------------- checks

TEST_F(QuickOrderCoreTest, FailedChecksSendNothingAndReleaseTheWindow)
{
    // Each case starts from the valid window of make() and spoils one input, so the one message
    // logged belongs to that input and not to another check.
    struct Case
    {
        const char *name;
        std::function<void(QuickOrderCore &)> edit;
        QString shown; // "spread" or the error text
    };
    // The message has two lines, each with the maximum filled in. The maximum is 100 for this
    // pair, so 101 is the smallest lot that is refused; BoundaryInputsPass sends 100.
    const QString maxLot = platform::format(
        QStringLiteral("%@\n%@"), platform::format(text("ERR_LOT_NUMBER_MORE_THAN_MAX_1"), QStringLiteral("100")),
        platform::format(text("ERR_LOT_NUMBER_MORE_THAN_MAX_2"), QStringLiteral("100")));
    // Slip has a fixed maximum of 999, whatever the pair, and 1000 is the first value refused. The
    // allowable spread ends at the same number but has a message of its own.
    const QString maxSlip =
        platform::format(QStringLiteral("%@\n%@"), platform::format(text("ERR_SLIP_NUMBER_MORE_THAN_MAX_1"), 999),
                         platform::format(text("ERR_SLIP_NUMBER_MORE_THAN_MAX_2"), 999));
    const QList<Case> cases = {
        {"lot 0", [](QuickOrderCore &q) { q.stepperValue().setLotValueStr(QStringLiteral("0")); },
         "error: " + text("ERR_LOT_NUMBER_IS_0")},
        {"lot not a number", [](QuickOrderCore &q) { q.stepperValue().setLotValueStr(QStringLiteral("x")); },
         "error: " + text("ERR_LOT_NUMBER_IS_0")},
        {"lot above the pair's maximum",
         [](QuickOrderCore &q) { q.stepperValue().setLotValueStr(QStringLiteral("101")); }, "error: " + maxLot},
        {"slip empty", [](QuickOrderCore &q) { q.stepperValue().setAllowSlipStr(QString()); },
         "error: " + text("ERR_SLIP_NUMBER_IS_0")},
        {"slip 1000", [](QuickOrderCore &q) { q.stepperValue().setAllowSlipStr(QStringLiteral("1000")); },
         "error: " + maxSlip},
        {"spread 1000",
         [](QuickOrderCore &q) {
             q.choices().showAllowableSpread = true;
             q.stepperValue().setAllowableSpreadStr(QStringLiteral("1000"));
         },
         "error: " + platform::format(text("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX"), 999)},
        {"spread below the shown one (3)",
         [](QuickOrderCore &q) {
             // 2 is a valid number but less than the shown spread of 3. That leads to the spread
             // warning and not to an error text, and with the alert enabled in SetUp the order
             // stops there.
             q.choices().showAllowableSpread = true;
             q.stepperValue().setAllowableSpreadStr(QStringLiteral("2"));
         },
         "spread"},
        {"limit ticked, no margin",
         [](QuickOrderCore &q) {
             q.choices().closeLimit = true;
             q.stepperValue().setCloseLimitMarginStr(QString());
         },
         "error: " + text("ORDER_CloseLimit_Error_blank")},
        {"bid/ask stop loss ticked, no margin",
         [](QuickOrderCore &q) {
             q.choices().closeStoplossTrail = true;
             // The tag decides which margin is required: with 17 it is the stop-loss margin, with
             // 0 in the next case the trail width. The other margin keeps its valid value from
             // make(), so a check that looked at the wrong field would let the click pass.
             q.choices().stopLossTrailTag = 17;
             q.stepperValue().setCloseStoplossMarginStr(QString());
         },
         "error: " + text("ORDER_CloseStoploss_Error_blank")},
        {"trail ticked, no width",
         [](QuickOrderCore &q) {
             q.choices().closeStoplossTrail = true;
             q.choices().stopLossTrailTag = 0;
             q.stepperValue().setCloseTrailMarginStr(QString());
         },
         "error: " + text("ORDER_CloseTrail_Error_blank")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuickOrderCore &q = make();
        c.edit(q);
        q.makeLeftViewFlash(false);
        // Compared without a wait, since the checks run within the click itself. The whole log is
        // compared, so a failed check may not play the animation or show a second message either.
        EXPECT_EQ(view.log, QStringList{c.shown});
        EXPECT_FALSE(q.isBusyToOrder());
        EXPECT_FALSE(view.shownRates.isEmpty()); // the frozen panes catch up
        EXPECT_TRUE(service.requests().isEmpty());
        view = {};
    }
}

// The accepted side of the limits tested above. A slip of 0 is a valid input although an empty
// slip is refused with the text for zero, and a spread equal to the shown one is not below it.
TEST_F(QuickOrderCoreTest, BoundaryInputsPass)
{
    setOperation([](OrderOperationSettings &op) { op.dealAcceptance = false; });
    QuickOrderCore &q = make();
    q.stepperValue().setLotValueStr(QStringLiteral("100")); // the pair's maximum
    q.stepperValue().setAllowSlipStr(QStringLiteral("0"));
    q.choices().showAllowableSpread = true;
    q.stepperValue().setAllowableSpreadStr(QStringLiteral("3")); // the shown spread
    q.makeLeftViewFlash(false);
    ASSERT_TRUE(testsupport::waitFor([&] { return idle() && service.requests().size() == 1; }));
    // With the warning off an allowable spread below the shown one goes to the service.
    setOperation([](OrderOperationSettings &op) { op.notDisplayAllowableSpreadAlert = true; });
    // 1 is below the shown spread of 3 and would be stopped by the warning as SetUp leaves it. The
    // same window is used again, so it must read the setting at the click, and the request count
    // goes on to 2.
    q.stepperValue().setAllowableSpreadStr(QStringLiteral("1"));
    q.makeLeftViewFlash(false);
    ASSERT_TRUE(testsupport::waitFor([&] { return idle() && service.requests().size() == 2; }));
    EXPECT_TRUE(view.ofKind("spread").isEmpty());
}

// ---------------------------------------------------------------- replies and the execution wait

TEST_F(QuickOrderCoreTest, ASecondClickWhileBusyIsIgnored)
{
    QuickOrderCore &q = make();
    // Holding the reply keeps the window busy for as long as the test needs, whatever the timing
    // of the queue.
    service.hold();
    q.makeLeftViewFlash(false);
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 1; }));
    q.makeLeftViewFlash(true);
    // The second click takes the other pane and the settle-all is called directly, past its
    // button, so both ways of sending have to check the busy state for themselves.
    q.executeAllCloseFOK(2, true);
    EXPECT_EQ(service.requests().size(), 1);
    service.release();
    // Ends the execution wait, which deal acceptance has switched on. 1001 is the id the fake
    // gives an accepted order. The record may arrive before the released reply has been handled;
    // it is then kept until the id is known.
    q.showDealtMessage({execution("1001", "110.126")});
    ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder(); }));
    // Counted again after the release: the ignored clicks were dropped and not put off until the
    // window was free.
    EXPECT_EQ(service.requests().size(), 1);
}

TEST_F(QuickOrderCoreTest, RepliesEndInAMessageOrQuietlyAndAlwaysRelease)
{
    // One reply and what the view logs for it. The log is compared from the animation on, so the
    // order matters: the message comes first, then the window comes to the front.
    struct Case
    {
        const char *name;
        int layout; // 0 standard, 1 horizontal, 2 large
        bool dealAcceptance;
        bool notDisplaySpreadAlert;
        Reply reply;
        QStringList log; // after the after-order animation
    };
    // A reply left as constructed stands for an accepted order with an id. The others are made
    // from it by changing or clearing single fields.
    const Reply ok;
    Reply refused;
    refused.result = QStringLiteral("WCDA_ORDER_0010");
    refused.message = QStringLiteral("not enough margin");
    refused.orderId.reset();
    Reply spread;
    spread.result = QStringLiteral("WCDA_ORDER_0084");
    spread.message = QStringLiteral("spread too wide");
    spread.orderId.reset();
    // No result code at all, which is how a lost reply differs from a refused one, which has a
    // code and a message.
    Reply lost;
    lost.result.reset();
    lost.orderId.reset();
    // Accepted, but without an id no pushed record could be matched to the order. The window
    // therefore shows the accepted text at once instead of waiting for an execution.
    Reply noId;
    noId.orderId.reset();
    const QString accepted = text("ORD_Confirm_message_not_normal_1") + "\n" + text("ORD_Confirm_message_not_normal_2");
    const QList<Case> cases = {
        {"accepted, deal acceptance off", 0, false, false, ok, {"front"}},
        {"accepted, deal acceptance off, horizontal", 1, false, false, ok, {}},
        {"refused", 0, true, false, refused, {"result: not enough margin", "front"}},
        {"refused, horizontal", 1, true, false, refused, {"result: not enough margin"}},
        // The large window comes to the front as the standard one does.
        {"accepted, deal acceptance off, large", 2, false, false, ok, {"front"}},
        {"refused, large", 2, true, false, refused, {"result: not enough margin", "front"}},
        // A refusal for the allowable spread shows its message, also with the warning off.
        {"spread refused", 0, true, false, spread, {"result: spread too wide", "front"}},
        {"spread refused, warning off", 0, true, true, spread, {"result: spread too wide", "front"}},
        // Whether it went through is not known (and its lists read again).
        {"no reply", 0, true, false, lost, {"result: " + text("QORDER_No_Reply"), "front"}},
        {"accepted without an id", 0, true, false, noId, {"result: " + accepted, "front"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setOperation([&](OrderOperationSettings &op) {
            op.dealAcceptance = c.dealAcceptance;
            op.notDisplayAllowableSpreadAlert = c.notDisplaySpreadAlert;
        });
        const QuickOrderPolicy &policy = c.layout == 1 ? QuickOrderPolicy::horizontal()
            : c.layout == 2                            ? QuickOrderPolicy::large()
                                                       : QuickOrderPolicy::standard();
        QuickOrderCore &q = make(policy);
        service.queueReply(c.reply);
        q.makeLeftViewFlash(false);
        ASSERT_TRUE(testsupport::waitFor([&] { return idle(); }));
        EXPECT_EQ(view.log, QStringList{"animate ask"} + c.log);
        // However the reply turned out, no execution wait may be left behind; a record pushed
        // later would otherwise be taken for this order.
        EXPECT_FALSE(q.isWaittingToShowPriceDlg());
        core.reset();
        view = {};
    }
}

TEST_F(QuickOrderCoreTest, ExecutionBeforeTheReplyAfterItOrNever)
{
    // The dealt price of 110.127 differs from the ordered 110.126, so the message can only pass if
    // its price was taken from the execution.
    const QString dealt = "result: " + platform::format(text("ORD_Confirm_message_normal"), QStringLiteral("110.127"));
    // Pushed while the request is still on its way: held, then matched.
    {
        QuickOrderCore &q = make();
        service.hold();
        q.makeLeftViewFlash(false);
        ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 1; }));
        q.showDealtMessage({execution("1001", "110.127")});
        EXPECT_TRUE(view.ofKind("result").isEmpty());
        service.release();
        ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder(); }));
        EXPECT_EQ(view.ofKind("result"), QStringList{dealt});
        core.reset();
        view = {};
    }
    // Pushed after the reply; another order's record and a pending settlement
    // leg of this one do not end the wait.
    {
        QuickOrderCore &q = make();
        q.makeLeftViewFlash(false);
        // Waiting for this state makes sure the reply has been handled and the id is known, so the
        // records below are tested against the wait and not against the path for early ones.
        ASSERT_TRUE(testsupport::waitFor([&] { return q.isWaittingToShowPriceDlg(); }));
        // Both records come in one push, and neither may end the wait: the first has another id,
        // and taking it would show 1.0 as the price. The second has the right id and no price, and
        // must not be read as an order that was not executed.
        q.showDealtMessage({execution("999", "1.0"), execution("1001", "", "10", "8")});
        EXPECT_TRUE(q.isWaittingToShowPriceDlg());
        q.showDealtMessage({execution("1001", "110.127")});
        ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder(); }));
        EXPECT_EQ(view.ofKind("result"), QStringList{dealt});
        core.reset();
        view = {};
    }
    // Not executed: the pushed record has no price.
    {
        QuickOrderCore &q = make();
        q.makeLeftViewFlash(false);
        ASSERT_TRUE(testsupport::waitFor([&] { return q.isWaittingToShowPriceDlg(); }));
        q.showDealtMessage({execution("1001", "")});
        ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder(); }));
        EXPECT_EQ(view.ofKind("result"), QStringList{"result: " + text("RESULT_ORDER_MAKET_NOT_HOLD")});
        core.reset();
        view = {};
    }
    // Never: the accepted text after the wait; a late record is not matched.
    {
        QuickOrderCore &q = make();
        q.makeLeftViewFlash(false);
        // Nothing is pushed, so this returns when the core's own execution wait has run out.
        ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder(); }));
        EXPECT_EQ(view.ofKind("result"),
                  QStringList{"result: " + text("ORD_Confirm_message_not_normal_1") + "\n"
                              + text("ORD_Confirm_message_not_normal_2")});
        q.showDealtMessage({execution("1001", "110.127")});
        EXPECT_EQ(view.ofKind("result").size(), 1);
    }
}

// ---------------------------------------------------------------- settle-all

TEST_F(QuickOrderCoreTest, SettleAllByMethodAndConfirmation)
{
    // The sides hold different quantities, 4 sold and 2 bought, so the buttons of both sides have
    // something to settle.
    OtcPositionSummaryDtos row;
    row.symbolCode = QStringLiteral("1");
    row.sellExitPossibleQty = QStringLiteral("4");
    row.buyExitPossibleQty = QStringLiteral("2");
    // Normal method: the service's all-settlement of the side.
    QuickOrderCore &q = make();
    q.setCurrentPositionSum(row);
    q.setNeedConfirmAllClose(true);
    view.confirmAnswer = false;
    q.clickSellAllCloseByCurrencyButton();
    // Can be checked at once, because the fake answers the confirmation within the click and a
    // cancelled click never reaches the queue.
    EXPECT_TRUE(service.requests().isEmpty()); // cancelled
    view.confirmAnswer = true;
    q.clickSellAllCloseByCurrencyButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 1 && idle(); }));
    EXPECT_EQ(service.requests()[0].path, u"settleAll");
    EXPECT_EQ(service.requests()[0].buySellType, u"2");
    EXPECT_EQ(service.requests()[0].screenId, u"QuickOrderWinCtrl\\callAllCloseOrderAPI:");
    // The alert has a wait of its own, since it may still be on its way when the request is done
    // and the window idle.
    ASSERT_TRUE(testsupport::waitFor([&] { return !view.ofKind("alert").isEmpty(); }));
    EXPECT_EQ(view.ofKind("alert"),
              QStringList{"alert: " + text("ACO_DLG_WD_OK_Title") + " / " + text("ACO_DLG_LBL_OK_Message")});
    q.clickAllCloseByCurrencyButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 2; }));
    // An empty side asks for both sides to be settled; the sell button above sent "2".
    EXPECT_EQ(service.requests()[1].buySellType, u"");

    // Fill-or-kill: the side, no quantity check, the price of the side.
    setQuick([](QuickOrderSetting &s) { s.allCloseOrderMethod = 1; });
    q.clickBuyAllCloseByCurrencyButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 3 && idle(); }));
    const QuickOrderService::AllSettlementFOK fok = service.requests()[2].fok;
    EXPECT_EQ(fok.buySellType, u"1");
    EXPECT_EQ(fok.checkQtyFlg, u"2");
    EXPECT_EQ(fok.allSettlementQty, u"");
    // Closing bought positions means selling, so the price is the bid of 110.123. The
    // close-and-reverse tests settle the sell side and expect the ask.
    EXPECT_EQ(fok.price, u"110.123");
    EXPECT_EQ(fok.slippagePrice, u"5");
    EXPECT_EQ(fok.clientTickId, u"77");
    EXPECT_EQ(fok.clientTickCalcDateTime, u"2026.01.05.10.00.00");

    // A refusal of either method shows the service's message.
    Reply refused;
    refused.result = QStringLiteral("WCDA_ORDER_0041");
    refused.message = QStringLiteral("no positions");
    service.queueReply(refused);
    q.clickBuyAllCloseByCurrencyButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 4 && idle(); }));
    // Exactly one result so far also means that the fill-or-kill settlement before this one, which
    // was accepted, showed no result box.
    ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder() && view.ofKind("result").size() == 1; }));
    EXPECT_EQ(view.ofKind("result"), QStringList{"result: no positions"});
}

// ---------------------------------------------------------------- close and reverse

class QuickOrderDotenTest : public QuickOrderCoreTest
{
protected:
    // Gives the window a sell side of 4 lots and no buy side, so reversing the sells has work to
    // do while reversing the buys finds nothing. Locked positions are made to differ, 4 in all
    // against 1 unlocked, to show which quantity is sent.
    QuickOrderCore &makeWithSellPositions()
    {
        QuickOrderCore &q = make();
        OtcPositionSummaryDtos row;
        row.symbolCode = QStringLiteral("1");
        row.sellExitPossibleQty = QStringLiteral("4");
        row.sellExitPossibleQtyWithoutLockPosition = QStringLiteral("1"); // three are locked
        q.setCurrentPositionSum(row);
        return q;
    }
};

// The whole path in order: fill-or-kill settlement, wait for its execution, positions read again,
// opposite order, wait for that one's execution. The settlement is matched by id 2001 and the
// order by 1001, so each push can end just its own wait.
TEST_F(QuickOrderDotenTest, SettlementExecutedInTimeSendsTheOppositeOrder)
{
    QuickOrderCore &q = makeWithSellPositions();
    q.onClickSellDotenButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return q.isWaittingDotenResult(); }));
    ASSERT_EQ(service.requests().size(), 1);
    const QuickOrderService::AllSettlementFOK fok = service.requests()[0].fok;
    EXPECT_EQ(fok.buySellType, u"2");
    // Unlike settle-all, which sends "2" and no quantity, the reversal sends "1" together with the
    // quantity it expects to settle.
    EXPECT_EQ(fok.checkQtyFlg, u"1");
    EXPECT_EQ(fok.allSettlementQty, u"4"); // locked positions too
    EXPECT_EQ(fok.price, u"110.126");      // the sell side at the ask
    EXPECT_EQ(textOrEmpty(q.watingPushDotenID()), u"2001");
    // Still busy during the wait, so no other order can be started between the settlement and the
    // opposite order.
    EXPECT_TRUE(q.isBusyToOrder());

    q.showDealtMessage({execution("2001", "110.126")});
    // The positions are read again before the opposite order goes out.
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 3; }));
    EXPECT_EQ(service.requests()[1].path, u"positions");
    EXPECT_EQ(service.requests()[1].scope.symbolCode, u"1");
    EXPECT_EQ(service.requests()[1].scope.side, u"2");
    const InputOrderDto opposite = service.requests()[2].order;
    // The settled positions were sells, so the opposite order buys, with the same 4 lots. Its sub
    // id is 2, a plain order, because no settlement box is ticked.
    EXPECT_EQ(textOrEmpty(opposite.side), u"1");
    EXPECT_EQ(textOrEmpty(opposite.orderQty), u"4");
    EXPECT_EQ(textOrEmpty(opposite.price), u"110.126");
    EXPECT_EQ(textOrEmpty(opposite.orderSubId), u"2");
    ASSERT_TRUE(testsupport::waitFor([&] { return q.isWaitingOpenOrderDoten(); }));
    q.showDealtMessage({execution("1001", "110.127")});
    ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder(); }));
    EXPECT_EQ(view.ofKind("result"),
              QStringList{"result: " + platform::format(text("QO_Doten_Dealt_Price"), QStringLiteral("110.127"))});
    // The opposite order plays no after-order animation.
    EXPECT_TRUE(view.ofKind("animate").isEmpty());
}

TEST_F(QuickOrderDotenTest, SettlementExecutionBeforeItsReplyIsMatched)
{
    // The execution is pushed while the settlement's reply is held, so the core does not yet know
    // that 2001 is its own id. It has to keep the record and match it once the reply brings the
    // id.
    QuickOrderCore &q = makeWithSellPositions();
    service.hold();
    q.onClickSellDotenButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 1; }));
    q.showDealtMessage({execution("2001", "110.126")});
    service.release();
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 3; }));
    EXPECT_EQ(service.requests()[2].path, u"normal");
}

TEST_F(QuickOrderDotenTest, TheOppositeOrderGoesOutOnlyOnceThePositionsAreGone)
{
    // The opposite order then ends with its reply, which leaves the settlement's execution as the
    // one push that matters here.
    setOperation([](OrderOperationSettings &op) { op.dealAcceptance = false; });
    struct Case
    {
        const char *name;
        bool executionComes; // the settlement's, with a price; else the wait runs out
        SettlementState state;
        bool opposite;
    };
    // The state read from the service decides, not the execution: Settled sends the order even if
    // no execution came, while StillOpen stops it even after one did. Unknown counts as not
    // settled, since ordering on top of positions still held would not be a reversal.
    const QList<Case> cases = {
        {"dealt, gone", true, SettlementState::Settled, true},
        {"dealt, still held by the service", true, SettlementState::StillOpen, false},
        {"no execution, gone", false, SettlementState::Settled, true},
        {"no execution, accepted but not dealt", false, SettlementState::StillOpen, false},
        {"no execution, unreadable", false, SettlementState::Unknown, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuickOrderCore &q = makeWithSellPositions();
        Reply fok;
        Reply positions;
        // The replies are handed out in the order of the requests, so this second one answers the
        // position read that follows the settlement.
        positions.settlement = c.state;
        service.queueReply(fok);
        service.queueReply(positions);
        q.onClickSellDotenButton();
        ASSERT_TRUE(testsupport::waitFor([&] { return q.isWaittingDotenResult(); }));
        if (c.executionComes)
            q.showDealtMessage({execution("2001", "110.126")});
        // Covers both ways on: the pushed execution ends the wait early, otherwise it has to run
        // out before the positions are read.
        ASSERT_TRUE(
            testsupport::waitFor([&] { return service.count("positions") == 1 && !q.isWaitingProcessAfterOrder(); }));
        EXPECT_EQ(service.requests()[1].scope.side, u"2");
        if (c.opposite) {
            // The order goes out after the position read has finished, so it is waited for before
            // the busy state is looked at.
            ASSERT_TRUE(testsupport::waitFor([&] { return service.count("normal") == 1; }));
        }
        ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder(); }));
        EXPECT_EQ(service.count("normal"), c.opposite ? 1 : 0);
        if (!c.opposite) {
            // Told even with deal acceptance off: nothing was reversed.
            EXPECT_EQ(view.ofKind("result"), QStringList{"result: " + text("PLS_Doten_Settlement_Not_Confirmed")});
        }
        // A settlement execution pushed after the wait is not matched.
        q.showDealtMessage({execution("2001", "110.126")});
        // Gives a wrongly matched record time to send a second order; without it the count below
        // would be taken too early to notice one.
        processMainEvents(20);
        EXPECT_EQ(service.count("normal"), c.opposite ? 1 : 0);
        core.reset();
        view = {};
        service.reset();
    }
}

// A request whose reply is lost: nothing is sent again; the window says
// that the outcome is not known in its turn (not while another box runs:
// the service client reports the failure in one of its own) and at once,
// while its queue still reads again what a deal changes.
TEST_F(QuickOrderDotenTest, ALostReplyIsReadAgainAndToldAsNotKnown)
{
    Reply lost;
    // The result and both kinds of id are cleared, so the same reply can stand for a lost single
    // order and for a lost settlement, which answers with a list of ids.
    lost.result.reset();
    lost.orderId.reset();
    lost.orderIds.reset();
    const QString unknown = text("QORDER_No_Reply");
    // Here start runs the steps up to the lost reply, replies are handed out in the order of the
    // requests, and paths lists every request expected, so one sent a second time would show as an
    // extra entry.
    struct Case
    {
        const char *name;
        std::function<void(QuickOrderCore &)> start;
        QList<Reply> replies;
        QStringList paths;
        QString shown;
    };
    // Each path ends with exactly one re-read. The plain settle-all tells the outcome in its alert
    // box, the other ways in the result box.
    const QList<Case> cases = {
        {"an order",
         [](QuickOrderCore &q) { q.makeLeftViewFlash(false); },
         {lost},
         {"normal", "reread"},
         "result: " + unknown},
        {"an order with a settlement leg",
         [](QuickOrderCore &q) {
             q.choices().closeLimit = true;
             q.makeLeftViewFlash(true);
         },
         {lost},
         {"composite", "reread"},
         "result: " + unknown},
        {"settle-all",
         [](QuickOrderCore &q) { q.clickAllCloseByCurrencyButton(); },
         {lost},
         {"settleAll", "reread"},
         "alert: " + text("ACO_DLG_WD_NG_Title") + " / " + unknown},
        {"settle-all, fill-or-kill",
         [](QuickOrderCore &q) {
             setQuick([](QuickOrderSetting &s) { s.allCloseOrderMethod = 1; });
             q.clickSellAllCloseByCurrencyButton();
         },
         {lost},
         {"settleAllFOK", "reread"},
         "result: " + unknown},
        {"close-and-reverse, its settlement",
         [](QuickOrderCore &q) { q.onClickSellDotenButton(); },
         {lost},
         {"settleAllFOK", "reread"},
         "result: " + unknown},
        {"close-and-reverse, its opposite order",
         [](QuickOrderCore &q) {
             q.onClickSellDotenButton();
             // The settlement has to succeed first: the push ends its wait, the second default
             // reply reports the positions as gone, and the third reply, the lost one, meets the
             // opposite order.
             ASSERT_TRUE(testsupport::waitFor([&] { return q.isWaittingDotenResult(); }));
             q.showDealtMessage({execution("2001", "110.126")});
         },
         {Reply(), Reply(), lost},
         {"settleAllFOK", "positions", "normal", "reread"},
         "result: " + unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuickOrderCore &q = makeWithSellPositions();
        for (const Reply &r : c.replies)
            service.queueReply(r);
        // Keeps the re-read from finishing, so the test can tell a message shown during it from
        // one shown after it.
        service.rereadGate.hold();
        // A box of another window is up, as the service client's is.
        QDialog above;
        above.setWindowModality(Qt::ApplicationModal);
        // Shown without its own event loop, so the test goes on while the modal box is up.
        above.show();
        c.start(q);
        ASSERT_TRUE(testsupport::waitFor([&] { return service.rereadGate.waiting() == 1; }));
        ASSERT_TRUE(testsupport::waitFor([&] { return boxesWaitingTheirTurn() == 1; }))
            << "the word waits its turn, not the re-read";
        EXPECT_FALSE(view.log.contains(c.shown)) << "told while another box is up";
        // Closing the box gives the waiting message its turn. The re-read is still held at this
        // point, so nothing else can have brought the message out.
        above.close();
        ASSERT_TRUE(testsupport::waitFor([&] { return view.log.contains(c.shown); }))
            << view.log.join(u'|').toStdString();
        EXPECT_EQ(service.rereadGate.waiting(), 1) << "told while the re-read waits for the service";
        service.rereadGate.release();
        ASSERT_TRUE(testsupport::waitFor([&] { return idle() && service.rereadGate.waiting() == 0; }));
        QStringList paths;
        for (const Request &r : service.requests())
            paths.append(r.path);
        EXPECT_EQ(paths, c.paths);
        core.reset();
        view = {};
        service.reset();
        // One case switches to the fill-or-kill method in settings shared by all cases; without
        // this the next one that uses a settle-all button would start with it.
        setQuick([](QuickOrderSetting &s) { s.allCloseOrderMethod = 0; });
    }
}

TEST_F(QuickOrderDotenTest, ChecksAndEmptyResults)
{
    // The 40 that make() fills in as limit margin is now below the pair's minimum of 50. The table
    // is shared, and TearDown puts it back.
    MinPipDict::setTableForTesting({{QStringLiteral("USD/JPY"), 50}});
    QuickOrderCore &q = makeWithSellPositions();
    q.choices().closeLimit = true; // 40 below the pair's minimum of 50
    q.onClickSellDotenButton();
    // The margin is checked before the settlement goes out. If it were checked with the opposite
    // order, the positions would already be closed when the error came.
    EXPECT_EQ(view.log, QStringList{"error: " + platform::format(text("QO_Please_Input_Pip_Bigger"), 50)});
    EXPECT_FALSE(q.isBusyToOrder());
    q.choices().closeLimit = false;
    // No buy positions: nothing to reverse.
    view = {};
    q.onClickBuyDotenButton();
    EXPECT_EQ(view.log, QStringList{"error: " + text("ERR_LOT_NUMBER_IS_0")});
    // Accepted without ids: no wait, the doten error.
    view = {};
    Reply noIds;
    // An empty list and not an absent one: the reply did arrive and accepts the settlement, so
    // this is told as a failed reversal and not as an unknown outcome.
    noIds.orderIds = QStringList();
    service.queueReply(noIds);
    q.onClickSellDotenButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return !q.isBusyToOrder() && !view.ofKind("result").isEmpty(); }));
    EXPECT_EQ(view.ofKind("result"), QStringList{"result: " + text("QORDER_Doten_Error")});
    EXPECT_FALSE(q.isWaittingDotenResult());
    // A cancelled confirmation sends nothing.
    view = {};
    q.setNeedConfirmDoten(true);
    view.confirmAnswer = false;
    q.onClickSellDotenButton();
    // The one request counted is the settlement accepted without ids above; neither the failed
    // checks nor the cancelled click has added another.
    EXPECT_EQ(service.count("settleAllFOK"), 1);
    EXPECT_FALSE(q.isBusyToOrder());
}

TEST_F(QuickOrderDotenTest, AClosedWindowDropsTheReplyStillToCome)
{
    QuickOrderCore &q = makeWithSellPositions();
    service.hold();
    q.makeLeftViewFlash(false);
    ASSERT_TRUE(testsupport::waitFor([&] { return service.requests().size() == 1; }));
    // The window is shut down and destroyed while its request is still held, so the reply is
    // certain to arrive after the core is gone.
    q.shutdown();
    core.reset(); // does not wait for the service
    service.release();
    // The reply reaches nothing; the queue ends by itself.
    ASSERT_TRUE(testsupport::waitFor([&] { return service.finished() == 1; }));
    // The queue may have finished on its side with something still posted to this thread. Running
    // the events now would bring such a late call out before the log is checked. The view belongs
    // to the fixture and can still be read.
    QApplication::processEvents();
    EXPECT_TRUE(view.ofKind("result").isEmpty());
}

} // namespace
