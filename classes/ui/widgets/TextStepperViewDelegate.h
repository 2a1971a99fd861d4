#pragma once
// What the text-plus-stepper views report to their owners. Every operation
// is optional (the defaults do nothing).
#include <QString>

class QWidget;

class TextStepperViewDelegate
{
public:
    virtual ~TextStepperViewDelegate() = default;
    // The stepper's currencyPairText and its new value text.
    virtual void valueChange(const QString &currencyPairText, const QString &value)
    {
        Q_UNUSED(currencyPairText)
        Q_UNUSED(value)
    }
    // The stepper view itself and its new value text.
    virtual void clickStepperAtViewCtrl(QWidget *stepperView, const QString &value)
    {
        Q_UNUSED(stepperView)
        Q_UNUSED(value)
    }
    // In-table editing finished (Return, or Tab where the view takes it).
    virtual void didEnterPressed() {}
};
