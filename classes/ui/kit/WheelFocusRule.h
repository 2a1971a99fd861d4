#pragma once
// The mouse wheel over a control that changes a value under it changes the
// value only while the control has the keyboard focus; without it the wheel
// goes on to what holds the control, as over any other part of it: a table
// or a scrolling page scrolls, a page that does not scroll lets it go.
//
// - A pop-up (QComboBox and its subclasses), wherever it is. It takes the
//   focus from a click or the Tab key, never from the wheel.
// - A number field that steps its value under the wheel (a stepper's field,
//   a rate panel's lot; they say so with stepsUnderTheWheel) where it sits
//   in a table or a scrolling page. Elsewhere nothing would scroll, and it
//   steps under the pointer as before.
//
// Pop-ups sit in the cells of tables and on the pages of the settings
// windows, lot fields in the rows of lists: a wheel meant to scroll would
// otherwise change the setting or the lot under the pointer. The rule holds
// while the object lives; the application delegate keeps one for the whole
// run. GUI thread.
#include <QObject>

class QWidget;

class WheelFocusRule final : public QObject
{
    Q_OBJECT
public:
    // Installs the rule on the application object; a pop-up made from now
    // on no longer takes the focus from the wheel.
    explicit WheelFocusRule(QObject *parent = nullptr);
    ~WheelFocusRule() override;

    // Marks a field that steps its value under the wheel.
    static void stepsUnderTheWheel(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
