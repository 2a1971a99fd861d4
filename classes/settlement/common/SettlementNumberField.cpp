/*
 * Keeps a number and its text in step with a field and a stepper. Typing reads the number from the
 * text; arrow keys, wheel and stepper clicks set the number and go through stepperAction, which
 * applies the rule and rebuilds the text. Those routes call the change callback, while setNumber,
 * setText and the reformatting at the end of editing do not. The price rules depend on the digits,
 * so setDecimals must run for a pair before its prices are limited or formatted.
 */
#include "settlement/common/SettlementNumberField.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "platform/Format.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/ArrowStepper.h"

SettlementNumberField::SettlementNumberField(Rule rule, TextFieldCatchScrollWheel *field, ArrowStepper *stepper,
                                             QObject *parent)
    : QObject(parent),
      m_rule(rule),
      m_field(field),
      m_stepper(stepper)
{
    m_field->setTextFieldDelegate(this);
    m_field->setAlignment(Qt::AlignRight);
    m_field->setStepHandler([this](int direction) { direction > 0 ? stepUp() : stepDown(); });
    connect(m_field, &QLineEdit::textEdited, this, &SettlementNumberField::typed);
    connect(m_field, &TextFieldCatchScrollWheel::editingEnded, this, &SettlementNumberField::editingEnded);
    connect(m_stepper, &ArrowStepper::clicked, this, [this] {
        // The stepper's value is taken as it stands; no further step is added.
        m_number = m_stepper->value();
        stepperAction();
    });
    switch (m_rule) {
    case Rule::Slip:
        m_stepper->setMinValue(0);
        m_stepper->setMaxValue(999);
        m_stepper->setIncrement(1);
        break;
    case Rule::Spread:
        m_stepper->setMinValue(1);
        m_stepper->setMaxValue(999);
        m_stepper->setIncrement(1);
        break;
    case Rule::Trail:
    case Rule::Activate:
        setDecimals(0);
        break;
    }
}

void SettlementNumberField::setDecimals(int digits)
{
    m_digits = digits;
    if (!isPrice())
        return;
    m_stepper->setMinValue(0);
    m_stepper->setMaxValue(maximum());
    m_stepper->setIncrement(OrderRateRules::pipStep(digits));
}

double SettlementNumberField::maximum() const
{
    // Seven digits in all: 3 decimals give 10000 - 0.001 = 9999.999, 5 decimals give 99.99999.
    return std::pow(10.0, 7 - m_digits) - std::pow(10.0, -m_digits);
}

QString SettlementNumberField::formatted(double number) const
{
    if (isPrice())
        return OrderRateRules::formatRate(OrderRateRules::rateFormat(m_digits), number);
    return platform::format(QStringLiteral("%ld"), qint64(number));
}

void SettlementNumberField::show()
{
    // QLineEdit::setText moves the cursor and clears the undo history, so an equal text is not
    // written again.
    if (m_field && m_field->text() != m_text)
        m_field->setText(m_text);
    if (m_stepper)
        m_stepper->setValue(m_number);
}

void SettlementNumberField::changed()
{
    if (m_onChange)
        m_onChange();
}

void SettlementNumberField::setNumber(double number)
{
    // Only Trail is limited here; an Activate number above the maximum stays as given.
    m_number = m_rule == Rule::Trail ? std::clamp(number, 0.0, maximum()) : number;
    m_text = formatted(m_number);
    show();
}

void SettlementNumberField::setText(const QString &text)
{
    m_text = text;
    m_number = isPrice() ? leadingDouble(text) : double(leadingInt64(text));
    show();
}

void SettlementNumberField::stepperAction()
{
    switch (m_rule) {
    case Rule::Slip:
        break;
    case Rule::Spread:
        if (m_number <= 0)
            m_number = 1;
        break;
    case Rule::Trail:
        m_number = std::clamp(m_number, 0.0, maximum());
        break;
    case Rule::Activate:
        // With the field empty, the first step up from 0 lands on 0 itself. The field then holds
        // text, so the next step gives one point.
        if (m_number <= m_stepper->increment() && m_field->text().isEmpty())
            m_number = 0;
        break;
    }
    m_text = formatted(m_number);
    show();
    changed();
}

void SettlementNumberField::stepUp()
{
    const double step = m_stepper->increment();
    // Rounding stops steps from drifting: with one decimal, 0.2 + 0.1 is brought back to 0.3.
    const double next = isPrice() ? roundToDigits(m_number + step, m_digits) : std::trunc(m_number + step);
    // Slip at 999 stays there without a callback. Trail passes on because stepperAction clamps it,
    // so at its limit it still reports a change.
    if (next > m_stepper->maxValue() && m_rule != Rule::Trail)
        return;
    m_number = next;
    stepperAction();
}

void SettlementNumberField::stepDown()
{
    const double step = m_stepper->increment();
    const double next = isPrice() ? roundToDigits(m_number - step, m_digits) : std::trunc(m_number - step);
    if (next < m_stepper->minValue() && m_rule != Rule::Trail)
        return;
    m_number = next;
    stepperAction();
}

bool SettlementNumberField::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_field)
        return false;
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    if (delta < 0)
        stepUp();
    else if (delta > 0)
        stepDown();
    // A zero delta steps nothing but still counts as handled.
    return true;
}

void SettlementNumberField::typed()
{
    QString typedText = m_field->text();
    if (m_rule == Rule::Spread && typedText == QLatin1String("0")) {
        typedText = QStringLiteral("1");
        // setText does not emit textEdited, so this does not call typed again.
        m_field->setText(typedText);
    }
    m_text = typedText;
    m_number = isPrice() ? leadingDouble(typedText) : double(leadingInt64(typedText));
    if (m_stepper)
        m_stepper->setValue(m_number);
    changed();
}

void SettlementNumberField::editingEnded()
{
    // An empty field stays empty and is not filled with a formatted zero.
    if (!isPrice() || m_field->text().isEmpty())
        return;
    setNumber(leadingDouble(m_field->text()));
}
