// The order rate: the rules that follow from the pair's digits, the
// proposed rate at the per-pair margin for each condition and side, the
// buttons, stepper, wheel and keys with their bounds, typing, and the
// clicked rate of the opening parameters taken once.
#include <QPushButton>
#include <QValidator>

#include "OrdersTestSupport.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using namespace orderstest;
using Command = TextFieldCatchScrollWheel::Command;

namespace {

// Drives the rate input with two fixed quotes and reads back its rate and its distance as text.
// The two describe one price: the distance counts steps of the pair's last digit from a reference,
// which is the bid or the ask depending on condition and side. A test first calls fill() to hand
// over pair, digits, condition, side and prices, then acts on the controls or calls their handlers
// directly, and compares both texts. Side 1 is a buy and side 2 a sell. The fixture sets the
// margins before the first fill, since a new pair takes its proposed distance from them.
struct PairPrices
{
    QString pair;
    int digits;
    double bid;
    double ask;
};
// Both quotes have a spread of 20 steps: 0.020 at three digits here, 0.00020 at five digits below.
// A result taken from the wrong side of the quote is therefore off by 20 and shows up.
const PairPrices kYen{kUsdJpy, 3, 110.480, 110.500};
const PairPrices kDollar{kEurUsd, 5, 1.12340, 1.12360};

// Two separate counters, so a change reported through the wrong callback is noticed.
struct CountingRateDelegate : OrderRateViewCtrlDelegate
{
    int rateChanges = 0;
    int distanceChanges = 0;
    void rateIsChanged() override { ++rateChanges; }
    void rateDiffIsChanged() override { ++distanceChanges; }
};

class OrderRateViewTest : public OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        // Limit and stop margins are equal, so the expected rates differ by direction and
        // reference price alone, not by margin.
        for (const QString &pair : {kUsdJpy, kEurUsd}) {
            settingsRow(pair)->limitMargin.setValue(QStringLiteral("50"));
            settingsRow(pair)->stoplossMargin.setValue(QStringLiteral("50"));
        }
        view.setDelegate(&delegate);
        view.view();
    }
    // newPair asks for a fresh proposal from the margins; with false the rate already entered is
    // kept. refresh marks a pushed price. The view takes these two flags in the same order, but
    // condition, digits and side in between the others, so check the call when adding a parameter.
    void fill(const PairPrices &p, int condition, int side, bool newPair = true,
              const std::shared_ptr<OpenOrderParam> &param = nullptr, bool refresh = false)
    {
        view.buildDataRateOrderWithCurrencyPair(p.pair, newPair, refresh, condition, 1, p.digits, side, p.bid, p.ask,
                                                param, nullptr);
    }
    QString rateText() const { return textOrEmpty(view.stepperValue()->rateStrValue1()); }
    QString distanceText() const { return textOrEmpty(view.stepperValue()->rateDiffStrValue1()); }

    // Declared before the view that holds its address, so it is destroyed after the view.
    CountingRateDelegate delegate;
    OrderRateViewCtrl view;
};

} // namespace

