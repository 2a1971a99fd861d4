// The repeat-order window against the local trading service: the panel's
// input as the legs the service receives (every key of every leg, exact
// texts, for each layout of settlement legs and each condition, and the
// condition's type the service keeps), the checks in their order with
// their texts, the time rule on the start date after the confirmation, the
// outcomes (accepted told or not, refused, no reply: never sent again), the
// limit of 3 windows and the restore that is not held back by it, and the
// window's memory brought back at the next start.
#include <QJsonObject>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "RepeatOrderTestSupport.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/LocalizedText.h"
#include "orders/window/OrderSubmission.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "platform/Format.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/widgets/CustomOrderTypeView.h"

using namespace ordertest;

namespace {

// The order's first leg carries repeatInterval and repeatEndDate, while a settlement leg has
// pipSpread in their place, hence two lists. expectLeg compares just the keys listed here, so a
// key the service gains has to be added to the matching list before a test looks at it.
const QStringList kFirstLegKeys{
    "orderSubId",   "symbolCode",      "orderQty",        "orderType",       "side",
    "openClose",    "orderExpireType", "orderExpireDate", "orderExpireTime", "price",
    "triggerPrice", "straddle",        "adjPrice",        "repeatInterval",  "repeatEndDate"};
const QStringList kFollowOnKeys{"orderSubId",   "symbolCode",      "orderQty",        "orderType",       "side",
                                "openClose",    "orderExpireType", "orderExpireDate", "orderExpireTime", "price",
                                "triggerPrice", "straddle",        "adjPrice",        "pipSpread"};

// The named keys of the leg with their texts, the others of the list empty.
void expectLeg(const QJsonObject &leg, const QStringList &keys, const Fields &named, const char *which)
{
    // The trace adds the leg's name to a failure, since the same keys are compared for up to three
    // legs of one request.
    SCOPED_TRACE(which);
    // A key missing from the leg reads as an empty text, and so does a value that is not a JSON
    // string: a quantity sent as the number 2 would fail against "2". A key that `named` leaves
    // out is expected to be empty, which is how the settlement legs are held to carry no
    // symbolCode and no orderQty.
    for (const QString &key : keys)
        EXPECT_EQ(leg.value(key).toString(), named.value(key)) << key.toStdString();
}

// The base's SetUp turns the confirmation off and deal acceptance on, so an accepted order
// normally brings one message box. A test that needs it otherwise changes the operation settings
// itself.
class RepeatOrderWindowSimTest : public RepeatOrderSimTest<RepeatOrderWindowSimTest>
{
protected:
    double ask() const
    {
        // The rate found is dereferenced directly, so the cache must already hold a USD/JPY rate
        // when a test calls this.
        return OrderRateRules::rateValue(session.cache.getRateBySymbolCode(kUsdJpyCode, false)->askRate);
    }
    // The id of the newest order in the cache ("" without one).
    QString newestOrderId() const
    {
        // Starting from an empty text makes the first row with an id win. The ids are compared as
        // texts, character by character, which ranks them by age as long as they have the same
        // length.
        QString newest;
        for (const auto &row : session.cache.getSoftArrOrderListForCalculating())
            if (row && textOrEmpty(row->orderId) > newest)
                newest = textOrEmpty(row->orderId);
        return newest;
    }
    static QString orderAccepted()
    {
        // With deal acceptance on, an accepted order is told in exactly these two texts, joined by
        // a line break into one message.
        return text("ORD_Confirm_message_not_normal_1") + u'\n' + text("ORD_Confirm_message_not_normal_2");
    }
};

// One input, the request it makes.
struct LegCase
{
    const char *name;
    RepeatInput input;
    // Chooses the service that must receive the order: false for one normal order, true for a
    // composite order with settlement legs.
    bool composite;
    // An empty set is an expectation too: a composite case without a third leg requires every
    // follow-on key of the third leg to be empty.
    Fields first, second, third;
};

// All the cases run through one window, so fillIn has to undo what the case before left: it clicks
// a settlement box whenever its tick differs from what the new input asks for. Without that, the
// limit of one case would turn up in the next order.
TEST_F(RepeatOrderWindowSimTest, TheInputGoesOutAsTheLegsOfEachLayout)
{
    // The defaults are a valid order: 2 lots bought at market at 09:05, from a coming Wednesday to
    // the Wednesday after, with no settlement leg. Each variant below changes only what its case
    // is about.
    const RepeatInput base;
    // The hour and minute are typed as "09" and "05" but expected as "9.5", so the leg carries
    // them without their leading zeros.
    const Fields first = repeatFirstLeg("1", *base.start, *base.end);
    // Works on a copy, so `first` stays as it was for the next case. Inserting an existing key
    // replaces its text: orderSubId "1" becomes "4", and the other fields are kept.
    const auto with = [](Fields f, const Fields &changes) {
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            f.insert(it.key(), it.value());
        return f;
    };
    RepeatInput limit = base;
    limit.limit = QStringLiteral("30");
    // Selling with cross orders off changes three fields of the first leg: side and straddle
    // become "2" and openClose becomes "3". The settlement leg then buys back, with side "1".
    RepeatInput soldStop = base;
    soldStop.side = 2;
    soldStop.cross = 2;
    soldStop.stop = QStringLiteral("25");
    RepeatInput limitAndTrail = base;
    limitAndTrail.limit = QStringLiteral("30");
    // For a trail the text is a width, not pips. It is expected in adjPrice of the third leg, with
    // pipSpread and orderExpireType empty there.
    limitAndTrail.stopKind = SettlementLegsBox::kTrail;
    limitAndTrail.stop = QStringLiteral("0.500");
    RepeatInput bidAsk = base;
    bidAsk.stopKind = SettlementLegsBox::kBidAskStopLoss;
    bidAsk.stop = QStringLiteral("40");
    // Shared by the cases that buy: the settlement leg sells (side "2") and closes (openClose
    // "2"). The sold case spells out its own fields because its side is the reverse.
    const Fields settlement{{"side", "2"}, {"openClose", "2"}};
    // The sub ids tell the layout: "1" for an order alone, "4" and "10" with one settlement leg,
    // "13", "14" and "15" with two. With one leg, limit or stop, it goes in the second place; with
    // both, the limit is second and the stop third.
    const QList<LegCase> cases = {
        {"alone: one normal order", base, false, with(first, {{"orderSubId", "1"}}), {}, {}},
        {"a limit",
         limit,
         true,
         with(first, {{"orderSubId", "4"}}),
         with(settlement, {{"orderSubId", "10"}, {"orderType", "2"}, {"orderExpireType", "3"}, {"pipSpread", "30"}}),
         {}},
        {"sold, no cross order, a stop-loss",
         soldStop,
         true,
         with(first, {{"orderSubId", "4"}, {"side", "2"}, {"openClose", "3"}, {"straddle", "2"}}),
         {{"orderSubId", "10"},
          {"orderType", "3"},
          {"side", "1"},
          {"openClose", "2"},
          {"orderExpireType", "3"},
          {"pipSpread", "25"}},
         {}},
        {"a stop-loss on the other side's price",
         bidAsk,
         true,
         with(first, {{"orderSubId", "4"}}),
         with(settlement, {{"orderSubId", "10"}, {"orderType", "17"}, {"orderExpireType", "3"}, {"pipSpread", "40"}}),
         {}},
        {"a limit and a trail", limitAndTrail, true, with(first, {{"orderSubId", "13"}}),
         with(settlement, {{"orderSubId", "14"}, {"orderType", "2"}, {"orderExpireType", "3"}, {"pipSpread", "30"}}),
         with(settlement, {{"orderSubId", "15"}, {"orderType", "9"}, {"adjPrice", "0.500"}})},
    };
    QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
    ASSERT_TRUE(w);
    for (const LegCase &c : cases) {
        SCOPED_TRACE(c.name);
        fillIn(w->repeatDesignatedSpecifyViewCtrl(), c.input);
        // The session's counts run on through all the cases, so each case compares with the counts
        // taken just before its click.
        const int normal = session.countOf(kNormalOrder);
        const int composite = session.countOf(kCompositeOrder);
        orderRepeat(w);
        // This has to be fatal: without a new request, last() below would read an earlier case's
        // body or an empty list. The box messages are printed because a refused input shows its
        // reason there.
        ASSERT_EQ(session.countOf(kNormalOrder), normal + (c.composite ? 0 : 1))
            << boxes.messages().join(u'|').toStdString();
        // Both counts are compared exactly, so a composite case also proves that no normal order
        // went out beside it, and the other way round.
        ASSERT_EQ(session.countOf(kCompositeOrder), composite + (c.composite ? 1 : 0));
        const QJsonObject body = session.requestsTo(c.composite ? kCompositeOrder : kNormalOrder).last();
        if (!c.composite) {
            expectLeg(body.value(QStringLiteral("inputOrderDto")).toObject(), kFirstLegKeys, c.first, "first");
            continue;
        }
        expectLeg(body.value(QStringLiteral("inputOrderDtoOfFirst")).toObject(), kFirstLegKeys, c.first, "first");
        expectLeg(body.value(QStringLiteral("inputOrderDtoOfSecond")).toObject(), kFollowOnKeys, c.second, "second");
        // If the body has no third leg, toObject() gives an empty object, and that matches the
        // empty expectation of a case with one settlement leg.
        expectLeg(body.value(QStringLiteral("inputOrderDtoOfThird")).toObject(), kFollowOnKeys, c.third, "third");
        // The window stays, with the input as it was, for the next order.
        EXPECT_TRUE(w->isVisible());
    }
}

// One condition, its first leg and the row the service keeps of it.
struct ConditionCase
{
    const char *name;
    int condition;
    // The cases buy, so the limit lies 1 below the ask and the stop 1 above it: with an ask of
    // 150.25 that is 149.25 and 151.25.
    double offset; // the rate typed, from the ask (limit, stop)
    bool withLimit;
    // Null at market: no rate is typed, and both price and triggerPrice must then be empty in the
    // leg.
    const char *rateKey; // the first leg's key that carries the rate
    const char *keptType;
};

// Each case is followed in two steps: the request as it was sent, then the row read back after a
// reload. The first leg goes out with orderType "10" whatever the condition, and the kept row
// shows "10", "11" or "12".
TEST_F(RepeatOrderWindowSimTest, EachConditionGoesOutAsTypeTenWithItsRateAndIsKeptAsItsType)
{
    const QList<ConditionCase> cases = {
        {"at market", 10, 0, false, nullptr, "10"},
        {"a limit below the market", 11, -1, false, "price", "11"},
        {"a stop above the market, with a settlement limit", 12, 1, true, "triggerPrice", "12"},
    };
    QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
    ASSERT_TRUE(w);
    for (const ConditionCase &c : cases) {
        SCOPED_TRACE(c.name);
        RepeatInput in;
        in.condition = c.condition;
        // The ask is read anew for each case. The text is kept because the same one is typed,
        // expected in the request and expected in the kept row.
        const QString rate = price(ask() + c.offset);
        if (c.rateKey)
            in.rate = rate;
        if (c.withLimit)
            in.limit = QStringLiteral("30");
        fillIn(w->repeatDesignatedSpecifyViewCtrl(), in);
        // Taken before the click, so that the order read back later can be told from the orders
        // already in the cache.
        const QString before = newestOrderId();
        orderRepeat(w);
        // The size is tested first, so the first box is not touched when there is none. The boxes
        // are cleared afterwards, which lets the next case count from zero again.
        ASSERT_TRUE(boxes.boxes().size() == 1 && boxes.boxes()[0].message == orderAccepted())
            << boxes.messages().join(u'|').toStdString();
        boxes.clear();
        // The first leg sits under a different key in each service's body, and the settlement
        // limit of the stop case turns the order into a composite one.
        const QJsonObject first = c.withLimit
            ? session.requestsTo(kCompositeOrder).last().value(QStringLiteral("inputOrderDtoOfFirst")).toObject()
            : session.requestsTo(kNormalOrder).last().value(QStringLiteral("inputOrderDto")).toObject();
        Fields named = repeatFirstLeg(c.withLimit ? "4" : "1", *in.start, *in.end);
        if (c.rateKey)
            named.insert(QLatin1String(c.rateKey), rate);
        expectLeg(first, kFirstLegKeys, named, "first");
        // The service keeps it as the condition's type, with its rate.
        ASSERT_TRUE(reload());
        const QString id = newestOrderId();
        // Without a new id, the checks below would look at the row of an earlier order and could
        // pass by chance.
        ASSERT_NE(id, before);
        const std::shared_ptr<const OrderSearchDtos> row = rowOf(id, c.withLimit ? "4" : "1");
        ASSERT_TRUE(row);
        EXPECT_EQ(textOrEmpty(row->orderType), QLatin1String(c.keptType));
        // A stop's rate is sent in triggerPrice with price empty, yet the kept row shows it both
        // as orderPrice and as triggerPrice. A limit's rate is kept in orderPrice alone.
        EXPECT_EQ(textOrEmpty(row->orderPrice), c.rateKey ? rate : QString());
        EXPECT_EQ(textOrEmpty(row->triggerPrice), c.condition == 12 ? rate : QString());
        EXPECT_EQ(textOrEmpty(row->repeatInterval), u"1");
    }
}

// One broken input, the message it gets.
struct CheckCase
{
    const char *name;
    // Applied to a fresh default RepeatInput, which is valid, so the message comes from what this
    // function changes.
    std::function<void(RepeatInput &)> breakIt;
    QString message;
};

TEST_F(RepeatOrderWindowSimTest, TheChecksRefuseInTheirOrderWithTheirTexts)
{
    const auto pair = marketConditionLookup()->searchMarketConditionFromText(QStringLiteral("USD/JPY"));
    ASSERT_TRUE(pair && pair->orderMaxLot);
    // The limit comes from the pair's market condition, not from a number in the test, so the case
    // of one lot more (101 for a maximum of 100) stays just past the boundary.
    const QString max = *pair->orderMaxLot;
    const QString tooMany = platform::format(text("ERR_LOT_NUMBER_MORE_THAN_MAX_1"), max) + u'\n'
        + platform::format(text("ERR_LOT_NUMBER_MORE_THAN_MAX_2"), max);
    const QString blank = text("ERR_BLANK_DATE_TIME_INPUT");
    // Where a case breaks two things, the expected message shows which check comes first. An hour
    // of two blanks counts as no hour, and a start equal to the end is refused like a later one,
    // so the end has to lie after the start.
    const QList<CheckCase> cases = {
        {"a size of 0", [](RepeatInput &in) { in.lot = QStringLiteral("0"); }, text("ERR_LOT_NUMBER_IS_0")},
        {"one lot above the maximum", [max](RepeatInput &in) { in.lot = QString::number(max.toLongLong() + 1); },
         tooMany},
        {"a limit without a rate",
         [](RepeatInput &in) {
             in.condition = 11;
             // An empty text is not the same as no value: fillIn clears the rate field for it,
             // while an unset rate would leave the field as the page shows it.
             in.rate = QString();
         },
         text("ERR_RATE_INPUT")},
        {"a stop at 0 (and no start date)",
         [](RepeatInput &in) {
             // Both the rate and the start date are wrong here, and the rate's message is
             // expected, so the rate is checked before the dates.
             in.condition = 12;
             in.rate = QStringLiteral("0");
             in.start.reset();
         },
         text("ERR_RATE_INPUT")},
        {"no start date (and no end date)",
         [](RepeatInput &in) {
             in.start.reset();
             in.end.reset();
         },
         blank},
        {"no end date", [](RepeatInput &in) { in.end.reset(); }, blank},
        {"an hour of blanks", [](RepeatInput &in) { in.hour = QStringLiteral("  "); }, blank},
        {"no minute", [](RepeatInput &in) { in.minute = QString(); }, blank},
        {"the start on the end date", [](RepeatInput &in) { in.end = in.start; },
         text("ERR_STARTDATE_GREATER_THAN_ENDDATE")},
        {"the start after the end", [](RepeatInput &in) { in.end = in.start->addDays(-1); },
         text("ERR_STARTDATE_GREATER_THAN_ENDDATE")},
        {"a limit without pips", [](RepeatInput &in) { in.limit = QString(); }, text("ORDER_CloseLimit_Error_blank")},
        {"a stop-loss without pips", [](RepeatInput &in) { in.stop = QString(); },
         text("ORDER_CloseStoploss_Error_blank")},
        {"a trail without its width",
         [](RepeatInput &in) {
             // The leg counts as wanted because `stop` holds a value, if an empty one: fillIn
             // ticks the box and leaves the width blank. An unset `stop` would untick the box, and
             // there would be nothing to refuse.
             in.stopKind = SettlementLegsBox::kTrail;
             in.stop = QString();
         },
         text("ORDER_CloseTrail_Error_blank")},
    };
    QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
    ASSERT_TRUE(w);
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.name);
        RepeatInput in;
        c.breakIt(in);
        fillIn(w->repeatDesignatedSpecifyViewCtrl(), in);
        // Cleared after the filling in, so only what the click on Order brings up is counted.
        boxes.clear();
        orderRepeat(w);
        // Exactly one box: the first check that fails ends the attempt, even for an input with two
        // faults.
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_error_title"));
        EXPECT_EQ(boxes.boxes()[0].message, c.message);
        // A refusal must release the window, or the user could not correct the input and order
        // again.
        EXPECT_FALSE(w->isBusyToOrder());
    }
    // Looked at once after all the cases, over both order services, so one request let through by
    // any case fails the test.
    EXPECT_EQ(ordersSent(), 0);
}

