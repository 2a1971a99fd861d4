/*
 * Keeps a number and its text together for one input, whichever control changes them. The pair
 * lives in the shared StepperValue, while this object holds only the rule, so value() is read
 * afresh before each step. Buttons, keys, wheel and stepper go through setValue, which applies the
 * range and rewrites the text; typing and clearing can write through setValueAndText directly,
 * without the range. Both ways end in the changed signal.
 */
#include "orders/inputs/OrderNumberField.h"

#include <QWheelEvent>
#include <algorithm>

#include "core/TextHelpers.h"
#include "core/OrderRateRules.h"
#include "platform/Format.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/widgets/ArrowStepper.h"

OrderNumberField::OrderNumberField(TextFieldCatchScrollWheel *field, ArrowStepper *stepper, StepperValue *values,
                                   const Rule &rule, QObject *parent)
    : QObject(parent),
      m_field(field),
      m_stepper(stepper),
      m_values(values),
      m_rule(rule)
{
    // Field and stepper may each be null; the part that is present is still wired.
    if (m_stepper) {
        m_stepper->setMinValue(rule.minimum);
        m_stepper->setMaxValue(rule.maximum);
        connect(m_stepper, &ArrowStepper::clicked, this, &OrderNumberField::stepperClicked);
    }
    if (m_field) {
        m_field->setTextFieldDelegate(this);
        connect(m_field, &QLineEdit::textEdited, this, &OrderNumberField::typed);
        connect(m_field, &TextFieldCatchScrollWheel::editingEnded, this, &OrderNumberField::editingEnded);
        m_field->setCommandHandler([this](TextFieldCatchScrollWheel::Command c) { return command(c); });
    }
}

// Doesn't move the number already held; the new range applies from the next setValue.
void OrderNumberField::setRange(double minimum, double maximum)
{
    m_rule.minimum = minimum;
    m_rule.maximum = maximum;
    if (m_stepper) {
        m_stepper->setMinValue(minimum);
        m_stepper->setMaxValue(maximum);
    }
}

// A missing number counts as 0, so plus on an empty field with a step of 100 starts from 0 and
// gives 100, if the range allows it.
double OrderNumberField::value() const
{
    return m_values ? m_values->numberOf(m_rule.number).value_or(0) : 0;
}

OptionalText OrderNumberField::text() const
{
    return m_values ? m_values->textOf(m_rule.text) : std::nullopt;
}

double OrderNumberField::inRange(double value) const
{
    // std::clamp is undefined when the upper bound is below the lower one, hence the inner max:
    // minimum 10 with maximum 0 gives 10.
    return std::clamp(value, m_rule.minimum, std::max(m_rule.minimum, m_rule.maximum));
}

QString OrderNumberField::textOf(double value) const
{
    if (m_rule.decimal)
        return OrderRateRules::formatRate(m_rule.format, value);
    // The cast cuts the fraction off rather than rounding: 12.9 is written as 12.
    return platform::format(QStringLiteral("%d"), qint64(value));
}

void OrderNumberField::setValue(double value)
{
    // The text is made from the limited number, so the two agree: 950 + 100 with a maximum of 1000
    // stores 1000 and its text.
    const double kept = inRange(value);
    setValueAndText(kept, textOf(kept));
}

void OrderNumberField::setValueAndText(double value, const OptionalText &text)
{
    if (!m_values)
        return;
    m_values->setNumberOf(m_rule.number, value);
    // The text's own setter: textOf names the property by its field.
    switch (m_rule.text) {
#define CVN_SET_TEXT(T, num, setNum, txt, setTxt) \
    case StepperValue::Field::txt:                \
        m_values->setTxt(text);                   \
        break;
        // Expands to one case per number and text pair. A field outside that list falls to
        // default: its text isn't written, but changed is still emitted.
        CVN_STEPPER_VALUE_TWINS(CVN_SET_TEXT)
#undef CVN_SET_TEXT
    default:
        break;
    }
    // Emitted after both writes, so a listener never sees a new number beside the old text.
    emit changed();
}

void OrderNumberField::plus()
{
    setValue(value() + m_rule.buttonStep);
}

void OrderNumberField::minus()
{
    setValue(value() - m_rule.buttonStep);
}

void OrderNumberField::clear()
{
    if (m_rule.mayStayEmpty)
        setValueAndText(0, QStringLiteral(""));
    else
        setValueAndText(0, textOf(0));
}

void OrderNumberField::stepperClicked()
{
    // The binding has written the stepper's value into the number first.
    setValue(value());
}

void OrderNumberField::typed()
{
    if (!m_field || !m_values)
        return;
    const QString typedText = m_field->text();
    // Only a lone 0 matches, and the return keeps the typed 0 from overwriting the minimum just
    // written.
    if (m_rule.zeroTypedBecomesMinimum && typedText == u"0") {
        setValue(m_rule.minimum);
        return;
    }
    const double number = m_rule.decimal ? CustomNSFormatter::leadingDouble(typedText)
                                         : double(CustomNSFormatter::leadingInteger(typedText));
    // No range while typing, or the text would change under the user's hands: with a maximum of
    // 1000, 5000 stays until editingEnded brings it down to 1000.
    setValueAndText(number, typedText);
}

void OrderNumberField::editingEnded()
{
    if (!m_field)
        return;
    const QString shown = m_field->text();
    // Spaces alone count as empty. Without mayStayEmpty, an empty field goes on as 0 and ends at
    // the minimum if that is higher.
    if (m_rule.mayStayEmpty && shown.trimmed().isEmpty()) {
        setValueAndText(0, QStringLiteral(""));
        return;
    }
    // Read as a number the way the user writes one; no number is 0.
    double number = parseNumberText(shown).value_or(0);
    // Cuts the number itself, not just its text, so 12.7 is not kept behind a displayed 12.
    if (!m_rule.decimal)
        number = double(qint64(number));
    setValue(number);
}

// Returns true for the two commands it handles and false for any other.
bool OrderNumberField::command(TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    if (command == Command::MoveUp) {
        setValue(value() + m_rule.keyStep);
        return true;
    }
    if (command == Command::MoveDown) {
        setValue(value() - m_rule.keyStep);
        return true;
    }
    return false;
}

// A delta of 0, as in a purely sideways scroll, changes nothing.
void OrderNumberField::wheel(double deltaY)
{
    if (deltaY > 0)
        setValue(value() - m_rule.keyStep);
    else if (deltaY < 0)
        setValue(value() + m_rule.keyStep);
}

bool OrderNumberField::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_field)
        return false;
    wheel(TextFieldCatchScrollWheel::verticalDelta(event));
    return true;
}
