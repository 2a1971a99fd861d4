// The mouse wheel over a control that changes a value under it: without the
// keyboard focus a pop-up leaves its choice and the focus alone and the
// wheel scrolls what holds it (a table's cells, a scrolling page); with the
// focus the wheel changes the choice. A stepper's field steps under the
// wheel wherever it is, focused or not, and what holds it stays.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

#include "support/MouseWheel.h"
#include "ui/kit/WheelFocusRule.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

namespace {

enum class Holder { TableCell, ScrollingPage, PlainPage };
enum class Control { PopUp, EditablePopUp, StepperField };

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
    case Control::StepperField:
        return "a stepper's field";
    }
    return "";
}

// One of the controls: the widget, the one the wheel turns over (and that
// takes the focus), and its value as a number.
struct Made
{
    QWidget *widget = nullptr;
    QWidget *under = nullptr;
    std::function<int()> value;
};

Made make(Control control)
{
    if (control == Control::StepperField) {
        auto *stepper = new TextStepperViewForOrderSetting;
        stepper->setValue(QStringLiteral("5"));
        return {stepper, stepper->textField(), [stepper] { return stepper->value().toInt(); }};
    }
    auto *popUp = new QComboBox;
    popUp->addItems({QStringLiteral("Send"), QStringLiteral("Do not send"), QStringLiteral("Only fills"),
                     QStringLiteral("Only cancels")});
    popUp->setEditable(control == Control::EditablePopUp);
    popUp->setCurrentIndex(1);
    return {popUp, popUp, [popUp] { return popUp->currentIndex(); }};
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
    for (Control control : {Control::PopUp, Control::EditablePopUp, Control::StepperField}) {
        for (Holder holder : {Holder::TableCell, Holder::ScrollingPage, Holder::PlainPage}) {
            for (bool focused : {false, true}) {
                SCOPED_TRACE(testing::Message() << nameOf(control) << " " << nameOf(holder)
                                                << (focused ? ", focused" : ", without focus"));
                Window w(holder, control);
                w.window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
                if (focused)
                    w.looked.under->setFocus(Qt::TabFocusReason);
                else
                    w.window.setFocus(); // not on the first control of the tab order
                ASSERT_EQ(w.looked.under->hasFocus(), focused);
                ASSERT_TRUE(w.looked.under->isVisible());
                const int scrolled = w.bar ? w.bar->value() : 0;
                ASSERT_TRUE(!w.bar || (scrolled > w.bar->minimum() && scrolled < w.bar->maximum()));
                const int before = w.looked.value();

                // Two notches towards the user: the choice but one after, a
                // value two higher, or the page further down.
                testsupport::turnWheel(w.looked.under, -2);
                const bool changes = focused || control == Control::StepperField;
                EXPECT_EQ(w.looked.value(), changes ? before + 2 : before);
                EXPECT_EQ(w.looked.under->hasFocus(), focused) << "the wheel gives no focus";
                if (w.bar && changes) {
                    EXPECT_EQ(w.bar->value(), scrolled) << "the holder stays";
                } else if (w.bar) {
                    EXPECT_GT(w.bar->value(), scrolled) << "the holder scrolls down";
                }
            }
        }
    }
}

// Without the rule a pop-up takes the focus and the choice from the wheel,
// as Qt's own do: the rule gone, pop-ups made afterwards do so again.
TEST(WheelFocusRule, ThePopUpsMadeWhileTheRuleStandsFollowIt)
{
    auto rule = std::make_unique<WheelFocusRule>();
    Window with(Holder::PlainPage, Control::PopUp);
    rule.reset();
    Window without(Holder::PlainPage, Control::PopUp);
    for (Window *w : {&with, &without}) {
        w->window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w->window));
        w->window.setFocus();
    }
    EXPECT_EQ(with.looked.under->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(without.looked.under->focusPolicy(), Qt::WheelFocus);
    testsupport::turnWheel(without.looked.under, -1);
    EXPECT_EQ(without.looked.value(), 2);
    EXPECT_TRUE(without.looked.under->hasFocus());
}
