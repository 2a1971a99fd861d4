/*
 * Keeps a decimal as text and number together and moves it in steps. Arrow keys, wheel, stepper
 * clicks and the end of typing format the number and pass it to setValue, which parses the text
 * back, so m_valueNum then has the printed precision: with "%.1f", 0.26 becomes 0.3. During typing
 * only textDidChange follows the edits, and the field's text stays as typed.
 */
#include "ui/widgets/TextStepperTrail.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "ui/formatters/CustomNSFormatter.h"

namespace {

// True for a format holding exactly one floating-point conversion (and only
// "%%" besides), the only form that may be handed to the print routine.
bool isSingleFloatFormat(const QString &format)
{
    static const QRegularExpression conversion(QStringLiteral(R"(%(%|[-+ #0]*[0-9]*(\.[0-9]*)?[fFeEgG]))"));
    int floats = 0;
    qsizetype percents = 0;
    for (const QChar c : format)
        if (c == u'%')
            ++percents;
    qsizetype covered = 0;
    auto it = conversion.globalMatch(format);
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.captured(1) == QLatin1String("%"))
            covered += 2;
        else {
            ++floats;
            covered += 1;
        }
    }
    // In "%4.3f%%" all three percent signs are covered, one by the float and two by "%%". In "%d
    // %f" only one of two is, so the format is refused: the print routine would take the double
    // for an integer.
    return floats == 1 && covered == percents;
}

} // namespace

TextStepperTrail::TextStepperTrail(QWidget *parent)
    : TextStepperBase(parent)
{
    stepper()->setMinValue(0);
}

double TextStepperTrail::maxSteppedValue() const
{
    // With 2 digits and a step of 0.1 this is 100 - 0.1 = 99.9.
    return std::pow(10.0, m_intDigit) - m_incrementValue;
}

QString TextStepperTrail::formatted(double number) const
{
    if (isSingleFloatFormat(m_strFormat))
        return QString::asprintf(m_strFormat.toUtf8().constData(), number);
    return QString::number(number, 'g', 15);
}

void TextStepperTrail::setValue(const OptionalText &value)
{
    m_value = value.value_or(QString());
    m_valueNum = CustomNSFormatter::leadingDouble(m_value);
    // The setters for step and digits only store their values, so the stepper learns of a change
    // here, at the next setValue.
    stepper()->setIncrement(m_incrementValue);
    stepper()->setMaxValue(maxSteppedValue());
    stepper()->setValue(m_valueNum);
    showText(m_value);
}

void TextStepperTrail::setValueNum(double valueNum)
{
    setValue(formatted(valueNum));
}

void TextStepperTrail::textDidChange()
{
    m_value = textField()->text();
    m_valueNum = CustomNSFormatter::leadingDouble(m_value);
    stepper()->setValue(m_valueNum);
}

void TextStepperTrail::editingDidEnd()
{
    const QString text = textField()->text();
    // An emptied field stays empty instead of turning into a printed zero.
    if (text.isEmpty())
        return;
    setValue(formatted(CustomNSFormatter::leadingDouble(text)));
}

bool TextStepperTrail::doCommand(TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    // Values are read back from their printed form, so compare with a
    // margin well below one step.
    const double margin = std::abs(m_incrementValue) * 1e-6;
    if (command == Command::InsertNewline && m_isInOrderSetting) {
        hide();
        if (delegate())
            delegate()->didEnterPressed();
        return true;
    }
    if (command == Command::MoveUp) {
        if (m_valueNum < maxSteppedValue() - margin)
            setValueNum(m_valueNum + m_incrementValue);
        // Taken at the limit too, so the key does not go on to the line edit.
        return true;
    }
    if (command == Command::MoveDown) {
        // A value smaller than one step still goes down, but to 0: 0.25 with a step of 1 does not
        // become -0.75.
        if (m_valueNum > margin)
            setValueNum(std::max(m_valueNum - m_incrementValue, 0.0));
        return true;
    }
    return false;
}

void TextStepperTrail::stepperChange()
{
    setValue(formatted(stepper()->value()));
}

void TextStepperTrail::scrollWheel(double deltaY)
{
    // One wheel event moves one step whatever the size of its delta, and a delta of 0 leaves the
    // value and its text untouched.
    double next = m_valueNum;
    if (deltaY < 0)
        next += m_incrementValue;
    else if (deltaY > 0)
        next -= m_incrementValue;
    else
        return;
    setValueNum(std::max(next, 0.0));
}
