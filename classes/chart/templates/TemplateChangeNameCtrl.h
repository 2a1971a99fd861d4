#pragma once
// The rename dialog of a user template: a name field of at most 32
// characters that starts with the template's name. It refuses an empty
// name, a name of spaces and tabs only, and a name in the taken list (the
// unchanged name included) with a message, and stays open; an accepted name
// goes to the delegate exactly as typed, and the dialog closes.
//
// GUI thread.
#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TemplateChangeNameCtrl : public QDialog
{
    Q_OBJECT
public:
    // changeTemplateName: of the opener.
    using Delegate = std::function<void(const QString &name)>;

    TemplateChangeNameCtrl(const QString &templateName, const QStringList &nameArr, Delegate delegate,
                           QWidget *parent = nullptr);

    // The accept and cancel buttons' actions.
    void changeName();
    void cancelChangeName();

    QLineEdit *txtName() const { return m_txtName; }
    QPushButton *btnChange() const { return m_btnChange; }
    QPushButton *btnCancel() const { return m_btnCancel; }

private:
    QString m_templateName;
    QStringList m_nameArr;
    Delegate m_delegate;
    QLabel *m_lblNameChange = nullptr;
    QLineEdit *m_txtName = nullptr;
    QPushButton *m_btnChange = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
