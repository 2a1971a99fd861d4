// The order methods of the rate screens: the codes against the RateSetting
// both ways, what a click on a bid or an ask opens or sends for each code,
// the one-click lot check, a click while a one-click order is in flight, the
// double-click timing, the window titles and the one-click confirmation.
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include "RatesTestSupport.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateSetting.h"
#include "rates/RateOrderMethod.h"
#include "rates/RatePanelConfirmDialog.h"
#include "ui/dialogs/AlertDlgCtrl.h"

using ratestest::RecordingRequests;
using ratestest::WhenModal;

namespace {

// Overwrites just the four fields that make up the order method; the rest of the RateSetting keeps
// its default values.
RateSetting settingOf(int method, bool limit, bool stop, bool trail)
{
    RateSetting s;
    s.orderMethod = method;
    s.limitPip = limit;
    s.stopLossPip = stop;
    s.trailPip = trail;
    return s;
}

// OrderSettings is shared by the whole test process, so it is reset both before and after each
// test. Without the second reset, a value written here would reach the tests of other fixtures.
class RateOrderMethodTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        ratestest::loadTheme(0);
    }
    void TearDown() override { OrderSettings::resetSharedInstanceForTesting(); }

    // Writes through the pointer into the shared settings, with no save step. RateOrderMethod gets
    // no settings as arguments, so calls made afterwards see the new values.
    static void setInitial(int openMethod, int openExeType)
    {
        auto initial = OrderSettings::getOrderSettings()->orderInitial();
        initial->openMethod = openMethod;
        initial->openExeType = openExeType;
    }
};

} // namespace

// Two readings of the same setting are compared: one from the setting alone, one that also gets
// the code saved with a layout. Methods 1 and 2 ignore the three flags. Method 3 is split by them:
// none gives 3, limit 4, stop 5, trail 6, limit with stop 7, limit with trail 8.
TEST_F(RateOrderMethodTest, CodesFromTheSettingAndAtTheLoadOfASavedLayout)
{
    struct Case
    {
        int method;
        bool limit, stop, trail;
        int fromSetting; // getOrderMethodFromOrderSetting
        int atLoad;      // fixLoadLocalSetting with a saved 6
    };
    const Case cases[] = {
        {1, true, true, true, 1, 1},   {2, false, true, false, 2, 2},  {3, false, false, false, 3, 3},
        {3, true, false, false, 4, 4}, {3, false, true, false, 5, 5},  {3, false, false, true, 6, 6},
        {3, true, true, false, 7, 7},  {3, true, false, true, 8, 8},
        // Never stored by the program: the two readings differ.
        {3, false, true, true, 1, 5},  {3, true, true, true, 1, 7},
        {4, true, false, false, 9, 9},
        // Unknown methods: read as the order window; the saved code stays at load.
        {0, false, false, false, 1, 6}, {5, false, false, false, 1, 6},
    };
    for (const Case &c : cases) {
        const RateSetting s = settingOf(c.method, c.limit, c.stop, c.trail);
        SCOPED_TRACE(testing::Message() << c.method << c.limit << c.stop << c.trail);
        EXPECT_EQ(RateOrderMethod::getOrderMethodFromOrderSetting(s), c.fromSetting);
        // The saved code passed in is 6, so the rows with methods 0 and 5 get 6 back. The other
        // rows get a code worked out from the setting, such as 9 for method 4.
        EXPECT_EQ(RateOrderMethod::fixLoadLocalSetting(s, 6), c.atLoad);
    }
}

// The reverse direction: one code is spread over the method and the three flags. Code 8, for
// example, becomes method 3 with limit and trail on and stop off.
TEST_F(RateOrderMethodTest, WritingACodeSetsAllFourFieldsAndReadsBackTheSameCode)
{
    struct Case
    {
        qint16 code;
        int method;
        bool limit, stop, trail;
    };
    // Codes 0 and 12 are outside the range 1 to 9 and are written as method 4, just like code 9.
    const Case cases[] = {
        {1, 1, false, false, false}, {2, 2, false, false, false}, {3, 3, false, false, false},
        {4, 3, true, false, false},  {5, 3, false, true, false},  {6, 3, false, false, true},
        {7, 3, true, true, false},   {8, 3, true, false, true},   {9, 4, false, false, false},
        {0, 4, false, false, false}, {12, 4, false, false, false},
    };
    for (const Case &c : cases) {
        // Starting with the flags on shows whether the update clears what a code does not use:
        // code 4 must keep the limit but turn the stop and the trail off.
        RateSetting s = settingOf(2, true, true, true); // every field starts set
        RateOrderMethod::updateOrderSetting(s, c.code);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(s.orderMethod, c.method);
        EXPECT_EQ(s.limitPip, c.limit);
        EXPECT_EQ(s.stopLossPip, c.stop);
        EXPECT_EQ(s.trailPip, c.trail);
        // The round trip holds for valid codes alone. Code 12 is written as method 4, and method 4
        // reads back as 9, not 12.
        if (RateOrderMethod::isValid(c.code)) {
            EXPECT_EQ(RateOrderMethod::getOrderMethodFromOrderSetting(s), c.code);
        }
    }
}

