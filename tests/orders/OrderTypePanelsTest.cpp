// The OCO, IFD, IFO, time-specified and streaming pages on a stand-in
// window: per page the checks in their order (the first failure's message
// only), the time rule, the OCO rule of the second leg, the streaming
// page's fields and prices, and each page's dialog memory saved and
// restored on a new page.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "OrdersTestSupport.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "orders/pages/IfDoneOrderTypeViewCtrl.h"
#include "orders/pages/IfOcoOrderTypeViewCtrl.h"
#include "orders/pages/OcoOrderTypeViewCtrl.h"
#include "orders/inputs/OrderNumberField.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/common/OrderWindowAlerts.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/pages/SettlementLegsBox.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "orders/pages/TimedOrderTypeViewCtrl.h"
#include "platform/Format.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using namespace orderstest;

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

QString twoLines(const char *first, const char *second, const QString &value)
{
    return platform::format(localizedString(QString::fromLatin1(first)), value) + QStringLiteral("\n")
        + platform::format(localizedString(QString::fromLatin1(second)), value);
}

void type(QLineEdit *field, const QString &value)
{
    field->setText(value);
    Q_EMIT field->textEdited(value);
}

void choose(RadioMatrix *radio, int tag)
{
    ASSERT_TRUE(radio->cellWithTag(tag)) << tag;
    radio->clickCell(radio->cellWithTag(tag));
}

class OrderTypePanelsTest : public OrdersTest
{
public:
    void SetUp() override
    {
        OrdersTest::SetUp();
        auto settings = OrderSettings::getOrderSettings();
        settings->orderInitial()->crossOrder = 1;
        settings->orderInitial()->ifDoneOCOCrossOrder = 1;
        settings->orderOperation()->bidAskStopLoss = true;
        settings->orderOperation()->allowableSpread = true;
        settingsRow(kUsdJpy)->limitMargin.setValue(QStringLiteral("50"));
        settingsRow(kUsdJpy)->stoplossMargin.setValue(QStringLiteral("50"));
        settingsRow(kUsdJpy)->trailMargin.setValue(QStringLiteral("0.500"));
        settingsRow(kUsdJpy)->allowedSlip.setValue(QStringLiteral("5"));
        settingsRow(kUsdJpy)->allowableSpread.setValue(QStringLiteral("30"));
        pipRow(kUsdJpy)->closePipLimit.setValue(QStringLiteral("30"));
        pipRow(kUsdJpy)->closePipStoploss.setValue(QStringLiteral("20"));
        pipRow(kUsdJpy)->closePipTrail.setValue(QStringLiteral("0.400"));
        orderwindow::setAllowableSpreadAlertForTesting([this](QWidget *) { ++spreadAlerts; });
    }
    void TearDown() override
    {
        orderwindow::setAllowableSpreadAlertForTesting({});
        pages.clear();
        windows.clear();
        OrdersTest::TearDown();
    }

    // A page of the class on a stand-in window for a first leg, shown as a
    // tab switch shows it.
    template <class Page>
    Page *open(const InputMultiOrderDto &leg)
    {
        windows.push_back(std::make_unique<FakeOrderWindow>());
        FakeOrderWindow *w = windows.back().get();
        w->first = leg;
        auto *page = new Page(w);
        page->setDelegate(w);
        page->view();
        page->setIsFirstLoad(true);
        page->checkValidActivatePriceView();
        page->loadInputMultiOrderDto();
        return page;
    }
    template <class Page>
    Page *open(const QString &orderType = QStringLiteral("2"), const QString &side = QStringLiteral("1"))
    {
        return open<Page>(openingLeg(kUsdJpy, orderType, side, QStringLiteral("10")));
    }
    FakeOrderWindow *window() const { return windows.back().get(); }
    QStringList messages() const
    {
        QStringList out;
        for (const auto &alert : window()->alerts)
            out.append(alert.message);
        return out;
    }
    // Runs the page's checks; the message shown, or "" when they pass.
    QString check(BaseOrderTypeViewCtrl *page)
    {
        window()->alerts.clear();
        const bool valid = page->isValidateInputMultiOrderDto();
        const QStringList shown = messages();
        EXPECT_LE(shown.size(), 1) << shown.join(u'|').toStdString();
        EXPECT_EQ(valid, shown.isEmpty());
        return shown.value(0);
    }

