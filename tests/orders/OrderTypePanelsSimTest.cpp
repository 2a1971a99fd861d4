// The order-type pages in the order window against the local trading
// service: per page a table of inputs and the request the service records
// (every key of every leg, exact texts), and what the service then does with
// the legs (OCO: one fills, the other is cancelled; IFD and IFO: the
// follow-on legs wait; the streaming click; the time-specified order at its
// moment).
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "OrderSimSession.h"
#include "OrderWindowTestSupport.h"
#include "core/LocalizedText.h"
#include "ui/kit/ExecutionWait.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/pages/IfDoneOrderTypeViewCtrl.h"
#include "orders/pages/IfOcoOrderTypeViewCtrl.h"
#include "orders/pages/OcoOrderTypeViewCtrl.h"
#include "orders/inputs/OrderNumberField.h"
#include "orders/window/OrderPageHost.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderSubmission.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/pages/SettlementLegsBox.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "orders/pages/TimedOrderTypeViewCtrl.h"
#include "push/records/PushOrderDetail.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "support/Wait.h"

using namespace ordertest;

namespace {

// Names under which the session files recorded requests. A single leg is looked up under the first
// and its count, a pair or triple under the second, so a test that counts one kind is not
// disturbed by orders of the other.
const QString kNormal = QStringLiteral("normalOrderService/executeNormalOrder");
const QString kComposite = QStringLiteral("compositOrderService/executeCompositOrder");
const QString kUsdJpy = QStringLiteral("USD/JPY");

using Fields = QMap<QString, QString>;

// The keys of a first leg (21, and closeSeq and closeOption when straddle is
// "2") and of a follow-on leg (14).
const QStringList kFirstLegKeys{"orderSubId",      "symbolCode",      "orderQty",
                                "orderType",       "slippagePrice",   "side",
                                "openClose",       "orderExpireType", "orderExpireDate",
                                "orderExpireTime", "price",           "triggerPrice",
                                "adjPrice",        "activatePrice",   "straddle",
                                "acceptSpread",    "repeatInterval",  "repeatEndDate",
                                "clientTickPrice", "clientTickId",    "clientTickCalcDateTime"};
// Next to the first leg's list this one has pipSpread and lacks the slip, the spread, the repeat
// and the tick keys. An order without a third leg is still expected to send all 14 keys for it,
// with empty texts.
const QStringList kFollowOnKeys{"orderSubId",   "symbolCode",      "orderQty",        "orderType",       "side",
                                "openClose",    "orderExpireType", "orderExpireDate", "orderExpireTime", "price",
                                "triggerPrice", "straddle",        "adjPrice",        "pipSpread"};

// Every key of the leg: the named ones with their texts, the others empty.
void expectLeg(const QJsonObject &leg, const QStringList &keys, const Fields &named, const char *which)
{
    SCOPED_TRACE(which);
    QStringList expected = keys;
    // Without cross orders the first leg grows from 21 keys to 23. The switch is the expected
    // straddle text, not the received one, so a leg that changes its straddle by mistake fails on
    // the key list as well as on the value.
    if (named.value("straddle") == u"2")
        expected << "closeSeq"
                 << "closeOption";
    QStringList actual = leg.keys();
    // Sorting both lists makes the comparison one of sets: the order in the tables does not
    // matter, but a missing key and a surplus key both fail.
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
    // The loop runs over the key list, not over the named fields. A name in a table that is in
    // neither list is never compared, so a new field has to be added to the key list too.
    for (const QString &key : std::as_const(expected)) {
        if (key == u"closeSeq" || key == u"closeOption" || key.startsWith(u"clientTick"))
            continue; // the settings' and the rate's, below where they matter
        // A key that no table names is expected to be empty: value() gives a null QString for it,
        // which equals an empty text. A JSON number would read as empty here, since toString()
        // converts strings only, so the service's record must hold texts.
        EXPECT_EQ(leg.value(key).toString(), named.value(key)) << key.toStdString();
    }
}

void type(QLineEdit *field, const QString &text)
{
    // setText() alone does not emit textEdited, which Qt keeps for input by the user. The signal
    // is sent by hand so that whatever listens for typing runs as it would for a key press.
    field->setText(text);
    Q_EMIT field->textEdited(text);
}

void choose(RadioMatrix *radio, int tag)
{
    // ASSERT leaves this helper only. The calling test goes on after a missing tag, though it is
    // already marked as failed.
    ASSERT_TRUE(radio->cellWithTag(tag));
    radio->clickCell(radio->cellWithTag(tag));
}

QString rateText(double value)
{
    // Three fixed decimals, as the requests carry the rate: 150.5 becomes "150.500". Typed rates
    // and expected rates both go through here, so they can be compared as texts.
    return QString::number(value, 'f', 3);
}

QDate nextWeekday(int weekday)
{
    // Starting two days ahead keeps the result clear of today and tomorrow; it lies 2 to 8 days
    // ahead. On a Sunday, asking for Tuesday gives the day after tomorrow. On a Monday the search
    // starts at Wednesday and ends on the Tuesday of the next week. The weekday must be 1 to 7, or
    // the loop has no end.
    QDate day = QDate::currentDate().addDays(2);
    while (day.dayOfWeek() != weekday)
        day = day.addDays(1);
    return day;
}

// Each test opens a window with open(), fills the page, sends with order(), and then reads the
// result from two places: the request the session recorded (compositeLeg, normalLeg) and the data
// cache that the pushes keep up to date (openLegsOf, lastOrderId).
class OrderTypePanelsSimTest : public OrderSimTest<OrderTypePanelsSimTest>
{
public:
    void SetUp() override
    {
        OrderSimTest::SetUp();
        // A fatal failure in the base's SetUp returns from that function only, so it is asked for
        // here before the settings below are touched.
        if (HasFatalFailure())
            return;
        // order() clicks once and has no step that answers a question, so these settings have to
        // let an order go out on the click alone. The spread alert starts switched on; the refusal
        // test turns it off halfway.
        OrderSimSession::setOperation([](OrderOperationSettings &o) {
            o.dealAcceptance = false;
            o.orderDlg = true;
            o.orderDlgStreaming = true;
            o.confirmScreen = false;
            o.bidAskStopLoss = true;
            o.allowableSpread = true;
            o.notDisplayAllowableSpreadAlert = false;
        });
        // The expected legs are written for these values: openClose "1" and straddle "1" for a new
        // order, orderExpireType "3" where no time is given. Another value here means going
        // through the tables of all tests below.
        OrderSimSession::setInitial([](OrderInitialSettings &i) {
            i.crossOrder = 1;
            i.ifDoneOCOCrossOrder = 1;
            i.expiration = 3;
        });
        auto settings = OrderSettings::getOrderSettings();
        // Code "1" is USD/JPY, the pair that open() uses. The slip of 5 and the allowable spread
        // of 10 come back as slippagePrice and acceptSpread in the streaming test, where nobody
        // types them.
        auto row = settings->getSettingsWithCurrencyCode(QStringLiteral("1"));
        row->allowedSlip.setValue(QStringLiteral("5"));
        row->allowableSpread.setValue(QStringLiteral("10"));
        row->trailMargin.setValue(QStringLiteral("0.500"));
        // Defaults of the settlement legs in pips. The streaming and time-specified tests tick the
        // legs without typing a distance and expect 30 for the limit; the streaming test also
        // expects 20 for the stop.
        auto pips = settings->getPipSettingsWithCurrencyCode(QStringLiteral("1"));
        pips->closePipLimit.setValue(QStringLiteral("30"));
        pips->closePipStoploss.setValue(QStringLiteral("20"));
        pips->closePipTrail.setValue(QStringLiteral("0.400"));
    }
    void TearDown() override
    {
        // The windows go first, while the session set up by the base still stands behind them.
        closeAllOrderWindows();
        OrderSimTest::TearDown();
    }