// What a click on a bid (sell, side 2) or an ask (buy, side 1) does for every
// code: the window opened and its parameters, or the one-click order sent.
TEST_F(RateOrderMethodTest, AClickOnAPriceOpensOrSendsByTheCode)
{
    // The recorder is not passed to performClick, so it has to exist before the first click.
    RecordingRequests requests;
    QWidget host;
    // Code 1 takes its window from these values, hence the type 0 and condition 1 expected below;
    // code 2 gives 4 and 2 whatever is set here.
    setInitial(0, 1);
    // The value 2 comes back as the layout expected for code 9.
    OrderSettings::getOrderSettings()->quickOrderSetting()->cbDefaultOrderScreen = 2;

    for (int code = 1; code <= 9; ++code) {
        for (int side : {int(RateOrderMethod::Sell), int(RateOrderMethod::Buy)}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " side " << side);
            // Emptied before each click, so that the size checks below count this click alone.
            requests.opened.clear();
            requests.oneClicks.clear();
            requests.quickOrders.clear();
            RateOrderMethod::PriceClick click;
            click.symbolCode = QStringLiteral("USDJPY");
            click.currencyPair = QStringLiteral("USD/JPY");
            click.side = side;
            click.lot = QStringLiteral("3");
            // The two sides carry different rates, so an order sent with the rate of the other
            // side would fail the comparison with click.rate.
            click.rate = side == RateOrderMethod::Sell ? QStringLiteral("110.120") : QStringLiteral("110.125");
            const auto outcome = RateOrderMethod::performClick(code, click, &host);

            if (code == 1 || code == 2) {
                EXPECT_EQ(outcome, RateOrderMethod::Outcome::OpenedOrderWindow);
                ASSERT_EQ(requests.opened.size(), 1);
                const OpenOrderParam &p = requests.opened.first();
                EXPECT_EQ(p.orderType, code == 1 ? 0 : 4);
                EXPECT_EQ(p.orderCondition, code == 1 ? 1 : 2);
                EXPECT_EQ(p.orderBuySell, side);
                EXPECT_EQ(p.currencyPair, QStringLiteral("USD/JPY"));
                EXPECT_EQ(p.orderLotNumber, QStringLiteral("3"));
                // The clicked rate is not handed to the order window: the click carries 110.120 or
                // 110.125, the parameter stays at 0.
                EXPECT_EQ(p.rateIndicate, 0.0);
                // The list of targets is not emptied between clicks, so the last entry is the one
                // that belongs to this click.
                EXPECT_EQ(requests.targets.last(), &host);
            } else if (code == 9) {
                EXPECT_EQ(outcome, RateOrderMethod::Outcome::OpenedQuickOrder);
                ASSERT_EQ(requests.quickOrders.size(), 1);
                EXPECT_EQ(requests.quickOrders.first().layout, 2);
                EXPECT_EQ(requests.quickOrders.first().pair, QStringLiteral("USD/JPY"));
                EXPECT_TRUE(requests.quickOrders.first().isInitialLot);
                // The lot is text in the click and a number in the quick order: "3" arrives as 3,
                // marked as an initial lot.
                EXPECT_EQ(requests.quickOrders.first().lot, 3);
            } else {
                EXPECT_EQ(outcome, RateOrderMethod::Outcome::SentOneClick);
                ASSERT_EQ(requests.oneClicks.size(), 1);
                const auto &o = requests.oneClicks.first();
                EXPECT_EQ(o.symbolCode, QStringLiteral("USDJPY"));
                // A one-click order carries the side as text, "1" or "2", while the order window
                // gets it as a number.
                EXPECT_EQ(o.side, QString::number(side));
                EXPECT_EQ(o.quantity, QStringLiteral("3"));
                EXPECT_EQ(o.rate, click.rate);
                // The order keeps the code it was sent with, 3 to 8, so its receiver can tell the
                // methods apart.
                EXPECT_EQ(o.method, code);
                EXPECT_EQ(o.parent, &host);
            }
            // The branches above look at one list each; the sum over the three shows that the
            // other two stayed empty.
            EXPECT_EQ(requests.opened.size() + requests.oneClicks.size() + requests.quickOrders.size(), 1);
        }
    }
    // The last click of the loop, code 9 on the buy side, left a quick order behind. It has to go
    // before the check that code 0 asks for nothing.
    requests.opened.clear();
    requests.oneClicks.clear();
    requests.quickOrders.clear();
    EXPECT_EQ(RateOrderMethod::performClick(0, {}, &host), RateOrderMethod::Outcome::NotAnOrderMethod);
    EXPECT_TRUE(requests.opened.isEmpty() && requests.oneClicks.isEmpty() && requests.quickOrders.isEmpty());
}