// The rule looks at the start date's weekday, after the confirmation, and
// refuses with its text; Monday from 07:31 is allowed.
TEST_F(RepeatOrderWindowSimTest, TheTimeRuleOnTheStartDateComesAfterTheConfirmation)
{
    // Set before the window is opened; the tick of its confirmation box is then checked, because
    // the rest of the test relies on the confirmation coming up.
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->controls().confirmScreen->isChecked());
    struct Moment
    {
        int weekday;
        const char *hour, *minute;
        // The key of the refusal's text, or null when the order must go out.
        const char *refusal; // nothing: allowed
    };
    // The two Monday moments enclose the boundary: 7:30 is still refused and 7:31 goes through.
    const QList<Moment> moments = {{Qt::Sunday, "12", "0", "ORD_Confirm_message_normal_time_sunday"},
                                   {Qt::Monday, "7", "30", "ORD_Confirm_message_normal_time_monday"},
                                   {Qt::Monday, "7", "31", nullptr},
                                   {Qt::Saturday, "4", "0", "ORD_Confirm_message_normal_time_saturday"}};
    for (const Moment &m : moments) {
        SCOPED_TRACE(QStringLiteral("%1 %2:%3").arg(m.weekday).arg(m.hour, m.minute).toStdString());
        RepeatInput in;
        in.start = nextWeekday(m.weekday);
        // The end is moved along with the start, so the check on the two dates passes and the time
        // rule is what decides.
        in.end = in.start->addDays(10);
        in.hour = QString::fromLatin1(m.hour);
        in.minute = QString::fromLatin1(m.minute);
        fillIn(w->repeatDesignatedSpecifyViewCtrl(), in);
        boxes.clear();
        const int before = ordersSent();
        // Created before the click, so the answer is in place when the confirmation appears.
        ConfirmAnswer answer(ConfirmAnswer::Order);
        orderRepeat(w);
        // One confirmation seen together with a box shows that the refusal comes after the
        // confirmation. The allowed moment brings a box as well, the acceptance message, since
        // deal acceptance is still on.
        ASSERT_TRUE(testsupport::waitFor([&] { return answer.seen() == 1 && !boxes.boxes().isEmpty(); }));
        if (m.refusal) {
            EXPECT_EQ(boxes.boxes().last().message, text(m.refusal));
            // This refusal carries the title of a successful order, unlike the input checks, which
            // use the error title.
            EXPECT_EQ(boxes.boxes().last().title, text("ORD_result_order_success_title"));
            EXPECT_EQ(ordersSent(), before);
        } else {
            EXPECT_EQ(ordersSent(), before + 1);
        }
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(RepeatOrderWindowSimTest, OutcomesLeaveTheWindowOpenAndALostReplyIsNeverSentAgain)
{
    QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
    ASSERT_TRUE(w);
    fillIn(w->repeatDesignatedSpecifyViewCtrl(), RepeatInput());
    // Accepted, deal acceptance on: told on two lines, no execution awaited.
    orderRepeat(w);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].message,
              text("ORD_Confirm_message_not_normal_1") + u'\n' + text("ORD_Confirm_message_not_normal_2"));
    EXPECT_FALSE(w->submission().executionWait().isWaittingToShowPriceDlg());
    EXPECT_TRUE(w->isVisible());
    // Accepted, deal acceptance off: nothing to tell.
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    // The setting was changed while the window was open, and the next order must already follow
    // it. The earlier message is cleared so that an empty list means nothing was told.
    boxes.clear();
    orderRepeat(w);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(w->isVisible());
    // Refused: the service's text as it came.
    session.fault(kNormalOrder, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0010"), 1,
                  QStringLiteral("margin short"));
    orderRepeat(w);
    // The accepted order before this one left no box, so the single box is the refusal's.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].message, QStringLiteral("margin short"));
    EXPECT_TRUE(w->isVisible());
    // No reply: sent once, the orders read again, the window free again.
    boxes.clear();
    // Both counts are taken right before the lost reply; exactly one more request and one more
    // reload then prove that the order was not repeated and that the orders were read again once.
    const int sent = session.countOf(kNormalOrder);
    const int reloads = session.services.reloads.load();
    session.fault(kNormalOrder, QStringLiteral("lost"));
    orderRepeat(w);
    EXPECT_EQ(session.countOf(kNormalOrder), sent + 1);
    EXPECT_EQ(session.services.reloads.load(), reloads + 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_TRUE(w->isVisible());
    // Had the window stayed busy after a lost reply, it could take no further order.
    EXPECT_FALSE(w->isBusyToOrder());
}

