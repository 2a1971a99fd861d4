/*
 * Connects controls to the StepperValue that is set when a bind method is called. Each bind shows
 * the property at once and again whenever the changed signal names its field; a stepper's click
 * also writes back. The holder must be set first, because a bind without one returns without
 * connecting, and setting another holder later does not move existing bindings.
 */
#include "ui/widgets/StepperController.h"

#include <QLabel>
#include <QLineEdit>
#include "ui/widgets/ArrowStepper.h"

StepperController::StepperController(QObject *parent)
    : QObject(parent)
{
}

void StepperController::bindText(QLineEdit *field, StepperValue::Field textField)
{
    if (!m_stpModelObj || !field)
        return;
    StepperValue *holder = m_stpModelObj;
    const auto show = [holder, field, textField] {
        const QString text = textOrEmpty(holder->textOf(textField));
        if (field->text() != text)
            field->setText(text);
    };
    // The field is the connection's context, so destroying it ends the connection and show never
    // runs on a dead pointer.
    connect(holder, &StepperValue::changed, field, [show, textField](StepperValue::Field changed) {
        if (changed == textField)
            show();
    });
    show();
}

void StepperController::bindText(QLabel *label, StepperValue::Field textField)
{
    if (!m_stpModelObj || !label)
        return;
    StepperValue *holder = m_stpModelObj;
    const auto show = [holder, label, textField] { label->setText(textOrEmpty(holder->textOf(textField))); };
    connect(holder, &StepperValue::changed, label, [show, textField](StepperValue::Field changed) {
        if (changed == textField)
            show();
    });
    show();
}

void StepperController::bindNumber(ArrowStepper *stepper, StepperValue::Field numberField)
{
    if (!m_stpModelObj || !stepper)
        return;
    StepperValue *holder = m_stpModelObj;
    // A field that is not a number property has no value here and shows as 0.
    const auto show = [holder, stepper, numberField] { stepper->setValue(holder->numberOf(numberField).value_or(0)); };
    connect(holder, &StepperValue::changed, stepper, [show, numberField](StepperValue::Field changed) {
        if (changed == numberField)
            show();
    });
    // With the holder as context, the write ends when either the stepper or the holder is
    // destroyed.
    connect(stepper, &ArrowStepper::clicked, holder,
            [holder, stepper, numberField] { holder->setNumberOf(numberField, stepper->value()); });
    show();
}