// The parameters are worked out from the settings at each call, so a changed setting counts for
// the next window without any reload.
TEST_F(RateOrderMethodTest, TheNewOrderWindowFollowsTheInitialOrderSettings)
{
    struct Case
    {
        int openMethod, openExeType, code;
        int type, condition;
    };
    // In the first row, openMethod 0 with type 100 gives the streaming page, 4. In the third,
    // openMethod 1 keeps its own page 1 with the same 100. In the last, code 2 ignores both
    // settings and gives 4 with condition 2.
    const Case cases[] = {
        {0, 100, 1, 4, 100}, // streaming from the initial values
        {1, 2, 1, 1, 2},     // an OCO page with a limit
        {1, 100, 1, 1, 100}, // condition 100 turns only the normal page to streaming
        {3, 1, 2, 4, 2},     // code 2 is always the streaming page
    };
    for (const Case &c : cases) {
        setInitial(c.openMethod, c.openExeType);
        const OpenOrderParam p =
            RateOrderMethod::newOrderWindowParam(c.code, RateOrderMethod::Buy, QStringLiteral("EUR/JPY"), "1");
        EXPECT_EQ(p.orderType, c.type) << c.openMethod << " " << c.openExeType;
        EXPECT_EQ(p.orderCondition, c.condition) << c.openMethod << " " << c.openExeType;
    }
}

TEST_F(RateOrderMethodTest, QuickOrderLayoutFromTheSetting)
{
    // Settings 1 to 3 are the layout itself; 0 falls to layout 3.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}};
    for (const auto &[setting, layout] : cases) {
        OrderSettings::getOrderSettings()->quickOrderSetting()->cbDefaultOrderScreen = setting;
        EXPECT_EQ(RateOrderMethod::quickOrderLayout(), layout) << setting;
    }
}

// An empty lot and a lot of 0 get the same alert and send nothing.
TEST_F(RateOrderMethodTest, OneClickWithAnEmptyOrZeroLotShowsTheLotAlertAndSendsNothing)
{
    // One recorder serves all four lots, so the single check after the loop covers every refused
    // click.
    RecordingRequests requests;
    QWidget host;
    // A null text, a zero, a blank and letters: none of them gives a number above 0.
    for (const QString &lot : {QString(), QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("abc")}) {
        QString message;
        // Set up before the click, because performClick does not come back until the modal alert
        // is closed; the callback presses its button from inside that run.
        WhenModal answer([&message](QDialog *dialog) {
            // Another kind of dialog makes the cast null. Its button is still pressed, so the test
            // goes on, but the message stays empty and the comparison below fails.
            if (auto *alert = qobject_cast<AlertDlgCtrl *>(dialog))
                message = alert->lcAlertMesage();
            ratestest::buttonNamed(dialog, QStringLiteral("btnOk"))->click();
        });
        RateOrderMethod::PriceClick click;
        click.symbolCode = QStringLiteral("USDJPY");
        click.side = RateOrderMethod::Buy;
        click.lot = lot;
        // A QPointer becomes null by itself when the alert is destroyed, so it does not dangle
        // after the click.
        QPointer<AlertDlgCtrl> alert;
        EXPECT_EQ(RateOrderMethod::performClick(3, click, &host, &alert), RateOrderMethod::Outcome::LotRefused);
        EXPECT_EQ(answer.seen(), 1) << lot.toStdString();
        EXPECT_EQ(message, localizedString(QStringLiteral("ORD_OneClick_Lot_Error_msg")));
    }
    EXPECT_TRUE(requests.oneClicks.isEmpty());
    EXPECT_TRUE(RateOrderMethod::isOneClickLotValid(QStringLiteral("1")));
    EXPECT_TRUE(RateOrderMethod::isOneClickLotValid(QStringLiteral("999999999")));
}

