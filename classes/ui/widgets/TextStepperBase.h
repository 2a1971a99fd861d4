#pragma once
// What the three text-plus-stepper views share: a text field beside an arrow
// stepper, the owner's change action and the delegate. Each view adds its
// value type, limits and rules.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "ui/widgets/TextStepperViewDelegate.h"

class TextStepperBase : public QWidget, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    explicit TextStepperBase(QWidget *parent = nullptr);

    TextFieldCatchScrollWheel *textField() const { return m_field; }
    ArrowStepper *stepper() const { return m_stepper; }

    TextStepperViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(TextStepperViewDelegate *delegate) { m_delegate = delegate; }

    QString currencyPairText() const { return m_currencyPairText; }
    void setCurrencyPairText(const QString &text) { m_currencyPairText = text; }

    // The owner's change action; called only while target exists (a null
    // target: as long as the view lives).
    void setTargetClick(QObject *target, std::function<void()> action);

protected:
    // Calls the action when one is set and its target still exists.
    void performAction();
    void reportValueChange(const QString &value);
    void reportClick(const QString &value);
    // Shows the text in the field unless it shows it already (keeps the caret).
    void showText(const QString &text);

    virtual void textDidChange() {}
    virtual void editingDidBegin(const QString &textBefore) { Q_UNUSED(textBefore) }
    virtual void editingDidEnd() {}
    virtual bool doCommand(TextFieldCatchScrollWheel::Command command) = 0;
    virtual void stepperChange() = 0;

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;
    virtual void scrollWheel(double deltaY) = 0;

private:
    TextFieldCatchScrollWheel *m_field = nullptr;
    ArrowStepper *m_stepper = nullptr;
    TextStepperViewDelegate *m_delegate = nullptr;
    QString m_currencyPairText;
    bool m_hasTarget = false;
    QPointer<QObject> m_target;
    std::function<void()> m_action;
};
