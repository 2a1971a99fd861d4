#pragma once
// A whole-number lot (0 to 999,999,999) typed or stepped, which can be capped
// once by a standard lot: the settlement dialogs' amount to settle.
#include "platform/Types.h"
#include "ui/widgets/TextStepperBase.h"

class TextStepperView : public TextStepperBase
{
    Q_OBJECT
public:
    explicit TextStepperView(QWidget *parent = nullptr);

    QString value() const { return m_value; }
    // Stores the text (nothing: the empty text) and its integer.
    void setValue(const OptionalText &value);
    int valueNum() const { return m_valueNum; }
    // Stores the number and its plain text.
    void setValueNum(int valueNum);

    // The text when editing began or after the last arrow-key step.
    OptionalText temp() const { return m_temp; }

    qint64 standardLot() const { return m_standardLot; }
    bool isUpdatedStandardLot() const { return m_isUpdatedStandardLot; }
    // Sets the cap once; ignored when set already or equal to the current lot.
    void setStandardLot(qint64 lot);
    // The cap follows the lots that may be settled now (a live refresh):
    // from now on it is the lot, and a value above it becomes it (told to
    // nobody: the owner reads the value).
    void limitToLot(qint64 lot);

protected:
    void textDidChange() override;
    void editingDidBegin(const QString &textBefore) override;
    void editingDidEnd() override;
    bool doCommand(TextFieldCatchScrollWheel::Command command) override;
    void stepperChange() override;
    void scrollWheel(double deltaY) override;

private:
    bool capReached(qint64 number) const { return m_isUpdatedStandardLot && number >= m_standardLot; }
    void setNumberOnly(int valueNum);
    void reportAll(); // action, value change, click

    QString m_value;
    int m_valueNum = 0;
    OptionalText m_temp;
    qint64 m_standardLot = 0;
    bool m_isUpdatedStandardLot = false;
};
