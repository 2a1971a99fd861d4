#pragma once
// A decimal value with a fixed print format, step and number of integer
// digits: the trail widths of the per-pair order settings. It reports only
// the end of in-table editing (didEnterPressed).
#include "platform/Types.h"
#include "ui/widgets/TextStepperBase.h"

class TextStepperTrail : public TextStepperBase
{
    Q_OBJECT
public:
    explicit TextStepperTrail(QWidget *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const OptionalText &value);
    double valueNum() const { return m_valueNum; }
    // Writes the number with strFormat and applies setValue.
    void setValueNum(double valueNum);

    // A print format with one floating-point conversion, such as "%4.3f". A
    // format that is not of that form is not used: values are then written
    // with the fewest digits that show them.
    QString strFormat() const { return m_strFormat; }
    void setStrFormat(const QString &format) { m_strFormat = format; }
    double incrementValue() const { return m_incrementValue; }
    void setIncrementValue(double increment) { m_incrementValue = increment; }
    int intDigit() const { return m_intDigit; }
    void setIntDigit(int digits) { m_intDigit = digits; }
    bool isInOrderSetting() const { return m_isInOrderSetting; }
    void setIsInOrderSetting(bool on) { m_isInOrderSetting = on; }

    // Accepted and ignored.
    void setRegexStr(const QString &) {}

    // The largest value reached by stepping: 10^intDigit - incrementValue.
    double maxSteppedValue() const;
    // The number written with strFormat.
    QString formatted(double number) const;

protected:
    void textDidChange() override;
    void editingDidEnd() override;
    bool doCommand(TextFieldCatchScrollWheel::Command command) override;
    void stepperChange() override;
    void scrollWheel(double deltaY) override;

private:
    QString m_value;
    double m_valueNum = 0.0;
    QString m_strFormat = QStringLiteral("%.0f");
    double m_incrementValue = 1.0;
    int m_intDigit = 7;
    bool m_isInOrderSetting = false;
};
