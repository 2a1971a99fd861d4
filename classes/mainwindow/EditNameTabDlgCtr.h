#pragma once
// The name dialog of the tab strip: asks for the name of a tab being added
// (empty field), renamed or copied (the field starts with the name). Names
// are 1 to 8 characters: OK is enabled only while the field holds text, and
// an edit that would leave more than 8 characters is refused (a longer name
// given to start with can only be shortened). Modal; reports to its
// delegate, then closes. GUI thread only.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class EditNameTabDlgCtr;

class EditNameTabDlgCtrDelegate
{
public:
    virtual ~EditNameTabDlgCtrDelegate() = default;
    // OK, with the field's text.
    virtual void yesButtonClickAtView(EditNameTabDlgCtr *dialog, const QString &name) = 0;
    virtual void cancelButtonClick() = 0;
};

class EditNameTabDlgCtr : public QDialog
{
    Q_OBJECT
public:
    explicit EditNameTabDlgCtr(QWidget *parent = nullptr);
    ~EditNameTabDlgCtr() override;

    // Before the window is shown: with edit the field starts with the name.
    void setEdit(bool edit, const QString &name);
    bool edit() const { return m_edit; }
    QString name() const { return m_name; }
    EditNameTabDlgCtrDelegate *delegate() const { return m_delegate; }
    void setDelegate(EditNameTabDlgCtrDelegate *delegate) { m_delegate = delegate; }

    // Builds and fills the window (once; showing does it too).
    void windowDidLoad();
    // Centred over the parent, run modally above it; returns when closed.
    void showModalWindowWithParentWindow(QWidget *parent);

    QLabel *tabnameLabel() const { return m_tabnameLabel; }
    QLineEdit *inputName() const { return m_inputName; }
    QPushButton *yesBtn() const { return m_yesBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }

    void yesBtnClick();
    void cancelBtnClick();
    // OK follows the field: enabled exactly when it is not empty.
    void controlTextDidChange();

private:
    bool m_edit = false;
    QString m_name;
    bool m_loaded = false;
    EditNameTabDlgCtrDelegate *m_delegate = nullptr;
    QLabel *m_tabnameLabel = nullptr;
    QLineEdit *m_inputName = nullptr;
    QPushButton *m_yesBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
