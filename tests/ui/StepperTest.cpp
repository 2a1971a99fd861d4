// Text-plus-stepper views: limits, the empty state, the cap, arrow keys,
// stepper clicks and the wheel, and what the owner is told.
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "ui/widgets/TextStepperTrail.h"
#include "ui/widgets/TextStepperView.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"
#include "ui/formatters/ValidatePositiveInterger.h"

namespace {

// Records the owner's action and the delegate calls in order.
struct Recorder : TextStepperViewDelegate
{
    // Delegate calls and the owner's action go into the same list, which makes their order
    // relative to each other testable.
    QStringList events;
    void valueChange(const QString &pair, const QString &value) override
    {
        events << QStringLiteral("change %1 %2").arg(pair, value);
    }
    void clickStepperAtViewCtrl(QWidget *, const QString &value) override { events << "click " + value; }
    void didEnterPressed() override { events << QStringLiteral("enter"); }
    // Connects both channels of a view to this recorder, the delegate and the click action. The
    // pair text set here is the one that appears in the "change" entries.
    void attach(TextStepperBase &view)
    {
        view.setDelegate(this);
        view.setCurrencyPairText(QStringLiteral("USD/JPY"));
        view.setTargetClick(nullptr, [this] { events << QStringLiteral("action"); });
    }
    // Hands out the entries and empties the list, so each check sees just what happened since the
    // previous take().
    QStringList take()
    {
        QStringList out = events;
        events.clear();
        return out;
    }
};

// Qt counts 120 units of angle for one wheel notch, so -5.5 becomes -660 and -0.1 becomes -12. The
// pixel delta is left empty. In these views a negative turn raises the value and a positive one
// lowers it.
void wheel(QWidget *target, double lines)
{
    QWheelEvent e(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, int(lines * 120)),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// Sends the event straight to the field, so the tests need neither a shown window nor real
// keyboard focus. sendEvent() returns after the event is handled, and the result can be checked at
// once.
void leave(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

void focus(QWidget *field)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(field, &in);
}

// Replaces the text as a user would and leaves the field in editing; a test that needs the end of
// editing calls leave() afterwards. An empty text needs Backspace, because keyClicks() with no
// characters sends nothing and the old text would stay.
void typeOver(QLineEdit *field, const QString &text)
{
    focus(field);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

} // namespace

TEST(TextStepperView, ArrowKeysStopAtTheLimitsAndReportInOrder)
{
    TextStepperView view;
    Recorder owner;
    owner.attach(view);
    // One below the upper limit, so the first Up reaches 999999999 and the second has nowhere to
    // go.
    view.setValueNum(999999998);
    QTest::keyClick(view.textField(), Qt::Key_Up);
    EXPECT_EQ(view.valueNum(), 999999999);
    EXPECT_EQ(view.textField()->text(), "999999999");
    EXPECT_EQ(view.stepper()->value(), 999999999);
    // A key step reports change, click, action. Typing and stepper clicks put the action first, so
    // the expected lists differ in order on purpose.
    EXPECT_EQ(owner.take(), QStringList({"change USD/JPY 999999999", "click 999999999", "action"}));
    QTest::keyClick(view.textField(), Qt::Key_Up);
    EXPECT_EQ(view.valueNum(), 999999999);
    EXPECT_TRUE(owner.take().isEmpty());

    view.setValue(QStringLiteral("1"));
    QTest::keyClick(view.textField(), Qt::Key_Down);
    QTest::keyClick(view.textField(), Qt::Key_Down);
    EXPECT_EQ(view.valueNum(), 0);
    EXPECT_EQ(view.value(), "0");
    EXPECT_EQ(owner.take().size(), 3); // the second Down was swallowed
    EXPECT_EQ(view.temp(), OptionalText("0"));
}

TEST(TextStepperView, TheStandardLotCapsTypingSteppingAndKeys)
{
    TextStepperView view;
    Recorder owner;
    owner.attach(view);
    view.setStandardLot(0); // equal to the initial lot: no cap yet
    EXPECT_FALSE(view.isUpdatedStandardLot());
    view.setStandardLot(5);
    view.setStandardLot(8); // only the first cap counts
    EXPECT_EQ(view.standardLot(), 5);

    // 9 is above the cap of 5, so the field is rewritten to 5 during typing and the delegate hears
    // the capped value, not the typed one.
    typeOver(view.textField(), "9");
    EXPECT_EQ(view.textField()->text(), "5");
    EXPECT_EQ(view.valueNum(), 5);
    EXPECT_EQ(owner.take(), QStringList({"action", "change USD/JPY 5", "click 5"}));

    view.stepper()->clickUp();
    EXPECT_EQ(view.valueNum(), 5);
    EXPECT_EQ(view.stepper()->value(), 5);
    // Discards whatever the stepper click reported, so the next check covers the Up key alone.
    owner.take();

    // Up at the cap is left to the field: nothing changes, nothing is told.
    QTest::keyClick(view.textField(), Qt::Key_Up);
    EXPECT_EQ(view.valueNum(), 5);
    EXPECT_TRUE(owner.take().isEmpty());

    // The wheel does not raise past the cap but still performs the action.
    wheel(view.textField(), -1);
    EXPECT_EQ(view.valueNum(), 5);
    EXPECT_EQ(owner.take(), QStringList({"action"}));
}

TEST(TextStepperView, AnEmptiedFieldGetsItsOldTextBackWhenLeft)
{
    TextStepperView view;
    Recorder owner;
    owner.attach(view);
    view.setValue(QStringLiteral("120"));
    typeOver(view.textField(), "");
    EXPECT_EQ(view.valueNum(), 0);
    // While the field is empty the number reads 0 but the text stays "", so a caller can tell an
    // empty field from a typed 0.
    EXPECT_EQ(view.value(), "");
    EXPECT_TRUE(owner.take().isEmpty()); // emptied while typing: not told

    leave(view.textField());
    EXPECT_EQ(view.textField()->text(), "120");
    EXPECT_EQ(view.valueNum(), 120);
    // Putting the old text back counts as a change and is reported in full, although the number is
    // again what it was before the field was emptied.
    EXPECT_EQ(owner.take(), QStringList({"action", "change USD/JPY 120", "click 120"}));

    // A typed text with a leading zero is rewritten plainly when left.
    view.textField()->setValidator(nullptr);
    typeOver(view.textField(), "007");
    leave(view.textField());
    EXPECT_EQ(view.textField()->text(), "7");
}

TEST(TextStepperView, EachWheelEventStepsByOneAndNeverBelowZero)
{
    TextStepperView view;
    Recorder owner;
    owner.attach(view);
    view.setValueNum(0);
    wheel(view.textField(), 1);
    EXPECT_EQ(view.valueNum(), 0);
    wheel(view.textField(), -5.5);
    EXPECT_EQ(view.valueNum(), 1);
    wheel(view.textField(), -0.1);
    EXPECT_EQ(view.valueNum(), 2);
    wheel(view.textField(), 3);
    EXPECT_EQ(view.valueNum(), 1);
    EXPECT_EQ(view.textField()->text(), "1");
    // Four wheel events, four actions: the first one is included although the value could not go
    // below 0. The wheel sends no change or click to the delegate in this view.
    EXPECT_EQ(owner.take(), QStringList({"action", "action", "action", "action"}));
}

TEST(TextStepperTrail, KeysStopAtTheLargestSteppedValueAndTheWheelAtZero)
{
    TextStepperTrail view;
    Recorder owner;
    owner.attach(view);
    // The width of 8 pads short numbers with spaces, "0.000" for example, which is why the
    // comparisons trim the value.
    view.setStrFormat(QStringLiteral("%8.3f"));
    view.setIncrementValue(0.001);
    view.setIntDigit(4);
    // With four integer digits and a step of 0.001 the largest value the keys reach is 9999.999,
    // one step above the start value.
    view.setValueNum(9999.998);
    QTest::keyClick(view.textField(), Qt::Key_Up);
    EXPECT_EQ(view.value().trimmed(), "9999.999");
    QTest::keyClick(view.textField(), Qt::Key_Up);
    EXPECT_EQ(view.value().trimmed(), "9999.999");
    wheel(view.textField(), -1); // the wheel has no upper bound
    EXPECT_EQ(view.value().trimmed(), "10000.000");

    view.setValueNum(0.001);
    QTest::keyClick(view.textField(), Qt::Key_Down);
    EXPECT_EQ(view.value().trimmed(), "0.000");
    QTest::keyClick(view.textField(), Qt::Key_Down);
    EXPECT_EQ(view.value().trimmed(), "0.000");
    wheel(view.textField(), 2);
    EXPECT_DOUBLE_EQ(view.valueNum(), 0.0);
    EXPECT_TRUE(owner.take().isEmpty()); // the trail view reports no changes
}

TEST(TextStepperTrail, TypedTextStaysAsTypedUntilEditingEnds)
{
    TextStepperTrail view;
    view.setStrFormat(QStringLiteral("%4.3f"));
    view.setIncrementValue(0.001);
    view.setIntDigit(4);
    typeOver(view.textField(), "1.5");
    // The text is left alone during typing while the number already follows it; the format adds
    // the missing zeros, 1.5 to 1.500, once the field is left.
    EXPECT_EQ(view.value(), "1.5");
    EXPECT_DOUBLE_EQ(view.valueNum(), 1.5);
    leave(view.textField());
    EXPECT_EQ(view.textField()->text(), "1.500");

    // A format that is not a single decimal conversion is not handed to the printer.
    view.setStrFormat(QStringLiteral("%s%n"));
    view.setValueNum(2.25);
    // printf would take pointers for %s and %n, and a double passed for them is undefined
    // behaviour. The value is expected as plain text instead.
    EXPECT_EQ(view.value(), "2.25");
}

TEST(TextStepperTrail, ReturnEndsInTableEditing)
{
    TextStepperTrail view;
    Recorder owner;
    owner.attach(view);
    // The end of editing is recognised by the view hiding itself, so it has to be visible first or
    // the later check would prove nothing.
    view.show();
    QTest::keyClick(view.textField(), Qt::Key_Return);
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(owner.take().isEmpty());
    view.setIsInOrderSetting(true);
    QTest::keyClick(view.textField(), Qt::Key_Return);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(owner.take(), QStringList({"enter"}));
}

TEST(TextStepperViewForOrderSetting, MinusOneAndNothingAreTheEmptyValue)
{
    TextStepperViewForOrderSetting view;
    view.setValue(QStringLiteral("12"));
    view.setValue(QStringLiteral("-1"));
    EXPECT_EQ(view.textField()->text(), "");
    EXPECT_EQ(view.valueNum(), 0);
    // Puts a real value back, so that the clearing by std::nullopt has something to remove.
    view.setValueNum(3);
    view.setValue(std::nullopt);
    EXPECT_EQ(view.value(), "");
    view.setValueNum(-1);
    EXPECT_EQ(view.value(), "");

    Recorder owner;
    owner.attach(view);
    view.setValueNum(40);
    typeOver(view.textField(), "");
    EXPECT_EQ(view.value(), "");
    // Unlike TextStepperView, this view reports an emptied field at once. The value is empty,
    // hence the trailing space in both entries.
    EXPECT_EQ(owner.take(), QStringList({"action", "change USD/JPY ", "click "}));
}

TEST(TextStepperViewForOrderSetting, TheWheelDeltaSetsTheStepWithinTheLimits)
{
    struct Case
    {
        bool spread;
        int from;
        double delta;
        int to;
    };
    // The delta is subtracted, fractions are dropped and the result is held within the limits: 5 -
    // 2.7 = 2.3 gives 2, 1 - 4 gives 0, and 999999998 + 3 stops at 999999999. With spread the
    // lower limit is 1, so 3 - 5 gives 1.
    const Case cases[] = {
        {false, 5, 2.7, 2},   {false, 3, -0.4, 3}, {false, 3, -2, 5},       {false, 1, 4, 0},
        {true, 3, 5, 1},      {true, 1, 0.5, 1},   {false, 999999998, -3, 999999999},
    };
    for (const Case &c : cases) {
        TextStepperViewForOrderSetting view;
        Recorder owner;
        owner.attach(view);
        view.setIsAllowableSpreadInput(c.spread);
        view.setValueNum(c.from);
        wheel(view.textField(), c.delta);
        EXPECT_EQ(view.valueNum(), c.to) << c.from << " by " << c.delta;
        EXPECT_EQ(view.value(), QString::number(c.to));
        // Holds for the rows where the number stays the same too, such as 3 with a delta of -0.4.
        EXPECT_EQ(owner.take().size(), 2); // value change and click, no action
    }
}

TEST(TextStepperViewForOrderSetting, AllowableSpreadNeverGoesBelowOne)
{
    TextStepperViewForOrderSetting view;
    Recorder owner;
    owner.attach(view);
    view.setIsAllowableSpreadInput(true);
    view.setValueNum(1);
    view.stepper()->clickDown();
    EXPECT_EQ(view.valueNum(), 1);
    EXPECT_EQ(view.textField()->text(), "1");
    // The click changes nothing at the lower limit, yet the owner is still told, with the value 1.
    EXPECT_EQ(owner.take(), QStringList({"action", "change USD/JPY 1", "click 1"}));

    // A 0 is tolerated during typing and raised to 1 only when the field is left.
    typeOver(view.textField(), "0");
    EXPECT_EQ(view.value(), "0");
    leave(view.textField());
    EXPECT_EQ(view.value(), "1");
    EXPECT_EQ(view.textField()->text(), "1");
}

TEST(TextStepperViewForOrderSetting, KeysStepWithinTheStepperLimitsAndEndInTableEditing)
{
    TextStepperViewForOrderSetting view;
    Recorder owner;
    owner.attach(view);
    // The keys obey the limit of the stepper: the first Up goes from 9 to 10, the second does
    // nothing and adds no entries.
    view.stepper()->setMaxValue(10);
    view.setValueNum(9);
    QTest::keyClick(view.textField(), Qt::Key_Up);
    QTest::keyClick(view.textField(), Qt::Key_Up);
    EXPECT_EQ(view.valueNum(), 10);
    EXPECT_EQ(owner.take(), QStringList({"change USD/JPY 10", "click 10"}));
    view.setValue(QString());
    // An empty field has no number to step from, so Down leaves it empty and reports nothing.
    QTest::keyClick(view.textField(), Qt::Key_Down);
    EXPECT_EQ(view.value(), "");
    EXPECT_TRUE(owner.take().isEmpty());

    view.setIsInOrderSetting(true);
    view.show();
    QTest::keyClick(view.textField(), Qt::Key_Tab);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(owner.take(), QStringList({"enter"}));
}

TEST(TextStepperView, AnAttachedFormatterStillRulesTheField)
{
    TextStepperView view;
    (new ValidatePositiveInterger)->attachTo(view.textField());
    view.setValueNum(12);
    // Focus has to come before the cursor is placed: a field entered by Tab selects its whole
    // text, and the 3 would then replace 12. With the cursor at the end, the letter is refused and
    // the 3 is appended, giving 123.
    focus(view.textField());
    view.textField()->setCursorPosition(2);
    QTest::keyClicks(view.textField(), "a3");
    EXPECT_EQ(view.textField()->text(), "123");
    EXPECT_EQ(view.valueNum(), 123);
}
