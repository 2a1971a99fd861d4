// The inputs that hang off an order: the second-leg rate measured from the
// first order's rate with its earning, the trail width and the activation rate.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <cmath>

#include "OrdersTestSupport.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "push/cache/PriceConversions.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"

using namespace orderstest;
using Command = TextFieldCatchScrollWheel::Command;

namespace {

// Runs one OrderRateView2Ctrl as the second leg of an IFD order. fill() hands it the first order's
// condition and rate, the tests then type or click as a user would, and shown() reads the
// resulting texts back. The view is rebuilt for each test, but within a test it keeps its state
// between fill() calls, which the tests on switching modes rely on.
class SecondLegRateTest : public OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        // Margins count in the last shown digit of the pair: 500 on a 3-digit pair is 0.500, and
        // 40 on a 5-digit pair is 0.00040. A limit takes the first setting and a stop the second.
        // EUR/USD gets only a limit here, as no case uses its stop.
        pipRow(kUsdJpy)->closePipLimit.setValue(QStringLiteral("500"));
        pipRow(kUsdJpy)->closePipStoploss.setValue(QStringLiteral("300"));
        pipRow(kEurUsd)->closePipLimit.setValue(QStringLiteral("40"));
        view.view();
    }
    // An IFD: the first order's condition and rate, the DONE order's side and condition.
    void fill(const QString &pair, int digits, int firstCondition, double firstRate, int side, int condition,
              bool newPair = true, double bid = 110.480, double ask = 110.500, double lots = 1)
    {
        // The builder takes lots before the first condition, while fill() takes the first
        // condition early and lots last. Both are numbers that convert silently, so a swapped pair
        // would still compile.
        view.buildDataRate2WithCurrencyPair(pair, newPair, digits, lots, firstCondition, firstRate, side, condition, bid,
                                            ask, nullptr);
    }
    // Reads all four texts in one fixed order: rate, distance, earning in pips, earning in yen.
    // Comparing them together catches a change that refreshes one field and leaves another stale.
    QStringList shown() const
    {
        return {textOrEmpty(view.rateStr()), textOrEmpty(view.rateDiffStr()), view.lblPipsNumber()->text(),
                view.lblNumber()->text()};
    }
    OrderRateView2Ctrl view;
};

} // namespace

