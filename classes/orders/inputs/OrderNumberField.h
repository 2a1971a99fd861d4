#pragma once
// One numeric input of the order pages' settlement and streaming rows: a
// text field and its stepper over a number and its text in a StepperValue,
// with the field's range, its steps and its text form, and what every
// control of the row does to them:
//   the +/- buttons        add their step, keep the range, rewrite the text
//   the clear button       0 (the text "0", or none for a field that may stay empty)
//   the stepper            keeps the range of the number it moved, rewrites the text
//   typing                 the text as typed, its number without a range
//   leaving the field      the text read as a number (none: 0), in range, rewritten
//   the arrow keys, wheel  one key step up or down (a wheel turned away lowers)
// Whole numbers are written "%d", decimal ones in the field's format. After
// every change the owner is told (changed). GUI thread.
#include <QObject>
#include <QPointer>
#include <functional>

#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/StepperValue.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class OrderNumberField : public QObject, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    struct Rule
    {
        StepperValue::Field number;
        StepperValue::Field text;
        double minimum = 0;
        double maximum = 0;
        // What a +/- button adds; one arrow key or wheel notch.
        double buttonStep = 100;
        double keyStep = 1;
        // A decimal number written in format (else a whole one, "%d").
        bool decimal = false;
        QString format = QStringLiteral("%.0f");
        // The clear button leaves the field empty (the number 0), and an
        // empty field stays empty when it is left.
        bool mayStayEmpty = false;
        // A "0" typed becomes the field's minimum at once.
        bool zeroTypedBecomesMinimum = false;
    };

    OrderNumberField(TextFieldCatchScrollWheel *field, ArrowStepper *stepper, StepperValue *values, const Rule &rule,
                     QObject *parent);

    const Rule &rule() const { return m_rule; }
    // The range, the button step and the format (a new pair's digits).
    void setRange(double minimum, double maximum);
    void setButtonStep(double step) { m_rule.buttonStep = step; }
    void setFormat(const QString &format) { m_rule.format = format; }

    double value() const;
    OptionalText text() const;
    // The number in range and its text.
    void setValue(double value);
    // The number and the text as given (a default of the settings).
    void setValueAndText(double value, const OptionalText &text);

    // ---- The row's controls ----
    void plus();
    void minus();
    void clear();
    void stepperClicked();
    void typed();
    void editingEnded();
    bool command(TextFieldCatchScrollWheel::Command command);
    void wheel(double deltaY);
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

    TextFieldCatchScrollWheel *field() const { return m_field; }
    ArrowStepper *stepper() const { return m_stepper; }

signals:
    void changed();

private:
    double inRange(double value) const;
    QString textOf(double value) const;

    QPointer<TextFieldCatchScrollWheel> m_field;
    QPointer<ArrowStepper> m_stepper;
    QPointer<StepperValue> m_values;
    Rule m_rule;
};