    double bid() const
    {
        // Read from the cache on each call, not remembered. Where a table works out its expected
        // texts after the order, they match the typed ones as long as the cached rate has not
        // moved in between; a test that needs one fixed value stores it first. A rate for code "1"
        // must already be in the cache.
        return textOrEmpty(session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->bidRate).toDouble();
    }
    double ask() const
    {
        return textOrEmpty(session.cache.getRateBySymbolCode(QStringLiteral("1"), false)->askRate).toDouble();
    }

    // A window on the page of the type for USD/JPY, 3 lots, the side.
    template <class Page>
    Page *open(int type, int side = 1, int condition = 2)
    {
        // The side and the lots go in through the market parameters, the page through orderType.
        // With type 0 the condition decides, as the first test shows.
        auto param = marketParam(kUsdJpy, side, QStringLiteral("3"));
        param->orderType = type;
        param->orderCondition = condition;
        window = OrderWinCtrl::showOpenOrder(param, nullptr);
        // EXPECT is used because ASSERT needs a function that returns void. The failure is
        // reported here and null is returned, so each caller checks the page with an ASSERT of its
        // own.
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        // The cast is itself a check: a window that opens on another page gives null. A caller
        // that passes the base class accepts any page and has to look at orderType() itself.
        auto *page = dynamic_cast<Page *>(window->currentOrderTypeViewCtrl());
        EXPECT_TRUE(page);
        return page;
    }
    void order()
    {
        window->controls().btnOrder->click();
        // The reply arrives after click() has returned, so the event loop must run until the
        // window is no longer busy. This tells that the order is over, not that it was accepted,
        // and the pushes to the cache may still be on their way; tests wait for those separately.
        ASSERT_TRUE(testsupport::waitFor([&] { return !window->isBusyToOrder(); }));
    }
    // The legs of the last composite request, and the single leg of the last normal one.
    QJsonObject compositeLeg(const char *key) const
    {
        // With no request recorded the index is -1, for which value() returns an empty object. The
        // leg then fails on its key list instead of stopping the run.
        return session.requestsTo(kComposite)
            .value(session.countOf(kComposite) - 1)
            .value(QLatin1String(key))
            .toObject();
    }
    QJsonObject normalLeg() const
    {
        return session.requestsTo(kNormal).value(session.countOf(kNormal) - 1).value("inputOrderDto").toObject();
    }
    // The open orders the lists see (the data cache, kept by the pushes), of an order id.
    QList<std::shared_ptr<const OrderSearchDtos>> openLegsOf(const QString &orderId) const
    {
        // One row per leg: an OCO or IFD order gives two, an IFO three, fewer once legs have
        // filled or been cancelled. The list holds shared pointers, so it stays readable when a
        // push changes the cache afterwards.
        QList<std::shared_ptr<const OrderSearchDtos>> out;
        for (const auto &row : session.cache.getSoftArrOrderListForCalculating())
            if (row && row->orderId == orderId)
                out.append(row);
        return out;
    }
    // The order id of the last order the service took (its executions are pushed with it).
    QString lastOrderId() const
    {
        // The newest order is the one with the greatest id as text. That holds while the ids grow
        // and have the same length: "0010" comes after "0009", but "10" would come before "9".
        // Only orders with a leg still in the list are seen, so one that has filled completely has
        // to be found through its pushes. With no open order the result is empty.
        const auto all = session.cache.getSoftArrOrderListForCalculating();
        QString newest;
        for (const auto &row : all)
            if (row && textOrEmpty(row->orderId) > newest)
                newest = textOrEmpty(row->orderId);
        return newest;
    }

    // Becomes null by itself when the window is destroyed. The waits for !window after close()
    // depend on that, and keep the next case from starting while the old window still exists.
    QPointer<OrderWinCtrl> window;
};

TEST_F(OrderTypePanelsSimTest, AWindowOpensOnThePageItsRequestNames)
{
    // The order type of the request names the page; without one (0) a
    // time-specified condition (10 to 12) opens the time page and the
    // streaming condition (100) the streaming page, as the rate screens'
    // methods and the initial order settings ask.
    struct Case
    {
        int type, condition, page;
    };
    // Each row is type, condition, expected page. In {0, 100, 4} there is no type, so condition
    // 100 picks page 4; in {5, 11, 5} the type names the page itself. The rows {0, 1, 0} and {0,
    // 2, 0} show that other conditions stay on page 0.
    const QList<Case> cases = {{0, 1, 0}, {0, 2, 0}, {0, 10, 5}, {0, 12, 5}, {0, 100, 4},
                               {1, 2, 1}, {2, 2, 2}, {3, 3, 3},  {4, 2, 4},  {5, 11, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 condition %2").arg(c.type).arg(c.condition).toStdString());
        // The page class differs from row to row, so the base is asked for and the number of the
        // page is compared below.
        BaseOrderTypeViewCtrl *page = open<BaseOrderTypeViewCtrl>(c.type, 1, c.condition);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->orderType(), c.page);
        window->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));
    }
}