TEST_F(SecondLegRateTest, ANewPairPutsTheRateAtThePipSetting)
{
    struct Case
    {
        const char *name;
        QString pair;
        int digits;
        double firstRate;
        int side;
        int condition;
        QStringList expected; // rate, distance, earning in pips, yen
    };
    // The first row works out as 110.500 + 0.500 = 111.000, and 500 pips on one lot earn 5000 yen,
    // so 10 yen a pip. The stop goes the other way, to 110.200: its distance stays 300 while the
    // earning turns to -300. For EUR/USD, 0.00040 on 10000 units is 4 dollars, times 110.480 is
    // 441.92, shown as 441: the fraction is cut off, not rounded.
    const QList<Case> cases = {
        {"sell limit after a buy", kUsdJpy, 3, 110.500, 2, 2, {"111.000", "500", "500", "5000"}},
        {"sell stop after a buy", kUsdJpy, 3, 110.500, 2, 3, {"110.200", "300", "-300", "-3000"}},
        {"buy limit after a sell", kUsdJpy, 3, 110.500, 1, 2, {"110.000", "500", "500", "5000"}},
        {"buy bid/ask stop after a sell", kUsdJpy, 3, 110.500, 1, 17, {"110.800", "300", "-300", "-3000"}},
        // A dollar quote converts at the USD/JPY bid (110.480).
        {"sell limit, 5 digits", kEurUsd, 5, 1.12000, 2, 2, {"1.12040", "40", "40", "441"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Condition 2 for the first order gives it a rate of its own, so both the rate and the
        // distance can be worked out from it.
        fill(c.pair, c.digits, 2, c.firstRate, c.side, c.condition);
        EXPECT_EQ(shown(), c.expected);
    }
}

TEST_F(SecondLegRateTest, TheDistanceIsPositiveWhicheverSideTheRateIsOn)
{
    fill(kUsdJpy, 3, 2, 110.500, 2, 2, false);
    view.rows().tfRate->setText(QStringLiteral("110.300"));
    // The change handler is called by hand after setText, in place of the notice that a user's
    // typing would give. 110.300 lies 0.200 under 110.500, so a sell there loses 200 pips, while
    // the distance field drops the sign.
    view.controlTextDidChange(view.rows().tfRate);
    EXPECT_EQ(shown(), QStringList({"110.300", "200", "-200", "-2000"}));

    // Distance entry: the rate follows from the first order's rate.
    view.rows().radioRate->selectCellWithTag(OrderRateView2Ctrl::kRadioRateDiff);
    // Selecting the cell only moves the mark; the handler then switches the entry mode, so the two
    // calls belong together.
    view.doSelectionRadioRate(view.rows().radioRate);
    // The typed distance carries no sign, so its direction comes from the side and condition. A
    // sell limit goes above the first rate, 110.500 + 0.250 = 110.750, even though the rate shown
    // just before was below it.
    view.rows().tfRateSpace->setText(QStringLiteral("250"));
    view.controlTextDidChange(view.rows().tfRateSpace);
    EXPECT_EQ(shown(), QStringList({"110.750", "250", "250", "2500"}));
    // The button takes 100 pips off the distance, 250 to 150, and the rate and both earnings
    // follow: 110.500 + 0.150 = 110.650.
    view.clickChangeRateSpace(view.rows().btnRateSpaceMinus100);
    EXPECT_EQ(shown(), QStringList({"110.650", "150", "150", "1500"}));
}

TEST_F(SecondLegRateTest, AMarketFirstOrderLeavesOnlyTheRate)
{
    // Starts from a first order with a rate, so that the next call has old values and a visible
    // distance field to replace.
    fill(kUsdJpy, 3, 2, 110.500, 2, 2, false);
    // The first order switches to market: the DONE sell starts at the bid, its
    // first order's rate is the ask.
    fill(kUsdJpy, 3, 1, 0, 2, 2, false);
    // The spread shows up as the earning: a sale at the bid 110.480 against a purchase at the ask
    // 110.500 is -20 pips.
    EXPECT_DOUBLE_EQ(view.orderRate(), 110.500);
    EXPECT_EQ(textOrEmpty(view.rateStr()), QStringLiteral("110.480"));
    EXPECT_EQ(view.lblPipsNumber()->text(), QStringLiteral("-20"));
    // isHidden() is asked rather than isVisible(), because the view is not on screen: a child of
    // an unshown widget is never visible, but it is hidden only when told to be.
    EXPECT_FALSE(view.rows().tfRate->isHidden());
    EXPECT_TRUE(view.rows().tfRateSpace->isHidden());
    // Tag 10 is the rate cell and tag 11 the distance cell. The cell of the mode left over must
    // stay enabled while the other is locked.
    EXPECT_TRUE(view.rows().radioRate->cellWithTag(10)->isEnabled());
    EXPECT_FALSE(view.rows().radioRate->cellWithTag(11)->isEnabled());
    EXPECT_TRUE(view.rows().btnChangeToRate->isHidden());
    EXPECT_TRUE(view.rows().lblRateSpace->isHidden());
}

TEST_F(SecondLegRateTest, ATrailingFirstOrderLeavesOnlyTheDistance)
{
    // Condition 9 passes 0 as the first rate, since a trailing order has no fixed one. The second
    // leg is a stop, so the distance comes from the stop setting, 300.
    fill(kUsdJpy, 3, 9, 0, 2, 3, true, 110.480, 110.500, 2);
    EXPECT_TRUE(view.rows().tfRate->isHidden());
    EXPECT_FALSE(view.rows().tfRateSpace->isHidden());
    EXPECT_FALSE(view.rows().radioRate->cellWithTag(10)->isEnabled());
    // The yen of moving 2 lots by 300 pips (the conversion's own rule); no
    // rate of its own.
    EXPECT_EQ(textOrEmpty(view.rateDiffStr()), QStringLiteral("300"));
    // The sign is missing on purpose of the expected text: without a first rate the pips are the
    // bare distance, whereas the same stop after a limit order shows -300.
    EXPECT_EQ(view.lblPipsNumber()->text(), QStringLiteral("300"));
    // The expected yen come from the conversion function itself, so this checks that the view
    // passes it the pair, 300 pips and 2 lots, not what the function computes.
    EXPECT_EQ(view.lblNumber()->text(), QString::number(yenAmountOfPriceMove(kUsdJpy, 300, 2)));
}

TEST_F(SecondLegRateTest, AChangeWindowSwitchesOneModeOffWhateverTheFirstOrder)
{
    // Market, limit and trailing first orders each have their own rule for which field shows. The
    // switch by tag has to win over all three.
    for (int firstCondition : {1, 2, 9}) {
        SCOPED_TRACE(firstCondition);
        fill(kUsdJpy, 3, firstCondition, 110.500, 2, 2, false);
        // The tag names the mode to switch off, so passing the rate's tag leaves the distance,
        // even after a market order, which by itself would leave only the rate.
        view.changeOrderDiableRadioRateTag(OrderRateView2Ctrl::kRadioRate);
        EXPECT_TRUE(view.rows().tfRate->isHidden());
        EXPECT_FALSE(view.rows().tfRateSpace->isHidden());
        // The second call has to bring back the field that the first one hid; the two modes are
        // exclusive and the last call counts.
        view.changeOrderDiableRadioRateTag(OrderRateView2Ctrl::kRadioRateDiff);
        EXPECT_FALSE(view.rows().tfRate->isHidden());
        EXPECT_TRUE(view.rows().tfRateSpace->isHidden());
    }
}

// ---- Trail width -------------------------------------------------------------------

TEST_F(OrdersTest, TrailWidthRulesFor3And5Digits)
{
    struct Case
    {
        QString pair;
        int digits;
        QString margin;
        QString format;
        double step;
        double maximum;
        QString plus100From0; // +100 on a width of 0
        QString accepted;
        QString refused;
    };
    // The step is one unit of the last digit, so +100 from 0 gives 100 x 0.001 = 0.100 or 100 x
    // 0.00001 = 0.00100. The refused texts lie just past the maximum.
    const QList<Case> cases = {
        {kUsdJpy, 3, "0.500", "%.3f", 0.001, 9999.999, "0.100", "9999.999", "10000.0"},
        {kEurUsd, 5, "0.00300", "%.5f", 0.00001, 99.99999, "0.00100", "99.99999", "100.1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        // The setting is written before the build call, which copies it into the field for a newly
        // selected pair.
        settingsRow(c.pair)->trailMargin.setValue(c.margin);
        RateTrailOpenOrderVC trail;
        trail.view();
        trail.buildDataRateTrailWithIsSelectionCPair(true, c.pair, c.digits, 1, 0, 0, nullptr);
        EXPECT_EQ(textOrEmpty(trail.rateTrailStr()), c.margin);
        EXPECT_EQ(trail.format(), c.format);
        EXPECT_DOUBLE_EQ(trail.rateTrailStepper()->increment(), c.step);
        EXPECT_DOUBLE_EQ(trail.rateTrailMaximum(), c.maximum);
        int pos = 0;
        // validate() takes its text and position by reference and may change them, so it gets
        // copies of the constant case texts.
        QString accepted = c.accepted;
        QString refused = c.refused;
        EXPECT_EQ(trail.tfRateTrail()->validator()->validate(accepted, pos), QValidator::Acceptable);
        // The refused text must be Invalid and not merely Intermediate: a line edit blocks a
        // keystroke only on Invalid.
        EXPECT_EQ(trail.tfRateTrail()->validator()->validate(refused, pos), QValidator::Invalid);

        trail.loadRateTrail(0);
        trail.btnClickRate(trail.btnPlus100());
        EXPECT_EQ(textOrEmpty(trail.rateTrailStr()), c.plus100From0);
        // Both ends are kept.
        trail.loadRateTrail(c.step * 50);
        // 50 steps less 100 steps would be below zero, for instance 0.050 - 0.100, and has to stop
        // at exactly 0.
        trail.btnClickRate(trail.btnMinus100());
        EXPECT_EQ(trail.rateTrail(), 0);
        // The same at the top: 9999.949 + 0.100 would be 10000.049 and is held at 9999.999.
        trail.loadRateTrail(c.maximum - c.step * 50);
        trail.btnClickRate(trail.btnPlus100());
        EXPECT_DOUBLE_EQ(trail.rateTrail(), c.maximum);
        // A loaded width above the maximum shows unchanged until the next step.
        trail.loadRateTrail(c.maximum * 2);
        EXPECT_DOUBLE_EQ(trail.rateTrail(), c.maximum * 2);
        // One step from 19999.998 would still be far above the limit, so landing on 9999.999 shows
        // that the limit is applied to the result of the step.
        trail.onTextFieldScrollWheelWithSender(1, trail.tfRateTrail());
        EXPECT_DOUBLE_EQ(trail.rateTrail(), c.maximum);
        // Arrow keys step and still let the field move its insertion point.
        trail.loadRateTrail(0);
        // The returned false means the key was not taken. The activation rate's field answers true
        // to its arrow key, so the two must not be merged without care.
        EXPECT_FALSE(trail.control(trail.tfRateTrail(), Command::MoveUp));
        EXPECT_DOUBLE_EQ(trail.rateTrail(), c.step);
    }
}

TEST_F(OrdersTest, TrailWidthIsResetOnlyByAnotherPair)
{
    settingsRow(kUsdJpy)->trailMargin.setValue(QStringLiteral("0.500"));
    settingsRow(kEurJpy)->trailMargin.setValue(QStringLiteral("0.250"));
    RateTrailOpenOrderVC trail;
    trail.view();
    trail.buildDataRateTrailWithIsSelectionCPair(true, kUsdJpy, 3, 1, 0, 0, nullptr);
    trail.tfRateTrail()->setText(QStringLiteral("1.2"));
    trail.controlTextDidChange(trail.tfRateTrail());
    // Ending the edit brings the typed 1.2 to the pair's three decimals, 1.200.
    trail.controlTextDidEndEditing(trail.tfRateTrail());
    EXPECT_EQ(textOrEmpty(trail.rateTrailStr()), QStringLiteral("1.200"));
    // Same pair, other side: the typed width must survive, so the side alone is no reason to load
    // the setting.
    trail.buildDataRateTrailWithIsSelectionCPair(true, kUsdJpy, 3, 2, 0, 0, nullptr);
    // Called with false, the build must neither load EUR/JPY's width nor remember the pair. If it
    // remembered it, the next call would look like a repeat and keep 1.200.
    trail.buildDataRateTrailWithIsSelectionCPair(false, kEurJpy, 3, 2, 0, 0, nullptr);
    EXPECT_EQ(textOrEmpty(trail.rateTrailStr()), QStringLiteral("1.200"));
    trail.buildDataRateTrailWithIsSelectionCPair(true, kEurJpy, 3, 2, 0, 0, nullptr);
    EXPECT_EQ(textOrEmpty(trail.rateTrailStr()), QStringLiteral("0.250"));
}

// ---- Activation rate ------------------------------------------------------------------

TEST_F(OrdersTest, ActivationRateRulesFor3And5Digits)
{
    struct Case
    {
        QString pair;
        int digits;
        double bid;
        double ask;
        QString plus100FromEmpty;
        QString minus100FromAsk;
        QString accepted;
        QString refused;
    };
    // The refused texts break different limits: 1.1234 has a fourth decimal on a 3-digit pair, and
    // 123456.1 has a sixth whole digit on a 5-digit pair, where five are accepted.
    const QList<Case> cases = {
        {kUsdJpy, 3, 110.480, 110.500, "0.100", "110.400", "1234567.123", "1.1234"},
        {kEurUsd, 5, 1.12340, 1.12360, "0.00100", "1.12260", "12345.12345", "123456.1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.digits);
        ActivatePriceOpenOrderVC activation;
        activation.view();
        activation.buildDataActivatePriceWithIsSelectionCPair(true, c.pair, c.digits, 1, c.bid, c.ask);
        EXPECT_DOUBLE_EQ(activation.stepperRate()->increment(), std::pow(10.0, -c.digits));
        activation.clickChangeRate(activation.btnRatePlus100());
        EXPECT_EQ(textOrEmpty(activation.activateRateStr()), c.plus100FromEmpty);
        // Side 1 is a buy, so this button fills in the ask. Taking 100 steps off then gives
        // 110.500 - 0.100 = 110.400, or 1.12360 - 0.00100 = 1.12260.
        activation.clickChangeRate(activation.btnRateDefault());
        activation.clickChangeRate(activation.btnRateMinus100());
        EXPECT_EQ(textOrEmpty(activation.activateRateStr()), c.minus100FromAsk);
        // The down key steps one pip and takes the key.
        EXPECT_TRUE(activation.control(activation.tfRate(), Command::MoveDown));
        int pos = 0;
        QString accepted = c.accepted;
        QString refused = c.refused;
        EXPECT_EQ(activation.tfRate()->validator()->validate(accepted, pos), QValidator::Acceptable);
        EXPECT_EQ(activation.tfRate()->validator()->validate(refused, pos), QValidator::Invalid);
    }
}

TEST_F(OrdersTest, ActivationRateButtonsWheelAndPairChanges)
{
    ActivatePriceOpenOrderVC activation;
    activation.view();
    activation.buildDataActivatePriceWithIsSelectionCPair(true, kUsdJpy, 3, 2, 110.480, 110.500);
    // Reads the rate afresh at each call. A null and an empty QString compare equal, so the checks
    // against QString() accept either for an empty field.
    const auto text = [&activation] { return textOrEmpty(activation.activateRateStr()); };

    // -100 on an empty field does nothing; +100 on it starts from 0.
    activation.clickChangeRate(activation.btnRateMinus100());
    EXPECT_EQ(text(), QString());
    activation.clickChangeRate(activation.btnRatePlus100());
    EXPECT_EQ(text(), QStringLiteral("0.100"));

    // Current: the bid for a sell, the ask for a buy.
    activation.clickChangeRate(activation.btnRateDefault());
    EXPECT_EQ(text(), QStringLiteral("110.480"));
    // A call with false and no pair brings only the new side and prices. The pair remembered from
    // the first build has to stay, as the next repeat of USD/JPY relies on it.
    activation.buildDataActivatePriceWithIsSelectionCPair(false, std::nullopt, 3, 1, 110.480, 110.500);
    activation.clickChangeRate(activation.btnRateDefault());
    EXPECT_EQ(text(), QStringLiteral("110.500"));
    EXPECT_EQ(activation.tfRate()->text(), QStringLiteral("110.500"));

    // The same pair again keeps the rate; a pair restored from the memory too.
    activation.buildDataActivatePriceWithIsSelectionCPair(true, kUsdJpy, 3, 1, 110.480, 110.500);
    EXPECT_EQ(text(), QStringLiteral("110.500"));
    // Marks EUR/JPY as the current pair beforehand, so the build that follows sees no change and
    // leaves the restored rate alone, even one far from the market like 110.500 against 124.
    activation.setCPairFromSetting(kEurJpy);
    activation.buildDataActivatePriceWithIsSelectionCPair(true, kEurJpy, 3, 1, 124.120, 124.150);
    EXPECT_EQ(text(), QStringLiteral("110.500"));
    // Another pair clears it.
    activation.buildDataActivatePriceWithIsSelectionCPair(true, kUsdJpy, 3, 1, 110.480, 110.500);
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(activation.tfRate()->text(), QString());
    EXPECT_EQ(activation.activateRateDouble(), 0);

    // The wheel stops at 0 and at the largest rate.
    activation.onTextFieldScrollWheelWithSender(1, activation.tfRate());
    EXPECT_EQ(activation.activateRateDouble(), 0);
    activation.setActivateRateDouble(activation.rateMaximum());
    activation.onTextFieldScrollWheelWithSender(-1, activation.tfRate());
    EXPECT_DOUBLE_EQ(activation.activateRateDouble(), activation.rateMaximum());
    // A step down from the maximum 9999999.999 shows that the field is not stuck at its upper end.
    activation.onTextFieldScrollWheelWithSender(1, activation.tfRate());
    EXPECT_EQ(text(), QStringLiteral("9999999.998"));
}
