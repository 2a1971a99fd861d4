#pragma once
// A number typed or stepped in a field with its stepper, the number and its
// text kept as twins, by one of four rules of the settlement inputs:
// - Slip: whole numbers 0 to 999, the text "%ld";
// - Spread: whole numbers 1 to 999 (a typed "0" becomes "1" at once, a
//   stepped number of 0 or less becomes 1), the text "%ld";
// - Trail: a price distance between 0 and the maximum, stepped by one point
//   of the pair, the text in the price format (also when editing ends);
// - Activate: a price up to the maximum, stepped by one point, the text in
//   the price format (when editing ends, without a limit); stepped down to
//   at most one point with the field empty it becomes 0.
// The up and down arrow keys and the scroll wheel (up: a negative delta)
// step it as the stepper does, only within the stepper's bounds. Typing
// keeps the text and reads the number from it. GUI thread.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include "ui/widgets/TextFieldCatchScrollWheel.h"

#include "ui/widgets/ArrowStepper.h"

class SettlementNumberField : public QObject, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    enum class Rule { Slip, Spread, Trail, Activate };

    SettlementNumberField(Rule rule, TextFieldCatchScrollWheel *field, ArrowStepper *stepper, QObject *parent);

    // The pair's digits: the step, the price format and the maximum of the
    // price rules (10^(7 - d) - 10^-d).
    void setDecimals(int digits);
    double maximum() const;

    double number() const { return m_number; }
    const QString &text() const { return m_text; }
    // The number with its text by the rule (the field shows it).
    void setNumber(double number);
    // The text as typed (the number read from it).
    void setText(const QString &text);
    // Told after every change made by the user.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    void stepUp();
    void stepDown();

    TextFieldCatchScrollWheel *field() const { return m_field; }
    ArrowStepper *stepper() const { return m_stepper; }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

private:
    bool isPrice() const { return m_rule == Rule::Trail || m_rule == Rule::Activate; }
    void stepperAction();
    void typed();
    void editingEnded();
    QString formatted(double number) const;
    void show();
    void changed();

    Rule m_rule;
    QPointer<TextFieldCatchScrollWheel> m_field;
    QPointer<ArrowStepper> m_stepper;
    int m_digits = 0;
    double m_number = 0;
    QString m_text;
    std::function<void()> m_onChange;
};
