#pragma once
// A whole number with an empty state (the text "-1" or nothing stands for no
// value), an optional minimum of 1 (allowable spreads) and an in-table
// editing mode: the per-pair cells of the order settings and the per-pair
// lots of the rate list and the package orders.
#include "platform/Types.h"
#include "ui/widgets/TextStepperBase.h"

class TextStepperViewForOrderSetting : public TextStepperBase
{
    Q_OBJECT
public:
    explicit TextStepperViewForOrderSetting(QWidget *parent = nullptr);

    QString value() const { return m_value; }
    // Nothing or "-1": the empty value (0); any other text with its integer.
    void setValue(const OptionalText &value);
    int valueNum() const { return m_valueNum; }
    // Writes the number and applies setValue (so -1 empties the value).
    void setValueNum(int valueNum);

    bool isInOrderSetting() const { return m_isInOrderSetting; }
    void setIsInOrderSetting(bool on) { m_isInOrderSetting = on; }
    bool isAllowableSpreadInput() const { return m_isAllowableSpreadInput; }
    void setIsAllowableSpreadInput(bool on) { m_isAllowableSpreadInput = on; }

protected:
    void textDidChange() override;
    void editingDidEnd() override;
    bool doCommand(TextFieldCatchScrollWheel::Command command) override;
    void stepperChange() override;
    void scrollWheel(double deltaY) override;

private:
    int minimum() const { return m_isAllowableSpreadInput ? 1 : 0; }
    int maximum() const;
    void setNumberOnly(int valueNum);

    QString m_value;
    int m_valueNum = 0;
    bool m_isInOrderSetting = false;
    bool m_isAllowableSpreadInput = false;
};
