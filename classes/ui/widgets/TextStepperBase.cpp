/*
 * Wires a text field and an arrow stepper to virtual hooks, so that typing, commands, wheel turns
 * and arrow clicks reach the derived view. The view can answer through showText, performAction and
 * the report methods. Text set by showText does not come back as typing, because setText emits
 * textChanged but not textEdited.
 */
#include "ui/widgets/TextStepperBase.h"

#include <QHBoxLayout>
#include <QWheelEvent>

TextStepperBase::TextStepperBase(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    m_field = new TextFieldCatchScrollWheel(this);
    m_stepper = new ArrowStepper(this);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_stepper);
    setFocusProxy(m_field);

    m_field->setTextFieldDelegate(this);
    m_field->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) { return doCommand(command); });
    // The field connected its own textEdited slot in its constructor, so for the first edit
    // editingDidBegin runs before textDidChange.
    connect(m_field, &QLineEdit::textEdited, this, [this] { textDidChange(); });
    connect(m_field, &TextFieldCatchScrollWheel::editingBegan, this,
            [this](const QString &before) { editingDidBegin(before); });
    connect(m_field, &TextFieldCatchScrollWheel::editingEnded, this, [this] { editingDidEnd(); });
    connect(m_stepper, &ArrowStepper::clicked, this, [this] { stepperChange(); });
}

void TextStepperBase::setTargetClick(QObject *target, std::function<void()> action)
{
    // The QPointer reads null both for a destroyed target and for none given; this flag tells them
    // apart, so the action stops only in the first case.
    m_hasTarget = target != nullptr;
    m_target = target;
    m_action = std::move(action);
}

void TextStepperBase::performAction()
{
    if (!m_action || (m_hasTarget && !m_target))
        return;
    m_action();
}

void TextStepperBase::reportValueChange(const QString &value)
{
    if (m_delegate)
        m_delegate->valueChange(m_currencyPairText, value);
}

void TextStepperBase::reportClick(const QString &value)
{
    if (m_delegate)
        m_delegate->clickStepperAtViewCtrl(this, value);
}

void TextStepperBase::showText(const QString &text)
{
    if (m_field->text() != text)
        m_field->setText(text);
}

bool TextStepperBase::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *)
{
    scrollWheel(TextFieldCatchScrollWheel::verticalDelta(event));
    // True keeps the field from calling onTextFieldScrollWheel as well.
    return true;
}
