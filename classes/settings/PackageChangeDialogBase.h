#pragma once
// What the two bulk-change dialogs share: rows of a label, a whole-number
// field and a stepper, each field holding a text and a number kept in step
// (a missing text changes nothing, "-1" and -1 empty the field), the arrow
// keys and the wheel stepping the field being edited, Change and Cancel.
// Change ends the modal run, closes and tells the delegate (actChange);
// Cancel and the close box only close. A field's tag is its row number
// from 1. Stepping stops at the field's limit: a bulk change never brings
// a value the field could not take.
#include <QDialog>
#include <QList>
#include "platform/Types.h"

class ArrowStepper;
class QLabel;
class QPushButton;
class TextFieldCatchScrollWheel;

class PackageChangeDelegate
{
public:
    virtual ~PackageChangeDelegate() = default;
    virtual void actChange() = 0;
};

class PackageChangeDialogBase : public QDialog
{
    Q_OBJECT
public:
    struct Field
    {
        const char *labelKey;
        const char *labelName;
        const char *fieldName;
        int maximum; // 999 or 999999999
        bool allowableSpread = false;
    };

    PackageChangeDelegate *delegate() const { return m_delegate; }
    void setDelegate(PackageChangeDelegate *delegate) { m_delegate = delegate; }

    // By tag (1 to the number of fields).
    QString strOf(int tag) const;
    void setStrOf(int tag, const OptionalText &text);
    int intOf(int tag) const;
    void setIntOf(int tag, int number);

    void controlTextDidChange(int tag);
    void focusTextField(int tag);
    void doIncrementStepperWithTag(int tag);
    void doDecrementStepperWithTag(int tag);
    void stepperAction(int tag);
    void pushBtnChange();
    void pushBtnCancel();

    TextFieldCatchScrollWheel *fieldOf(int tag) const;
    ArrowStepper *stepperOf(int tag) const;
    QLabel *labelOf(int tag) const;
    QPushButton *btnChange() const { return m_btnChange; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    PackageChangeDialogBase(const QString &name, QList<Field> fields, QWidget *parent);
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Row
    {
        Field field;
        QString text;
        int number = 0;
        QLabel *label = nullptr;
        TextFieldCatchScrollWheel *edit = nullptr;
        ArrowStepper *stepper = nullptr;
    };
    Row *rowOf(int tag);
    const Row *rowOf(int tag) const;
    void show(Row &row);

    QList<Row> m_rows;
    PackageChangeDelegate *m_delegate = nullptr;
    QPushButton *m_btnChange = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