TEST_F(OrderTypePanelsSimTest, TheWindowsMemoryReopensEachTypeWithItsInput)
{
    // The window's record, saved and given to a new window, brings back the
    // page of the type and what was typed on it.
    struct Case
    {
        const char *name;
        int type;
        int condition;
        // A function and not a pointer, because the same field is looked up twice: on the page
        // that is typed on and on the page of the new window.
        std::function<QLineEdit *(BaseOrderTypeViewCtrl *)> field;
        QString typed;
    };
    const QList<Case> cases = {
        {"OCO second leg", 1, 2,
         [](BaseOrderTypeViewCtrl *p) {
             return dynamic_cast<OcoOrderTypeViewCtrl *>(p)->orderRate2ViewCtrl()->rows().tfRate;
         },
         QStringLiteral("151.250")},
        {"IFO first leg", 3, 2, [](BaseOrderTypeViewCtrl *p) { return p->orderRateViewCtrl()->rows().tfRate; },
         QStringLiteral("140.125")},
        {"time-specified hour", 5, 10,
         [](BaseOrderTypeViewCtrl *p) { return dynamic_cast<TimeSpecifyOrderTypeViewCtrl *>(p)->tfHour(); },
         QStringLiteral("11")},
        {"streaming slip", 4, 2,
         [](BaseOrderTypeViewCtrl *p) { return dynamic_cast<StreamingOrderTypeViewCtrl *>(p)->tfSlippage(); },
         QStringLiteral("42")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BaseOrderTypeViewCtrl *page = open<BaseOrderTypeViewCtrl>(c.type, 1, c.condition);
        ASSERT_TRUE(page);
        QLineEdit *field = c.field(page);
        ASSERT_TRUE(field);
        type(field, c.typed);
        // type() imitates the key presses only. Leaving the field has a signal of its own, which
        // is sent here before the record is taken.
        Q_EMIT field->editingFinished();
        // Called for its effect; the return value is not used. It has to run before the next line,
        // which fetches the record that should hold the typed text.
        window->memory().getOrderParamSetting();
        // The shared pointer keeps the record alive past the closing of its window, so the second
        // window is built from the record and not from anything left in the first.
        const auto record = std::dynamic_pointer_cast<OrderParamSetting>(window->memory().orderParameSetting());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->orderMethod, c.type);
        window->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));

        // Unlike open(), this path passes no type, side or pair: whatever the new window shows has
        // to come from the record.
        window = OrderWinCtrl::showOpenOrderWithSetting(record, nullptr);
        ASSERT_TRUE(window);
        window->showWindow(nullptr);
        BaseOrderTypeViewCtrl *back = window->currentOrderTypeViewCtrl();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->orderType(), c.type);
        ASSERT_TRUE(c.field(back));
        EXPECT_EQ(c.field(back)->text(), c.typed);
        window->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));
    }
}

TEST_F(OrderTypePanelsSimTest, OcoLegsAsTheServiceRecordsThem)
{
    struct Case
    {
        const char *name;
        std::function<void(OrderTypePanelsSimTest &, OcoOrderTypeViewCtrl *)> input;
        // The expected legs are functions of the rates because they are written as distances from
        // the bid or the ask. They are called after the order, with the rates of that moment.
        std::function<Fields(double bid, double ask)> first;
        std::function<Fields(double bid, double ask)> second;
    };
    const QList<Case> cases = {
        {"buy limit below, sell limit above (other side: limits only)",
         [](OrderTypePanelsSimTest &t, OcoOrderTypeViewCtrl *p) {
             // The tag chosen here is the text expected as orderType: 2 gives "2" for a limit, 3
             // gives "3" for a stop, 9 gives "9" for a trailing stop.
             choose(p->radioExecutionCondition(), 2);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(t.ask() - 1));
             // Choosing the other side for the second leg moves it to a limit and locks the stop
             // (tag 3), which the two checks below confirm. With a bid of 149.990 and an ask of
             // 150.000 the legs are a buy at "149.000" and a sell at "150.990", both away from the
             // market.
             choose(p->radioSellBuy2(), 2);
             EXPECT_EQ(p->selectedExecutionCondition2(), 2);
             EXPECT_FALSE(p->radioExecutionCondition2()->cellWithTag(3)->isEnabled());
             type(p->orderRate2ViewCtrl()->rows().tfRate, rateText(t.bid() + 1));
         },
         [](double, double ask) {
             return Fields{
                 {"orderSubId", "11"}, {"symbolCode", "1"}, {"orderQty", "3"},        {"orderType", "2"},
                 {"side", "1"},        {"openClose", "1"},  {"orderExpireType", "3"}, {"price", rateText(ask - 1)},
                 {"straddle", "1"}};
         },
         [](double bid, double) {
             // A follow-on leg repeats neither the pair nor the lots: symbolCode and orderQty are
             // in its key list but not named here, so they must be empty.
             return Fields{{"orderSubId", "12"},
                           {"orderType", "2"},
                           {"side", "2"},
                           {"openClose", "1"},
                           {"price", rateText(bid + 1)}};
         }},
        {"buy stop above, buy limit below without cross orders (same side: a limit)",
         [](OrderTypePanelsSimTest &t, OcoOrderTypeViewCtrl *p) {
             // Switching cross orders off changes openClose from "1" to "3" on both legs and
             // straddle from "1" to "2" on the first, which also brings in closeSeq and
             // closeOption.
             choose(p->currencyPairAndLotNumberViewCtrl()->radioCrossOrder(), 2);
             choose(p->radioExecutionCondition(), 3);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(t.ask() + 1));
             choose(p->radioSellBuy2(), 1);
             // With a stop as the first leg and the same side for the second, the page picks the
             // limit by itself; the test reads the tag and does not click it.
             EXPECT_EQ(p->selectedExecutionCondition2(), 2);
             type(p->orderRate2ViewCtrl()->rows().tfRate, rateText(t.ask() - 1));
         },
         [](double, double ask) {
             // A stop carries its rate in triggerPrice and leaves price empty; a limit does the
             // opposite. Since expectLeg wants unnamed keys empty, a rate in the wrong one of the
             // two fails twice.
             return Fields{{"orderSubId", "11"},
                           {"symbolCode", "1"},
                           {"orderQty", "3"},
                           {"orderType", "3"},
                           {"side", "1"},
                           {"openClose", "3"},
                           {"orderExpireType", "3"},
                           {"triggerPrice", rateText(ask + 1)},
                           {"straddle", "2"}};
         },
         [](double, double ask) {
             return Fields{{"orderSubId", "12"},
                           {"orderType", "2"},
                           {"side", "1"},
                           {"openClose", "3"},
                           {"price", rateText(ask - 1)}};
         }},
        {"trailing stops on both sides",
         [](OrderTypePanelsSimTest &t, OcoOrderTypeViewCtrl *p) {
             choose(p->radioExecutionCondition(), 9);
             // The trailing fields of both OCO legs are reached through the window's page host and
             // not through the page. The distance typed goes out unchanged as adjPrice, with price
             // and triggerPrice empty, so the expected legs ignore the rates they are given.
             type(t.window->pageHost().getCurrentRateTrailOpenOrderVC()->tfRateTrail(), "0.500");
             choose(p->radioSellBuy2(), 2);
             choose(p->radioExecutionCondition2(), 9);
             type(t.window->pageHost().getCurrentRateTrail2OpenOrderVC()->tfRateTrail(), "0.300");
         },
         [](double, double) {
             return Fields{{"orderSubId", "11"},     {"symbolCode", "1"},   {"orderQty", "3"},
                           {"orderType", "9"},       {"side", "1"},         {"openClose", "1"},
                           {"orderExpireType", "3"}, {"adjPrice", "0.500"}, {"straddle", "1"}};
         },
         [](double, double) {
             return Fields{
                 {"orderSubId", "12"}, {"orderType", "9"}, {"side", "2"}, {"openClose", "1"}, {"adjPrice", "0.300"}};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OcoOrderTypeViewCtrl *page = open<OcoOrderTypeViewCtrl>(1);
        ASSERT_TRUE(page);
        c.input(*this, page);
        order();
        // A message box would mean that the order was stopped or refused. Its text is printed with
        // the failure, which explains the leg mismatches that would follow.
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
        expectLeg(compositeLeg("inputOrderDtoOfFirst"), kFirstLegKeys, c.first(bid(), ask()), "first");
        expectLeg(compositeLeg("inputOrderDtoOfSecond"), kFollowOnKeys, c.second(bid(), ask()), "second");
        // An OCO pair has no third leg, yet the request still holds the object: 14 keys, each with
        // an empty text.
        expectLeg(compositeLeg("inputOrderDtoOfThird"), kFollowOnKeys, {}, "third");
        window->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));
    }
}

