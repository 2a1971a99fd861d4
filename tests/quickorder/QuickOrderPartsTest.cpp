// The quick-order windows' parts without a window: the input rules, the
// figures of the panes and the position summary, the pair grid and the
// pair button's letter keys, the horizontal window's area menu and the
// step buttons.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLocale>
#include <QImage>
#include <QPushButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "quickorder/CurrencyPairViewCtrl.h"
#include "quickorder/CustomButtonLoop.h"
#include "quickorder/QuickOrderFigures.h"
#include "quickorder/QuickOrderHorizontalWinCtrl.h"
#include "quickorder/QuickOrderInputRules.h"
#include "quickorder/QuickOrderMakers.h"
#include "ui/widgets/StepperValue.h"

using namespace quickorder;

namespace {

// ---------------------------------------------------------------- inputs

TEST(QuickOrderInputRulesTest, ArrowStepsKeepTheLimits)
{
    // The start goes in as a number and not as typed text, so the holder has no text until a step
    // writes one. That is why a row whose key is refused expects an empty text.
    struct Case
    {
        const char *name;
        Input input;
        double start;
        bool up;
        bool consumed;
        QString text; // the holder's text after the key
    };
    // Slip 5000 lies above its ceiling, so either direction brings it to 999. Spread 5000 is
    // clamped only on the way up and goes to 4999 on the way down. Spread 1 takes the down key yet
    // stays 1, while spread 0 refuses it: consumed does not mean that the value moved.
    const QList<Case> cases = {
        {"lot up", Input::Lot, 5, true, true, "6"},
        {"lot up at the maximum", Input::Lot, 999999999, true, false, ""},
        {"lot down at 0", Input::Lot, 0, false, false, ""},
        {"slip 5000 up", Input::Slip, 5000, true, true, "999"},
        {"slip 5000 down", Input::Slip, 5000, false, true, "999"},
        {"slip up at 999", Input::Slip, 999, true, false, ""},
        {"spread 5000 up", Input::Spread, 5000, true, true, "999"},
        {"spread 5000 down", Input::Spread, 5000, false, true, "4999"},
        {"spread 0 down", Input::Spread, 0, false, false, ""},
        {"spread 0 up", Input::Spread, 0, true, true, "1"},
        {"spread 1 down", Input::Spread, 1, false, true, "1"},
        {"stop loss up", Input::Stoploss, 30, true, true, "31"},
        {"trail up at 9999.999", Input::Trail, 9999.999, true, false, ""},
        {"trail down at 0.001", Input::Trail, 0.001, false, true, "0.000"},
        {"trail down at 0.000", Input::Trail, 0, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StepperValue v;
        // The last branch takes every input not named before it, which in this table is only
        // Trail. A row for another input needs a branch of its own, or its start lands in the
        // trail field.
        v.setNumberOf(c.input == Input::Lot            ? StepperValue::Field::lotValue
                          : c.input == Input::Slip     ? StepperValue::Field::allowSlip
                          : c.input == Input::Spread   ? StepperValue::Field::allowableSpread
                          : c.input == Input::Stoploss ? StepperValue::Field::closeStoplossMarginValue
                                                       : StepperValue::Field::closeTrailMarginValue,
                      c.start);
        // The 3 is the number of decimals, which makes one trail step 0.001. The step has to run
        // before the text is read, because it is what writes the text.
        EXPECT_EQ(stepByArrow(v, c.input, c.up, 3), c.consumed);
        EXPECT_EQ(textOrEmpty(textOf(v, c.input)), c.text);
    }
}

TEST(QuickOrderInputRulesTest, PlusAndMinusButtonsStepByTheirAmountDownToTheFloor)
{
    // Here the start is text and the steps carry their sign. For a trail they count units of the
    // last decimal, so 100 steps at three decimals are 0.100.
    struct Case
    {
        const char *name;
        Input input;
        const char *start;
        int steps;
        const char *text;
    };
    // A decrease that would pass the floor ends on it: slip 11 less 10 is 1 and slip 10 gives 0,
    // but spread 5 less 10 gives 1, since the spread's floor is 1. The plus button lets slip reach
    // 1005, although the arrow keys stop at 999.
    const QList<Case> cases = {
        {"slip +10 has no ceiling", Input::Slip, "995", 10, "1005"},
        {"slip -10", Input::Slip, "45", -10, "35"},
        {"slip -10 below 11", Input::Slip, "10", -10, "0"},
        {"slip -10 at 11", Input::Slip, "11", -10, "1"},
        {"spread -10 below 11 stays 1", Input::Spread, "5", -10, "1"},
        {"spread +10", Input::Spread, "5", 10, "15"},
        {"limit +100", Input::Limit, "50", 100, "150"},
        {"limit -100 below 101", Input::Limit, "100", -100, "0"},
        {"stop loss -100", Input::Stoploss, "250", -100, "150"},
        {"trail +100 steps", Input::Trail, "0.050", 100, "0.150"},
        {"trail -100 steps", Input::Trail, "0.250", -100, "0.150"},
        {"trail -100 steps, not above them", Input::Trail, "0.100", -100, "0.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StepperValue v;
        // Starting through the typing path fills the holder as a user's input would, so the step
        // works from a typed value.
        textEdited(v, c.input, QLatin1String(c.start));
        stepByAmount(v, c.input, c.steps, 3);
        EXPECT_EQ(textOrEmpty(textOf(v, c.input)), QLatin1String(c.text));
    }
}

TEST(QuickOrderInputRulesTest, TrailStepsNeverDriftBelowZero)
{
    StepperValue v;
    // 0.002 and 0.001 have no exact binary form. The third step is refused only if what the first
    // two leave behind counts as zero.
    v.setCloseTrailMarginValue(0.002);
    EXPECT_TRUE(stepByArrow(v, Input::Trail, false, 3));
    EXPECT_TRUE(stepByArrow(v, Input::Trail, false, 3));
    EXPECT_EQ(textOrEmpty(v.closeTrailMarginStr()), u"0.000");
    EXPECT_FALSE(stepByArrow(v, Input::Trail, false, 3));
    // The wheel lowers a trail to 0 at the most.
    stepByWheel(v, Input::Trail, 120, 3);
    // This comparison of doubles is exact, so even a tiny negative remainder that would still
    // print as 0.000 fails here.
    EXPECT_EQ(v.closeTrailMarginValue(), 0.0);
}

TEST(QuickOrderInputRulesTest, TypingLeavesTheHolderAndTheShownText)
{
    StepperValue v;
    // The returned text is what the field should show, and the holder takes the number at the same
    // time. A leading zero is dropped, an emptied lot becomes 0, and a spread of 0 is raised to
    // its floor of 1.
    EXPECT_EQ(textEdited(v, Input::Lot, "05"), u"5");
    EXPECT_EQ(v.lotValue(), 5);
    EXPECT_EQ(textEdited(v, Input::Lot, ""), u"0");
    EXPECT_EQ(textEdited(v, Input::Spread, "0"), u"1");
    EXPECT_EQ(v.allowableSpread(), 1);
    // While the user types, a trail stays as entered. It is padded to the given decimals only when
    // editing ends, so 0.5 turns into 0.500 then and not before.
    EXPECT_EQ(textEdited(v, Input::Trail, "0.5"), u"0.5");
    EXPECT_EQ(trailEditingEnded(v, 3), u"0.500");
    // The patterns: nine digits; two leading zeros are refused by the formatter.
    EXPECT_EQ(integerPattern(), u"(^0[0-9]{0,9}|[0-9]{0,9})");
    // Four whole digits and three decimals allow up to 9999.999, the same value at which the up
    // arrow stops. The decimals argument sets the last count in the pattern.
    EXPECT_EQ(trailPattern(3), u"(^0[0-9]{0,4}|[0-9]{0,4})(|(\\.{1}[0-9]{0,3}))");
}

// ---------------------------------------------------------------- figures

TEST(QuickOrderFiguresTest, RateTextsAndSpreads)
{
    // Joining the three parts into one list lets a single comparison check them all and print them
    // together on a mismatch.
    const auto parts = [](const char *t) {
        const RateParts p = splitNumbetText(QString::fromLatin1(t));
        return QStringList{p.left, p.middle, p.right};
    };
    // The split counts characters from the right: one for the last part, two for the middle, the
    // rest to the left. The point counts as a character, so 1.5 gives an empty left part and "1."
    // in the middle. A text too short to split, such as 9, becomes 0.000.
    EXPECT_EQ(parts("110.123"), QStringList({"110.", "12", "3"}));
    EXPECT_EQ(parts("1.12345"), QStringList({"1.12", "34", "5"}));
    EXPECT_EQ(parts("1.5"), QStringList({"", "1.", "5"}));
    EXPECT_EQ(parts("9"), QStringList({"0.", "00", "0"}));
    EXPECT_EQ(getDecimalNumber(QStringLiteral("1.12345")), 5);
    EXPECT_EQ(getDecimalNumber(std::nullopt), 0);
    // The spread is a whole number of last-decimal units: 0.003 at three decimals is 3. The label
    // divides that by ten, so 3 reads 0.3 and the 15 units between 1.12345 and 1.12360 read 1.5.
    EXPECT_EQ(getDisplaySpread(110.123, 110.126, 3), 3);
    EXPECT_EQ(spreadLabelText(QStringLiteral("110.123"), QStringLiteral("110.126"), 3),
              QLocale().toString(0.3, 'f', 1));
    EXPECT_EQ(spreadLabelText(QStringLiteral("1.12345"), QStringLiteral("1.12360"), 5),
              QLocale().toString(1.5, 'f', 1));
    EXPECT_TRUE(spreadLabelText(std::nullopt, QStringLiteral("1.1"), 5).isEmpty());
}

TEST(QuickOrderFiguresTest, PositionSummaryTextsSignsAndButtons)
{
    auto rate = std::make_shared<PriceAndQuotationDtos>();
    rate->bidRate = QStringLiteral("110.000");
    // The fourth decimal is there to produce a half: 110.025 less 110.0125 is 0.0125, or 12.5
    // units at three decimals.
    rate->askRate = QStringLiteral("110.0125");
    OtcPositionSummaryDtos row;
    row.symbolCode = QStringLiteral("1");
    row.sellExitPossibleQty = QStringLiteral("3");
    row.sellExecPrice = QStringLiteral("110.025");
    row.sellPositionProfitLoss = QStringLiteral("500");
    row.buyExitPossibleQty = QStringLiteral("0");
    row.buyExecPrice = QStringLiteral("0");
    row.buyPositionProfitLoss = QStringLiteral("-500");
    // A sell valued against the ask: 12.5 pips round away from zero to 13.
    const OtcPositionSummaryDtos withPips = withPipFigures(row, rate, 3, true);
    EXPECT_EQ(textOrEmpty(withPips.sellPipProfitLoss), u"13");
    // A side without lots must give 0 outright. Its average of 0 set against a rate near 110 would
    // otherwise come out at about 110000.
    EXPECT_EQ(textOrEmpty(withPips.buyPipProfitLoss), u"0");
    const PositionDisplay d = positionDisplay(withPips, 3, true, 0);
    EXPECT_EQ(d.sellRemainLot, u"3");
    EXPECT_EQ(d.buyRemainLot, u"0");
    EXPECT_EQ(d.buyAverageRate, u"0.000");
    // The total adds both valuations, 500 and -500, and its sign is 0 to match. The buy sign is
    // still -1 although that side has no lots, so signs follow the amounts and not the lots.
    EXPECT_EQ(d.total, u"0");
    EXPECT_EQ(d.sellEvaluateSign, 1);
    EXPECT_EQ(d.buyEvaluateSign, -1);
    EXPECT_EQ(d.totalSign, 0);
    EXPECT_TRUE(d.sellButtonsEnabled);
    EXPECT_FALSE(d.buyButtonsEnabled);
    // Lots on one side are enough to enable closing the whole pair. With a last argument of 1
    // instead of 0, the same row turns this button off.
    EXPECT_TRUE(d.allCloseByCurrencyEnabled);
    EXPECT_FALSE(positionDisplay(withPips, 3, true, 1).allCloseByCurrencyEnabled);
    // No row: no button.
    const PositionDisplay none = positionDisplay(std::nullopt, 3, true, 0);
    EXPECT_FALSE(none.sellButtonsEnabled || none.buyButtonsEnabled || none.allCloseByCurrencyEnabled);
    // Only locked buys, counting positions without lock: "0" lots, buttons on.
    OtcPositionSummaryDtos locked;
    locked.buyExitPossibleQty = QStringLiteral("2");
    // With false as the third argument the shown lots come from this count, while the button stays
    // on because of the 2 above. The button therefore cannot be derived from the displayed text.
    locked.buyExitPossibleQtyWithoutLockPosition = QStringLiteral("0");
    const PositionDisplay unlocked = positionDisplay(locked, 3, false, 0);
    EXPECT_EQ(unlocked.buyRemainLot, u"0");
    EXPECT_TRUE(unlocked.buyButtonsEnabled);
    // A remaining lot flashes when it changes, but not between empty and "0".
    EXPECT_TRUE(remainLotFlashes("2", "3"));
    EXPECT_FALSE(remainLotFlashes("", "0"));
    EXPECT_FALSE(remainLotFlashes("0", ""));
    EXPECT_FALSE(remainLotFlashes("2", "2"));
}

// Every layout writes the summary from this one display: amounts and pips
// grouped as the margin bar writes its amounts, and a pair left without a
// row (its last position settled) shows 0, not empty cells.
TEST(QuickOrderFiguresTest, SummaryFiguresAreGroupedAndZeroWithoutARow)
{
    struct Case
    {
        const char *name;
        std::optional<OtcPositionSummaryDtos> row;
        // The order must match the list built from the display in the loop below, since the two
        // are compared position by position.
        QStringList texts; // lots, averages, pips, valuations (sell, buy each), total
    };
    // The total is worked out from the raw amounts, -1234567 plus 1010, and grouped afterwards.
    // Lots stay ungrouped, so 1200 has no comma.
    OtcPositionSummaryDtos large;
    large.sellExitPossibleQty = QStringLiteral("1200");
    large.sellExecPrice = QStringLiteral("110.025");
    large.sellPipProfitLoss = QStringLiteral("-1250");
    large.sellPositionProfitLoss = QStringLiteral("-1234567");
    large.buyExitPossibleQty = QStringLiteral("3");
    large.buyExecPrice = QStringLiteral("109.500");
    large.buyPipProfitLoss = QStringLiteral("50");
    large.buyPositionProfitLoss = QStringLiteral("1010");
    // The sell fields are left unset on purpose: a missing side has to read the same as a missing
    // row. 999 is the largest amount that takes no separator.
    OtcPositionSummaryDtos small;
    small.buyExitPossibleQty = QStringLiteral("1");
    small.buyExecPrice = QStringLiteral("110.000");
    small.buyPipProfitLoss = QStringLiteral("12");
    small.buyPositionProfitLoss = QStringLiteral("999");
    const QList<Case> cases = {
        {"thousands grouped",
         large,
         {"1200", "3", "110.025", "109.500", "-1,250", "50", "-1,234,567", "1,010", "-1,233,557"}},
        {"below a thousand", small, {"0", "1", "0.000", "110.000", "0", "12", "0", "999", "999"}},
        {"no row", std::nullopt, {"0", "0", "0.000", "0.000", "0", "0", "0", "0", "0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PositionDisplay d = positionDisplay(c.row, 3, true, 0);
        EXPECT_EQ(
            QStringList({d.sellRemainLot, d.buyRemainLot, d.sellAverageRate, d.buyAverageRate, d.sellPipProfitLoss,
                         d.buyPipProfitLoss, d.sellEvaluateProfitLoss, d.buyEvaluateProfitLoss, d.total}),
            c.texts);
    }
}

// ---------------------------------------------------------------- the pair grid

class GridDelegate : public CurrencyPairViewDelegate
{
public:
    void actSelectCurrencyPair(const QString &pair) override { chosen = pair; }
    void actSetFirstResponder(QPushButton *button) override { focused = button; }
    // Keeps only the latest choice, which is enough for a test with one click.
    QString chosen;
    QPushButton *focused = nullptr;
};

// The number in each name equals its index, so P4 is the button at position 4.
QStringList pairs(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(QStringLiteral("P%1").arg(i));
    return out;
}

TEST(CurrencyPairViewCtrlTest, GridLayoutFollowsScaleAndScreen)
{
    {
        // Buttons are 80 by 25 with gaps of 2 across and 1 down, inside a margin of 5. Button 4 is
        // in row 1, column 1: 5 + 82 = 87 and 5 + 26 = 31. Ten buttons need four rows, so the
        // height is 5 + 4 * 25 + 3 + 5 = 113.
        CurrencyPairViewCtrl grid(pairs(10));
        grid.initViewWithScale(1.0, false, 1080);
        EXPECT_EQ(grid.columns(), 3);
        EXPECT_EQ(grid.arrButton().at(4)->geometry(), QRect(87, 31, 80, 25));
        EXPECT_EQ(grid.arrButton().at(9)->geometry().topLeft(), QPoint(5, 83));
        EXPECT_EQ(grid.currencyPairView()->size(), QSize(254, 113));
    }
    {
        CurrencyPairViewCtrl grid(pairs(3));
        grid.initViewWithScale(4.0, true, 1080); // used as 3.5
        // 80 and 25 times 3.5 are 280 and 87.5, and the half pixel is rounded up to 88.
        EXPECT_EQ(grid.arrButton().first()->size(), QSize(280, 88));
        EXPECT_TRUE(grid.arrButton().first()->font().bold());
    }
    {
        // At scale 2 three columns would need 20 rows, 20 * 50 + 19 + 10 = 1029 pixels, more than
        // the 800 of the screen. Four columns need 15 rows, 750 + 14 + 10 = 774. Gaps and margins
        // do not grow with the scale.
        CurrencyPairViewCtrl grid(pairs(60));
        grid.initViewWithScale(2.0, false, 800);
        EXPECT_EQ(grid.columns(), 4);
        EXPECT_EQ(grid.currencyPairView()->size(), QSize(656, 774));
    }
}

TEST(CurrencyPairViewCtrlTest, ArrowsMoveTheFocusWithinTheGridAndAClickChooses)
{
    CurrencyPairViewCtrl grid(pairs(7));
    GridDelegate delegate;
    // The delegate and the selected pair are set before the view is built, because building it
    // places the first focus and reports it to the delegate.
    grid.setDelegate(&delegate);
    grid.setSelectedCPair(QStringLiteral("P4"));
    grid.initViewWithScale(1.0, false, 1080);
    EXPECT_EQ(grid.currentFocus(), 4);
    EXPECT_EQ(delegate.focused, grid.arrButton().at(4));
    grid.arrowPress(KeyDownView::Down);
    EXPECT_EQ(grid.currentFocus(), 4); // 7 is past the last button
    grid.arrowPress(KeyDownView::Up);
    // Up and down move by one row of three, so 4 goes to 1. The first left then reaches 0, and the
    // second has no effect instead of wrapping round.
    EXPECT_EQ(grid.currentFocus(), 1);
    grid.arrowPress(KeyDownView::Left);
    grid.arrowPress(KeyDownView::Left);
    EXPECT_EQ(grid.currentFocus(), 0);
    grid.arrButton().at(6)->click();
    EXPECT_EQ(delegate.chosen, u"P6");
}

class LoopDelegate : public CustomButtonLoopDelegate
{
public:
    void selectNewItemWithTitle(const QString &item) override { chosen.append(item); }
    QStringList chosen;
};

TEST(CustomButtonLoopTest, LetterKeysCycleThroughThePairsOfTheLetter)
{
    CustomButtonLoop button;
    LoopDelegate delegate;
    // The two AUD pairs stand apart in the list, so the cycle has to search on by letter and
    // cannot just take the neighbour.
    button.setDelegateLoop(&delegate, {"AUD/JPY", "EUR/JPY", "EUR/USD", "GBP/JPY", "AUD/USD"});
    // The button's text tells the loop where it stands, and its leading blanks must not spoil the
    // match. The delegate here only records, so the test sets each new text itself.
    button.setText(QStringLiteral("  EUR/JPY"));
    EXPECT_TRUE(button.loopKeyboardWithEvent(QStringLiteral("e")));
    button.setText(QStringLiteral("  EUR/USD"));
    EXPECT_TRUE(button.loopKeyboardWithEvent(QStringLiteral("E")));
    button.setText(QStringLiteral("  AUD/JPY"));
    EXPECT_TRUE(button.loopKeyboardWithEvent(QStringLiteral("a")));
    // A key that begins no pair returns false and must not reach the delegate, which the list of
    // three choices below confirms.
    EXPECT_FALSE(button.loopKeyboardWithEvent(QStringLiteral("1")));
    EXPECT_FALSE(button.loopKeyboardWithEvent(QStringLiteral("z")));
    EXPECT_EQ(delegate.chosen, QStringList({"EUR/USD", "EUR/JPY", "AUD/USD"}));
}

// ---------------------------------------------------------------- the area menu

TEST(QuickOrderHorizontalMenuSettingTest, TickingRules)
{
    QStringList asked;
    bool answer = true;
    // The handler stands in for the message box and holds references to the two locals above. It
    // reads the answer at each call, so changing the variable changes the next reply.
    QuickOrderHorizontalMenuSetting::setAnswerForTesting([&](const QString &title, const QString &) {
        asked.append(title);
        return answer;
    });
    // The menu gets a copy, so ticking areas here does not start from or replace the shared
    // settings object itself.
    auto local = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    QuickOrderHorizontalMenuSetting menu(local);
    // The older seven values widen to nine: no reverse area, its confirmation on.
    menu.fill(QList<bool>{true, false, false, false, false, false, true}, std::nullopt, true, false);
    // The reverse area goes in at index 4 and pushes the later values up by one, so the old
    // seventh value moves to index 7. The confirmation is appended as the ninth.
    EXPECT_EQ(menu.getResultValue(), QList<bool>({true, false, false, false, false, false, false, true, true}));
    // The last area cannot be unticked.
    menu.item(0)->setChecked(false);
    // As after a real click, the box has already changed when the check runs, so the rule has to
    // tick it again to undo the change.
    menu.itemCheck(0);
    EXPECT_TRUE(menu.item(0)->isChecked());
    EXPECT_EQ(asked.size(), 1);
    // Hiding the close-order area with a close condition ticked warns and hides.
    menu.item(5)->setChecked(true);
    menu.item(6)->setChecked(true);
    menu.item(6)->setChecked(false);
    menu.itemCheck(6);
    EXPECT_FALSE(menu.item(6)->isChecked());
    EXPECT_EQ(asked.size(), 2);
    // Showing the reverse area asks; No unticks it on the next turn.
    answer = false;
    menu.item(4)->setChecked(true);
    menu.itemCheck(4);
    EXPECT_EQ(asked.size(), 3);
    // The untick is queued, so the box would still read as ticked without this turn of the event
    // loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.item(4)->isChecked());
    answer = true;
    menu.item(4)->setChecked(true);
    menu.itemCheck(4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu.item(4)->isChecked());
    EXPECT_TRUE(local->quickOrderSetting()->cbShowDotenButton);
    // An empty function removes the handler, which would otherwise outlive the locals it refers to
    // and be called by a later menu.
    QuickOrderHorizontalMenuSetting::setAnswerForTesting({});
}

// ---------------------------------------------------------------- step buttons

// The up and the down button of an input draw the same arrow, one the
// other's mirror, centred in the button with room at its sides, at every
// size the windows give them (a half row of each layout, and twice that).
TEST(QuickOrderStepButtonTest, UpAndDownDrawTheSameArrowMirroredWithRoomAtItsSides)
{
    for (const QSize size : {QSize(13, 13), QSize(13, 11), QSize(13, 12), QSize(26, 26)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        // Index 0 holds the up button and index 1 the down button.
        QImage pictures[2];
        for (const bool up : {true, false}) {
            // The button has no parent, so the unique_ptr is its only owner.
            std::unique_ptr<QPushButton> button(makeStepButton(nullptr, up));
            QPalette palette = button->palette();
            // A black ground and a white arrow make the grey value of a pixel the measure of how
            // much arrow covers it, whatever the desktop's colours are.
            palette.setColor(QPalette::Window, Qt::black);
            palette.setColor(QPalette::Button, Qt::black);
            palette.setColor(QPalette::ButtonText, Qt::white);
            button->setPalette(palette);
            button->setAutoFillBackground(true);
            button->resize(size);
            pictures[up ? 0 : 1] = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        // (The smoothing of a slanted edge may differ by a shade between a
        // shape and its mirror.)
        const QImage mirroredUp = pictures[0].mirrored(false, true);
        // Counts pixels whose grey differs by more than 48 of 255, which lets edge smoothing pass
        // but not a shifted or reshaped arrow.
        int unlike = 0;
        for (int y = 0; y < mirroredUp.height(); ++y)
            for (int x = 0; x < mirroredUp.width(); ++x)
                unlike += std::abs(qGray(mirroredUp.pixel(x, y)) - qGray(pictures[1].pixel(x, y))) > 48 ? 1 : 0;
        EXPECT_EQ(unlike, 0);
        const QImage &down = pictures[1];
        // The bounds start inside out, so the first bright pixel sets all four. If none is found,
        // right stays -1, which the assertion below relies on.
        int left = down.width(), right = -1, top = down.height(), bottom = -1;
        for (int y = 0; y < down.height(); ++y)
            for (int x = 0; x < down.width(); ++x)
                if (qGray(down.pixel(x, y)) > 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "no arrow drawn";
        // Centred, and a quarter of the button or more clear at each side.
        EXPECT_LE(std::abs(left - (down.width() - 1 - right)), 1);
        // One pixel of difference is allowed, because an arrow of even width cannot sit exactly in
        // the middle of an odd button, nor the reverse.
        EXPECT_LE(std::abs(top - (down.height() - 1 - bottom)), 1);
        // The division drops the remainder: 13 pixels ask for 3 clear and 26 for 6. Checking the
        // left is enough, as the centring test keeps the right within one pixel of it.
        EXPECT_GE(left, down.width() / 4);
    }
}

} // namespace