TEST_F(OrderRateViewTest, TheDigitsGiveFormatStepMaximumAndPattern)
{
    struct Case
    {
        PairPrices prices;
        QString format;
        double step;
        double maximum;
        QString accepted;
        QString refused;
    };
    // Both patterns allow ten digits: seven before the point with three decimals, or five with
    // five. The first refused text has eight digits before the point, the second has six decimals.
    const QList<Case> cases = {
        {kYen, "%.3f", 0.001, 9999999.999, "1234567.123", "12345678.1"},
        {kDollar, "%.5f", 0.00001, 99999.99999, "12345.12345", "1.123456"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        fill(c.prices, 2, 1);
        EXPECT_EQ(view.format(), c.format);
        EXPECT_DOUBLE_EQ(view.rows().stepperRate->increment(), c.step);
        EXPECT_DOUBLE_EQ(view.rateMaximum(), c.maximum);
        int pos = 0;
        // validate() takes its text by non-const reference, and the cases are const, so copies are
        // needed.
        QString accepted = c.accepted;
        QString refused = c.refused;
        EXPECT_EQ(view.rows().tfRate->validator()->validate(accepted, pos), QValidator::Acceptable);
        // Invalid and not Intermediate: a line edit blocks such a keystroke, whereas Intermediate
        // would let it be typed.
        EXPECT_EQ(view.rows().tfRate->validator()->validate(refused, pos), QValidator::Invalid);
        // +100 moves the rate by 100 steps.
        const double before = view.stepperValue()->rateFloatValue1();
        view.clickChangeRate(view.rows().btnRatePlus100);
        // Compared within a tenth of a step, because subtracting two doubles near 110 does not
        // give exactly 0.1.
        EXPECT_NEAR(view.stepperValue()->rateFloatValue1() - before, 100 * c.step, c.step / 10);
    }
}

TEST_F(OrderRateViewTest, ANewPairProposesTheRateAtTheMargin)
{
    struct Case
    {
        PairPrices prices;
        int condition;
        int side;
        QString rate;
    };
    // With 50 steps of margin a buy limit lies below the ask, 110.500 - 0.050 = 110.450, and a
    // sell limit above the bid, 110.480 + 0.050 = 110.530. A stop lies on the other side: 110.550
    // for a buy. Condition 17 is a stop measured from the opposite price, so a buy gives 110.480 +
    // 0.050 = 110.530. Conditions 11 and 12 follow 2 and 3.
    const QList<Case> cases = {
        {kYen, 2, 1, "110.450"},      {kYen, 2, 2, "110.530"},      {kYen, 3, 1, "110.550"},
        {kYen, 3, 2, "110.430"},      {kYen, 17, 1, "110.530"},     {kYen, 17, 2, "110.450"},
        {kYen, 11, 1, "110.450"},     {kYen, 12, 2, "110.430"},     {kDollar, 2, 1, "1.12310"},
        {kDollar, 2, 2, "1.12390"},   {kDollar, 3, 1, "1.12410"},   {kDollar, 3, 2, "1.12290"},
        {kDollar, 17, 1, "1.12390"},  {kDollar, 17, 2, "1.12310"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 condition %2 side %3").arg(c.prices.pair).arg(c.condition).arg(c.side).toStdString());
        fill(c.prices, c.condition, c.side);
        EXPECT_EQ(rateText(), c.rate);
        EXPECT_EQ(distanceText(), QStringLiteral("50"));
        EXPECT_EQ(view.stepperValue()->rateDiffIntValue1(), 50);
        // Decides the sign of the distance: 2 and 11 count as limits, while the stops 3, 12 and 17
        // do not.
        EXPECT_EQ(view.isLimitType(), c.condition == 2 || c.condition == 11);
    }
}

TEST_F(OrderRateViewTest, TheOtherValueFollowsTheOneEntered)
{
    fill(kYen, 2, 1);
    // A buy limit typed above the ask lies on the wrong side: a negative distance.
    view.rows().tfRate->setText(QStringLiteral("110.600"));
    view.controlTextDidChange(view.rows().tfRate);
    // For a buy limit the distance is ask minus rate: (110.500 - 110.600) / 0.001 = -100. Typing
    // may leave a negative distance, unlike the distance buttons.
    EXPECT_EQ(distanceText(), QStringLiteral("-100"));
    // One in total, so the fill above reported nothing to the delegate.
    EXPECT_EQ(delegate.rateChanges, 1);
    view.controlTextDidEndEditing(view.rows().tfRate);
    EXPECT_EQ(rateText(), QStringLiteral("110.600"));

    // In distance mode the rate follows the distance; Default puts it at the reference.
    view.rows().radioRate->selectCellWithTag(OrderRateViewCtrl::kRadioRateDiff);
    view.doSelectionRadioRate(view.rows().radioRate);
    EXPECT_TRUE(view.rows().tfRate->isHidden());
    EXPECT_FALSE(view.rows().tfRateSpace->isHidden());
    EXPECT_FALSE(view.rows().btnRateDefault->isEnabled());
    EXPECT_TRUE(view.rows().btnRateSpaceDefault->isEnabled());
    view.rows().tfRateSpace->setText(QStringLiteral("20"));
    view.controlTextDidChange(view.rows().tfRateSpace);
    // The ask less 20 steps: 110.500 - 0.020 = 110.480.
    EXPECT_EQ(rateText(), QStringLiteral("110.480"));
    view.clickChangeRateSpace(view.rows().btnRateSpaceDefault);
    EXPECT_EQ(rateText(), QStringLiteral("110.500"));
    EXPECT_EQ(distanceText(), QStringLiteral("0"));
    // One for the typed 20 and one for Default; neither the switch of mode nor the typed rate
    // counts as a distance change.
    EXPECT_EQ(delegate.distanceChanges, 2);

    // A pushed price only moves the reference: the distance stays, the rate follows.
    view.buildDataRateOrderWithCurrencyPair(kUsdJpy, false, true, 2, 1, 3, 1, 110.580, 110.600, nullptr, nullptr);
    EXPECT_EQ(distanceText(), QStringLiteral("0"));
    EXPECT_EQ(rateText(), QStringLiteral("110.600"));
}

TEST_F(OrderRateViewTest, RateButtonsStepperWheelAndKeysKeepTheRateInRange)
{
    struct Case
    {
        const char *name;
        PairPrices prices;
        int condition;
        int side;
        double start;
        std::function<void(OrderRateViewCtrl &)> act;
        QString rate;
    };
    const auto plus = [](OrderRateViewCtrl &v) { v.clickChangeRate(v.rows().btnRatePlus100); };
    const auto minus = [](OrderRateViewCtrl &v) { v.clickChangeRate(v.rows().btnRateMinus100); };
    const auto current = [](OrderRateViewCtrl &v) { v.clickChangeRate(v.rows().btnRateDefault); };
    // Results past an end stop at that end: 9999999.950 + 0.100 gives the maximum and 0.050 -
    // 0.100 gives 0. The current button takes the reference price, which for condition 17 is the
    // bid for a buy and the ask for a sell. A wheel delta of -1 raises the value and 1 lowers it.
    // A key returns true when it moved the rate and false when it was already at the end.
    const QList<Case> cases = {
        {"+100", kYen, 2, 1, 110.250, plus, "110.350"},
        {"+100 at the top", kYen, 2, 1, 9999999.950, plus, "9999999.999"},
        {"-100 near 0", kYen, 2, 1, 0.050, minus, "0.000"},
        {"-100 5 digits", kDollar, 2, 1, 1.12000, minus, "1.11900"},
        {"current buy limit", kYen, 2, 1, 100, current, "110.500"},
        {"current sell limit", kYen, 2, 2, 100, current, "110.480"},
        {"current buy bid/ask stop", kYen, 17, 1, 100, current, "110.480"},
        {"current sell bid/ask stop", kYen, 17, 2, 100, current, "110.500"},
        {"stepper", kDollar, 3, 1, 1.12500, [](OrderRateViewCtrl &v) { v.rows().stepperRate->clickUp(); }, "1.12501"},
        {"wheel", kYen, 2, 1, 110.250,
         [](OrderRateViewCtrl &v) { v.onTextFieldScrollWheelWithSender(-1, v.rows().tfRate); }, "110.251"},
        {"wheel at 0", kYen, 2, 1, 0,
         [](OrderRateViewCtrl &v) { v.onTextFieldScrollWheelWithSender(1, v.rows().tfRate); }, "0.000"},
        {"down key", kDollar, 2, 1, 1.12500,
         [](OrderRateViewCtrl &v) { EXPECT_TRUE(v.control(v.rows().tfRate, Command::MoveDown)); }, "1.12499"},
        {"up key at the top", kYen, 2, 1, -1,
         [](OrderRateViewCtrl &v) { EXPECT_FALSE(v.control(v.rows().tfRate, Command::MoveUp)); }, "9999999.999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.prices, c.condition, c.side);
        // -1 stands for the largest rate itself.
        const double start = c.start < 0 ? view.rateMaximum() : c.start;
        // Set after fill(), which would replace it with a proposal. Number and text are separate
        // values, so both are set to agree.
        view.stepperValue()->setRateFloatValue1(start);
        view.stepperValue()->setRateStrValue1(QString::number(start, 'f', c.prices.digits));
        c.act(view);
        EXPECT_EQ(rateText(), c.rate);
    }
    // After any of them the distance follows the rate.
    fill(kYen, 2, 1);
    view.stepperValue()->setRateFloatValue1(110.250);
    plus(view);
    // 110.250 + 0.100 = 110.350, which is 150 steps below the ask.
    EXPECT_EQ(distanceText(), QStringLiteral("150"));
}

TEST_F(OrderRateViewTest, DistanceButtonsStepperWheelAndKeysKeepTheDistanceAtLeastZero)
{
    struct Case
    {
        const char *name;
        qint64 start;
        std::function<void(OrderRateViewCtrl &)> act;
        QString distance;
    };
    // From a negative distance an upward step goes to 0 first: -40 with +100 gives 0 and not 60,
    // and the stepper gives 0 and not -39. Downward steps stop at 0, and the upper end is
    // 999999999, so 999999950 + 100 stops there.
    const QList<Case> cases = {
        {"+100", 50, [](OrderRateViewCtrl &v) { v.clickChangeRateSpace(v.rows().btnRateSpacePlus100); }, "150"},
        {"+100 from below 0", -40, [](OrderRateViewCtrl &v) { v.clickChangeRateSpace(v.rows().btnRateSpacePlus100); },
         "0"},
        {"-100", 50, [](OrderRateViewCtrl &v) { v.clickChangeRateSpace(v.rows().btnRateSpaceMinus100); }, "0"},
        {"+100 at the top", 999999950,
         [](OrderRateViewCtrl &v) { v.clickChangeRateSpace(v.rows().btnRateSpacePlus100); }, "999999999"},
        {"stepper from below 0", -40, [](OrderRateViewCtrl &v) { v.rows().stepperRateSpace->clickUp(); }, "0"},
        {"wheel away at 0", 0,
         [](OrderRateViewCtrl &v) { v.onTextFieldScrollWheelWithSender(1, v.rows().tfRateSpace); }, "0"},
        {"wheel towards", 7, [](OrderRateViewCtrl &v) { v.onTextFieldScrollWheelWithSender(-1, v.rows().tfRateSpace); },
         "8"},
        {"down key at 0", 0,
         [](OrderRateViewCtrl &v) { EXPECT_FALSE(v.control(v.rows().tfRateSpace, Command::MoveDown)); }, "0"},
        {"up key", 7, [](OrderRateViewCtrl &v) { EXPECT_TRUE(v.control(v.rows().tfRateSpace, Command::MoveUp)); }, "8"},
    };
    // One fill and one switch to distance mode serve all the cases, since each case sets its own
    // starting distance.
    fill(kYen, 2, 1);
    view.rows().radioRate->selectCellWithTag(OrderRateViewCtrl::kRadioRateDiff);
    view.doSelectionRadioRate(view.rows().radioRate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view.stepperValue()->setRateDiffIntValue1(c.start);
        view.stepperValue()->setRateDiffStrValue1(QString::number(c.start));
        c.act(view);
        EXPECT_EQ(distanceText(), c.distance);
    }
}

TEST_F(OrderRateViewTest, AClickedRateIsTakenOnceAndMarketOrTrailChangeNothing)
{
    auto param = std::make_shared<OpenOrderParam>();
    param->rateIndicate = 109.875;
    fill(kYen, 2, 1, true, param);
    EXPECT_EQ(rateText(), QStringLiteral("109.875"));
    // (110.500 - 109.875) / 0.001 = 625: the clicked rate replaces the proposal and the margin of
    // 50 is ignored.
    EXPECT_EQ(distanceText(), QStringLiteral("625"));
    // Taking the rate sets it to 0 in the shared parameters, and 0 means no clicked rate.
    // Otherwise the next fill with the same object would overwrite what the user entered.
    EXPECT_EQ(param->rateIndicate, 0);

    // The user's rate survives a second fill with the same parameters.
    view.stepperValue()->setRateFloatValue1(110.111);
    view.stepperValue()->setRateStrValue1(QStringLiteral("110.111"));
    fill(kYen, 2, 1, false, param);
    EXPECT_EQ(rateText(), QStringLiteral("110.111"));

    // The fill names another pair and asks for a new proposal, yet the yen values must stay: 389
    // is (110.500 - 110.111) / 0.001, counted against the old ask.
    for (int condition : {1, 9}) {
        SCOPED_TRACE(condition);
        fill(kDollar, condition, 1, true);
        EXPECT_EQ(rateText(), QStringLiteral("110.111"));
        EXPECT_EQ(distanceText(), QStringLiteral("389"));
    }
}

TEST_F(OrderRateViewTest, APairWithoutSettingsProposesTheReferenceRate)
{
    // Removes the rows SetUp() gave a margin of 50, so the lookup finds none and the margin
    // becomes 0. The buy stop then lies exactly on the ask.
    OrderSettings::getOrderSettings()->setTableData({});
    OrderSettings::setServicePairSource({});
    fill(kYen, 3, 1);
    EXPECT_EQ(view.stepperValue()->rateDiffIntValue1(), 0);
    EXPECT_EQ(distanceText(), QStringLiteral("0"));
    EXPECT_EQ(rateText(), QStringLiteral("110.500"));
}
