#pragma once
// The mouse wheel over a pop-up (QComboBox and its subclasses) changes its
// choice only while the pop-up has the keyboard focus; without it the wheel
// goes on to what holds the pop-up, as over any other part of it: a table or
// a scrolling page scrolls, a page that does not scroll lets it go. A pop-up
// takes the focus from a click or the Tab key, never from the wheel.
//
// Pop-ups sit in the cells of tables and on the pages of the settings
// windows: a wheel meant to scroll would otherwise change the setting under
// the pointer. Number fields that step under the wheel (a stepper's field, a
// rate panel's lot) keep stepping under the pointer, focused or not: the
// wheel is their stepper. The rule holds while the object lives; the
// application delegate keeps one for the whole run. GUI thread.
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