TEST_F(OrderTypePanelsSimTest, AnOcoLegThatFillsCancelsTheOther)
{
    OcoOrderTypeViewCtrl *page = open<OcoOrderTypeViewCtrl>(1);
    ASSERT_TRUE(page);
    // Both legs wait first.
    choose(page->radioExecutionCondition(), 2);
    type(page->orderRateViewCtrl()->rows().tfRate, rateText(ask() - 1));
    choose(page->radioSellBuy2(), 2);
    type(page->orderRate2ViewCtrl()->rows().tfRate, rateText(bid() + 1));
    order();
    ASSERT_TRUE(testsupport::waitFor([&] { return openLegsOf(lastOrderId()).size() == 2; }));
    // Kept before the second order is sent, since lastOrderId() may answer differently afterwards.
    // It is also what separates the pushes of the two orders below.
    const QString waiting = lastOrderId();
    for (const auto &leg : openLegsOf(waiting))
        EXPECT_EQ(textOrEmpty(leg->orderStatus), u"3");

    // A buy limit above the market fills at once; the sell limit is cancelled
    // and both are pushed (the window keeps the pushes after an order that
    // waited for nothing).
    const int positions = int(session.cache.getSoftArrPositionListForCalculating().size());
    // Only the two rates are typed again; conditions and sides stay as chosen for the first order.
    // A buy limit at ask + 1 can be met at the current ask, while the sell limit at bid + 2 cannot
    // be met and is there to be cancelled.
    type(page->orderRateViewCtrl()->rows().tfRate, rateText(ask() + 1));
    type(page->orderRate2ViewCtrl()->rows().tfRate, rateText(bid() + 2));
    order();
    // Gives the id of the order whose leg was pushed with this status, or nothing if there is no
    // such push yet, so it serves both as a condition to wait for and as a value to compare.
    // Status "17" is expected for the filled leg and "8" for the cancelled one. Pushes of the
    // first order are left out.
    const auto pushed = [&](const char *subId, const char *status) -> OptionalText {
        for (const PushOrderDetail &r : window->submission().executionWait().pushList())
            if (r.orderSubId == QLatin1String(subId) && r.orderStatus == QLatin1String(status) && r.orderId != waiting)
                return r.orderId;
        return std::nullopt;
    };
    ASSERT_TRUE(testsupport::waitFor([&] { return pushed("11", "17") && pushed("12", "8"); }));
    // Both legs must belong to one order: a fill and a cancellation from two different orders
    // would pass the wait above but not this line.
    EXPECT_EQ(pushed("11", "17"), pushed("12", "8"));
    // Exactly one position more: had the sell leg filled as well, the count would not settle at
    // this number.
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return int(session.cache.getSoftArrPositionListForCalculating().size()) == positions + 1; }));
    // The lists show neither leg of it; the first order waits on.
    EXPECT_TRUE(openLegsOf(textOrEmpty(pushed("11", "17"))).isEmpty());
    EXPECT_EQ(openLegsOf(waiting).size(), 2);
}