TEST_F(RepeatOrderWindowSimTest, AtMostThreeAreOpenedButEverySavedOneComesBack)
{
    QList<QPointer<RepeatDesignatedOrderWinCtrl>> open;
    for (int i = 0; i < 3; ++i)
        open.append(openRepeat());
    ASSERT_EQ(RepeatDesignatedOrderWinCtrl::getNumberOfOpenWindows(), 3);
    // At the limit the call returns null and shows the warning, and no fourth window is made.
    EXPECT_EQ(RepeatDesignatedOrderWinCtrl::showOpenOrder(marketParam("USD/JPY", 2, "-1"), &mainWindow), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].message, text("ORDER_MAXIMUM_NUMBER_WARNING_MESSAGE"));
    // A change window of a repeat order is no repeat-order window.
    EXPECT_EQ(ChangeRepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController().size(), 0);
    // Called for its effect on the window's memory, before the setting is read from it and while
    // the window still exists.
    open.first()->memory().getOrderParamSetting();
    const std::shared_ptr<OrderParamSetting> saved = open.first()->memory().orderParameSetting();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dialogType, OrderDialogKind::RepeatOrder);
    for (const auto &w : open)
        w->close();
    // The count is waited for, as a closed window need not leave the list at once. The restore
    // below has to start from none, or its total of 4 would not hold.
    ASSERT_TRUE(testsupport::waitFor([] { return RepeatDesignatedOrderWinCtrl::getNumberOfOpenWindows() == 0; }));

    // Four saved windows come back at start, the limit notwithstanding.
    for (int i = 0; i < 4; ++i) {
        // Each window gets its own copy of the setting, so the four do not share and change one
        // object.
        RepeatDesignatedOrderWinCtrl *restored = RepeatDesignatedOrderWinCtrl::showOpenOrderWithSetting(
            std::make_shared<OrderParamSetting>(*saved), nullptr);
        ASSERT_NE(restored, nullptr) << i;
        restored->showWindow(&mainWindow);
    }
    EXPECT_EQ(RepeatDesignatedOrderWinCtrl::getNumberOfOpenWindows(), 4);
    // The user opens none until fewer than 3 are left.
    boxes.clear();
    // Restored windows count towards the limit: with 4 open the user is refused, with 3 still
    // refused, and with 2 a new one opens.
    EXPECT_EQ(RepeatDesignatedOrderWinCtrl::showOpenOrder(marketParam("USD/JPY", 2, "-1"), &mainWindow), nullptr);
    RepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController().first()->close();
    ASSERT_TRUE(testsupport::waitFor([] { return RepeatDesignatedOrderWinCtrl::getNumberOfOpenWindows() == 3; }));
    EXPECT_EQ(RepeatDesignatedOrderWinCtrl::showOpenOrder(marketParam("USD/JPY", 2, "-1"), &mainWindow), nullptr);
    // One warning for each of the two refused attempts since the boxes were cleared.
    EXPECT_EQ(boxes.boxes().size(), 2);
    RepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController().first()->close();
    ASSERT_TRUE(testsupport::waitFor([] { return RepeatDesignatedOrderWinCtrl::getNumberOfOpenWindows() == 2; }));
    EXPECT_NE(openRepeat(), nullptr);
}

