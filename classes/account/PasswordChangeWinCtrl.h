#pragma once
// The password change: the current password, the new one and the new one
// again (fields that never show their text), checked here (none blank, the
// two new ones equal, the new one 8 characters or more), then sent with
// "passwordChangeService/update" on a worker while the window is locked.
// Success is told and closes the window; a refusal shows the service's
// message and the window stays with the fields as typed. A code the
// application reports itself, or no reply (the request machinery has told
// the user), shows nothing more.
//
// The passwords live only in the fields and in the one request: this
// window stores and logs neither (the request machinery masks both in its
// log line), and the copies it made for the request are overwritten once
// the request has ended; the fields are emptied when the window closes.
//
// GUI thread.
#include "WebService/NSCustomResult.h"
#include "account/AccountDialog.h"

class QLineEdit;

class PasswordChangeWinCtrl : public AccountDialog
{
    Q_OBJECT
public:
    explicit PasswordChangeWinCtrl(QWidget *parent = nullptr);
    ~PasswordChangeWinCtrl() override;

    void btn_Change_Click();
    void btn_Cancel_Click() { closeWindow(); }

    // The key of the message that refuses the three fields, or null when
    // they may be sent.
    static const char *refusalOf(const QString &current, const QString &fresh, const QString &confirmation);

    bool isChanging() const { return m_changing; }
    // The last attempt's outcome was shown or needed nothing shown.
    int attemptsEnded() const { return m_attemptsEnded; }

    QLineEdit *txt_CurrentPassword() const { return m_current; }
    QLineEdit *txt_NewPassword() const { return m_new; }
    QLineEdit *txt_NewPasswordConfirmation() const { return m_confirmation; }
    QPushButton *btn_Change() const { return m_btnChange; }
    QPushButton *btn_Cancel() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showAlertDlgWin(const char *titleKey, const QString &message, bool success = false);
    void showResult(const NSCustomResult &result);
    static void wipe(QLineEdit *field);

    QLineEdit *m_current = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_confirmation = nullptr;
    QPushButton *m_btnChange = nullptr;
    QPushButton *m_btnCancel = nullptr;
    bool m_changing = false;
    int m_attemptsEnded = 0;
};