TEST_F(OrderTypePanelsSimTest, IfdLegsAsTheServiceRecordsThemAndTheDoneLegWaits)
{
    struct Case
    {
        const char *name;
        std::function<void(OrderTypePanelsSimTest &, IfDoneOrderTypeViewCtrl *)> input;
        std::function<Fields(double bid, double ask)> first;
        std::function<Fields(double bid, double ask)> second;
    };
    const QList<Case> cases = {
        {"buy limit, settlement limit at a rate",
         [](OrderTypePanelsSimTest &t, IfDoneOrderTypeViewCtrl *p) {
             choose(p->radioExecutionCondition(), 2);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(t.ask() - 1));
             choose(p->radioExecutionCondition2(), 2);
             OrderRateView2Ctrl *done = p->orderRateDone();
             // The settlement rate has two modes with a field each: a rate in tfRate, or a
             // distance in pips in tfRateSpace. The mode is chosen before typing, and it decides
             // whether price or pipSpread is filled in the request.
             choose(done->rows().radioRate, OrderRateView2Ctrl::kRadioRate);
             type(done->rows().tfRate, rateText(t.ask() - 0.5));
         },
         [](double, double ask) {
             return Fields{
                 {"orderSubId", "4"}, {"symbolCode", "1"}, {"orderQty", "3"},        {"orderType", "2"},
                 {"side", "1"},       {"openClose", "1"},  {"orderExpireType", "3"}, {"price", rateText(ask - 1)},
                 {"straddle", "1"}};
         },
         [](double, double ask) {
             // The settlement leg turns the side round and closes: side "2" and openClose "2"
             // after a buy. With an ask of 150.000 the entry is "149.000" and the settlement limit
             // "149.500", above the entry and so on the winning side.
             return Fields{{"orderSubId", "10"}, {"orderType", "2"},       {"side", "2"},
                           {"openClose", "2"},   {"orderExpireType", "3"}, {"price", rateText(ask - 0.5)}};
         }},
        {"sell stop, settlement stop in pips",
         [](OrderTypePanelsSimTest &t, IfDoneOrderTypeViewCtrl *p) {
             // open() starts on the buying side, so the sale is chosen on the page. The stop then
             // lies below the bid, where a sell stop waits, and the settlement leg is expected to
             // buy, side "1".
             choose(p->currencyPairAndLotNumberViewCtrl()->radioSellBuy(), 2);
             choose(p->radioExecutionCondition(), 3);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(t.bid() - 1));
             choose(p->radioExecutionCondition2(), 3);
             OrderRateView2Ctrl *done = p->orderRateDone();
             choose(done->rows().radioRate, OrderRateView2Ctrl::kRadioRateDiff);
             // 40 replaces the default of 20 from SetUp, so the request proves that the typed text
             // was used. In this mode triggerPrice stays empty, although the leg is a stop.
             type(done->rows().tfRateSpace, "40");
         },
         [](double bid, double) {
             return Fields{{"orderSubId", "4"},
                           {"symbolCode", "1"},
                           {"orderQty", "3"},
                           {"orderType", "3"},
                           {"side", "2"},
                           {"openClose", "1"},
                           {"orderExpireType", "3"},
                           {"triggerPrice", rateText(bid - 1)},
                           {"straddle", "1"}};
         },
         [](double, double) {
             return Fields{{"orderSubId", "10"}, {"orderType", "3"},       {"side", "1"},
                           {"openClose", "2"},   {"orderExpireType", "3"}, {"pipSpread", "40"}};
         }},
        {"buy trailing stop, settlement trailing stop",
         [](OrderTypePanelsSimTest &t, IfDoneOrderTypeViewCtrl *p) {
             choose(p->radioExecutionCondition(), 9);
             type(t.window->pageHost().getCurrentRateTrailOpenOrderVC()->tfRateTrail(), "0.600");
             choose(p->radioExecutionCondition2(), 9);
             // The settlement leg's trailing field sits on the page itself, the first leg's in the
             // window's page host. The two different distances, 0.600 and 0.250, would show it if
             // they were swapped.
             type(p->rateTrailDone()->tfRateTrail(), "0.250");
         },
         [](double, double) {
             return Fields{{"orderSubId", "4"},      {"symbolCode", "1"},   {"orderQty", "3"},
                           {"orderType", "9"},       {"side", "1"},         {"openClose", "1"},
                           {"orderExpireType", "3"}, {"adjPrice", "0.600"}, {"straddle", "1"}};
         },
         [](double, double) {
             return Fields{{"orderSubId", "10"}, {"orderType", "9"},       {"side", "2"},
                           {"openClose", "2"},   {"orderExpireType", "3"}, {"adjPrice", "0.250"}};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IfDoneOrderTypeViewCtrl *page = open<IfDoneOrderTypeViewCtrl>(2);
        ASSERT_TRUE(page);
        c.input(*this, page);
        order();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
        expectLeg(compositeLeg("inputOrderDtoOfFirst"), kFirstLegKeys, c.first(bid(), ask()), "first");
        expectLeg(compositeLeg("inputOrderDtoOfSecond"), kFollowOnKeys, c.second(bid(), ask()), "second");
        expectLeg(compositeLeg("inputOrderDtoOfThird"), kFollowOnKeys, {}, "third");
        // The IF leg works, the DONE leg waits for it.
        ASSERT_TRUE(testsupport::waitFor([&] { return openLegsOf(lastOrderId()).size() == 2; }));
        // Status "3" is a leg that works in the market, "9" one that waits for the leg before it.
        // Leg "10" is the DONE leg.
        for (const auto &leg : openLegsOf(lastOrderId()))
            EXPECT_EQ(textOrEmpty(leg->orderStatus), leg->orderSubId == u"10" ? u"9" : u"3");
        window->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));
    }
}

