/*
 * Supplies the logout texts to the shared confirmation dialog and hands the confirmed choice to
 * the delegate, which is not owned and must outlive its use here.
 */
#include "menu/LogoutConfirmDlgCtrl.h"

#include <QRadioButton>

namespace {
const SessionEndConfirmDlg::TextKeys kKeys{"LCD_WINDOW_TITLE", "LCD_WINDOW_MSG",         "LCD_LOGOUT",
                                           "LCD_CANCEL",       "LCD_NOT_DISPLAY_SCREEN", "LCD_OPTION_1",
                                           "LCD_OPTION_2",     "LCD_request_under_way"};
}

LogoutConfirmDlgCtrl::LogoutConfirmDlgCtrl(QWidget *parent)
    : SessionEndConfirmDlg(kKeys, parent)
{
}

void LogoutConfirmDlgCtrl::cancelClick()
{
    cancel();
    // Whatever was picked before, cancelling leaves the save option checked.
    saveCell()->setChecked(true);
}

void LogoutConfirmDlgCtrl::confirmed(bool save)
{
    if (m_logoutDelegate)
        m_logoutDelegate->logoutConfirmDlgDoneWithSaving(save);
}