// The second click of a double click comes while the first order is on its
// way: it sends nothing and shows nothing (not even the lot alert).
TEST_F(RateOrderMethodTest, AClickWhileAOneClickOrderIsInFlightIsIgnored)
{
    RecordingRequests requests;
    // Holds the first order unanswered, so it is still in flight when the following clicks come.
    requests.holdOneClick = true;
    QWidget host;
    RateOrderMethod::PriceClick click;
    click.symbolCode = QStringLiteral("EURUSD");
    click.side = RateOrderMethod::Sell;
    click.lot = QStringLiteral("2");
    EXPECT_EQ(RateOrderMethod::performClick(5, click, &host), RateOrderMethod::Outcome::SentOneClick);
    EXPECT_EQ(RateOrderMethod::performClick(5, click, &host), RateOrderMethod::Outcome::InFlight);
    // An empty lot would be refused with an alert if it were looked at first. InFlight as the
    // outcome shows that the order on its way is checked before the lot; nothing here would close
    // an alert.
    click.lot.clear();
    EXPECT_EQ(RateOrderMethod::performClick(5, click, &host), RateOrderMethod::Outcome::InFlight);
    EXPECT_EQ(requests.oneClicks.size(), 1);
    // Once the order is back, the next click sends again; the window
    // methods never wait for it.
    requests.inFlight = false;
    // The lot was cleared above and has to be filled again, or this click would end as LotRefused
    // instead of sending.
    click.lot = QStringLiteral("2");
    EXPECT_EQ(RateOrderMethod::performClick(5, click, &host), RateOrderMethod::Outcome::SentOneClick);
    // holdOneClick is still set, so this click follows directly on another held order, and code 1
    // opens its window all the same.
    EXPECT_EQ(RateOrderMethod::performClick(1, click, &host), RateOrderMethod::Outcome::OpenedOrderWindow);
    EXPECT_EQ(requests.oneClicks.size(), 2);
}

// Multiple clicks count within the double-click interval of the last click
// that counted.
TEST(PriceClickTimerTest, LaterClicksCountWithinTheIntervalOfTheLastClickActedOn)
{
    // One click as the timer gets it: its count within a series, its time in milliseconds and
    // whether it must be acted on.
    struct Step
    {
        int clickCount;
        qint64 atMs;
        bool acts;
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
    };
    // With the interval of 400, a second click at 300 counts and one at 401 does not. In the
    // triple click the last one acted on is at 350: 800 is 450 later and ignored, 700 is 350 later
    // and counts.
    const Case cases[] = {
        {"double click", {{1, 0, true}, {2, 300, true}}},
        {"second click too late", {{1, 0, true}, {2, 401, false}}},
        {"a count of 2 with no click before", {{2, 1000, true}}},
        {"a count of 0", {{0, 0, false}}},
        // The interval runs from the last click acted on: the ignored third
        // click does not restart it.
        {"triple click", {{1, 0, true}, {2, 350, true}, {3, 800, false}, {3, 700, true}}},
        {"two single clicks far apart", {{1, 0, true}, {1, 5000, true}}},
    };
    for (const Case &c : cases) {
        // The timer remembers the last click acted on, so each case needs its own; the count of 2
        // with no click before it depends on an empty memory.
        PriceClickTimer timer;
        // A fixed interval keeps the limits in the table valid on machines with another
        // double-click time.
        timer.setIntervalMs(400);
        for (const Step &s : c.steps)
            EXPECT_EQ(timer.shouldAct(s.clickCount, s.atMs), s.acts) << c.name << " at " << s.atMs;
    }
}