TEST_F(OrderTypePanelsSimTest, IfoLegsAsTheServiceRecordsThemAndTheOcoLegsWait)
{
    // One window serves all three cases, and they build on each other: the second types no entry
    // rate and the third no limit distance, because those are still on the page from the case
    // before. Changing the order of the cases changes what is sent.
    IfOcoOrderTypeViewCtrl *page = open<IfOcoOrderTypeViewCtrl>(3);
    ASSERT_TRUE(page);
    struct Case
    {
        const char *name;
        std::function<void(OrderTypePanelsSimTest &, IfOcoOrderTypeViewCtrl *)> input;
        Fields second;
        Fields third;
    };
    // Taken once, so the entry rate and the rates worked out from it stay the same for all cases
    // even if the market moves. That is why the expected legs are plain values here and not
    // functions of the bid and the ask.
    const double ifRate = ask() - 1;
    const QList<Case> cases = {
        {"rates",
         [ifRate](OrderTypePanelsSimTest &, IfOcoOrderTypeViewCtrl *p) {
             choose(p->radioExecutionCondition(), 2);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(ifRate));
             // With an entry at 149.000 the OCO legs are a limit at "149.500" and a stop at
             // "148.500": one takes the profit, the other ends the loss, and both sell what the
             // first leg bought.
             choose(p->orderRateOCO1()->rows().radioRate, OrderRateView2Ctrl::kRadioRate);
             type(p->orderRateOCO1()->rows().tfRate, rateText(ifRate + 0.5));
             choose(p->rb_StoplossTrail_OCO2(), 3);
             type(p->orderRateOCO2()->rows().tfRate, rateText(ifRate - 0.5));
         },
         {{"orderSubId", "14"},
          {"orderType", "2"},
          {"side", "2"},
          {"openClose", "2"},
          {"orderExpireType", "3"},
          {"price", rateText(ifRate + 0.5)}},
         {{"orderSubId", "15"},
          {"orderType", "3"},
          {"side", "2"},
          {"openClose", "2"},
          {"triggerPrice", rateText(ifRate - 0.5)}}},
        {"pips, both legs in the mode chosen in one",
         [](OrderTypePanelsSimTest &, IfOcoOrderTypeViewCtrl *p) {
             choose(p->orderRateOCO1()->rows().radioRate, OrderRateView2Ctrl::kRadioRateDiff);
             // The rate or pips mode is shared by the two OCO legs: clicking it on the first has
             // to move the second too. The second leg's distance can therefore be typed below
             // without choosing its mode.
             EXPECT_EQ(p->orderRateOCO2()->rows().radioRate->selectedTag(), OrderRateView2Ctrl::kRadioRateDiff);
             type(p->orderRateOCO1()->rows().tfRateSpace, "30");
             choose(p->rb_StoplossTrail_OCO2(), 17);
             type(p->orderRateOCO2()->rows().tfRateSpace, "20");
         },
         {{"orderSubId", "14"},
          {"orderType", "2"},
          {"side", "2"},
          {"openClose", "2"},
          {"orderExpireType", "3"},
          {"pipSpread", "30"}},
         {{"orderSubId", "15"}, {"orderType", "17"}, {"side", "2"}, {"openClose", "2"}, {"pipSpread", "20"}}},
        {"a trailing second OCO leg",
         [](OrderTypePanelsSimTest &, IfOcoOrderTypeViewCtrl *p) {
             // Only the second OCO leg changes. The limit is still expected with the 30 pips typed
             // in the case before, while the trailing leg sends adjPrice and no pipSpread.
             choose(p->rb_StoplossTrail_OCO2(), 9);
             type(p->rateTrailOco2()->tfRateTrail(), "0.250");
         },
         {{"orderSubId", "14"},
          {"orderType", "2"},
          {"side", "2"},
          {"openClose", "2"},
          {"orderExpireType", "3"},
          {"pipSpread", "30"}},
         {{"orderSubId", "15"}, {"orderType", "9"}, {"side", "2"}, {"openClose", "2"}, {"adjPrice", "0.250"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.input(*this, page);
        order();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
        expectLeg(compositeLeg("inputOrderDtoOfFirst"), kFirstLegKeys,
                  {{"orderSubId", "13"},
                   {"symbolCode", "1"},
                   {"orderQty", "3"},
                   {"orderType", "2"},
                   {"side", "1"},
                   {"openClose", "1"},
                   {"orderExpireType", "3"},
                   {"price", rateText(ifRate)},
                   {"straddle", "1"}},
                  "first");
        expectLeg(compositeLeg("inputOrderDtoOfSecond"), kFollowOnKeys, c.second, "second");
        expectLeg(compositeLeg("inputOrderDtoOfThird"), kFollowOnKeys, c.third, "third");
        ASSERT_TRUE(testsupport::waitFor([&] { return openLegsOf(lastOrderId()).size() == 3; }));
        // Only the IF leg, "13", works at first; "14" and "15" both wait for it to fill.
        for (const auto &leg : openLegsOf(lastOrderId()))
            EXPECT_EQ(textOrEmpty(leg->orderStatus), leg->orderSubId == u"13" ? u"3" : u"9");
    }
}

TEST_F(OrderTypePanelsSimTest, TimeSpecifiedLegsAsTheServiceRecordsThemAndTheOrderWaitsForItsMoment)
{
    TimeSpecifyOrderTypeViewCtrl *page = open<TimeSpecifyOrderTypeViewCtrl>(5, 1, 10);
    ASSERT_TRUE(page);
    // A weekday at least two days ahead, so that the moment has not passed when the order is
    // placed and falls on neither a Saturday nor a Sunday.
    const QDate tuesday = nextWeekday(Qt::Tuesday);
    const QString date = tuesday.toString(QStringLiteral("yyyy.MM.dd"));
    page->timePicker()->setDateValue(QDateTime(tuesday, QTime(0, 0)));
    type(page->tfHour(), "09");
    type(page->tfMinute(), "05");
    EXPECT_EQ(page->selectedExecutionCondition(), 10);

    // A market order alone: the normal operation.
    order();
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
    // The hour and the minute go out as plain numbers joined by a dot, without leading zeros: "09"
    // and "05" become "9.5", which is five past nine and not half past. The orderExpireType stays
    // empty, because the date and the time stand in its place.
    expectLeg(normalLeg(), kFirstLegKeys,
              {{"orderSubId", "1"},
               {"symbolCode", "1"},
               {"orderQty", "3"},
               {"orderType", "10"},
               {"side", "1"},
               {"openClose", "1"},
               {"orderExpireDate", date},
               {"orderExpireTime", "9.5"},
               {"straddle", "1"}},
              "single");
    // It waits for its moment, then fills.
    ASSERT_TRUE(testsupport::waitFor([&] { return openLegsOf(lastOrderId()).size() == 1; }));
    // Once the order fills it leaves the list and lastOrderId() no longer finds it, so its id is
    // kept while it still waits.
    const QString timed = lastOrderId();
    const int positions = int(session.cache.getSoftArrPositionListForCalculating().size());
    // The simulated clock is moved to 30 seconds past the order's minute, so the test need not
    // wait for days. The clock takes date and time in one text with dots and two digits each,
    // unlike the request's "9.5".
    ASSERT_EQ(
        sim->post(QStringLiteral("sim/clock"), {{QStringLiteral("now"), date + QStringLiteral(".09.05.30")}}).status,
        200);
    ASSERT_TRUE(testsupport::waitFor([&] { return openLegsOf(timed).isEmpty(); }));
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return int(session.cache.getSoftArrPositionListForCalculating().size()) == positions + 1; }));
    // The orders below name the same day and minute again. The clock is posted once more, with an
    // empty text, before they are placed.
    ASSERT_EQ(sim->post(QStringLiteral("sim/clock"), {{QStringLiteral("now"), QString()}}).status, 200);

    // A limit with a settlement limit: an IFD pair.
    SettlementLegsBox *box = page->settlementBox();
    choose(page->radioExecutionCondition(), 11);
    type(page->orderRateViewCtrl()->rows().tfRate, rateText(ask() - 1));
    // The first click opens the settlement box and a later one closes it again, as the end of the
    // test does. The limit leg is then ticked on its own, which turns the single order into a
    // pair.
    box->cbCloseDlg()->click();
    box->cbCloseLimit()->click();
    EXPECT_EQ(textOrEmpty(box->limitField()->text()), u"30"); // the pair's default
    order();
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
    // The legs the box adds follow the IFD page: sub ids "4" and "10" in one composite request.
    // The moment belongs to the first leg; the settlement leg has orderExpireType "3" and no date
    // or time.
    expectLeg(compositeLeg("inputOrderDtoOfFirst"), kFirstLegKeys,
              {{"orderSubId", "4"},
               {"symbolCode", "1"},
               {"orderQty", "3"},
               {"orderType", "11"},
               {"side", "1"},
               {"openClose", "1"},
               {"orderExpireDate", date},
               {"orderExpireTime", "9.5"},
               {"price", rateText(ask() - 1)},
               {"straddle", "1"}},
              "IFD first");
    expectLeg(compositeLeg("inputOrderDtoOfSecond"), kFollowOnKeys,
              {{"orderSubId", "10"},
               {"orderType", "2"},
               {"side", "2"},
               {"openClose", "2"},
               {"orderExpireType", "3"},
               {"pipSpread", "30"}},
              "IFD second");

    // A stop with both legs, the stop a trailing one: an IFO triple.
    choose(page->radioExecutionCondition(), 12);
    type(page->orderRateViewCtrl()->rows().tfRate, rateText(ask() + 1));
    box->cbCloseStoplossTrail()->click();
    // One check box stands for both the stop and the trailing stop; the radio decides which. Tag 9
    // makes the third leg carry the distance in adjPrice where a stop would have used pipSpread.
    choose(box->radioCloseStoplossTrail(), 9);
    type(box->tfTrail(), "0.500");
    order();
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
    expectLeg(compositeLeg("inputOrderDtoOfFirst"), kFirstLegKeys,
              {{"orderSubId", "13"},
               {"symbolCode", "1"},
               {"orderQty", "3"},
               {"orderType", "12"},
               {"side", "1"},
               {"openClose", "1"},
               {"orderExpireDate", date},
               {"orderExpireTime", "9.5"},
               {"triggerPrice", rateText(ask() + 1)},
               {"straddle", "1"}},
              "IFO first");
    expectLeg(compositeLeg("inputOrderDtoOfSecond"), kFollowOnKeys,
              {{"orderSubId", "14"},
               {"orderType", "2"},
               {"side", "2"},
               {"openClose", "2"},
               {"orderExpireType", "3"},
               {"pipSpread", "30"}},
              "IFO second");
    expectLeg(compositeLeg("inputOrderDtoOfThird"), kFollowOnKeys,
              {{"orderSubId", "15"}, {"orderType", "9"}, {"side", "2"}, {"openClose", "2"}, {"adjPrice", "0.500"}},
              "IFO third");
    // Hiding the box warns and keeps the legs.
    box->cbCloseDlg()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.boxes().last().message, localizedString(QStringLiteral("OPENORDER_Pip_Exist_Warning_Content")));
    EXPECT_TRUE(page->isCompositOrder());
}

