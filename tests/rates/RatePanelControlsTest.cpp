// The rate panel's small controls: the bevel panel, the lot field, the lot
// stepper and the vertically centred text cell.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "RatesTestSupport.h"
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelStepper.h"
#include "rates/RatePanelVerticalCenteredTextFieldCell.h"
#include "ui/kit/KeyLoopDelegate.h"
#include "ui/widgets/MyBevelView.h"

namespace {

// Drives each control on its own, with no rate panel around it, through Qt events or direct calls,
// then checks what it draws, holds or reports. The lot field test uses both helpers: a delegate
// that keeps the widgets reported to it, in order, and a function that delivers a wheel turn to a
// widget at once. Steps within a test build on each other; the stepper's value and its count of
// actions carry over from one press to the next.
struct FocusRecorder : KeyLoopDelegate
{
    void becomeFocus(QWidget *sender) override { focused.append(sender); }
    QList<QWidget *> focused;
};

void wheel(QWidget *w, int angle)
{
    // The angle is in Qt's eighths of a degree, so 120 is one notch of a common wheel; the pixel
    // delta stays empty.
    QWheelEvent event(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

} // namespace

TEST(RatePanelControls, TheBevelDrawsLightLeftAndTopEdgesDarkBottomAndRightAndAnOptionalFrame)
{
    MyBevelView bevel;
    bevel.resize(40, 30);
    const QColor fill(10, 20, 30), light(200, 200, 200), dark(5, 5, 5), outer(255, 0, 0);
    bevel.changeFillColor(fill, light, dark, std::nullopt);
    // At 40 x 30 the last column is 39 and the last row 29. Each edge is sampled near its middle,
    // away from the corners where light and dark lines meet.
    QImage image = bevel.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(20, 15)), fill);
    EXPECT_EQ(QColor(image.pixel(0, 15)), light);  // left
    EXPECT_EQ(QColor(image.pixel(20, 0)), light);  // top
    EXPECT_EQ(QColor(image.pixel(39, 15)), dark);  // right
    EXPECT_EQ(QColor(image.pixel(20, 29)), dark);  // bottom
    // With no outer colour none is kept; the bevel lines cover the outer ring.
    EXPECT_FALSE(bevel.color3().has_value());
    bevel.changeFillColor(fill, light, dark, outer);
    EXPECT_EQ(bevel.color3(), outer);
}

TEST(RatePanelControls, TheLotFieldHidesOnAZeroFrameStepsOnTheWheelAndReportsItsFocus)
{
    QWidget window;
    window.resize(200, 100);
    auto *field = new RatePanelColorTextField(&window);
    window.show();
    field->setFrame(QRect());
    EXPECT_TRUE(field->isHidden());
    field->setFrame(QRect(5, 5, 80, 20));
    EXPECT_FALSE(field->isHidden());

    // No action: the wheel does nothing (and goes no further).
    wheel(field, 120);
    QList<double> steps;
    field->setScrollAction([&steps](double delta) { steps.append(delta); });
    // Three notches towards the user arrive as one call: -360 / 120 = -3.0. The list would also
    // show a turn split into several calls.
    wheel(field, -360);
    EXPECT_EQ(steps, QList<double>{-3.0});

    FocusRecorder keys;
    field->setKeyDelegate(&keys);
    field->setText("12345");
    window.activateWindow();
    // Qt gives a widget the keyboard focus only in the active window, so the checks below mean
    // nothing until this holds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    EXPECT_EQ(keys.focused, QList<QWidget *>{field});
    // The selection is waited for, while the delegate's report above must be there as soon as
    // setFocus returns.
    EXPECT_TRUE(ratestest::waitFor([field] { return field->selectedText() == "12345"; }));
}

TEST(RatePanelControls, TheStepperPressesTheHalfUnderThePointerAndStepsWithinItsLimits)
{
    ratestest::loadTheme(0);
    RatePanelStepper stepper;
    stepper.resize(18, 20);
    int actions = 0;
    stepper.setAction([&actions] { ++actions; });
    stepper.setDoubleValue(5);
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(9, 3));
    EXPECT_EQ(stepper.mousePressed(), RatePanelStepper::Up);
    // The value moves on the press, 5 to 6, before any release.
    EXPECT_EQ(stepper.doubleValue(), 6);
    QTest::mouseRelease(&stepper, Qt::LeftButton, {}, QPoint(9, 3));
    EXPECT_EQ(stepper.mousePressed(), RatePanelStepper::None);
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(9, 17));
    EXPECT_EQ(stepper.mousePressed(), RatePanelStepper::Down);
    EXPECT_EQ(stepper.doubleValue(), 5);
    QTest::mouseRelease(&stepper, Qt::LeftButton, {}, QPoint(9, 17));
    // Two presses, two actions: neither the releases nor setDoubleValue adds one.
    EXPECT_EQ(actions, 2);

    // At the limit nothing moves and nobody is told.
    stepper.setDoubleValue(0);
    QTest::mouseClick(&stepper, Qt::LeftButton, {}, QPoint(9, 17));
    EXPECT_EQ(stepper.doubleValue(), 0);
    EXPECT_EQ(actions, 2);
    // Disabled: no press.
    stepper.setStepperEnabled(false);
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(9, 3));
    EXPECT_EQ(stepper.mousePressed(), RatePanelStepper::None);
    EXPECT_FALSE(stepper.grab().isNull());
}

TEST(RatePanelControls, TheCentredCellKeepsTheTextsHeightWithTheSpareSplit)
{
    RatePanelVerticalCenteredTextFieldCell cell;
    // The spare height is 30 - 14 = 16, so 8 goes above the text and 8 below.
    EXPECT_EQ(cell.drawingRectForBounds(QRectF(0, 0, 100, 30), 14), QRectF(0, 8, 100, 14));
    EXPECT_EQ(cell.editingRect(QRectF(0, 0, 100, 30), 14), QRectF(0, 8, 100, 14));
    EXPECT_FALSE(cell.isEditingOrSelecting());
    // A rectangle no taller than the text stays.
    EXPECT_EQ(cell.drawingRectForBounds(QRectF(0, 0, 100, 10), 14), QRectF(0, 0, 100, 10));
}
