// The normal order page: the sections each condition shows, the checks in
// their order (the first failure only), the first leg it writes, the
// confirmation rows, the dialog memory, and the page base's own operations.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "OrdersTestSupport.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/pages/NormalOrderTypeViewCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "platform/Format.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using namespace orderstest;

namespace {

// Midnight in local time, so dates made here compare equal to a picker's date that has no time
// part.
QDateTime day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Holds a fake window and the page inside it. open() makes both afresh; the small helpers then act
// as the user on one input each, and legTexts() and alertMessages() read what came out. A helper
// that calls a handler after setting a widget does so because the page learns of the input through
// that handler.
class NormalPanelTest : public OrdersTest
{
public:
    // Public: the case tables drive the page through these.
    void SetUp() override
    {
        OrdersTest::SetUp();
        // Cross order 1 is the starting choice that the expected straddle of 1 comes from.
        OrderSettings::getOrderSettings()->orderInitial()->crossOrder = 1;
        for (const QString &pair : {kUsdJpy, kEurUsd}) {
            // A margin of 50 puts the default rate 50 last-digit units from the market: 0.050 for
            // USD/JPY and 0.00050 for EUR/USD. The trail width is blank, so a test that wants one
            // sets it, and the empty-width check has something to find.
            settingsRow(pair)->limitMargin.setValue(QStringLiteral("50"));
            settingsRow(pair)->stoplossMargin.setValue(QStringLiteral("50"));
            settingsRow(pair)->trailMargin.setValue(QString());
        }
    }
    // The window shows the page for a first leg, as a tab switch does.
    void open(const InputMultiOrderDto &leg)
    {
        // The new window is made before the old one is released, and the old one takes its page
        // along. The page pointer is therefore stale until the next line but one.
        window = std::make_unique<FakeOrderWindow>();
        window->first = leg;
        // The window is the page's parent and deletes it; the fixture must not.
        page = new NormalOrderTypeViewCtrl(window.get());
        page->setDelegate(window.get());
        page->view();
        // The delegate is in place before the view is built, and the leg is loaded last, when the
        // sections it fills are there. The picture test goes through the same order.
        page->setIsFirstLoad(true);
        page->checkValidActivatePriceView();
        page->loadInputMultiOrderDto();
    }
    // A market buy of 10 lots unless told otherwise; most tests begin here and change one thing at
    // a time.
    void open(const QString &pair = kUsdJpy, const QString &type = QStringLiteral("1"))
    {
        open(openingLeg(pair, type, QStringLiteral("1"), QStringLiteral("10")));
    }
    CurrencyPairAndLotNumberViewCtrl *pair() const { return page->currencyPairAndLotNumberViewCtrl(); }
    void condition(int tag)
    {
        page->radioExecutionCondition()->selectCellWithTag(tag);
        page->doSelectionExecutionCondition(page->radioExecutionCondition());
    }
    void size(const QString &text)
    {
        pair()->tfLotNumber()->setText(text);
        pair()->controlTextDidChange(pair()->tfLotNumber());
    }
    // clickCell goes through the matrix like a mouse click, so no handler has to be called by
    // hand.
    void side(int tag) { pair()->radioSellBuy()->clickCell(pair()->radioSellBuy()->cellWithTag(tag)); }
    // Only marks the cell. The choice reaches the leg because the page reads the selected tag when
    // it saves.
    void cross(int tag) { pair()->radioCrossOrder()->selectCellWithTag(tag); }
    void choosePair(const QString &text)
    {
        pair()->popupCurrencyPair()->setCurrentText(text);
        pair()->doSelectionPopupCurrencyPair(pair()->popupCurrencyPair());
    }
    // The rate view is fetched from the page at each use, since a page can give its view away and
    // take another.
    void rate(const QString &text)
    {
        OrderRateViewCtrl *orderRate = page->orderRateViewCtrl();
        orderRate->rows().tfRate->setText(text);
        orderRate->controlTextDidChange(orderRate->rows().tfRate);
    }
    void expiry(int tag)
    {
        RadioMatrix *radio = page->expirationOrderViewCtrl()->radioExpiration();
        radio->clickCell(radio->cellWithTag(tag));
    }
    // Both pickers get the date, so a test need not know which one its expiry kind reads.
    // std::nullopt empties them.
    void expiryDate(const std::optional<QDateTime> &date)
    {
        page->expirationOrderViewCtrl()->datePicker()->setDateValue(date);
        page->expirationOrderViewCtrl()->timePicker()->setDateValue(date);
    }
    // No handler follows, as the two texts are read when the page checks and saves.
    void expiryTime(const QString &hour, const QString &minute)
    {
        page->expirationOrderViewCtrl()->tfTimeHour()->setText(hour);
        page->expirationOrderViewCtrl()->tfTimeMinute()->setText(minute);
    }
    // Works on the window's trail view, so condition 9 should be selected first to bring the
    // section in.
    void trailWidth(const QString &text)
    {
        window->trail()->tfRateTrail()->setText(text);
        window->trail()->controlTextDidChange(window->trail()->tfRateTrail());
    }
    // The window's switch and the tick in the box are separate inputs, so a test can set one
    // without the other. The switch is set before the page looks at it again, and the text comes
    // last, when the section has been settled.
    void activation(bool switchOn, bool ticked, const QString &text)
    {
        window->activatePriceVisible = switchOn;
        page->checkValidActivatePriceView();
        window->activation()->cbEnableActivateRate()->setChecked(ticked);
        window->activation()->tfRate()->setText(text);
        window->activation()->controlTextDidChange(window->activation()->tfRate());
    }
    // Every field of the first leg the page writes, by name.
    QMap<QString, QString> legTexts() const
    {
        const InputMultiOrderDto &l = window->first;
        return {{"orderSubId", textOrEmpty(l.orderSubId)},   {"symbolCode", textOrEmpty(l.symbolCode)},
                {"orderQty", textOrEmpty(l.orderQty)},       {"orderType", textOrEmpty(l.orderType)},
                {"slippagePrice", textOrEmpty(l.slippagePrice)}, {"acceptSpread", textOrEmpty(l.acceptSpread)},
                {"side", textOrEmpty(l.side)},               {"openClose", textOrEmpty(l.openClose)},
                {"orderExpireType", textOrEmpty(l.orderExpireType)}, {"orderExpireDate", textOrEmpty(l.orderExpireDate)},
                {"orderExpireTime", textOrEmpty(l.orderExpireTime)}, {"price", textOrEmpty(l.price)},
                {"triggerPrice", textOrEmpty(l.triggerPrice)}, {"adjPrice", textOrEmpty(l.adjPrice)},
                {"activatePrice", textOrEmpty(l.activatePrice)}, {"straddle", textOrEmpty(l.straddle)},
                {"pipSpread", textOrEmpty(l.pipSpread)}};
    }
    // Also used as the failure text where a leg was expected to pass, so the log names the check
    // that stopped it.
    QStringList alertMessages() const
    {
        QStringList messages;
        for (const auto &alert : window->alerts)
            messages.append(alert.message);
        return messages;
    }
    // Asks for hidden and not for visible, as these tests never put the window on screen and a
    // child of an unshown window is not visible.
    bool shown(QWidget *section) const { return !section->isHidden(); }

