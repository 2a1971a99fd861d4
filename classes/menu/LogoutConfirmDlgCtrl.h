#pragma once
// The logout confirmation: whether to save the settings before logging out,
// and whether to ask again. The menu's logout command opens it while the
// quit setting asks for confirmation; confirming passes the choice to the
// delegate (the menu controller), which logs out and starts again.
#include "menu/SessionEndConfirmDlg.h"

class LogoutConfirmDlgCtrlDelegate
{
public:
    virtual ~LogoutConfirmDlgCtrlDelegate() = default;
    // save: the user chose to save the settings.
    virtual void logoutConfirmDlgDoneWithSaving(bool save) = 0;
};

class LogoutConfirmDlgCtrl : public SessionEndConfirmDlg
{
    Q_OBJECT
public:
    explicit LogoutConfirmDlgCtrl(QWidget *parent = nullptr);

    LogoutConfirmDlgCtrlDelegate *logoutDelegate() const { return m_logoutDelegate; }
    void setLogoutDelegate(LogoutConfirmDlgCtrlDelegate *delegate) { m_logoutDelegate = delegate; }

    // The logout button / the cancel button.
    void loginClick() { confirm(); }
    void cancelClick();

protected:
    void confirmed(bool save) override;

private:
    LogoutConfirmDlgCtrlDelegate *m_logoutDelegate = nullptr;
};
