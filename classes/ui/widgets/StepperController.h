#pragma once
// Ties controls to a StepperValue, as the window layouts bind them: a field
// or label shows a text property (from now on, and at once), a stepper holds
// a number property and, when clicked, writes its new value into the holder
// before any action connected later runs. Typed text is not written back:
// the owning view reads the field and sets both twins itself.
#include <QObject>
#include <QPointer>
#include "ui/widgets/StepperValue.h"

class ArrowStepper;
class QLabel;
class QLineEdit;

class StepperController : public QObject
{
    Q_OBJECT
public:
    explicit StepperController(QObject *parent = nullptr);

    // The holder (not owned).
    StepperValue *stpModelObj() const { return m_stpModelObj; }
    void setStpModelObj(StepperValue *holder) { m_stpModelObj = holder; }

    // A text changed to what the field shows already leaves the field alone
    // (the insertion point stays). No text shows as empty.
    void bindText(QLineEdit *field, StepperValue::Field textField);
    void bindText(QLabel *label, StepperValue::Field textField);
    void bindNumber(ArrowStepper *stepper, StepperValue::Field numberField);

private:
    QPointer<StepperValue> m_stpModelObj;
};
