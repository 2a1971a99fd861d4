#pragma once
// The mouse wheel over a control that picks a value (a pop-up, QComboBox and
// its subclasses; a date, time or number field, QAbstractSpinBox and its
// subclasses) changes its value only while the control has the keyboard
// focus; without it the wheel goes on to what holds the control, as over any
// other part of it: a table or a scrolling page scrolls, a page that does
// not scroll lets it go. Such a control takes the focus from a click or the
// Tab key, never from the wheel.
//
// Pop-ups sit in the cells of tables and on the pages of the settings
// windows, date fields in the search strips of lists: a wheel meant to
// scroll would otherwise change the setting or the day under the pointer.
// Number fields that step under the wheel (a stepper's field, a rate panel's
// lot, the order window's size: text fields whose wheel is their stepper)
// keep stepping under the pointer, focused or not. The rule holds while the
// object lives; the application delegate keeps one for the whole run. GUI
// thread.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