    std::vector<std::unique_ptr<FakeOrderWindow>> windows;
    std::vector<QPointer<BaseOrderTypeViewCtrl>> pages;
    int spreadAlerts = 0;
};

// ---- Checks ---------------------------------------------------------------------

TEST_F(OrderTypePanelsTest, OcoChecksInTheirOrder)
{
    struct Case
    {
        const char *name;
        std::function<void(OcoOrderTypeViewCtrl *, FakeOrderWindow *)> input;
        QString message;
    };
    const QList<Case> cases = {
        {"valid", [](OcoOrderTypeViewCtrl *, FakeOrderWindow *) {}, QString()},
        {"size 0",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *) {
             type(p->currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "0");
         },
         text("ERR_LOT_NUMBER_IS_0")},
        {"size above the maximum",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *) {
             type(p->currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "501");
         },
         twoLines("ERR_LOT_NUMBER_MORE_THAN_MAX_1", "ERR_LOT_NUMBER_MORE_THAN_MAX_2", "500")},
        {"first rate empty",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *) { type(p->orderRateViewCtrl()->rows().tfRate, ""); },
         text("ERR_RATE_INPUT")},
        {"first trail empty",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *w) {
             choose(p->radioExecutionCondition(), 9);
             type(w->trail()->tfRateTrail(), "");
         },
         text("ERR_IFOCO_TRAIL_EMPTY")},
        {"expiry date missing",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *) {
             choose(p->expirationOrderViewCtrl()->radioExpiration(), ExpirationOrderViewCtrl::kExpireDate);
             p->expirationOrderViewCtrl()->datePicker()->setDateValue(std::nullopt);
         },
         text("ERR_BLANK_DATE_INPUT")},
        {"second limit empty",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *) { type(p->orderRate2ViewCtrl()->rows().tfRate, ""); },
         text("ERR_IFOCO_RATE_OCO2_LIMIT_EMPTY")},
        {"second stop empty",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *) {
             choose(p->radioSellBuy2(), 1); // same side as a first limit: a stop
             EXPECT_EQ(p->selectedExecutionCondition2(), 3);
             type(p->orderRate2ViewCtrl()->rows().tfRate, "");
         },
         text("ERR_IFOCO_RATE_OCO2_STOPLOSS_EMPTY")},
        {"second trail empty",
         [](OcoOrderTypeViewCtrl *p, FakeOrderWindow *w) {
             choose(p->radioSellBuy2(), 1);
             choose(p->radioExecutionCondition2(), 9);
             type(w->getCurrentRateTrail2OpenOrderVC()->tfRateTrail(), "");
         },
         text("ERR_IFOCO_TRAIL_EMPTY")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *page = open<OcoOrderTypeViewCtrl>();
        c.input(page, window());
        EXPECT_EQ(check(page), c.message);
    }
}