TEST_F(OrderTypePanelsSimTest, ARefusedCompositeOrderIsToldAndKeepsTheInput)
{
    // 500 lots pass the client's checks; the service refuses them for the
    // margin. Each composite type shows the service's own text, places
    // nothing and leaves the window on its page with what was typed.
    struct Case
    {
        const char *name;
        int type;
        // Takes the base page because the three types share one table; each entry casts to its own
        // class. open() is therefore asked for the base class too.
        std::function<void(OrderTypePanelsSimTest &, BaseOrderTypeViewCtrl *)> input;
    };
    const QList<Case> cases = {
        {"OCO", 1,
         [](OrderTypePanelsSimTest &t, BaseOrderTypeViewCtrl *base) {
             auto *p = dynamic_cast<OcoOrderTypeViewCtrl *>(base);
             choose(p->radioExecutionCondition(), 2);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(t.ask() - 1));
             choose(p->radioSellBuy2(), 2);
             type(p->orderRate2ViewCtrl()->rows().tfRate, rateText(t.bid() + 1));
         }},
        {"IFD", 2,
         [](OrderTypePanelsSimTest &t, BaseOrderTypeViewCtrl *base) {
             auto *p = dynamic_cast<IfDoneOrderTypeViewCtrl *>(base);
             choose(p->radioExecutionCondition(), 2);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(t.ask() - 1));
             choose(p->radioExecutionCondition2(), 2);
             choose(p->orderRateDone()->rows().radioRate, OrderRateView2Ctrl::kRadioRate);
             type(p->orderRateDone()->rows().tfRate, rateText(t.ask() - 0.5));
         }},
        {"IFO", 3,
         [](OrderTypePanelsSimTest &t, BaseOrderTypeViewCtrl *base) {
             auto *p = dynamic_cast<IfOcoOrderTypeViewCtrl *>(base);
             const double ifRate = t.ask() - 1;
             choose(p->radioExecutionCondition(), 2);
             type(p->orderRateViewCtrl()->rows().tfRate, rateText(ifRate));
             choose(p->orderRateOCO1()->rows().radioRate, OrderRateView2Ctrl::kRadioRate);
             type(p->orderRateOCO1()->rows().tfRate, rateText(ifRate + 0.5));
             choose(p->rb_StoplossTrail_OCO2(), 3);
             type(p->orderRateOCO2()->rows().tfRate, rateText(ifRate - 0.5));
         }},
    };
    // The whole text is compared, so the window has to show what the service answered and not a
    // message of its own.
    const QString marginRefusal = QString::fromUtf8("証拠金が不足しているため、注文を受け付けられませんでした。");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The box of the previous case is removed; otherwise the wait after the order would be met
        // at once by the old refusal.
        boxes.clear();
        BaseOrderTypeViewCtrl *page = open<BaseOrderTypeViewCtrl>(c.type);
        ASSERT_TRUE(page);
        c.input(*this, page);
        // Typed after the page's own input and in place of the 3 lots the window opened with, so
        // the lots are the one thing that sets these orders apart from the accepted ones above.
        type(page->currencyPairAndLotNumberViewCtrl()->tfLotNumber(), QStringLiteral("500"));
        const int orders = int(session.cache.getSoftArrOrderListForCalculating().size());
        const int sent = session.countOf(kComposite);
        order();
        ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
        // One request more proves that the refusal came from the service. Had a check in the
        // client stopped the order, the count would not have moved.
        EXPECT_EQ(session.countOf(kComposite), sent + 1);
        EXPECT_EQ(boxes.boxes().last().message, marginRefusal);
        EXPECT_FALSE(boxes.boxes().last().informationIcon);
        EXPECT_TRUE(window->isVisible());
        // The same page object, not merely a page of the same type: a page built anew would have
        // lost the input.
        EXPECT_EQ(window->currentOrderTypeViewCtrl(), page);
        EXPECT_EQ(page->currencyPairAndLotNumberViewCtrl()->tfLotNumber()->text(), u"500");
        EXPECT_EQ(int(session.cache.getSoftArrOrderListForCalculating().size()), orders);
        window->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));
    }
}

