#include "account/SwapTextStepperView.h"

#include <algorithm>

#include "core/NumberText.h"
#include "ui/formatters/ValidateIntFromMinus999999999To999999999.h"

SwapTextStepperView::SwapTextStepperView(QWidget *parent)
    : TextStepperBase(parent)
{
    setObjectName(QStringLiteral("SwapTextStepperView"));
    textField()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (new ValidateIntFromMinus999999999To999999999(textField()))->attachTo(textField());
    stepper()->setIncrement(1);
    syncStepper();
}

void SwapTextStepperView::setValue(const OptionalText &value)
{
    m_value = value.value_or(QString());
    m_valueNum = leadingInt(m_value);
    showText(m_value);
    syncStepper();
}

void SwapTextStepperView::setValueNum(int value)
{
    setValue(QString::number(value));
}

void SwapTextStepperView::setPositionId(const QString &id)
{
    m_positionId = id;
    setCurrencyPairText(id);
}

void SwapTextStepperView::setTransferAmount(qint64 amount)
{
    if (m_isUpdatedSwapPoint || amount == m_swapPoint)
        return;
    updateNewSwapPoint(amount);
}

void SwapTextStepperView::updateNewSwapPoint(qint64 amount)
{
    m_swapPoint = amount;
    m_isUpdatedSwapPoint = true;
    syncStepper();
}

QString SwapTextStepperView::boundedText(const QString &typed, bool isBounded, qint64 s)
{
    if (!isBounded || typed.isEmpty())
        return typed;
    const qint64 v = leadingInt64(typed);
    const bool beyond = (v > 0 && s <= 0) || (v < 0 && s > 0) || (s > 0 && v > s) || (s <= 0 && v < s) || s == 0;
    return beyond ? QString::number(s) : typed;
}

int SwapTextStepperView::bounded(qint64 amount, bool isBounded, qint64 s)
{
    const qint64 low = !isBounded ? 0 : std::min<qint64>(s, 0);
    const qint64 high = !isBounded ? kMaximum : std::max<qint64>(s, 0);
    return int(std::clamp(amount, low, high));
}

void SwapTextStepperView::textDidChange()
{
    const QString typed = textField()->text();
    if (typed.isEmpty()) {
        m_valueNum = 0;
        m_value = QString();
        syncStepper();
        return;
    }
    const QString shown = boundedText(typed, m_isUpdatedSwapPoint, m_swapPoint);
    if (shown != typed)
        textField()->setText(shown);
    // A lone minus sign keeps the amount it had.
    if (shown != u"-")
        m_valueNum = leadingInt(shown);
    m_value = shown;
    syncStepper();
    report();
}

void SwapTextStepperView::editingDidBegin(const QString &textBefore)
{
    m_temp = textBefore;
}

void SwapTextStepperView::editingDidEnd()
{
    const QString text = textField()->text();
    if (!text.isEmpty() && text != u"-") {
        // The plain decimal form (007 becomes 7).
        setValueNum(m_valueNum);
        return;
    }
    if (!m_temp)
        return;
    textField()->setText(*m_temp);
    m_value = *m_temp;
    m_valueNum = leadingInt(*m_temp);
    syncStepper();
    report();
}

bool SwapTextStepperView::doCommand(TextFieldCatchScrollWheel::Command command)
{
    if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
        step(1);
        return true;
    }
    if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
        step(-1);
        return true;
    }
    return false;
}

void SwapTextStepperView::stepperChange()
{
    const int stepped = bounded(qint64(stepper()->value()), m_isUpdatedSwapPoint, m_swapPoint);
    setValueNum(stepped);
    m_temp = m_value;
    report();
}

void SwapTextStepperView::scrollWheel(double deltaY)
{
    if (deltaY > 0)
        step(-1);
    else if (deltaY < 0)
        step(1);
}

bool SwapTextStepperView::step(int by)
{
    const int next = bounded(qint64(m_valueNum) + by, m_isUpdatedSwapPoint, m_swapPoint);
    if (next == m_valueNum && m_value == QString::number(next))
        return false;
    setValueNum(next);
    m_temp = m_value;
    report();
    return true;
}

void SwapTextStepperView::report()
{
    performAction();
    reportValueChange(m_value);
    reportClick(m_value);
}

void SwapTextStepperView::syncStepper()
{
    const bool isBounded = m_isUpdatedSwapPoint;
    stepper()->setMinValue(isBounded ? double(std::min<qint64>(m_swapPoint, 0)) : 0.0);
    stepper()->setMaxValue(isBounded ? double(std::max<qint64>(m_swapPoint, 0)) : double(kMaximum));
    stepper()->setValue(m_valueNum);
}
