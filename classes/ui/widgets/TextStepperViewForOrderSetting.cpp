/*
 * Holds a whole number or an empty value, where empty means an empty text with the number 0.
 * Changes by key, stepper and wheel pass through setValueNum and setValue, which keep text, number
 * and stepper equal; typed text is stored as it stands and only its integer goes to the stepper.
 * The spread mode raises the lower limit to 1 in some of these paths, and the in-table mode turns
 * Return and Tab into the end of editing.
 */
#include "ui/widgets/TextStepperViewForOrderSetting.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/formatters/CustomNSFormatter.h"

TextStepperViewForOrderSetting::TextStepperViewForOrderSetting(QWidget *parent)
    : TextStepperBase(parent)
{
    stepper()->setMinValue(0);
    stepper()->setMaxValue(999999999);
    stepper()->setIncrement(1);
}

int TextStepperViewForOrderSetting::maximum() const
{
    // Clamped while still a double, because converting a double outside the int range is
    // undefined.
    return int(std::clamp(std::floor(stepper()->maxValue()), double(INT_MIN), double(INT_MAX)));
}

void TextStepperViewForOrderSetting::setValue(const OptionalText &value)
{
    if (!value || *value == QLatin1String("-1")) {
        m_value.clear();
        showText(m_value);
        setNumberOnly(0);
        return;
    }
    m_value = *value;
    showText(m_value);
    setNumberOnly(CustomNSFormatter::leadingInteger(m_value));
}

void TextStepperViewForOrderSetting::setValueNum(int valueNum)
{
    setValue(QString::number(valueNum));
}

void TextStepperViewForOrderSetting::setNumberOnly(int valueNum)
{
    m_valueNum = valueNum;
    stepper()->setValue(valueNum);
}

void TextStepperViewForOrderSetting::textDidChange()
{
    const QString typed = textField()->text();
    if (typed.isEmpty()) {
        // -1 is the marker setValue turns into the empty value; passing 0 would show "0" instead.
        setValueNum(-1);
    } else {
        m_value = typed;
        setNumberOnly(CustomNSFormatter::leadingInteger(typed));
    }
    performAction();
    reportValueChange(m_value);
    reportClick(m_value);
}

void TextStepperViewForOrderSetting::editingDidEnd()
{
    // Only the exact text "0" is raised to 1; an emptied field stays empty.
    if (m_isAllowableSpreadInput && m_value == QLatin1String("0"))
        setValue(QStringLiteral("1"));
}

bool TextStepperViewForOrderSetting::doCommand(TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    // Outside the in-table mode both keys fall through to the final false.
    if ((command == Command::InsertNewline || command == Command::InsertTab) && m_isInOrderSetting) {
        hide();
        if (delegate())
            delegate()->didEnterPressed();
        return true;
    }
    if (command == Command::MoveUp) {
        if (m_valueNum >= stepper()->maxValue())
            return true;
        setValueNum(m_valueNum + 1);
    } else if (command == Command::MoveDown) {
        if (m_valueNum < 1)
            return true;
        setValueNum(m_valueNum - 1);
    } else {
        return false;
    }
    reportValueChange(m_value);
    reportClick(m_value);
    return true;
}

void TextStepperViewForOrderSetting::stepperChange()
{
    // The click has already moved the stepper's value.
    m_valueNum = int(stepper()->value());
    performAction();
    setValueNum(m_valueNum);
    // Stepping down from 1 in spread mode reaches 0 and is put back to 1 before the value is
    // reported.
    if (m_isAllowableSpreadInput && m_valueNum <= 0)
        setValueNum(1);
    if (!textField()->hasFocus())
        textField()->setFocus(Qt::OtherFocusReason);
    reportValueChange(m_value);
    reportClick(m_value);
}

void TextStepperViewForOrderSetting::scrollWheel(double deltaY)
{
    // A positive delta lowers the value and fractions are cut toward zero: 10 with a delta of 2.5
    // gives 7, with -2.5 it gives 12.
    double next = std::trunc(double(m_valueNum) - deltaY);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    next = std::clamp(next, double(minimum()), std::max(double(minimum()), double(maximum())));
    setValueNum(int(next));
    reportValueChange(m_value);
    reportClick(m_value);
}
