#pragma once
// The dialog that adds or changes one lot preset: a whole number of lots
// from 1 to 3000. The text and its number are kept in step (strLot/intLot:
// nothing changes nothing, "-1" and -1 empty the field); typing, the arrow
// keys, the wheel and the stepper all go through them. OK refuses an empty
// field or 0 and a number above 3000 with their alerts and stays open;
// otherwise it marks the value accepted (isOKPush) and closes. Cancel and
// the close box close without it. Run modally over the settings window.
#include <QDialog>
#include "platform/Types.h"

class ArrowStepper;
class QLabel;
class QPushButton;
class TextFieldCatchScrollWheel;

class LotNumberDialogCtrl : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxLot = 3000;

    explicit LotNumberDialogCtrl(QWidget *parent = nullptr);

    QString strLot() const { return m_strLot; }
    void setStrLot(const OptionalText &text);
    int intLot() const { return m_intLot; }
    void setIntLot(int number);
    bool isAddDialog() const { return m_isAddDialog; }
    void setIsAddDialog(bool add);
    bool isOKPush() const { return m_isOKPush; }

    void controlTextDidChange();
    void doIncrementStepperWithTag(int tag);
    void doDecrementStepperWithTag(int tag);
    void stepperLotAction();
    void pushOkButton();
    void pushCancelButton();

    TextFieldCatchScrollWheel *tfLot() const { return m_tfLot; }
    ArrowStepper *stepper() const { return m_stepper; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QLabel *lblLot() const { return m_lblLot; }

protected:
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void windowDidLoad();
    void showValue();

    QString m_strLot;
    int m_intLot = 0;
    bool m_isAddDialog = false;
    bool m_isOKPush = false;
    QLabel *m_lblLot = nullptr;
    TextFieldCatchScrollWheel *m_tfLot = nullptr;
    ArrowStepper *m_stepper = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