TEST_F(OrderTypePanelsSimTest, AStreamingClickSendsOnceAtThePriceShown)
{
    StreamingOrderTypeViewCtrl *page = open<StreamingOrderTypeViewCtrl>(4);
    ASSERT_TRUE(page);
    // On this page the two price panels send the order, so the common order button must stay off.
    EXPECT_FALSE(window->controls().btnOrder->isEnabled());
    EXPECT_EQ(textOrEmpty(page->slipField()->text()), u"5");
    EXPECT_EQ(page->tfAllowableSpread()->text(), u"10");

    // A click on the ask buys at the ask; a second click while busy and a
    // rate that moves meanwhile change nothing.
    session.setExecutions(QStringLiteral("holdReplies"));
    const QString shownAsk = rateText(ask());
    page->mouseLeftClick(page->rightFlashView());
    // A held reply shows that the request has arrived. The second click comes after this, so it
    // surely meets a busy window.
    ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
    EXPECT_TRUE(window->isBusyToOrder());
    // The first argument chooses the panel: false for the ask, true for the bid. The move of 0.2
    // must not reach the price of an order already sent, which is still shownAsk two lines below.
    page->refreshStreaming(false, true, rateText(ask() + 0.2), true);
    page->mouseLeftClick(page->leftFlashView());
    EXPECT_EQ(page->price(), shownAsk);
    // The reply has to be released before the wait, as the window stays busy until it arrives.
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window->isBusyToOrder(); }));
    session.setExecutions(QStringLiteral("live"));
    EXPECT_EQ(session.countOf(kNormal), 1);
    QJsonObject leg = normalLeg();
    // The order is a limit at the price shown, with the slip and the spread from the settings. It
    // has no orderExpireType, and its sub id "2" differs from the "1" of the time-specified single
    // order.
    expectLeg(leg, kFirstLegKeys,
              {{"orderSubId", "2"},
               {"symbolCode", "1"},
               {"orderQty", "3"},
               {"orderType", "2"},
               {"slippagePrice", "5"},
               {"acceptSpread", "10"},
               {"side", "1"},
               {"openClose", "1"},
               {"price", shownAsk},
               {"straddle", "1"}},
              "streaming");
    // expectLeg passes over the clientTick keys, whose texts come from the rate and cannot be
    // written in a table. Here they only have to be filled, so that the order names the rate it
    // was clicked on.
    EXPECT_FALSE(leg.value("clientTickId").toString().isEmpty());
    EXPECT_FALSE(leg.value("clientTickCalcDateTime").toString().isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();

    // The bid with both settlement legs: an IFO triple sold at the bid.
    SettlementLegsBox *box = page->settlementBox();
    // The legs are ticked with nothing typed, so the distances of 30 and 20 in the request are the
    // defaults from SetUp. The radio is left alone as well, and the third leg is expected as a
    // stop, "3".
    box->cbCloseDlg()->click();
    box->cbCloseLimit()->click();
    box->cbCloseStoplossTrail()->click();
    page->mouseLeftClick(page->leftFlashView());
    ASSERT_TRUE(testsupport::waitFor([&] { return !window->isBusyToOrder(); }));
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
    // The left panel is the bid and sells, so the side is "2" and both settlement legs buy. The
    // first leg has sub id "8" where the IFO page sends "13", but the two legs after it are "14"
    // and "15" in both.
    expectLeg(compositeLeg("inputOrderDtoOfFirst"), kFirstLegKeys,
              {{"orderSubId", "8"},
               {"symbolCode", "1"},
               {"orderQty", "3"},
               {"orderType", "2"},
               {"slippagePrice", "5"},
               {"acceptSpread", "10"},
               {"side", "2"},
               {"openClose", "1"},
               {"price", rateText(bid())},
               {"straddle", "1"}},
              "IFO first");
    expectLeg(compositeLeg("inputOrderDtoOfSecond"), kFollowOnKeys,
              {{"orderSubId", "14"},
               {"orderType", "2"},
               {"side", "1"},
               {"openClose", "2"},
               {"orderExpireType", "3"},
               {"pipSpread", "30"}},
              "IFO second");
    expectLeg(compositeLeg("inputOrderDtoOfThird"), kFollowOnKeys,
              {{"orderSubId", "15"}, {"orderType", "3"}, {"side", "1"}, {"openClose", "2"}, {"pipSpread", "20"}},
              "IFO third");
    // The first leg filled at once; its settlement legs work.
    ASSERT_TRUE(testsupport::waitFor([&] { return openLegsOf(lastOrderId()).size() == 2; }));
    for (const auto &open : openLegsOf(lastOrderId()))
        EXPECT_EQ(textOrEmpty(open->orderStatus), u"3");
}

TEST_F(OrderTypePanelsSimTest, AStreamingRefusalAlwaysSays)
{
    StreamingOrderTypeViewCtrl *page = open<StreamingOrderTypeViewCtrl>(4);
    ASSERT_TRUE(page);
    // A price the service no longer sees (further than the slip): refused
    // with its message.
    page->refreshStreaming(true, true, rateText(bid() + 0.5), false);
    page->refreshStreaming(false, true, rateText(ask() + 0.5), false);
    page->mouseLeftClick(page->rightFlashView());
    ASSERT_TRUE(testsupport::waitFor([&] { return !window->isBusyToOrder(); }));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_FALSE(boxes.boxes()[0].message.isEmpty());
    EXPECT_FALSE(boxes.boxes()[0].informationIcon);

    // An allowable spread narrower than the pair's: the client's alert, nothing sent.
    page->refreshStreaming(true, false, rateText(bid()), false);
    page->refreshStreaming(false, false, rateText(ask()), false);
    // Cleared here and not again further down: the count of one box at the end covers both clicks
    // that follow, and the client's alert is counted by the services and not among these boxes.
    boxes.clear();
    type(page->tfAllowableSpread(), "1");
    // The field has its own signal for the end of input. type() does not send it, so it follows by
    // hand before the click.
    Q_EMIT page->tfAllowableSpread()->editingEnded();
    const int sent = session.countOf(kNormal);
    page->mouseLeftClick(page->rightFlashView());
    ASSERT_TRUE(testsupport::waitFor([&] { return !window->isBusyToOrder(); }));
    // The alert was shown once and the request count stands still: the client stopped the order
    // before anything went to the service.
    EXPECT_EQ(session.services.spreadAlerts.load(), 1);
    EXPECT_EQ(session.countOf(kNormal), sent);
    // With the alert turned off the order goes; the service refuses it for
    // its spread, and the refusal is told.
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.notDisplayAllowableSpreadAlert = true; });
    page->mouseLeftClick(page->rightFlashView());
    ASSERT_TRUE(testsupport::waitFor([&] { return !window->isBusyToOrder(); }));
    EXPECT_EQ(session.countOf(kNormal), sent + 1);
    // Still one, the alert from the click before: the second click went out without another.
    EXPECT_EQ(session.services.spreadAlerts.load(), 1);
    // The streamed text is evaluated only when the check fails. It then prints how many requests
    // went out and the last one in full, which shows the spread the service was given.
    ASSERT_EQ(boxes.boxes().size(), 1) << session.requestsTo(kNormal).size() << " "
                                       << QJsonDocument(session.requestsTo(kNormal).last()).toJson().toStdString();
    EXPECT_FALSE(boxes.boxes()[0].message.isEmpty());
}

} // namespace