    std::unique_ptr<FakeOrderWindow> window;
    // Owned by the window above and valid only as long as that window lives.
    NormalOrderTypeViewCtrl *page = nullptr;
};

} // namespace

TEST_F(NormalPanelTest, EachConditionShowsItsSections)
{
    struct Case
    {
        int tag;
        bool activationSwitch;
        bool orderRate;
        bool expiry;
        bool trail;
        bool activation;
    };
    // The activation section needs both the window's switch and a limit or stop: condition 2
    // appears with the switch off and on, while 1, 17 and 9 leave it out even with the switch on.
    // A market order shows none of the sections.
    const QList<Case> cases = {
        {1, true, false, false, false, false}, {2, false, true, true, false, false}, {2, true, true, true, false, true},
        {3, true, true, true, false, true},    {17, true, true, true, false, false}, {9, true, false, true, true, false},
    };
    // Set before open(), over the blank width from SetUp, so the last check can tell that the
    // section took it from the settings.
    settingsRow(kUsdJpy)->trailMargin.setValue(QStringLiteral("0.500"));
    open();
    OrderSettings::getOrderSettings()->orderOperation()->bidAskStopLoss = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("condition %1 switch %2").arg(c.tag).arg(c.activationSwitch).toStdString());
        // The switch is set before the condition, because selecting the condition is the only step
        // here that makes the page decide on the activation section again.
        window->activatePriceVisible = c.activationSwitch;
        condition(c.tag);
        EXPECT_EQ(page->selectedExecutionCondition(), c.tag);
        EXPECT_EQ(shown(page->orderRateContainerView()), c.orderRate);
        EXPECT_EQ(shown(page->expirationContainerView()), c.expiry);
        EXPECT_EQ(shown(page->rateTrailView()), c.trail);
        EXPECT_EQ(shown(page->activatePriceContainerView()), c.activation);
        EXPECT_GT(window->resizeCount, 0);
        // A shown section is as high as what it holds, and the page as high as its sections.
        if (c.orderRate) {
            EXPECT_GE(page->orderRateContainerView()->sizeHint().height(), page->orderRateViewCtrl()->sizeHint().height());
        }
        if (c.trail) {
            EXPECT_GE(page->rateTrailView()->sizeHint().height(), window->trail()->sizeHint().height());
        }
        // One pixel of difference between the page and its layout's wish is allowed.
        EXPECT_GE(page->height(), page->layout()->sizeHint().height() - 1);
    }
    // The trail width of the pair's settings came with the section.
    EXPECT_EQ(textOrEmpty(window->trail()->rateTrailStr()), QStringLiteral("0.500"));
}

