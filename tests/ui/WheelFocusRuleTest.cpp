// The mouse wheel over a control that changes a value under it: without the
// keyboard focus a pop-up, a date, time or number field leaves its value and
// the focus alone and the wheel scrolls what holds it (a table's cells, a
// scrolling page); with the focus the wheel changes the value. A stepper's
// field steps under the wheel wherever it is, focused or not, and what holds
// it stays. A date field of our own, read-only, never changes under the
// wheel: the holder scrolls.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "support/MouseWheel.h"
#include "ui/calendar/CalendarPopButton.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/WheelFocusRule.h"
#include "ui/widgets/TextStepperTrail.h"
#include "ui/widgets/TextStepperView.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

namespace {

enum class Holder { TableCell, ScrollingPage, PlainPage };
enum class Control {
    PopUp,
    EditablePopUp,
    DateField,
    DateAndTimeField,
    TimeField,
    NumberField,
    DecimalField,
    OurDateField,
    LotStepperField,
    TrailStepperField,
    StepperField
};
constexpr Control kControls[] = {
    Control::PopUp,           Control::EditablePopUp,     Control::DateField,    Control::DateAndTimeField,
    Control::TimeField,       Control::NumberField,       Control::DecimalField, Control::OurDateField,
    Control::LotStepperField, Control::TrailStepperField, Control::StepperField};

const char *nameOf(Holder holder)
{
    switch (holder) {
    case Holder::TableCell:
        return "in a table's cell";
    case Holder::ScrollingPage:
        return "on a scrolling page";
    case Holder::PlainPage:
        return "on a page that does not scroll";
    }
    return "";
}

const char *nameOf(Control control)
{
    switch (control) {
    case Control::PopUp:
        return "a pop-up";
    case Control::EditablePopUp:
        return "an editable pop-up";
    case Control::DateField:
        return "a date field as the news screen's";
    case Control::DateAndTimeField:
        return "a date and time field";
    case Control::TimeField:
        return "a time field as the search dialog's";
    case Control::NumberField:
        return "a number field";
    case Control::DecimalField:
        return "a decimal number field";
    case Control::OurDateField:
        return "our own date field";
    case Control::LotStepperField:
        return "a settlement lot stepper's field";
    case Control::TrailStepperField:
        return "a trail stepper's field";
    case Control::StepperField:
        return "a stepper's field";
    }
    return "";
}

// One of the controls: the widget, the one the wheel turns over, the one
// that takes the focus, its value as a number and what a notch towards the
// user does to it where the wheel changes it (0: the wheel never does).
struct Made
{
    QWidget *widget = nullptr;
    QWidget *under = nullptr;
    QWidget *focusTaker = nullptr;
    std::function<int()> value;
    int perNotchTowardsUser = 1;
};

int dayNumber(const QDate &date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

Made make(Control control)
{
    switch (control) {
    case Control::PopUp:
    case Control::EditablePopUp: {
        auto *popUp = new QComboBox;
        popUp->addItems({QStringLiteral("Send"), QStringLiteral("Do not send"), QStringLiteral("Only fills"),
                         QStringLiteral("Only cancels")});
        popUp->setEditable(control == Control::EditablePopUp);
        popUp->setCurrentIndex(1);
        return {popUp, popUp, popUp, [popUp] { return popUp->currentIndex(); }, 1};
    }
    case Control::DateField: {
        // The wheel steps the section under the caret, the year at first.
        auto *field = new QDateEdit;
        field->setCalendarPopup(true);
        field->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        field->setDateRange(QDate(1998, 1, 1), QDate(2027, 1, 1));
        field->setDate(QDate(2027, 1, 1));
        return {field, field, field, [field] { return dayNumber(field->date()); }, -10000};
    }
    case Control::DateAndTimeField: {
        auto *field = new QDateTimeEdit;
        field->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
        field->setDateTime(QDateTime(QDate(2027, 1, 1), QTime(9, 30)));
        return {field, field, field, [field] { return dayNumber(field->date()); }, -10000};
    }
    case Control::TimeField: {
        auto *field = new QTimeEdit;
        field->setDisplayFormat(QStringLiteral("HH:mm"));
        field->setTime(QTime(9, 30));
        return {field, field, field, [field] { return field->time().hour() * 100 + field->time().minute(); }, -100};
    }
    case Control::NumberField: {
        auto *field = new QSpinBox;
        field->setRange(0, 100);
        field->setValue(50);
        return {field, field, field, [field] { return field->value(); }, -1};
    }
    case Control::DecimalField: {
        auto *field = new QDoubleSpinBox;
        field->setRange(0, 10);
        field->setSingleStep(0.5);
        field->setValue(5);
        return {field, field, field, [field] { return int(std::lround(field->value() * 10)); }, -5};
    }
    case Control::OurDateField: {
        auto *picker = new PopupDatePicker;
        picker->setMinimumSize(110, 22);
        picker->setDateValue(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        return {picker, picker->textField(), picker->pullDownBtn(),
                [picker] { return dayNumber(picker->dateValue()->date()); }, 0};
    }
    case Control::LotStepperField: {
        auto *stepper = new TextStepperView;
        stepper->setValueNum(5);
        return {stepper, stepper->textField(), stepper->textField(), [stepper] { return stepper->valueNum(); }, 1};
    }
    case Control::TrailStepperField: {
        auto *stepper = new TextStepperTrail;
        stepper->setStrFormat(QStringLiteral("%4.1f"));
        stepper->setIncrementValue(0.5);
        stepper->setValueNum(5);
        return {stepper, stepper->textField(), stepper->textField(),
                [stepper] { return int(std::lround(stepper->valueNum() * 10)); }, 5};
    }
    case Control::StepperField:
        break;
    }
    auto *stepper = new TextStepperViewForOrderSetting;
    stepper->setValue(QStringLiteral("5"));
    return {stepper, stepper->textField(), stepper->textField(), [stepper] { return stepper->value().toInt(); }, 1};
}

// Whether the wheel changes the control's value without the focus.
bool stepsWithoutFocus(Control control)
{
    return control == Control::LotStepperField || control == Control::TrailStepperField
        || control == Control::StepperField;
}

// A window of 300 x 200 with thirty controls in the holder, the one looked
// at (the twelfth) in view; the scroll bar that moves when the holder
// scrolls (none for the plain page).
struct Window
{
    QWidget window;
    Made looked;
    QScrollBar *bar = nullptr;

    Window(Holder holder, Control control)
    {
        auto *layout = new QVBoxLayout(&window);
        QList<Made> controls;
        if (holder == Holder::TableCell) {
            auto *table = new QTableWidget(30, 2);
            table->verticalHeader()->setDefaultSectionSize(28);
            for (int row = 0; row < 30; ++row) {
                table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Deposit")));
                controls.append(make(control));
                table->setIndexWidget(table->model()->index(row, 1), controls.last().widget);
            }
            layout->addWidget(table);
            bar = table->verticalScrollBar();
            window.resize(300, 200);
            window.show();
            table->scrollToItem(table->item(12, 0), QAbstractItemView::PositionAtCenter);
        } else {
            auto *page = new QWidget;
            auto *column = new QVBoxLayout(page);
            for (int i = 0; i < 30; ++i) {
                controls.append(make(control));
                column->addWidget(controls.last().widget);
            }
            if (holder == Holder::ScrollingPage) {
                auto *area = new QScrollArea;
                area->setWidget(page);
                area->setWidgetResizable(true);
                layout->addWidget(area);
                bar = area->verticalScrollBar();
                window.resize(300, 200);
                window.show();
                area->ensureWidgetVisible(controls.at(12).widget);
            } else {
                layout->addWidget(page);
                window.show();
            }
        }
        looked = controls.at(12);
    }
};

} // namespace

TEST(WheelFocusRule, WithoutTheFocusTheWheelScrollsTheHolderAndWithItChangesTheValue)
{
    const WheelFocusRule rule;
    for (Control control : kControls) {
        for (Holder holder : {Holder::TableCell, Holder::ScrollingPage, Holder::PlainPage}) {
            for (bool focused : {false, true}) {
                SCOPED_TRACE(testing::Message() << nameOf(control) << " " << nameOf(holder)
                                                << (focused ? ", focused" : ", without focus"));
                Window w(holder, control);
                w.window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
                if (focused)
                    w.looked.focusTaker->setFocus(Qt::TabFocusReason);
                else
                    w.window.setFocus(); // not on the first control of the tab order
                ASSERT_EQ(w.looked.focusTaker->hasFocus(), focused);
                ASSERT_TRUE(w.looked.under->isVisible());
                const int scrolled = w.bar ? w.bar->value() : 0;
                ASSERT_TRUE(!w.bar || (scrolled > w.bar->minimum() && scrolled < w.bar->maximum()));
                const int before = w.looked.value();

                // Two notches towards the user: the choice but one after, a
                // value two steps on, or the page further down.
                testsupport::turnWheel(w.looked.under, -2);
                const int change = focused || stepsWithoutFocus(control) ? 2 * w.looked.perNotchTowardsUser : 0;
                EXPECT_EQ(w.looked.value(), before + change);
                EXPECT_EQ(w.looked.focusTaker->hasFocus(), focused) << "the wheel gives no focus";
                if (w.bar && change != 0) {
                    EXPECT_EQ(w.bar->value(), scrolled) << "the holder stays";
                } else if (w.bar) {
                    EXPECT_GT(w.bar->value(), scrolled) << "the holder scrolls down";
                }
            }
        }
    }
}

// Without the rule a pop-up or a date field takes the focus and the value
// from the wheel, as Qt's own do: the rule gone, those made afterwards do so
// again.
TEST(WheelFocusRule, TheControlsMadeWhileTheRuleStandsFollowIt)
{
    for (Control control : {Control::PopUp, Control::DateField}) {
        SCOPED_TRACE(nameOf(control));
        auto rule = std::make_unique<WheelFocusRule>();
        Window with(Holder::PlainPage, control);
        rule.reset();
        Window without(Holder::PlainPage, control);
        for (Window *w : {&with, &without}) {
            w->window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w->window));
            w->window.setFocus();
        }
        EXPECT_EQ(with.looked.focusTaker->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(without.looked.focusTaker->focusPolicy(), Qt::WheelFocus);
        const int before = without.looked.value();
        testsupport::turnWheel(without.looked.under, -1);
        EXPECT_EQ(without.looked.value(), before + without.looked.perNotchTowardsUser);
        EXPECT_TRUE(without.looked.focusTaker->hasFocus());
    }
}