TEST_F(RepeatOrderWindowSimTest, TheWindowsMemoryBringsItsInputBack)
{
    QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
    ASSERT_TRUE(w);
    // A plain pointer into the window, valid while that window lives; it is set anew from the
    // restored window further down.
    RepeatDesignatedSpecifyViewCtrl *panel = w->repeatDesignatedSpecifyViewCtrl();
    QComboBox *popup = panel->currencyPairAndLotNumberViewCtrl()->popupCurrencyPair();
    // RepeatInput has no pair, so it is chosen by hand: the index is set, then the selection
    // handler is called for it.
    popup->setCurrentIndex(popup->findText(QStringLiteral("EUR/JPY")));
    panel->currencyPairAndLotNumberViewCtrl()->doSelectionPopupCurrencyPair(popup, true);
    RepeatInput in;
    in.side = 2;
    in.cross = 2;
    in.lot = QStringLiteral("3");
    in.hour = QStringLiteral("10");
    in.minute = QStringLiteral("20");
    in.limit = QStringLiteral("30");
    in.stopKind = SettlementLegsBox::kTrail;
    in.stop = QStringLiteral("0.400");
    in.condition = TimeSpecifyOrderTypeViewCtrl::kConditionStop;
    in.rate = QStringLiteral("150.250");
    fillIn(panel, in);
    // This box is not part of RepeatInput either, so it is ticked separately from fillIn.
    panel->settlementBox()->cbCloseDlg()->click();
    boxes.clear();
    w->memory().getOrderParamSetting();
    const std::shared_ptr<OrderParamSetting> saved = w->memory().orderParameSetting();
    ASSERT_TRUE(saved);
    w->close();
    // Waits until the window is destroyed, not just hidden, so what comes back can only stem from
    // the saved setting, which the shared pointer keeps alive.
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));

    QPointer<RepeatDesignatedOrderWinCtrl> back =
        RepeatDesignatedOrderWinCtrl::showOpenOrderWithSetting(saved, nullptr);
    ASSERT_TRUE(back);
    back->showWindow(&mainWindow);
    panel = back->repeatDesignatedSpecifyViewCtrl();
    ASSERT_TRUE(panel);
    const CurrencyPairAndLotNumberViewCtrl *pair = panel->currencyPairAndLotNumberViewCtrl();
    EXPECT_EQ(pair->popupCurrencyPair()->currentText(), QStringLiteral("EUR/JPY"));
    EXPECT_EQ(pair->radioSellBuy()->selectedTag(), 2);
    EXPECT_EQ(pair->radioCrossOrder()->selectedTag(), 2);
    EXPECT_EQ(pair->tfLotNumber()->text(), QStringLiteral("3"));
    // Only the days are compared, as the hour and minute have fields of their own.
    EXPECT_EQ(panel->startDatePicker()->dateValue()->date(), in.start->date());
    EXPECT_EQ(panel->endDatePicker()->dateValue()->date(), in.end->date());
    EXPECT_EQ(panel->tfHour()->text(), QStringLiteral("10"));
    EXPECT_EQ(panel->tfMinute()->text(), QStringLiteral("20"));
    EXPECT_EQ(panel->radioExecutionCondition()->selectedTag(), TimeSpecifyOrderTypeViewCtrl::kConditionStop);
    // Fatal because the rows are read through this view below; the stop condition needs it for the
    // rate.
    ASSERT_TRUE(panel->orderRateViewCtrl());
    EXPECT_TRUE(panel->orderRateContainerView()->isVisibleTo(back));
    EXPECT_EQ(panel->orderRateViewCtrl()->rows().tfRate->text(), QStringLiteral("150.250"));
    SettlementLegsBox *box = panel->settlementBox();
    EXPECT_TRUE(box->cbCloseDlg()->isChecked());
    EXPECT_TRUE(box->cbCloseLimit()->isChecked());
    EXPECT_EQ(box->tfLimit()->text(), QStringLiteral("30"));
    EXPECT_TRUE(box->cbCloseStoplossTrail()->isChecked());
    EXPECT_EQ(box->stopKind(), SettlementLegsBox::kTrail);
    EXPECT_EQ(box->tfTrail()->text(), QStringLiteral("0.400"));
    // The window keeps its one tab, and stays open after an order.
    EXPECT_TRUE(back->controls().orderTypeContainerView->timeOrderTypeView()->isVisible());
    EXPECT_FALSE(back->controls().orderTypeContainerView->normalOrderTypeView()->isVisible());
    EXPECT_FALSE(back->controls().remainOrder->isVisible());
    // The saved setting has this flag on although the window does not show the matching control.
    EXPECT_TRUE(saved->checkRemainDialog);
    // The boxes were cleared before the window was saved, so this covers the closing and the
    // restoring: neither may tell the user anything.
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
}

} // namespace