TEST_F(NormalPanelTest, TheLegItWrites)
{
    struct Case
    {
        const char *name;
        QString pair;
        std::function<void(NormalPanelTest &)> input;
        QMap<QString, QString> written; // fields not named are empty
    };
    // A limit writes its rate to price, a stop to triggerPrice and a trail its width to adjPrice;
    // the other two stay empty. With an activation rate the order type itself changes, 2 to 14 and
    // 3 to 15. Cross order goes to straddle and also turns openClose from 1 to 3 when it is 2.
    const QList<Case> cases = {
        {"market buy", kUsdJpy, [](NormalPanelTest &) {},
         {{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "10"}, {"orderType", "1"}, {"side", "1"},
          {"openClose", "1"}, {"straddle", "1"}}},
        {"limit sell without hedging, good till cancelled", kEurUsd,
         [](NormalPanelTest &t) {
             // The rate comes last in this input, after the side and condition that its default
             // depends on, so nothing later replaces the typed text.
             t.size("5");
             t.side(2);
             t.cross(2);
             t.condition(2);
             t.expiry(3);
             t.rate("1.13000");
         },
         {{"orderSubId", "1"}, {"symbolCode", "2"}, {"orderQty", "5"}, {"orderType", "2"}, {"side", "2"},
          {"openClose", "3"}, {"straddle", "2"}, {"orderExpireType", "3"}, {"price", "1.13000"}}},
        {"stop for the day", kUsdJpy,
         [](NormalPanelTest &t) {
             t.condition(3);
             t.expiry(1);
             // Typed without decimals but written as 111.000, with the pair's three digits.
             t.rate("111");
         },
         {{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "10"}, {"orderType", "3"}, {"side", "1"},
          {"openClose", "1"}, {"straddle", "1"}, {"orderExpireType", "1"}, {"triggerPrice", "111.000"}}},
        {"bid/ask stop-loss until a date", kUsdJpy,
         [](NormalPanelTest &t) {
             // Condition 17 is locked while this option is off, so it is turned on first. No rate
             // is typed: the default for a buy is measured from the bid here, 110.480 + 0.050 =
             // 110.530, where an ordinary stop starts from the ask.
             t.page->setShowBidAskStopLoss(true);
             t.condition(17);
             t.expiry(8);
             t.expiryDate(day(2026, 3, 20));
         },
         {{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "10"}, {"orderType", "17"}, {"side", "1"},
          {"openClose", "1"}, {"straddle", "1"}, {"orderExpireType", "8"}, {"orderExpireDate", "2026.03.20"},
          {"triggerPrice", "110.530"}}},
        {"trail until a date and time", kUsdJpy,
         [](NormalPanelTest &t) {
             t.condition(9);
             t.trailWidth("0.250");
             t.expiry(6);
             t.expiryDate(day(2026, 3, 23));
             // The leg gets hour and minute as plain numbers joined by a dot, so 9 and 05 become
             // 9.5, which is five past nine and not half past.
             t.expiryTime("9", "05");
         },
         {{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "10"}, {"orderType", "9"}, {"side", "1"},
          {"openClose", "1"}, {"straddle", "1"}, {"orderExpireType", "6"}, {"orderExpireDate", "2026.03.23"},
          {"orderExpireTime", "9.5"}, {"adjPrice", "0.250"}}},
        {"limit with an activation rate", kUsdJpy,
         [](NormalPanelTest &t) {
             // The condition is chosen first, since the activation section belongs to it. The
             // typed 110.3 is written as 110.300.
             t.condition(2);
             t.activation(true, true, "110.3");
             t.rate("110.200");
         },
         {{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "10"}, {"orderType", "14"}, {"side", "1"},
          {"openClose", "1"}, {"straddle", "1"}, {"orderExpireType", "3"}, {"price", "110.200"},
          {"activatePrice", "110.300"}}},
        {"stop with an activation rate", kUsdJpy,
         [](NormalPanelTest &t) {
             // The order's own rate stays at its default, ask plus margin, 110.500 + 0.050 =
             // 110.550, apart from the activation rate of 110.700.
             t.condition(3);
             t.activation(true, true, "110.7");
         },
         {{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "10"}, {"orderType", "15"}, {"side", "1"},
          {"openClose", "1"}, {"straddle", "1"}, {"orderExpireType", "3"}, {"triggerPrice", "110.550"},
          {"activatePrice", "110.700"}}},
        {"activation box ticked with the window's switch off", kUsdJpy,
         [](NormalPanelTest &t) {
             // A tick that the window's switch hides must have no effect: the type stays 2 and
             // activatePrice is empty. The default buy limit is 110.500 - 0.050 = 110.450.
             t.condition(2);
             t.activation(false, true, "110.3");
         },
         {{"orderSubId", "1"}, {"symbolCode", "1"}, {"orderQty", "10"}, {"orderType", "2"}, {"side", "1"},
          {"openClose", "1"}, {"straddle", "1"}, {"orderExpireType", "3"}, {"price", "110.450"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.pair);
        // Left-overs of another page are cleared.
        window->first.acceptSpread = QStringLiteral("9");
        // The left-overs go in after the page has loaded and before the input, so only the save
        // can clear them. The stale price matters most for the market, stop and trail cases, which
        // write none.
        window->first.pipSpread = QStringLiteral("30");
        window->first.price = QStringLiteral("1.0");
        c.input(*this);
        ASSERT_TRUE(page->isValidateInputMultiOrderDto()) << alertMessages().join(" | ").toStdString();
        page->saveInputMultiOrderDto();
        QMap<QString, QString> expected = c.written;
        // value() gives an empty text for a field the case does not name, so the comparison also
        // fails when the page writes a field it should have left alone. A name misspelt in a case
        // stays in the map and fails as well.
        for (const QString &field : legTexts().keys())
            expected.insert(field, c.written.value(field));
        EXPECT_EQ(legTexts(), expected);
        // A single order must leave no order type in the second leg.
        EXPECT_TRUE(window->second.orderType == OptionalText(QStringLiteral("")));
    }
}

TEST_F(NormalPanelTest, OnlyTheFirstFailingCheckIsShown)
{
    const QString title = localizedString(QStringLiteral("ORD_result_order_error_title"));
    // The expected text is two sentences with a line break between them, and each sentence names
    // the maximum, 500.
    const QString tooMany = platform::format(QStringLiteral("%@%@%@"),
                                             platform::format(localizedString("ERR_LOT_NUMBER_MORE_THAN_MAX_1"), "500"),
                                             QStringLiteral("\n"),
                                             platform::format(localizedString("ERR_LOT_NUMBER_MORE_THAN_MAX_2"), "500"));
    struct Case
    {
        const char *name;
        std::function<void(NormalPanelTest &)> input;
        QString message; // empty: valid
    };
    // Several cases break two rules at once to fix the order of the checks: size, then activation
    // rate, then the order's rate, and for the expiry the date before the time. Moving a check
    // changes which message the user sees.
    const QList<Case> cases = {
        {"size 0 before an empty rate",
         [](NormalPanelTest &t) {
             // Both the empty rate and the size 0 would fail; the message must be the one for the
             // size.
             t.condition(2);
             t.rate("");
             t.size("0");
         },
         localizedString("ERR_LOT_NUMBER_IS_0")},
        {"one lot over the pair's maximum", [](NormalPanelTest &t) { t.size("501"); }, tooMany},
        {"exactly the maximum", [](NormalPanelTest &t) { t.size("500"); }, QString()},
        {"an empty activation rate before the rate",
         [](NormalPanelTest &t) {
             // The rate of 0 is wrong too, but the activation rate is looked at first.
             t.condition(2);
             t.activation(true, true, "");
             t.rate("0");
         },
         localizedString("TRIGGER_IS_WRONG")},
        {"an activation rate of 0",
         [](NormalPanelTest &t) {
             t.condition(3);
             t.activation(true, true, "0.000");
         },
         localizedString("TRIGGER_IS_WRONG")},
        {"a rate of 0",
         [](NormalPanelTest &t) {
             t.condition(2);
             t.rate("0");
         },
         localizedString("ERR_RATE_INPUT")},
        {"an empty rate of a bid/ask stop-loss",
         [](NormalPanelTest &t) {
             // The bid/ask stop has a rate like the other two, so leaving it empty gives the same
             // message as a rate of 0.
             t.page->setShowBidAskStopLoss(true);
             t.condition(17);
             t.rate("");
         },
         localizedString("ERR_RATE_INPUT")},
        {"an empty trail width", [](NormalPanelTest &t) { t.condition(9); }, localizedString("ERR_IFOCO_TRAIL_EMPTY")},
        {"a trail width of 0",
         [](NormalPanelTest &t) {
             // A width of 0 counts as no width and shares the message of the empty one.
             t.condition(9);
             t.trailWidth("0");
         },
         localizedString("ERR_IFOCO_TRAIL_EMPTY")},
        {"no date",
         [](NormalPanelTest &t) {
             t.condition(3);
             t.expiry(8);
             t.expiryDate(std::nullopt);
         },
         localizedString("ERR_BLANK_DATE_INPUT")},
        {"no date before no time",
         [](NormalPanelTest &t) {
             // Date and time are both missing, and only the date is reported.
             t.condition(3);
             t.expiry(6);
             t.expiryDate(std::nullopt);
             t.expiryTime("", "");
         },
         localizedString("ERR_BLANK_DATE_INPUT")},
        {"a blank minute",
         [](NormalPanelTest &t) {
             // A minute of one space counts as blank, so a test for an empty text alone would let
             // it through.
             t.condition(3);
             t.expiry(6);
             t.expiryDate(day(2026, 3, 13));
             t.expiryTime("10", " ");
         },
         localizedString("ERR_BLANK_TIME_INPUT")},
        {"a market order checks no expiry",
         [](NormalPanelTest &t) {
             // The expiry was left incomplete under a stop and then hidden by the switch to
             // market. A hidden section must not block the order.
             t.condition(3);
             t.expiry(8);
             t.expiryDate(std::nullopt);
             t.condition(1);
         },
         QString()},
        {"a negative rate passes the rate check",
         [](NormalPanelTest &t) {
             // Put straight into the stepper and not typed. The check turns down an empty rate and
             // 0; -1 is neither.
             t.condition(2);
             t.page->orderRateViewCtrl()->stepperValue()->setRateFloatValue1(-1);
         },
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.input(*this);
        const bool valid = page->isValidateInputMultiOrderDto();
        EXPECT_EQ(valid, c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(window->alerts.isEmpty());
            continue;
        }
        // Exactly one alert, even where two rules are broken. ASSERT stops here on an empty list,
        // before first() would read from it.
        ASSERT_EQ(window->alerts.size(), 1);
        EXPECT_EQ(window->alerts.first().title, title);
        EXPECT_EQ(window->alerts.first().message, c.message);
    }
}

TEST_F(NormalPanelTest, TheServicesMaximumIsOnlyEverAnArgumentOfTheText)
{
    // The maximum is a text full of format marks, to show what happens when such a text is put
    // into a message.
    m_pairs.add(QStringLiteral("4"), QStringLiteral("GBP/JPY"), QStringLiteral("3"), QStringLiteral("10000"),
                QStringLiteral("5%@%d%n"));
    // The pair has to be among the shown ones and have a rate before the page opens with it.
    setShownPairs({kUsdJpy, QStringLiteral("GBP/JPY")});
    setRate(QStringLiteral("GBP/JPY"), QStringLiteral("150.100"), QStringLiteral("150.130"));
    open(QStringLiteral("GBP/JPY"));
    size("6");
    EXPECT_FALSE(page->isValidateInputMultiOrderDto());
    ASSERT_EQ(window->alerts.size(), 1);
    const QString message = window->alerts.first().message;
    // Each of the two sentences carries the maximum once, letter for letter. If a finished
    // sentence were used as a format again, its %@ would be replaced and the count would drop.
    EXPECT_EQ(message.count(QStringLiteral("5%@%d%n")), 2) << message.toStdString();
    EXPECT_TRUE(message.contains(u'\n'));
}

TEST_F(NormalPanelTest, TheConfirmationRows)
{
    const auto labels = [](const OrderConfirmDlgRows &rows) {
        QStringList list;
        for (const auto &row : rows.viewList)
            list.append(row.label);
        return list;
    };
    // A row without a text stands as <image>, so the side's badge keeps its place in the list that
    // is compared.
    const auto values = [](const OrderConfirmDlgRows &rows) {
        QStringList list;
        for (const auto &row : rows.viewList)
            list.append(row.value ? *row.value : QStringLiteral("<image>"));
        return list;
    };
    const QString yes = localizedString("ORD_STG_CrossOrderYes");
    open();
    OrderConfirmDlgRows rows = page->returnOrderConfirmDlg();
    EXPECT_EQ(labels(rows), QStringList({localizedString("ORD_Order_method"), localizedString("ORD_Currency_pair"),
                                         localizedString("ORD_Sell_buy"), localizedString("ORD_Cross_order"),
                                         localizedString("ORD_Lot_number"), localizedString("ORD_Execution_condition")}));
    // ASSERT, since the lines below reach into the list by position.
    ASSERT_EQ(values(rows),
              QStringList({localizedString("OPE_NORMAL_Confirm"), kUsdJpy, "<image>", yes, "10",
                           localizedString("ORD_Execution_Market")}));
    // The side as the confirmation dialogs show it: the badge of their fixed
    // size, not the list's.
    EXPECT_EQ(rows.viewList.at(2).image, confirmationSideBadgeImage(pair()->radioSellBuy()->selectedTag()));
    // The two kinds of badge must differ, or the check before this would pass with the wrong one.
    EXPECT_NE(rows.viewList.at(2).image, sideBadgeImage(pair()->radioSellBuy()->selectedTag()));
    EXPECT_TRUE(rows.rightViews.isEmpty());

    // A limit with an activation rate until a date and time.
    condition(2);
    activation(true, true, "110.3");
    rate("110.2");
    expiry(6);
    expiryDate(day(2026, 3, 23));
    expiryTime("9", "05");
    rows = page->returnOrderConfirmDlg();
    // The six basic rows and four more: activation rate, order rate, date and time.
    ASSERT_EQ(rows.viewList.size(), 10);
    EXPECT_EQ(rows.viewList.at(5).value, OptionalText(localizedString("TRIGGER_LIMIT")));
    EXPECT_EQ(rows.viewList.at(6).label, localizedString("TRIGGER_PRICE_LABEL"));
    EXPECT_EQ(rows.viewList.at(6).value, OptionalText(QStringLiteral("110.300")));
    EXPECT_EQ(rows.viewList.at(7).label, localizedString("ORD_Rate"));
    // The rate row repeats the text as typed, 110.2, while the activation row shows its rate with
    // three decimals, 110.300.
    EXPECT_EQ(rows.viewList.at(7).value, OptionalText(QStringLiteral("110.2")));
    EXPECT_EQ(rows.viewList.at(8).label, localizedString("ORD_Expiration"));
    EXPECT_EQ(rows.viewList.at(8).value, OptionalText(QStringLiteral("2026年 03月 23日")));
    // The time row has no label because it continues the expiry row above it.
    EXPECT_EQ(rows.viewList.at(9).label, QString());
    // The minute keeps its leading zero here, unlike in the saved leg, where the same input
    // becomes 9.5.
    EXPECT_EQ(rows.viewList.at(9).value, OptionalText(QStringLiteral("9%1 05%2").arg(localizedString("ORD_Specify_hour"),
                                                                                  localizedString("ORD_Specify_minute"))));
}

TEST_F(NormalPanelTest, LoadingALegSelectsItsCondition)
{
    // Types 15 and 14 are a stop and a limit with an activation rate, so loading must lead back to
    // the plain conditions 3 and 2, the reverse of what saving does.
    for (const auto &[type, tag] : QList<std::pair<QString, int>>{{"15", 3}, {"14", 2}, {"9", 9}, {"2", 2}}) {
        SCOPED_TRACE(type.toStdString());
        open(kUsdJpy, type);
        EXPECT_EQ(page->selectedExecutionCondition(), tag);
        EXPECT_EQ(window->pairSelected, OptionalText(kUsdJpy));
        // The pair's number of digits also sets the number format, 3 giving %.3f.
        EXPECT_EQ(page->localDecimal(), 3);
        EXPECT_EQ(page->format(), QStringLiteral("%.3f"));
    }
    // The cross-order choice comes from the window's initial settings.
    window = nullptr;
    OrderSettings::getOrderSettings()->orderInitial()->crossOrder = 2;
    open();
    EXPECT_EQ(pair()->radioCrossOrder()->selectedTag(), 2);
}

TEST_F(NormalPanelTest, TheBidAskStopLossConditionFollowsTheSetting)
{
    OrderSettings::getOrderSettings()->orderOperation()->bidAskStopLoss = false;
    open();
    // With the option off, the cell is still in the matrix, only see-through and locked, so a
    // lookup by its tag still finds it.
    QRadioButton *cell = page->radioExecutionCondition()->cellWithTag(17);
    EXPECT_TRUE(page->radioExecutionCondition()->isCellTransparent(cell));
    EXPECT_FALSE(cell->isEnabled());
    EXPECT_EQ(page->exeConditionContainerView()->height(), NormalOrderTypeViewCtrl::kOneRowHeight);

    OrderSettings::getOrderSettings()->orderOperation()->bidAskStopLoss = true;
    // The page is opened again to take up the changed setting; the earlier one was built with the
    // option off.
    open();
    EXPECT_FALSE(page->radioExecutionCondition()->isCellTransparent(page->radioExecutionCondition()->cellWithTag(17)));
    EXPECT_EQ(page->exeConditionContainerView()->height(), NormalOrderTypeViewCtrl::kTwoRowsHeight);
    // The label follows the side: a buy names the bid and a sell the ask, in line with the price
    // its default rate is measured from.
    side(1);
    EXPECT_EQ(page->lblBidAskStopLossExecCond()->text(), localizedString("ORD_EXECUTION_BID_STOPLOSS"));
    side(2);
    EXPECT_EQ(page->lblBidAskStopLossExecCond()->text(), localizedString("ORD_EXECUTION_ASK_STOPLOSS"));

    // A page made after the first takes the value of the page before it.
    auto later = std::make_unique<NormalOrderTypeViewCtrl>();
    later->setDelegate(window.get());
    // Both values go in before view() builds the page. The setting is still on at this point, so
    // ending with false shows that the page kept the value it was handed and did not read the
    // setting again.
    later->setDidFirstOrderTypeVCLoad(true);
    later->setShowBidAskStopLoss(false);
    later->view();
    EXPECT_FALSE(later->showBidAskStopLoss());
}

TEST_F(NormalPanelTest, APairChosenUnderMarketRefreshesTheRateOnceOnTheNextLimit)
{
    open();
    // The rate section is hidden under market, so the window only notes that a pair was chosen and
    // the new rate waits for the next condition that needs one.
    choosePair(kEurUsd);
    EXPECT_TRUE(window->selectPairWhenMarketOrTrail);
    condition(2);
    EXPECT_FALSE(window->selectPairWhenMarketOrTrail);
    OrderRateViewCtrl *orderRate = page->orderRateViewCtrl();
    // The default for the new pair: 1.12360 - 0.00050 = 1.12310. A rate left from USD/JPY would be
    // around 110.
    EXPECT_EQ(orderRate->stepperValue()->rateStrValue1(), OptionalText(QStringLiteral("1.12310")));

    // The user's rate stays on the next switches.
    rate("1.12000");
    // The note was used up by the first limit, so going to market and back has no reason to
    // replace the typed rate.
    condition(1);
    condition(2);
    EXPECT_EQ(orderRate->stepperValue()->rateStrValue1(), OptionalText(QStringLiteral("1.12000")));
    EXPECT_EQ(window->pairChoices, 2);
}

TEST_F(NormalPanelTest, TheDialogMemoryRestoresWhatWasShownAndWhatIsSent)
{
    open();
    condition(2);
    rate("110.300");
    expiry(8);
    expiryDate(day(2026, 3, 20));
    auto memory = std::make_shared<OrderParamSetting>();
    memory->sellBuy1 = 1;
    // The page writes into this shared object, so it must be set before the save; the test reads
    // the result through its own pointer.
    page->setOrderParamSetting(memory);
    page->saveOrderParamSetting();
    EXPECT_EQ(memory->orderMethod, 0);
    EXPECT_EQ(memory->executeCondition1, 2);
    // 10 means that the rate was entered and 11 the distance. The kind decides which of the two is
    // kept on restoring.
    EXPECT_EQ(memory->radioRateType, 10);
    EXPECT_EQ(memory->rate1, OptionalText(QStringLiteral("110.300")));
    EXPECT_EQ(memory->orderExpireType, 8);
    EXPECT_EQ(memory->orderExpireDate, day(2026, 3, 20));

    // A window reopened from the memory, at other prices.
    setRate(kUsdJpy, QStringLiteral("110.380"), QStringLiteral("110.400"));
    open();
    page->setOrderParamSetting(memory);
    // The memory is loaded after open() has filled the page from the leg, so its values have the
    // last word.
    page->loadOrderParamSetting();
    OrderRateViewCtrl *orderRate = page->orderRateViewCtrl();
    EXPECT_EQ(page->selectedExecutionCondition(), 2);
    EXPECT_EQ(orderRate->stepperValue()->rateStrValue1(), OptionalText(QStringLiteral("110.300")));
    // The rate stays and the distance is worked out anew: 110.400 - 110.300 is 100 pips.
    EXPECT_EQ(orderRate->stepperValue()->rateDiffStrValue1(), OptionalText(QStringLiteral("100")));
    EXPECT_EQ(page->expirationOrderViewCtrl()->radioExpiration()->selectedTag(), 8);
    EXPECT_EQ(page->expirationOrderViewCtrl()->datePicker()->dateValue(), day(2026, 3, 20));
    // The rate shown is the rate sent, also after a pushed price.
    page->refreshStreaming(false, true, QStringLiteral("110.410"), false);
    ASSERT_TRUE(page->isValidateInputMultiOrderDto());
    page->saveInputMultiOrderDto();
    EXPECT_EQ(window->first.price, OptionalText(QStringLiteral("110.300")));

    // A distance kept in the memory gives the rate at that distance.
    memory->radioRateType = 11;
    memory->rateDiff1 = QStringLiteral("30");
    open();
    page->setOrderParamSetting(memory);
    page->loadOrderParamSetting();
    EXPECT_EQ(page->orderRateViewCtrl()->stepperValue()->rateStrValue1(), OptionalText(QStringLiteral("110.370")));
}

TEST_F(NormalPanelTest, TheBaseOperations)
{
    open();
    // Only a changed side is stored.
    page->setBidValue(1.5, 2.5);
    // The bid is the same and only the ask differs, so one side's change must not depend on the
    // other's.
    page->setBidValue(1.5, 3.5);
    EXPECT_DOUBLE_EQ(page->bidValue(), 1.5);
    EXPECT_DOUBLE_EQ(page->askValue(), 3.5);
    // NaN has to count as a change. It compares unequal to everything, itself included, so a test
    // by greater or less would miss it, and the next line needs isnan.
    page->setBidValue(std::nan(""), 3.5);
    EXPECT_TRUE(std::isnan(page->bidValue()));

    // The second and third legs keep their accepted spread.
    for (InputMultiOrderDto *leg : {&window->first, &window->second, &window->third}) {
        leg->acceptSpread = QStringLiteral("3");
        leg->price = QStringLiteral("1.0");
        leg->repeatInterval = QStringLiteral("7");
    }
    page->eraseInputOrderDtoFirst();
    page->eraseInputOrderDtoSecond();
    page->eraseInputOrderDtoThird();
    EXPECT_EQ(window->first.acceptSpread, OptionalText(QStringLiteral("")));
    EXPECT_EQ(window->second.acceptSpread, OptionalText(QStringLiteral("3")));
    EXPECT_EQ(window->third.acceptSpread, OptionalText(QStringLiteral("3")));
    EXPECT_EQ(window->third.price, OptionalText(QStringLiteral("")));
    // The repeat interval is no part of what erasing clears; it must survive even in the first
    // leg, whose accepted spread goes.
    EXPECT_EQ(window->first.repeatInterval, OptionalText(QStringLiteral("7")));

    // The expiry kind is handed on as text.
    condition(2);
    expiry(1);
    EXPECT_EQ(page->saveCurrentExpireType(), OptionalText(QStringLiteral("1")));
    // Day or good till cancelled only makes the date-time record.
    page->saveDateTimeData();
    // ASSERT guards the reads below. The record exists after the call, but holds no date data for
    // an expiry kind without a date.
    ASSERT_TRUE(window->dateTime);
    EXPECT_FALSE(window->dateTime->isHaveDataNormal());
    // Kind 6 needs a date and a time, so now the same call fills the record. It keeps the minute
    // as typed, 05, for putting back in the field.
    expiry(6);
    expiryDate(day(2026, 3, 23));
    expiryTime("9", "05");
    page->saveDateTimeData();
    EXPECT_EQ(window->dateTime->dateNormal, OptionalText(QStringLiteral("2026.03.23")));
    EXPECT_EQ(window->dateTime->hourNormal, OptionalText(QStringLiteral("9")));
    EXPECT_EQ(window->dateTime->minuteNormal, OptionalText(QStringLiteral("05")));

    // The order-rate sub-view is given up once; the next page takes it.
    std::unique_ptr<OrderRateViewCtrl> given = page->saveCurrentOrderRateViewCtrl();
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->parentWidget(), nullptr);
    EXPECT_EQ(given->delegate(), nullptr);
    EXPECT_EQ(page->saveCurrentOrderRateViewCtrl(), nullptr);
    // Keeps the address for the comparisons below, as the unique pointer is emptied by the move.
    OrderRateViewCtrl *handed = given.get();
    window->heldOrderRate = std::move(given);
    // The page looks in the window for a waiting view and takes that one, which carries the user's
    // input from one page to the next.
    page->buildOrderRateContainerView(page);
    EXPECT_EQ(page->orderRateViewCtrl(), handed);
    EXPECT_EQ(handed->parentWidget(), page->orderRateContainerView());
    // The window has let go of the view once the container is its parent, so it has a single owner
    // again.
    EXPECT_EQ(window->heldOrderRate, nullptr);

    // The sub-views' questions reach the window.
    page->setCurrencyPairIsSelected(std::nullopt);
    EXPECT_EQ(window->pairSelected, OptionalText(kUsdJpy));
    // Compares addresses: the page works on the window's own first leg and not on a copy, so what
    // it saves is at once what the window holds.
    EXPECT_EQ(page->getDtoFirst(), &window->first);
    EXPECT_TRUE(page->isHiddenLblInfoOnTop());
    EXPECT_TRUE(page->isNeedLoadActivePriceVCSetting());
}
