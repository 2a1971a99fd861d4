#pragma once
// The amount editor of a row of the swap-point transfer: a text field with
// a stepper (the kit's text-plus-stepper view) holding the amount of swap
// points to transfer, kept between 0 and the position's unrealised swap
// (its swap point S) on the side of S's sign once that bound is set: 0 to S
// when S > 0, S to 0 when S < 0, only 0 when S = 0. Before the bound is set
// typing takes any whole number and the arrows keep to 0 .. 999,999,999.
//
// Every change of the amount by the user (typing, the end of editing that
// restores the text, the stepper, the arrow keys, the wheel) reports the
// new value to the delegate, `valueChange` with the row's position id (the
// view's key) and `value`. The arrow keys and the wheel keep to the bound
// as typing and the stepper do.
//
// GUI thread.
#include <QString>
#include <limits>

#include "platform/Types.h"
#include "ui/widgets/TextStepperBase.h"

class SwapTextStepperView : public TextStepperBase
{
    Q_OBJECT
public:
    static constexpr qint64 kUnsetSwapPoint = std::numeric_limits<int>::min();
    static constexpr int kMaximum = 999999999;

    explicit SwapTextStepperView(QWidget *parent = nullptr);

    const QString &value() const { return m_value; }
    // Nothing becomes "".
    void setValue(const OptionalText &value);
    int valueNum() const { return m_valueNum; }
    void setValueNum(int value);

    const QString &positionId() const { return m_positionId; }
    void setPositionId(const QString &id);

    qint64 swapPoint() const { return m_swapPoint; }
    bool isUpdatedSwapPoint() const { return m_isUpdatedSwapPoint; }
    void setIsUpdatedSwapPoint(bool updated) { m_isUpdatedSwapPoint = updated; }
    // Sets the bound once (nothing while one is set or for the current S).
    void setTransferAmount(qint64 amount);
    // Always sets the bound.
    void updateNewSwapPoint(qint64 amount);

    // The text typing leaves in the field for the text typed: the bound S
    // when the entry lies beyond it or on the other side of 0.
    static QString boundedText(const QString &typed, bool bounded, qint64 swapPoint);
    // The amount kept within the bound (the stepper's, the arrows', the wheel's).
    static int bounded(qint64 amount, bool isBounded, qint64 swapPoint);

protected:
    void textDidChange() override;
    void editingDidBegin(const QString &textBefore) override;
    void editingDidEnd() override;
    bool doCommand(TextFieldCatchScrollWheel::Command command) override;
    void stepperChange() override;
    void scrollWheel(double deltaY) override;

private:
    // A step by the arrows or the wheel; false when it changes nothing.
    bool step(int by);
    void report();
    void syncStepper();

    QString m_value;
    int m_valueNum = 0;
    QString m_positionId;
    qint64 m_swapPoint = kUnsetSwapPoint;
    bool m_isUpdatedSwapPoint = false;
    OptionalText m_temp;
};
