/*
 * Keeps three copies of one lot in step: the text, its integer and the stepper's value. Typing,
 * arrow keys, stepper clicks and the wheel all end in setNumberOnly, directly or through
 * setValueNum, so the stepper follows whichever input was used. Once a standard lot is set,
 * capReached bounds these inputs. Most of them then report to the owner, while the plain setters
 * report nothing themselves.
 */
#include "ui/widgets/TextStepperView.h"

#include <algorithm>
#include <climits>

#include "ui/formatters/CustomNSFormatter.h"

namespace {
constexpr int kMaxLot = 999999999;

// Narrows without wrapping: a lot of 3,000,000,000 becomes 2,147,483,647.
int lotAsInt(qint64 lot)
{
    return int(std::clamp<qint64>(lot, INT_MIN, INT_MAX));
}
} // namespace

TextStepperView::TextStepperView(QWidget *parent)
    : TextStepperBase(parent)
{
    stepper()->setMinValue(0);
    stepper()->setMaxValue(kMaxLot);
    stepper()->setIncrement(1);
}

void TextStepperView::setValue(const OptionalText &value)
{
    m_value = value.value_or(QString());
    showText(m_value);
    setNumberOnly(CustomNSFormatter::leadingInteger(m_value));
}

void TextStepperView::setValueNum(int valueNum)
{
    m_value = QString::number(valueNum);
    showText(m_value);
    setNumberOnly(valueNum);
}

// Leaves the text field alone, so that typing is not rewritten under the cursor.
void TextStepperView::setNumberOnly(int valueNum)
{
    m_valueNum = valueNum;
    stepper()->setValue(valueNum);
}

void TextStepperView::setStandardLot(qint64 lot)
{
    // The lot starts at 0, so passing 0 first sets no cap and a later lot can still become it.
    if (m_isUpdatedStandardLot || lot == m_standardLot)
        return;
    m_standardLot = lot;
    m_isUpdatedStandardLot = true;
}

// Replaces an earlier cap, unlike setStandardLot. With a value of 500, a lot of 300 makes both
// 300; a negative lot counts as 0.
void TextStepperView::limitToLot(qint64 lot)
{
    m_standardLot = qMax<qint64>(lot, 0);
    m_isUpdatedStandardLot = true;
    if (m_valueNum > m_standardLot)
        setValueNum(int(m_standardLot));
}

void TextStepperView::reportAll()
{
    performAction();
    reportValueChange(m_value);
    reportClick(m_value);
}

void TextStepperView::editingDidBegin(const QString &textBefore)
{
    m_temp = textBefore;
}

void TextStepperView::textDidChange()
{
    const QString typed = textField()->text();
    if (typed.isEmpty()) {
        m_value.clear();
        setNumberOnly(0);
        return;
    }
    // With a cap of 300, typing 500 puts 300 in the field; the text is read again below to pick
    // that up.
    if (capReached(CustomNSFormatter::leadingInteger(typed)))
        textField()->setText(QString::number(m_standardLot));
    m_value = textField()->text();
    setNumberOnly(CustomNSFormatter::leadingInteger(m_value));
    reportAll();
}

void TextStepperView::editingDidEnd()
{
    // Text left in the field is rewritten as the plain number; an emptied field gets back the text
    // from m_temp, and the owner is told.
    if (!textField()->text().isEmpty()) {
        setValueNum(m_valueNum);
        return;
    }
    if (m_temp) {
        setValue(*m_temp);
        reportAll();
    }
}

bool TextStepperView::doCommand(TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    if (command == Command::MoveUp) {
        if (capReached(CustomNSFormatter::leadingInteger(textField()->text())))
            return false;
        if (m_valueNum > kMaxLot - 1)
            return true;
        setValueNum(m_valueNum + 1);
    } else if (command == Command::MoveDown) {
        if (m_valueNum < 1)
            return true;
        setValueNum(m_valueNum - 1);
    } else {
        return false;
    }
    // The step becomes the text to restore if the field is emptied later.
    m_temp = textField()->text();
    reportValueChange(m_value);
    reportClick(m_value);
    performAction();
    return true;
}

void TextStepperView::stepperChange()
{
    m_valueNum = int(stepper()->value());
    if (capReached(m_valueNum))
        m_valueNum = lotAsInt(m_standardLot);
    performAction();
    setValueNum(m_valueNum);
    m_temp = textField()->text();
    reportValueChange(m_value);
    reportClick(m_value);
}

void TextStepperView::scrollWheel(double deltaY)
{
    int next = m_valueNum;
    if (deltaY > 0) {
        next = m_valueNum - 1;
    } else if (deltaY < 0) {
        // At the cap, next stays at the current number.
        if (!capReached(m_valueNum))
            next = m_valueNum == INT_MAX ? INT_MAX : m_valueNum + 1;
    } else {
        return;
    }
    setValueNum(std::max(next, 0));
    performAction();
}