TEST_F(OrderTypePanelsTest, TheOcoSecondLegStaysOnTheOtherSideOfTheMarket)
{
    struct Case
    {
        int firstSide, first, secondSide;
        int expected; // the second condition the rule leaves
        bool limitOffered;
    };
    // Same sides: the other kind; other sides: the same kind.
    const QList<Case> cases = {
        {1, 2, 1, 3, false}, {1, 2, 2, 2, true},  {1, 3, 1, 2, true},  {1, 3, 2, 3, false},
        {2, 9, 2, 2, true},  {2, 9, 1, 3, false}, {2, 17, 2, 2, true}, {1, 2, 2, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 / %3").arg(c.firstSide).arg(c.first).arg(c.secondSide).toStdString());
        auto *page = open<OcoOrderTypeViewCtrl>(QStringLiteral("2"), QString::number(c.firstSide));
        choose(page->radioExecutionCondition(), c.first);
        choose(page->radioSellBuy2(), c.secondSide);
        EXPECT_EQ(page->selectedExecutionCondition2(), c.expected);
        EXPECT_EQ(page->radioExecutionCondition2()->cellWithTag(2)->isEnabled(), c.limitOffered);
        EXPECT_EQ(page->radioExecutionCondition2()->cellWithTag(3)->isEnabled(), !c.limitOffered);
        EXPECT_EQ(page->radioExecutionCondition2()->cellWithTag(9)->isEnabled(), !c.limitOffered);
    }
    // The first load puts the second side opposite to the first leg's.
    EXPECT_EQ(open<OcoOrderTypeViewCtrl>(QStringLiteral("2"), QStringLiteral("2"))->sellBuy2(), 1);
    EXPECT_EQ(open<OcoOrderTypeViewCtrl>(QStringLiteral("2"), QStringLiteral("1"))->sellBuy2(), 2);
}

TEST_F(OrderTypePanelsTest, IfdChecksInTheirOrder)
{
    struct Case
    {
        const char *name;
        int side;
        int ifCondition;
        QString ifRate;
        int done;
        QString doneRate; // typed in rate mode; "" leaves it empty
        QString message;
    };
    const QList<Case> cases = {
        {"buy limit, done limit equal", 1, 2, "110.000", 2, "110.000", QString()},
        {"buy limit, done limit below", 1, 2, "110.000", 2, "109.999", text("ERR_IFDONE_BUY_DONE_MAX_COND")},
        {"buy limit, done stop above", 1, 2, "110.000", 3, "110.001", text("ERR_IFDONE_BUY_DONE_MIN_COND")},
        {"sell stop, done stop below", 2, 3, "110.000", 3, "109.999", text("ERR_IFDONE_SELL_DONE_MAX_COND")},
        {"sell stop, done limit above", 2, 3, "110.000", 2, "110.001", text("ERR_IFDONE_SELL_DONE_MIN_COND")},
        {"sell stop, done bid/ask stop equal", 2, 3, "110.000", 17, "110.000", QString()},
        {"done limit empty", 1, 2, "110.000", 2, "", text("ERR_IFOCO_RATE_OCO2_LIMIT_EMPTY")},
        {"done stop empty", 1, 2, "110.000", 3, "", text("ERR_IFOCO_RATE_OCO2_STOPLOSS_EMPTY")},
        {"market is not compared", 1, 1, QString(), 2, "100.000", QString()},
        {"if rate empty", 1, 2, "", 2, "110.500", text("ERR_RATE_INPUT")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *page = open<IfDoneOrderTypeViewCtrl>(QStringLiteral("2"), QString::number(c.side));
        choose(page->radioExecutionCondition(), c.ifCondition);
        if (!c.ifRate.isNull())
            type(page->orderRateViewCtrl()->rows().tfRate, c.ifRate);
        choose(page->radioExecutionCondition2(), c.done);
        OrderRateView2Ctrl *done = page->orderRateDone();
        ASSERT_TRUE(done);
        choose(done->rows().radioRate, OrderRateView2Ctrl::kRadioRate);
        type(done->rows().tfRate, c.doneRate);
        EXPECT_EQ(check(page), c.message);
    }
    // A trailing DONE leg needs its width.
    auto *page = open<IfDoneOrderTypeViewCtrl>();
    type(page->orderRateViewCtrl()->rows().tfRate, "110.000");
    choose(page->radioExecutionCondition2(), 9);
    type(page->rateTrailDone()->tfRateTrail(), "");
    EXPECT_EQ(check(page), text("ERR_IFOCO_TRAIL_EMPTY"));
    type(page->rateTrailDone()->tfRateTrail(), "0.250");
    EXPECT_EQ(check(page), QString());
}

TEST_F(OrderTypePanelsTest, IfoChecksInTheirOrder)
{
    auto *page = open<IfOcoOrderTypeViewCtrl>();
    type(page->orderRateViewCtrl()->rows().tfRate, "110.000");
    EXPECT_EQ(check(page), QString());
    type(page->orderRateOCO1()->rows().tfRate, "");
    EXPECT_EQ(check(page), text("ERR_IFOCO_RATE_OCO2_LIMIT_EMPTY"));
    type(page->orderRateOCO1()->rows().tfRate, "110.500");
    type(page->orderRateOCO2()->rows().tfRate, "");
    EXPECT_EQ(check(page), text("ERR_IFOCO_RATE_OCO2_STOPLOSS_EMPTY"));
    choose(page->rb_StoplossTrail_OCO2(), 9);
    type(page->rateTrailOco2()->tfRateTrail(), "");
    EXPECT_EQ(check(page), text("ERR_IFOCO_TRAIL_EMPTY"));
    type(page->rateTrailOco2()->tfRateTrail(), "0.300");
    EXPECT_EQ(check(page), QString());
    // The IF leg's checks come first.
    type(page->currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "0");
    EXPECT_EQ(check(page), text("ERR_LOT_NUMBER_IS_0"));
    // Both OCO legs take the side opposite to the IF leg.
    choose(page->currencyPairAndLotNumberViewCtrl()->radioSellBuy(), 2);
    EXPECT_EQ(page->sellBuyOco1Tag(), 1);
    EXPECT_EQ(page->sellBuyOco2Tag(), 1);
}

TEST_F(OrderTypePanelsTest, TimeSpecifiedChecksInTheirOrder)
{
    struct Case
    {
        const char *name;
        std::function<void(TimeSpecifyOrderTypeViewCtrl *)> input;
        QString message;
    };
    const auto moment = [](TimeSpecifyOrderTypeViewCtrl *p) {
        p->timePicker()->setDateValue(QDateTime(QDate(2026, 3, 17), QTime(0, 0)));
        type(p->tfHour(), "9");
        type(p->tfMinute(), "5");
    };
    const QList<Case> cases = {
        {"market", [moment](TimeSpecifyOrderTypeViewCtrl *p) { moment(p); }, QString()},
        {"no date, market too",
         [moment](TimeSpecifyOrderTypeViewCtrl *p) {
             moment(p);
             p->timePicker()->setDateValue(std::nullopt);
         },
         text("ERR_BLANK_DATE_INPUT")},
        {"blank hour",
         [moment](TimeSpecifyOrderTypeViewCtrl *p) {
             moment(p);
             type(p->tfHour(), "  ");
         },
         text("ERR_BLANK_TIME_INPUT")},
        {"limit at 0",
         [moment](TimeSpecifyOrderTypeViewCtrl *p) {
             moment(p);
             choose(p->radioExecutionCondition(), 11);
             type(p->orderRateViewCtrl()->rows().tfRate, "0");
         },
         text("ERR_RATE_INPUT")},
        {"settlement limit without a distance",
         [moment](TimeSpecifyOrderTypeViewCtrl *p) {
             moment(p);
             p->settlementBox()->cbCloseLimit()->click();
             type(p->settlementBox()->tfLimit(), "");
         },
         text("ORDER_CloseLimit_Error_blank")},
        {"settlement stop without a distance",
         [moment](TimeSpecifyOrderTypeViewCtrl *p) {
             moment(p);
             p->settlementBox()->cbCloseStoplossTrail()->click();
             type(p->settlementBox()->tfStoploss(), "");
         },
         text("ORDER_CloseStoploss_Error_blank")},
        {"settlement trail without a width",
         [moment](TimeSpecifyOrderTypeViewCtrl *p) {
             moment(p);
             p->settlementBox()->cbCloseStoplossTrail()->click();
             choose(p->settlementBox()->radioCloseStoplossTrail(), 9);
             type(p->settlementBox()->tfTrail(), "");
         },
         text("ORDER_CloseTrail_Error_blank")},
        {"a settlement distance of 0 is sent",
         [moment](TimeSpecifyOrderTypeViewCtrl *p) {
             moment(p);
             p->settlementBox()->cbCloseLimit()->click();
             type(p->settlementBox()->tfLimit(), "0");
         },
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *page = open<TimeSpecifyOrderTypeViewCtrl>(QStringLiteral("10"));
        c.input(page);
        EXPECT_EQ(check(page), c.message);
    }
}

TEST_F(OrderTypePanelsTest, TheTimeRule)
{
    struct Case
    {
        int weekday, hour, minute;
        const char *refusal; // null: allowed
    };
    const QList<Case> cases = {
        {2, 7, 30, "ORD_Confirm_message_normal_time_monday"},
        {2, 7, 31, nullptr},
        {2, 8, 0, nullptr},
        {2, 6, 59, "ORD_Confirm_message_normal_time_monday"},
        {2, 0, 0, "ORD_Confirm_message_normal_time_monday"},
        {7, 3, 59, nullptr},
        {7, 4, 0, "ORD_Confirm_message_normal_time_saturday"},
        {7, 23, 59, "ORD_Confirm_message_normal_time_saturday"},
        {1, 12, 0, "ORD_Confirm_message_normal_time_sunday"},
        {1, 0, 0, "ORD_Confirm_message_normal_time_sunday"},
        {3, 0, 0, nullptr},
        {6, 23, 59, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2:%3").arg(c.weekday).arg(c.hour).arg(c.minute).toStdString());
        QString error;
        EXPECT_EQ(TimeSpecifyOrderTypeViewCtrl::isAllowTimeIn(c.weekday, c.hour, c.minute, error),
                  c.refusal == nullptr);
        EXPECT_EQ(error, c.refusal ? text(c.refusal) : QString());
    }
    // The page reads the weekday of its date and its fields' numbers.
    auto *page = open<TimeSpecifyOrderTypeViewCtrl>(QStringLiteral("10"));
    page->timePicker()->setDateValue(QDateTime(QDate(2026, 3, 16), QTime(0, 0))); // a Monday
    type(page->tfHour(), "07");
    type(page->tfMinute(), "30");
    QString error;
    EXPECT_FALSE(page->isTimeSpecified(error));
    EXPECT_EQ(error, text("ORD_Confirm_message_normal_time_monday"));
    type(page->tfMinute(), "31");
    EXPECT_TRUE(page->isTimeSpecified(error));
}

TEST_F(OrderTypePanelsTest, StreamingChecksFieldsAndPrices)
{
    auto *page = open<StreamingOrderTypeViewCtrl>();
    // The pair's slip and spread.
    EXPECT_EQ(textOrEmpty(page->slipField()->text()), u"5");
    EXPECT_EQ(page->tfAllowableSpread()->text(), u"30");
    EXPECT_EQ(check(page), QString());
    type(page->tfSlippage(), "");
    EXPECT_EQ(check(page), text("ERR_SLIP_NUMBER_IS_0"));
    // Typed beyond the maximum it is refused; left, it is cut.
    type(page->tfSlippage(), "1500");
    EXPECT_EQ(check(page), twoLines("ERR_SLIP_NUMBER_MORE_THAN_MAX_1", "ERR_SLIP_NUMBER_MORE_THAN_MAX_2", "999"));
    Q_EMIT page->tfSlippage()->editingEnded();
    EXPECT_EQ(page->tfSlippage()->text(), u"999");
    EXPECT_EQ(check(page), QString());
    type(page->tfAllowableSpread(), "1000");
    EXPECT_EQ(check(page), platform::format(text("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX"), 999));
    // A "0" becomes 1; cleared, the field stays empty and is not looked at.
    type(page->tfAllowableSpread(), "0");
    EXPECT_EQ(page->tfAllowableSpread()->text(), u"1");
    page->spreadField()->clear();
    EXPECT_EQ(page->tfAllowableSpread()->text(), QString());
    EXPECT_EQ(check(page), QString());
    // The spread shown is 20 (110.480 / 110.500): 20 passes, 19 brings the alert.
    type(page->tfAllowableSpread(), "20");
    EXPECT_EQ(check(page), QString());
    type(page->tfAllowableSpread(), "19");
    EXPECT_FALSE(page->isValidateInputMultiOrderDto());
    EXPECT_EQ(spreadAlerts, 1);
    OrderSettings::getOrderSettings()->orderOperation()->notDisplayAllowableSpreadAlert = true;
    EXPECT_EQ(check(page), QString()); // the service judges
    EXPECT_EQ(spreadAlerts, 1);

    // The prices in three parts; a tick while busy changes nothing.
    EXPECT_EQ(StreamingOrderTypeViewCtrl::splitNumbetText(QStringLiteral("110.123")), (QStringList{"110.", "12", "3"}));
    EXPECT_EQ(StreamingOrderTypeViewCtrl::splitNumbetText(QStringLiteral("7")), (QStringList{"0.", "00", "0"}));
    EXPECT_EQ(StreamingOrderTypeViewCtrl::splitNumbetText(std::nullopt), (QStringList{"0.", "00", "0"}));
    page->refreshStreaming(true, true, QStringLiteral("110.470"), true);
    EXPECT_EQ(page->bidNumberLabels()[1]->text(), u"47");
    window()->busy = true;
    page->refreshStreaming(true, true, QStringLiteral("110.900"), true);
    EXPECT_EQ(page->bidNumberLabels()[1]->text(), u"47");
    page->mouseLeftClick(page->leftFlashView());
    EXPECT_TRUE(page->side().isEmpty()); // busy: no click
    window()->busy = false;
    page->mouseLeftClick(page->leftFlashView());
    EXPECT_TRUE(window()->busy);
    EXPECT_EQ(page->side(), u"2");
    EXPECT_EQ(page->price(), u"110.470");
}

// ---- Memory -----------------------------------------------------------------------

TEST_F(OrderTypePanelsTest, EachPageKeepsItsInputsInTheDialogMemory)
{
    const auto roundTrip = [](BaseOrderTypeViewCtrl *from, auto *to) {
        auto record = OrderParamSetting::initWithDefaultValue();
        record->sellBuy1 = from->currencyPairAndLotNumberViewCtrl()->radioSellBuy()->selectedTag();
        from->setOrderParamSetting(record);
        from->saveOrderParamSetting();
        EXPECT_EQ(record->orderMethod, from->orderType());
        to->setOrderParamSetting(record);
        to->loadOrderParamSetting();
        return record;
    };
    {
        SCOPED_TRACE("OCO");
        auto *from = open<OcoOrderTypeViewCtrl>();
        choose(from->radioExecutionCondition(), 3);
        choose(from->orderRateViewCtrl()->rows().radioRate, OrderRateViewCtrl::kRadioRateDiff);
        type(from->orderRateViewCtrl()->rows().tfRateSpace, "70");
        choose(from->expirationOrderViewCtrl()->radioExpiration(), ExpirationOrderViewCtrl::kExpireDate);
        from->expirationOrderViewCtrl()->datePicker()->setDateValue(QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
        choose(from->radioSellBuy2(), 1);
        EXPECT_EQ(from->selectedExecutionCondition2(), 2);
        type(from->orderRate2ViewCtrl()->rows().tfRate, "109.000");
        auto *to = open<OcoOrderTypeViewCtrl>();
        roundTrip(from, to);
        EXPECT_EQ(to->selectedExecutionCondition(), 3);
        EXPECT_EQ(to->orderRateViewCtrl()->rows().radioRate->selectedTag(), OrderRateViewCtrl::kRadioRateDiff);
        EXPECT_EQ(to->orderRateViewCtrl()->stepperValue()->rateDiffIntValue1(), 70);
        EXPECT_EQ(orderpage::expiryTag(to->expirationOrderViewCtrl()), ExpirationOrderViewCtrl::kExpireDate);
        EXPECT_EQ(to->expirationOrderViewCtrl()->datePicker()->dateValue()->date(), QDate(2026, 3, 20));
        EXPECT_EQ(to->sellBuy2(), 1);
        EXPECT_EQ(to->selectedExecutionCondition2(), 2);
        EXPECT_EQ(textOrEmpty(to->orderRate2ViewCtrl()->stepperValue()->rateStrValue1()), u"109.000");
    }
    {
        SCOPED_TRACE("IFD");
        auto *from = open<IfDoneOrderTypeViewCtrl>();
        type(from->orderRateViewCtrl()->rows().tfRate, "110.000");
        choose(from->radioExecutionCondition2(), 3);
        choose(from->orderRateDone()->rows().radioRate, OrderRateView2Ctrl::kRadioRateDiff);
        type(from->orderRateDone()->rows().tfRateSpace, "40");
        auto *to = open<IfDoneOrderTypeViewCtrl>();
        const auto record = roundTrip(from, to);
        EXPECT_EQ(record->executeCondition2, 3);
        EXPECT_EQ(record->radioRateTagDONE, OrderRateView2Ctrl::kRadioRateDiff);
        EXPECT_EQ(to->selectedExecutionCondition2(), 3);
        EXPECT_EQ(to->orderRateDone()->rows().radioRate->selectedTag(), OrderRateView2Ctrl::kRadioRateDiff);
        EXPECT_EQ(textOrEmpty(to->orderRateDone()->rateDiffStr()), u"40");
    }
    {
        SCOPED_TRACE("IFO");
        auto *from = open<IfOcoOrderTypeViewCtrl>();
        type(from->orderRateViewCtrl()->rows().tfRate, "110.000");
        choose(from->orderRateOCO1()->rows().radioRate, OrderRateView2Ctrl::kRadioRateDiff);
        type(from->orderRateOCO1()->rows().tfRateSpace, "30");
        choose(from->rb_StoplossTrail_OCO2(), 9);
        type(from->rateTrailOco2()->tfRateTrail(), "0.300");
        auto *to = open<IfOcoOrderTypeViewCtrl>();
        const auto record = roundTrip(from, to);
        EXPECT_EQ(record->exeConditionOCO2, 9);
        EXPECT_EQ(to->selectedOco2Condition(), 9);
        EXPECT_EQ(to->orderRateOCO1()->rows().radioRate->selectedTag(), OrderRateView2Ctrl::kRadioRateDiff);
        EXPECT_EQ(to->orderRateOCO2()->rows().radioRate->selectedTag(), OrderRateView2Ctrl::kRadioRateDiff);
        EXPECT_EQ(textOrEmpty(to->orderRateOCO1()->rateDiffStr()), u"30");
        EXPECT_EQ(textOrEmpty(to->rateTrailOco2()->rateTrailStr()), u"0.300");
        EXPECT_FALSE(to->orderRateTrailView()->isHidden());
    }
    {
        SCOPED_TRACE("time-specified");
        auto *from = open<TimeSpecifyOrderTypeViewCtrl>(QStringLiteral("10"));
        choose(from->radioExecutionCondition(), 12);
        type(from->orderRateViewCtrl()->rows().tfRate, "111.000");
        from->timePicker()->setDateValue(QDateTime(QDate(2026, 3, 18), QTime(0, 0)));
        type(from->tfHour(), "14");
        type(from->tfMinute(), "30");
        SettlementLegsBox *box = from->settlementBox();
        box->cbCloseDlg()->click();
        box->cbCloseStoplossTrail()->click();
        choose(box->radioCloseStoplossTrail(), 9);
        type(box->tfTrail(), "0.350");
        auto *to = open<TimeSpecifyOrderTypeViewCtrl>(QStringLiteral("10"));
        const auto record = roundTrip(from, to);
        EXPECT_EQ(record->executeCondition2, 9); // the kind of the stop leg
        EXPECT_EQ(to->selectedExecutionCondition(), 12);
        EXPECT_EQ(textOrEmpty(to->orderRateViewCtrl()->stepperValue()->rateStrValue1()), u"111.000");
        EXPECT_EQ(to->timePicker()->dateValue()->date(), QDate(2026, 3, 18));
        EXPECT_EQ(to->tfHour()->text(), u"14");
        EXPECT_EQ(to->tfMinute()->text(), u"30");
        EXPECT_TRUE(to->settlementBox()->cbCloseDlg()->isChecked());
        EXPECT_FALSE(to->settlementBox()->isLimitOn());
        EXPECT_TRUE(to->settlementBox()->isStopOn());
        EXPECT_EQ(to->settlementBox()->stopKind(), 9);
        EXPECT_EQ(to->settlementBox()->tfTrail()->text(), u"0.350");
        EXPECT_TRUE(to->isCompositOrder());
    }
    {
        SCOPED_TRACE("streaming");
        auto *from = open<StreamingOrderTypeViewCtrl>();
        type(from->tfSlippage(), "7");
        type(from->tfAllowableSpread(), "12");
        from->settlementBox()->cbCloseLimit()->click();
        type(from->settlementBox()->tfLimit(), "45");
        auto *to = open<StreamingOrderTypeViewCtrl>();
        const auto record = roundTrip(from, to);
        EXPECT_EQ(record->executeCondition1, 3); // the kind of the stop leg
        EXPECT_EQ(to->tfSlippage()->text(), u"7");
        EXPECT_EQ(to->stepperValue()->allowSlip(), 7);
        EXPECT_EQ(to->tfAllowableSpread()->text(), u"12");
        EXPECT_TRUE(to->showAllowableSpread());
        EXPECT_TRUE(to->settlementBox()->isLimitOn());
        EXPECT_EQ(to->settlementBox()->tfLimit()->text(), u"45");
        EXPECT_EQ(to->settlementBox()->limitField()->value(), 45);
    }
}

// The time-specified and streaming pages hold their settlement inputs for
// each other in the window.
TEST_F(OrderTypePanelsTest, TheSettlementBoxTravelsBetweenTheTimeAndStreamingPages)
{
    auto *timed = open<TimeSpecifyOrderTypeViewCtrl>(QStringLiteral("10"));
    FakeOrderWindow *w = window();
    timed->settlementBox()->cbCloseDlg()->click();
    timed->settlementBox()->cbCloseLimit()->click();
    type(timed->settlementBox()->tfLimit(), "55");
    timed->saveInputMultiOrderDto();
    ASSERT_TRUE(w->composite);
    auto *streaming = new StreamingOrderTypeViewCtrl(w);
    streaming->setDelegate(w);
    streaming->view();
    streaming->loadInputMultiOrderDto();
    EXPECT_TRUE(streaming->settlementBox()->cbCloseDlg()->isChecked());
    EXPECT_TRUE(streaming->settlementBox()->isLimitOn());
    EXPECT_EQ(streaming->settlementBox()->tfLimit()->text(), u"55");
    // The pip line follows the box.
    EXPECT_EQ(w->pipInfo,
              platform::format(QStringLiteral("%@:%@pips %@"), text("ORD_Close_Limit"), QStringLiteral("55"),
                               text("ORD_Info_No_StopLoss_Trail")));
}

} // namespace