TEST_F(RateOrderMethodTest, WindowTitleNamesTheMethodTheCrossOrderAndTheDealReport)
{
    auto settings = OrderSettings::getOrderSettings();
    // The two cross-order settings get different values, so that the titles for codes 4 and 9
    // below, made from the same settings, name opposite cross-order texts.
    settings->orderInitial()->crossOrder = 2;
    settings->orderInitial()->pipcrossOrder = 1;
    settings->orderOperation()->dealAcceptance = false;
    const QString format = QStringLiteral("%1 : %2 %3 %4");
    // The expected titles are built from the same text keys, so the test holds in whatever
    // language the texts are loaded.
    const auto text = [](const char *key) { return localizedString(QString::fromLatin1(key)); };
    const QString t = text("Rate_Title");
    EXPECT_EQ(RateOrderMethod::windowTitle(format, QStringLiteral("Rate_Title"), 4),
              QStringLiteral("%1 : %2 %3 %4")
                  .arg(t, text("RatePanelViewCtr_Order_OCLimit_Title"), text("RatePanelViewCtr_CrossOrder"),
                       text("RatePanelViewCtr_No_Display_Confirm")));
    // With the deal report accepted, the fourth place of the format is filled with nothing. The
    // space before it stays, hence the trailing blank in the expected title.
    settings->orderOperation()->dealAcceptance = true;
    EXPECT_EQ(RateOrderMethod::windowTitle(format, QStringLiteral("Rate_Title"), 9),
              QStringLiteral("%1 : %2 %3 ")
                  .arg(t, text("RatePanelViewCtr_Quick_Order_Title"), text("RatePanelViewCtr_No_CrossOrder")));
    // Codes just outside 1 to 9 give a null string, which is stricter than an empty one.
    EXPECT_TRUE(RateOrderMethod::windowTitle(format, QStringLiteral("Rate_Title"), 0).isNull());
    EXPECT_TRUE(RateOrderMethod::windowTitle(format, QStringLiteral("Rate_Title"), 10).isNull());
}

namespace {
// Keeps a list rather than the last answer, so a dialog that answered twice would be noticed by
// its size.
struct AnswerLog : RatePanelConfirmDialogDelegate
{
    void buttonPressed(int tag, qint16 method) override { answers.append({tag, method}); }
    QList<std::pair<int, qint16>> answers;
};
} // namespace

// Yes answers 2001 and the method; No, the close button and Escape answer
// the No button's tag; the dialog asks with the method's title.
TEST_F(RateOrderMethodTest, OneClickConfirmationAnswersTheButtonTagAndTheMethod)
{
    QWidget host;
    host.show();
    struct Case
    {
        const char *how;
        qint16 method;
        int tag;
    };
    // Each way of closing goes with another method, so a method that is fixed or left over from
    // the previous dialog would not match.
    const Case cases[] = {{"yes", 4, RatePanelConfirmDialog::kYesButtonTag},
                          {"no", 7, RatePanelConfirmDialog::kNoButtonTag},
                          {"close", 3, RatePanelConfirmDialog::kNoButtonTag},
                          {"escape", 8, RatePanelConfirmDialog::kNoButtonTag}};
    for (const Case &c : cases) {
        AnswerLog log;
        QString title, message;
        // Turned into a std::string so that the comparisons below compare the text; on the const
        // char pointer they would compare addresses.
        const std::string how = c.how;
        // Capturing by reference is enough here, since the dialog opens and closes inside
        // askOneClickConfirmation, while these variables still exist.
        WhenModal answer([&](QDialog *dialog) {
            title = dialog->windowTitle();
            message = qobject_cast<RatePanelConfirmDialog *>(dialog)->lblAlertMessage()->text();
            if (how == "yes")
                ratestest::buttonNamed(dialog, QStringLiteral("yesButton"))->click();
            else if (how == "no")
                ratestest::buttonNamed(dialog, QStringLiteral("noButton"))->click();
            else if (how == "close")
                dialog->close();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        RateOrderMethod::askOneClickConfirmation(&host, c.method,
                                                 QStringLiteral("RateListViewCtr_GeneralConfirmScreen_Message"), &log);
        SCOPED_TRACE(c.how);
        EXPECT_EQ(answer.seen(), 1);
        // Closing and Escape must answer once, like the buttons. The assertion also stops the test
        // before first() is called on an empty list.
        ASSERT_EQ(log.answers.size(), 1);
        EXPECT_EQ(log.answers.first().first, c.tag);
        EXPECT_EQ(log.answers.first().second, c.method);
        EXPECT_EQ(title, localizedString(RatePanelConfirmDialog::titleKeyOfMethod(c.method)));
        EXPECT_EQ(message, localizedString(QStringLiteral("RateListViewCtr_GeneralConfirmScreen_Message")));
    }

    // Without a delegate the dialog still closes and ends its modal run.
    RatePanelConfirmDialog dialog(QStringLiteral("RatePanelConfirmDialog"), 5);
    // Has to be in place before showConfirmWindow, which returns only once the dialog has been
    // answered.
    WhenModal yes([](QDialog *d) { ratestest::buttonNamed(d, QStringLiteral("yesButton"))->click(); });
    dialog.showConfirmWindow(&host);
    EXPECT_EQ(yes.seen(), 1);
    // The dialog keeps the tag of its answer itself, so a caller without a delegate can still read
    // it.
    EXPECT_EQ(dialog.answeredTag(), RatePanelConfirmDialog::kYesButtonTag);
    EXPECT_FALSE(dialog.isVisible());
}
