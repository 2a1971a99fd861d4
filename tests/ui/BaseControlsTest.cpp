// Base controls: the select-all text field and the order button that can
// swallow a repeated click.
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomFocusTextField.h"

namespace {

// sendEvent delivers at once rather than through the queue, so a test can check the result on its
// next line.
void sendMouse(QWidget *w, QEvent::Type type, QPoint at)
{
    // The buttons argument is the state after the event: a release reports no button held, a press
    // or double click the left one.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// press, release, double-click press, release: what a double click delivers.
void doubleClick(QWidget *w, QPoint at)
{
    sendMouse(w, QEvent::MouseButtonPress, at);
    sendMouse(w, QEvent::MouseButtonRelease, at);
    sendMouse(w, QEvent::MouseButtonDblClick, at);
    sendMouse(w, QEvent::MouseButtonRelease, at);
}

} // namespace

// The same kind of click is sent twice, and only the focus before it differs: the first click
// finds the focus in the other field, the second finds it already here.
TEST(CustomFocusTextField, ClickIntoTheFieldSelectsAllThenASecondClickPlacesTheCursor)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    auto *field = new CustomFocusTextField(&window);
    layout->addWidget(other);
    layout->addWidget(field);
    field->setText("123");
    window.show();
    // The focus has to start elsewhere, or the first click would not be one that enters the field.
    other->setFocus();
    QApplication::setActiveWindow(&window);

    const QPoint inside(field->width() - 4, field->height() / 2);
    sendMouse(field, QEvent::MouseButtonPress, inside);
    sendMouse(field, QEvent::MouseButtonRelease, inside);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), "123");

    sendMouse(field, QEvent::MouseButtonPress, QPoint(2, field->height() / 2));
    sendMouse(field, QEvent::MouseButtonRelease, QPoint(2, field->height() / 2));
    EXPECT_TRUE(field->selectedText().isEmpty());
}

TEST(CustomClickButton, RepeatedClicksAndTheSwallowedOne)
{
    CustomClickButton button("Buy");
    button.resize(100, 30);
    button.show();
    const QPoint inside(50, 15);

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // Qt's buttons take the double-click event as another press, so the two releases inside give
    // two clicks.
    doubleClick(&button, inside);
    EXPECT_EQ(clicked.count(), 2) << "a double click sends twice";

    clicked.clear();
    sendMouse(&button, QEvent::MouseButtonPress, inside);
    sendMouse(&button, QEvent::MouseButtonRelease, inside);
    // Called between the first click and the repeated one, as a finished deal would. The first
    // click has already been counted, so the total stays at 1 when the second is swallowed.
    button.resetStatus();
    sendMouse(&button, QEvent::MouseButtonDblClick, inside);
    sendMouse(&button, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(clicked.count(), 1) << "the repeated click after a deal is swallowed";
    // The block is used up by the click it swallowed and must not hold back later ones.
    EXPECT_FALSE(button.preventContinueToClick());

    clicked.clear();
    sendMouse(&button, QEvent::MouseButtonPress, inside);
    // x = 300 lies outside the button's width of 100, so the release cancels the press: no click
    // is sent and the button comes up again.
    sendMouse(&button, QEvent::MouseButtonRelease, QPoint(300, 15));
    EXPECT_EQ(clicked.count(), 0) << "released outside";
    EXPECT_FALSE(button.isDown());

    clicked.clear();
    button.setEnabled(false);
    sendMouse(&button, QEvent::MouseButtonPress, inside);
    sendMouse(&button, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(clicked.count(), 0) << "disabled";
}
